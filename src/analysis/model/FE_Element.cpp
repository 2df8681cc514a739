/*
 * Turns one element's stiffness, damping, mass and forces into contributions ordered by equation
 * number. A wrapper is built from an element whose nodes already have DOF groups, then `setID`
 * resolves those groups through the model, and after that an integrator can be passed to
 * `getTangent` or `getResidual`. The integrator calls back into the `zero...` and `add...`
 * operations, which accumulate in `work`, and the finished matrix or vector is returned by
 * reference. Much of the remaining code guards against round-off where a tie puts two ends of a
 * very stiff element on one equation.
 */
#include "analysis/model/FE_Element.h"

#include "analysis/integrator/Integrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/SharedWork.h"
#include "core/Error.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/parameter/HistoryOmissions.h"

#include <algorithm>
#include <span>
#include <vector>

namespace velmora {

namespace {

// The pool is static, so wrappers with the same DOF count receive the same work object. The
// constructor keeps the reference for the wrapper's lifetime.
SharedWork& elementWork(int size) {
    static SharedWorkPool areas;
    return areas.ofSize(size);
}

template <class... Parts>
[[noreturn]] void refuse(Element& element, const Parts&... reason) {
    report(reason...);
    theErrorStream << element;
    fatalError();
}

// Runs while the arguments of the delegated constructor are evaluated, so a count of zero or less
// stops the program before a work area of that size is requested.
int checkedNumDOF(Element& element) {
    if (element.getNumDOF() <= 0)
        refuse(element, "FE_Element::FE_Element(Element *)  element must have 1 dof ");
    return element.getNumDOF();
}

} // namespace

FE_Element::FE_Element(int tag, ID groupTags, int ndof)
    : TaggedObject(tag), myDOF_Groups(std::move(groupTags)), myID(ndof), work(elementWork(ndof)) {}

// Delegates first so that `myID` and `work` have their size, then checks the domain and the nodes.
// Group tags are stored instead of pointers; `setID` looks them up in the model later.
FE_Element::FE_Element(int tag, Element& element)
    : FE_Element(tag, ID(element.getNumExternalNodes()), checkedNumDOF(element)) {
    myEle = &element;
    if (!element.getDomain())
        refuse(element, "FATAL FE_Element::FE_Element() - element has no domain ");

    int position = 0;
    for (const Node* node : element.getNodePtrs()) {
        if (!node->getDOF_GroupPtr())
            fatalError("FATAL FE_Element::FE_Element() - Node: ", node->getTag(),
                       " has no DOF_Group associated with it\n");
        myDOF_Groups(position++) = node->getDOF_GroupPtr()->getTag();
    }
}

// Lays the groups' equation numbers end to end in the order of the element's nodes: two groups of
// 3 fill positions 0 to 2 and 3 to 5. A negative return (-1 no model, -2 unknown group, -3 more
// group DOFs than rows) can leave `myID` partly rewritten.
int FE_Element::setID() {
    if (!theModel)
        return fail(-1, "WARNING FE_Element::setID() - no AnalysisModel set\n");

    int position = 0;
    // Cleared first so that moved DOFs from an earlier numbering do not survive a renumbering.
    movedEntries = ID();
    for (const int groupTag : myDOF_Groups) {
        const DOF_Group* group = theModel->getDOF_Group(groupTag);
        if (!group)
            return fail(-2, "WARNING FE_Element::setID: 0 DOF_Group Pointer\n");
        const ID& moved = group->getMovedEntries();
        for (int i = 0; i < group->getID().Size(); ++i) {
            if (position == myID.Size())
                return fail(-3, "WARNING FE_Element::setID() - numDOF and",
                            " number of dof at the DOF_Groups\n");
            // `moved` may be empty or hold negative entries for unknowns that are not moved. This
            // has to come before the next statement, which advances `position`.
            if (i < moved.Size() && moved(i) >= 0)
                markMoved(movedEntries, myID.Size(), position, moved(i));
            myID(position++) = group->getID()(i);
        }
    }
    // Groups that supply fewer DOFs than the element has rows leave a tail, which is marked as
    // having no equation.
    while (position < myID.Size())
        myID(position++) = DOF_Group::fixed;
    return 0;
}

// The integrator is remembered because `getTangForce` and `getLastResponse` use it later without
// being given one.
const Matrix& FE_Element::getTangent(Integrator* integrator) {
    if (integrator) {
        theIntegrator = integrator;
        integrator->formEleTangent(*this);
    }
    return work.matrix;
}

// Negative numbers do not count as repeats: {4, -1, 4} gives true, {-1, -1, 3} gives false.
bool FE_Element::repeatsAnEquation() const {
    for (int i = 0; i < myID.Size(); ++i)
        for (int p = 0; p < i; ++p)
            if (myID(i) >= 0 && myID(p) == myID(i))
                return true;
    return false;
}

// Collects the rows that share an equation, then tests each block of group rows by group columns,
// which is what lands on one system entry. With IDs {5, -1, 5, 7}, `places` becomes {0, 2, 3} and
// `groupStart` {0, 2, 3}: equation 5 owns rows 0 and 2, equation 7 owns row 3.
const Matrix& FE_Element::withoutCancelledEntries(const Matrix& matrix) const {
    const ID& id = myID;
    const int size = std::min({id.Size(), matrix.noRows(), matrix.noCols()});
    if (!repeatsAnEquation())
        return matrix;
    // The places of each equation, one group after another.
    static std::vector<int> places, groupStart;
    places.clear();
    groupStart.clear();
    for (int i = 0; i < size; ++i) {
        // Rows without an equation start as seen, so they join no group and their entries are
        // copied unchanged.
        bool seen = id(i) < 0;
        for (int p = 0; p < i && !seen; ++p)
            seen = id(p) == id(i);
        if (seen)
            continue;
        groupStart.push_back(static_cast<int>(places.size()));
        for (int k = i; k < size; ++k)
            if (id(k) == id(i))
                places.push_back(k);
    }
    // The closing offset gives the last group an end, so `group(g)` can read `groupStart[g + 1]`
    // for it too.
    groupStart.push_back(static_cast<int>(places.size()));
    const std::span<const int> all(places);
    const auto group = [&](std::size_t g) {
        return all.subspan(groupStart[g], groupStart[g + 1] - groupStart[g]);
    };
    // Whether the entries sum to 0 with every step exact, as Knuth's two-sum tells.
    const auto cancels = [&](std::span<const int> rows, std::span<const int> columns) {
        // The two-sum expression is the rounding error of `next`. For k, -k, -k, k the running sum
        // is k, 0, -k, 0 with no error, so the block cancels. An infinite or NaN entry makes the
        // error NaN, which compares unequal to 0 and keeps the block. Compiling with
        // floating-point reassociation would reduce the expression to 0 and defeat the test.
        double sum = 0.0;
        for (const int k : columns)
            for (const int i : rows) {
                const double entry = matrix(i, k), next = sum + entry, back = next - sum;
                if ((sum - (next - back)) + (entry - back) != 0.0)
                    return false;
                sum = next;
            }
        return sum == 0.0;
    };
    // Blocks that are already zero are skipped so that they cause no copy; a copy tells the caller
    // that something was left out.
    const auto holdsEntries = [&](std::span<const int> rows, std::span<const int> columns) {
        for (const int k : columns)
            for (const int i : rows)
                if (matrix(i, k) != 0.0)
                    return true;
        return false;
    };
    static SharedWorkPool pool;
    Matrix* kept = nullptr;
    const std::size_t numGroups = groupStart.size() - 1;
    for (std::size_t c = 0; c < numGroups; ++c)
        for (std::size_t r = 0; r < numGroups; ++r) {
            const std::span<const int> rows = group(r), columns = group(c);
            // A block of one row and one column has nothing to cancel against.
            if (rows.size() + columns.size() <= 2 || !holdsEntries(rows, columns) ||
                !cancels(rows, columns))
                continue;
            if (!kept) {
                // Copied only at the first cancelled block. The tests go on reading `matrix`, and
                // the argument stays unmodified.
                kept = &pool.ofSize(matrix.noRows()).matrix;
                *kept = matrix;
            }
            for (const int k : columns)
                for (const int i : rows)
                    (*kept)(i, k) = 0.0;
        }
    return kept ? *kept : matrix;
}

const Matrix& FE_Element::dampingWithoutCancelledEntries(double fact, bool& leftOut) {
    zeroTangent();
    addCToTang(fact);
    const Matrix& damping = getTangent(nullptr);
    const Matrix& kept = withoutCancelledEntries(damping);
    // Comparing addresses is enough, because `withoutCancelledEntries` returns its argument itself
    // when it drops nothing.
    leftOut = &kept != &damping;
    if (!leftOut || !dampsByItsPartsAlone())
        return kept;
    // The sum needs a pool of its own: the loop below reuses both `work.matrix` and the matrix
    // that `withoutCancelledEntries` returns.
    static SharedWorkPool pool;
    Matrix& sum = pool.ofSize(kept.noRows()).matrix;
    sum.Zero();
    forEachDampingPart([&](const Matrix& term, double factor) {
        // Each part is built alone in `work.matrix` and passed through `getTangent(nullptr)`, so
        // that a subclass's override applies to it as it did to the whole. With `fact` 2 and a
        // factor of 0.1 the term enters times 0.2.
        zeroTangent();
        work.matrix.addMatrix(1.0, term, fact * factor);
        sum.addMatrix(1.0, withoutCancelledEntries(getTangent(nullptr)), 1.0);
    });
    return sum;
}

template <class Add>
void FE_Element::forEachDampingPart(Add add) const {
    myEle->forEachDampingTerm(add);
    if (const Matrix* own = myEle->getOwnDamp())
        add(*own, 1.0);
}

bool FE_Element::dampsByItsPartsAlone() const {
    if (!myEle)
        return false;
    // Two pools, because one pool would hand out the same matrix for both requests of equal size.
    static SharedWorkPool dampings, sums;
    const int size = myEle->getNumDOF();
    // The damping is kept before the parts are asked for, which may share its storage.
    Matrix &damping = dampings.ofSize(size).matrix, &parts = sums.ofSize(size).matrix;
    damping = myEle->getDamp();
    parts.Zero();
    forEachDampingPart(
        [&parts](const Matrix& part, double factor) { parts.addMatrix(1.0, part, factor); });
    // Exact equality is intended: if the parts differ from the damping matrix even by round-off,
    // callers use the whole matrix instead.
    return damping == parts;
}

void FE_Element::setStiffnessScale(double scale) {
    if (theModel)
        theModel->setStiffnessScale(*this, scale);
}

// A wrapper without a model is unscaled, and `setStiffnessScale` has no effect on it.
double FE_Element::stiffnessScale() const {
    return theModel ? theModel->stiffnessScaleOf(*this) : 1.0;
}

bool FE_Element::multiplyElementStiffnessExactly(std::span<const long double> displacements,
                                                 std::span<long double> forces) const {
    if (!myEle || myEle->getNumDOF() != work.matrix.noRows() ||
        !myEle->multiplyStiffnessExactly(displacements, forces))
        return false;
    if (const double scale = stiffnessScale(); scale != 1.0)
        for (long double& force : forces)
            force *= scale;
    return true;
}

bool FE_Element::multiplyStiffnessExactly(std::span<const long double> displacements,
                                          std::span<long double> forces) {
    // The forces are not passed through `toEquations` here, so the number of equations must match
    // the element's own DOF count.
    return myID.Size() == work.matrix.noRows() &&
           multiplyElementStiffnessExactly(displacements, forces);
}

bool FE_Element::multipliesByOneRigidity() const {
    return myEle && myEle->multipliesByOneRigidity();
}

// `work.vector` holds forces on the element's own DOFs; `toEquations` converts them last, after
// the integrator has finished adding.
const Vector& FE_Element::getResidual(Integrator* integrator) {
    if (integrator) {
        theIntegrator = integrator;
        integrator->formEleResidual(*this);
    }
    return toEquations(work.vector);
}

void FE_Element::zeroTangent() {
    work.matrix.Zero();
}

// `contributes` also protects the dereference of `myEle`, and with a factor of 0 the element is
// not asked for its stiffness at all.
void FE_Element::addKToTang(double fact) {
    if (contributes(fact))
        work.matrix.addMatrix(1.0, myEle->getTangentStiff(), fact * stiffnessScale());
}

void FE_Element::addKiToTang(double fact) {
    if (contributes(fact))
        work.matrix.addMatrix(1.0, myEle->getInitialStiff(), fact * stiffnessScale());
}

// The stiffness scale is not applied here, so softening an element for the modes leaves its
// damping as it is.
void FE_Element::addCToTang(double fact) {
    if (contributes(fact))
        work.matrix.addMatrix(1.0, myEle->getDamp(), fact);
}

bool FE_Element::hasMass() const {
    if (!myEle)
        return false;
    const Matrix& mass = myEle->getMass();
    return !std::all_of(mass.data(), mass.data() + mass.numEntries(),
                        [](double entry) { return entry == 0.0; });
}

void FE_Element::addMToTang(double fact) {
    if (contributes(fact))
        work.matrix.addMatrix(1.0, myEle->getMass(), fact);
}

// The element may have no stored matrix for `numP`, in which case nothing is added.
void FE_Element::addKpToTang(double fact, int numP) {
    if (!contributes(fact))
        return;
    if (const Matrix* previous = myEle->getPreviousK(numP))
        work.matrix.addMatrix(1.0, *previous, fact);
}

int FE_Element::storePreviousK(int numP) {
    return myEle ? myEle->storePreviousK(numP) : 0;
}

void FE_Element::zeroResidual() {
    work.vector.Zero();
}

void FE_Element::addRtoResidual(double fact) {
    if (contributes(fact))
        work.vector.addVector(1.0, myEle->getResistingForce(), -fact);
}

void FE_Element::addRLessLoadToResidual(double fact) {
    if (contributes(fact))
        work.vector.addVector(1.0, myEle->getResistingForceLessLoad(), -fact);
}

void FE_Element::addRIncInertiaToResidual(double fact) {
    if (contributes(fact))
        work.vector.addVector(1.0, myEle->getResistingForceIncInertia(), -fact);
}

// Enters with the sign of `fact`, unlike the resisting forces above, which are subtracted.
void FE_Element::addM_Force(const Vector& accel, double fact) {
    if (contributes(fact))
        addProduct(myEle->getMass(), accel, fact);
}

// Reads the nodes directly instead of a system-wide vector, so DOFs without an equation contribute
// their trial accelerations too. The nodes' DOFs must add up to the size of the mass matrix.
void FE_Element::addM_ForceOfNodes(double fact) {
    if (!contributes(fact))
        return;
    Vector& accel = work.gathered;
    int position = 0;
    for (const Node* node : myEle->getNodePtrs())
        for (const double value : node->getTrialAccel())
            accel(position++) = value;
    work.vector.addMatrixVector(1.0, myEle->getMass(), accel, fact);
}

void FE_Element::addD_Force(const Vector& vel, double fact) {
    if (!contributes(fact))
        return;
    // As in the tangent (`dampingWithoutCancelledEntries`), the Rayleigh terms and the own dampers
    // of an element whose ends a tie puts on one DOF are taken apart, so that each one's k·x - k·x
    // there is 0.
    if (!repeatsAnEquation() || !dampsByItsPartsAlone()) {
        addProduct(myEle->getDamp(), vel, fact);
        return;
    }
    // These terms are added before the strain check below, since a motion that strains nothing can
    // still give them a force; returning earlier would lose it.
    myEle->forEachDampingTerm(
        [&](const Matrix& term, double factor) { addProduct(term, vel, fact * factor); }, false);
    if (myEle->strainsNothing(toElementDOFs(vel)))
        return;
    const auto add = [&](const Matrix& term, double factor) {
        addStiffnessProduct(term, vel, fact * factor);
    };
    myEle->forEachStiffnessDampingTerm(add);
    if (const Matrix* own = myEle->getOwnDamp())
        add(*own, 1.0);
}

// The null check in `contributes` must stay first, because the strain check already dereferences
// `myEle`.
void FE_Element::addK_Force(const Vector& disp, double fact) {
    if (contributes(fact) && !myEle->strainsNothing(toElementDOFs(disp)))
        addStiffnessProduct(myEle->getTangentStiff(), disp, fact * stiffnessScale());
}

// Rebuilds the tangent with the remembered integrator, or uses the one last built when there is
// none. The product takes `work.matrix`, which is in the element's own DOFs, and only the
// resulting force is converted. A factor of 0 yields zeros.
const Vector& FE_Element::getTangForce(const Vector& x, double fact) {
    zeroResidual();
    if (fact != 0.0) {
        getTangent(theIntegrator);
        addProduct(work.matrix, x, fact);
    }
    return toEquations(work.vector);
}

const Vector& FE_Element::getKForce(const Vector& x, double fact) {
    zeroResidual();
    addK_Force(x, fact);
    return toEquations(work.vector);
}

const Vector& FE_Element::getKiForce(const Vector& x, double fact) {
    zeroResidual();
    if (contributes(fact) && !myEle->strainsNothing(toElementDOFs(x)))
        addStiffnessProduct(myEle->getInitialStiff(), x, fact * stiffnessScale());
    return toEquations(work.vector);
}

const Vector& FE_Element::getDForce(const Vector& x, double fact) {
    zeroResidual();
    addD_Force(x, fact);
    return toEquations(work.vector);
}

const Vector& FE_Element::getMForce(const Vector& x, double fact) {
    zeroResidual();
    addM_Force(x, fact);
    return toEquations(work.vector);
}

int FE_Element::updateElement() {
    return myEle ? myEle->update() : 0;
}

// Zeroed first, so a wrapper without an integrator returns zeros after the warning. In this class
// the storage is `work.vector`, so a residual held there is overwritten.
const Vector& FE_Element::getLastResponse() {
    Vector& response = equationVector();
    response.Zero();
    if (!theIntegrator)
        report("WARNING  FE_Element::getLastResponse()", " No Integrator yet passed\n");
    else if (theIntegrator->getLastResponse(response, myID) < 0)
        report("WARNING FE_Element::getLastResponse(void)",
               " - the Integrator had problems with getLastResponse()\n");
    return response;
}

void FE_Element::addResistingForceSensitivity(int gradNumber, double fact) {
    if (myEle)
        work.vector.addVector(1.0, myEle->getResistingForceSensitivity(gradNumber), -fact);
}

void FE_Element::addM_ForceSensitivity(int gradNumber, const Vector& accel, double fact) {
    if (contributes(fact))
        addProduct(myEle->getMassSensitivity(gradNumber), accel, fact);
}

void FE_Element::addD_ForceSensitivity(int gradNumber, const Vector& vel, double fact) {
    if (contributes(fact))
        addProduct(myEle->getDampSensitivity(gradNumber), vel, fact);
}

int FE_Element::commitSensitivity(int gradNumber, int numGrads) {
    if (myEle) {
        // Must remain a named object: its scope has to span the `commitSensitivity` call.
        const HistoryOmissions::Committing committing(myEle->getTag());
        myEle->commitSensitivity(gradNumber, numGrads);
    }
    return 0;
}

// Products with a system-wide vector get their values through here, so overriding it changes what
// the mass, damping and stiffness forces are multiplied by.
const Vector& FE_Element::toElementDOFs(const Vector& x) {
    return work.gather(x, myID, movedEntries);
}

Vector& FE_Element::equationVector() {
    return work.vector;
}

// With 100 already in the residual, adding 1e30 and then -1e30 would leave 0; forming the product
// first gives 0 and keeps the 100. The leading 0.0 discards what an earlier call left in the
// shared vector.
void FE_Element::addProduct(const Matrix& matrix, const Vector& x, double fact) {
    // The product is formed apart: at ends that move as one, k·x - k·x of a bar of 1e30 is 0, but
    // summed into what the residual holds already, k·x alone eats that first.
    static SharedWorkPool products;
    Vector& product = products.ofSize(work.vector.Size()).vector;
    product.addMatrixVector(0.0, matrix, toElementDOFs(x), fact);
    work.vector += product;
}

// Kept apart from `addProduct` because mass terms must see the full motion, while stiffness terms
// see what the element's `stiffnessMotion` makes of it.
void FE_Element::addStiffnessProduct(const Matrix& matrix, const Vector& x, double fact) {
    static SharedWorkPool products;
    Vector& product = products.ofSize(work.vector.Size()).vector;
    product.addMatrixVector(0.0, matrix, myEle->stiffnessMotion(toElementDOFs(x)), fact);
    work.vector += product;
}

} // namespace velmora
