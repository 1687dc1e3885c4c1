/*
 * Samples a parametric curve into points to be joined by lines, with more of them where it bends,
 * leaps or breaks off. sample lays an even grid, consider rates each group of three neighbours,
 * and the worst group is halved until none is queued or the bound is reached. Samples lie in pool
 * in order of creation, while after links them in order of t; the last loop copies that chain into
 * ordered, replacing the previous run.
 */
#include "model/CurveSampling.h"

#include <algorithm>
#include <cmath>

// A bound too small for the even grid is raised to fit it. No run takes more than limit samples,
// so the room reserved here is enough.
CurveSampler::CurveSampler(int bound) : limit(std::max(bound, 2 * INITIAL + 1)) {
    pool.reserve(std::size_t(limit));
    after.reserve(std::size_t(limit));
    jumpAfter.reserve(std::size_t(limit));
    queue.reserve(std::size_t(limit));
    ordered.reserve(std::size_t(limit));
}

namespace {
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
    // Beyond an end the end itself counts: for (5, 3) and the segment from (0, 0) to (4, 0), u =
    // 1.25 becomes 1 and the distance is about 3.16. A segment of no length is measured from its
    // start.
    double u = l2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / l2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - ax - u * vx, py - ay - u * vy);
}
}  // namespace

std::int32_t CurveSampler::add(double t) {
    CurveSample s;
    s.t = t;
    s.ok = at(context, t, s.x, s.y);
    pool.push_back(s);
    after.push_back(-1);
    jumpAfter.push_back(0);
    return std::int32_t(pool.size() - 1);
}

// Queues the pair when either half may need another sample: the curve
// begins or ends within it, its middle lies off the chord, or a chord is
// long. A pair that may not be halved again keeps a long chord only as a jump.
void CurveSampler::consider(std::int32_t ia, std::int32_t im, std::int32_t ib, int depth) {
    const CurveSample &a = pool[std::size_t(ia)], &m = pool[std::size_t(im)], &b = pool[std::size_t(ib)];
    const SamplingLimits& l = limits;
    float score = 0;
    if (a.ok != m.ok || m.ok != b.ok) {
        score = 2;
    } else if (a.ok) {
        const double margin = l.maxChord;
        if (std::max({a.x, m.x, b.x}) < l.xmin - margin || std::min({a.x, m.x, b.x}) > l.xmax + margin ||
            std::max({a.y, m.y, b.y}) < l.ymin - margin || std::min({a.y, m.y, b.y}) > l.ymax + margin)
            return;  // out of sight
        const double dev = segmentDistance(m.x, m.y, a.x, a.y, b.x, b.y);
        const double chord = std::max(std::hypot(m.x - a.x, m.y - a.y), std::hypot(b.x - m.x, b.y - m.y));
        if (dev <= l.tolerance && chord <= l.maxChord) return;
        if (depth >= DEPTH) {
            if (std::hypot(m.x - a.x, m.y - a.y) > l.maxChord) jumpAfter[std::size_t(ia)] = 1;
            if (std::hypot(b.x - m.x, b.y - m.y) > l.maxChord) jumpAfter[std::size_t(im)] = 1;
            return;
        }
        // At least one of the two ratios exceeds 1 here. A middle 3 tolerances off with a chord
        // half the longest allowed scores 3.5 and outranks a pair in which the curve breaks off,
        // at 2.
        score = float(dev / l.tolerance + chord / l.maxChord);
    } else {
        return;  // nowhere in it, as far as its three samples tell
    }
    if (depth >= DEPTH) return;
    queue.push_back({score, ia, im, ib, std::int16_t(depth)});
    std::push_heap(queue.begin(), queue.end());
}

void CurveSampler::sample(double t0, double t1, const SamplingLimits& l, CurveFunction f, void* c) {
    at = f;
    context = c;
    limits = l;
    pool.clear();
    after.clear();
    jumpAfter.clear();
    queue.clear();
    constexpr int n = 2 * INITIAL;
    for (int i = 0; i <= n; ++i) {
        // The last sample takes t1 itself, which the formula could miss by rounding.
        add(i == n ? t1 : t0 + (t1 - t0) * i / n);
        if (i > 0) after[std::size_t(i - 1)] = i;
    }
    for (int i = 0; i + 2 <= n; i += 2) consider(i, i + 1, i + 2, 0);
    // The worst pair first, each halved into two pairs with two new samples.
    while (!queue.empty() && int(pool.size()) + 2 <= limit) {
        std::pop_heap(queue.begin(), queue.end());
        const Pair p = queue.back();
        queue.pop_back();
        const std::int32_t q = add((pool[std::size_t(p.a)].t + pool[std::size_t(p.m)].t) / 2);
        const std::int32_t r = add((pool[std::size_t(p.m)].t + pool[std::size_t(p.b)].t) / 2);
        // The chain a, m, b becomes a, q, m, r, b: for t of 0, 0.5 and 1 the new samples lie at
        // 0.25 and 0.75.
        after[std::size_t(p.a)] = q;
        after[std::size_t(q)] = p.m;
        after[std::size_t(p.m)] = r;
        after[std::size_t(r)] = p.b;
        consider(p.a, q, p.m, p.depth + 1);
        consider(p.m, r, p.b, p.depth + 1);
    }
    ordered.clear();
    // Sample 0 lies at t0 and nothing is ever linked before it, so the chain starts there; -1 ends
    // it.
    for (std::int32_t i = 0; i >= 0; i = after[std::size_t(i)]) {
        ordered.push_back(pool[std::size_t(i)]);
        const std::int32_t next = after[std::size_t(i)];
        ordered.back().joined = next >= 0 && pool[std::size_t(i)].ok && pool[std::size_t(next)].ok && !jumpAfter[std::size_t(i)];
    }
}
