#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "system/Assembly.h"
#include "system/cholesky/Orderings.h"
#include "system/cholesky/SymSparseLinSOE.h"
#include "system/dense/BandGenLinSOE.h"
#include "system/dense/BandSPDLinSOE.h"
#include "system/dense/DiagonalSOE.h"
#include "system/dense/FullGenLinSOE.h"
#include "system/profile/ProfileSPDLinSubstrSolver.h"
#include "system/profile/SProfileSPDLinSOE.h"
#include "system/sparse/SparseGenColLinSOE.h"
#include "system/sparse/SparseGenRowLinSOE.h"
#include "system/sparse/TriangleRuns.h"
#include "system/sparse/UmfpackGenLinSOE.h"

#include <cmath>
#include <filesystem>
#include <random>

namespace velmora {
namespace {

/// Two unconnected meshes of four-node cells and a lone equation, numbered at random, with fixed
/// and repeated equations among the cells'. Positive definite, and unsymmetric by `skew`.
Assembly meshes(int side, double skew = 0.0) {
    Assembly result{2 * side * side + 1};
    ID number(result.size);
    std::iota(number.begin(), number.end(), 0);
    std::mt19937 random(side);
    std::shuffle(number.begin(), number.end(), random);
    std::uniform_real_distribution<double> coupling(-1, 1);

    const auto addCell = [&](const ID& equations) {
        Matrix m(4, 4);
        for (int j = 0; j < 4; ++j) {
            m(j, j) = 4;
            for (int i = 0; i < j; ++i)
                m(j, i) = skew + (m(i, j) = coupling(random));
        }
        result.pieces.push_back({m, equations});
    };
    for (int k = 0; k < 2 * side * side; ++k)
        if (k % side < side - 1 && k / side % side < side - 1)
            addCell({number(k), number(k + 1), number(k + side + 1), number(k + side)});
    addCell({number(0), -1, number(1), number(0)});
    addCell({-1, -1, number(result.size - 1), -1});
    return result;
}

Vector someSolution(int size) {
    Vector x(size);
    for (int i = 0; i < size; ++i)
        x(i) = std::cos(i);
    return x;
}

struct SystemRow {
    const char* name;
    std::unique_ptr<LinearSOE> (*make)();
    bool general = false;
    /// The share of its diagonal below which a pivot of the factors keeps only round-off.
    double roundOff = pivotRoundOff<double>;
    double tolerance = 1e-12;
};

template <class System, auto... arguments>
std::unique_ptr<LinearSOE> make() {
    return std::make_unique<System>(arguments...);
}

using Ordering = SymSparseLinSOE::Ordering;

const SystemRow systems[] = {
    {"Full", make<FullGenLinSOE>, true},
    {"BandGeneral", make<BandGenLinSOE>, true},
    {"SuperLU", make<SparseGenColLinSOE>, true},
    // It takes a pivot on the diagonal down to a thousandth of the largest entry of its column,
    // and no refinement after, so that its factors may grow a thousandfold where the rows stand
    // off the diagonal: 1e-12 off a problem of condition 8, more or less by the processor's
    // kernels (1.4e-12 on some), where the others keep 2e-15. Factors that took the symmetry of
    // such a matrix are 1e4 off.
    {"Umfpack", make<UmfpackGenLinSOE>, true, pivotRoundOff<double>, 1e-10},
    {"BandSPD", make<BandSPDLinSOE>},
    {"Profile", make<ProfileSPDLinSOE>},
    // Factors of floats, and solutions refined to those of doubles.
    {"SingleProfile", make<SProfileSPDLinSOE>, false, pivotRoundOff<float>},
    {"MinimumDegree", make<SymSparseLinSOE, Ordering::MinimumDegree>},
    {"Separator", make<SymSparseLinSOE, Ordering::Separator>},
    {"CuthillMcKee", make<SymSparseLinSOE, Ordering::ReverseCuthillMcKee>},
    {"Unordered", make<SymSparseLinSOE, Ordering::None>},
};

struct LinearSystem : testing::TestWithParam<SystemRow> {
    void expectSolves(const Assembly& problem) {
        const Vector x = someSolution(problem.size);
        const Vector b = problem.dense() * x;
        problem.addTo(*system, 2.0);
        // The second round uses the factors of the first.
        for (double factor : {2.0, -4.0}) {
            ASSERT_EQ(system->setB(b, factor), 0);
            ASSERT_EQ(system->solve(), 0);
            EXPECT_TRUE(near(system->getX(), x * (factor / 2), GetParam().tolerance));
            EXPECT_EQ(system->getB(), b * factor);
        }
    }

