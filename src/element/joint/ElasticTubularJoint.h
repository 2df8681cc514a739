#pragma once

#include "domain/Element.h"

namespace velmora {

/// The local flexibility of a welded joint between a tubular brace and a tubular chord in a
/// planar frame: a linear two-node element with the axial flexibility
///     f_a = 1.95 (sin θ)^0.19 (1 − β)^1.3 γ^2.15 / (E D)
/// across the chord wall and the in-plane bending flexibility
///     f_b = 134 (sin θ)^1.22 γ^1.73 exp(−4.52 β) / (E D³),
/// β = d/D, γ = D/2T, θ the brace angle. The chord direction, at α = 90° − chordAngle from the
/// normal, is rigid. The nodes' distance is the lever arm of the rotation.
class ElasticTubularJoint final : public Element {
public:
    static constexpr int classTag = 2519;

    struct Parameters {
        int iNode = 0, jNode = 0;
        double braceDiameter = 0, braceAngle = 0, E = 0, chordDiameter = 0, chordThickness = 0,
               chordAngle = 0;
    };

    ElasticTubularJoint();
    /// The angles in degrees.
    ElasticTubularJoint(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "ElasticTubularJoint"; }

    /// Fails for nodes without 3 DOFs or at one point; forms the stiffness.
    int setDomain(Domain* domain) override;

    int revertToLastCommit() override { return 0; }
    int update() override;

    const Matrix& getTangentStiff() const override { return stiffness; }
    const Matrix& getInitialStiff() const override { return stiffness; }
    const Vector& getResistingForce() const override { return force; }
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }

    double getAxialFlexibility() const { return axialFlexibility; }
    double getBendingFlexibility() const { return bendingFlexibility; }

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    void formStiffness();

    Parameters parameters;
    double length = 0, cosine = 0, sine = 0;
    /// The angles in radians: the brace's θ and the chord's α.
    double theta = 0, alpha = 0;
    double axialFlexibility = 0, bendingFlexibility = 0;
    Matrix stiffness = Matrix(6, 6);
    Vector force = Vector(6);
    /// Work space: the nodes' trial displacements.
    Vector displacement = Vector(6);
};

} // namespace velmora
