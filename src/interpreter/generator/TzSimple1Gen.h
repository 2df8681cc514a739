/*
 * Fills in the virtual hooks of PileGenerator for tz springs. The base reaches GetTult through
 * capacityPerLength, and both static functions work from the point they are given without reading
 * any instance state.
 */
#pragma once

#include "interpreter/generator/PileGenerator.h"

namespace velmora {

/// Generates the skin-friction springs of a pile.
class TzSimple1Gen final : public PileGenerator {
public:
    TzSimple1Gen();

private:
    std::vector<SoilProperty> columnsOf(SoilLayer::Kind kind) const override;
    [[noreturn]] void refuseLayerType(const std::string& word) const override;
    double capacityPerLength(const Point& point) const override { return GetTult(point); }
    void writeValues(std::ostream& out, double elevation, TributaryRange range,
                     int numSharing) override;

    static double GetTult(const Point& point);
    static double DeriveZ50(const Point& point);
};

} // namespace velmora
