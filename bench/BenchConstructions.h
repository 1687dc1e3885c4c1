#pragma once
// Generated constructions in which every object depends on one moved point.
class Point;

enum BenchShape { BENCH_POINTS_AND_SEGMENTS = 0, BENCH_MIXED = 1 };

// Replaces the construction by about n objects of the shape; returns the
// free point everything follows.
Point* buildBenchConstruction(int n, BenchShape shape);
