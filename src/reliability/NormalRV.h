/*
 * Declares a normal random variable whose state is just its mean and standard deviation. The short
 * accessors are answered here, and the rest computes from the same two fields, so a change through
 * setParameters shows in the next call.
 */
#pragma once

#include "reliability/RandomVariable.h"

namespace velmora {

/// The normal distribution, given by its mean and standard deviation.
class NormalRV final : public RandomVariable {
public:
    static constexpr int classTag = 8;

    /// (mean, standard deviation).
    NormalRV(int tag, const Vector& parameters);
    NormalRV(int tag, double mean, double stdv);

    void Print(VLM_Stream& stream, int flag) override;
    const char* getType() const override { return "NORMAL"; }
    double getMean() override { return mean; }
    double getStdv() override { return stdv; }
    const Vector& getParameters() override;
    int setParameters(double mean, double stdv) override;
    double getPDFvalue(double x) override;
    double getCDFvalue(double x) override;
    double getInverseCDFvalue(double p) override;
    double getComplementaryCDFvalue(double x) override;
    double getInverseComplementaryCDFvalue(double q) override;
    double transformXtoU() override;
    double transformUtoX(double u) override;
    // x = mean + u · stdv is linear, so the slope is the same at each u.
    double gradientUtoX(double) override { return stdv; }
    int getCDFparameterSensitivity(Vector& dFdP) override;
    int getMeanParameterSensitivity(Vector& dPdMean) override;
    int getStdvParameterSensitivity(Vector& dPdStdv) override;

private:
    double mean = 0, stdv = 0;
    // Backs the reference that getParameters returns; mean and stdv are the values that count, and
    // this copy is refreshed from them only there.
    Vector parameters{0.0, 0.0};
};

} // namespace velmora
