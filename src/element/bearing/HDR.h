#pragma once

#include "element/bearing/BearingFrame.h"
#include "element/bearing/LaminatedPad.h"

namespace velmora {

/// A high-damping rubber bearing in space. Its shear force is a nonlinear elastic part that
/// scragging softens, beside a hysteretic part that relaxes towards a force of given size in the
/// direction of the latest motion; both follow from the history of the horizontal amplitude. Its
/// axial law is that of the pad with buckling, cavitation and the softening with the horizontal
/// displacement; torsion and rocking are linear.
class HDR final : public BearingFrame {
public:
    static constexpr int classTag = 151;

    struct Parameters {
        LaminatedPad::Dimensions pad;
        /// The elastic force a1 + a2 u^2 + a3 u^4 per displacement u.
        double a1 = 0, a2 = 0, a3 = 0;
        /// The hysteretic force b1 + b2 u^2, and the rate b3 of its relaxation.
        double b1 = 0, b2 = 0, b3 = 0;
        /// Scragging of the elastic and the hysteretic force, then the floor and the rate of the
        /// second damage factor.
        double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        double kc = 20;     ///< the decay rate of the stiffness after cavitation
        double PhiM = 0.75; ///< the largest loss of cavitation strength
        double ac = 1;      ///< the rate of that loss

        auto fields() {
            return std::tuple_cat(pad.fields(),
                                  std::tie(a1, a2, a3, b1, b2, b3, c1, c2, c3, c4, kc, PhiM, ac));
        }
    };

    HDR();
    HDR(int tag, const Parameters& parameters, Geometry geometry);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Pair = std::array<double, 2>;

    enum ResponseID { Evolution = firstLawResponse, BasicStiffness, PadValues };

    struct State {
        Pair u{}; ///< the shear deformations
        Pair z{}; ///< the hysteretic force
        /// The largest amplitude, that below which the motion has come back, the accumulated
        /// scragging and the accumulated reversals.
        double DSplus = 0, DSminus = 0, DS = 0, DM = 0;
        double Delta = 0; ///< the relaxation of the hysteretic force

        auto fields() { return std::tie(u, z, DSplus, DSminus, DS, DM, Delta); }
    };

    void derive();

    int updateLaw() override;
    void commitLaw() override;
    void revertLaw() override { trial = committed; }
    void startLaw() override;
    void setInitialLawStiffness(Matrix& stiffness) const override;
    std::unique_ptr<Response> setLawResponse(std::string_view word,
                                             ElementOutput& description) override;
    int getLawResponse(int responseID, Information& info) override;

    Parameters parameters;
    LaminatedPad pad;
    AxialDamage initialDamage, damage;
    State trial, committed;
};

} // namespace velmora
