/*
 * Lets a routine with by-address arguments act as an element of the domain. For a request, the
 * nodal values are packed into work arrays, the routine is run on them together with the common
 * block, and the matrix or vector returned is a view of those arrays. The arrays serve all
 * elements of this kind, so a result lasts until the next request by any of them. A node count of
 * zero marks an element without a usable domain, and its getters return 1 x 1 placeholders.
 */
#include "element/external/fElement.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/external/ElementRoutines.h"

#include <algorithm>

namespace velmora {

namespace {

/// The arrays that every element of this kind hands its routine, grown to the largest element.
/// The matrix and vector of a request view s and r at the element's DOF count.
struct WorkArrays {
    std::vector<double> s, r, ul, xl, tl;
    std::vector<int> ix;
    Matrix matrix;
    Vector vector;
    Matrix emptyMatrix{1, 1};
    Vector emptyVector{1};

    // Makes room for one element: 2 nodes with 2 DOFs and 2 coordinates need 16 entries in s, 4 in
    // r, 24 in ul and 4 in xl. The arrays do not shrink. The views are set again each time,
    // because growing can move the storage and the previous element may have had another DOF
    // count.
    void fit(int nst, int nen, int ndm) {
        const auto grow = [](auto& array, int size) {
            if (array.size() < static_cast<std::size_t>(size))
                array.resize(static_cast<std::size_t>(size));
        };
        grow(s, nst * nst);
        grow(r, nst);
        grow(ul, 6 * nst);
        grow(xl, ndm * nen);
        grow(tl, nst);
        grow(ix, nen);
        matrix.setData(s.data(), nst, nst);
        vector.setData(r.data(), nst);
    }
};

WorkArrays& work() {
    static WorkArrays arrays;
    return arrays;
}

// Types 3 and 4 share a routine. An unknown type gives null, which the callers report.
ElementRoutine routineOfType(int type) {
    switch (type) {
    case 1: return elmt01;
    case 2: return elmt02;
    case 3:
    case 4: return elmt03;
    case 5: return elmt05;
    default: return nullptr;
    }
}

} // namespace

fElement::fElement(int tag, int classTag, int elementType, int sizeD, std::span<const int> nodeTags,
                   int ndm, int ndf, int nh1, int nh3)
    : Element(tag, classTag, nodeTags), data(std::max(sizeD, 0)), elementType(elementType),
      ndf(ndf), nen(static_cast<int>(nodeTags.size())), ndm(ndm), nh1(std::max(nh1, 0)),
      nh3(std::max(nh3, 0)) {
    // The history is laid out as nh1 committed values, nh1 trial values and nh3 further ones. The
    // members are named through this because the parameters of the same name hide them and may
    // still be negative.
    h.assign(static_cast<std::size_t>(2 * this->nh1 + this->nh3), 0.0);
}

int fElement::setDomain(Domain* domain) {
    // Zero counts make the getters treat the element as unconnected after a failure.
    const auto leave = [&] {
        nen = ndm = ndf = 0;
        return -1;
    };
    if (domain == nullptr) {
        Element::setDomain(nullptr);
        nen = ndm = ndf = 0;
        return 0;
    }
    if (Element::setDomain(domain) < 0)
        return leave();
    const int count = externalNodes.Size();
    // The first node sets the dimension and DOF count, and the others must match it, since the
    // routine's arrays have one stride for all nodes.
    for (int i = 0; i < count; ++i) {
        const Node& n = node(i);
        if (i == 0) {
            ndm = n.getCrds().Size();
            ndf = n.getNumberDOF();
            continue;
        }
        const char* problem = n.getCrds().Size() != ndm ? " not in correct dimension "
                              : n.getNumberDOF() != ndf ? " does not have correct #DOF "
                                                        : nullptr;
        if (problem != nullptr) {
            report("WARNING fElement::setDomain(Domain *theDomain) - node: ", externalNodes(i),
                   problem, "for ele ", getTag(), "\n");
            return leave();
        }
    }
    nen = count;
    // With the previous displacements at zero, the first increment since the last call equals the
    // whole trial displacement.
    u.assign(static_cast<std::size_t>(nen * ndf), 0.0);
    load = Vector(nen * ndf);
    return 0;
}

// Nothing is computed here. The count of updates since the last commit or revert is passed to the
// routine with the next request.
int fElement::update() {
    ++iterationCount;
    return 0;
}

int fElement::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        report("fElement::commitState () - failed in base class");
    // Trial history becomes committed: with nh1 = 3, h[3] to h[5] go to h[0] to h[2]. The nh3
    // values have a single copy and stay put. This happens even when the base class reports a
    // failure.
    std::copy_n(h.begin() + nh1, nh1, h.begin());
    iterationCount = 0;
    return result;
}

int fElement::revertToLastCommit() {
    // The opposite copy to the one in commitState: the trial values start again from the committed
    // ones.
    std::copy_n(h.begin(), nh1, h.begin() + nh1);
    iterationCount = 0;
    return 0;
}

