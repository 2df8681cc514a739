#pragma once

#include "recorder/damage/DamageLaw.h"

namespace velmora {

struct MehannyState {
    /// The largest half cycle of one sign, and the sum of the others, both with that sign.
    struct Side {
        double primary = 0, follower = 0;

        auto fields() { return std::tie(primary, follower); }
    };

    double plasticDeformation = 0;
    /// The plastic deformation since the last step that counted towards a half cycle.
    double accumulated = 0;
    /// Of the half cycle under way, with its sign.
    double amplitude = 0;
    Side positive, negative;

    auto fields() {
        return std::tie(plasticDeformation, accumulated, amplitude, positive, negative);
    }
};

/// The index of Mehanny and Deierlein (2001), from the half cycles of plastic deformation. On each
/// side D = (primary^Alpha + follower^Beta) / (ultimate^Alpha + follower^Beta), and the two are
/// joined as (D+^Gamma + D-^Gamma)^(1/Gamma).
class Mehanny final : public DamageLaw<Mehanny, MehannyState> {
public:
    static constexpr int classTag = 4;

    /// A negative tolerance or modifier is taken as 1.
    struct Parameters {
        double alpha = 0, beta = 0, gamma = 0;
        /// The sign of the negative one is ignored, and 0 copies the positive.
        double ultimatePosValue = 0, ultimateNegValue = 0;
        /// Movement counts once it reaches both `absTol` and `relTol` times the positive primary.
        double absTol = 0, relTol = 0;
        /// The weight of each side in the index of the other direction.
        double posModifier = 1, negModifier = 1;

        auto fields() {
            return std::tie(alpha, beta, gamma, ultimatePosValue, ultimateNegValue, absTol, relTol,
                            posModifier, negModifier);
        }
    };

    /// Blank, for the object broker.
    Mehanny() : DamageLaw(0) {}

    Mehanny(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "Mehanny"; }
    int setTrial(const Vector& trialData) override;
    double getDamage() override { return weightedDamage(1, 1); }
    double getPositiveDamage() override { return weightedDamage(1, parameters.negModifier); }
    double getNegativeDamage() override { return weightedDamage(parameters.posModifier, 1); }
    std::unique_ptr<Response> setResponse(Words words) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return transferState(io, parameters); }

private:
    enum ResponseID { PlasticDeformation = 2, HalfCycles };

    void extendHalfCycle(double increment, double movement);
    double weightedDamage(double positiveWeight, double negativeWeight) const;

    Parameters parameters;
};

} // namespace velmora
