// The filing file of a full two-return tax file: every form in use and an
// entry in every input, each return filing the most statement, programme and
// employment-expense copies a filing file can carry (6); one iteration writes
// the filing file of each return.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "filing/Interpreter.h"
#include "forms/FormFactory.h"
#include "model/Services.h"
#include "support/FullReturns.h"
#include "support/WorkBookJobs.h"

namespace {

using namespace qm;

void BM_FilingFileOfTwoReturns(benchmark::State& state) {
    static HeadlessServices ui;
    setServices(&ui);
    qmtest::installWorkBookJobs();
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    qmtest::fillBothReturns();
    qmtest::readyForFiling();
    const std::string path = "/tmp/quillmark-bench-filing-" + std::to_string(::getpid()) + ".tax";
    int written = 0;
    for (auto _ : state) {
        written = 0;
        for (int r = 0; r < 2; ++r) {
            currTaxpayer = r;
            ui.savePaths.push_back(path);
            thisInterpreter->output_netfile();
            if (!thisInterpreter->netfilePath.empty()) ++written;
        }
        currTaxpayer = 0;
    }
    // The returns whose filing file was written: 2 when both were filed.
    state.counters["written"] = written;
    std::remove(path.c_str());
    setServices(nullptr);
}
BENCHMARK(BM_FilingFileOfTwoReturns)->Unit(benchmark::kMillisecond);

}  // namespace
