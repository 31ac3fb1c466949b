// Deleting copy 0 of a form that has many copies, as the Delete Form command
// does: T2209 with 1 to 1,000 countries (the country numbers taken in turn),
// each with its investment income and tax, in an Ontario return, so that each
// copy of T2036, which follows the T2209 copies one for one, has its country's
// amounts to find again. The deletion must grow in line with the copies; the
// floor printed beside it is the same return's copies all recalculated once
// (calExternal of each copy of T2036), measured in the same run. Then one
// amount typed on the first copy of the same return.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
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

// An amount typed on the first copy of T2209 in the same return: the foreign tax
// goes through line 431 and the country's slots to Schedule 1, the provincial
// credit and the refund. The slots are combined over the copies, so the entry
// must not grow with them. The floor printed beside it is the fields the entry
// recalculated, each recalculated once more with nothing to push.
void BM_T2209CopyEntry(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    fill(count);
    FormData* first = taxpayerAt(0)->form("T2209")->copy(0);
    FieldData* tax = first->field("foreign_tax_not_from_slips");
    const char* amounts[] = {"120", "140.50"};
    std::vector<FieldData*> recalculated;
    watchRecalculations(&recalculated);
    enterValue(first, tax, amounts[0]);
    watchRecalculations(nullptr);
    if (const char* dump = std::getenv("QM_RECALC_DUMP"); dump && *dump) {
        std::map<std::string, int> byField;
        for (FieldData* f : recalculated) ++byField[f->parent->formName() + " " + std::string(f->fieldName)];
        for (auto& [name, n] : byField) std::fprintf(stderr, "%5d %s\n", n, name.c_str());
    }
    std::sort(recalculated.begin(), recalculated.end());
    const std::size_t total = recalculated.size();
    recalculated.erase(std::unique(recalculated.begin(), recalculated.end()), recalculated.end());
    std::vector<double> entries, floors;
    int i = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        enterValue(first, tax, amounts[i]);
        entries.push_back(msSince(start) * 1000);
        i ^= 1;
        state.PauseTiming();
        const auto floorStart = std::chrono::steady_clock::now();
        for (FieldData* f : recalculated) f->calculate();
        floors.push_back(msSince(floorStart) * 1000);
        state.ResumeTiming();
    }
    state.counters["entry_us"] = median(entries);
    state.counters["floor_us"] = median(floors);
    state.counters["recalculated"] = static_cast<double>(total);
    state.counters["fields"] = static_cast<double>(recalculated.size());
}
BENCHMARK(BM_T2209CopyEntry)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
