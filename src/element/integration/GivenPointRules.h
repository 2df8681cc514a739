#pragma once

#include "core/ActiveParameters.h"
#include "core/Vector.h"
#include "core/channel/RefusedTransfer.h"
#include "element/integration/BeamIntegration.h"

namespace velmora {

/// A rule that keeps a location and a weight for each section.
class GivenPointsBeamIntegration : public BeamIntegration {
public:
    bool accepts(int numSections) const override;
    void getSectionLocations(double, std::span<double> xi) const override;
    void getSectionWeights(double, std::span<double> wt) const override;

protected:
    /// Parameter ids set this many numbers aside for each kind of value.
    static constexpr int idsPerKind = 10;

    using BeamIntegration::BeamIntegration;
    /// The weights start as zeros.
    GivenPointsBeamIntegration(int classTag, const char* className, const Vector& points);

    /// Registers the value that the second word numbers among the `count` of its kind, which are
    /// `values` from `first` on.
    int bindNumbered(Words words, Parameter& parameter, int kind, int count, const Vector& values,
                     int first = 0);
    int transferPoints(Transfer& io);
    void printPoints(VLM_Stream& out, const char* name) const;
    /// Adds the sum of the weights' magnitudes, which is 1 when none is negative.
    void printWithCondition(VLM_Stream& out, const char* name) const;

    Vector pts, wts;
};

/// Locations and weights as the user gives them.
class UserDefinedBeamIntegration final : public GivenPointsBeamIntegration {
public:
    static constexpr int classTag = 7;

    UserDefinedBeamIntegration() : GivenPointsBeamIntegration(classTag) {}
    UserDefinedBeamIntegration(const Vector& points, const Vector& weights);

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    /// 1 for the location or weight that is the active parameter, 0 elsewhere.
    void getSectionLocationsSensitivity(double, double, std::span<double> dxi) const override;
    void getSectionWeightsSensitivity(double, double, std::span<double> dwt) const override;

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override { return transferPoints(io); }

private:
    enum ParameterKind { Point, Weight };

    /// Fills `values` with the derivative of the entries of one kind.
    void differentiate(ParameterKind kind, std::span<double> values) const;

    ActiveParameters activeParameter;
};

/// The weights with which n given points integrate every polynomial of degree n - 1.
class FixedLocationBeamIntegration final : public GivenPointsBeamIntegration {
public:
    static constexpr int classTag = 8;

    explicit FixedLocationBeamIntegration(const Vector& points);

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override {
        return refuseTransfer(io, "FixedLocationBeamIntegration");
    }
};

/// The first points have given weights; those of the other n make the rule exact to degree n - 1.
class LowOrderBeamIntegration final : public GivenPointsBeamIntegration {
public:
    static constexpr int classTag = 9;

    LowOrderBeamIntegration() : GivenPointsBeamIntegration(classTag) {}
    LowOrderBeamIntegration(const Vector& points, const Vector& givenWeights);

    int setParameter(Words words, Parameter& parameter) override;
    /// Refuses a value that makes two free points coincide.
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return true; }
    void getSectionLocationsSensitivity(double, double, std::span<double> dxi) const override;
    void getSectionWeightsSensitivity(double, double, std::span<double> dwt) const override;

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override;

private:
    enum ParameterKind { FreePoint, GivenPoint, GivenWeight };

    /// The entry of `points` or `weights` that a parameter id stands for, or null.
    double* entryOf(int parameterID, Vector& points, Vector& weights) const;
    void findDerivatives();

    int Nc = 0; ///< the number of given weights
    ActiveParameters activeParameter;
    Vector dpts, dwts;
};

/// Each of the ascending points weighs the stretch that lies nearer to it than to any other.
class MidDistanceBeamIntegration final : public GivenPointsBeamIntegration {
public:
    static constexpr int classTag = 40;

    explicit MidDistanceBeamIntegration(const Vector& points);

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override { return refuseTransfer(io, "MidDistanceBeamIntegration"); }

private:
    void reportUnsortedPoints() const;
};

/// Given points and weights in each hinge, and two Gauss-Legendre points for the length that their
/// weights leave over. The order is hinge I, hinge J, interior.
class UserDefinedHingeIntegration final : public GivenPointsBeamIntegration {
public:
    static constexpr int classTag = 14;

    /// Points and weights are fractions of the whole element.
    struct Hinge {
        Vector points, weights;
    };

    UserDefinedHingeIntegration(const Hinge& hingeI, const Hinge& hingeJ);

    /// Hinge weights whose sum exceeds 1 leave the interior a negative weight.
    std::string misfit(double, int) const override;

    std::unique_ptr<BeamIntegration> getCopy() const override;
    void Print(VLM_Stream& out, int flag) const override;
    int transfer(Transfer& io) override {
        return refuseTransfer(io, "UserDefinedHingeIntegration");
    }

private:
    void append(double point, double weight);

    Hinge hingeI, hingeJ;
};

} // namespace velmora
