#pragma once

#include "element/FixedNodeElement.h"
#include "element/transformation/CrdTransf.h"
#include "material/ReceiptHold.h"
#include "material/uniaxial/UniaxialMaterial.h"

#include <array>

namespace velmora {

/// A plane frame element of an elastic beam with a rotational spring at each end. A spring's
/// strain is the rotation of the beam's end relative to the node and its stress the end moment;
/// the two inner rotations are condensed out by a local Newton iteration at each trial, so that
/// the transformation sees basic deformations (axial, two end rotations) and forces (N, M1, M2).
/// A missing spring is a pin. Uniform and point beam loads enter as fixed-end forces.
class ComponentElement2d final : public FixedNodeElement {
public:
    /// Not 40, which is the class tag of `FourNodeQuadUP`.
    static constexpr int classTag = 69;

    struct Parameters {
        double A = 0, E = 0, I = 0;
        double rho = 0; ///< mass per unit length
    };

    /// A blank element, for the broker.
    ComponentElement2d();
    /// Takes copies of the transformation and of the springs; abandons the command when the
    /// transformation has no plane form.
    ComponentElement2d(int tag, const Parameters& parameters, int nd1, int nd2,
                       const CrdTransf& transformation, const UniaxialMaterial* hinge1,
                       const UniaxialMaterial* hinge2);

    const char* getClassType() const override { return "ComponentElement2d"; }
    int getNumDOF() const override { return 6; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    bool startsFromMovedNodes() const override {
        return theCoordTransf && theCoordTransf->startsDisplaced();
    }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override;

protected:
    int connect() override;
    bool hasMass() const override { return parameters.rho != 0; }

private:
    enum ResponseId { GlobalForce = 2, LocalForce, BasicForce, HingeDefoAndForce, HingeTangent };

    struct Hinge {
        double stress = 0, tangent = 0;
    };
    /// The present stress and tangent of a spring; nothing for a missing one.
    static Hinge stateOf(const std::unique_ptr<UniaxialMaterial>& hinge);
    /// The basic forces from the springs' present states and the inner rotations.
    void formBasicForces() const;
    void setStiffnessTerms();
    /// The condensed stiffness of the springs in the basic system, from their tangents.
    void condenseSprings(double k1, double k2);
    /// (N1, V1, M1, N2, V2, M2).
    void localForces(Vector& forces) const;

    Parameters parameters;
    std::unique_ptr<CrdTransf> theCoordTransf;
    std::unique_ptr<UniaxialMaterial> end1Hinge, end2Hinge;
    double L0 = 0;
    double EAoverL = 0, EI2overL = 0, EI4overL = 0;
    /// Rotations of node 1, beam end 1, beam end 2 and node 2, in the basic system.
    std::array<double, 4> uTrial{}, uCommit{};
    /// Taken on receipt: the received inner rotations stand where the nodes have not moved.
    ReceiptHold receipt;
    /// The fixed-end basic forces and reactions of element loads.
    Vector q0 = Vector(3), p0 = Vector(3);
    mutable Vector q = Vector(3);
    mutable Matrix kb3 = Matrix(3, 3);
    Matrix kb = Matrix(2, 2);
    mutable Matrix mass = Matrix(6, 6);
};

} // namespace velmora
