#pragma once

#include "element/frame/FrameElement.h"

#include <vector>

namespace velmora {

class FiberSection2dInt;
class LinearCrdTransf2dInt;

/// The displacement-based beam-column of plane frames whose shear deforms with its flexure. It
/// works in the six end displacements in member axes, (u, v, θ) at I, then at J, and its sections
/// take an axial strain, a curvature and a shear strain constant along the member:
///
///     γ = (v_J − v_I)/L − C1·θ_I − (1 − C1)·θ_J,   κ = a·(θ_I − θ_J)/L,   a = 3·(1 − 2·C1)·x − 1,
///
/// with x from −1 at I to 1 at J. Its sections are `FiberSection2dInt`, at the points of a
/// Gauss-Legendre rule; its transformation is `LinearCrdTransf2dInt`. The mass is lumped.
class DispBeamColumn2dInt final : public FrameElement {
public:
    static constexpr int classTag = 79;
    static constexpr int maxNumSections = 10;

    struct Parts {
        std::span<const SectionForceDeformation* const> sections;
        const CrdTransf& transformation;
        double C1 = 0;
    };

    DispBeamColumn2dInt() : FrameElement(0, kind, {}) {}
    /// Abandons the command for sections or a transformation of another class.
    DispBeamColumn2dInt(int tag, const Member& member, const Parts& parts);

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override { return lumpedMass(rho * L); }
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    int getResponse(int responseID, Information& info) override;
    /// It follows no sensitivity of its sections: once one has left its initial line, the
    /// element is named as losing its history.
    int commitSensitivity(int gradIndex, int numGrads) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static constexpr Kind kind{classTag, "DispBeamColumn2dInt", planeFrame};

    int numSections() const { return static_cast<int>(sections.size()); }
    FiberSection2dInt& section(int i) const;
    const LinearCrdTransf2dInt& transformation() const;

    int connect() override;
    void reportDefect(Defect defect) const override;
    bool hasMass() const override { return rho != 0; }
    EndVector localForces() const override;
    std::span<const FrameResponse> responses() const override;
    std::unique_ptr<Response> newResponse(FrameResponse::Id id,
                                          const ElementOutput& description) override;
    std::unique_ptr<Response> setFurtherResponse(Words words, VLM_Stream& output) override;
    std::vector<Property> properties() override { return {}; }

    /// The rows of a section over the end displacements, times L.
    Matrix rowsOf(int section) const;
    void placeSections();
    /// The end forces in member axes, less those of the member loads.
    const Vector& endForces() const;
    const Matrix& localStiffness(bool initial) const;
    int plasticDeformations(Vector& plastic) const;

    std::vector<std::unique_ptr<SectionForceDeformation>> sections;
    double C1 = 0;
    /// Fractions of the length.
    std::vector<double> locations, weights;
    std::vector<Matrix> rows;
    /// The nodal loads of the member loads, in member axes.
    Vector loadForces = Vector(6);
    Vector deformation = Vector(3);
    mutable Vector forces = Vector(6);
    mutable Matrix stiffness = Matrix(6, 6), sectionTangent = Matrix(3, 3);
    mutable Matrix initialStiffness = Matrix(6, 6);
    mutable bool hasInitialStiffness = false;
};

} // namespace velmora
