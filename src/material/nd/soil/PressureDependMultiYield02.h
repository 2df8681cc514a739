#pragma once

#include "material/nd/soil/ConeMultiYield.h"
#include "material/nd/soil/MultiYieldParameters.h"

namespace velmora {

/// The multi-yield sand whose contraction grows with the confinement and with the dilation of
/// earlier cycles, whose dilation falls with the confinement, and whose zone of strain without
/// resistance grows with a damage measure of the loss of confinement.
class PressureDependMultiYield02 final : public ConeMultiYield {
public:
    static constexpr int classTag = pressureDependMultiYield02Tag;

    PressureDependMultiYield02();
    PressureDependMultiYield02(int tag, const PressureDependMultiYield02Parameters& parameters);

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The contraction rate at the ratio `eta` of the phase transformation, for a stress path
    /// turned by `angle` from the start of the step, at a confinement of `relativeConfinement`
    /// atmospheres.
    static double contractionRate(double eta, double angle, double relativeConfinement,
                                  double maxCumDilationStrain, double c1, double c2, double c3);

private:
    static const Rules theRules;
    static inline std::vector<Entry> table;
    static inline double atm = 101;

    Entry& entry() const override { return table[materialIndex]; }
    double atmPressure() const override { return atm; }
    double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal) override;
    soil::Matrix6 plasticTangent() const override;

    void updateDamage();
    void trackPPZ(const soil::T2Vector& contact);
    void translatePPZ(const soil::T2Vector& contact);
    /// Of the deviator of the strain increment with that of the episode's start: negative when
    /// the shearing has turned.
    double turn() const;

    std::vector<double> modulusCurve;
};

} // namespace velmora
