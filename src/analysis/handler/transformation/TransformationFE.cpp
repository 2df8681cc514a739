/*
 * Wraps an element for which some node's group may have a T of its own. `entriesOfT` joins the
 * matrices of all the groups into one sparse list that leads from the unknowns to the element's
 * DOFs. The other methods run through that list, forwards for displacements, transposed for forces
 * and on both sides for the tangent. The groups must exist before the wrapper, which takes their
 * pointers and sizes in the order of the element's nodes.
 */
#include "analysis/handler/transformation/TransformationFE.h"

#include "analysis/model/DOF_Group.h"
#include "analysis/model/SharedWork.h"
#include "core/Error.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <algorithm>
#include <numeric>

namespace velmora {

TransformationFE::TransformationFE(int tag, Element& element) : FE_Element(tag, element) {
    int numNodeDOF = 0;
    int numTransformedDOF = 0;
    for (const Node* node : element.getNodePtrs()) {
        theDOFs.push_back(node->getDOF_GroupPtr());
        numNodeDOF += node->getNumberDOF();
        numTransformedDOF += theDOFs.back()->getNumDOF();
    }
    if (numNodeDOF > element.getNumDOF())
        fatalError(
            "WARNING TransformationFE::setID() - numDOF and number of dof at the DOF_Groups\n");

    // One place for each unknown of each group, so a DOF that two of the nodes retain has a place
    // in both parts.
    myID = ID(numTransformedDOF);
    static SharedWorkPool pool;
    transformed = &pool.ofSize(numTransformedDOF);
}

// Built anew on each call because a time-varying T may have changed. The list is shared by all
// wrappers, so the reference holds only until the next call.
const std::vector<TransformationFE::Entry>& TransformationFE::entriesOfT() const {
    static std::vector<Entry> entries;
    entries.clear();
    int firstDof = 0;
    int firstUnknown = 0;
    for (DOF_Group* group : theDOFs) {
        const Matrix* T = group->getT();
        // Columns form the outer loop so that the unknowns come in ascending order, which
        // `multiplyStiffnessExactly` requires.
        for (int column = 0; column < group->getNumDOF(); ++column) {
            if (!T) {
                // A group without a T has its node's DOFs as unknowns, which makes its part an
                // identity.
                entries.push_back({firstDof + column, firstUnknown + column, 1.0});
                continue;
            }
            for (int row = 0; row < T->noRows(); ++row)
                if (const double value = (*T)(row, column); value != 0.0)
                    entries.push_back({firstDof + row, firstUnknown + column, value});
        }
        // Rows and columns advance separately. After a plain node of 2 DOFs, entry (2, 3) of a 3
        // by 4 T leads from unknown 5 to element DOF 4; a third node would start at DOF 5 and
        // unknown 6.
        firstDof += T ? T->noRows() : group->getNumDOF();
        firstUnknown += group->getNumDOF();
    }
    return entries;
}

const Matrix& TransformationFE::getTangent(Integrator* integrator) {
    const Matrix& K = FE_Element::getTangent(integrator);
    const std::vector<Entry>& entries = entriesOfT();
    Matrix& tangent = transformed->matrix;
    tangent.Zero();
    // Sums Tᵀ K T over non-zero entries alone. A stiffness of 100 between two DOFs that each
    // follow their unknown by 0.5 adds 25.
    for (const Entry& right : entries)
        for (const Entry& left : entries)
            tangent(left.unknown, right.unknown) +=
                left.value * K(left.elementDof, right.elementDof) * right.value;
    return tangent;
}

const Vector& TransformationFE::toElementDOFs(const Vector& x) {
    const Vector& unknowns = transformed->gather(x, myID, movedEntries);
    // Several entries can add to one element DOF, so the sum has to start from zero.
    work.gathered.Zero();
    for (const Entry& entry : entriesOfT())
        work.gathered(entry.elementDof) += entry.value * unknowns(entry.unknown);
    return work.gathered;
}

const Vector& TransformationFE::toEquations(const Vector& force) {
    Vector& result = transformed->vector;
    result.Zero();
    for (const Entry& entry : entriesOfT())
        result(entry.unknown) += entry.value * force(entry.elementDof);
    return result;
}

Vector& TransformationFE::equationVector() {
    // The vector that `toEquations` fills, with one value for each unknown and not for each
    // element DOF.
    return transformed->vector;
}

bool TransformationFE::multiplyStiffnessExactly(std::span<const long double> displacements,
                                                std::span<long double> forces) {
    const auto size = static_cast<std::size_t>(myID.Size());
    const auto numDOF = static_cast<std::size_t>(work.matrix.noRows());
    // Both spans hold whole sets of unknowns one after another: 36 displacements for 12 unknowns
    // are 3 sets.
    if (size == 0 || displacements.size() % size != 0 || forces.size() != displacements.size())
        return false;
    const std::size_t count = displacements.size() / size;
    // Made once, as the element writes each of its forces; a term of a displacement of 0 adds
    // nothing to a sum, as the columns of unit displacements that the check of the modes
    // multiplies are.
    static std::vector<long double> own, ownForces;
    own.resize(count * numDOF);
    ownForces.resize(count * numDOF);
    const std::vector<Entry>& entries = entriesOfT();
    // Where each unknown's entries begin, as they come one unknown after another: a unit
    // displacement walks the entries of its own unknown alone, in the order of them all.
    static std::vector<std::size_t> runs;
    runs.assign(size + 1, 0);
    int previous = 0;
    for (const Entry& entry : entries) {
        if (entry.unknown < previous || static_cast<std::size_t>(entry.unknown) >= size)
            return false;
        previous = entry.unknown;
        ++runs[static_cast<std::size_t>(entry.unknown) + 1];
    }
    // Turns the counts into starts. Entries on unknowns 0, 0 and 2 of three give the counts 0, 2,
    // 0, 1 and the starts 0, 2, 2, 3, so the run of unknown 1 is empty.
    std::partial_sum(runs.begin(), runs.end(), runs.begin());
    for (std::size_t set = 0; set < count; ++set) {
        long double* into = own.data() + set * numDOF;
        // The buffer outlives the call and may hold displacements of an earlier one.
        std::fill_n(into, numDOF, 0.0L);
        for (std::size_t unknown = 0; unknown < size; ++unknown)
            if (const long double displacement = displacements[set * size + unknown];
                displacement != 0.0L)
                for (std::size_t e = runs[unknown]; e < runs[unknown + 1]; ++e)
                    into[entries[e].elementDof] +=
                        static_cast<long double>(entries[e].value) * displacement;
    }
    // `forces` is written only after this succeeds, so each return of false leaves it untouched.
    if (!multiplyElementStiffnessExactly(own, ownForces))
        return false;
    // Each unknown's force, summed over its entries, 0 where it has none.
    for (std::size_t set = 0; set < count; ++set) {
        long double* into = forces.data() + set * size;
        const long double* from = ownForces.data() + set * numDOF;
        for (std::size_t unknown = 0; unknown < size; ++unknown) {
            long double force = 0.0L;
            // The same runs, now used as Tᵀ: each element force is weighted by the coefficient
            // with which its DOF follows the unknown.
            for (std::size_t e = runs[unknown]; e < runs[unknown + 1]; ++e)
                force += static_cast<long double>(entries[e].value) * from[entries[e].elementDof];
            into[unknown] = force;
        }
    }
    return true;
}

} // namespace velmora
