// Each planner's opening (sampling the returns) and its best-value search on a
// full file of both returns: every optional form in use, an amount in every
// input field. The donation planner samples a grid of 441 points.
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/WorkBook.h"
#include "planner/PlannerSheets.h"
#include "support/FullReturns.h"
#include "support/WorkBookJobs.h"

namespace {

using namespace qm;

// The planner benchmarks share one filled model: the first to call this builds it and later calls
// return at once, so they also share whatever state a planner leaves. The services object is
// static because the model is given its address and must outlive this call.
void fullModel() {
    static bool made = false;
    if (made) return;
    static HeadlessServices ui;
    setServices(&ui);
    qmtest::installWorkBookJobs();
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
    initDone = true;
    qmtest::fillBothReturns(3);
    currTaxpayer = 0;
    made = true;
}

// Takes a function rather than a sheet, so the sheet is first asked for after fullModel has run.
// The counter shows the maximum left by the last sampling.
void open(benchmark::State& state, PlannerChartView& (*view)()) {
    fullModel();
    for (auto _ : state) view().genList();
    state.counters["maxValue"] = view().maxValue;
}

template <class View>
void best(benchmark::State& state, View& v, bool pension) {
    // Model and samples are made ready before the loop, so only the search is timed, from the same
    // start each time.
    fullModel();
    v.genList();
    const double m = v.maxValue;
    int k = bestSample(v.valueList);
    // Sample 20 starts at m itself, any other at its own x.
    double start = k == 20 ? m : v.valueList[static_cast<std::size_t>(k)].x;
    // With m = 1000, pension passes 0, 1000 and a last argument of 50; otherwise it is -1000, 1000
    // and 100.
    for (auto _ : state)
        benchmark::DoNotOptimize(pension ? v.getBestInputValue(0, m, start, m / 20)
                                         : v.getBestInputValue(-m, m, start, m / 10));
    state.counters["maxValue"] = m;
}

void donationBest(benchmark::State& state) {
    fullModel();
    Picture4& v = plannerSheets().picture4;
    v.genList();
    auto [split, level] = v.bestGridPoint();
    const double m0 = v.levels[0], m20 = v.levels[20];
    // Two ranges are searched together. With level 400 and levels from 0 to 1000, the split gets
    // -400 to 400 and 40, the level 0 to 1000 and 200. A best level of 0 leaves the split no
    // range.
    for (auto _ : state)
        benchmark::DoNotOptimize(v.getBestInputValue(-level, level, split, level / 10, m0, m20, level, (m20 - m0) / 5));
    state.counters["maxValue"] = m20;
}

PlannerChartView& rrsp() { return plannerSheets().picture1; }
PlannerChartView& pension() { return plannerSheets().picture2; }
PlannerChartView& medical() { return plannerSheets().picture3; }
PlannerChartView& donation() { return plannerSheets().picture4; }

}  // namespace

BENCHMARK_CAPTURE(open, rrsp, rrsp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, pension, pension)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, medical, medical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open, donation, donation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(best, pension, plannerSheets().picture2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(best, medical, plannerSheets().picture3, false)->Unit(benchmark::kMillisecond);
BENCHMARK(donationBest)->Unit(benchmark::kMillisecond);
