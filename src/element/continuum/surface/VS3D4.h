#pragma once

#include "element/FixedNodeElement.h"

#include <array>

namespace velmora {

/// A quadrilateral on the boundary of a solid that ties its nodes to a fixed ground by springs
/// and dashpots spread over its area, normal to it and in its plane: the elastic restraint and the
/// wave absorption of the medium left outside the model. Its springs are alpha G / R per unit
/// area, its dashpots sqrt(rho E) and sqrt(rho G); each node carries a quarter of the area. The
/// normal is the one at the first Gauss point.
class VS3D4QuadWithSensitivity final : public FixedNodeElement {
public:
    static constexpr int classTag = 100003;
    using NodeTags = std::array<int, 4>;

    struct Parameters {
        double E = 0, G = 0, rho = 0, R = 0;
        double alphaN = 1.33, alphaT = 0.67;
    };

    VS3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags, const Parameters& parameters);

    int getNumDOF() const override { return 12; }
    int revertToLastCommit() override { return 0; }
    int commitState() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getDamp() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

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
    int activeParameter = 0;
};

} // namespace velmora
