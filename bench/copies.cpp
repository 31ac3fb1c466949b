// Deleting copy 0 of a form that has many copies, as the Delete Form command
// does: T2209 with 1 to 1,000 countries (the country numbers taken in turn),
// each with its investment income and tax, in an Ontario return, so that each
// copy of T2036, which follows the T2209 copies one for one, has its country's
// amounts to find again. The deletion must grow in line with the copies; the
// floor printed beside it is the same return's copies all recalculated once
// (calExternal of each copy of T2036), measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Timing.h"
#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "support/WorkBookJobs.h"

namespace {

using namespace qm;
using qmbench::median;
using qmbench::msSince;

HeadlessServices& startedModel() {
    static HeadlessServices headless;
    static const bool started = [] {
        setServices(&headless);
        qmtest::installWorkBookJobs();
        startModel(returnForms());
        initDone = true;
        return true;
    }();
    (void)started;
    return headless;
}

void typeInto(FormData* copy, const char* name, const std::string& text) { enterValue(copy, copy->field(name), text); }

// A new Ontario return with `count` copies of T2209.
void fill(int count) {
    startedModel();
    clearForms();
    currTaxpayer = 0;
    taxpayerNumber = 1;
    Taxpayer* t = taxpayerAt(0);
    FormData* id = t->form("ID")->copy(0);
    typeInto(id, "single", "X");
    typeInto(id, "DOB_year", "1970");
    typeInto(id, "dec31_province", "ON");
    t->addForm("T4");
    typeInto(t->form("T4")->copy(0), "box14", "90000");
    t->addForm("T2209");
    for (int k = 1; k < count; ++k) t->addForm("T2209");
    // Stored as a file is read: each dependant worked out once, after the last value.
    DeferredPush stored;
    int k = 0;
    for (FormData* c : t->form("T2209")->formDatas) {
        if (k % 5) c->field("foreign_country")->setFieldValue(std::to_string(k % 5));
        c->field("foreign_investment_income_not_from_slips")->setFieldValue(std::to_string(1000 + k));
        c->field("foreign_tax_not_from_slips")->setFieldValue(std::to_string(100 + k % 50));
        ++k;
    }
}

void BM_DeleteFirstT2209Copy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<double> deletes, floors;
    for (auto _ : state) {
        state.PauseTiming();
        fill(count);
        // The floor: each copy of T2036 worked out once.
        const auto floorStart = std::chrono::steady_clock::now();
        for (int c = 0; c < count; ++c) calExternal("T2036", c);
        floors.push_back(msSince(floorStart));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        deleForm("T2209", 0);
        deletes.push_back(msSince(start));
    }
    state.SetComplexityN(count);
    state.counters["delete_ms"] = median(deletes);
    state.counters["us_per_copy"] = median(deletes) * 1000 / count;
    state.counters["floor_ms"] = median(floors);
    state.counters["x_floor"] = median(floors) > 0 ? median(deletes) / median(floors) : 0;
}
BENCHMARK(BM_DeleteFirstT2209Copy)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
