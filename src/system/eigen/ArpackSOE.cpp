#include "system/eigen/ArpackSOE.h"

#include "analysis/equations/LinearSOE.h"
#include "core/Error.h"
#include "core/graph/Graph.h"
#include "system/eigen/ArpackSolver.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ArpackSOE::ArpackSOE(double shift)
    : EigenSOE(classTag, std::make_unique<ArpackSolver>(this)), shift(shift) {}

int ArpackSOE::setLinearSOE(LinearSOE& system) {
    theSOE = &system;
    return 0;
}

int ArpackSOE::setSize(const Graph& graph) {
    if (!theSOE)
        return -1;
    M.clear();
    int largestTag = graph.getFreeTag() - 1;
    const int result = processes.findLargest(largestTag);
    size = largestTag + 1;
    return result;
}

bool ArpackSOE::checkLinked(const char* operation) const {
    if (!theSOE)
        report("ArpackSOE::", operation, "() - no SOE set\n");
    return theSOE;
}

void ArpackSOE::zeroA() {
    largestStiffness = 0.0;
    if (checkLinked("zeroA"))
        theSOE->zeroA();
}

void ArpackSOE::zeroM() {
    if (checkLinked("zeroM"))
        M.clear();
}

int ArpackSOE::addA(const Matrix& m, const ID& id, double fact) {
    for (int i = 0; i < std::min(m.noRows(), m.noCols()); ++i)
        largestStiffness = std::max(largestStiffness, std::abs(fact * m(i, i)));
    return checkLinked("addA") ? theSOE->addA(m, id, fact) : -1;
}

int ArpackSOE::addM(const Matrix& m, const ID& id, double) {
    if (!checkLinked("addM") || addA(m, id, -shift) < 0)
        return -1;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "ArpackSOE::addM() - Matrix and ID not of similar sizes\n");
    const auto isEquation = [this](int number) { return number >= 0 && number < size; };
    for (int j = 0; j < id.Size(); ++j)
        for (int i = 0; i < id.Size(); ++i)
            if (m(i, j) != 0.0 && isEquation(id(i)) && isEquation(id(j)))
                M.push_back({id(i), id(j), m(i, j)});
    return 0;
}

int ArpackSOE::multiplyByMass(const Vector& x, Vector& y) {
    y.Zero();
    for (const auto& [row, column, value] : M)
        y(row) += value * x(column);
    return processes.sum(y);
}

int ArpackSOE::solveShifted(Vector& y) {
    if (processes.isCooperating())
        theSOE->zeroB();
    else if (theSOE->setB(y) < 0)
        return -1;
    if (theSOE->solve() < 0 || !theSOE->getX().isFinite())
        return -1;
    y = theSOE->getX();
    return 0;
}

int ArpackSOE::numEquationsWithMass() const {
    if (processes.getProcessID() >= 0)
        return size;
    std::vector<bool> hasMass(size);
    for (const MassEntry& entry : M)
        hasMass[entry.row] = true;
    return static_cast<int>(std::count(hasMass.begin(), hasMass.end(), true));
}

double ArpackSOE::highestModeScale() const {
    double scale = 0.0;
    for (const auto& [row, column, value] : M)
        if (row == column)
            scale = std::max(scale, largestStiffness / std::abs(value));
    return scale;
}

} // namespace velmora
