// Saving and opening a tax file with both returns and every form in use: the
// ordinary full file, and the same with 1 to 1,000 copies of the taxpayer's T4
// (opening must grow in line with the copies), the XML side of opening alone,
// and clearing such a file, as opening another file or a new one does first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <vector>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <libxml/parser.h>

#include "file/TaxFile.h"
#include "file/XmlFile.h"
#include "forms/FormFactory.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "support/FullReturns.h"

namespace {

using namespace qm;

// The file of both returns with `t4Copies` copies of the T4, written once per size.
const std::string& benchPath(int t4Copies) {
    static std::map<int, std::string> paths;
    static const int removed = std::atexit([] {
        for (const auto& p : paths) std::remove(p.second.c_str());
    });
    (void)removed;
    auto it = paths.find(t4Copies);
    if (it != paths.end()) return it->second;
    static HeadlessServices ui;
    setServices(&ui);
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    qmtest::fillBothReturns(t4Copies);
    char name[] = "/tmp/quillmark-bench-XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    writeXML(name);
    return paths[t4Copies] = name;
}

void fileSize(benchmark::State& state, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    state.counters["bytes"] = static_cast<double>(std::ftell(f));
    std::fclose(f);
}

// The floor a save is held against: the same bytes written to a new file and
// synced, then renamed over a file beside it, as a save does at least.
double writeAndSync(const std::string& bytes, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const std::string tmp = path + ".floor-tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0) {
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
        std::rename(tmp.c_str(), (path + ".floor").c_str());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each save is followed by its floor, measured in the same run: the counters
// give the floor's median and the ratio of the saves' median to it.
void save(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    clearForms();
    loadXML(path);
    std::string bytes;
    bool reported = false;
    taxFileBytes(bytes, reported);
    std::vector<double> saves, floors;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(writeXML(path));
        saves.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        floors.push_back(writeAndSync(bytes, path));
        state.ResumeTiming();
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double floor = median(floors);
    state.counters["save_ms"] = median(saves);
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? median(saves) / floor : 0;
    std::remove((path + ".floor").c_str());
    fileSize(state, path);
}

void open(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    for (auto _ : state) {
        state.PauseTiming();
        clearForms();
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadXML(path));
    }
    fileSize(state, path);
}

// The XML side of opening alone: the file read, checked against the shipped
// document type and held in the compact tree the loader walks.
void readTree(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    static const auto type = XmlDocumentType::load(taxFileTemplatePath());
    XmlTree tree;
    for (auto _ : state) benchmark::DoNotOptimize(readXmlFileChecked(path, type, tree));
    fileSize(state, path);
}

void clear(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    for (auto _ : state) {
        state.PauseTiming();
        clearForms();
        loadXML(path);
        state.ResumeTiming();
        clearForms();
    }
}

// Runs `work` in a child process of this one, freshly forked with the model
// cleared, and answers the time it took in milliseconds and the fresh pages it touched.
template <class Work>
std::pair<double, long> inChild(Work work) {
    int fds[2];
    if (pipe(fds) != 0) return {0, 0};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        work();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        getrusage(RUSAGE_SELF, &after);
        const std::pair<double, long> result{ms, after.ru_minflt - before.ru_minflt};
        (void)!write(fds[1], &result, sizeof result);
        _exit(0);
    }
    close(fds[1]);
    std::pair<double, long> result{0, 0};
    (void)!read(fds[0], &result, sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

// Opening a file in a fresh process, beside its floor measured in the same
// run: a plain libxml2 parse of the same file, also in a fresh process.
void openFresh(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    clearForms();
    xmlInitParser();
    std::vector<double> opens, parses, faults;
    for (auto _ : state) {
        const auto open = inChild([&] { benchmark::DoNotOptimize(loadXML(path)); });
        const auto parse = inChild([&] { xmlFreeDoc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET)); });
        opens.push_back(open.first);
        parses.push_back(parse.first);
        faults.push_back(static_cast<double>(open.second));
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["open_ms"] = median(opens);
    state.counters["floor_parse_ms"] = median(parses);
    state.counters["x_floor"] = median(parses) > 0 ? median(opens) / median(parses) : 0;
    state.counters["open_faults"] = median(faults);
    state.counters["KB_per_copy"] = median(faults) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / t4Copies;
    fileSize(state, path);
}

void BM_SaveTaxFile(benchmark::State& state) { save(state, 3); }
BENCHMARK(BM_SaveTaxFile)->Unit(benchmark::kMillisecond);

void BM_OpenTaxFile(benchmark::State& state) { open(state, 3); }
BENCHMARK(BM_OpenTaxFile)->Unit(benchmark::kMillisecond);

void BM_SaveWithT4Copies(benchmark::State& state) {
    save(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveWithT4Copies)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenWithT4Copies(benchmark::State& state) {
    open(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenWithT4Copies)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenInFreshProcess(benchmark::State& state) { openFresh(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_OpenInFreshProcess)->Arg(1000)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_ReadTaxFileXml(benchmark::State& state) {
    readTree(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadTaxFileXml)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ClearWithT4Copies(benchmark::State& state) {
    clear(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ClearWithT4Copies)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
