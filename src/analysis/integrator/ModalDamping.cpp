/*
 * Turns damping ratios given by mode into a force on the right-hand side or a matrix in the
 * tangent. Both `addForce` and `addMatrix` first go through `setupModal`, which gathers each
 * mode's shape from the nodes, multiplies it by the mass of elements and DOF groups, and keeps the
 * products until something they depend on changes. The ratios are not kept with them but read at
 * every call. `dampingForces` is scratch space for both: the whole force in one, a single matrix
 * column in the other.
 */
#include "analysis/integrator/ModalDamping.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmora {

namespace {

/// A mode by equation. Nodes that came after the eigen analysis stand still in it.
Vector shapeOf(AnalysisModel& model, int mode, int numEqn) {
    Vector shape(numEqn);
    for (Node& node : model.getDomain()->getNodes()) {
        const DOF_Group* group = node.getDOF_GroupPtr();
        if (!group || !node.hasEigenvectors() || mode >= node.getEigenvectors().noCols())
            continue;
        // A negative equation number means the DOF has no unknown, so its eigenvector entry has no
        // place in the shape.
        for (int dof = 0; dof < node.getNumberDOF(); ++dof)
            if (const int equation = group->getEquationOf(dof); equation >= 0)
                shape(equation) = node.getEigenvectors()(dof, mode);
    }
    return shape;
}

/// Adds the force at its equations and, past them, at the moved and rated DOFs that it holds.
void assemble(Vector& product, const Vector& force, const ID& equations, const ID& moved) {
    product.Assemble(force, equations);
    for (int i = 0; i < moved.Size(); ++i)
        if (moved(i) >= 0 && moved(i) < product.Size())
            product(moved(i)) += force(i);
}

/// M x, by equation and then for each moved and each rated DOF.
Vector massTimes(AnalysisModel& model, const Vector& x) {
    // With 10 equations, 2 moved DOFs and 1 rated one the product has 13 entries: 0 to 9 by
    // equation, 10 and 11 moved, 12 rated. `setupModal` and `addForce` rely on this order.
    Vector product(x.Size() + std::ssize(model.getMovedDOFs()) + std::ssize(model.getRatedDOFs()));
    for (FE_Element& element : model.getFEs())
        assemble(product, element.getMForce(x, 1.0), element.getID(), element.getMovedEntries());
    for (DOF_Group& group : model.getDOFs())
        assemble(product, group.getM_Force(x, 1.0), group.getID(), group.getMovedEntries());
    return product;
}

} // namespace

const Vector* ModalDamping::setupModal(AnalysisModel& model, int numEqn) {
    const Vector* ratios = model.getModalDampingFactors();
    if (!ratios)
        return nullptr;
    const Vector& eigenvalues = model.getEigenvalues();
    // Only the number of ratios is compared: their values are not part of `modes`, so a changed
    // ratio needs no rebuild. A new numbering is not detected here, which is why `invalidate` has
    // to be called for it.
    if (isCurrent && numRatios == ratios->Size() && eigenvalueCopy == eigenvalues &&
        modelStamp == model.getMatricesStamp())
        return ratios;

    // Cleared before the work starts, so that a rebuild abandoned halfway is not taken for a
    // finished one.
    isCurrent = false;
    modes.clear();
    for (int i = 0; i < std::min(eigenvalues.Size(), ratios->Size()); ++i) {
        const Vector shape = shapeOf(model, i, numEqn);
        const Vector product = massTimes(model, shape);
        Vector massTimesShape(numEqn);
        Vector movedTimesShape(product.Size() - numEqn);
        massTimesShape.Extract(product, 0);
        movedTimesShape.Extract(product, numEqn);
        const double modalMass = shape.dot(massTimesShape);
        // The square root and the division need both values positive. An eigenvalue of 4 and a
        // modal mass of 2 give 2 * 2 / 2 = 2. Since modes can be skipped, each keeps its index `i`
        // to find its ratio later.
        if (eigenvalues(i) > 0.0 && std::isfinite(eigenvalues(i)) && modalMass > 0.0)
            modes.push_back({i, std::move(massTimesShape), std::move(movedTimesShape),
                             2.0 * std::sqrt(eigenvalues(i)) / modalMass});
    }
    // The identity map, which lets `addForce` hand over its vector with entry k meant for equation
    // k.
    allEquations = ID(numEqn);
    std::iota(allEquations.begin(), allEquations.end(), 0);
    dampingForces.resize(numEqn);
    eigenvalueCopy = eigenvalues;
    numRatios = ratios->Size();
    modelStamp = model.getMatricesStamp();
    isCurrent = true;
    return ratios;
}

