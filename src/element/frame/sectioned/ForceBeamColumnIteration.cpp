// The state determination of the force-based beam-column. Nothing here allocates.

#include "core/Error.h"
#include "domain/Node.h"
#include "element/frame/sectioned/ForceBeamColumn.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velmora {

namespace {

constexpr double negligibleDeformation = std::numeric_limits<double>::epsilon();
constexpr int subdivisionFactor = 10;
/// The share by which what is left of an increment may exceed an interval and still end it.
constexpr double wholeRest = 1e-6;

/// Entry k of flexibility·(forces - resisted), for a matrix stored by columns.
double unbalancedDeformation(int k, int order, const double* flexibility, const double* forces,
                             const double* resisted) {
    double sum = 0;
    for (int j = 0; j < order; ++j)
        sum += flexibility[j * order + k] * (forces[j] - resisted[j]);
    return sum;
}

} // namespace

struct ForceBeamColumn::Scheme {
    Flexibility first = Flexibility::Current;
    Flexibility later = Flexibility::Current;
    int iterationFactor = 1;
};

/// What lasts through one determination.
struct ForceBeamColumn::Determination {
    explicit Determination(int numBasic) : interior(numBasic), residualDeformations(numBasic) {}

    /// What the rule adds to the flexibility, and whether that deforms the member.
    BasicMatrix interior;
    bool hasInterior = false;
    bool loadsChanged = false;
    /// The work of the first correction that did any, and of the last.
    double firstWork = 0, lastWork = 0;
    /// The first section whose tangent was singular in the last correction, or -1, and what the
    /// residual deformations of all sections added there to the basic deformations.
    int singularSection = -1;
    BasicVector residualDeformations;
    /// The measure of what the sections lack of the basic deformations, formed when first needed.
    std::optional<BasicMatrix> initialStiffness;
};

bool ForceBeamColumn::loadsDiffer() const {
    return !std::equal(
        memberLoads.begin(), memberLoads.end(), determinedLoads.begin(), determinedLoads.end(),
        [](const AppliedLoad& load, const MemberLoad& values) { return load.values == values; });
}

bool ForceBeamColumn::nodesStandWhereCommitted() const {
    for (const Node* node : getNodePtrs())
        if (!node || !node->standsWhereElementsCommitted())
            return false;
    return true;
}

const ForceBeamColumn::State& ForceBeamColumn::current() const {
    if (loadsReapplied && status == Status::Iterated) [[unlikely]]
        const_cast<ForceBeamColumn&>(*this).determineUnderAppliedLoads();
    return trial;
}

void ForceBeamColumn::determineUnderAppliedLoads() {
    loadsReapplied = false;
    ++sectionRevision;
    if (!loadsDiffer())
        return;
    if (!determinedUnderLoads) {
        beforeLoads.state = trial;
        beforeLoads.loads = determinedLoads;
        beforeLoads.partsChanged = partsChanged;
        determinedUnderLoads = true;
    }
    // A failure is reported here, and met again by the next `update`, which passes it up.
    determineState(BasicVector(trial.v));
}

int ForceBeamColumn::update() {
    ++sectionRevision;
    determinedUnderLoads = false;
    const bool received = status == Status::Received;
    const bool resumed = received && nodesStandWhereCommitted();
    if (received && revertToLastCommit() != 0)
        return -1;
    if (const int result = crdTransf->update(); result < 0)
        return result;
    loadsReapplied = false;

    const BasicVector v = crdTransf->getBasicTrialDisp();
    if (resumed) {
        // The received state was determined at these very displacements, and stands as the trial
        // state, as it does in the element that was sent; iterating it again would move its last
        // digits, and every step after.
        trial.v = v;
        status = Status::Iterated;
        partsChanged = false;
        return 0;
    }
    if (received && receivedAtCommit) {
        // The revert has put back the deformations that `connect` read: the step goes on from
        // the received state as from the one that was sent.
        status = Status::Iterated;
        partsChanged = false;
    }
    if (status == Status::Fresh) {
        trial.v = v;
    } else if (memberLoads.empty() && determinedLoads.empty() && !partsChanged) {
        BasicVector dv = v;
        dv -= trial.v;
        if (dv.Norm() <= negligibleDeformation) {
            // The state stands, at the deformations that the nodes give: a received state is
            // read from them, and the next increment is measured from them.
            trial.v = v;
            return 0;
        }
    }
    return determineState(v);
}

