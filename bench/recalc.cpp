// One typed amount travelling through the federal return: T4 box 14 of the
// taxpayer, with both returns in use, through the T1, Schedule 1 and the
// federal worksheet to the refund or balance owing, with 1 to 1,000 copies of
// the T4, the amount typed into the last one; then the same with a provincial
// set in use, its tax form, worksheet and schedules recalculated too; then the
// foreign tax typed on a slip with five countries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "support/WorkBookJobs.h"

namespace {

using namespace qm;

struct Model {
    HeadlessServices headless;
    int copies = 0;
    FormData* t4 = nullptr;
    FieldData* box14 = nullptr;
    FieldData* refund = nullptr;

    explicit Model(int copyCount) : copies(copyCount) {
        setServices(&headless);
        qmtest::installWorkBookJobs();
        startModel(returnForms());
        initDone = true;
        taxpayerNumber = 2;
        recal_spouse();
        for (int ret = 0; ret < 2; ++ret) {
            currTaxpayer = ret;
            Taxpayer* tp = taxpayerAt(ret);
            if (FormItem* row = tp->formList.find("T4"); row && !row->used) {
                row->used = true;
                calExternal("T4", 0);
            }
            for (int k = 1; k < (ret == 0 ? copies : 1); ++k) tp->addForm("T4");
            for (FormData* slip : tp->form("T4")->formDatas) {
                enterValue(slip, slip->field("box14"), ret == 0 ? "52000" : "31000");
                enterValue(slip, slip->field("box22"), ret == 0 ? "7400" : "3900");
            }
        }
        currTaxpayer = 0;
        t4 = taxpayerAt(0)->form("T4")->formDatas.back();
        box14 = t4->field("box14");
        refund = findField("line484_485", "T1", 0, 0);
    }
};

// One model at a time, kept while the benchmarks ask for the same number of copies.
Model& theModel(int copies) {
    static std::unique_ptr<Model> model;
    if (!model || model->copies != copies) {
        model.reset();
        model = std::make_unique<Model>(copies);
    }
    return *model;
}

// The fields the last measured entry recalculated, once each, and how many
// recalculations it ran in all.
struct Floor {
    std::vector<FieldData*> fields;
    std::size_t recalculations = 0;
};
Floor& theFloor() {
    static Floor f;
    return f;
}

// An entry measured: the field typed, its two amounts, and what it must reach.
struct Typed {
    FormData* copy;
    FieldData* field;
    std::string amounts[2];
};

void run(benchmark::State& state, Model& model, const Typed& typed, FieldData* check);

void run(benchmark::State& state, Model& model, FieldData* check) {
    // Alternate between two amounts in different brackets so that every store changes the chain.
    // With one copy the return's income crosses a bracket at each store, so more of the return
    // moves (about 320 fields recalculated against 250 with ten copies, whose other copies keep
    // the income in the top bracket): that, not a cold path, is why one copy costs the most.
    run(state, model, {model.t4, model.box14, {"52000", "87500.25"}}, check);
}

void run(benchmark::State& state, Model& model, const Typed& typed, FieldData* check) {
    const std::string* amounts = typed.amounts;
    for (FieldData* reached : {model.refund, check}) {
        enterValue(typed.copy, typed.field, amounts[0]);
        double first = reached->numValue;
        enterValue(typed.copy, typed.field, amounts[1]);
        if (reached->numValue == first) {
            state.SkipWithError("the amount does not reach the refund or balance owing, or the provincial form");
            return;
        }
    }
    // The fields one entry recalculates, each as many times as it is recalculated.
    std::vector<FieldData*> recalculated;
    watchRecalculations(&recalculated);
    enterValue(typed.copy, typed.field, amounts[0]);
    watchRecalculations(nullptr);
    if (const char* dump = std::getenv("QM_RECALC_DUMP"); dump && *dump) {
        std::map<std::string, int> byField;
        for (FieldData* f : recalculated) ++byField[f->parent->formName() + " " + std::string(f->fieldName)];
        std::multimap<int, std::string, std::greater<>> sorted;
        for (auto& [name, n] : byField) sorted.emplace(n, name);
        for (auto& [n, name] : sorted) std::fprintf(stderr, "%4d %s\n", n, name.c_str());
    }
    std::sort(recalculated.begin(), recalculated.end());
    std::size_t total = recalculated.size();
    recalculated.erase(std::unique(recalculated.begin(), recalculated.end()), recalculated.end());
    theFloor() = {recalculated, total};
    int i = 1;
    for (auto _ : state) {
        enterValue(typed.copy, typed.field, amounts[i]);
        i ^= 1;
        benchmark::DoNotOptimize(check->numValue);
    }
    state.counters["copies"] = model.copies;
    state.counters["recalculated"] = static_cast<double>(total);
    state.counters["fields"] = static_cast<double>(recalculated.size());
}

// The floor beside an entry's figure, measured in the same run: each field the
// last measured entry recalculated, recalculated once more, once each. Their
// sources are settled, so no value changes and nothing is pushed: the cost of
// the same fields run once each with no push at all.
void floor(benchmark::State& state) {
    Floor& f = theFloor();
    if (f.fields.empty()) {
        state.SkipWithError("no entry measured before the floor");
        return;
    }
    // The recalculations of one round, counted in a round before the measured ones.
    std::vector<FieldData*> recalculated;
    watchRecalculations(&recalculated);
    for (FieldData* field : f.fields) field->calculate();
    watchRecalculations(nullptr);
    for (auto _ : state) {
        for (FieldData* field : f.fields) field->calculate();
    }
    state.counters["recalculated"] = static_cast<double>(recalculated.size());
    state.counters["fields"] = static_cast<double>(f.fields.size());
}

void BM_T4Box14ToRefund(benchmark::State& state) {
    Model& model = theModel(static_cast<int>(state.range(0)));
    run(state, model, model.refund);
}
BENCHMARK(BM_T4Box14ToRefund)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Both returns living in Ontario: the Ontario set is switched on in each.
void moveToOntario() {
    taxpayerNumber = 1;  // a couple changes its province one return at a time
    for (int ret = 1; ret >= 0; --ret) {
        currTaxpayer = ret;
        FormData* id = taxpayerAt(ret)->form("ID")->copy(0);
        if (id->field("dec31_province")->value != "ON") enterValue(id, id->field("dec31_province"), "ON");
    }
    taxpayerNumber = 2;
    recal_spouse();
    currTaxpayer = 0;
}

// Every entry recalculates the tax form, its worksheet and schedules.
void BM_T4Box14ToRefundWithProvince(benchmark::State& state) {
    Model& model = theModel(1);
    moveToOntario();
    FieldData* tax = findField("line38", "ON428", 0, 0);
    if (!tax) {
        state.SkipWithError("no provincial tax form");
        return;
    }
    run(state, model, tax);
}
BENCHMARK(BM_T4Box14ToRefundWithProvince)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor of the entry just above, Ontario in use.
void BM_T4Box14ToRefundWithProvinceFloor(benchmark::State& state) { floor(state); }
BENCHMARK(BM_T4Box14ToRefundWithProvinceFloor)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The foreign tax on a slip, in Ontario with the five countries each on its copy
// of T2209 and its T5 (foreign income 10,000 on each): the tax typed on the
// first country's T5 goes through the slip's country slots, the country's 15%
// room and line 431 to Schedule 1, the provincial credit and the refund.
void BM_ForeignSlipTaxToRefund(benchmark::State& state) {
    Model& model = theModel(1);
    moveToOntario();
    Taxpayer* tp = taxpayerAt(0);
    for (const char* form : {"T5", "T2209"})
        if (FormItem* row = tp->formList.find(form); row && !row->used) {
            row->used = true;
            calExternal(form, 0);
        }
    while (tp->form("T5")->copyCount() < countrySlots) tp->addForm("T5");
    while (tp->form("T2209")->copyCount() < countrySlots) tp->addForm("T2209");
    for (int k = 0; k < countrySlots; ++k) {
        FormData* slip = tp->form("T5")->copy(static_cast<std::size_t>(k));
        FormData* federal = tp->form("T2209")->copy(static_cast<std::size_t>(k));
        if (k > 0) {
            enterValue(slip, slip->field("foreign_country"), std::to_string(k));
            enterValue(federal, federal->field("foreign_country"), std::to_string(k));
        }
        enterValue(slip, slip->field("add_box1_num"), "15");
        enterValue(slip, slip->field("add_box1_amount"), "10000");
        enterValue(slip, slip->field("add_box2_num"), "16");
        enterValue(slip, slip->field("add_box2_amount"), "900");
    }
    FormData* slip = tp->form("T5")->copy(0);
    FieldData* credit = findField("line405", "S1", 0, 0);
    if (!credit) {
        state.SkipWithError("no Schedule 1");
        return;
    }
    // Both amounts below the 15% of 10,000, so that each store changes the credit.
    run(state, model, {slip, slip->field("add_box2_amount"), {"1000", "1400.50"}}, credit);
}
BENCHMARK(BM_ForeignSlipTaxToRefund)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor of the foreign slip's entry.
void BM_ForeignSlipTaxToRefundFloor(benchmark::State& state) { floor(state); }
BENCHMARK(BM_ForeignSlipTaxToRefundFloor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
