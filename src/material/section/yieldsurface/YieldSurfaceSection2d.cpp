/*
 * Finds the axial force and moment of a beam section by an elastic prediction from the last
 * commit, followed by a return to the yield surface when the prediction falls outside it. `trial`
 * is rebuilt from `committed` at each call, so iterations within a step do not accumulate. The
 * surface `ys` keeps trial and committed states of its own, so commits and reverts must reach it
 * together with the section's. The two concrete sections supply the elastic stiffness, and the
 * second lowers its flexural part at commits.
 */
#include "material/section/yieldsurface/YieldSurfaceSection2d.h"

#include "core/Error.h"
#include "domain/parameter/HistoryOmissions.h"

#include <cmath>

namespace velmora {

namespace {

/// A value not above zero becomes 1 after its message.
double positiveOrOne(double value, const char* prefix, const char* name, const char* end) {
    // Written so that a NaN fails the test too and becomes 1.
    if (value > 0)
        return value;
    report(prefix, " -- Input ", name, " <= 0.0 ... setting ", name, " to 1.0", end);
    return 1.0;
}

// The surface's x is the moment, entry 1; its y is minus the axial force, entry 0.
constexpr int momentEntry = 1, axialEntry = 0;

} // namespace

// The tangents stay zero here, because `getSectionStiffness` is pure virtual until the derived
// class is constructed; each derived constructor fills them in.
YieldSurfaceSection2d::YieldSurfaceSection2d(int tag, int classTag, const YieldSurface_BC& surface,
                                             bool use_kr)
    : SectionForceDeformation(tag, classTag), use_Kr_orig(use_kr) {
    useNewSurface(surface);
    trial.use_Kr = committed.use_Kr = use_kr;
}

void YieldSurfaceSection2d::useNewSurface(const YieldSurface_BC& surface) {
    // `surface` may be `*ys` itself, as in `revertToStart`. The copy is complete before the
    // assignment destroys the old surface, but `surface` must not be used after this line.
    ys = surface.getCopy();
    // A force of P = −100 and Mz = 50 thus sits at x = 50, y = 100 on the surface.
    ys->setTransformation(momentEntry, axialEntry, 1, -1);
}

const ID& YieldSurfaceSection2d::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Mz};
    return codes;
}

// Built from `elastic()` rather than `getSectionStiffness`, so a degraded flexural stiffness does
// not enter it.
const Matrix& YieldSurfaceSection2d::getInitialTangent() const {
    const Elastic e = elastic();
    initialTangent.Zero();
    initialTangent(0, 0) = e.E * e.A;
    initialTangent(1, 1) = e.E * e.I;
    return initialTangent;
}

int YieldSurfaceSection2d::setTrialSectionDeformation(const Vector& deformation) {
    // The argument may be this section's own deformation.
    const double e0 = deformation(0), e1 = deformation(1);
    ys->update(0);
    // Also brings back the committed tangent, which may be elasto-plastic; `getSectionStiffness`
    // below replaces it so that the prediction is elastic.
    trial = committed;
    trial.use_Kr = use_Kr_orig;
    trial.split_step = false;
    trial.deformation(0) = e0;
    trial.deformation(1) = e1;
    dEps(0) = e0 - committed.deformation(0);
    dEps(1) = e1 - committed.deformation(1);

    getSectionStiffness(trial.tangent);
    const double EA = trial.tangent(0, 0), EI = trial.tangent(1, 1);
    trial.force(0) = EA * dEps(0) + committed.force(0);
    // With EI = 1000, a committed moment of 40 and a curvature increment of 0.02, the predicted
    // moment is 60.
    trial.force(1) = EI * dEps(1) + committed.force(1);
    // Negative is inside the surface and zero on it; in both cases the elastic force and tangent
    // stand.
    if (ys->getTrialForceLocation(trial.force) <= 0)
        return 0;
    returnToSurface(dEps);
    return 0;
}

