/*
 * Implements the accelerators that shape the corrections of a modified Newton iteration and choose
 * when its tangent is formed again. Where an accelerator keeps a count or a subspace, newStep sets
 * it up for the step; then accelerate and updateTangent take turns. That order matters, since
 * accelerate advances the state that updateTangent tests.
 */
#include "analysis/algorithm/accelerator/Accelerators.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/channel/Transfer.h"

namespace velmora {

int Accelerator::formTangent(IncrementalIntegrator& integrator) const {
    if (!formsTangents())
        return 0;
    if (integrator.formTangent(tangent) < 0)
        return -1;
    return tangent == TangentOption::Current ? 1 : 0;
}

int KrylovAccelerator::newStep(LinearSOE& system) {
    subspace.start(system.getNumEqn());
    return 0;
}

int KrylovAccelerator::accelerate(Vector& vStar, LinearSOE&, IncrementalIntegrator& integrator) {
    return subspace.accelerate(vStar, integrator, "KrylovAccelerator::accelerate");
}

int KrylovAccelerator::updateTangent(IncrementalIntegrator& integrator) {
    // The subspace is asked first, so a full one restarts even with TangentOption::None, where no
    // tangent is formed.
    if (!subspace.restartIfFull() || tangent == TangentOption::None)
        return 0;
    return integrator.formTangent(tangent) < 0 ? -1 : 1;
}

void KrylovAccelerator::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "KrylovAccelerator\n\tMax subspace dimension: " << subspace.getMaxDimension() << "\n";
}

int KrylovAccelerator::transfer(Transfer& io) {
    return io.id(getDbTag(), tangent, subspace);
}

int SecantAccelerator2::newStep(LinearSOE& /*system*/) {
    iteration = 0;
    return 0;
}

int SecantAccelerator2::accelerate(Vector& vStar, LinearSOE& system, IncrementalIntegrator&) {
    const Vector& R = system.getB();
    if (iteration > 0) {
        // r becomes the change of the unbalance, R - r. In one unknown, with v = 1, r = 10, then R
        // = 2 and vStar = 0.2: r = -8, p = -0.125, q = -0.25, cFactor = 1.25 and vFactor = 0, so
        // vStar becomes 0.25, the secant step 2 / 8.
        r.addVector(-1.0, R, 1.0);
        const double p = 1.0 / v.dot(r);
        const double q = v.dot(R) * p;
        const double cFactor = 1.0 - q;
        const double vFactor = -q - vStar.dot(r) * cFactor * p;
        const double ratio = vFactor / cFactor;
        // Written so that the NaN of v·r = 0 is cut out too.
        if (cFactor <= R1 && cFactor >= 1.0 / R1 && ratio <= R2 && ratio >= -0.5 * R2)
            vStar.addVector(cFactor, v, vFactor);
    }
    // Stored after the update, so v is the correction as returned, accelerated or not.
    r = R;
    v = vStar;
    ++iteration;
    return 0;
}

int SecantAccelerator2::updateTangent(IncrementalIntegrator& integrator) {
    if (iteration < maxIter || !formsTangents())
        return 0;
    // The next correction is then left plain, as v and r belong to the old tangent.
    iteration = 0;
    return formTangent(integrator);
}

void SecantAccelerator2::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "SecantAccelerator2\n\tIterations till reform tangent: " << maxIter << "\n";
    stream << "\tCut-out factors -- R1: " << R1 << ", R2: " << R2 << "\n";
}

void RaphsonAccelerator::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "RaphsonAccelerator\n";
}

int RaphsonAccelerator::transfer(Transfer& io) {
    return io.id(getDbTag(), tangent);
}

int PeriodicAccelerator::newStep(LinearSOE& /*system*/) {
    // With a period of 3, the current tangent is formed after iterations 1, 4 and 7 of a step, the
    // initial one after 3, 6 and 9.
    iterationsLeft = tangent == TangentOption::Current ? 0 : period;
    return 0;
}

int PeriodicAccelerator::accelerate(Vector&, LinearSOE&, IncrementalIntegrator&) {
    --iterationsLeft;
    return 0;
}

int PeriodicAccelerator::updateTangent(IncrementalIntegrator& integrator) {
    if (iterationsLeft > 0)
        return 0;
    iterationsLeft = period;
    return formTangent(integrator);
}

bool PeriodicAccelerator::restartDue() {
    // Below zero, accelerate has run with the count already used up. Refilling it here makes a
    // second call in a row return false.
    const bool overdue = iterationsLeft < 0;
    if (overdue)
        iterationsLeft = period;
    return overdue;
}

void PeriodicAccelerator::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "PeriodicAccelerator\n\tIterations till restart: " << period << "\n";
}

int PeriodicAccelerator::transfer(Transfer& io) {
    return io.id(getDbTag(), tangent, period);
}

} // namespace velmora
