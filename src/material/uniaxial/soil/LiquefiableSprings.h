#pragma once

#include "material/uniaxial/soil/EffectiveStressSource.h"
#include "material/uniaxial/soil/PySprings.h"
#include "material/uniaxial/soil/TzSprings.h"

namespace velmora {

/// A soil spring whose force and stiffness are scaled by 1 - ru, with the pore-pressure ratio
/// ru = 1 - (effective stress) / (consolidation stress).
///
/// In stage 0 it is the plain `Spring`. Its first trial in stage 1 takes the effective stress as
/// the consolidation stress. All springs of a class share the stage, and a new or reset one
/// returns them to stage 0.
template <class Spring>
class LiquefiableSpring : public Spring {
public:
    using Parameters = typename Spring::Parameters;
    using Spring::setTrialStrain;

    int setTrialStrain(double strain, double strainRate = 0) override;
    double getStress() const override { return retained() * Spring::getStress(); }
    double getTangent() const override { return scaledTrial.tangent; }
    double getDampTangent() const override { return retained() * Spring::getDampTangent(); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

protected:
    LiquefiableSpring(int classTag, const char* name) : Spring(classTag, name) {}
    LiquefiableSpring(int tag, int classTag, const char* name, const Parameters& given,
                      EffectiveStressSource source);

    /// The ratio at full liquefaction.
    virtual double largestRu() const = 0;
    /// The ratio to apply, given the one that keeps the force on the dissipation stiffness.
    virtual double limitDissipatingRu(double ru) const { return ru; }

    template <class... Fields>
    int transferWith(Transfer& io, Fields&... ownFields);

    struct ScaledPoint : SpringPoint {
        double appliedRu = 0;
    };

    EffectiveStressSource source;
    ScaledPoint scaledTrial;
    ScaledPoint scaledCommitted;
    double trialRu = 0; ///< of the soil; the applied ratio lags behind it while it falls

private:
    double retained() const { return 1 - scaledTrial.appliedRu; }
    double readRu();
    double chooseAppliedRu(double plainForce) const;
    double dissipationStiffness() const;

    static inline int sharedStage = 0;
    int seenStage = 0;
    double meanConsolStress = 0;
};

extern template class LiquefiableSpring<PySimple1>;
extern template class LiquefiableSpring<TzSimple1>;

/// The liquefiable p-y spring, which keeps the residual capacity `pRes`.
class PyLiq1 final : public LiquefiableSpring<PySimple1> {
public:
    static constexpr int classTag = 208;

    PyLiq1() : LiquefiableSpring(classTag, "PyLiq1") {}
    PyLiq1(int tag, const Parameters& given, double residual, EffectiveStressSource source);

    const char* getClassType() const override { return "PySimple1"; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    double largestRu() const override { return 1 - pRes / parameters.pult; }
    double limitDissipatingRu(double ru) const override;

    double pRes = 0;
};

/// The liquefiable t-z spring, which keeps a thousandth of its capacity.
class TzLiq1 final : public LiquefiableSpring<TzSimple1> {
public:
    static constexpr int classTag = 209;

    TzLiq1() : LiquefiableSpring(classTag, "TzLiq1") {}
    TzLiq1(int tag, const Parameters& given, EffectiveStressSource source);

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    double largestRu() const override { return 0.999; }
};

} // namespace velmora
