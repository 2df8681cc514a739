/*
 * Describes a linear problem by small matrices, so that a test can size a system with `graph`,
 * fill it with `addTo` and check it against `dense`.
 */
#pragma once

#include "core/Matrix.h"
#include "core/graph/Graph.h"

#include <vector>

namespace velmora {

/// Element matrices with their equation numbers, for handing to any system.
struct Assembly {
    struct Piece {
        Matrix matrix;
        ID equations;
    };

    // Equations that no piece touches get a vertex too.
    Graph graph() const {
        Graph result;
        for (int equation = 0; equation < size; ++equation)
            result.addVertex(Vertex(equation, equation));
        std::vector<const ID*> cliques;
        for (const Piece& piece : pieces)
            cliques.push_back(&piece.equations);
        result.addCliques(cliques);
        return result;
    }

    // Negative equation numbers are dropped, and repeated ones add up.
    Matrix dense() const {
        Matrix result(size, size);
        for (const auto& [matrix, id] : pieces)
            for (int i = 0; i < id.Size(); ++i)
                for (int j = 0; j < id.Size(); ++j)
                    if (id(i) >= 0 && id(j) >= 0)
                        result(id(i), id(j)) += matrix(i, j);
        return result;
    }

    // Zeroes the matrix first, so a second call replaces the first.
    template <class System>
    void addTo(System& system, double factor = 1.0) const {
        system.zeroA();
        for (const Piece& piece : pieces)
            system.addA(piece.matrix, piece.equations, factor);
    }

    int size = 0;
    std::vector<Piece> pieces;
};

/// `n` unit springs in a row, held at the first end.
inline Assembly springChain(int n) {
    // The first spring has equations -1 and 0, which holds it: two springs give {{2, -1}, {-1,
    // 1}}.
    Assembly chain{n};
    for (int i = 0; i < n; ++i)
        chain.pieces.push_back({Matrix{{1, -1}, {-1, 1}}, ID{i - 1, i}});
    return chain;
}

} // namespace velmora
