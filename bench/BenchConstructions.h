#pragma once
#include <benchmark/benchmark.h>

// Generated constructions in which every object depends on one moved point.
class Point;

// Chains collapse onto a few pixels after about fifty groups; the spread
// shapes keep their groups over the whole view of (-1.5, 1.5) × (-1.2, 1.2).
// The bisectors' shape is spread, three objects in four of them bisectors,
// tangents and vectors; the polygons' shape spread as well, of regular
// hexagons, radius circles and polygons; the arcs' is spread too, two
// objects in three of it arcs, half circles, their intersections and a point
// on one.
// The measured shape is spread, one object in ten of it a live measurement
// of the others (lengths, distances, radii, areas, coordinates).
enum BenchShape {
    BENCH_POINTS_AND_SEGMENTS = 0,
    BENCH_MIXED = 1,
    BENCH_SPREAD = 2,
    BENCH_BISECTORS = 3,
    BENCH_POLYGONS = 4,
    BENCH_ARCS = 5,
    BENCH_MEASURED = 6,
    // One point and n images of it, under all five mappings about fixed
    // centres, mirrors and vectors.
    BENCH_IMAGES = 7,
};

// Replaces the construction by about n objects of the shape; returns the
// free point everything follows.
Point* buildBenchConstruction(int n, BenchShape shape);


// A drag benchmark timed by the wall clock, its CPU column the whole
// process's over all threads, so that drawing threads show what they cost.
void wallAndAllThreadsCpu(benchmark::internal::Benchmark* b);
// The drawing threads a benchmark ran with, as its "threads" counter.
void reportDrawThreads(benchmark::State& state);
