/*
 * Converts 8-bit colours to a perceptual space, measures how different two of them look, and uses
 * that measure to check the highlight colour. A Color passes through labOf to become a Lab, and
 * two Labs go to difference, which returns one number: 0 for equal colours, about 100 between
 * black and white. The first test checks the formula against known pairs, so that the second can
 * rely on it when it compares the highlight with the normal and light object colours and with the
 * window background.
 */
#include "model/ModelSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Lab {
    double l, a, b;
};

// sRGB (D65) to CIELAB.
Lab labOf(Color c) {
    // Undoes the sRGB transfer curve. Near black the curve is a straight line: v = 10 gives s =
    // 0.039 and takes that branch, v = 11 gives 0.043 and takes the power.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(redOf(c)), g = linear(greenOf(c)), b = linear(blueOf(c));
    // Each sum is divided by that of the white point, so white comes out near x = y = z = 1 and
    // has a and b near 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece replaces the cube root near zero and meets it at 6/29. It gives 4/29 at t
    // = 0, so black gets l = 116 * 4/29 - 16 = 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : t * 841.0 / 108 + 4.0 / 29; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000: how far apart two colours look; 1 is just noticeable.
double difference(const Lab& p, const Lab& q) {
    const double rad = std::numbers::pi / 180;
    auto pow7 = [](double v) { return std::pow(v, 7); };
    const double cMean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    auto hue = [&](double a, double b) { return a == 0 && b == 0 ? 0 : std::fmod(std::atan2(b, a) / rad + 360, 360); };
    const double h1 = hue(a1, p.b), h2 = hue(a2, q.b);
    // The hue difference takes the short way round: from 350 to 10 degrees is -340, corrected to
    // 20. A grey has no hue, so it adds no difference.
    double dh = c1 * c2 == 0 ? 0 : h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
    const double dL = q.l - p.l, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * rad);
    const double lMean = (p.l + q.l) / 2, cpMean = (c1 + c2) / 2;
    double hMean = h1 + h2;
    // Hues are averaged across 0 where that is shorter: 300 and 20 give (320 + 360) / 2 = 340, not
    // 160. With a grey, whose hue is 0, the sum is already the other colour's hue.
    if (c1 * c2 != 0) hMean = std::abs(h1 - h2) <= 180 ? hMean / 2 : (hMean < 360 ? hMean + 360 : hMean - 360) / 2;
    const double t = 1 - 0.17 * std::cos((hMean - 30) * rad) + 0.24 * std::cos(2 * hMean * rad) +
                     0.32 * std::cos((3 * hMean + 6) * rad) - 0.20 * std::cos((4 * hMean - 63) * rad);
    const double sL = 1 + 0.015 * (lMean - 50) * (lMean - 50) / std::sqrt(20 + (lMean - 50) * (lMean - 50));
    const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
    const double rT = -2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25))) *
                      std::sin(60 * std::exp(-std::pow((hMean - 275) / 25, 2)) * rad);
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * dC / sC * dH / sH);
}

double difference(Color first, Color second) { return difference(labOf(first), labOf(second)); }

TEST(Colors, DifferenceMeasuresAsPublished) {
    // Pairs of the published CIEDE2000 test data (Sharma, Wu, Dalal 2005),
    // hues on both sides of 0 and 180 degrees among them.
    struct Case {
        Lab p, q;
        double want;
    } cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases) EXPECT_NEAR(difference(c.p, c.q), c.want, 5e-5) << c.want;
    // The pairs above start from Lab values; this one also runs labOf, from one end of the
    // lightness scale to the other.
    EXPECT_NEAR(difference(rgb(0, 0, 0), rgb(255, 255, 255)), 100, 0.01);
}

// Picked objects must show as picked whatever colour they have, hidden ones
// in their light colour included, and on the window's white.
TEST(Colors, HighlightStandsApartFromEveryObjectColour) {
    constexpr double clearly = 20;
    for (int i = 0; i < COLOR_COUNT; ++i) {
        EXPECT_GE(difference(highlightColor, normalColor(i)), clearly) << colorKeyword(i);
        EXPECT_GE(difference(highlightColor, lightColor(i)), clearly) << "light " << colorKeyword(i);
    }
    EXPECT_GE(difference(highlightColor, systemWindowColor), clearly) << "the window";
}

}  // namespace
