// Farming statements whose losses are limited together: every statement with a
// loss gives up its share of the part not allowed, so each of them depends on
// all the others. Opening a tax file with 1 to 1,000 of them, and one with as
// many rental statements, beside its floor (a plain libxml2 parse of the same
// file), within 4 times it; the farms' opening must grow in line with the
// statements: 1,000 at most ten times the work of 100, which the pair measured
// in one run gives as x_100. Then one typed amount on the last statement, which
// moves every share, and the same on the last of as many rental statements whose
// capital cost allowances are held together: each within the goal of an amount
// typed on a slip (0.1 ms up to 100 statements, 1 ms at 1,000); the run at one
// statement, a statement alone, is the floor the others grow from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <libxml/parser.h>

#include "file/TaxFile.h"
#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/WorkBookJobs.h"
#include "Timing.h"

namespace {

using namespace qm;
using qmbench::msSince;
using qmbench::median;
using qmbench::parseOnce;

void startOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    static HeadlessServices ui;
    setServices(&ui);
    qmtest::installWorkBookJobs();
    startModel(returnForms());
    thisWorkBook->Workbook_Open();
}

// A Manitoba return with `count` copies of a statement form, each filled by
// `fill` with its place among them, written once per form and size.
template <class Fill>
const std::string& statementsPath(const char* form, int count, Fill fill) {
    static std::map<std::pair<std::string, int>, std::string> paths;
    static const int removed = std::atexit([] {
        for (const auto& p : paths) std::remove(p.second.c_str());
    });
    (void)removed;
    const std::pair<std::string, int> key{form, count};
    if (auto it = paths.find(key); it != paths.end()) return it->second;
    startOnce();
    clearForms();
    currTaxpayer = 0;
    Taxpayer* tp = taxpayerAt(0);
    setFieldValue("MB", "dec31_province", "ID");
    {
        DeferredPush together;
        tp->switchFormOn(tp->formList.indexOf(form));
        for (int k = 1; k < count; ++k) tp->addForm(form);
        int k = 0;
        for (FormData* statement : tp->form(form)->formDatas) fill(*statement, k++);
    }
    char name[] = "/tmp/quillmark-bench-statements-XXXXXX";
    close(mkstemp(name));
    writeXML(name);
    return paths[key] = name;
}

// `farms` farming statements, each with a loss of its own under the restriction.
const std::string& farmsPath(int farms) {
    return statementsPath("T2042", farms, [](FormData& farm, int k) {
        farm.field("line9661")->setFieldValue(std::to_string(1000 + 37 * k));
        farm.field("farm_loss_type")->setFieldValue("Partial");
    });
}

// `rentals` rental statements, each claiming more allowance than its income
// before it, so that the allowances are shared out by the incomes together.
const std::string& rentalsPath(int rentals) {
    return statementsPath("T776", rentals, [](FormData& rental, int k) {
        rental.field("property1_gross_rent")->setFieldValue(std::to_string(10000 + 37 * (k % 7)));
        rental.field("line8710")->setFieldValue("6000");
        rental.field("areaA_start_UCC1")->setFieldValue("200000");
        rental.field("areaA_CCA1")->setFieldValue("8000");
    });
}

// One opening of the file, timed, after the forms are cleared as opening another file does first.
double openOnce(const std::string& path) {
    clearForms();
    const auto start = std::chrono::steady_clock::now();
    loadXML(path);
    return msSince(start);
}

// The recalculations one opening runs.
std::size_t recalculationsOfOpening(const std::string& path) {
    clearForms();
    std::vector<FieldData*> recalculated;
    watchRecalculations(&recalculated);
    loadXML(path);
    watchRecalculations(nullptr);
    return recalculated.size();
}

