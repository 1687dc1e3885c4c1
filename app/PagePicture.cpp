#include "app/PagePicture.h"

#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/PagePS.h"

#include <algorithm>

namespace {
// Distances the objects draw in screen pixels (a label's offset, an angle's
// arc) become this many device units on paper: a pixel of 96 to the inch.
constexpr double screenResolution = 96;
constexpr double centimetresPerInch = 2.54;

// The view stands for the page while it is drawn, and comes back as it was.
struct BoundsKept {
    explicit BoundsKept(View& v) : view(v), xmin(v.xmin), xmax(v.xmax), ymin(v.ymin), ymax(v.ymax), pixel(v.pixelSize) {}
    ~BoundsKept() {
        view.xmin = xmin;
        view.xmax = xmax;
        view.ymin = ymin;
        view.ymax = ymax;
        view.pixelSize = pixel;
    }
    View& view;
    double xmin, xmax, ymin, ymax, pixel;
};
}  // namespace

void drawOnPage(PagePS& ps, const PageArea& a, double cmPerUnit, double textPoints) {
    View& v = *doc().view;
    BoundsKept kept(v);
    ps.setViewport(a.x, a.y, a.width, a.height);
    const int dpi = ps.resolution();
    ps.pixelScale = dpi / screenResolution;
    ps.markSize = std::int16_t(std::max(1, ps.unitsForMillimetres(pageMarkMillimetres)));
    ps.setTextScale(ps.scaleForPoints(textPoints));
    if (cmPerUnit > 0 && v.xmax > v.xmin && v.ymax > v.ymin) {
        const double perUnit = cmPerUnit / centimetresPerInch * dpi;  // device units
        const double w = a.width / perUnit, h = a.height / perUnit;
        const double fx = -v.xmin / (v.xmax - v.xmin), fy = v.ymax / (v.ymax - v.ymin);
        v.xmin = -fx * w;
        v.xmax = v.xmin + w;
        v.ymax = fy * h;
        v.ymin = v.ymax - h;
    }
    // What the objects place in screen pixels keeps its length on paper.
    v.pixelSize = (v.xmax - v.xmin) / std::max(a.width, 1) * ps.pixelScale;
    doc().objects.drawAll(ps);
}

void pageSizeAtScale(double cmPerUnit, int resolution, double& width, double& height) {
    const View& v = *doc().view;
    const double perUnit = cmPerUnit / centimetresPerInch * resolution;
    width = (v.xmax - v.xmin) * perUnit;
    height = (v.ymax - v.ymin) * perUnit;
}
