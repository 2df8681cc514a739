/*
 * Declares two integration rules that differ only in their weights and in the section counts they
 * accept. The common base spaces the points evenly and leaves `accepts` to the derived class, so a
 * new rule on such points needs its own count check, weights, copy and printout.
 */
#pragma once

#include "element/integration/BeamIntegration.h"

namespace velmora {

/// A rule on equally spaced points that include both ends.
class EquallySpacedBeamIntegration : public BeamIntegration {
public:
    void getSectionLocations(double L, std::span<double> xi) const override;
    // These rules hold no data of their own, so there is nothing to send or receive and 0 reports
    // success.
    int transfer(Transfer&) override { return 0; }

protected:
    using BeamIntegration::BeamIntegration;
};

/// The trapezoidal rule on every interval.
class TrapezoidalBeamIntegration final : public EquallySpacedBeamIntegration {
public:
    static constexpr int classTag = 5;

    // The tag is a static constant, so it can be passed before the base is constructed.
    TrapezoidalBeamIntegration() : EquallySpacedBeamIntegration(classTag) {}

    bool accepts(int numSections) const override;
    void getSectionWeights(double L, std::span<double> wt) const override;
    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
};

/// Simpson's rule on every pair of intervals.
class CompositeSimpsonBeamIntegration final : public EquallySpacedBeamIntegration {
public:
    static constexpr int classTag = 55;

    CompositeSimpsonBeamIntegration() : EquallySpacedBeamIntegration(classTag) {}

    bool accepts(int numSections) const override;
    void getSectionWeights(double L, std::span<double> wt) const override;
    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
};

} // namespace velmora