// Packs tags, coordinates and six blocks of nodal values, and returns the DOF count for request to
// compare. It also has a side effect: the previous displacements move up to the present ones, so a
// second call at the same trial state finds zeros in block 3.
int fElement::readyfRoutine(bool dynamic) const {
    const int nst = nen * ndf;
    WorkArrays& w = work();
    w.fit(nst, nen, ndm);
    for (int i = 0, x = 0; i < nen; ++i) {
        const Node& n = node(i);
        w.ix[static_cast<std::size_t>(i)] = n.getTag();
        const Vector& coordinates = n.getCrds();
        for (int c = 0; c < coordinates.Size(); ++c)
            w.xl[static_cast<std::size_t>(x++)] = coordinates(c);
        const Vector& trial = n.getTrialDisp();
        const Vector& committed = n.getDisp();
        for (int j = 0; j < ndf; ++j) {
            const int k = i * ndf + j;
            // Blocks are numbered from 1. With nst = 4, the first DOF of the second node has k =
            // 2, and its acceleration in block 5 is at index 18, where elmt02 looks for it.
            const auto block = [&](int b) -> double& {
                return w.ul[static_cast<std::size_t>((b - 1) * nst + k)];
            };
            double& previous = u[static_cast<std::size_t>(k)];
            block(1) = trial(j);
            block(2) = trial(j) - committed(j);
            block(3) = trial(j) - previous;
            previous = trial(j);
            block(4) = dynamic ? n.getTrialVel()(j) : 0.0;
            block(5) = dynamic ? n.getTrialAccel()(j) : 0.0;
            block(6) = dynamic ? n.getVel()(j) : 0.0;
        }
    }
    return nst;
}

// Runs the routine between filling the block and reading the history back, so a request can change
// the trial history. The DOF count is passed by address and returned as the routine left it.
int fElement::invokefRoutine(int ior, int iow, std::array<double, 3> ctan, int task) const {
    int NH1 = 1, NH2 = 1, NH3 = 1;
    // Positions count from 1: nh1 = 3 gives 1, 4 and 7 for the committed, trial and further
    // values.
    if (nh1 > 0) {
        NH2 = nh1 + 1;
        NH3 = 2 * nh1 + 1;
    }
    int size = 2 * nh1 + nh3;
    int numNodes = nen, tag = getTag(), count = iterationCount;
    double ignored = 0.0;
    fillCommon(&numNodes, &ignored, &tag, &ior, &iow, &NH1, &NH2, &NH3, &size, h.data(),
               ctan.data(), &count);
    int nst = nen * ndf;
    if (nst == 0)
        return 0;
    const ElementRoutine routine = routineOfType(elementType);
    if (routine == nullptr) {
        report("fElement::invokefRoutine() unknown element type ", elementType, "\n");
    } else {
        WorkArrays& w = work();
        int dofs = ndf, dimension = ndm;
        // The routine signature has no const, hence the cast: a routine called from here must
        // leave the data unchanged.
        routine(const_cast<double*>(data.data()), w.ul.data(), w.xl.data(), w.ix.data(),
                w.tl.data(), w.s.data(), w.r.data(), &dofs, &dimension, &nst, &task);
    }
    // The positions come back into locals, so the element's own counts stay as they are.
    getCommon(&NH1, &NH3, &size, h.data());
    return nst;
}

// Asks the routine how much history it needs. Size 0 keeps history values from being copied either
// way, and the three positions start at zero, so a routine that sets none leaves the element
// without history. The counts it does leave become nh1 and nh3, and h is rebuilt with zeros.
int fElement::invokefInit(int task, int iow) {
    int numNodes = nen, tag = getTag(), ior = 0, zero = 0, size = 0, count = iterationCount;
    double ignored = 0.0;
    std::array<double, 3> ctan{};
    fillCommon(&numNodes, &ignored, &tag, &ior, &iow, &zero, &zero, &zero, &size, h.data(),
               ctan.data(), &count);
    int nst = nen * ndf;
    if (nst != 0) {
        const ElementRoutine routine = routineOfType(elementType);
        if (routine == nullptr) {
            report("fElement::invokefRoutine() unknown element type ", elementType, "\n");
        } else {
            WorkArrays& w = work();
            w.fit(nst, nen, ndm);
            int dofs = ndf, dimension = ndm;
            routine(data.data(), w.ul.data(), w.xl.data(), w.ix.data(), w.tl.data(), w.s.data(),
                    w.r.data(), &dofs, &dimension, &nst, &task);
            if (nst < 0)
                fatalError("FATAL: fElement::invokefInit() - element ", getTag(),
                           " routine gave nst ", nst, "\n");
        }
    }
    getCommon(&nh1, &nh3, &size, h.data());
    h.assign(static_cast<std::size_t>(2 * nh1 + nh3), 0.0);
    return 0;
}

