#pragma once

#include "analysis/integrator/statics/PathFollower.h"

namespace velmora {

/// Steps of a given length in the space of displacements and scaled load factor:
///
///     deltaU . deltaU + alpha^2 deltaLambda^2 = arcLength^2
///
/// A step starts in the direction in which the load factor changed in the step before.
class ArcLengthScheme : public PathFollower {
public:
    int transfer(Transfer& io) final;

protected:
    ArcLengthScheme(const char* name, int classTag, double arcLength, double alpha)
        : PathFollower(name, classTag), arcLength2(arcLength * arcLength), alpha2(alpha * alpha) {}

    void print(VLM_Stream& stream, const char* lengthLabel) const;

    double arcLength2, alpha2;

private:
    int predictLoadFactor(double& s) final;
};

/// Crisfield's spherical form (1981): every iteration lies on the sphere.
class ArcLength final : public ArcLengthScheme {
public:
    static constexpr int classTag = 8;

    explicit ArcLength(double arcLength = 1.0, double alpha = 1.0)
        : ArcLengthScheme("ArcLength", classTag, arcLength, alpha) {}

    void Print(VLM_Stream& stream, int /*flag*/) const override { print(stream, "arcLength"); }

private:
    int correctLoadFactor(double& s) override;
    double constraintGap() const override;
};

/// Ramm's linearised form (1981): every correction is orthogonal to the step so far.
class ArcLength1 final : public ArcLengthScheme {
public:
    static constexpr int classTag = 13;

    explicit ArcLength1(double arcLength = 1.0, double alpha = 1.0)
        : ArcLengthScheme("ArcLength1", classTag, arcLength, alpha) {}

    void Print(VLM_Stream& stream, int /*flag*/) const override { print(stream, "ArcLength1"); }

private:
    int correctLoadFactor(double& s) override;
    /// The corrector measures the step so far, which may not move with the mode.
    bool constraintHolds(bool predicting) const override;
    double denominator() const;
    bool needsReferenceLoad() const override { return false; }
};

} // namespace velmora
