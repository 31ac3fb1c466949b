// The model start-up: both returns with every form type, their form lists,
// links, help links and starting values.
#include <benchmark/benchmark.h>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"

static void BM_ModelStartup(benchmark::State& state) {
    qm::HeadlessServices ui;
    qm::setServices(&ui);
    for (auto _ : state) {
        qm::startModel(qm::returnForms());
        benchmark::DoNotOptimize(qm::taxpayers.data());
        ui.events.clear();
    }
    qm::setServices(nullptr);
}
BENCHMARK(BM_ModelStartup)->Unit(benchmark::kMillisecond);