    ErrorCapture errors;
    std::unique_ptr<LinearSOE> system = GetParam().make();
};

TEST_P(LinearSystem, SolvesProblemsOfChangingSize) {
    // The largest has fronts and skylines that take several panels.
    for (int side : {5, 24, 2}) {
        const Assembly problem = meshes(side, GetParam().general ? 0.3 : 0.0);
        ASSERT_EQ(system->setSize(problem.graph()), 0);
        expectSolves(problem);
    }
    ASSERT_EQ(system->setSize(Graph()), 0);
    EXPECT_EQ(system->solve(), 0);
    EXPECT_EQ(system->getX().Size(), 0);
}

TEST_P(LinearSystem, ASingularMatrixFailsUntilItIsAssembledAnew) {
    for (int side = 2; side < 9; ++side) {
        const Assembly problem = meshes(side);
        ASSERT_EQ(system->setSize(problem.graph()), 0);
        for (std::size_t numKept = 0; numKept < problem.pieces.size(); numKept += side) {
            Assembly loose = problem;
            loose.pieces.resize(numKept);
            loose.addTo(*system);
            EXPECT_LT(system->solve(), 0);
            EXPECT_LT(system->solve(), 0);
        }
        expectSolves(problem);
    }
}

/// Unit springs in a row, held at the first end, and a last equation tied to the end of the row by
/// a spring `stiffness` times theirs.
Assembly tiedChain(double stiffness) {
    Assembly chain = springChain(6);
    chain.size = 7;
    chain.pieces.push_back({Matrix{{stiffness, -stiffness}, {-stiffness, stiffness}}, ID{5, 6}});
    return chain;
}

TEST_P(LinearSystem, APivotLeftWithOnlyRoundOffIsRefusedAndNamed) {
    // The two equations of a bar at an angle to the axes, with nothing else to hold its end, are
    // singular but for round-off.
    const double c = 0.6, s = 0.8, k = 4e4;
    Assembly mechanism = springChain(2);
    mechanism.size = 4;
    mechanism.pieces.push_back({Matrix{{c * c * k, c * s * k}, {c * s * k, s * s * k}}, ID{2, 3}});
    // A tie so stiff that round-off eats the row, where a solver that orders freely may meet it
    // anywhere.
    const std::pair<Assembly, int> cases[] = {{mechanism, 2}, {tiedChain(1e20), 0}};
    for (const auto& [problem, firstNamed] : cases) {
        system->setSize(problem.graph());
        problem.addTo(*system);
        system->setB(someSolution(problem.size));
        EXPECT_LT(system->solve(), 0);
        const int named = system->getSolver()->getSingularEquation();
        EXPECT_GE(named, firstNamed) << errors.text();
        EXPECT_LT(named, problem.size);
    }
    // One stiff but sound: the displacements of a pull at the end are its sums of flexibilities.
    const double stiffness = 1e-3 / GetParam().roundOff;
    const Assembly sound = tiedChain(stiffness);
    system->setSize(sound.graph());
    sound.addTo(*system);
    Vector pull(7), expected(7);
    pull(6) = 1;
    for (int i = 0; i < 7; ++i)
        expected(i) = i < 6 ? i + 1 : 6 + 1 / stiffness;
    system->setB(pull);
    ASSERT_EQ(system->solve(), 0) << errors.text();
    EXPECT_TRUE(near(system->getX(), expected, 1e-3));
    EXPECT_EQ(system->getSolver()->getSingularEquation(), -1);
}

TEST_P(LinearSystem, ASolutionThatOnlyRoundOffMakesGrowIsRefusedUnlessRoundOffIsTaken) {
    // A pivot of 1e-13 of its diagonal keeps more than round-off, but a solution 1e13 times the
    // load keeps less than three digits of a double.
    if (GetParam().roundOff > pivotRoundOff<double>)
        GTEST_SKIP() << "a float keeps no digit of either";
    const double tiny = 1e-13, k = 1e6;
    Assembly nearlySingular{2};
    nearlySingular.pieces.push_back({Matrix{{k, k}, {k, k * (1 + tiny)}}, ID{0, 1}});
    for (const bool taken : {false, true}) {
        system->setSize(nearlySingular.graph());
        nearlySingular.addTo(*system);
        if (taken)
            system->takeRoundOffPivots();
        system->setB(Vector{1.0, 0.0});
        if (taken) {
            ASSERT_EQ(system->solve(), 0);
            EXPECT_NEAR(system->getX()(1), -1 / (k * tiny), 1e-2 / (k * tiny));
            continue;
        }
        EXPECT_EQ(system->solve(), -2);
        EXPECT_EQ(system->getSolver()->getSingularity(), Singularity::Growth);
        EXPECT_GE(system->getSolver()->getSingularEquation(), 0);
        EXPECT_GT(system->getSolver()->getGrowth(), 1e12);
    }
}

TEST(SolutionGrowth, DoesNotDependOnTheUnitsOfTheUnknowns) {
    // A·x = b, and the same with the unknowns in other units: (D·A·D)·(D⁻¹·x) = D·b.
    const Vector x{1.0, -2.0, 0.5}, b{3.0, 0.0, -1.0};
    const std::vector<double> diagonal{4.0, 9.0, 0.25}, units{1e3, 1.0, 1e-2};
    std::vector<double> scaledDiagonal(3);
    Vector scaledX(3), scaledB(3);
    for (int i = 0; i < 3; ++i) {
        scaledDiagonal[i] = diagonal[i] * units[i] * units[i];
        scaledX(i) = x(i) / units[i];
        scaledB(i) = b(i) * units[i];
    }
    const auto growth = LinearSOESolver::growthOf(b, x, diagonal);
    // max(2 1, 3 2, 0.5 0.5) over max(3 / 2, 0, 1 / 0.5)
    EXPECT_DOUBLE_EQ(growth.times, 6.0 / 2.0);
    EXPECT_EQ(growth.equation, 1);
    EXPECT_DOUBLE_EQ(LinearSOESolver::growthOf(scaledB, scaledX, scaledDiagonal).times, 3.0);
    // A multiplier's equation, of zero diagonal, counts for nothing; one with an imposed value
    // leaves the growth unknown.
    const std::vector<double> withMultiplier{4.0, 9.0, 0.0};
    EXPECT_DOUBLE_EQ(LinearSOESolver::growthOf(Vector{3.0, 0.0, 0.0}, x, withMultiplier).times,
                     6.0 / 1.5);
    EXPECT_EQ(LinearSOESolver::growthOf(Vector{3.0, 0.0, 1.0}, x, withMultiplier).times, 0.0);
}

TEST_P(LinearSystem, ANonFiniteMatrixGivesNoFiniteSolution) {
    for (double value : {NAN, INFINITY}) {
        Assembly problem = meshes(6);
        problem.pieces[7].matrix *= value;
        system->setSize(problem.graph());
        problem.addTo(*system);
        system->setB(someSolution(problem.size));
        EXPECT_TRUE(system->solve() < 0 || !system->getX().isFinite());
    }
}

TEST_P(LinearSystem, TakesWholeColumnsWhereItSaysSo) {
    const Assembly problem = meshes(3, GetParam().general ? 0.3 : 0.0);
    const Vector x = someSolution(problem.size);
    Matrix A = problem.dense();
    system->setSize(problem.graph());
    const bool takesColumns = system->getStoredRows(0).last > 0;
    for (int j = 0; j < problem.size; ++j)
        ASSERT_EQ(system->addColA(Vector(A.column(j), problem.size), j, 0.5),
                  takesColumns ? 0 : -1);
    if (!takesColumns)
        return;
    system->setB(A * x, 0.5);
    ASSERT_EQ(system->solve(), 0);
    EXPECT_TRUE(near(system->getX(), x, 1e-12));
}

TEST_P(LinearSystem, TellsTheSignOfTheDeterminant) {
    // Of an odd size: negated, the positive definite matrix has a negative determinant.
    const Assembly problem = meshes(3, GetParam().general ? 0.3 : 0.0);
    system->setSize(problem.graph());
    ErrorCapture errors;
    for (double factor : {1.0, -1.0}) {
        problem.addTo(*system, factor);
        if (system->solve() == 0)
            EXPECT_EQ(system->getDeterminant() > 0, factor > 0) << factor;
        else // a Cholesky factorisation, or a profile one that starts with a negative pivot
            EXPECT_FALSE(GetParam().general || factor > 0);
    }
    if (!GetParam().general)
        return;
    // Only rows in another order have a pivot: an interchange, then a cycle of three.
    const std::tuple<Matrix, ID, bool> cases[] = {
        {Matrix{{0, 2}, {1, 0}}, ID{0, 1}, false},
        {Matrix{{0, 0, 3}, {1, 0, 0}, {0, 2, 0}}, ID{0, 1, 2}, true},
    };
    for (const auto& [matrix, equations, positive] : cases) {
        const Assembly permuted{matrix.noRows(), {{matrix, equations}}};
        system->setSize(permuted.graph());
        permuted.addTo(*system);
        ASSERT_EQ(system->solve(), 0);
        EXPECT_EQ(system->getDeterminant() > 0, positive) << matrix.noRows();
    }
}

/// The rows of `problem`, each moved one place up, so that a general solver has to pivot off the
/// diagonal. With an odd size, the determinant keeps its sign.
Assembly withRowsMoved(const Assembly& problem) {
    const Matrix A = problem.dense();
    Assembly result{problem.size};
    for (int i = 0; i < problem.size; ++i)
        for (int j = 0; j < problem.size; ++j)
            if (A(i, j) != 0)
                result.pieces.push_back(
                    {Matrix{{0, A(i, j)}, {0, 0}}, ID{i > 0 ? i - 1 : problem.size - 1, j}});
    return result;
}

TEST_P(LinearSystem, SolvesAsBeforeWithFactorsPreparedForManySolutions) {
    // A general solver may use the symmetry of the first, but not of the second.
    std::vector<Assembly> problems{meshes(12)};
    if (GetParam().general)
        problems.push_back(withRowsMoved(meshes(12, 0.3)));
    for (const Assembly& problem : problems) {
        const Matrix A = problem.dense();
        system->setSize(problem.graph());
        for (double factor : {1.0, GetParam().general ? -1.0 : 0.5}) {
            problem.addTo(*system, factor);
            system->expectManySolutions();
            for (int shift : {0, 1, 2}) {
                Vector x(problem.size);
                for (int i = 0; i < problem.size; ++i)
                    x(i) = std::cos(i + shift) / (1 + shift);
                ASSERT_EQ(system->setB(A * x, factor), 0);
                ASSERT_EQ(system->solve(), 0) << errors.text();
                EXPECT_TRUE(near(system->getX(), x, GetParam().tolerance)) << factor << shift;
                // An odd size: negated, the matrix has a negative determinant.
                if (GetParam().general) {
                    EXPECT_EQ(system->getDeterminant() > 0, factor > 0);
                }
            }
        }
    }
}

// Columns taken a few at a time, the last pass short of its width, as one, four, eight, twelve
// and sixteen are, and more than one pass.
TEST_P(LinearSystem, MultipliesColumnsAsItMultipliesEachAlone) {
    const Assembly problem = GetParam().general ? meshes(5, 0.3) : meshes(5);
    const int n = problem.size;
    system->setSize(problem.graph());
    problem.addTo(*system, 1.0);
    Vector column(n), product(n), terms(n);
    for (const int width : {1, 6, 11, 13, 22, 37}) {
        Matrix x(n, width);
        for (int j = 0; j < width; ++j)
            for (int i = 0; i < n; ++i)
                x(i, j) = std::cos(3.0 * i + j) * (j + 1);
        Matrix y(n, width), absolute(n, width);
        if (!system->multiply(column, product, terms)) {
            EXPECT_FALSE(system->multiplyColumns(x, y, absolute));
            return;
        }
        ASSERT_TRUE(system->multiplyColumns(x, y, absolute));
        const Matrix A = problem.dense();
        for (int j = 0; j < width; ++j) {
            for (int i = 0; i < n; ++i)
                column(i) = x(i, j);
            ASSERT_TRUE(system->multiply(column, product, terms));
            const Vector exact = A * column;
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(y(i, j), product(i)) << i << " " << j << " of " << width;
                EXPECT_EQ(absolute(i, j), terms(i)) << i << " " << j << " of " << width;
                EXPECT_NEAR(y(i, j), exact(i), 1e-12 * terms(i)) << i << " " << j;
            }
        }
    }
}

// Solved in its own place, a right-hand side comes out as `solve` gives it, and b and x stay.
TEST_P(LinearSystem, SolvesInPlaceAsItSolvesForB) {
    const Assembly problem = GetParam().general ? meshes(5, 0.3) : meshes(5);
    const int n = problem.size;
    system->setSize(problem.graph());
    problem.addTo(*system, 1.0);
    Vector load(n), solved(n);
    for (int i = 0; i < n; ++i)
        load(i) = std::cos(2.0 * i);
    ASSERT_EQ(system->setB(load), 0);
    ASSERT_EQ(system->solve(), 0) << errors.text();
    const Vector x = system->getX();
    for (const double factor : {1.0, -2.0}) {
        solved = load * factor;
        ASSERT_EQ(system->solveInPlace(solved), 0) << errors.text();
        EXPECT_EQ(solved, x * factor);
        EXPECT_EQ(system->getB(), load);
        EXPECT_EQ(system->getX(), x);
    }
    Vector tooShort(n - 1);
    EXPECT_LT(system->solveInPlace(tooShort), 0);
}

INSTANTIATE_TEST_SUITE_P(, LinearSystem, testing::ValuesIn(systems),
                         [](const auto& row) { return row.param.name; });

TEST(ProfileSystem, PassesNegativePivotsAndKeepsTheSignOfAHugeDeterminant) {
    Assembly chain = springChain(400);
    chain.pieces.back().matrix *= -1;
    ProfileSPDLinSOE system;
    system.setSize(chain.graph());
    chain.addTo(system);
    ASSERT_EQ(system.solve(), 0);
    EXPECT_NEAR(system.getDeterminant(), -1, 1e-9);
    for (double scale : {1e-6, 1e6}) {
        EXPECT_EQ(countAllocations([&] {
                      chain.addTo(system, scale);
                      system.solve();
                  }),
                  0);
        EXPECT_LT(system.getDeterminant(), 0);
    }
}

TEST(BandSPDSystem, NamesAPivotThatIsNotPositiveAndTakesItWhereRoundOffIsTaken) {
    // A pivot of negative round-off, of which LAPACK's Cholesky says only where it stopped, and a
    // matrix that is not definite; under pivots of round-off both are taken, the first raised.
    const struct {
        Matrix matrix;
        Singularity refused;
        Vector solution;
    } cases[] = {
        {Matrix{{1, 1}, {1, 1 - 1e-15}}, Singularity::RoundOffPivot, Vector()},
        {Matrix{{1, 2}, {2, 1}}, Singularity::ZeroPivot, Vector{1.0, 1.0}},
    };
    ErrorCapture errors;
    for (const auto& [matrix, refused, solution] : cases) {
        Assembly problem{2};
        problem.pieces.push_back({matrix, ID{0, 1}});
        BandSPDLinSOE system;
        for (const bool taken : {false, true}) {
            system.setSize(problem.graph());
            problem.addTo(system);
            if (taken)
                system.takeRoundOffPivots(true);
            system.setB(matrix * Vector{1.0, 1.0});
            if (!taken) {
                EXPECT_EQ(system.solve(), -2);
                EXPECT_EQ(system.getSolver()->getSingularity(), refused);
                EXPECT_EQ(system.getSolver()->getSingularEquation(), 1);
                continue;
            }
            ASSERT_EQ(system.solve(), 0) << errors.text();
            EXPECT_TRUE(system.getX().isFinite());
            if (solution.Size() > 0) {
                EXPECT_TRUE(near(system.getX(), solution, 1e-14));
            }
        }
    }
}

/// Ones in runs of every length to `longestRun` and lone ones, with lines that hold only their
/// diagonal: row i of a lower triangle, or column i of an upper one.
TriangleRuns::Lines someTriangle(int n, int longestRun, std::mt19937& random) {
    std::uniform_real_distribution<double> value(-0.5, 0.5);
    std::uniform_int_distribution<int> runLength(1, longestRun), gap(0, 6);
    TriangleRuns::Lines lines{{0}};
    for (int line = 0; line < n; ++line) {
        for (int first = gap(random); line % 5 != 0 && first < line; first += gap(random) + 1)
            for (int end = std::min(line, first + runLength(random)); first < end; ++first) {
                lines.index.push_back(first);
                lines.values.push_back(value(random) / std::sqrt(longestRun));
            }
        lines.index.push_back(line);
        lines.values.push_back(2 + value(random));
        lines.start.push_back(static_cast<int>(lines.index.size()));
    }
    return lines;
}

TEST(TriangleRuns, SolveAsTheDenseTrianglesDo) {
    std::mt19937 random(7);
    // The second triangle holds runs longer than the layout keeps whole, and more values than
    // fit in one of its blocks.
    for (const auto& [n, longestRun] : {std::pair{120, 16}, std::pair{600, 300}}) {
        const Vector x = someSolution(n);
        for (auto kind :
             {TriangleRuns::Kind::UnitLowerByRows, TriangleRuns::Kind::UpperByColumns}) {
            TriangleRuns::Lines lines = someTriangle(n, longestRun, random);
            Matrix dense(n, n);
            const bool lower = kind == TriangleRuns::Kind::UnitLowerByRows;
            for (int line = 0; line < n; ++line)
                for (int place = lines.start[line]; place < lines.start[line + 1]; ++place) {
                    const int index = lines.index[place];
                    const double value = lower && index == line ? 1.0 : lines.values[place];
                    (lower ? dense(line, index) : dense(index, line)) = value;
                }
            const TriangleRuns triangle(lines, kind);
            ASSERT_EQ(triangle.size(), n);
            Vector solved = dense * x;
            triangle.solve(solved.data());
            EXPECT_TRUE(near(solved, x, 1e-12)) << n << lower;
            if (lower) {
                solved = dense.transposeTimes(x);
                triangle.solveTransposed(solved.data());
                EXPECT_TRUE(near(solved, x, 1e-12)) << n;
            }
        }
    }
}

TEST(FullSystem, LeavesTheFactorsOfAStiffnessAsAssembled) {
    // Each row holds its own unknown, so the rows are not scaled: L(1, 0) = 2/4 and
    // U(1, 1) = 3 - 2/4·2, where rows scaled by 1/8 and 1/4 would have left 1 and 1/2.
    const Assembly stiffness{2, {{Matrix{{4, 2}, {2, 3}}, ID{0, 1}}}};
    FullGenLinSOE system;
    system.setSize(stiffness.graph());
    stiffness.addTo(system);
    system.setB(Vector{6, 5});
    ASSERT_EQ(system.solve(), 0);
    EXPECT_EQ(*system.getA(), (Matrix{{4, 2}, {0.5, 2}}));
    EXPECT_EQ(system.getX(), (Vector{1, 1}));
}

TEST(DiagonalSystem, DropsCouplingAndRefusesAZeroDiagonal) {
    const Assembly chain = springChain(3);
    DiagonalSOE system;
    system.setSize(chain.graph());
    chain.addTo(system);
    system.addB(Vector{4, 9, 3}, ID{0, -1, 2});
    ASSERT_EQ(system.solve(), 0);
    EXPECT_EQ(system.getX(), (Vector{2, 0, 3}));

    ErrorCapture errors;
    system.zeroA();
    EXPECT_EQ(system.solve(), -2);
    EXPECT_EQ(errors.text(), "DiagonalDirectSolver::solve() -  aii = 0 (i, aii): (0, 0)\n");
}

TEST(Orderings, MinimumDegreeEliminatesATreeFromItsLeaves) {
    Assembly tree{255};
    for (int child = 1; child < tree.size; ++child)
        tree.pieces.push_back({Matrix(), ID{(child - 1) / 2, child}});
    const std::vector<int> order = multipleMinimumDegree(tree.graph());
    for (int position = 0; position < 128; ++position)
        EXPECT_GE(order[position], 127);
}

TEST(GpuSystem, CallsItsLibraryAndFailsWithoutIt) {
    ErrorCapture errors;
    const Assembly problem = meshes(4, 0.2);
    const Vector x = someSolution(problem.size);
    const auto solve = [&](const CuSPSettings& settings) {
        SparseGenRowLinSOE system(settings);
        system.setSize(problem.graph());
        problem.addTo(system);
        system.setB(problem.dense() * x);
        return system.solve() == 0 && near(system.getX(), x, 1e-9);
    };
    EXPECT_FALSE(solve({}));
    EXPECT_EQ(errors.take(), "DLL Load Error!\n");

    const auto scratch = std::filesystem::current_path();
    std::filesystem::current_path(VELMORA_GPU_DIRECTORY);
    EXPECT_TRUE(solve({.relTol = 1e-11}));
    EXPECT_FALSE(solve({.maxIterations = 1}));
    EXPECT_FALSE(solve({.solverType = CuSPSettings::Method::GMRES}));
    EXPECT_EQ(errors.take(), "Wrong Solver! Please check the TCL file.\n");
    std::filesystem::current_path(scratch);
}

TEST(StaticCondensation, GivesTheSchurComplementAndRecoversTheInterior) {
    ErrorCapture errors;
    const Assembly problem = meshes(4);
    const int numExt = 7, numInt = problem.size - numExt;
    const Vector x = someSolution(problem.size);
    Vector xExt(numExt);
    xExt.Extract(x, numInt);
    // The condensed matrix is the inverse of the external block of the flexibility.
    Matrix flexibility, block(numExt, numExt), expected;
    problem.dense().Invert(flexibility);
    block.Extract(flexibility, numInt, numInt);
    block.Invert(expected);

    ProfileSPDLinSOE system;
    system.setSolver(std::make_unique<ProfileSPDLinSubstrSolver>());
    auto& solver = dynamic_cast<DomainSolver&>(*system.getSolver());
    system.setSize(problem.graph());
    for (double factor : {1.0, 3.0}) {
        problem.addTo(system, factor);
        system.setB(problem.dense() * x, factor);
        ASSERT_EQ(solver.condenseRHS(numInt), 0);
        ASSERT_EQ(solver.condenseA(numInt), 0);
        EXPECT_TRUE(near(solver.getCondensedA(), expected * factor, 1e-11));
        EXPECT_TRUE(near(solver.getCondensedRHS(), expected * xExt * factor, 1e-11));
        ASSERT_EQ(solver.setComputedxExt(xExt), 0);
        ASSERT_EQ(solver.solveXint(), 0);
        EXPECT_TRUE(near(system.getX(), x, 1e-12));
    }
    EXPECT_EQ(solver.condenseRHS(numInt - 1), -1);
    EXPECT_EQ(solver.setComputedxExt(x), -1);
}

} // namespace
} // namespace velmora
