// Placeholder until the drawing surfaces land.
#include "ui/PS.h"
Pen::Pen(int, int, Color) : data(nullptr) {}
Pen::~Pen() {}
PS::~PS() {}
void PS::clear() {}
void PS::setColor(Color c) { color = c; }
void PS::setTextColor(Color) {}
void PS::resetColors() {}
void PS::moveTo(int x, int y) { currentX = std::int16_t(x); currentY = std::int16_t(y); }
void PS::lineTo(int, int) {}
void PS::lineTo(int, int, Pen&) {}
void PS::line(int, int, int, int, Pen&) {}
void PS::mark(int, int, int) {}
void PS::setPixel(int, int, Color) {}
void PS::ellipse(int, int, int, double) {}
void PS::arc(int, int, int, double, double, double) {}
void PS::fillRectangle(int, int, int, int, Color) {}
void PS::text(int, int, const char*, int, int) {}
void PS::textExtent(const char*, int& w, int& h) { w = h = 0; }
int PS::textWidth(const char*, int) { return 0; }
int PS::textHeight(const char*, int) { return 0; }
double PS::textExtentAlong(const char*, double, double) { return 0; }
const char* PS::textLine(const char* s, int, int, int) { return s; }
const char* PS::textBlock(const char* s, int, int, int, int) { return s; }
void PS::clip(int, int, int, int) {}
void PS::unclip() {}
void PS::setViewport(int, int, int, int) {}
void PS::lineD(double, double, double, double) {}
void PS::circleD(double, double, double) {}
void PS::arcD(double, double, double, double, double) {}
void PS::markD(double, double, int) {}
void PS::setUp() {}
void PS::finish() {}
WindowPS::WindowPS(Window& w) : window(w) {}
WindowPS::~WindowPS() {}
RedrawPS::RedrawPS(Window& w) : window(w) {}
RedrawPS::~RedrawPS() {}
BitmapPS::BitmapPS(Window& w) : window(w) {}
BitmapPS::~BitmapPS() {}
void BitmapPS::copyTo(PS&, int, int) {}
