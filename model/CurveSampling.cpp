#include "model/CurveSampling.h"

#include <algorithm>
#include <cmath>

CurveSampler::CurveSampler(int bound) : limit(std::max(bound, INITIAL + 1)) {
    current.reserve(std::size_t(limit));
    next.reserve(std::size_t(limit));
    order.reserve(std::size_t(limit));
}

namespace {
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
    double u = l2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / l2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - ax - u * vx, py - ay - u * vy);
}

bool outside(const SamplingLimits& l, const CurveSample& a, const CurveSample& m, const CurveSample& b) {
    const double margin = l.maxChord;
    return std::max({a.x, m.x, b.x}) < l.xmin - margin || std::min({a.x, m.x, b.x}) > l.xmax + margin ||
           std::max({a.y, m.y, b.y}) < l.ymin - margin || std::min({a.y, m.y, b.y}) > l.ymax + margin;
}

// Whether the half from a to m needs no more samples, the middle m having
// lain dev off the chord of the whole stretch (negative: not known).
void judgeHalf(CurveSample& a, const CurveSample& m, double dev, bool away, const SamplingLimits& l) {
    if (a.ok != m.ok) {  // the curve begins or ends in between
        a.settled = false;
        a.score = 2;
        return;
    }
    if (!a.ok || away) {
        a.settled = true;
        return;
    }
    const double chord = std::hypot(m.x - a.x, m.y - a.y);
    a.settled = dev >= 0 && dev <= l.tolerance && chord <= l.maxChord;
    a.score = float((dev >= 0 ? dev / l.tolerance : 1.0) + chord / l.maxChord);
}
}  // namespace

// Too little room for every stretch asked for: the worst ones get it.
void CurveSampler::chooseBest(int room) {
    order.clear();
    for (int i = 0; i + 1 < int(current.size()); ++i) {
        current[std::size_t(i)].chosen = false;
        if (!current[std::size_t(i)].settled) order.push_back(i);
    }
    auto worse = [this](int a, int b) { return current[std::size_t(a)].score > current[std::size_t(b)].score; };
    std::nth_element(order.begin(), order.begin() + room, order.end(), worse);
    for (int k = 0; k < room; ++k) current[std::size_t(order[std::size_t(k)])].chosen = true;
}

void CurveSampler::sample(double t0, double t1, const SamplingLimits& l, CurveFunction at, void* context) {
    current.clear();
    for (int i = 0; i <= INITIAL; ++i) {
        CurveSample s;
        s.t = i == INITIAL ? t1 : t0 + (t1 - t0) * i / INITIAL;
        s.ok = at(context, s.t, s.x, s.y);
        s.score = 1;
        current.push_back(s);
    }
    for (int depth = 0; depth < DEPTH; ++depth) {
        int active = 0;
        for (std::size_t i = 0; i + 1 < current.size(); ++i) active += !current[i].settled;
        const int room = limit - int(current.size());
        if (active == 0 || room <= 0) break;
        const bool limited = active > room;
        if (limited) chooseBest(room);
        next.clear();
        for (std::size_t i = 0; i + 1 < current.size(); ++i) {
            next.push_back(current[i]);
            CurveSample& a = next.back();
            const CurveSample& b = current[i + 1];
            if (a.settled || (limited && !a.chosen)) continue;
            CurveSample m;
            m.t = (a.t + b.t) / 2;
            m.ok = at(context, m.t, m.x, m.y);
            const bool all = a.ok && m.ok && b.ok;
            const double dev = all ? segmentDistance(m.x, m.y, a.x, a.y, b.x, b.y) : -1;
            const bool away = all && outside(l, a, m, b);
            judgeHalf(a, m, dev, away, l);
            judgeHalf(m, b, dev, away, l);
            next.push_back(m);
        }
        next.push_back(current.back());
        current.swap(next);
    }
    // A stretch halved to the end that still spans a long chord is a jump.
    const double jumpSpan = std::fabs(t1 - t0) / INITIAL / double(1 << (DEPTH - 4));
    for (std::size_t i = 0; i + 1 < current.size(); ++i) {
        CurveSample& a = current[i];
        const CurveSample& b = current[i + 1];
        a.joined = a.ok && b.ok &&
                   !(std::fabs(b.t - a.t) <= jumpSpan && std::hypot(b.x - a.x, b.y - a.y) > l.maxChord);
    }
    current.back().joined = false;
}
