#pragma once

#include "element/continuum/Isoparametric.h"

#include <array>

namespace velmora {

/// A quadratic shape whose pore pressure is that of its corners alone, the lower shape
/// `Corners`. The flow and coupling terms take the lower rule `CornerRule`: the pressure maps with
/// the corners, its coupling with every node of the quadratic shape.
template <class Shape, const auto& Rule, class Corners, const auto& CornerRule>
class CornerPressure final : public Isoparametric<Shape, Rule> {
    using Base = Isoparametric<Shape, Rule>;
    static constexpr int numCorners = Corners::numNodes;

public:
    bool measure(Kinematics::Nodes nodes, double thickness) override {
        if (!Base::measure(nodes, thickness))
            return false;
        const NodalCoordinates<Corners> corners = this->x.template leftCols<numCorners>();
        for (int g = 0; g < numCorners; ++g) {
            pressurePoints[g] = MappedPoint<Corners>(corners, CornerRule[g]);
            couplingPoints[g] = MappedPoint<Shape>(this->x, CornerRule[g]);
            pressurePoints[g].volume *= thickness;
            couplingPoints[g].volume *= thickness;
            this->regular =
                this->regular && pressurePoints[g].isRegular() && couplingPoints[g].isRegular();
        }
        return this->regular;
    }

    int numPressurePoints() const override { return numCorners; }
    double pressureVolume(int point) const override { return pressurePoints[point].volume; }
    std::span<const double> pressureShapeValues(int point) const override {
        return {pressurePoints[point].N.data(), numCorners};
    }
    std::span<const double> flowGradients(int point) const override {
        return {pressurePoints[point].dN.data(), Shape::dimension * numCorners};
    }
    std::span<const double> couplingGradients(int point) const override {
        return {couplingPoints[point].dN.data(), Base::size};
    }
    double couplingVolume(int point) const override { return couplingPoints[point].volume; }

protected:
    bool keepsOperatorStiffness() const override { return true; }

private:
    std::array<MappedPoint<Corners>, numCorners> pressurePoints;
    std::array<MappedPoint<Shape>, numCorners> couplingPoints;
};

} // namespace velmora
