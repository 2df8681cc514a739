#pragma once

#include "element/continuum/AssumedDilatation.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

/// The B-bar element of `MeanDilatation`, with the gradients that a pore fluid takes: the coupling
/// the mean gradients, which the volume change sees; the flow G = (2 ∇N + mean ∇N) / 3, exact for
/// linear pressure fields.
template <class Shape, const auto& Rule>
class MeanDilatationFluid : public Isoparametric<Shape, Rule, MeanDilatation<Shape>> {
    using Base = Isoparametric<Shape, Rule, MeanDilatation<Shape>>;

public:
    bool measure(Kinematics::Nodes nodes, double thickness) override {
        if (!Base::measure(nodes, thickness))
            return false;
        for (int p = 0; p < Base::numPoints; ++p)
            flow[p] = (2 * this->points[p].dN + this->strainOperator.mean) / 3;
        return true;
    }

    std::span<const double> couplingGradients(int) const override {
        return {this->strainOperator.mean.data(), Base::size};
    }
    std::span<const double> flowGradients(int point) const override {
        return {flow[point].data(), Base::size};
    }

protected:
    bool keepsOperatorStiffness() const override { return true; }

private:
    std::array<NodalCoordinates<Shape>, Base::numPoints> flow{};
};

} // namespace velmora