void YieldSurfaceSection2d::returnToSurface(const Vector& dEps) {
    Vector& s = trial.force;
    // Kept as plain numbers because `ks` below overwrites the same matrix while its later entries
    // still need the elastic values.
    const double EA = trial.tangent(0, 0), EI = trial.tangent(1, 1);
    G.Zero();
    const int committedLocation = ys->getCommitForceLocation();
    // From a force on the surface the whole increment counts as plastic, so the gradient and the
    // starting point are the committed ones.
    if (committedLocation == 0) {
        ys->getCommitGradient(G);
        fSurface = committed.force;
    } else {
        // A committed force outside the surface is reported and then returned as one inside
        // would be, but radially, since the line from it does not cross the surface.
        if (committedLocation > 0)
            report("WARNING: YieldSurfaceSection2d::setTrialSectionDeformation, driftOld outside [",
                   getTag(), "]\n");
        trial.use_Kr = false;
        trial.split_step = true;
        // From elsewhere, only the part of the prediction beyond the surface point found here
        // drives plastic flow.
        fSurface = s;
        ys->setToSurface(fSurface, committedLocation < 0 ? YieldSurface_BC::ReturnFromCommitted
                                                         : YieldSurface_BC::ReturnRadial);
        ys->getTrialGradient(G, fSurface);
    }

    Kp.Zero();
    Kp(0, 0) = EA;
    Kp(1, 1) = EI;
    ys->addPlasticStiffness(Kp);
    const double g0 = G(0, 0), g1 = G(1, 0);
    // Only the diagonal of `Kp` is read, holding the elastic stiffness plus what the surface adds.
    // For a gradient of (0, 1), EI = 1000 and an added 250, this is 1250.
    const double denominator = g1 * Kp(1, 1) * g1 + g0 * Kp(0, 0) * g0;
    double lambda = 0, u = 0;
    if (denominator > 0) {
        u = 1 / denominator;
        // Continuing those numbers, a moment 10 beyond the surface gives lambda = 10 / 1250 =
        // 0.008.
        lambda = (g1 * (s(1) - fSurface(1)) + g0 * (s(0) - fSurface(0))) * u;
    } else {
        // No plastic flow along a gradient that the stiffness does not see.
        trial.use_Kr = false;
    }
    // A multiplier within round-off counts as zero but leaves `use_Kr` alone; a clearly negative
    // one means no plastic loading and drops the elasto-plastic tangent.
    if (std::fabs(lambda) < 1e-8) {
        lambda = 0;
    } else if (lambda < 0) {
        lambda = 0;
        trial.use_Kr = false;
    }
    // Must precede the final `setToSurface`, which places the force on the surface as this call
    // leaves it.
    ys->modifySurface(lambda, fSurface, G, 0);

    Matrix& ks = trial.tangent;
    if (trial.use_Kr) {
        // In the same example the flexural term falls from 1000 to 1000 − 1000² / 1250 = 200, the
        // elastic and added stiffness acting in series.
        ks(0, 0) = EA - EA * EA * g0 * g0 * u;
        ks(0, 1) = ks(1, 0) = -EA * g0 * g1 * EI * u;
        ks(1, 1) = EI - EI * EI * g1 * g1 * u;
    }
    // A split step takes the plastic part off the prediction: 1000 × 0.008 = 8 in the example. A
    // step from the surface applies the reduced tangent to the whole increment instead. With
    // neither flag set, the elastic prediction goes on to the last line unchanged.
    if (trial.split_step) {
        s(0) -= g0 * EA * lambda;
        s(1) -= g1 * EI * lambda;
    } else if (trial.use_Kr) {
        s(0) = fSurface(0) + ks(0, 0) * dEps(0) + ks(0, 1) * dEps(1);
        s(1) = fSurface(1) + ks(1, 0) * dEps(0) + ks(1, 1) * dEps(1);
    }
    // The surface's y is minus the axial force, so holding y keeps P and moves only the moment.
    ys->setToSurface(s, YieldSurface_BC::ReturnConstantY);
}

int YieldSurfaceSection2d::commitState() {
    trial.split_step = false;
    committed = trial;
    ys->commitState(trial.force);
    return 0;
}

int YieldSurfaceSection2d::revertToLastCommit() {
    // Section and surface go back together; otherwise the next prediction would start from a force
    // that does not match the surface's state.
    trial = committed;
    ys->revertToLastCommit();
    return 0;
}

int YieldSurfaceSection2d::revertToStart() {
    committed = State{};
    // A new `State` has `use_Kr` true, which would override the option given at construction.
    committed.use_Kr = use_Kr_orig;
    getSectionStiffness(committed.tangent);
    trial = committed;
    useNewSurface(*ys);
    return 0;
}

void YieldSurfaceSection2d::copyCommittedTo(YieldSurfaceSection2d& copy) const {
    copy.committed.deformation = committed.deformation;
    copy.committed.force = committed.force;
    // The copy starts with no step pending, even if this section is in the middle of one.
    copy.trial = copy.committed;
}

int YieldSurfaceSection2d::commitSensitivity(const Vector&, int, int) {
    HistoryOmissions::note(HistoryOmissions::Family::Section, typeid(*this), getClassTag(),
                           getClassType());
    return -1;
}

void YieldSurfaceSection2d::Print(VLM_Stream& stream, int flag) {
    stream << "YieldSurfaceSection2d, tag: " << getTag() << "\n"
           << "\tYield Surface:";
    ys->Print(stream, flag);
    // These are the committed values, so a trial in progress does not show.
    stream << "\n"
           << "\tSection Force:" << committed.force << "\tSection Defom:" << committed.deformation;
}