void ForceBeamColumn::findLoadForces() {
    if (memberLoads.empty()) {
        std::fill(loadForces.begin(), loadForces.end(), 0.0);
        return;
    }
    for (int i = 0; i < numSections(); ++i) {
        const SectionVector forces = memberLoadForces(memberLoads, i);
        std::copy(forces.begin(), forces.end(), loadForces.begin() + offsets[i].vector);
    }
}

int ForceBeamColumn::determineState(const BasicVector& v) {
    locateSections();
    findLoadForces();
    Determination job(layout.numBasic);
    job.hasInterior = rule->addInteriorFlexibility(L, job.interior) < 0;
    job.loadsChanged = loadsDiffer();

    // The increment goes in intervals, the first of it whole. An interval that fails is divided
    // by ten; one that is solved is followed by another of its size, the last taking what is left,
    // and ten solved in a row by one ten times as large. The determination fails at the limit of
    // failed intervals. Were the rest tried whole after each interval solved, an increment whose
    // end cannot be balanced would fail and be divided again for every tenth that it gained.
    BasicVector remainder = v;
    remainder -= trial.v;
    BasicVector dv = remainder;
    int solvedInARow = 0;
    for (int numSubdivide = 1; numSubdivide <= limits.subdivisionLimit;) {
        BasicVector rest = remainder;
        rest -= dv;
        const bool ends = rest.Norm() <= negligibleDeformation;
        const Outcome outcome = solveInterval(job, dv, ends ? &v : nullptr);
        if (outcome == Outcome::SectionFailed)
            return fail(-1, getClassType(),
                        "::update() - section failed in setTrial for element: ", getTag(), "\n");
        if (outcome != Outcome::Converged) {
            dv /= subdivisionFactor;
            ++numSubdivide;
            solvedInARow = 0;
            continue;
        }
        acceptInterval(job);
        remainder = rest;
        if (ends) {
            reportSingularSection(job);
            trial.v = v;
            status = Status::Iterated;
            partsChanged = false;
            return 0;
        }
        if (++solvedInARow == subdivisionFactor) {
            dv *= subdivisionFactor;
            solvedInARow = 0;
        }
        if (remainder.Norm() <= dv.Norm() * (1 + wholeRest))
            dv = remainder;
    }

    reportSingularSection(job);
    report("WARNING - ", getClassType(), "::update - failed to get compatible ",
           "element forces & deformations for element: ", getTag(), "(dW: << ", job.lastWork);
    if (layout.inSpace())
        report(", dW0: ", job.firstWork);
    return fail(-1, ")\n");
}

void ForceBeamColumn::reportSingularSection(const Determination& job) const {
    if (job.singularSection >= 0)
        singularNotice.report("WARNING - ", getClassType(),
                              "::update - singular section stiffness in element ", getTag(),
                              " at section ", job.singularSection + 1, "\n");
}

void ForceBeamColumn::acceptDetermination(const BasicVector& v) {
    ++sectionRevision;
    trial = work;
    trial.v = v;
    determinedLoads.clear();
    for (const AppliedLoad& load : memberLoads)
        determinedLoads.push_back(load.values);
    status = Status::Iterated;
    partsChanged = false;
}

void ForceBeamColumn::acceptInterval(Determination& job) {
    trial = work;
    if (!std::exchange(job.loadsChanged, false))
        return;
    determinedLoads.clear();
    for (const AppliedLoad& load : memberLoads)
        determinedLoads.push_back(load.values);
}

