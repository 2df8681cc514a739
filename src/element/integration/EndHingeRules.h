#pragma once

#include "element/integration/HingeBeamIntegration.h"

namespace velmora {

/// One or two points in each hinge and two Gauss-Legendre points between the hinges, listed from
/// end I to end J (Scott and Fenves, 2006). Hinges that overlap give negative interior weights.
class EndHingeBeamIntegration : public LinearHingeBeamIntegration {
public:
    struct Pattern;

    bool accepts(int numSections) const override;
    std::string misfit(double L, int numSections) const override;

    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override;

protected:
    EndHingeBeamIntegration(int classTag, const Pattern& pattern, Lengths lp)
        : LinearHingeBeamIntegration(classTag, lp), pattern(pattern) {}

private:
    int numPoints() const;
    void place(Lengths hinges, double whole, std::span<double> xi) const override;
    void weigh(Lengths hinges, double whole, std::span<double> wt) const override;

    const Pattern& pattern;
};

/// One point in the middle of each hinge.
class HingeMidpointBeamIntegration final : public EndHingeBeamIntegration {
public:
    static constexpr int classTag = 10;

    explicit HingeMidpointBeamIntegration(double lpI = 0, double lpJ = 0);
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// One point at each end of the element.
class HingeEndpointBeamIntegration final : public EndHingeBeamIntegration {
public:
    static constexpr int classTag = 11;

    explicit HingeEndpointBeamIntegration(double lpI = 0, double lpJ = 0);
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// Two-point Gauss-Radau over four hinge lengths, which gives the end point the weight of one.
class HingeRadauBeamIntegration final : public EndHingeBeamIntegration {
public:
    static constexpr int classTag = 12;

    explicit HingeRadauBeamIntegration(double lpI = 0, double lpJ = 0);
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

/// Two-point Gauss-Radau over each hinge.
class HingeRadauTwoBeamIntegration final : public EndHingeBeamIntegration {
public:
    static constexpr int classTag = 13;

    explicit HingeRadauTwoBeamIntegration(double lpI = 0, double lpJ = 0);
    std::unique_ptr<BeamIntegration> getCopy() const override;
};

} // namespace velmora
