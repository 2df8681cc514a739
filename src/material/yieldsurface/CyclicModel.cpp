/*
 * Normalises each trial force and deformation, classifies the step as loading, unloading or
 * crossing zero, and on commit turns the history into a stiffness factor. The order is update,
 * then commitState, which records yield points and peaks, lets getFactor start, keep or replace a
 * task, and finally copies curr into hist. The bilinear and quadratic classes supply the factor of
 * a running task from its start and end points, the linear one returns the resistance factor. Most
 * methods communicate through curr, hist and the task bounds, so the order of assignments matters.
 */
#include "material/yieldsurface/CyclicModel.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <cmath>

namespace velmora {

namespace {

/// 1 for a positive value, -1 otherwise.
int signOfValue(double x) {
    return x > 0 ? 1 : -1;
}

/// A normaliser of zero gives zero.
double normalised(double value, double normaliser) {
    return normaliser == 0 ? 0 : value / normaliser;
}

} // namespace

CyclicModel::CyclicModel(int tag) : TaggedObject(tag), MovableObject(-1) {}

double CyclicModel::secantRatio(double xa, double ya, double xb, double yb) const {
    // A task of no length, or a model that has not yielded, does not degrade.
    if (xb == xa || k_init == 0)
        return 1.0;
    // The absolute value makes a falling secant count like a rising one. From (0, 0) to (2, 1)
    // with k_init 1 the ratio is 0.5.
    return std::fabs((yb - ya) / (xb - xa)) / k_init;
}

// Accepts the bounds in either order and includes both ends, since tasks run in both directions: 0
// lies between 1 and -1.
bool CyclicModel::between(double xa, double xb, double x) {
    return (xa <= x && x <= xb) || (xb <= x && x <= xa);
}

void CyclicModel::update(double f, double d, bool yielding) {
    // Before any yield each value is divided by itself, so a nonzero trial becomes 1 whatever its
    // sign. The side that yields first is therefore the positive one: after a first yield at f =
    // -50, d = -0.02, a trial of 25 and 0.01 becomes (-0.5, -0.5).
    if (!initYieldPos && !initYieldNeg) {
        fNormaliser = f;
        dNormaliser = d;
    }
    curr.f = normalised(f, fNormaliser);
    curr.d = normalised(d, dNormaliser);
    curr.yielding = yielding;
    // Both magnitudes must fall on the same side of zero force. A force that drops while the
    // deformation still grows counts as loading.
    const bool unloading = std::fabs(hist.f) > std::fabs(curr.f) &&
                           std::fabs(hist.d) > std::fabs(curr.d) &&
                           signOfValue(hist.f) == signOfValue(curr.f);
    curr.state = unloading ? Unloading : Loading;
    if (hist.f * curr.f < 0)
        curr.state = CrossOver;
}

int CyclicModel::commitState(double r) {
    if (!initYieldPos && curr.yielding && curr.d > 0) {
        initYieldPos = true;
        initFpos = curr.f;
        initDpos = curr.d;
        // Only the side that yields first sets the initial stiffness; a later yield on the other
        // side leaves it alone.
        if (!initYieldNeg)
            k_init = curr.f / curr.d;
    }
    if (!initYieldNeg && curr.yielding && curr.d < 0) {
        initYieldNeg = true;
        initFneg = curr.f;
        initDneg = curr.d;
        if (!initYieldPos)
            k_init = curr.f / curr.d;
    }
    // Until the other side yields, its yield point mirrors the known one, so (1, 1) gives (-1, -1)
    // as a target for tasks heading there.
    if (initYieldPos && !initYieldNeg) {
        initFneg = -initFpos;
        initDneg = -initDpos;
    } else if (initYieldNeg && !initYieldPos) {
        initFpos = -initFneg;
        initDpos = -initDneg;
    }
    // The peak is the point of largest deformation, and its force is the one found there, not the
    // largest force.
    if (curr.d > dpeakPos) {
        dpeakPos = curr.d;
        fpeakPos = curr.f;
    }
    if (curr.d < 0 && std::fabs(curr.d) > std::fabs(dpeakNeg)) {
        dpeakNeg = curr.d;
        fpeakNeg = curr.f;
    }
    // Has to run before hist is overwritten, because it compares curr with hist. It also still
    // sees the resistance factor of the preceding commit; r is used from here on.
    getFactor(curr.f, curr.d);
    resFactor = r;
    hist = curr;
    return 0;
}

void CyclicModel::getFactor(double, double d) {
    // A side that has not yielded keeps its full stiffness even when the other side has degraded.
    if ((curr.d > 0 && !initYieldPos) || (curr.d < 0 && !initYieldNeg)) {
        curr.cycFactor = 1.0;
        return;
    }
    // A step without movement keeps the factor. Marking it as loading lets a following unloading
    // step start a fresh full-cycle task.
    if (std::fabs(d - hist.d) < 1e-10) {
        curr.state = Loading;
        curr.cycFactor = hist.cycFactor;
        return;
    }
    if (curr.state == Unloading && hist.state == Loading && curr.f * hist.f > 0) {
        if (createFullCycleTask() < 0) {
            report("WARNING - CyclicModel::getFactor(), createFullCycleTask failed\n");
            curr.cycFactor = resFactor;
        } else {
            curr.cycFactor = computeTaskFactor();
        }
        return;
    }
    // A task that retreats from its end is restarted from the last commit, one that advances gets
    // a new factor, and with no task running the last factor is held.
    switch (taskStatus()) {
    case -1:
        report("Task aborted, creating new half-cycle task\n");
        if (createHalfCycleTask() < 0) {
            report("WARNING - CyclicModel::getFactor(), createHalfCycleTask failed\n");
            curr.cycFactor = resFactor;
        } else {
            curr.cycFactor = computeTaskFactor();
        }
        break;
    case 1: curr.cycFactor = computeTaskFactor(); break;
    default: curr.cycFactor = hist.cycFactor; break;
    }
    if (curr.cycFactor > 1.001)
        curr.cycFactor = 1.0;
}

int CyclicModel::taskStatus() {
    if (!taskActive)
        return 0;
    curr.delT = std::fabs(curr.d - d_end);
    if (std::fabs(curr.d) >= std::fabs(d_end) && signOfValue(d_end) == signOfValue(curr.d)) {
        taskActive = false;
        return 0;
    }
    return hist.delT >= curr.delT ? 1 : -1;
}

void CyclicModel::setTaskBounds() {
    f_bgn = hist.f;
    d_bgn = hist.d;
    // The direction of movement picks the end: the peak if that side has yielded, otherwise its
    // mirrored yield point. Unloading from d = 3 to 2.5 with no negative yield yet aims at -1.
    if (curr.d - hist.d > 0) {
        f_end = initYieldPos ? fpeakPos : initFpos;
        d_end = initYieldPos ? dpeakPos : initDpos;
    } else {
        f_end = initYieldNeg ? fpeakNeg : initFneg;
        d_end = initYieldNeg ? dpeakNeg : initDneg;
    }
}

int CyclicModel::createFullCycleTask() {
    report("Creating new full-cycle task\n");
    taskActive = true;
    // A virtual call, so a derived class's half-cycle set-up runs here too.
    createHalfCycleTask();
    return 0;
}

int CyclicModel::createHalfCycleTask() {
    setTaskBounds();
    // Distances are measured again because the end may have changed; the next taskStatus would
    // otherwise compare distances to different ends.
    hist.delT = std::fabs(hist.d - d_end);
    curr.delT = std::fabs(curr.d - d_end);
    return 0;
}

double CyclicModel::getTaskFactor() {
    if (curr.cycFactor < 0.05)
        curr.cycFactor = 0.05;
    // Applies only between update and commitState. After a commit hist equals curr, so the
    // committed factor is returned, raised to the floor if needed.
    if (curr.state == Unloading && hist.state == Loading)
        curr.cycFactor = resFactor;
    return curr.cycFactor;
}

void CyclicModel::printState(VLM_Stream& s) {
    s << "+CyclicModel, Tag: " << getTag() << "\n"
      << "|  f curr  = " << curr.f << ", d curr  = " << curr.d << "\n"
      << "|  f commit = " << hist.f << ", d commit = " << hist.d << "\n"
      << "|  state = " << curr.state << "\n"
      << "|  (1: loading, 2:unloading, 3: cross-over)\n"
      << "|  Yielding: " << (curr.yielding ? "TRUE\n" : "FALSE\n") << "|  "
      << "\n"
      << "|  d_bgn = " << d_bgn << ", f_bgn = " << f_bgn << "\n"
      << "|  d_end = " << d_end << ", f_end = " << f_end << "\n"
      << "|  "
      << "\n"
      << "|  delT curr = " << curr.delT << ", delT_hist = " << hist.delT << "\n"
      << "|  initFpos: " << initFpos << ", initDpos: " << initDpos << "\n"
      << "|  initFneg: " << initFneg << ", initDneg: " << initDneg << "\n"
      << "|  k_init  : " << k_init << "\n"
      << "|  dpeakPos: " << dpeakPos << ", fpeakPos: " << fpeakPos << "\n"
      << "|  dpeakNeg: " << dpeakNeg << ", fpeakNeg: " << fpeakNeg << "\n"
      << "|  "
      << "\n"
      << "|  resFactor  -> " << resFactor << "\n";
    // Goes through getTaskFactor, so printing can change curr.cycFactor.
    s << "|  realFactor -> " << getTaskFactor() << "\n";
}

void CyclicModel::printEnd(VLM_Stream& s) {
    s << "----------------------------------------"
      << "----------------------------------------"
      << "\n";
}

void CyclicModel::Print(VLM_Stream& stream, int) {
    printState(stream);
}

std::unique_ptr<CyclicModel> LinearCyclic::getCopy() const {
    return std::make_unique<LinearCyclic>(getTag());
}

void LinearCyclic::Print(VLM_Stream& s, int) {
    printState(s);
    s << "+LinearCyclic\n"
      << "   taskFactor = " << resFactor << "\n";
    printEnd(s);
}

BilinearCyclic::BilinearCyclic(int tag, double weight) : CyclicModel(tag), weight(weight) {}

std::unique_ptr<CyclicModel> BilinearCyclic::getCopy() const {
    return std::make_unique<BilinearCyclic>(getTag(), weight);
}

double BilinearCyclic::computeTaskFactor() {
    if (!hasYieldedOnSideOf(curr.d))
        return 1.0;
    if (curr.yielding)
        return hist.cycFactor;
    double s = 0;
    // If the task changes the sign of the force, unloading down to zero uses the resistance
    // factor, and beyond zero the secant runs from the current point to the end. Without a sign
    // change one secant serves the whole task.
    if (f_bgn * f_end < 0) {
        if (between(0, f_bgn, curr.f))
            return resFactor;
        s = secantRatio(curr.d, curr.f, d_end, f_end);
    } else {
        s = secantRatio(d_bgn, f_bgn, d_end, f_end);
    }
    // With weight 0.25, resistance factor 0.8 and s = 0.4 this gives 0.75 * 0.8 + 0.25 * 0.4 =
    // 0.7.
    return (1 - weight) * resFactor + weight * s;
}

void BilinearCyclic::Print(VLM_Stream& s, int) {
    printState(s);
    s << "+BilinearCyclic\n";
    printEnd(s);
}

QuadraticCyclic::QuadraticCyclic(int tag, double weight, double qy)
    : CyclicModel(tag), weight(weight), q(qy) {}

std::unique_ptr<CyclicModel> QuadraticCyclic::getCopy() const {
    return std::make_unique<QuadraticCyclic>(getTag(), weight, q);
}

int QuadraticCyclic::createFullCycleTask() {
    return CyclicModel::createFullCycleTask() + setCurve();
}

int QuadraticCyclic::createHalfCycleTask() {
    return CyclicModel::createHalfCycleTask() + setCurve();
}

// Fits the parabola only for a task that crosses zero force. From (3, 1) to (-1, -1) with
// stiffness 0.5 and q = 0.5, delta is 2 and x0 is 1; the second point is (2, 0.5), and the third,
// equally far from (x0, 0) on the line to the end, is (0, -0.5).
int QuadraticCyclic::setCurve() {
    if (f_bgn * f_end >= 0)
        return 0;
    const double stiffness = k_init * resFactor;
    if (stiffness == 0)
        return 0;
    // Where unloading at the reduced stiffness reaches zero force.
    const double delta = f_bgn / stiffness;
    const double x0 = d_bgn - delta;
    x1 = d_bgn;
    y1 = f_bgn;
    x2 = d_bgn - (1 - q) * delta;
    y2 = q * f_bgn;
    const double g = std::hypot(x2 - x0, y2);
    const double l = std::hypot(d_end - x0, f_end);
    if (l == 0)
        return 0;
    x3 = x0 + (d_end - x0) * g / l;
    y3 = f_end * g / l;
    const Matrix A{{x1 * x1, x1, 1}, {x2 * x2, x2, 1}, {x3 * x3, x3, 1}};
    const Vector y{y1, y2, y3};
    Vector abc(3);
    // Points that make no parabola leave the last one.
    if (A.Solve(y, abc) == 0 && abc.isFinite()) {
        a = abc(0);
        b = abc(1);
        c = abc(2);
    }
    return 0;
}

double QuadraticCyclic::computeTaskFactor() {
    if (curr.yielding)
        return hist.cycFactor;
    double s = 0;
    if (f_bgn * f_end < 0) {
        if (between(y1, y3, curr.f)) {
            // A secant centred on the current point equals the parabola's slope there, 2 * a * d +
            // b, whatever the step size. getFactor has already filtered out steps too small to
            // divide by.
            const double h = (curr.d - hist.d) / 2;
            return secantRatio(curr.d - h, curveAt(curr.d - h), curr.d + h, curveAt(curr.d + h));
        }
        s = secantRatio(curr.d, curr.f, d_end, f_end);
    } else {
        s = secantRatio(d_bgn, f_bgn, d_end, f_end);
    }
    return (1 - weight) * resFactor + weight * s;
}

void QuadraticCyclic::Print(VLM_Stream& s, int) {
    printState(s);
    s << "+QuadraticCyclic\n"
      << "   taskFactor = " << curr.cycFactor << "\n"
      << "   a=" << a << ", b=" << b << ", c=" << c << "\n";
    printEnd(s);
}

} // namespace velmora
