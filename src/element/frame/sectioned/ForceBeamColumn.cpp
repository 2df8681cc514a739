/*
 * Keeps the state of a force-based element and carries it through loading, commit, revert and
 * transfer. The trial, committed and working states share one flat layout of section data, which
 * allocateSectionState derives from the section orders. Loads gather through addLoad, and zeroLoad
 * clears them and withdraws a state that was determined only because they had been applied.
 * Whatever may move the sections raises sectionRevision, so that results kept for an earlier
 * position can be told from present ones.
 */
#include "element/frame/sectioned/ForceBeamColumn.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/response/ElementOutput.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace velmora {

namespace {

// The result is sized by the row count alone, so the matrix must be square.
BasicMatrix transposed(const Matrix& matrix) {
    BasicMatrix result(matrix.noRows());
    result.AssembleTranspose(matrix, 0, 0);
    return result;
}

} // namespace

// Members are initialised in the order of their declaration: trial comes before committed, work
// and beforeLoads, which copy its sizes.
ForceBeamColumn::ForceBeamColumn(const Kind& kind, Limits limits)
    : SectionedFrame(kind), trial(layout.numBasic), committed(trial), work(trial),
      loadDeformations(layout.numBasic), limits(limits), beforeLoads{trial} {}

ForceBeamColumn::ForceBeamColumn(int tag, const Kind& kind, Limits limits, const Member& member,
                                 const Parts& parts, const Iteration& iteration)
    : SectionedFrame(tag, kind, {member.nodes, member.rho}, parts), iteration(iteration),
      trial(layout.numBasic), committed(trial), work(trial), loadDeformations(layout.numBasic),
      limits(limits), beforeLoads{trial} {
    if (numSections() > limits.maxNumSections)
        fatalError("Error: ", getClassType(),
                   "::setSectionPointers -- max number of sections exceeded\n");
    copyTransformation(parts.transformation,
                       "Error: ", ": could not create copy of coordinate transformation object\n");
    // The states made above have no room for section data yet; this sizes them to the orders of
    // the sections.
    allocateSectionState();
}

// Section data lie end to end. Orders 2 and 3 give the vector offsets 0 and 2 and the matrix
// offsets 0 and 4, with 5 and 13 entries in all. Every state is replaced, so what the element held
// before is lost.
void ForceBeamColumn::allocateSectionState() {
    Offsets next{0, 0};
    offsets.clear();
    for (const auto& section : sections) {
        offsets.push_back(next);
        next.vector += section->getOrder();
        next.matrix += section->getOrder() * section->getOrder();
    }
    trial = State(layout.numBasic);
    trial.vs.resize(next.vector);
    trial.Ssr.resize(next.vector);
    trial.fs.resize(next.matrix);
    committed = work = beforeLoads.state = trial;
    determinedUnderLoads = false;
    loadForces.resize(next.vector);
}

std::span<const double> ForceBeamColumn::deformationsOf(const State& state, int section) const {
    return std::span(state.vs).subspan(offsets[section].vector, interpolations[section].order());
}

// With L = 4, xi = 0.25 gives atI = -0.75, atJ = 0.25 and shear = 0.25. The length must be known
// before this is asked.
SectionInterpolation::Coefficients ForceBeamColumn::coefficientsAt(double xi) const {
    return {.uniform = 1, .atI = xi - 1, .atJ = xi, .shear = 1 / L};
}

int ForceBeamColumn::connect() {
    ++sectionRevision;
    // A matrix without rows marks the initial stiffness as not formed; getInitialStiff then forms
    // it anew.
    initialStiffness = Matrix();
    partsChanged = true;
    const int result = SectionedFrame::connect();
    // The record holds no basic deformations: the nodes of a state just received give them.
    receivedAtCommit = result == 0 && status == Status::Received && nodesStandWhereCommitted();
    // The trial displacements can serve as committed ones here only because the nodes were found
    // standing where the state was committed.
    if (receivedAtCommit)
        committed.v = crdTransf->getBasicTrialDisp();
    return result;
}

void ForceBeamColumn::partChanged() {
    ++sectionRevision;
    initialStiffness = Matrix();
    partsChanged = true;
}

void ForceBeamColumn::reportDefect(Defect defect) const {
    report(getClassType(), "::setDomain(): ");
    if (defect == Defect::Transformation)
        report("Error initializing coordinate transformation\n");
    else if (defect == Defect::ZeroLength)
        report("Zero element length:", getTag(), "\n");
    else
        report("Nd2 or Nd1 incorrect dof \n");
}

int ForceBeamColumn::commitState() {
    // A received element has only a committed state, so a trial state must be determined before
    // there is anything to commit.
    if (status == Status::Received)
        update();
    // Asked before the sections commit, because current may still have to determine a state under
    // newly applied loads.
    const State& converged = current();
    // The state is about to be committed, so a later zeroLoad must not withdraw it.
    determinedUnderLoads = false;
    ++sectionRevision;
    if (const int result = SectionedFrame::commitState(); result != 0)
        return result;
    // Reached only when the base class has committed without an error; otherwise the old committed
    // state stays.
    committed = converged;
    return 0;
}

