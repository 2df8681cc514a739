#pragma once

#include "element/bearing/LaminatedRubberBearing.h"

namespace velmora {

/// A lead-rubber bearing in space. The heat that the hysteresis of the lead core dissipates
/// raises the core's temperature, by conduction into the shims and end plates, and lowers its
/// strength as exp(-0.0069 DeltaT).
class LeadRubberX final : public LaminatedRubberBearing {
public:
    static constexpr int classTag = 153;

    /// The properties of the lead core and the steel around it.
    struct Heating {
        double qL = 11200.0;  ///< the density of lead
        double cL = 130.0;    ///< the specific heat of lead
        double kS = 50.0;     ///< the thermal conductivity of steel
        double aS = 1.41e-05; ///< the thermal diffusivity of steel
        int heatingOn = 0;

        auto fields() { return std::tie(qL, cL, kS, aS); }
    };

    LeadRubberX();
    LeadRubberX(int tag, const Parameters& parameters, const Heating& heating, Geometry geometry);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    double trialTemperature() const override;
    void commitHeating() override;
    Vector parameterValues() const override;
    std::vector<const char*> parameterLabels() const override;

    /// The temperature rise after the time since the last commit at the shear speed `speed`.
    double heat(double speed) const;

    Heating heating;
};

} // namespace velmora
