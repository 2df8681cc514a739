#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "system/Assembly.h"
#include "system/cholesky/BlockPartition.h"
#include "system/cholesky/Orderings.h"
#include "system/cholesky/SymSparseLinSOE.h"
#include "system/profile/ProfileSPDLinSOE.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velmora {
namespace {

using Ordering = SymSparseLinSOE::Ordering;

/// Eight-node cells on a grid of nx by ny by nz cells, with `numDofs` equations at a node, numbered
/// at random. The cells are symmetric, and their sum is diagonally dominant.
Assembly cells(int nx, int ny, int nz, int numDofs) {
    const auto node = [&](int i, int j, int k) { return i + (nx + 1) * (j + (ny + 1) * k); };
    Assembly result{node(nx, ny, nz) * numDofs + numDofs};
    ID number(result.size);
    std::iota(number.begin(), number.end(), 0);
    std::mt19937 random(result.size);
    std::shuffle(number.begin(), number.end(), random);
    std::uniform_real_distribution<double> coupling(-1, 1);

    const int size = 8 * numDofs;
    for (int k = 0; k < nz; ++k) {
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                ID equations(size);
                for (int corner = 0; corner < 8; ++corner)
                    for (int dof = 0; dof < numDofs; ++dof)
                        equations(corner * numDofs + dof) = number(
                            node(i + corner % 2, j + corner / 2 % 2, k + corner / 4) * numDofs +
                            dof);
                Matrix m(size, size);
                for (int a = 0; a < size; ++a) {
                    m(a, a) = 2.0 * size;
                    for (int b = 0; b < a; ++b)
                        m(a, b) = m(b, a) = coupling(random);
                }
                result.pieces.push_back({m, equations});
            }
        }
    }
    return result;
}

/// Lone equations, each joined to every equation of a core, which their cells fill.
Assembly fan(int numLeaves, int coreSize) {
    Assembly result{numLeaves + coreSize};
    std::mt19937 random(coreSize);
    std::uniform_real_distribution<double> coupling(-1, 1);
    for (int leaf = 0; leaf < numLeaves; ++leaf) {
        ID equations(coreSize + 1);
        std::iota(equations.begin(), equations.end(), numLeaves - 1);
        equations(0) = leaf;
        Matrix m(coreSize + 1, coreSize + 1);
        for (int a = 0; a <= coreSize; ++a) {
            m(a, a) = 2.0 * coreSize;
            for (int b = 0; b < a; ++b)
                m(a, b) = m(b, a) = coupling(random);
        }
        result.pieces.push_back({m, equations});
    }
    return result;
}

BlockPartition partitionOf(const Graph& graph, Ordering ordering) {
    switch (ordering) {
    case Ordering::MinimumDegree:
        return BlockPartition::postordered(graph, multipleMinimumDegree(graph));
    case Ordering::Separator: return BlockPartition::postordered(graph, separatorOrdering(graph));
    case Ordering::ReverseCuthillMcKee:
        return BlockPartition::postordered(graph, reverseCuthillMcKee(graph));
    default: return BlockPartition::unordered(graph.getNumVertex());
    }
}

struct BlockCase {
    const char* name;
    Assembly problem;
    Ordering ordering;
    int narrowestBlock, widestBlock; ///< at most, and at least
};

TEST(SparseCholesky, FactorsBlocksOfAnyWidthAsADenseFactorisationDoes) {
    ErrorCapture errors; // the separator ordering says when it is done
    const BlockCase cases[] = {
        {"a chain, a column to a block", springChain(40), Ordering::MinimumDegree, 1, 1},
        {"a chain as one profile", springChain(300), Ordering::None, 300, 300},
        {"cells of one equation", cells(7, 6, 5, 1), Ordering::MinimumDegree, 1, 35},
        {"cells of three, by separators", cells(5, 5, 6, 3), Ordering::Separator, 3, 100},
        // Its last block is wider than the columns eliminated at a time, and its
        // fronts are taller than the pieces that their products are taken in.
        {"cells of three, by degree", cells(6, 7, 8, 3), Ordering::MinimumDegree, 3, 260},
        {"cells as one block", cells(4, 4, 5, 3), Ordering::None, 450, 450},
        // Each lone equation updates more of the core than the products take at once.
        {"leaves on a core", fan(4, 900), Ordering::MinimumDegree, 1, 900},
    };
    for (const auto& [name, problem, ordering, narrowest, widest] : cases) {
        SCOPED_TRACE(name);
        const Graph graph = problem.graph();
        const BlockPartition blocks = partitionOf(graph, ordering);
        std::vector<int> widths;
        for (int block = 0; block < blocks.numBlocks(); ++block)
            widths.push_back(blocks.blockStart[block + 1] - blocks.blockStart[block]);
        EXPECT_LE(*std::min_element(widths.begin(), widths.end()), narrowest);
        EXPECT_GE(widths.back(), widest);

        SymSparseLinSOE system(ordering);
        ASSERT_EQ(system.setSize(graph), 0);
        problem.addTo(system);
        const Matrix A = problem.dense();
        const Vector b = A * scatter(problem.size, 1.0);
        Vector expected;
        ASSERT_EQ(A.Solve(b, expected), 0);
        system.setB(b);
        ASSERT_EQ(system.solve(), 0);
        EXPECT_TRUE(near(system.getX(), expected, 1e-12));
        // The work space stands after the first factorisation.
        EXPECT_EQ(countAllocations([&] {
                      problem.addTo(system);
                      system.solve();
                  }),
                  0);
        EXPECT_TRUE(near(system.getX(), expected, 1e-12));
    }
}

