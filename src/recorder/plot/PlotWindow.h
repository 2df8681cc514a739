#pragma once

#include <memory>

namespace velmora {

class Renderer;

struct PlotPoint {
    double x = 0, y = 0;
};

/// The bounds of some values, which always take in 0.
struct PlotRange {
    double low = 0, high = 0;

    void include(double value);
    /// A low end too close to 0 for its label to be read has none.
    bool lowHasLabel() const { return low != 0 && -100 * low > high; }
    bool highHasLabel() const { return high != 0; }
};

/// A window of its own for line graphs in the x-y plane.
class PlotWindow {
public:
    explicit PlotWindow(std::unique_ptr<Renderer> renderer);
    ~PlotWindow();

    Renderer* operator->() const { return renderer.get(); }

    /// Shows the ranges with a fraction of each added on both sides.
    void setView(const PlotRange& x, const PlotRange& y, double margin);
    void drawBlackLine(PlotPoint from, PlotPoint to);
    /// In the colour that the map gives to `value`.
    void drawLine(PlotPoint from, PlotPoint to, float value);
    void drawLabel(double value, PlotPoint position, char horizontal, char vertical);

private:
    std::unique_ptr<Renderer> renderer;
};

} // namespace velmora
