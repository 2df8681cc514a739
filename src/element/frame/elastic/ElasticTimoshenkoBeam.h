#pragma once

#include "core/numeric/Vec3.h"
#include "element/frame/FrameElement.h"

namespace velmora {

/// The prismatic elastic beam-column with shear deformation, through the shear parameter
/// φ = 12 EI / (L² G Av) of each bending plane. Its consistent mass has rotary inertia.
///
/// It works in the local displacements of its nodes, so joint offsets are ignored. Of the
/// transformation it takes the local axes and, for any but the linear one, that the axial force
/// gives it a geometric stiffness.
class ElasticTimoshenkoBeam : public FrameElement {
public:
    /// A plane beam has no `Jx`, `Iy` and `Avz`.
    struct Parameters {
        double E = 0, G = 0, A = 0, Jx = 0, Iy = 0, Iz = 0;
        double Avy = 0, Avz = 0; ///< the shear areas along local y and z
    };

    int revertToLastCommit() override { return 0; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return initialStiff; }
    const Matrix& getMass() const override { return massMatrix; }
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;

    /// Refuses a value for which the matrices are not finite.
    int updateParameter(int parameterID, Information& info) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words) override {
        return drawUntaggedAxis(renderer, displayMode, fact);
    }
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    explicit ElasticTimoshenkoBeam(const Kind& kind);
    ElasticTimoshenkoBeam(int tag, const Kind& kind, const Member& member,
                          const Parameters& parameters, const CrdTransf& transformation);

private:
    /// Bending in one plane.
    struct Flexure {
        const BendingPlane& plane;
        double I, phi;
    };

    int connect() override;
    void reportDefect(Defect defect) const override;
    bool hasMass() const override { return rho > 0; }
    EndVector localForces() const override;
    std::span<const FrameResponse> responses() const override;
    std::vector<Property> properties() override;

    /// `routine` names the caller in the warning about a corotational transformation.
    void chooseGeometry(const char* routine);
    /// Builds every matrix from the nodes and the properties.
    int setUp();
    void findAxes(const Vec3& chord);
    std::vector<Flexure> flexures() const;
    void formStiffness();
    Matrix consistentMass() const;
    Matrix toGlobal(const Matrix& local) const;
    EndVector localDisplacements() const;
    /// Tension is positive; member loads do not count.
    double axialForce(const Vector& localDisp) const;

    Parameters parameters;
    bool geometricNonlinearity = false;
    EndVector localFixedEndForces;
    Matrix globalToLocal, localStiff, initialStiff, massMatrix;
    /// Per unit axial force, in local and in global axes.
    Matrix localGeometricStiff, geometricStiff;
};

class ElasticTimoshenkoBeam2d final : public ElasticTimoshenkoBeam {
public:
    static constexpr int classTag = 145;

    ElasticTimoshenkoBeam2d() : ElasticTimoshenkoBeam(kind) {}
    ElasticTimoshenkoBeam2d(int tag, const Member& member, const Parameters& parameters,
                            const CrdTransf& transformation)
        : ElasticTimoshenkoBeam(tag, kind, member, parameters, transformation) {}

private:
    static constexpr Kind kind{classTag, "ElasticTimoshenkoBeam2d", planeFrame};
};

class ElasticTimoshenkoBeam3d final : public ElasticTimoshenkoBeam {
public:
    static constexpr int classTag = 146;

    ElasticTimoshenkoBeam3d() : ElasticTimoshenkoBeam(kind) {}
    ElasticTimoshenkoBeam3d(int tag, const Member& member, const Parameters& parameters,
                            const CrdTransf& transformation)
        : ElasticTimoshenkoBeam(tag, kind, member, parameters, transformation) {}

private:
    static constexpr Kind kind{classTag, "ElasticTimoshenkoBeam3d", spaceFrame};
};

} // namespace velmora
