#include "analysis/handler/transformation/TransformationFE.h"

#include "analysis/model/DOF_Group.h"
#include "analysis/model/SharedWork.h"
#include "core/Error.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <algorithm>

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

    myID = ID(numTransformedDOF);
    static SharedWorkPool pool;
    transformed = &pool.ofSize(numTransformedDOF);
}

const std::vector<TransformationFE::Entry>& TransformationFE::entriesOfT() const {
    static std::vector<Entry> entries;
    entries.clear();
    int firstDof = 0;
    int firstUnknown = 0;
    for (DOF_Group* group : theDOFs) {
        const Matrix* T = group->getT();
        for (int column = 0; column < group->getNumDOF(); ++column) {
            if (!T) {
                entries.push_back({firstDof + column, firstUnknown + column, 1.0});
                continue;
            }
            for (int row = 0; row < T->noRows(); ++row)
                if (const double value = (*T)(row, column); value != 0.0)
                    entries.push_back({firstDof + row, firstUnknown + column, value});
        }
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
    for (const Entry& right : entries)
        for (const Entry& left : entries)
            tangent(left.unknown, right.unknown) +=
                left.value * K(left.elementDof, right.elementDof) * right.value;
    return tangent;
}

const Vector& TransformationFE::toElementDOFs(const Vector& x) {
    const Vector& unknowns = transformed->gather(x, myID, movedEntries);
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
    return transformed->vector;
}

bool TransformationFE::multiplyStiffnessExactly(std::span<const long double> displacements,
                                                std::span<long double> forces) {
    const auto size = static_cast<std::size_t>(myID.Size());
    const auto numDOF = static_cast<std::size_t>(work.matrix.noRows());
    if (size == 0 || displacements.size() % size != 0 || forces.size() != displacements.size())
        return false;
    const std::size_t count = displacements.size() / size;
    std::vector<long double> own(count * numDOF, 0.0L), ownForces(count * numDOF);
    const std::vector<Entry>& entries = entriesOfT();
    for (std::size_t set = 0; set < count; ++set)
        for (const Entry& entry : entries)
            own[set * numDOF + entry.elementDof] +=
                static_cast<long double>(entry.value) * displacements[set * size + entry.unknown];
    if (!multiplyElementStiffnessExactly(own, ownForces))
        return false;
    std::fill(forces.begin(), forces.end(), 0.0L);
    for (std::size_t set = 0; set < count; ++set)
        for (const Entry& entry : entries)
            forces[set * size + entry.unknown] +=
                static_cast<long double>(entry.value) * ownForces[set * numDOF + entry.elementDof];
    return true;
}

} // namespace velmora
