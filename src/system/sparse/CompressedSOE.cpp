#include "system/sparse/CompressedSOE.h"

#include "core/Matrix.h"
#include "core/graph/Graph.h"

namespace velmora {

void CompressedSOE::layOut(const Graph& graph) {
    A = {.start = {0}};
    A.index.reserve(graph.getNumVertex() + 2 * static_cast<std::size_t>(graph.getNumEdge()));
    for (const Vertex& vertex : graph.getVertices()) {
        const ID& coupled = vertex.getAdjacency();
        const int* afterDiagonal =
            std::upper_bound(coupled.begin(), coupled.end(), vertex.getTag());
        A.index.insert(A.index.end(), coupled.begin(), afterDiagonal);
        A.index.push_back(vertex.getTag());
        A.index.insert(A.index.end(), afterDiagonal, coupled.end());
        A.start.push_back(static_cast<int>(A.index.size()));
    }
    A.values.resize(A.index.size());
}

void CompressedSOE::zeroStorage() {
    std::fill(A.values.begin(), A.values.end(), 0.0);
}

void CompressedSOE::assemble(const Matrix& m, const ID& id, double fact) {
    // With the element's equations in ascending order, one pass along a run finds them all.
    sorted.clear();
    for (int i = 0; i < id.Size(); ++i)
        if (isEquation(id(i)))
            sorted.emplace_back(id(i), i);
    std::sort(sorted.begin(), sorted.end());

    for (const auto& [run, j] : sorted) {
        int k = A.start[run];
        const int last = A.start[run + 1] - 1;
        for (const auto& [equation, i] : sorted) {
            while (k < last && A.index[k] < equation)
                ++k;
            if (A.index[k] == equation)
                A.values[k] += fact * (runs == Runs::Columns ? m(i, j) : m(j, i));
        }
    }
}

} // namespace velmora
