/*
 * Assembles matrices straight into the permuted factor storage, factors it in place, and carries
 * right-hand sides into elimination order and back. `layOut` fixes the permutation; the later
 * methods translate through its `newIndex` (equation to position) or `perm` (position to
 * equation). The factors overwrite the assembled values, so the diagonal has to be read before
 * `factor`, and `substitute` needs a factorisation that succeeded.
 */
#include "system/cholesky/SymSparseLinSOE.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/graph/Graph.h"
#include "system/DeterminantSign.h"
#include "system/cholesky/Orderings.h"

namespace velmora {
namespace {

// `None`, like any value without a case of its own, takes `unordered`, which is given only the
// number of equations and so cannot use the graph's connections.
BlockPartition partitionOf(const Graph& graph, SymSparseLinSOE::Ordering method) {
    using enum SymSparseLinSOE::Ordering;
    switch (method) {
    case MinimumDegree: return BlockPartition::postordered(graph, multipleMinimumDegree(graph));
    case Separator: return BlockPartition::postordered(graph, separatorOrdering(graph));
    case ReverseCuthillMcKee: return BlockPartition::postordered(graph, reverseCuthillMcKee(graph));
    default: return BlockPartition::unordered(graph.getNumVertex());
    }
}

} // namespace

SymSparseLinSOE::SymSparseLinSOE(Ordering orderingMethod)
    : LinearSOE(classTag, {.addA = "::addA()  - Matrix and ID not of similiar sizes\n",
                           .addB = sparseTexts.addB}),
      orderingMethod(orderingMethod) {
    setSolver(std::make_unique<SymSparseLinSolver>());
}

void SymSparseLinSOE::layOut(const Graph& graph) {
    A.symFactorization(graph, partitionOf(graph, orderingMethod));
}

// Only the upper triangle of `m` is read, so `m` has to be symmetric. Rows and columns whose id is
// not an equation are left out.
void SymSparseLinSOE::assemble(const Matrix& m, const ID& id, double fact) {
    const std::vector<int>& newIndex = A.partition().newIndex;
    places.clear();
    for (int i = 0; i < id.Size(); ++i)
        if (isEquation(id(i)))
            places.emplace_back(newIndex[id(i)], i);
    // Increasing positions let `find` go on from the segment it last reached, and let the inner
    // loop stop at the first column past the diagonal. Positions 7, 2, 5 become 2, 5, 7, and row 5
    // then visits columns 2 and 5.
    std::sort(places.begin(), places.end());

    // The entries are found and asked for first, so that the storage's misses of the cache wait
    // together; then each entry gets its term, in the same order.
    terms.clear();
    for (const auto& [row, i] : places) {
        SparseCholesky::Run run{};
        int segment = 0;
        // Between two places of one equation, both triangles fall on the diagonal.
        for (const auto& [column, j] : places) {
            if (column > row)
                break;
            // Neighbouring columns often share a run, so the search is repeated only when the
            // column lies outside the current one. A column outside the structure yields a run
            // that does not hold it, and gets no term.
            if (!run.holds(column))
                run = A.find(row, column, segment);
            if (run.holds(column)) {
                double* const entry = run.at(column);
                __builtin_prefetch(entry, 1);
                terms.emplace_back(entry, fact * m(std::min(i, j), std::max(i, j)));
            }
        }
    }
    // An equation that occurs twice in `id` puts the same entry in the list several times, so the
    // terms have to be added one by one.
    for (const auto& [entry, term] : terms)
        *entry += term;
}

void SymSparseLinSOE::readDiagonal(std::vector<double>& diagonal) {
    // Before the factorisation, D holds the diagonal as it was assembled.
    const std::vector<int>& newIndex = A.partition().newIndex;
    const std::span<const double> assembled = A.pivots();
    diagonal.resize(newIndex.size());
    for (std::size_t equation = 0; equation < newIndex.size(); ++equation)
        diagonal[equation] = assembled[newIndex[equation]];
}

int SymSparseLinSolver::factor() {
    SparseCholesky& A = theSOE->A;
    const bool factored = A.pfsfct(refusesRoundOff(), raisesRoundOffPivots());
    const int position = A.refusedPosition();
    const int equation = position >= 0 ? A.partition().perm[position] : -1;
    // This is told after a success too, with -1 for no equation, so that the singularity noted for
    // an earlier matrix does not linger.
    noteSingular(equation, A.refusedForRoundOff());
    // Round-off is tested before `factored`, because that refusal has a message of its own with
    // the pivot and its diagonal; a zero pivot goes on to the general failure below.
    if (A.refusedForRoundOff())
        return refuseRoundOffPivot("SymSparseLinSolver", equation, A.refusedPivot(),
                                   A.assembledDiagonal(position));
    if (!factored)
        return fail(-1, "In SymSparseLinSolver: error in factorization.\n");
    // The symmetric reordering leaves the sign as it is.
    DeterminantSign sign;
    for (const double pivot : theSOE->A.pivots())
        sign.pivot(pivot);
    // The failures have returned by now, so the sign of the last matrix that was factored survives
    // them.
    determinantSign = sign.value();
    return 0;
}

bool SymSparseLinSolver::symmetricPivots(std::vector<double>& pivots) const {
    const std::vector<int>& newIndex = theSOE->A.partition().newIndex;
    const std::span<const double> inOrder = theSOE->A.pivots();
    pivots.resize(newIndex.size());
    for (std::size_t equation = 0; equation < newIndex.size(); ++equation)
        pivots[equation] = inOrder[newIndex[equation]];
    return true;
}

// All of `b` is copied into `work` before `x` is written, and the solution overwrites `work` in
// place.
int SymSparseLinSolver::substitute(const Vector& b, Vector& x) {
    const std::vector<int>& newIndex = theSOE->A.partition().newIndex;
    work.resize(b.Size());
    for (int equation = 0; equation < b.Size(); ++equation)
        work(newIndex[equation]) = b(equation);
    theSOE->A.symSparseSolve(work.data());
    for (int equation = 0; equation < b.Size(); ++equation)
        x(equation) = work(newIndex[equation]);
    return 0;
}

int SymSparseLinSolver::substitute(Matrix& vectors) {
    const std::vector<int>& newIndex = theSOE->A.partition().newIndex;
    const int n = vectors.noRows(), numVectors = vectors.noCols();
    vectorsInOrder.resize(static_cast<std::size_t>(n) * numVectors);
    // The values of one equation start at its position times `numVectors`: with 2 vectors,
    // position 3 holds its values at 6 and 7. This is the layout that `symSparseSolve` expects.
    const auto at = [&](int equation) {
        return &vectorsInOrder[static_cast<std::size_t>(newIndex[equation]) * numVectors];
    };
    for (int equation = 0; equation < n; ++equation)
        for (int j = 0; j < numVectors; ++j)
            at(equation)[j] = vectors(equation, j);
    theSOE->A.symSparseSolve(vectorsInOrder.data(), numVectors);
    for (int equation = 0; equation < n; ++equation)
        for (int j = 0; j < numVectors; ++j)
            vectors(equation, j) = at(equation)[j];
    return 0;
}

} // namespace velmora
