#pragma once

#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

namespace velmora {

struct LimitStateParameters : HystereticParameters {
    enum class Form { ThreePoint = 1, TwoPoint = 2, WithCurve = 3, Blank = 4 };
    /// What a curve of a kind other than `noCurve` and `axialCurve` adds.
    static constexpr int noCurve = 0;
    static constexpr int axialCurve = 1;

    Form form = Form::Blank;
    int curveType = noCurve;
    bool degrade = false; ///< reloading aims at least at the opposite side's peak
};

/// A trilinear pinching law with damage, as the hysteretic material, whose unloading stiffness is
/// the first branch's. A limit curve that watches an element is asked at each commit, and a limit
/// state it reports reshapes the backbone of the loaded side: down a degrading branch to the
/// curve's residual force, up a hardening branch, or flat. An axial curve also accumulates the
/// axial load lost, which shifts the reported stress and strain.
class LimitStateMaterial final
    : public UniaxialLaw<LimitStateMaterial, LimitStateParameters, HystereticState> {
public:
    static constexpr int classTag = 1972;
    static constexpr const char* classType = "LimitStateMaterial";

    LimitStateMaterial() = default;
    /// `parameters.form` says whether the middle points are the given ones or halfway.
    LimitStateMaterial(int tag, const Parameters& parameters);
    LimitStateMaterial(int tag, const Parameters& parameters, const LimitCurve& curve,
                       int curveType, bool degrade);

    double getStrain() const override;
    double getStress() const override { return axialLoss + trial.stress; }
    double getTangent() const override;
    double getInitialTangent() const override { return backbone.positive.slope(0); }

    int commitState() override;
    int revertToStart() override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int, Information&) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    struct Side;
    enum class Limit { Degrading = 1, Hardening = 3, Flat = 4 };
    static constexpr int stateFlagResponse = 101;
    static constexpr int finalState = 4;

    void determineState();
    Side side(double sign);
    void advance(const Side& towards, const Side& from);
    void reshapeBackbone(int flag);
    void reflectBackbone();
    void placeMiddlePoints();
    void computeEnergyA() { energyA = backbone.positive.area() + backbone.negative.area(); }

    /// The backbone in force; limit states change it at commits, and `revertToStart` restores the
    /// one of `parameters`.
    struct Backbone {
        TrilinearEnvelope positive;
        TrilinearEnvelope negative;

        auto fields() { return std::tie(positive, negative); }
    } backbone;
    double energyA = 0; ///< the area under the backbone when it last changed shape
    OwnedCurve curve;
    int stateFlag = 0; ///< what the curve answered at the last commit
    double axialLoss = 0;
    double initialStiffnessP = 0;
    double initialStiffnessN = 0;
};

} // namespace velmora