/// With initial flexibilities the basic forces settle as soon as the sections' tangents do, which
/// can be long before the sections carry them. Newton iterations from there close the gap; where
/// they cannot, the interval is not solved, and a shorter one may be.
ForceBeamColumn::Outcome ForceBeamColumn::balanceSections(Determination& job,
                                                          const BasicVector& v) {
    work.v = v;
    return iterate(job, Scheme());
}

ForceBeamColumn::Outcome ForceBeamColumn::solveInterval(Determination& job, const BasicVector& dv,
                                                        const BasicVector* end) {
    static constexpr Scheme schemes[] = {
        {},
        {.first = Flexibility::Initial, .later = Flexibility::Initial, .iterationFactor = 10},
        {.first = Flexibility::Initial},
    };
    for (const Scheme& scheme : schemes) {
        Outcome outcome = runScheme(job, dv, scheme);
        // The state that ends the increment is the one that the element stands at.
        if (outcome == Outcome::Converged && end && scheme.first != Flexibility::Current)
            outcome = balanceSections(job, *end);
        if (outcome == Outcome::Converged || outcome == Outcome::SectionFailed)
            return outcome;
    }
    return Outcome::Failed;
}

ForceBeamColumn::Outcome ForceBeamColumn::runScheme(Determination& job, const BasicVector& dv,
                                                    const Scheme& scheme) {
    work = trial;
    // The fixed-end forces of new loads come first: without them the sections would be strained
    // as those of a simply supported member.
    if (job.loadsChanged && correct(job, Flexibility::None) == Outcome::SectionFailed)
        return Outcome::SectionFailed;
    work.v += dv;
    work.q.addMatrixVector(1.0, work.kb, dv, 1.0);
    return iterate(job, scheme);
}

ForceBeamColumn::Outcome ForceBeamColumn::iterate(Determination& job, const Scheme& scheme) {
    const auto numIters = static_cast<long long>(iteration.maxIters) * scheme.iterationFactor;
    Outcome outcome = Outcome::Unconverged;
    for (long long j = 0;
         j < numIters && (outcome == Outcome::Unconverged || outcome == Outcome::Settled); ++j) {
        const Flexibility flexibility = j == 0 ? scheme.first : scheme.later;
        outcome = correct(job, status == Status::Fresh ? Flexibility::None : flexibility);
    }
    // With initial flexibilities the sections close on their forces only slowly, and the more
    // slowly the larger the work is in the units of the model. Once the basic forces have settled,
    // the Newton iterations that balance the end of the increment see to each section.
    if (outcome == Outcome::Settled)
        return scheme.later == Flexibility::Initial ? Outcome::Converged : Outcome::Unconverged;
    return outcome;
}

/// One iteration: brings the sections to the basic forces, and corrects those by what the sections'
/// deformations then lack of the basic deformations.
ForceBeamColumn::Outcome ForceBeamColumn::correct(Determination& job, Flexibility flexibility) {
    BasicMatrix f = job.interior;
    BasicVector vr = loadDeformations;
    if (job.hasInterior)
        vr.addMatrixVector(1.0, f, work.q, 1.0);
    double unbalanceWork = 0;
    job.singularSection = -1;
    job.residualDeformations.Zero();
    for (int i = 0; i < numSections(); ++i) {
        if (!integrateSection(i, flexibility, f, vr, job.residualDeformations, unbalanceWork))
            return Outcome::SectionFailed;
        if (job.singularSection < 0 && sections[i]->isTangentSingular())
            job.singularSection = i;
    }
    if (!hasTorsion) {
        f(FrameLayout::torque, FrameLayout::torque) = 1 / defaultTorsionalStiffness;
        vr(FrameLayout::torque) = work.q(FrameLayout::torque) / defaultTorsionalStiffness;
    }
    if (f.Invert(work.kb) < 0) {
        report(getClassType(), "::update() -- could not invert flexibility\n");
        return Outcome::Failed;
    }

    double dW = 0;
    for (int row = 0; row < layout.numBasic; ++row) {
        double dq = 0;
        for (int col = 0; col < layout.numBasic; ++col)
            dq += work.kb(row, col) * (work.v(col) - vr(col));
        work.q(row) += dq;
        dW += (work.v(row) - vr(row)) * dq;
    }
    job.lastWork = dW;
    if (job.firstWork == 0)
        job.firstWork = dW;
    // The sections' residual deformations can cancel in the integral, one section's unbalance
    // against another's, so each section must also carry the forces that statics give it.
    const bool balanced = flexibility == Flexibility::None || unbalanceWork < iteration.tol;
    if (std::abs(dW) < iteration.tol) {
        if (job.singularSection >= 0 && flexibility != Flexibility::None &&
            !sectionsBearOut(job, vr))
            return Outcome::Unconverged;
        return balanced ? Outcome::Converged : Outcome::Settled;
    }
    return std::isfinite(dW) ? Outcome::Unconverged : Outcome::Failed;
}

