#pragma once

#include "element/continuum/surface/WaveFieldElement.h"

#include <array>

namespace velmora {

/// A quadrilateral on the boundary of a solid that ties its nodes to a fixed ground by springs
/// and dashpots spread over its area, normal to it and in its plane: the elastic restraint and the
/// wave absorption of the medium left outside the model. Its springs are alpha G / R per unit
/// area, its dashpots sqrt(rho E) and sqrt(rho G); each node carries a quarter of the area. The
/// normal is the one at the first Gauss point.
class VS3D4QuadWithSensitivity final : public WaveFieldElement {
public:
    static constexpr int classTag = 100003;
    using NodeTags = std::array<int, 4>;

    struct Parameters {
        double E = 0, G = 0, rho = 0, R = 0;
        double alphaN = 1.33, alphaT = 0.67;
    };

    VS3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags, const Parameters& parameters);

    int getNumDOF() const override { return 12; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getDamp() const override;
    const Vector& getResistingForce() const override;

    double area() const { return surfaceArea; }

private:
    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    /// A nodal block: a quarter of the area times tangential I + (normal - tangential) n n.
    const Matrix& blockDiagonal(double normal, double tangential) const;

    Parameters parameters;
    double surfaceArea = 0;
    std::array<double, 9> normalProjector{};
};

} // namespace velmora
