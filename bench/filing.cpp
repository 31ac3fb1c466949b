// The filing file of a full two-return tax file: every form in use and an
// entry in every input, two statements of each return marked for filing; one
// iteration writes the filing file of each return.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "forms/FormFactory.h"
#include "model/Services.h"
#include "support/FullReturns.h"

namespace {

using namespace qm;

void BM_FilingFileOfTwoReturns(benchmark::State& state) {
    static HeadlessServices ui;
    setServices(&ui);
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    qmtest::fillBothReturns();
    for (int r = 0; r < 2; ++r) {
        setFieldValue("1", "netfile", "T2125", 0, r);
        setFieldValue("1", "netfile", "T776", 0, r);
        taxpayers[static_cast<std::size_t>(r)]->returnReviewed = true;
        taxpayers[static_cast<std::size_t>(r)]->reviewDone = true;
    }
    const std::string path = "/tmp/quillmark-bench-filing-" + std::to_string(::getpid()) + ".tax";
    for (auto _ : state) {
        for (int r = 0; r < 2; ++r) {
            currTaxpayer = r;
            ui.savePaths.push_back(path);
            thisWorkBook->output_netfile();
        }
        currTaxpayer = 0;
    }
    state.counters["written"] = thisWorkBook->netfilePath.empty() ? 0 : 1;
    std::remove(path.c_str());
    setServices(nullptr);
}
BENCHMARK(BM_FilingFileOfTwoReturns)->Unit(benchmark::kMillisecond);

}  // namespace
