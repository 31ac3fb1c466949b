// The full review of a file with both returns filled (every form and statement
// in use) for either return, with 1 to 1,000 copies of the taxpayer's T4, which
// the slip checks walk copy by copy.
#include <benchmark/benchmark.h>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/WorkBook.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/FullReturns.h"
#include "support/WorkBookJobs.h"

namespace {

using namespace qm;

void fill(int t4Copies) {
    static HeadlessServices ui;
    setServices(&ui);
    qmtest::installWorkBookJobs();
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    initDone = true;
    qmtest::fillBothReturns(t4Copies);
}

void BM_Review(benchmark::State& state) {
    fill(static_cast<int>(state.range(0)));
    currTaxpayer = static_cast<int>(state.range(1));
    for (auto _ : state) thisReview->review_return();
    state.counters["items"] = static_cast<double>(reviewList().numberOfRows());
    currTaxpayer = 0;
}
BENCHMARK(BM_Review)
    ->ArgsProduct({{1, 10, 100, 1000}, {0, 1}})
    ->ArgNames({"t4", "return"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