// Opening a file of `count` statements; beside it the floor, the same file
// parsed by libxml2 alone, measured in the same run.
void openStatements(benchmark::State& state, const std::string& path, const char* counted, int count) {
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
    state.counters[counted] = count;
    state.counters["open_ms"] = median(opens);
    state.counters["floor_parse_ms"] = median(parses);
    state.counters["x_floor"] = median(parses) > 0 ? median(opens) / median(parses) : 0;
    state.counters["recalculated"] = static_cast<double>(recalculationsOfOpening(path));
    state.SetComplexityN(count);
}

void BM_OpenFarmingStatements(benchmark::State& state) {
    const int farms = static_cast<int>(state.range(0));
    openStatements(state, farmsPath(farms), "farms", farms);
}
BENCHMARK(BM_OpenFarmingStatements)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenRentalStatements(benchmark::State& state) {
    const int rentals = static_cast<int>(state.range(0));
    openStatements(state, rentalsPath(rentals), "rentals", rentals);
}
BENCHMARK(BM_OpenRentalStatements)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Opening 1,000 statements against opening 100, the two alternating in one
// run: x_100 is the ratio of their medians (at most 10: the work grows in line
// with the statements), x_100_recalculated that of the recalculations they
// run, and beside them the floor x_100_parse, the same ratio for libxml2
// alone parsing the two files (which grows in line with their size).
void BM_OpenFarmingStatements1000Against100(benchmark::State& state) {
    const std::string& small = farmsPath(100);
    const std::string& large = farmsPath(1000);
    std::vector<double> smalls, larges, smallParses, largeParses;
    for (auto _ : state) {
        smalls.push_back(openOnce(small));
        larges.push_back(openOnce(large));
        state.PauseTiming();
        smallParses.push_back(parseOnce(small));
        largeParses.push_back(parseOnce(large));
        state.ResumeTiming();
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["open_100_ms"] = median(smalls);
    state.counters["open_1000_ms"] = median(larges);
    state.counters["x_100"] = ratio(median(larges), median(smalls));
    state.counters["x_100_parse"] = ratio(median(largeParses), median(smallParses));
    state.counters["x_100_recalculated"] = ratio(static_cast<double>(recalculationsOfOpening(large)),
                                                 static_cast<double>(recalculationsOfOpening(small)));
}
BENCHMARK(BM_OpenFarmingStatements1000Against100)->Iterations(7)->Unit(benchmark::kMillisecond);

// One typed amount on the last of the statements of a file, alternating
// between two amounts, as the person types it; `recalculated` the fields the
// first one recalculates.
void typeOnLastStatement(benchmark::State& state, const std::string& path, const char* form, const char* field,
                         const char* const (&amounts)[2]) {
    const int count = static_cast<int>(state.range(0));
    clearForms();
    loadXML(path);
    currTaxpayer = 0;
    initDone = true;
    FormData* last = taxpayerAt(0)->form(form)->formDatas.back();
    FieldData* typed = last->field(field);
    std::vector<FieldData*> recalculated;
    watchRecalculations(&recalculated);
    enterValue(last, typed, amounts[0]);
    watchRecalculations(nullptr);
    int i = 1;
    for (auto _ : state) {
        enterValue(last, typed, amounts[i]);
        i ^= 1;
    }
    initDone = false;
    state.counters["statements"] = count;
    state.counters["recalculated"] = static_cast<double>(recalculated.size());
    state.SetComplexityN(count);
}

// One typed amount on the last of `farms` statements: every share moves.
void BM_FarmEntry(benchmark::State& state) {
    const char* const amounts[] = {"25000", "26000.5"};
    typeOnLastStatement(state, farmsPath(static_cast<int>(state.range(0))), "T2042", "line9661", amounts);
}
BENCHMARK(BM_FarmEntry)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

// One typed amount (the rents) on the last of `rentals` statements: every allowance taken moves.
void BM_RentalEntry(benchmark::State& state) {
    const char* const amounts[] = {"25000", "26000.5"};
    typeOnLastStatement(state, rentalsPath(static_cast<int>(state.range(0))), "T776", "property1_gross_rent",
                        amounts);
}
BENCHMARK(BM_RentalEntry)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