TEST(SparseCholesky, FactorsALongThinChainInLittleRoom) {
    // One block of a hundred thousand columns with a row of one entry each: written out in full
    // for its products, it would take 80 GB.
    const int n = 100000;
    const Assembly chain = springChain(n);
    SymSparseLinSOE system(Ordering::None);
    ASSERT_EQ(system.setSize(chain.graph()), 0);
    chain.addTo(system);
    Vector load(n);
    load(n - 1) = 1.0;
    system.setB(load);
    ASSERT_EQ(system.solve(), 0);
    // Each spring stretches by the load, to the round-off of a matrix whose condition is n².
    double worst = 0;
    for (int i = 0; i < n; ++i)
        worst = std::max(worst, std::abs(system.getX()(i) - (i + 1)) / (i + 1));
    EXPECT_LT(worst, 1e-7);
}

TEST(Orderings, MinimumDegreeBreaksTiesInItsOwnOrder) {
    // Among the ties of a regular mesh the fill turns on the order of elimination, so it is kept
    // to the equation: two equations a node, numbered at random, merge and go several at a time.
    EXPECT_EQ(
        multipleMinimumDegree(cells(2, 2, 1, 2).graph()),
        (std::vector<int>{30, 14, 23, 26, 27, 1,  17, 24, 25, 2,  3, 20, 18, 11, 12, 13, 6,  7,
                          15, 34, 16, 28, 31, 35, 5,  19, 21, 29, 8, 9,  10, 33, 0,  4,  22, 32}));

    // Vertices that list neighbours which do not list them give variables more elements than
    // their lists had room for.
    Graph oneSided;
    for (int tag = 0; tag < 12; ++tag) {
        Vertex vertex(tag, tag);
        vertex.addEdge((tag + 1) % 12);
        vertex.addEdge((tag + 5) % 12);
        if (tag % 3 == 0)
            vertex.addEdge((tag + 6) % 12);
        oneSided.addVertex(vertex, false);
    }
    EXPECT_EQ(multipleMinimumDegree(oneSided),
              (std::vector<int>{11, 10, 8, 7, 5, 2, 6, 4, 1, 3, 0, 9}));
}

TEST(SparseCholesky, ReportsTheZeroPivotOfAWideBlock) {
    // The third equation of a block of five is the first two again: its pivot vanishes.
    Matrix m(5, 5);
    for (int i = 0; i < 5; ++i)
        m(i, i) = 4;
    m(0, 1) = m(1, 0) = 1;
    for (int j = 0; j < 5; ++j)
        m(2, j) = m(j, 2) = m(0, j) + m(1, j);
    m(2, 2) = m(0, 0) + 2 * m(0, 1) + m(1, 1);
    const Assembly problem{5, {{m, ID{0, 1, 2, 3, 4}}}};
    ErrorCapture errors;
    testing::internal::CaptureStdout();
    SymSparseLinSOE system(Ordering::None);
    system.setSize(problem.graph());
    problem.addTo(system);
    system.setB(Vector(5));
    EXPECT_EQ(system.solve(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "!!! pfefct(): diagonal 2 is zero !!!\n");
    EXPECT_EQ(errors.text(), "In SymSparseLinSolver: error in factorization.\n");
}

struct SeveralVectors : testing::TestWithParam<std::unique_ptr<LinearSOE> (*)()> {};

TEST_P(SeveralVectors, SolvesThemAsOneAtATime) {
    ErrorCapture errors;
    const Assembly problem = cells(4, 5, 3, 3);
    const std::unique_ptr<LinearSOE> system = GetParam()();
    ASSERT_EQ(system->setSize(problem.graph()), 0);
    problem.addTo(*system);
    Matrix vectors(problem.size, 5);
    for (int j = 0; j < vectors.noCols(); ++j) {
        const Vector b = scatter(problem.size, j);
        std::copy(b.begin(), b.end(), vectors.column(j));
    }
    Matrix expected = vectors;
    for (int j = 0; j < vectors.noCols(); ++j) {
        system->setB(Vector(vectors.column(j), problem.size));
        ASSERT_EQ(system->solve(), 0);
        std::copy(system->getX().begin(), system->getX().end(), expected.column(j));
    }
    const Vector x = system->getX();
    ASSERT_EQ(system->solve(vectors), 0);
    EXPECT_TRUE(near(vectors, expected, 1e-13));
    EXPECT_EQ(system->getX(), x);

    Matrix tooShort(problem.size - 1, 2);
    EXPECT_EQ(system->solve(tooShort), -1);
    EXPECT_NE(errors.take().find("rows for"), std::string::npos);
    // A singular matrix fails every solution until it is assembled anew.
    system->zeroA();
    EXPECT_LT(system->solve(vectors), 0);
    EXPECT_LT(system->solve(vectors), 0);
}

template <class System, auto... arguments>
std::unique_ptr<LinearSOE> make() {
    return std::make_unique<System>(arguments...);
}

INSTANTIATE_TEST_SUITE_P(, SeveralVectors,
                         testing::Values(make<SymSparseLinSOE, Ordering::MinimumDegree>,
                                         make<SymSparseLinSOE, Ordering::None>,
                                         make<ProfileSPDLinSOE>));

} // namespace
} // namespace velmora
