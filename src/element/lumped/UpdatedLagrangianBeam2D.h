#pragma once

#include "core/channel/RefusedTransfer.h"
#include "element/FixedNodeElement.h"

namespace velmora {

/// A plane frame element of two nodes of three DOFs (ux, uy, rz) whose reference configuration
/// is the last committed one: each trial force is the committed force plus a local stiffness times
/// the natural deformations since the commit, with a geometric stiffness from the committed axial
/// force. With `isLinear` the geometry stays as it was set up and there is no geometric
/// stiffness.
///
/// Local end forces are ordered (P1, V1, M1, P2, V2, M2). Element loads are ignored. The elements
/// of this family are not sent over channels.
class UpdatedLagrangianBeam2D : public FixedNodeElement {
public:
    static constexpr int numDOF = 6;

    int getNumDOF() const override { return numDOF; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    /// As after `setDomain`: the initial geometry and no force.
    int revertToStart() override;

    const Matrix& getTangentStiff() const override;
    /// The first tangent, kept.
    const Matrix& getInitialStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return -1; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return -1; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

    /// The consistent end forces of a transverse load from w1 at end 1 to w2 at end 2.
    const Vector& getEquivalentLoad(double w1, double w2);

protected:
    UpdatedLagrangianBeam2D(int tag, int classTag, int nd1, int nd2, bool isLinear);

    int connect() override;
    bool hasMass() const override { return massDof != 0; }

    virtual void getLocalStiff(Matrix& K) = 0;
    virtual void getLocalMass(Matrix& M) const = 0;
    /// Lumped: `massDof` on the diagonal, or nothing after `message` for a distributed mass.
    void lumpedLocalMass(Matrix& M, const char* message) const;

    /// The elastic stiffness of a prismatic member of length `length` and flexural rigidity EI.
    static void elasticStiffness(Matrix& K, double EA, double EI, double length);
    void addGeometricStiffness(Matrix& K) const;
    /// `Stiff` from the local stiffness and the committed axial force.
    void formTangent();
    /// Brings `L`, `cs` and `sn` to the displaced configuration.
    void updateState();

    /// Displacements since the commit, in the committed local axes.
    void getIncrLocalDisp(Vector& u) const;
    /// The trial displacements in the current local axes.
    void getTrialLocalDisp(Vector& u) const;
    /// Natural deformations (0, 0, rotation 1, stretch, 0, rotation 2) of local displacements.
    void naturalDeformations(const Vector& u, Vector& n) const;
    void getIncrNaturalDisp(Vector& n) const;
    void getTrialNaturalDisp(Vector& n) const;

    /// Tᵀ K T with the current cosines, symmetric.
    const Matrix& toGlobal(const Matrix& local) const;

    struct Geometry {
        double L = 0, cs = 0, sn = 0;
    };

    bool isLinear;
    double massDof = -1.0;
    Geometry current, committed, initial;
    Vector eleForce = Vector(numDOF), eleForce_hist = Vector(numDOF);
    /// The local tangent of the trial.
    Matrix Stiff = Matrix(numDOF, numDOF);
    Vector load = Vector(numDOF);
    int forceDispNode = 0, forceDispDof = 0;

private:
    enum ResponseId { LocalForce = 1, Displacement, Stiffness, ForceDisp, GlobalForce };

    /// The local forces rotated to global axes.
    void toGlobalForce(Vector& global) const;

    mutable std::unique_ptr<Matrix> Ki;
    mutable Matrix mass = Matrix(numDOF, numDOF);
    mutable Vector increment = Vector(numDOF);
    Vector natural = Vector(numDOF);
};

/// The elastic member.
class Elastic2dGNL final : public UpdatedLagrangianBeam2D {
public:
    Elastic2dGNL(int tag, double A, double E, double I, int nd1, int nd2, bool isLinear = false,
                 double rho = 0);

    const char* getClassType() const override { return "Elastic2dGNL"; }
    int commitState() override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    void getLocalStiff(Matrix& K) override;
    void getLocalMass(Matrix& M) const override;

    double A, E, I;
};

} // namespace velmora
