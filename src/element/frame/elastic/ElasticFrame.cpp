/*
 * Derives forces, stiffness derivatives and mass from the basic stiffness that a derived class
 * supplies. Forces are fixed-end forces plus stiffness times the basic trial displacements, and
 * their sensitivity has the same form with both parts differentiated. The derivatives come from
 * calling basicStiffness() with a property temporarily replaced, so they rely on properties()
 * pointing at the very values it reads. The remaining helpers report, draw, print and complete a
 * transfer.
 */
#include "element/frame/elastic/ElasticFrame.h"

#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"

namespace velmora {

ElasticFrame::ElasticFrame(int tag, const Kind& kind, const Member& member,
                           const CrdTransf& transformation)
    : BasicSystemFrame(tag, kind, member) {
    copyTransformation(transformation, "", " -- failed to get copy of coordinate transformation\n");
}

BasicMatrix ElasticFrame::basicStiffnessSensitivity() {
    const std::vector<Property> list = properties();
    BasicMatrix dkb(layout.numBasic);
    // The partial derivatives by each property that the parameter maps add up.
    for (const int id : activeProperties) {
        // Ids count from 1; those outside the list contribute nothing.
        if (id < 1 || id > std::ssize(list))
            continue;
        double& property = *list[id - 1].value;
        const double kept = property;
        // Both evaluations need the other properties at their present values, and the kept value
        // must be back before the next id is handled. For a term E * A / L with A = 3 and L = 2,
        // setting E to 1 and then 0 gives 1.5 - 0 = 1.5, which is A / L whatever E was.
        property = 1.0;
        dkb.addMatrix(1.0, basicStiffness(), 1.0);
        property = 0.0;
        dkb.addMatrix(1.0, basicStiffness(), -1.0);
        property = kept;
    }
    return dkb;
}

const Vector& ElasticFrame::stiffnessForceSensitivity(int gradIndex) {
    const LoadSensitivity loads = memberLoadSensitivity(gradIndex);
    // Starts from the load part, so the result is right even with no active property, when the
    // stiffness part is zero.
    BasicVector dq = loads.fixedEndForces;
    dq.addMatrixVector(1.0, basicStiffnessSensitivity(), crdTransf->getBasicTrialDisp(), 1.0);
    return crdTransf->getGlobalResistingForce(dq, loads.reactions);
}

const Matrix& ElasticFrame::initialStiffnessSensitivity() {
    return crdTransf->getInitialGlobalStiffMatrix(basicStiffnessSensitivity());
}

BasicVector ElasticFrame::basicForces() const {
    // Works on a copy, since the fixed-end forces must survive for the next evaluation.
    BasicVector q = fixedEndForces;
    q.addMatrixVector(1.0, basicStiffness(), crdTransf->getBasicTrialDisp(), 1.0);
    return q;
}

void ElasticFrame::setBendingStiffness(Matrix& kb, const BendingPlane& plane, double EI,
                                       const StiffnessFactors& factors) const {
    const double EIoverL = EI / L;
    // K44 fills both off-diagonal entries, which keeps the matrix symmetric. Only these four
    // entries are written.
    kb(plane.momentI, plane.momentI) = factors.K11 * EIoverL;
    kb(plane.momentJ, plane.momentJ) = factors.K33 * EIoverL;
    kb(plane.momentI, plane.momentJ) = factors.K44 * EIoverL;
    kb(plane.momentJ, plane.momentI) = factors.K44 * EIoverL;
}

const Matrix& ElasticFrame::getMass() const {
    return rho > 0 ? BasicSystemFrame::getMass() : workMatrix();
}

const Matrix& ElasticFrame::inertiaMatrix() const {
    // The lumped branch uses rho without testing its sign, while the consistent branch goes
    // through getMass() and its test.
    return cMass == 0 ? lumpedMass(rho * L) : getMass();
}

void ElasticFrame::reportUnknownLoad() const {
    report(getClassType(), "::addLoad()  -- load type unknown for element with tag: ", getTag(),
           "\n");
}

void ElasticFrame::printState(VLM_Stream& out) const {
    out << "\n" << getClassType() << ": " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes;
    printTransformationAndMass(out);
    printEndForces(out, localForces());
}

ElasticFrame::Ends ElasticFrame::displayedEnds(int displayMode, double fact) const {
    return {displayedEnd(0, displayMode, fact), displayedEnd(1, displayMode, fact)};
}

int ElasticFrame::drawAxis(Renderer& renderer, const Ends& ends, double value,
                           int modeIndex) const {
    const auto colour = static_cast<float>(value);
    return renderer.drawLine(ends[0], ends[1], colour, colour, getTag(), modeIndex);
}

int ElasticFrame::drawEndMarks(Renderer& renderer, const Ends& ends, double inset,
                               const Vector& basic, int modeIndex) const {
    const BendingPlane& plane = layout.planes.front();
    // An inset of 0.1 puts the marks at 0.1 and 0.9 of the drawn length.
    const Vector step = inset * (ends[1] - ends[0]);
    const auto mark = [&](const Vector& position, int entry) {
        return renderer.drawPoint(position, static_cast<float>(basic(entry)), getTag(), modeIndex);
    };
    const int atI = mark(ends[0] + step, plane.momentI);
    return atI + mark(ends[1] - step, plane.momentJ);
}

// The steps depend on each other: the key is valid only once the data record has succeeded, the
// transformation must exist before it can transfer itself, and reconnecting comes last. A negative
// result is passed on to the caller, but a transformation that cannot be recreated is fatal.
int ElasticFrame::finishTransfer(Transfer& io, int dataResult, const MemberKey& key) {
    const char* couldNot =
        io.pick("::sendSelf -- could not send ", "::recvSelf -- could not receive ");
    if (dataResult < 0)
        return fail(dataResult, getClassType(), couldNot, "data Vector\n");
    if (!io.recreate(crdTransf, key))
        fatalError(getClassType(), "::recvSelf -- could not get a CrdTransf", layout.dimension,
                   "d\n");
    if (const int result = crdTransf->transfer(io); result < 0)
        return fail(result, getClassType(), couldNot, "CoordTransf\n");
    return reconnect(io);
}

} // namespace velmora
