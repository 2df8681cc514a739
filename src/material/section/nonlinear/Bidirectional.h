#pragma once

#include "core/ID.h"
#include "material/section/nonlinear/SectionLaw.h"

namespace velmora {

struct BidirectionalParameters {
    double E = 0;
    double sigY = 0; ///< the initial radius of the yield circle
    double Hiso = 0;
    double Hkin = 0;
};

struct BidirectionalState : SectionState<2> {
    std::array<double, 2> plasticDeformation{};
    std::array<double, 2> backForce{};
    double alpha = 0; ///< accumulated plastic deformation
};

/// Two components that yield together on a circle, with linear isotropic and kinematic hardening;
/// integrated by radial return, with the consistent tangent.
class Bidirectional final : public SectionLaw<Bidirectional, BidirectionalState> {
public:
    static constexpr int classTag = 16;

    explicit Bidirectional(int tag = 0, const BidirectionalParameters& parameters = {},
                           int code1 = SectionCode::Vy, int code2 = SectionCode::P);

    const char* getClassType() const override { return "Bidirectionald"; }
    const ID& getType() const override { return codes; }
    const Matrix& getInitialTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend SectionLaw;

    State initialState() const;
    int determineState();

    BidirectionalParameters parameters;
    ID codes;
};

} // namespace velmora
