// Saving and opening a tax file with both returns and every form in use: the
// ordinary full file, and the same with 1 to 1,000 copies of the taxpayer's T4
// (opening must grow in line with the copies, within 4 times a plain libxml2
// parse of the same file, printed beside it), the XML side of opening alone,
// clearing such a file, as opening another file or a new one does first, and
// the first opening of a file of 1,000 slips in a new run of the script driver.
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
#include "model/Taxpayer.h"
#include "support/FullReturns.h"
#include "support/WorkBookJobs.h"
#include "Timing.h"

namespace {

using namespace qm;
using qmbench::msSince;
using qmbench::median;
using qmbench::parseOnce;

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
    qmtest::installWorkBookJobs();
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    qmtest::fillBothReturns(t4Copies);
    char name[] = "/tmp/quillmark-bench-XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    writeXML(name);
    return paths[t4Copies] = name;
}

// The return of an Ontario employee with `count` T4 slips, each with its
// employment income, contributions, premiums and tax deducted: the file a
// person with many slips saves, written once per size.
const std::string& slipsPath(int count) {
    static std::map<int, std::string> paths;
    static const int removed = std::atexit([] {
        for (const auto& p : paths) std::remove(p.second.c_str());
    });
    (void)removed;
    if (auto it = paths.find(count); it != paths.end()) return it->second;
    benchPath(1);  // the model started
    clearForms();
    currTaxpayer = 0;
    taxpayerNumber = 1;
    Taxpayer* t = taxpayerAt(0);
    setFieldValue("ON", "dec31_province", "ID");
    for (int k = 1; k < count; ++k) t->addForm("T4");
    int k = 0;
    for (FormData* slip : t->form("T4")->formDatas) {
        slip->field("box14")->setFieldValue(std::to_string(30000 + 37 * (k % 11)));
        slip->field("box16")->setFieldValue("1200");
        slip->field("box18")->setFieldValue("500");
        slip->field("box22")->setFieldValue(std::to_string(4000 + k % 7));
        ++k;
    }
    char name[] = "/tmp/quillmark-bench-slips-XXXXXX";
    close(mkstemp(name));
    writeXML(name);
    return paths[count] = name;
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
    const double floor = median(floors);
    state.counters["save_ms"] = median(saves);
    state.counters["floor_ms"] = floor;
    state.counters["x_floor"] = floor > 0 ? median(saves) / floor : 0;
    std::remove((path + ".floor").c_str());
    fileSize(state, path);
}

