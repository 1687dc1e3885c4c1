// The recovery copy must not hold up input for more than a frame (16 ms):
// the text is built on the main thread in parts, the disk is written by a
// thread of its own. What counts is the longest part the main thread runs
// at once (the first part includes the view and comment lines, the last
// the handing over to the writer), at 100,000 objects. Measured here: the
// longest part 4.0-4.1 ms of 12 parts (46 ms in all) where the whole text at
// once takes 36-52 ms.
#include "app/RecoveryCopy.h"
#include "bench/BenchConstructions.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_RecoveryCopyLongestPart(benchmark::State& state) {
    buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    doc().objects.changed = 1;
    char folder[] = "/tmp/vek-bench-recovery-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no folder");
        return;
    }
    RecoveryCopy copy;
    copy.open(std::string(folder) + "/");
    double longest = 0, mainThread = 0, parts = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        copy.tick();
        double part = msSince(start);
        double spent = part;
        longest = std::max(longest, part);
        bool more = true;
        while (more) {
            start = Clock::now();
            more = copy.slice();
            part = msSince(start);
            spent += part;
            longest = std::max(longest, part);
            ++parts;
        }
        state.SetIterationTime(spent / 1000.0);
        mainThread += spent;
        state.PauseTiming();
        copy.discard();  // waits for the writer, so the next copy starts afresh
        state.ResumeTiming();
    }
    copy.close();
    const double n = double(state.iterations());
    state.counters["objects"] = doc().objects.count();
    state.counters["longest_part_ms"] = longest;
    state.counters["parts"] = parts / n;
    state.counters["main_thread_ms"] = mainThread / n;
    rmdir(folder);
    doc().objects.changed = 0;
}
BENCHMARK(BM_RecoveryCopyLongestPart)
    ->ArgNames({"n", "mixed"})
    ->Args({100000, BENCH_POINTS_AND_SEGMENTS})
    ->Args({100000, BENCH_MIXED})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same text in one go, as a save makes it: what a copy would cost if it
// were built at once.
void BM_RecoveryTextAtOnce(benchmark::State& state) {
    buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(constructionText(doc()));
    state.counters["objects"] = doc().objects.count();
}
BENCHMARK(BM_RecoveryTextAtOnce)
    ->ArgNames({"n", "mixed"})
    ->Args({100000, BENCH_POINTS_AND_SEGMENTS})
    ->Args({100000, BENCH_MIXED})
    ->Unit(benchmark::kMillisecond);

}  // namespace