void fElement::request(const char* name, bool dynamic, std::array<double, 3> ctan, int task,
                       bool zeroMatrix, bool zeroVector) const {
    // This has to come before the clearing, because it fits the arrays and points the two views at
    // them with this element's size.
    const int ready = readyfRoutine(dynamic);
    WorkArrays& w = work();
    if (zeroMatrix)
        w.matrix.Zero();
    if (zeroVector)
        w.vector.Zero();
    const int invoked = invokefRoutine(0, 0, ctan, task);
    // A routine that changed the DOF count would have filled the arrays by another layout than the
    // views assume.
    if (invoked != ready)
        fatalError("FATAL fElement::", name, "() problems with incompatable nst", " ready: ", ready,
                   " invoke: ", invoked, "\n");
}

const Matrix& fElement::getTangentStiff() const {
    if (nen == 0)
        return work().emptyMatrix;
    request("getTangentStiff", false, {1, 0, 0}, 3, true, false);
    return work().matrix;
}

const Matrix& fElement::getInitialStiff() const {
    // The copy is needed because the shared matrix is overwritten by the next request. It holds
    // the tangent of the first call and is not renewed.
    if (!initialStiffness)
        initialStiffness = getTangentStiff();
    return *initialStiffness;
}

const Matrix& fElement::getDamp() const {
    if (nen == 0)
        return work().emptyMatrix;
    request("getDamp", true, {0, 1, 0}, 3, true, false);
    return work().matrix;
}

const Matrix& fElement::getMass() const {
    if (nen == 0)
        return work().emptyMatrix;
    // Both outputs are cleared, since elmt02 writes just the diagonal of the matrix at this task
    // and also fills the vector.
    request("getMass", true, {0, 0, 1}, 5, true, true);
    return work().matrix;
}

void fElement::zeroLoad() {
    load.Zero();
}

int fElement::addLoad(ElementalLoad&, double) {
    return fail(-1, "fElement::addLoad - load type unknown for truss with tag: ", getTag(), "\n");
}

int fElement::addInertiaLoadToUnbalance(const Vector& accel) {
    if (nen == 0)
        return 0;
    const Matrix& M = getMass();
    // The shared vector is borrowed for the nodal accelerations. It has to be filled after
    // getMass, which writes to it as well. The load then loses M times the acceleration: a mass of
    // 15 and an acceleration of 2 lower an entry by 30.
    Vector& R = work().vector;
    for (int i = 0; i < nen; ++i) {
        const Vector& Raccel = node(i).getRV(accel);
        for (int j = 0; j < ndf; ++j)
            R(i * ndf + j) = Raccel(j);
    }
    if (load.Size() != nen * ndf)
        load = Vector(nen * ndf);
    load.addMatrixVector(1.0, M, R, -1.0);
    return 0;
}

const Vector& fElement::getResistingForce() const {
    if (nen == 0)
        return work().emptyVector;
    request("getResistingForce", false, {0, 0, 0}, 6, false, true);
    Vector& P = work().vector;
    // The routine returns the negative of the resisting force, so the sign is turned before the
    // load is taken off: a residual of 6 and a load of 2 give -8.
    P *= -1.0;
    P -= load;
    return P;
}

const Vector& fElement::getResistingForceIncInertia() const {
    if (nen == 0)
        return work().emptyVector;
    request("getResistingForceIncInertia", true, {0, 0, 0}, 6, false, true);
    Vector& P = work().vector;
    P *= -1.0;
    return P;
}

void fElement::Print(VLM_Stream& out, int) {
    out << "fElement::Print() - can only print to cerr at present\n";
    if (nen == 0)
        return;
    readyfRoutine(false);
    // Task 4 makes the routine write its own report, which goes to the message stream and not to
    // out.
    invokefRoutine(-1, 1, {0, 0, 0}, 4);
}

int fElement::transfer(Transfer& io) {
    return fail(-1, io.pick("fElement::sendSelf() - not yet implemented\n",
                            "fElement::recvSelf() - not yet implemented\n"));
}

// Selects routine type 2 with three data values and no history. The values are stored in the order
// in which elmt02 reads them.
fElmt02::fElmt02(int tag, int iNode, int jNode, double A, double E, double rho)
    : fElement(tag, classTag, 2, 3, std::array{iNode, jNode}, 2, 2, 0, 0) {
    data(0) = A;
    data(1) = E;
    data(2) = rho;
}

int fElmt02::setDomain(Domain* domain) {
    // Removal from the domain also ends here, as there are then no nodes to check.
    if (const int result = fElement::setDomain(domain); result != 0 || domain == nullptr)
        return result;
    // The routine reads two coordinates and two displacements of each node.
    for (int i = 0; i < 2; ++i)
        if (node(i).getCrds().Size() < 2 || node(i).getNumberDOF() < 2)
            return fail(-1, "WARNING fElmt02::setDomain() - node ", externalNodes(i),
                        " of truss element ", getTag(), " needs 2 coordinates and 2 dof\n");
    Vector difference = node(1).getCrds();
    difference.addVector(1.0, node(0).getCrds(), -1.0);
    // Coincident nodes would make elmt02 divide by a zero length.
    if (difference.Norm() == 0.0)
        return fail(-1, "WARNING fElmt02::setDomain() - truss element ", getTag(),
                    " has its two nodes at one point\n");
    return 0;
}

} // namespace velmora
