#pragma once

#include "core/Vector.h"
#include "domain/random/ReliabilityDomainComponent.h"

#include <vector>

namespace velmora {

/// A random variable of the reliability model: its distribution, the start value of the
/// design-point searches and the current value at which the analyses last placed it.
///
/// The transformations to and from the standard normal space u, and the sensitivities of the
/// distribution function, work at the current value. The sensitivities fill entry i of the
/// caller's zeroed vector with the derivative for parameter i; a distribution that has none leaves
/// the zeros.
class RandomVariable : public ReliabilityDomainComponent {
public:
    RandomVariable(int tag, int classTag) : ReliabilityDomainComponent(tag, classTag) {}

    void Print(VLM_Stream& stream, int flag) override;

    virtual const char* getType() const = 0;
    virtual double getMean() = 0;
    virtual double getStdv() = 0;
    /// The distribution parameters, in the order of the parameter constructor; valid until the
    /// next call on this variable.
    virtual const Vector& getParameters() = 0;
    /// Fits the distribution to a mean and a standard deviation; negative when it can't.
    virtual int setParameters(double mean, double stdv);
    virtual double getPDFvalue(double x) = 0;
    virtual double getCDFvalue(double x) = 0;
    virtual double getInverseCDFvalue(double p) = 0;
    /// 1 - F(x), in a form of the distribution's own that keeps its digits where F is near 1.
    virtual double getComplementaryCDFvalue(double x) { return 1 - getCDFvalue(x); }
    /// The x with 1 - F(x) = q.
    virtual double getInverseComplementaryCDFvalue(double q) { return getInverseCDFvalue(1 - q); }

    virtual int setStartValue(double value) {
        startValue = value;
        return 0;
    }
    virtual double getStartValue() const { return startValue; }
    virtual int setCurrentValue(double value) {
        currentValue = value;
        return 0;
    }
    virtual double getCurrentValue() const { return currentValue; }

    virtual double transformXtoU();
    virtual double transformUtoX(double u);
    /// dx/du.
    virtual double gradientUtoX(double u);
    /// The u at which x(u) is not smooth (a derivative of it jumps), in increasing order; a
    /// quadrature over u is cut there.
    virtual std::vector<double> getMapKinks() const { return {}; }

    virtual int getCDFparameterSensitivity(Vector& dFdP);
    virtual int getMeanParameterSensitivity(Vector& dPdMean);
    virtual int getStdvParameterSensitivity(Vector& dPdStdv);

    double getCDFMeanSensitivity();
    double getCDFStdvSensitivity();

    static double errorFunction(double x);
    static double inverseErrorFunction(double y);
    static double standardNormalCDF(double z);
    static double standardNormalInverseCDF(double p);
    static double gammaFunction(double x);
    /// The regularised lower incomplete gamma function P(a, x).
    static double incompleteGammaFunction(double a, double x);
    /// Q(a, x) = 1 - P(a, x), which keeps its digits where P is near 1.
    static double complementaryIncompleteGammaFunction(double a, double x);
    /// The density x^(a-1) exp(-x) / Γ(a) of the gamma distribution of shape a and rate 1.
    static double gammaDensity(double a, double x);
    static double betaFunction(double a, double b);
    /// H(x) = ψ(x + 1) + γ.
    static double harmonicNumber(double x);

private:
    double startValue = 0.0;
    double currentValue = 0.0;
};

} // namespace velmora