int ModalDamping::addForce(AnalysisModel& model, LinearSOE& system, const Vector& velocity,
                           double factor) {
    const Vector* ratios = factor == 0.0 ? nullptr : setupModal(model, system.getNumEqn());
    if (!ratios)
        return 0;

    const auto rated = model.getRatedDOFs();
    dampingForces.Zero();
    for (const Mode& mode : modes) {
        const double damping = (*ratios)(mode.index) * mode.dampingPerRatio;
        // The mode's share of the motion, (M phi)' v, taken first over the equations and then over
        // the supports and rated DOFs.
        double modalVelocity = mode.massTimesShape.dot(velocity);
        const int numEqn = mode.massTimesShape.Size();
        const int numMoved = mode.movedTimesShape.Size() - std::ssize(rated);
        // The velocity may come with or without the moved DOFs after the equations; its length
        // tells which. Without them their part is left out.
        if (velocity.Size() == numEqn + numMoved)
            for (int k = 0; k < numMoved; ++k)
                modalVelocity += mode.movedTimesShape(k) * velocity(numEqn + k);
        for (int k = 0; k < std::ssize(rated); ++k)
            modalVelocity +=
                mode.movedTimesShape(numMoved + k) * rated[k].node->getTrialVel()(rated[k].dof);
        // A ratio of 0.05 with a `dampingPerRatio` of 2 gives 0.1; at a modal velocity of 3 the
        // mode adds 0.3 M phi.
        dampingForces.addVector(1.0, mode.massTimesShape, damping * modalVelocity);
    }
    return system.addB(dampingForces, allEquations, -factor);
}

bool ModalDamping::fitsWhole(const LinearSOE& system) const {
    // C couples every two equations on which some M phi is not zero. A matrix that holds the
    // coupling of the first of them with each of the others holds all of it, since the systems
    // lay out columns of one piece, their diagonal included, over a symmetric graph.
    const auto coupled = [this](int equation) {
        return std::ranges::any_of(
            modes, [equation](const Mode& mode) { return mode.massTimesShape(equation) != 0.0; });
    };
    // The first coupled equation stands for all the others, so one pass over the columns is
    // enough. Without modes nothing is coupled and the answer is true.
    int first = -1;
    for (int k = 0; k < system.getNumEqn(); ++k) {
        if (!coupled(k))
            continue;
        if (first < 0)
            first = k;
        const auto [top, bottom] = system.getStoredRows(k);
        if (top >= bottom)
            return false;
        // The pair (`first`, k) may be stored in either of two columns. With `first` = 2 and k =
        // 7, column 7 holds it if its rows start at 2 or above; failing that, column 2 must reach
        // past row 7.
        if (top > first && k >= system.getStoredRows(first).last)
            return false;
    }
    return true;
}

int ModalDamping::addMatrix(AnalysisModel& model, LinearSOE& system, double factor) {
    const Vector* ratios = factor == 0.0 ? nullptr : setupModal(model, system.getNumEqn());
    // Must follow `setupModal`, since `fitsWhole` reads `modes`. With no ratios or a zero factor
    // there is nothing to leave out, so the matrix counts as whole.
    matrixWhole = !ratios || fitsWhole(system);
    if (!ratios)
        return 0;

    Vector& column = dampingForces;
    for (int k = 0; k < column.Size(); ++k) {
        const auto [first, last] = system.getStoredRows(k);
        if (first >= last)
            continue;
        // Only the stored rows are cleared and filled. Entries outside them still hold values from
        // earlier columns and mean nothing for this one.
        std::fill(column.begin() + first, column.begin() + last, 0.0);
        for (const Mode& mode : modes) {
            // Entry (row, k) of C is the sum over the modes of ratio * `dampingPerRatio` * (M
            // phi)(k) * (M phi)(row); all but the last factor is fixed within a column.
            const double scale =
                (*ratios)(mode.index) * mode.dampingPerRatio * mode.massTimesShape(k);
            for (int row = first; row < last; ++row)
                column(row) += scale * mode.massTimesShape(row);
        }
        if (system.addColA(column, k, factor) < 0)
            return -1;
    }
    return 0;
}

} // namespace velmora