/// Where a section's tangent is singular the element is all but free to deform its way, and the
/// work of a correction cannot tell whether the sections' deformations make up the basic ones or
/// their residuals do, taken at a stand-in flexibility: what the deformations that the sections
/// hold lack of the basic ones is measured by the initial stiffness.
bool ForceBeamColumn::sectionsBearOut(Determination& job, const BasicVector& vr) const {
    if (!job.initialStiffness)
        job.initialStiffness = initialBasicStiffness();
    BasicVector lack = work.v;
    lack -= vr;
    lack += job.residualDeformations;
    BasicVector forces(layout.numBasic);
    forces.addMatrixVector(0.0, *job.initialStiffness, lack, 1.0);
    return std::abs(lack.dot(forces)) < iteration.tol;
}

/// Adds a section's share to the element flexibility `f` and to the basic deformations `vr`, which
/// include what its remaining unbalance would add, and the work of that unbalance to
/// `unbalanceWork`.
bool ForceBeamColumn::integrateSection(int section, Flexibility flexibility, Matrix& f, Vector& vr,
                                       Vector& residuals, double& unbalanceWork) {
    SectionForceDeformation& law = *sections[section];
    const SectionInterpolation& b = interpolations[section];
    const int order = b.order();
    const Offsets at = offsets[section];
    double* const vs = work.vs.data() + at.vector;
    const double* const Ssr = work.Ssr.data() + at.vector;
    const double* const fs = work.fs.data() + at.matrix;

    double s[largestSectionOrder];
    for (int k = 0; k < order; ++k)
        s[k] = b.at(k, work.q) + loadForces[at.vector + k];

    if (flexibility != Flexibility::None) {
        const double* const predictor =
            flexibility == Flexibility::Current ? fs : law.getInitialFlexibility().data();
        for (int k = 0; k < order; ++k)
            vs[k] += unbalancedDeformation(k, order, predictor, s, Ssr);
    }
    if (law.setTrialSectionDeformation(Vector(vs, order)) < 0)
        return false;
    // A member that warps lets a section's mass density couple its first two resultants.
    if (layout.hasWarping() && order > 1)
        s[1] += law.getRho() * s[0];

    const double length = lengthOf(section);
    b.integrate(readSection(section, work), length, f);
    double unbalance = 0;
    for (int k = 0; k < order; ++k) {
        const double residual = unbalancedDeformation(k, order, fs, s, Ssr);
        b.integrate(k, length * (vs[k] + residual), vr);
        b.integrate(k, length * residual, residuals);
        unbalance += (s[k] - Ssr[k]) * residual;
    }
    unbalanceWork += std::abs(length * unbalance);
    return true;
}

const Matrix& ForceBeamColumn::readSection(int section, State& state) const {
    const Vector& forces = sections[section]->getStressResultant();
    std::copy(forces.begin(), forces.end(), state.Ssr.begin() + offsets[section].vector);
    const Matrix& flexibility = sections[section]->getSectionFlexibility();
    std::copy(flexibility.begin(), flexibility.end(), state.fs.begin() + offsets[section].matrix);
    return flexibility;
}

} // namespace velmora
