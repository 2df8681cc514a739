#pragma once

#include "material/section/geometry/Cells.h"

#include <memory>
#include <vector>

namespace velmora {

/// One reinforcing bar. A layer gives its bars only a position and an area.
struct ReinfBar {
    SectionPoint position;
    double area = 0;
    double diameter = 0;
    int materialID = 0;

    void Print(VLM_Stream& stream, int flag) const;
};

/// A row of equal, evenly spaced bars of one material.
class ReinfLayer {
public:
    struct Bars {
        int materialID = 0;
        int count = 0;
        double area = 0; ///< of one bar
    };

    virtual ~ReinfLayer() = default;

    int getNumReinfBars() const { return bars.count; }
    int getMaterialID() const { return bars.materialID; }
    double getReinfBarDiameter() const { return diameter; }
    double getReinfBarArea() const { return bars.area; }

    void setNumReinfBars(int count) { bars.count = count; }
    void setMaterialID(int tag) { bars.materialID = tag; }
    /// Also sets the area.
    void setReinfBarDiameter(double barDiameter);
    void setReinfBarArea(double area) { bars.area = area; }

    std::vector<ReinfBar> getReinfBars() const;

    virtual std::unique_ptr<ReinfLayer> getCopy() const = 0;
    virtual void Print(VLM_Stream& stream, int flag) const = 0;

protected:
    explicit ReinfLayer(const Bars& bars) : bars(bars) {}

    virtual SectionPoint positionOf(int bar) const = 0;
    void printBars(VLM_Stream& stream, const char* type) const;

    Bars bars;

private:
    double diameter = 0;
};

/// Bars from one point to another, both included; a single bar lies halfway.
class StraightReinfLayer final : public ReinfLayer {
public:
    StraightReinfLayer(const Bars& bars, const SectionPoint& start, const SectionPoint& end)
        : ReinfLayer(bars), start(start), end(end) {}

    std::unique_ptr<ReinfLayer> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    SectionPoint positionOf(int bar) const override;

    SectionPoint start;
    SectionPoint end;
};

/// Bars on an arc from one angle to another, in degrees and both included; a single bar lies at the
/// first.
class CircReinfLayer final : public ReinfLayer {
public:
    CircReinfLayer(const Bars& bars, const SectionPoint& center, double radius, double initialAngle,
                   double finalAngle)
        : ReinfLayer(bars), center(center), radius(radius), initialAngle(initialAngle),
          finalAngle(finalAngle) {}
    /// Around the whole circle.
    CircReinfLayer(const Bars& bars, const SectionPoint& center, double radius)
        : CircReinfLayer(bars, center, radius, 0, bars.count > 0 ? 360 - 360.0 / bars.count : 0) {}

    std::unique_ptr<ReinfLayer> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    SectionPoint positionOf(int bar) const override;

    SectionPoint center;
    double radius;
    double initialAngle;
    double finalAngle;
};

} // namespace velmora
