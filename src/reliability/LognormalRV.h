#pragma once

#include "reliability/RandomVariable.h"

#include <cmath>

namespace velmora {

/// The lognormal distribution, of the mean lambda and the standard deviation zeta of ln|X|. A
/// negative lambda or mean selects the mirrored form X = -Y with Y lognormal.
class LognormalRV final : public RandomVariable {
public:
    static constexpr int classTag = 7;

    /// (lambda, zeta).
    LognormalRV(int tag, const Vector& parameters);
    LognormalRV(int tag, double mean, double stdv);

    void Print(VLM_Stream& stream, int flag) override;
    const char* getType() const override { return "LOGNORMAL"; }
    double getMean() override;
    double getStdv() override;
    const Vector& getParameters() override;
    /// Fits the magnitude of the mean; the form stays.
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    double getComplementaryCDFvalue(double x) override;
    double getInverseComplementaryCDFvalue(double q) override;
    double transformXtoU() override;
    double transformUtoX(double u) override;
    double gradientUtoX(double u) override;
    /// The mirrored form takes the same formulas at |x|.
    int getCDFparameterSensitivity(Vector& dFdP) override;
    int getMeanParameterSensitivity(Vector& dPdMean) override;
    int getStdvParameterSensitivity(Vector& dPdStdv) override;

    bool isPositive() const { return positive; }

private:
    double z(double y) const { return (std::log(y) - lambda) / zeta; }

    double zeta = 0, lambda = 0;
    bool positive = true;
    Vector parameters{0.0, 0.0};
};

} // namespace velmora