// Each opening is followed by its floor, measured in the same run.
void open(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    std::vector<double> opens, parses;
    for (auto _ : state) {
        state.PauseTiming();
        clearForms();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(loadXML(path));
        opens.push_back(msSince(start));
        state.PauseTiming();
        parses.push_back(parseOnce(path));
        state.ResumeTiming();
    }
    state.counters["open_ms"] = median(opens);
    state.counters["floor_parse_ms"] = median(parses);
    state.counters["x_floor"] = median(parses) > 0 ? median(opens) / median(parses) : 0;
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

// Opening in a fresh process: the bench program runs itself again as a child
// with "--fresh-open PATH" (the model started, then the file opened) or
// "--fresh-parse PATH" (libxml2 alone reading the same file), and the ends of
// two pipes to the parent. The child says
// when it is ready, waits for the word to start, and says when it is done; the
// parent times both from outside. `fresh_ms` runs from the word to start to
// done; `process_ms` from starting the child to done, process start-up (and
// for the open, the model's start-up) included.
struct FreshRun {
    double freshMs = 0;
    double processMs = 0;
    long faults = 0;  // fresh pages the child touched between start and done
};

// The child's side: answers the exit status.
int freshChild(const std::string& what, const std::string& path, int in, int out) {
    const bool opening = what == "--fresh-open";
    HeadlessServices ui;
    xmlInitParser();
    if (opening) {
        setServices(&ui);
        qmtest::installWorkBookJobs();
        startModel(returnForms());
        thisWorkBook->Workbook_Open();
        clearForms();
    }
    char word = 'r';
    if (write(out, &word, 1) != 1 || read(in, &word, 1) != 1) return 2;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    bool ok = true;
    if (opening) {
        ok = loadXML(path);
    } else {
        xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
        ok = doc != nullptr;
        xmlFreeDoc(doc);
    }
    getrusage(RUSAGE_SELF, &after);
    const long faults = after.ru_minflt - before.ru_minflt;
    if (write(out, &faults, sizeof faults) != sizeof faults) return 2;
    return ok ? 0 : 1;
}

FreshRun runFresh(const char* what, const std::string& path) {
    FreshRun run;
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) return run;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return run;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child keeps its ends of the pipes and is told their numbers.
        fcntl(toChild[0], F_SETFD, 0);
        fcntl(fromChild[1], F_SETFD, 0);
        const std::string in = std::to_string(toChild[0]), out = std::to_string(fromChild[1]);
        execl("/proc/self/exe", "bench_taxfile", what, path.c_str(), in.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    char word = 0;
    if (pid > 0 && read(fromChild[0], &word, 1) == 1) {
        const auto go = std::chrono::steady_clock::now();
        word = 'g';
        long faults = 0;
        if (write(toChild[1], &word, 1) == 1 && read(fromChild[0], &faults, sizeof faults) == sizeof faults) {
            const auto done = std::chrono::steady_clock::now();
            run.freshMs = std::chrono::duration<double, std::milli>(done - go).count();
            run.processMs = std::chrono::duration<double, std::milli>(done - start).count();
            run.faults = faults;
        }
    }
    close(toChild[1]);
    close(fromChild[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return run;
}

// Opening a file in a fresh process, beside its floor measured in the same
// run: a plain libxml2 parse of the same file, also in a fresh process. The
// two alternate, and each figure is the median of its runs.
void openFresh(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    std::vector<double> opens, parses, openProcesses, parseProcesses, faults, parseFaults;
    for (auto _ : state) {
        const FreshRun open = runFresh("--fresh-open", path);
        const FreshRun parse = runFresh("--fresh-parse", path);
        opens.push_back(open.freshMs);
        parses.push_back(parse.freshMs);
        openProcesses.push_back(open.processMs);
        parseProcesses.push_back(parse.processMs);
        faults.push_back(static_cast<double>(open.faults));
        parseFaults.push_back(static_cast<double>(parse.faults));
    }
    state.counters["open_ms"] = median(opens);
    state.counters["floor_parse_ms"] = median(parses);
    state.counters["x_floor"] = median(parses) > 0 ? median(opens) / median(parses) : 0;
    state.counters["process_ms"] = median(openProcesses);
    state.counters["floor_process_ms"] = median(parseProcesses);
    state.counters["open_faults"] = median(faults);
    state.counters["floor_parse_faults"] = median(parseFaults);
    state.counters["KB_per_copy"] = median(faults) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / t4Copies;
    fileSize(state, path);
}

#ifdef QUILLMARK_SCRIPT
// A run of the script driver on a script, its output set aside: the time from
// starting it to its end, or -1 when it failed.
double runScript(const std::string& script) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(QUILLMARK_SCRIPT, "quillmark-script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    const double ms = msSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// A script of one command, written once per command.
const std::string& scriptOf(const std::string& command) {
    static std::map<std::string, std::string> scripts;
    static const int removed = std::atexit([] {
        for (const auto& s : scripts) std::remove(s.second.c_str());
    });
    (void)removed;
    if (auto it = scripts.find(command); it != scripts.end()) return it->second;
    char name[] = "/tmp/quillmark-bench-script-XXXXXX";
    const int fd = mkstemp(name);
    const std::string line = command + "\n";
    if (fd >= 0 && write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::remove(name);
    if (fd >= 0) close(fd);
    return scripts[command] = name;
}

// The first opening as a person meets it: the script driver started on a
// script that opens a file of slips and ends, against one that makes a new return and
// ends, the two alternating; `open_ms` is the difference of their medians (the
// opening with all it sets up the first time, and the end of the program after
// it). Beside it the floor, libxml2 alone reading the same file in a fresh
// process, measured in the same run.
void BM_FirstOpenInScriptDriver(benchmark::State& state) {
    const std::string& path = slipsPath(static_cast<int>(state.range(0)));
    const std::string& opening = scriptOf("open " + path);
    const std::string& starting = scriptOf("new");
    std::vector<double> opens, news, parses;
    for (auto _ : state) {
        opens.push_back(runScript(opening));
        news.push_back(runScript(starting));
        parses.push_back(runFresh("--fresh-parse", path).freshMs);
    }
    if (std::find(opens.begin(), opens.end(), -1.0) != opens.end() ||
        std::find(news.begin(), news.end(), -1.0) != news.end()) {
        state.SkipWithError("the script driver failed");
        return;
    }
    const double open = median(opens) - median(news);
    state.counters["open_ms"] = open;
    state.counters["driver_open_ms"] = median(opens);
    state.counters["driver_new_ms"] = median(news);
    state.counters["floor_parse_ms"] = median(parses);
    state.counters["x_floor"] = median(parses) > 0 ? open / median(parses) : 0;
    fileSize(state, path);
}
BENCHMARK(BM_FirstOpenInScriptDriver)->Arg(1000)->Iterations(9)->Unit(benchmark::kMillisecond);
#endif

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
BENCHMARK(BM_OpenInFreshProcess)->Arg(1000)->Iterations(9)->Unit(benchmark::kMillisecond);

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

// The bench program's own start: a child run for opening in a fresh process,
// or the benchmarks.
int main(int argc, char** argv) {
    if (argc == 5 && (std::string(argv[1]) == "--fresh-open" || std::string(argv[1]) == "--fresh-parse"))
        return freshChild(argv[1], argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
