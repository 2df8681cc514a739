#pragma once

#include "recorder/damage/DamageLaw.h"

namespace velmora {

struct KratzigState {
    /// The energies spent beyond the extreme deformation reached before, and within it.
    struct Side {
        double primary = 0, follower = 0, extreme = 0;

        auto fields() { return std::tie(primary, follower, extreme); }
    };

    LoadPoint point;
    Side positive, negative;
    double damage = 0;

    auto fields() { return std::tie(point, positive, negative, damage); }
};

/// The energy index of Krätzig, Meyer and Meskouris (1989). On each side of zero deformation,
/// D = (primary + follower energy) / (energy at failure + follower energy). It never decreases.
class Kratzig final : public DamageLaw<Kratzig, KratzigState> {
public:
    static constexpr int classTag = 3;

    /// The energies at failure. The sign of the negative one is ignored, and 0 copies the positive.
    struct Parameters {
        double ultimatePosValue = 0, ultimateNegValue = 0;

        auto fields() { return std::tie(ultimatePosValue, ultimateNegValue); }
    };

    /// Blank, for the object broker.
    Kratzig() : DamageLaw(0) {}

    /// Abandons the command unless the positive value is above 0.
    Kratzig(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "Kratzig"; }
    int setTrial(const Vector& trialData) override;
    double getDamage() override { return trial.damage; }
    double getPositiveDamage() override;
    double getNegativeDamage() override;
    std::unique_ptr<Response> setResponse(Words words) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return transferState(io, parameters); }

private:
    enum ResponseID { Deformation = 2, Energies };

    void addWork(const LoadPoint& from, const LoadPoint& to);

    Parameters parameters;
};

} // namespace velmora