void ForceBeamColumn::imposeSectionDeformations(std::span<double> at) {
    ++sectionRevision;
    for (int i = 0; i < numSections(); ++i) {
        // Only the answers of the section are read back into trial, not the deformations. The
        // callers here pass trial.vs itself, so the two agree.
        sections[i]->setTrialSectionDeformation(
            Vector(at.data() + offsets[i].vector, sections[i]->getOrder()));
        readSection(i, trial);
    }
}

int ForceBeamColumn::revertToLastCommit() {
    // A received element's sections stand at the committed state they were received with; their
    // laws keep it through the trial at the committed deformations that follows.
    const int result = status == Status::Received ? BasicSystemFrame::revertToLastCommit()
                                                  : SectionedFrame::revertToLastCommit();
    // The copy comes first: the sections are then set to its deformations, and their answers
    // overwrite the forces and flexibilities in it.
    trial = committed;
    determinedUnderLoads = false;
    imposeSectionDeformations(trial.vs);
    status = Status::Fresh;
    return result;
}

int ForceBeamColumn::revertToStart() {
    ++sectionRevision;
    // Clears the committed state along with the trial one, and forgets that a state was determined
    // under applied loads.
    allocateSectionState();
    status = Status::Fresh;
    return SectionedFrame::revertToStart();
}

BasicMatrix ForceBeamColumn::initialBasicStiffness() const {
    BasicMatrix stiffness(layout.numBasic);
    if (getInitialFlexibility().Invert(stiffness) < 0) {
        // A flexibility that cannot be inverted is reported and answered with a zero matrix, not
        // with an error code.
        report(getClassType(), "::getInitialStiff() -- could not invert flexibility\n");
        stiffness.Zero();
    }
    return stiffness;
}

const Matrix& ForceBeamColumn::getInitialStiff() const {
    if (initialStiffness.noRows() == 0)
        initialStiffness = SectionedFrame::getInitialStiff();
    return initialStiffness;
}

void ForceBeamColumn::zeroLoad() {
    SectionedFrame::zeroLoad();
    memberLoads.clear();
    loadDeformations.Zero();
    loadsReapplied = true;
    // Reads the flag and clears it in one step, so the saved state comes back at most once.
    // Without the flag, trial is left by the last update and stays.
    if (std::exchange(determinedUnderLoads, false)) {
        trial = beforeLoads.state;
        // The loads and the mark for changed parts go back with the state, since they tell the
        // next determination what that state was found under.
        determinedLoads = beforeLoads.loads;
        partsChanged = beforeLoads.partsChanged;
        // The sections stand where the state that comes back has them.
        imposeSectionDeformations(trial.vs);
    }
}

// An unknown load gives -1, and one that does not act on the member gives 0 and leaves no trace.
// The rest are added to what earlier calls gathered, until zeroLoad clears it.
int ForceBeamColumn::addLoad(ElementalLoad& load, double loadFactor) {
    const auto applied = MemberLoad::read(load, loadFactor, layout);
    if (!applied) {
        reportUnknownLoad();
        return -1;
    }
    if (!applied->isOnMember())
        return 0;
    // The entry keeps the address of the load, which must therefore outlive it.
    memberLoads.push_back({*applied, loadFactor, &load});
    // Made once: room to keep the loads of the last determination through a query's.
    beforeLoads.loads.reserve(memberLoads.size());
    applied->addReactions(layout, L, loadReactions);
    addRuleLoadDeformations(load, loadFactor, loadDeformations);
    loadsReapplied = true;
    return 0;
}

BasicVector ForceBeamColumn::computeLoadDeformations() const {
    BasicVector v(layout.numBasic);
    // The condition also ends the loop at once when there are no member loads, and the result is
    // then zero.
    for (int i = 0; i < numSections() && !memberLoads.empty(); ++i) {
        SectionVector elastic(interpolations[i].order());
        elastic.addMatrixVector(0.0, sections[i]->getInitialFlexibility(),
                                memberLoadForces(memberLoads, i), 1.0);
        interpolations[i].integrate(elastic, lengthOf(i), v);
    }
    return v;
}

int ForceBeamColumn::plasticDeformations(Vector& plastic) const {
    // The argument must come in holding the total basic deformations. With 0.010 in total, 0.004
    // from the basic forces and 0.001 from the member loads, 0.005 is left.
    plastic.addMatrixVector(1.0, getInitialFlexibility(), current().q, -1.0);
    plastic -= computeLoadDeformations();
    return 0;
}

