#pragma once

#include "recorder/damage/DamageLaw.h"

namespace velmora {

struct ParkAngState {
    LoadPoint point;
    double energy = 0, largestDeformation = 0, damage = 0;

    auto fields() { return std::tie(point, energy, largestDeformation, damage); }
};

/// The index of Park and Ang (1985): the largest deformation plus a share of the dissipated
/// energy, D = (m + beta E / sigmaY) / deltaU. It never decreases.
class ParkAng final : public DamageLaw<ParkAng, ParkAngState> {
public:
    static constexpr int classTag = 2;

    struct Parameters {
        double deltaU = 0, beta = 0, sigmaY = 0;

        auto fields() { return std::tie(deltaU, beta, sigmaY); }
    };

    /// Blank, for the object broker.
    ParkAng() : DamageLaw(0) {}
    ParkAng(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "ParkAng"; }
    int setTrial(const Vector& trialData) override;
    double getDamage() override { return trial.damage; }
    std::unique_ptr<Response> setResponse(Words words) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return transferState(io, parameters); }

private:
    enum ResponseID { TrialData = 2, TrialState };

    Parameters parameters;
};

} // namespace velmora
