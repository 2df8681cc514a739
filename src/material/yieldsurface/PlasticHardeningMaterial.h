#pragma once

#include "core/Vector.h"
#include "material/Material.h"

#include <memory>

namespace velmora {

/// The plastic stiffness (hardening modulus) of one direction of a yield-surface evolution model,
/// as a function of an accumulated value: the plastic deformation of that direction, or a distance
/// that the model hands over together with a stiffness factor. The value is never negative.
///
/// Laws are not sent over channels.
class PlasticHardeningMaterial : public Material {
public:
    PlasticHardeningMaterial(int tag, int classTag = -1) : Material(tag, classTag) {}

    /// Sets the value, and the factor that replaces the law's own stiffness unless it is 1.
    int setTrialValue(double xVal, double factor);
    /// Sets the value to the committed one plus `dxVal`, with the law's own stiffness.
    int setTrialIncrValue(double dxVal);
    void setResidual(double r) { residual = r; }

    int commitState();
    int revertToLastCommit();
    int revertToStart();

    double getTrialValue() const { return trial.value; }
    virtual double getTrialPlasticStiffness() const = 0;
    virtual std::unique_ptr<PlasticHardeningMaterial> getCopy() const = 0;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

protected:
    struct State {
        double value = 0;
        /// 1 means that the law itself gives the stiffness.
        double sFactor = 1.0;
    };

    bool usesOwnStiffness() const { return trial.sFactor == 1.0; }

    State trial, committed;
    double residual = 1.0;
};

/// Piecewise linear in the accumulated value, constant beyond the last point.
class MultiLinearKp final : public PlasticHardeningMaterial {
public:
    MultiLinearKp(int tag, const Vector& sumPlasDefo, const Vector& Kp);

    double getTrialPlasticStiffness() const override;
    std::unique_ptr<PlasticHardeningMaterial> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    /// The points as given, then a closing point far beyond the last.
    Vector sumPlasDefo, Kp;
    int numPoints = 0;
};

/// kp0 (1 - exp(-alpha x)), never below kp0 times the minimum factor.
class ExponReducing final : public PlasticHardeningMaterial {
public:
    ExponReducing(int tag, double kp0, double alpha, double minFactor = 0);

    double getTrialPlasticStiffness() const override;
    std::unique_ptr<PlasticHardeningMaterial> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;

private:
    double kp0, alpha, res_fact;
};

/// No hardening.
class NullPlasticMaterial final : public PlasticHardeningMaterial {
public:
    using PlasticHardeningMaterial::PlasticHardeningMaterial;

    double getTrialPlasticStiffness() const override { return 0; }
    std::unique_ptr<PlasticHardeningMaterial> getCopy() const override {
        return std::make_unique<NullPlasticMaterial>(getTag());
    }
};

/// The law of tag -1 that a model uses where none is given; only ever copied.
const NullPlasticMaterial& sharedNullPlasticMaterial();

} // namespace velmora