/// The deflection of each end from the tangent at the inflection point, by moment-area.
std::array<double, 2> ForceBeamColumn::tangentDrifts(const BendingPlane& plane) const {
    const State& state = current();
    const double LI = inflectionPoint(plane, state.q, L);
    const double momentI = state.q(plane.momentI);
    const double momentJ = state.q(plane.momentJ);
    // The planes are told apart by address, so the argument must refer into layout.planes and not
    // to a copy.
    const bool secondPlane = &plane != &layout.planes.front();
    std::array drifts{rule->getTangentDriftI(L, LI, momentI, momentJ, secondPlane),
                      rule->getTangentDriftJ(L, LI, momentI, momentJ, secondPlane)};
    for (int i = 0; i < numSections(); ++i) {
        // Negative on the side of end I. With L = 10, LI = 4 and a section at 0.2, the arm is -2;
        // a curvature of 0.01 over a length of 1 adds -0.02 to the drift at I.
        const double arm = locations[i] * L - LI;
        for (int k = 0; k < interpolations[i].order(); ++k)
            if (interpolations[i].code(k) == plane.momentCode)
                drifts[arm < 0 ? 0 : 1] += lengthOf(i) * deformationsOf(state, i)[k] * arm;
    }
    return drifts;
}

int ForceBeamColumn::getResponse(int responseID, Information& info) {
    const auto planes = layout.planes;
    switch (responseID) {
    case FrameResponse::TangentDrift: {
        const auto [zAtI, zAtJ] = tangentDrifts(planes.front());
        if (!layout.inSpace())
            return info.setVector({zAtI, zAtJ});
        const auto [yAtI, yAtJ] = tangentDrifts(planes.back());
        return info.setVector({zAtI, zAtJ, yAtI, yAtJ});
    }
    default: return SectionedFrame::getResponse(responseID, info);
    }
}

void ForceBeamColumn::printHingeBlock(VLM_Stream& out, const char* title) const {
    BasicVector plastic = crdTransf->getBasicTrialDisp();
    // Takes trial directly and not through current, so that printing does not determine a state.
    // The end forces printed beside it are those of the committed state.
    plastic.addMatrixVector(1.0, getInitialFlexibility(), trial.q, -1.0);
    printHingeRotations(out, title, localForcesOf(committed.q), plastic);
}

int ForceBeamColumn::transferPartsAndState(Transfer& io, const MemberKey& transformationKey,
                                           const MemberKey& ruleKey, int count, int recordedStatus,
                                           const RecordTexts& texts,
                                           std::vector<double>* standing) {
    // The numbers of a received record are checked before they size or steer anything.
    if (count > limits.maxNumSections || iteration.maxIters < 1 ||
        recordedStatus < static_cast<int>(Status::Fresh) ||
        recordedStatus > static_cast<int>(Status::Received))
        return failedRecord(io, "ID data");
    if (const int result = transferParts(io, transformationKey, ruleKey, count, texts); result < 0)
        return result;
    // The layout depends on the section orders, so it waits until the sections have arrived, and
    // must be ready before the vectors below are read into it.
    if (io.receiving())
        allocateSectionState();

    BasicMatrix byRows = transposed(committed.kb);
    if (standing && io.receiving())
        standing->assign(committed.Ssr.size(), 0.0);
    const auto forces = standing ? std::span(committed.Ssr) : std::span<double>();
    const auto deformations = standing ? std::span(*standing) : std::span<double>();
    // The loads under which the state was determined: the first step after a restore corrects
    // the fixed-end forces only where the loads then differ, as the element that was sent does.
    std::vector<MemberLoad> loads = io.sending() ? determinedLoads : std::vector<MemberLoad>();
    // The count travels in the first vector, so the receiver can size the loads before it reads
    // their own record. With no loads, that second record is neither sent nor expected.
    int numLoads = static_cast<int>(loads.size());
    if (io.vector(getDbTag(), rho, iteration.tol, committed.q, byRows, committed.vs, rayleigh,
                  forces, deformations, io.ensureDbTag(loadsDbTag), numLoads) < 0 ||
        !io.resize(numLoads, loads) || (numLoads > 0 && io.vector(loadsDbTag, loads) < 0) ||
        !std::ranges::all_of(loads, &MemberLoad::hasShape))
        return failedRecord(io, "Vector data");
    if (io.receiving()) {
        determinedLoads = std::move(loads);
        // The record holds the stiffness by rows, so a second transposition restores it.
        committed.kb = transposed(byRows);
        trial = committed;
        determinedUnderLoads = false;
        // An element that was never committed has no committed stiffness, and one new or
        // reverted asks its sections at the deformations that they have: either is received as
        // new, and its sections stand at the committed state they were received with. Any other
        // resumes the state that it was sent with.
        const bool determined =
            std::ranges::any_of(committed.kb, [](double entry) { return entry != 0; });
        // An element sent as Iterated arrives as Received if any entry of its stiffness differs
        // from zero, and as Fresh if all are zero.
        status = determined && recordedStatus != static_cast<int>(Status::Fresh) ? Status::Received
                                                                                 : Status::Fresh;
        receivedAtCommit = false;
    }
    // The status is settled before this, because connect tests it to decide whether the nodes give
    // the committed basic deformations.
    return reconnect(io);
}

} // namespace velmora
