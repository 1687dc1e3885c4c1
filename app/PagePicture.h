#pragma once
// The construction drawn on a page surface (printer, PDF, SVG, TikZ), either
// as the window shows it, stretched over an area of the window's shape, or at
// a true scale. Whatever the window's size, names and labels come out in
// points and markers in millimetres; the screen is left as it is.
class PagePS;

constexpr double pageTextPoints = 10;
// The screen's four pixels at 96 to the inch: a marker's half width.
constexpr double pageMarkMillimetres = 4 * 25.4 / 96;

// The part of the page the picture takes, in device units.
struct PageArea {
    int x, y, width, height;
};

// cmPerUnit 0: the window's view over the area. Otherwise that many
// centimetres per unit of the plane, the origin where the window's view puts
// it (at the same fraction of the area as of the window), cut off at the
// area's edges.
void drawOnPage(PagePS& ps, const PageArea& area, double cmPerUnit, double textPoints = pageTextPoints);

// The size in device units at resolution of what the window's view shows at
// cmPerUnit: the page of a picture exported at that scale.
void pageSizeAtScale(double cmPerUnit, int resolution, double& width, double& height);
