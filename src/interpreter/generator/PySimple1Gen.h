#pragma once

#include "interpreter/generator/PileGenerator.h"

namespace velmora {

/// Generates the lateral springs of a pile: soft clay after Matlock (1970), sand after the API
/// rules, liquefied sand as a blend of sand and a clay of its residual strength.
class PySimple1Gen final : public PileGenerator {
public:
    PySimple1Gen();

private:
    std::vector<SoilProperty> columnsOf(SoilLayer::Kind kind) const override;
    [[noreturn]] void refuseLayerType(const std::string& word) const override;
    double capacityPerLength(const Point& point) const override { return GetPult(point); }
    void writeValues(std::ostream& out, double elevation, TributaryRange range,
                     int numSharing) override;

    static double GetPult(const Point& point);
    static double GetY50(const Point& point);
    static double sandResistance(const Point& point);
};

} // namespace velmora
