/*
 * Builds, prints and transfers a constraint that ties DOFs of one node to those of another through
 * a matrix with a row for each constrained and a column for each retained DOF. Tags come from one
 * counter shared by the whole file, which the constructors advance and a receiver brings up to
 * date with the sender's. A transfer exchanges the sizes first, then the contents they describe,
 * and ends with the multipliers.
 */
#include "domain/constraint/MP_Constraint.h"

#include "core/channel/Transfer.h"
#include "domain/constraint/TagCounter.h"

namespace velmora {

namespace {

TagCounter counter;

// DOFs are stored from 0 and printed from 1: 0 and 2 appear as "1 2" would not, but as "1 3".
void printDOFs(VLM_Stream& out, const char* heading, const ID& dofs) {
    out << heading;
    for (int dof : dofs)
        out << dof + 1 << " ";
    out << "\n";
}

int failed(const Transfer& io, const char* what, const char* className = "MP_Constraint") {
    return fail(-1, "WARNING ", className,
                io.pick("::sendSelf - error sending ", "::recvSelf - error receiving "), what,
                " data\n");
}

} // namespace

MP_Constraint::MP_Constraint(int classTag) : DomainComponent(counter.nextTag++, classTag) {
    counter.created();
}

MP_Constraint::MP_Constraint(int nodeRetain, int nodeConstr, Matrix C, ID constrainedDOF,
                             ID retainedDOF, int classTag)
    : DomainComponent(counter.nextTag++, classTag), nodeRetained(nodeRetain),
      nodeConstrained(nodeConstr), constraint(std::move(C)), constrDOF(std::move(constrainedDOF)),
      retainDOF(std::move(retainedDOF)) {
    counter.created();
}

MP_Constraint::~MP_Constraint() {
    counter.destroyed();
}

void MP_Constraint::Print(VLM_Stream& out, int /*flag*/) {
    out << "MP_Constraint: " << getTag() << "\n\tNode Constrained: " << nodeConstrained
        << " node Retained: " << nodeRetained << "\n";
    // A constraint without DOFs on either side has no matrix worth printing, so the output ends
    // after the nodes.
    if (constrDOF.Size() == 0 || retainDOF.Size() == 0)
        return;
    printDOFs(out, " constrained dof: ", constrDOF);
    printDOFs(out, " retained dof: ", retainDOF);
    out << " constraint matrix: " << constraint << "\n";
}

int MP_Constraint::nextTag() {
    return counter.nextTag;
}

void MP_Constraint::reachTag(int sendersNextTag) {
    counter.reach(sendersNextTag);
}

int MP_Constraint::transfer(Transfer& io) {
    int rows = constraint.noRows();
    int cols = constraint.noCols();
    int numConstrained = constrDOF.Size();
    int numRetained = retainDOF.Size();
    int nextTag = counter.nextTag;
    int gapSize = initialGap.Size();
    int numMultipliers = multipliers.Size();
    io.ensureDbTag(dbTag1);
    io.ensureDbTag(dbTag2);
    // The sizes must agree before anything is resized: a 3 by 2 matrix needs three constrained and
    // two retained DOFs.
    if (io.id(getDbTag(), tagField(), nodeRetained, nodeConstrained, rows, cols, numConstrained,
              numRetained, dbTag1, dbTag2, nextTag, gapSize, numMultipliers) < 0 ||
        rows != numConstrained || cols != numRetained || !io.resize(numConstrained, constrDOF) ||
        !io.resize(numRetained, retainDOF) || !io.resize(gapSize, initialGap))
        return failed(io, "ID");
    // Only a receiver may replace the matrix; at the sender this would discard the values about to
    // go out.
    if (io.receiving()) {
        counter.reach(nextTag);
        constraint = Matrix(rows, cols);
    }

    if (rows > 0 && cols > 0 && io.matrix(getDbTag(), constraint) < 0)
        return failed(io, "Matrix");
    if (numConstrained > 0 && io.id(dbTag1, constrDOF) < 0)
        return failed(io, "constrained");
    if (numRetained > 0 && io.id(dbTag2, retainDOF) < 0)
        return failed(io, "retained", io.pick("MP_Constraint", "MP_Retainaint"));
    if (io.vector(dbTag1, initialGap) < 0)
        return failed(io, "gap");
    return transferMultipliers(io, getDbTag(), numMultipliers);
}

// The count must already have travelled in a record of the caller's, since a receiver sizes the
// vector by it. With a count of zero no record is exchanged.
int MP_Constraint::transferMultipliers(Transfer& io, int dbTag, int count) {
    if (!io.resize(count, multipliers))
        return failed(io, "multiplier");
    if (count > 0 && io.vector(dbTag, multipliers) < 0)
        return failed(io, "multiplier");
    return 0;
}

} // namespace velmora
