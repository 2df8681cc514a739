/*
 * Numbers constraints from one counter shared by the whole process, turns a reference value into
 * the current one, and moves the state through a Transfer. The constructors here count an object
 * in and the destructor counts it out, so numbering restarts at 0 once the last is gone.
 */
#include "domain/constraint/SP_Constraint.h"

#include "core/channel/Transfer.h"
#include "domain/constraint/TagCounter.h"

namespace velmora {

namespace {
TagCounter counter;
}

SP_Constraint::SP_Constraint(int classTag) : DomainComponent(0, classTag) {
    counter.created();
}

SP_Constraint::SP_Constraint(int nodeTag, int dof, int classTag)
    : DomainComponent(counter.nextTag++, classTag), nodeTag(nodeTag), dofNumber(dof) {
    counter.created();
}

SP_Constraint::SP_Constraint(int nodeTag, int dof, double value, bool constant)
    : SP_Constraint(nodeTag, dof, classTag) {
    // The constructor delegated to has already counted this object; counting it again would keep
    // the tally from returning to 0.
    valueR = value;
    valueC = value;
    isConstant = constant;
}

SP_Constraint::~SP_Constraint() {
    counter.destroyed();
}

int SP_Constraint::applyConstraint(double loadFactor) {
    if (!isConstant)
        valueC = loadFactor * valueR;
    return 0;
}

void SP_Constraint::Print(VLM_Stream& out, int /*flag*/) {
    out << "SP_Constraint: " << getTag() << "\t Node: " << nodeTag << " DOF: " << dofNumber + 1
        << " ref value: " << valueR << " current value: " << valueC << "\n";
}

int SP_Constraint::transfer(Transfer& io) {
    int nextTag = counter.nextTag;
    const int result = io.vector(getDbTag(), tagField(), nodeTag, dofNumber, valueC, isConstant,
                                 valueR, loadPatternTag, nextTag, multiplier);
    if (result < 0)
        return io.fail(result, "WARNING SP_Constraint::sendSelf - error sending Vector data\n",
                       "WARNING SP_Constraint::recvSelf - error receiving Vector data\n");
    // The reference value stands in until applyConstraint scales it again. With 3 as the next tag
    // here and 8 received, numbering goes on from 8.
    if (io.receiving()) {
        valueC = valueR;
        counter.reach(nextTag);
    }
    return 0;
}

} // namespace velmora
