#pragma once
// A painter device that writes what is painted on it as a TikZ picture in a
// LaTeX document of its own: lines, outlines, filled shapes and text nodes in
// their colours, widths and dashes. Nothing raster is kept.
#include <QPaintDevice>

#include <memory>
#include <string>

class QPaintEngine;

namespace platform {

class TikzEngine;

class TikzDevice : public QPaintDevice {
public:
    // A picture of width × height device units at resolution units per inch.
    TikzDevice(int width, int height, int resolution, const QString& title);
    ~TikzDevice() override;
    QPaintEngine* paintEngine() const override;
    // The whole document, once the painter has ended.
    std::string text() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int w, h, dpi;
    std::unique_ptr<TikzEngine> engine;
};

}  // namespace platform
