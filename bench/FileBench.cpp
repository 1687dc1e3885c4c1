// Saving and loading generated constructions whose objects refer to earlier
// ones by name; both must grow linearly.
#include "app/Document.h"
#include "bench/BenchConstructions.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string tempName() {
    char name[] = "/tmp/vek-bench-XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    return name;
}

void report(benchmark::State& state, int objects) {
    state.counters["objects"] = objects;
    state.SetComplexityN(objects);
}

// The files themselves for a look from outside (/usr/bin/time -v vektorbau
// --check): VEK_BENCH_KEEP names a folder that keeps the saved files.
void keep(const std::string& file, benchmark::State& state) {
    const char* folder = std::getenv("VEK_BENCH_KEEP");
    if (!folder) return;
    const std::string name = std::string(folder) + "/bench-" + std::to_string(state.range(0)) + "-" +
                             std::to_string(state.range(1)) + ".vek";
    std::rename(file.c_str(), name.c_str());
}

void BM_Save(benchmark::State& state) {
    buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    std::string file = tempName();
    for (auto _ : state)
        if (saveConstructionFile(doc(), file.c_str()) != platform::SaveResult::Saved) state.SkipWithError("save failed");
    report(state, doc().objects.count());
    keep(file, state);
    std::remove(file.c_str());
}

// The text alone, without the disk: what the writer itself costs.
void BM_SaveText(benchmark::State& state) {
    buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(constructionText(doc()).size());
    report(state, doc().objects.count());
}

void BM_Load(benchmark::State& state) {
    buildBenchConstruction(int(state.range(0)), BenchShape(state.range(1)));
    std::string file = tempName();
    saveConstructionFile(doc(), file.c_str());
    int objects = doc().objects.count();
    for (auto _ : state) {
        LoadReport r = loadConstructionFile(doc(), file.c_str());
        if (r.result != LoadResult::Loaded || doc().objects.count() != objects) state.SkipWithError("load failed");
    }
    report(state, objects);
    std::remove(file.c_str());
    clearConstruction();
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int shape : {BENCH_POINTS_AND_SEGMENTS, BENCH_MIXED})
        for (int n : {1000, 10000, 100000, 1000000}) b->Args({n, shape});
    b->ArgNames({"n", "mixed"})->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

// A file of one huge line (a damaged file, or no construction at all) is cut
// into pieces of 509 characters and refused at the first; it must take time
// in proportion to its length: 10 MB well under a second.
void BM_LoadOneLongLine(benchmark::State& state) {
    const std::size_t bytes = std::size_t(state.range(0)) << 20;
    std::string text = "\"" + std::string(bytes, 'n') + "\"()=point(1,2);";
    std::string file = tempName();
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    for (auto _ : state)
        if (loadConstructionFile(doc(), file.c_str()).result != LoadResult::FaultyLine) state.SkipWithError("not refused");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.SetComplexityN(state.range(0));
    std::remove(file.c_str());
    clearConstruction();
}
BENCHMARK(BM_LoadOneLongLine)->ArgName("MB")->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_SaveText)->Apply(sizes);
BENCHMARK(BM_Load)->Apply(sizes);

}  // namespace
