#pragma once

#include "element/truss/Truss.h"

namespace velmora {

class TransverseStrainLaw;

/// A truss with two auxiliary nodes that carry no stiffness but describe a line across the bar.
/// Its mass is lumped, and its strain is measured from the nodes' coordinates. A law that takes a
/// transverse strain is given (ε_aux - |cos θ| ε) / |sin θ|, ε_aux being the strain along the
/// auxiliary line and θ its angle to the bar; a line parallel to the bar, or of no length, leaves
/// a plain truss.
class Truss2 final : public Truss {
public:
    static constexpr int classTag = 138;

    Truss2();
    Truss2(int tag, const Parameters& parameters, std::array<int, 2> auxNodeTags, double A,
           const UniaxialMaterial& material);

    int setParameter(Words words, Parameter& parameter) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    int connect() override;
    void measureAuxiliaryLine(const Node& from, const Node& to);
    int setTrialStrain(double strain, double strainRate) override;
    double auxiliaryStrain() const;

    std::array<int, 2> auxNodeTags{};
    /// Only a new bar does: they may be removed later.
    bool needsAuxNodes = true;
    TransverseStrainLaw* transverse = nullptr;
    /// From auxiliary node 1 to 2, with its length; |cos θ| and |sin θ|, 0 without an angle.
    Vec3 auxDirection;
    double auxLength = 0, auxCos = 0, auxSin = 0;
};

} // namespace velmora
