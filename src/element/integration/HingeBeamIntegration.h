#pragma once

#include "core/ActiveParameters.h"
#include "element/integration/BeamIntegration.h"

#include <array>
#include <string_view>

namespace velmora {

/// A rule with a plastic hinge of a given length at each end. Both lengths are parameters.
class HingeBeamIntegration : public BeamIntegration {
public:
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }

protected:
    /// A distance from each end of the element.
    struct Lengths {
        double I = 0, J = 0;

        Lengths over(double L) const { return {I / L, J / L}; }
    };

    /// The ids of a pair of lengths; a further pair takes the next three.
    enum ParameterID { AtI = 1, AtJ, AtBoth };

    HingeBeamIntegration(int classTag, Lengths lp) : BeamIntegration(classTag), lp(lp) {}

    /// Registers the length that `name` names among the words of the ends and of both, with the
    /// ids of the pair from `firstId`; both have a value while they are alike. -1 for another name.
    int bindLengths(std::string_view name, const std::array<std::string_view, 3>& words,
                    const Lengths& lengths, int firstId, Parameter& parameter);
    /// Stores the value in the lengths that the id names; false when it names none.
    static bool assign(Lengths& lengths, int id, double value);
    /// The derivative of `lengths.over(L)` by the parameter `activeId` of that pair.
    /// The derivatives of the lengths over L by the active parameter, whose ids less `offset` are
    /// those of `assign`.
    static Lengths relativeSensitivity(const Lengths& lengths, const ActiveParameters& active,
                                       double L, double dLdh, int offset = 0);

    void printLengths(VLM_Stream& out, const char* name) const;
    /// The misfit of a hinge of negative length, or of hinges that, each taken `extent` times,
    /// cover more than the length L.
    std::string overlap(const char* name, double extent, double L) const;
    static int failedRecord(const Transfer& io, const char* className);
    /// Sends or receives the rule that a hinge rule is built from.
    int transferInterior(Transfer& io, std::unique_ptr<BeamIntegration>& interior);

    Lengths lp;
    ActiveParameters activeParameter;
};

/// A hinge rule whose locations and weights are linear in the hinge lengths.
class LinearHingeBeamIntegration : public HingeBeamIntegration {
public:
    void getSectionLocations(double L, std::span<double> xi) const override;
    void getSectionWeights(double L, std::span<double> wt) const override;
    void getSectionLocationsSensitivity(double L, double dLdh,
                                        std::span<double> dxi) const override;
    void getSectionWeightsSensitivity(double L, double dLdh, std::span<double> dwt) const override;

protected:
    using HingeBeamIntegration::HingeBeamIntegration;

    // The rule on an element of length `whole`. With a `whole` of 0 these turn the derivatives of
    // the hinge lengths into those of the result.
    virtual void place(Lengths hinges, double whole, std::span<double> xi) const = 0;
    virtual void weigh(Lengths hinges, double whole, std::span<double> wt) const = 0;
};

} // namespace velmora
