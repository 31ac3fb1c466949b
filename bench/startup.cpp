// The model start-up: both returns with every form type, their form lists,
// links, help links and starting values. The first run in the process is also
// timed alone, with the fresh pages it touched, beside its floor: touching as
// many fresh pages of memory, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "support/WorkBookJobs.h"
#include "Timing.h"

namespace {

using qmbench::msSince;

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The time to touch `pages` fresh pages of memory.
double touchPages(long pages) {
    const auto size = static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (size == 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    void* room = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) return 0;
    auto* bytes = static_cast<volatile char*>(room);
    for (std::size_t i = 0; i < size; i += static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) bytes[i] = 1;
    const double ms = msSince(start);
    munmap(room, size);
    return ms;
}

struct FirstRun {
    double ms = 0;
    long faults = 0;
    double floorMs = 0;
    double peakMiB = 0;
};

}  // namespace

static void BM_ModelStartup(benchmark::State& state) {
    qm::HeadlessServices ui;
    qm::setServices(&ui);
    qmtest::installWorkBookJobs();
    static const FirstRun first = [] {
        FirstRun run;
        const long faults = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        qm::startModel(qm::returnForms());
        run.ms = msSince(start);
        run.faults = minorFaults() - faults;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        run.floorMs = touchPages(run.faults);
        return run;
    }();
    for (auto _ : state) {
        qm::startModel(qm::returnForms());
        benchmark::DoNotOptimize(qm::taxpayers.data());
        ui.events.clear();
    }
    qm::setServices(nullptr);
    state.counters["first_ms"] = first.ms;
    state.counters["first_faults"] = static_cast<double>(first.faults);
    state.counters["floor_touch_ms"] = first.floorMs;
    state.counters["peak_MiB"] = first.peakMiB;
}
BENCHMARK(BM_ModelStartup)->Unit(benchmark::kMillisecond);
