/*
 * Turns the state of a watched element and its nodes into one deformation and one force, and hands
 * them to the derived curve for judgement. checkElementState fixes the order: an early answer from
 * beforeCheck, then the reading, then observe, findLimit and updateState. A reading that cannot be
 * taken ends the check with -1 before any of the last three hooks runs, so the derived curve's
 * state stays as it was.
 */
#include "material/uniaxial/limitcurve/FrameLimitCurve.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int FrameLimitCurve::checkElementState(double springForce) {
    if (const std::optional<int> state = beforeCheck())
        return *state;
    const std::optional<Reading> reading = read(springForce);
    if (!reading)
        return -1;
    // observe must run before findLimit, because a limit may depend on values it takes from the
    // reading, such as the axial force.
    observe(*reading);
    return updateState(*reading, findLimit(reading->deformation));
}

std::optional<FrameLimitCurve::Reading> FrameLimitCurve::read(double springForce) {
    const int eleTag = measures.eleTag;
    if (!watched.find(*domain)) {
        report(name(), "::checkElementState - no element with tag ", eleTag, "\n");
        return std::nullopt;
    }
    Reading reading;
    if (measures.defType == CurveMeasures::chordRotation) {
        const Vector* v = watched.deformation(3);
        if (!v) {
            report(name(), "::checkElementState, defType = 1, basicDeformations not implemented "
                           "in element setResponse\n");
            return std::nullopt;
        }
        reading.deformation = std::max(std::abs((*v)(1)), std::abs((*v)(2)));
    } else {
        const Node* nodeI = domain->getNode(measures.ndI);
        const Node* nodeJ = domain->getNode(measures.ndJ);
        const int axis = measures.perpDirn;
        double difference = 0;
        // The order matters: the null tests guard the getCrds calls, and the axis range is checked
        // before the coordinates are indexed below.
        if (!nodeI || !nodeJ || axis < 0 || axis >= nodeI->getCrds().Size() ||
            axis >= nodeJ->getCrds().Size() ||
            !trialDispDifference(*domain, measures.ndI, measures.ndJ, measures.dof, difference)) {
            report(name(), "::checkElementState, defType = 2, nodes ", measures.ndI, " and ",
                   measures.ndJ, " do not give the drift of dof ", measures.dof + 1,
                   " along direction ", axis + 1, "\n");
            return std::nullopt;
        }
        const double length = std::abs(nodeJ->getCrds()(axis) - nodeI->getCrds()(axis));
        // Nodes level with each other along the axis give a drift of 0 instead of a division by
        // zero. A difference of -0.5 over a length of 100 gives 0.005.
        oneOverL = length == 0 ? 0 : 1 / length;
        reading.deformation = std::abs(difference) * oneOverL;
    }
    const Vector* f = watched.localForce(2);
    if (!f) {
        report(name(), "::checkElementState, element ", eleTag,
               " gives no localForce response of two or more values\n");
        return std::nullopt;
    }
    reading.axialForce = std::abs((*f)(0));
    switch (measures.forType) {
    case CurveMeasures::springForce:
        reading.force = signedForce() ? springForce : std::abs(springForce);
        break;
    case CurveMeasures::shear: reading.force = std::abs((*f)(1)); break;
    // Any other forType reads as axial; the sign survives only if the derived curve asks for it,
    // while shear is a magnitude for every curve.
    default: reading.force = signedForce() ? (*f)(0) : reading.axialForce; break;
    }
    return reading;
}

void FrameLimitCurve::printWatch(VLM_Stream& stream) const {
    stream << "eleTag: " << measures.eleTag << "\n";
    stream << "nodeI: " << measures.ndI << "\n";
    stream << "nodeJ: " << measures.ndJ << "\n";
    stream << "deform: " << measures.defType << "\n";
    stream << "force: " << measures.forType << "\n";
}

} // namespace velmora
