#pragma once

#include "material/nd/soil/ConeMultiYield.h"
#include "material/nd/soil/MultiYieldParameters.h"

namespace velmora {

/// The multi-yield sand whose phase-transformation zone opens below a confinement: within it the
/// shear strain grows without resistance, the stress held, by a size that grows with the dilation
/// of earlier cycles (liquefaction).
class PressureDependMultiYield final : public ConeMultiYield {
public:
    static constexpr int classTag = pressureDependMultiYieldTag;

    PressureDependMultiYield();
    PressureDependMultiYield(int tag, const PressureDependMultiYieldParameters& parameters);

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    const char* getClassType() const override { return "PressureDependMultiYield"; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The contraction rate of the flow at the stress ratio `eta` of the phase transformation.
    static double contractionRate(double eta, double contractionParam1);

private:
    static const Rules theRules;
    static inline std::vector<Entry> table;
    static inline double atm = 101;

    Entry& entry() const override { return table[materialIndex]; }
    double atmPressure() const override { return atm; }
    double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal) override;

    void trackPPZ(const soil::T2Vector& contact);
    void translatePPZ(const soil::T2Vector& contact);
    double getPPZLimits(int which, const soil::T2Vector& contact) const;
};

} // namespace velmora
