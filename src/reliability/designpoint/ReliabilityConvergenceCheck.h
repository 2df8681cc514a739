#pragma once

#include "core/Vector.h"

#include <fstream>

namespace velmora {

/// Whether the design-point search has arrived: criterion 1, the point lies on the limit-state
/// surface (|g| small against a scale, normally g at the start point); criterion 2, u is
/// parallel to the gradient. Every check is logged to "ConvergenceCheckLog.txt".
class ReliabilityConvergenceCheck {
public:
    virtual ~ReliabilityConvergenceCheck() = default;
    /// 1 when both criteria hold; -1 when only the second, -2 when only the first, -3 when none.
    virtual int check(const Vector& u, double g, const Vector& gradG) = 0;
    virtual int getNumberOfCriteria() const = 0;
    virtual double getCriteriaValue(int which) const = 0;
    virtual int setScaleValue(double value) = 0;
    virtual double getScaleValue() const = 0;
    virtual void setFixedScale(int fixed) = 0;
    virtual int getFixedScale() const = 0;
    virtual double getCheck1() const = 0;
    virtual double getCheck2() const = 0;
    /// Criterion 1 alone: 1 or -1.
    virtual int checkG(double g) = 0;
};

/// The two checks differ in how criterion 2 is measured and in their names.
class TwoCriteriaConvergenceCheck : public ReliabilityConvergenceCheck {
public:
    TwoCriteriaConvergenceCheck(double e1, double e2, double scaleValue, int printFlag);

    int check(const Vector& u, double g, const Vector& gradG) override;
    int getNumberOfCriteria() const override { return 2; }
    double getCriteriaValue(int which) const override;
    int setScaleValue(double value) override;
    double getScaleValue() const override { return scaleValue; }
    void setFixedScale(int fixed) override { fixedScale = fixed != 0; }
    int getFixedScale() const override { return fixedScale ? 1 : 0; }
    double getCheck1() const override { return check1; }
    double getCheck2() const override { return check2; }
    int checkG(double g) override;

protected:
    virtual double stationarity(const Vector& u, const Vector& gradG) const = 0;
    virtual const char* className() const = 0;
    /// The start of the scale message of `check`, then of `checkG`.
    virtual const char* scaleMessage() const = 0;
    virtual const char* scaleMessageOfCheckG() const = 0;

private:
    double scaled(double g, const char* message) const;

    double e1, e2;
    double check1 = 0.0, check2 = 0.0;
    double scaleValue;
    int printFlag;
    bool fixedScale;
    std::ofstream log;
};

/// Criterion 2: the part of u perpendicular to the gradient, against max(|u|, 1).
class StandardReliabilityConvergenceCheck final : public TwoCriteriaConvergenceCheck {
public:
    using TwoCriteriaConvergenceCheck::TwoCriteriaConvergenceCheck;

private:
    double stationarity(const Vector& u, const Vector& gradG) const override;
    const char* className() const override { return "StandardReliabilityConvergenceCheck"; }
    const char* scaleMessage() const override {
        return "StandardReliabilityConvergenceCheck::check() -- scale value is zero or has "
               "not been set!\n";
    }
    const char* scaleMessageOfCheckG() const override {
        return "StandardReliabilityConvergenceCheck::checkG() -- scale value is zero or has "
               "not been set!\n";
    }
};

/// Criterion 2: one minus the cosine of the angle between u and -gradient (1 at u = 0).
class OptimalityConditionReliabilityConvergenceCheck final : public TwoCriteriaConvergenceCheck {
public:
    using TwoCriteriaConvergenceCheck::TwoCriteriaConvergenceCheck;

private:
    double stationarity(const Vector& u, const Vector& gradG) const override;
    const char* className() const override {
        return "OptimalityConditionReliabilityConvergenceCheck";
    }
    const char* scaleMessage() const override {
        return "OptimalityConditionReliabilityConvergenceCheck::check() -- scale value is zero "
               "or has not been set!\n";
    }
    const char* scaleMessageOfCheckG() const override {
        return "OptimalityConditionConvergenceCheck::checkG() -- scale value is zero or has "
               "not been set!\n";
    }
};

} // namespace velmora