YS_Section2D01::YS_Section2D01(int tag, double E, double A, double I,
                               const YieldSurface_BC& surface, bool use_kr)
    : YieldSurfaceSection2d(tag, classTag, surface, use_kr) {
    constexpr const char* prefix = "YS_Section2D01::YS_Section2D01";
    // The parameters hide the members of the same names, hence `this->`. `getSectionStiffness`
    // reads the members, so they must be set before it is called.
    this->E = positiveOrOne(E, prefix, "E", "\n");
    this->A = positiveOrOne(A, prefix, "A", "\n");
    this->I = positiveOrOne(I, prefix, "I", "");
    getSectionStiffness(committed.tangent);
    trial.tangent = committed.tangent;
}

void YS_Section2D01::getSectionStiffness(Matrix& K) const {
    K.Zero();
    K(0, 0) = E * A;
    K(1, 1) = E * I;
}

std::unique_ptr<SectionForceDeformation> YS_Section2D01::getCopy() const {
    auto copy = std::make_unique<YS_Section2D01>(getTag(), E, A, I, *ys, use_Kr_orig);
    copyCommittedTo(*copy);
    return copy;
}

void YS_Section2D01::Print(VLM_Stream& stream, int flag) {
    stream << "YS_Section2D01, tag: " << getTag() << "\n"
           << "\tE: " << E << "\n"
           << "\tA: " << A << "\n"
           << "\tI: " << I << "\n";
    YieldSurfaceSection2d::Print(stream, flag);
}

YS_Section2D02::YS_Section2D02(int tag, double E, double A, double I, double maxPlstkRot,
                               const YieldSurface_BC& surface, bool use_kr)
    : YieldSurfaceSection2d(tag, classTag, surface, use_kr), maxPlstkRot(maxPlstkRot) {
    constexpr const char* prefix = "YS_Section2D02::YS_Section2D02s";
    this->E = positiveOrOne(E, prefix, "E", "\n");
    this->A = positiveOrOne(A, prefix, "A", "\n");
    this->I = positiveOrOne(I, prefix, "I", "\n");
    // Zero switches the degradation off: `commitState` then keeps the factor at 1.
    if (maxPlstkRot <= 0) {
        report(prefix, " -- Input maxPlstkRot <= 0.0 ... setting to 0.0\n");
        this->maxPlstkRot = 0;
    }
    getSectionStiffness(committed.tangent);
    trial.tangent = committed.tangent;
}

void YS_Section2D02::getSectionStiffness(Matrix& K) const {
    K.Zero();
    K(0, 0) = E * A;
    // Only bending degrades; the axial stiffness stays E A.
    K(1, 1) = E * I * iFactor;
}

std::unique_ptr<SectionForceDeformation> YS_Section2D02::getCopy() const {
    auto copy = std::make_unique<YS_Section2D02>(getTag(), E, A, I, maxPlstkRot, *ys, use_Kr_orig);
    copy->peakPlstkRot = peakPlstkRot;
    copyCommittedTo(*copy);
    return copy;
}

// The factor changes only here and in `revertToStart`, so the elastic stiffness is constant during
// a step and `revertToLastCommit` has nothing extra to undo.
int YS_Section2D02::commitState() {
    // Read before the base class commits the surface, while the trial value is still that of the
    // step being committed.
    const double p = std::fabs(ys->evolution().getTrialPlasticStrains(0));
    peakPlstkRot = std::max(peakPlstkRot, p);
    if (std::fabs(maxPlstkRot) <= 1e-10)
        iFactor = 1;
    else
        iFactor = std::max(1 - peakPlstkRot / maxPlstkRot, 0.02);
    report(peakPlstkRot, "\t", iFactor, "\n");
    return YieldSurfaceSection2d::commitState();
}

int YS_Section2D02::revertToStart() {
    peakPlstkRot = 0;
    // Must be reset before the base call, which forms the starting tangent with this factor.
    iFactor = 1;
    return YieldSurfaceSection2d::revertToStart();
}

void YS_Section2D02::Print(VLM_Stream& stream, int flag) {
    stream << "YS_Section2D02, tag: " << getTag() << "\n"
           << "\tE: " << E << "\n"
           << "\tA: " << A << "\n"
           << "\tI: " << I << "\n"
           << "\tDegradation Factor      :" << iFactor << "\n"
           << "\tPeak plastic-rotation   :" << peakPlstkRot << "\n"
           << "\tMaximum plastic-rotation:" << maxPlstkRot << "\n";
    YieldSurfaceSection2d::Print(stream, flag);
}

} // namespace velmora
