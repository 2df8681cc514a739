#pragma once

#include "recorder/damage/DamageLaw.h"

#include <string>

namespace velmora {

struct NormalizedPeakState {
    LoadPoint point;
    double value = 0, damage = 0;

    auto fields() { return std::tie(point, value, damage); }
};

/// The peak of one quantity as a fraction of its limit on that side.
class NormalizedPeak final : public DamageLaw<NormalizedPeak, NormalizedPeakState> {
public:
    static constexpr int classTag = 5;

    struct Parameters {
        double maxValue = 0, minValue = 0;
        /// Names the force, the deformation, the plastic deformation or the energy.
        std::string response;
    };

    /// Abandons the command for a limit of the wrong sign or an unknown quantity.
    NormalizedPeak(int tag, const Parameters& parameters);
    /// Blank, for the object broker.
    NormalizedPeak() : DamageLaw(0) {}

    const char* getClassType() const override { return "NormalizedPeak"; }
    int setTrial(const Vector& trialData) override;
    double getDamage() override { return trial.damage; }
    void Print(VLM_Stream& stream, int flag) override;
    /// The limits, the quantity's word and the committed state.
    int transfer(Transfer& io) override;

private:
    enum class Quantity { Force, Deformation, PlasticDeformation, Energy };

    static Quantity quantityNamed(std::string_view word);
    double valueAt(const LoadPoint& point) const;

    Parameters parameters;
    Quantity quantity = Quantity::Force;
};

} // namespace velmora
