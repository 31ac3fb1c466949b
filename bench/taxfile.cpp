// Saving and opening a tax file with both returns and every form in use: the
// ordinary full file, and the same with 1 to 1,000 copies of the taxpayer's T4
// (opening must grow in line with the copies), the XML side of opening alone,
// and clearing such a file, as opening another file or a new one does first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>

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

void save(benchmark::State& state, int t4Copies) {
    const std::string& path = benchPath(t4Copies);
    clearForms();
    loadXML(path);
    for (auto _ : state) benchmark::DoNotOptimize(writeXML(path));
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
