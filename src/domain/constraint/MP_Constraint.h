#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/DomainComponent.h"

namespace velmora {

/// Ties DOFs of a constrained node to DOFs of a retained node: Uc = C Ur. DOFs count from 0.
class MP_Constraint : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::MP_Constraint;
    static constexpr int classTag = 2;

    explicit MP_Constraint(int classTag = MP_Constraint::classTag);
    MP_Constraint(int nodeRetain, int nodeConstr, Matrix C, ID constrainedDOF, ID retainedDOF,
                  int classTag = MP_Constraint::classTag);
    ~MP_Constraint() override;

    int getNodeRetained() const { return nodeRetained; }
    int getNodeConstrained() const { return nodeConstrained; }
    const ID& getConstrainedDOF() const { return constrDOF; }
    const ID& getRetainedDOFs() const { return retainDOF; }

    virtual const Matrix& getConstraint() { return constraint; }
    virtual int applyConstraint(double /*time*/) { return 0; }
    virtual bool isTimeVarying() const { return false; }

    /// C Ur - Uc when the constraint was first analysed, which it then keeps; empty before that.
    const Vector& getInitialGap() const { return initialGap; }
    void setInitialGap(const Vector& gap) { initialGap = gap; }
    /// The Lagrange multipliers that enforced it at the last commit, one for each constrained DOF,
    /// which a handler that enforces it so takes up again when it is built; empty before one has.
    const Vector& getMultipliers() const { return multipliers; }
    void setMultipliers(const Vector& values) { multipliers = values; }
    void revertToStart() {
        initialGap.Zero();
        multipliers = Vector();
    }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The tag the next constraint gets, and a raise of it to a sender's so that tags stay apart.
    static int nextTag();
    static void reachTag(int sendersNextTag);

    int nodeRetained = 0;
    int nodeConstrained = 0;
    Matrix constraint;
    ID constrDOF;
    ID retainDOF;

    /// Sends or receives the multipliers, whose number `count` holds, under `dbTag`.
    int transferMultipliers(Transfer& io, int dbTag, int count);

private:
    Vector initialGap;
    Vector multipliers;
    int dbTag1 = 0;
    int dbTag2 = 0;
};

} // namespace velmora
