#pragma once

#include "element/truss/MaterialBar.h"

namespace velmora {

class TransverseStrainLaw;

/// The large-displacement bar of `CorotTruss` with two auxiliary nodes that carry no stiffness
/// but describe a line across it, at the angle θ it had when it was built. A law that takes a
/// transverse strain is given (ε_aux - |cos θ| ε) / |sin θ|, ε_aux being the strain of that line;
/// a line that is parallel to the bar, or of no length, leaves a plain strut.
class CorotTruss2 final : public MaterialBar {
public:
    static constexpr int classTag = 139;

    CorotTruss2();
    CorotTruss2(int tag, const Parameters& parameters, std::array<int, 2> auxNodeTags, double A,
                const UniaxialMaterial& material);

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    int connect() override;
    void reportUnsupportedDOF() const override;
    int setTrialStrain(double strain, double strainRate) override;
    /// The strain along the auxiliary line at the trial displacements.
    double auxiliaryStrain() const;

    std::array<int, 2> auxNodeTags{};
    /// The view of the material as a law that takes a transverse strain, if it is one.
    TransverseStrainLaw* transverse = nullptr;
    /// |cos θ| and |sin θ|; no angle when the line is parallel to the bar or has no length.
    double auxCos = 0, auxSin = 0;
    double auxInitialLength = 0;
};

} // namespace velmora
