#pragma once

#include "recorder/damage/DamageLaw.h"

namespace velmora {

struct HystereticEnergyState {
    LoadPoint point;
    double totalEnergy = 0;
    /// Of the half cycle under way.
    double excursionEnergy = 0, excursionDamage = 0;
    /// Of the finished half cycles.
    double cumulatedDamage = 0;
    double damage = 0;

    auto fields() {
        return std::tie(point, totalEnergy, excursionEnergy, excursionDamage, cumulatedDamage,
                        damage);
    }
};

/// The deterioration index of Rahnama and Krawinkler (1993). Each half cycle, from one zero of the
/// force to the next, does the damage (its energy / the capacity that remains)^Cpower.
class HystereticEnergy final : public DamageLaw<HystereticEnergy, HystereticEnergyState> {
public:
    static constexpr int classTag = 1;

    struct Parameters {
        double Etotal = 0, Cpower = 0;

        auto fields() { return std::tie(Etotal, Cpower); }
    };

    /// Blank, for the object broker.
    HystereticEnergy() : DamageLaw(0) {}
    HystereticEnergy(int tag, const Parameters& parameters);

    const char* getClassType() const override { return "HystereticEnergy"; }
    int setTrial(const Vector& trialData) override;
    /// Never below a damage that was asked for and then committed.
    double getDamage() override;
    std::unique_ptr<Response> setResponse(Words words) override;
    int getResponse(int responseID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return transferState(io, parameters); }

private:
    enum ResponseID { TrialState = 2 };

    void finishHalfCycle();
    double damageOf(double excursionEnergy, double totalEnergy) const;

    Parameters parameters;
};

} // namespace velmora
