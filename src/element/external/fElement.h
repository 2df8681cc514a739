#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// An element whose state is determined by an element routine (see ElementRoutines.h), chosen by
/// its element type number. It gathers the nodes' coordinates and motion into work arrays that
/// all such elements share, calls the routine with a task, and keeps the routine's history
/// values, which it commits and reverts. What it returns is valid until the next request on any
/// of these elements.
class fElement : public Element {
public:
    /// Negative history counts are 0.
    fElement(int tag, int classTag, int elementType, int sizeD, std::span<const int> nodeTags,
             int ndm, int ndf, int nh1, int nh3);

    int setDomain(Domain* domain) override;
    int getNumDOF() const override { return nen * ndf; }
    /// Its damping is the routine's alone.
    bool takesRayleighDamping() const override { return false; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override;
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;

    void zeroLoad() override;
    int addLoad(ElementalLoad& load, double loadFactor) override;
    int addInertiaLoadToUnbalance(const Vector& accel) override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// Fills the shared arrays from the nodes; the element's DOF count.
    int readyfRoutine(bool dynamic) const;
    /// Calls the routine with the task; the DOF count the routine leaves.
    int invokefRoutine(int ior, int iow, std::array<double, 3> ctan, int task) const;
    /// Asks the routine for its history sizes.
    int invokefInit(int task, int iow);

    Vector data;

private:
    /// A request: ready, invoke with the tangent factors and task, and compare the counts.
    void request(const char* name, bool dynamic, std::array<double, 3> ctan, int task,
                 bool zeroMatrix, bool zeroVector) const;

    mutable std::vector<double> h;
    /// The trial displacements handed to the routine at its previous call.
    mutable std::vector<double> u;
    int elementType;
    int ndf, nen, ndm, nh1, nh3;
    int iterationCount = 0;
    Vector load;
    mutable std::optional<Matrix> initialStiffness;
};

/// A two-node plane truss of area A, modulus E and mass density rho, computed by routine 2.
class fElmt02 final : public fElement {
public:
    static constexpr int classTag = 17;

    fElmt02(int tag, int iNode, int jNode, double A, double E, double rho);

    /// Refuses nodes at one point, where the routine would divide by the length 0.
    int setDomain(Domain* domain) override;
};

} // namespace velmora
