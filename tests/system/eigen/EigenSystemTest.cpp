#include "core/channel/Transfer.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/QueueChannel.h"
#include "system/Assembly.h"
#include "system/dense/DiagonalSOE.h"
#include "system/eigen/ArpackSOE.h"
#include "system/eigen/FullGenEigenSOE.h"
#include "system/eigen/SymBandEigenSOE.h"
#include "system/profile/ProfileSPDLinSOE.h"
#include "system/sparse/UmfpackGenLinSOE.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {
namespace {

constexpr int chainLength = 24;

/// Of `n` unit masses on unit springs, held at one end.
double chainEigenvalue(int mode, int n = chainLength) {
    return 2 - 2 * std::cos((2 * mode - 1) * std::numbers::pi / (2 * n + 1));
}

struct EigenSystems : testing::Test {
    /// Every `spacing`-th node carries a unit mass, given as an element with tied ends.
    int solve(EigenSOE& system, int numModes, bool generalized, bool findSmallest,
              int spacing = 1) {
        linear->setSize(chain.graph());
        system.setLinearSOE(*linear);
        system.setSize(chain.graph());
        chain.addTo(system);
        system.zeroM();
        for (int i = spacing - 1; generalized && i < chain.size; i += spacing)
            system.addM(Matrix{{1.0 / 3, 1.0 / 6}, {1.0 / 6, 1.0 / 3}}, ID{i, i});
        return system.solve(numModes, generalized, findSmallest);
    }

    ErrorCapture errors;
    Assembly chain = springChain(chainLength);
    std::unique_ptr<LinearSOE> linear = std::make_unique<ProfileSPDLinSOE>();
    ArpackSOE arpack;
    FullGenEigenSOE dense;
    SymBandEigenSOE banded;
};

TEST_F(EigenSystems, FindBothEndsOfTheSpectrumOfASpringChain) {
    const int numModes = 8;
    for (EigenSOE* system : std::initializer_list<EigenSOE*>{&arpack, &dense, &banded}) {
        const bool generalized = system != &banded;
        EXPECT_LT(solve(*system, 1, !generalized, true), 0);
        EXPECT_LT(solve(*system, chainLength + 1, generalized, true), 0);
        for (bool smallest : {true, false}) {
            ASSERT_EQ(solve(*system, numModes, generalized, smallest), 0) << errors.text();
            for (int mode = 1; mode <= numModes; ++mode) {
                const double value =
                    chainEigenvalue(smallest ? mode : chainLength - numModes + mode);
                const Vector& shape = system->getEigenvector(mode);
                EXPECT_NEAR(system->getEigenvalue(mode), value, 1e-10);
                EXPECT_TRUE(near(chain.dense() * shape, shape * value, 1e-9));
                EXPECT_NEAR(system == &dense ? shape.pNorm(0) : shape.Norm(), 1, 1e-10);
            }
        }
    }
}

// A shape is read where the solver keeps it: a mode asked for that is not there reads as zeros of
// its own, and the shapes found stay as they were.
TEST_F(EigenSystems, AMissingModeReadsAsZerosAndLeavesTheShapesFound) {
    const int numModes = 3;
    for (EigenSOE* system : std::initializer_list<EigenSOE*>{&arpack, &dense, &banded}) {
        ASSERT_EQ(solve(*system, numModes, system != &banded, true), 0) << errors.text();
        const Vector first = system->getEigenvector(1);
        const Vector& missing = system->getEigenvector(numModes + 1);
        EXPECT_EQ(missing.Size(), chainLength);
        EXPECT_EQ(missing.Norm(), 0.0);
        const Vector& again = system->getEigenvector(1);
        EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin(), first.end()));
        EXPECT_GT(first.Norm(), 0.0);
    }
}

// The check of the modes multiplies their shapes by M after the search for missed modes has; a
// product of other shapes of as many columns is of those shapes.
TEST_F(EigenSystems, MultipliesByTheMassTheShapesItIsGivenAfterTheModes) {
    Assembly mass{chainLength};
    for (int i = 0; i < chainLength; ++i)
        mass.pieces.push_back({Matrix{{1.0 / 3, 1.0 / 6}, {1.0 / 6, 1.0 / 3}}, ID{i - 1, i}});
    linear->setSize(chain.graph());
    arpack.setLinearSOE(*linear);
    arpack.setSize(chain.graph());
    chain.addTo(arpack);
    arpack.zeroM();
    for (const auto& [matrix, id] : mass.pieces)
        arpack.addM(matrix, id);
    const int numModes = 4;
    ASSERT_EQ(arpack.solve(numModes, true, true), 0) << errors.text();
    Matrix shapes(chainLength, numModes);
    for (int mode = 0; mode < numModes; ++mode) {
        const Vector& shape = arpack.getEigenvector(mode + 1);
        std::copy(shape.begin(), shape.end(), shapes.column(mode));
    }
    Matrix other = shapes;
    other(chainLength / 2, 1) += 1.0;
    for (const Matrix* x : {&shapes, &other}) {
        Matrix product(chainLength, numModes), expected(chainLength, numModes);
        ASSERT_TRUE(arpack.multiplyByMass(*x, product));
        expected.addMatrixProduct(0.0, mass.dense(), *x, 1.0);
        EXPECT_TRUE(near(product, expected, 1e-12));
    }
}

// The check's K·Φ and |K|·|Φ|, of K as the elements added it beside factors that keep no A, take a
// few columns side by side: each is that column's alone, the last pass short of its width.
TEST_F(EigenSystems, MultipliesByTheStiffnessAndTheMassEachColumnAsAlone) {
    linear->setSize(chain.graph());
    arpack.setLinearSOE(*linear);
    arpack.setSize(chain.graph());
    chain.addTo(arpack);
    // A consistent mass of each spring, not lumped.
    arpack.zeroM();
    const Matrix springMass{{1.0 / 3, 1.0 / 6}, {1.0 / 6, 1.0 / 3}};
    Matrix M(chainLength, chainLength);
    for (int i = 0; i + 1 < chainLength; ++i) {
        arpack.addM(springMass, ID{i, i + 1});
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                M(i + a, i + b) += springMass(a, b);
    }
    const Matrix K = chain.dense();
    for (const int width : {1, 3, 6, 9}) {
        Matrix x(chainLength, width), y(chainLength, width), absolute(chainLength, width),
            ofMass(chainLength, width);
        for (int j = 0; j < width; ++j)
            for (int i = 0; i < chainLength; ++i)
                x(i, j) = std::cos(3.0 * i + j) * (j + 1);
        ASSERT_TRUE(arpack.multiplyByStiffness(x, y, absolute));
        ASSERT_TRUE(arpack.multiplyByMass(x, ofMass));
        for (int j = 0; j < width; ++j) {
            Matrix column(chainLength, 1), alone(chainLength, 1), sizes(chainLength, 1);
            std::copy_n(x.column(j), chainLength, column.data());
            ASSERT_TRUE(arpack.multiplyByStiffness(column, alone, sizes));
            Matrix massAlone(chainLength, 1);
            ASSERT_TRUE(arpack.multiplyByMass(column, massAlone));
            for (int i = 0; i < chainLength; ++i) {
                double exact = 0.0, magnitude = 0.0, ofM = 0.0;
                for (int k = 0; k < chainLength; ++k) {
                    exact += K(i, k) * x(k, j);
                    magnitude += std::abs(K(i, k) * x(k, j));
                    ofM += M(i, k) * x(k, j);
                }
                EXPECT_EQ(y(i, j), alone(i, 0)) << i << " " << j << " of " << width;
                EXPECT_EQ(absolute(i, j), sizes(i, 0)) << i << " " << j << " of " << width;
                EXPECT_EQ(ofMass(i, j), massAlone(i, 0)) << i << " " << j << " of " << width;
                EXPECT_NEAR(y(i, j), exact, 1e-12 * magnitude) << i << " " << j;
                EXPECT_NEAR(absolute(i, j), magnitude, 1e-12 * magnitude) << i << " " << j;
                EXPECT_NEAR(ofMass(i, j), ofM, 1e-12 * (j + 1)) << i << " " << j;
            }
        }
    }
}

// The sizes of K·x bound the round-off of its sums: those of the entries as the elements added
// them keep a stiffness that the sums of a place cancel, where the assembled K keeps none of it.
TEST_F(EigenSystems, SizesOfTheStiffnessKeepWhatThePlacesCancel) {
    Assembly pair{2};
    pair.pieces.push_back({Matrix{{1e8, 1e8}, {1e8, 1e8}}, ID{0, 1}});
    pair.pieces.push_back({Matrix{{1.0, -1e8}, {-1e8, 1.0}}, ID{0, 1}});
    linear->setSize(pair.graph());
    arpack.setLinearSOE(*linear);
    arpack.setSize(pair.graph());
    pair.addTo(arpack);
    Matrix ones(2, 1), y(2, 1), absolute(2, 1);
    ones(0, 0) = ones(1, 0) = 1.0;
    ASSERT_TRUE(arpack.multiplyByStiffness(ones, y, absolute));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(y(i, 0), 1e8 + 1.0) << i;
        EXPECT_EQ(absolute(i, 0), 3e8 + 1.0) << i;
    }
}

TEST_F(EigenSystems, EquationsWithoutMassHaveNoModes) {
    ASSERT_EQ(solve(arpack, 3, true, true, 6), 0) << errors.text();
    EXPECT_NEAR(arpack.getEigenvalue(3), chainEigenvalue(3, 4) / 6, 1e-12);
    EXPECT_LT(solve(arpack, 5, true, true, 6), 0);
    ASSERT_EQ(solve(dense, 1, true, false, 6), 0);
    EXPECT_NEAR(dense.getEigenvalue(1), chainEigenvalue(4, 4) / 6, 1e-10);
}

TEST_F(EigenSystems, LanczosFindsTheModesNearestItsShift) {
    ArpackSOE shifted(chainEigenvalue(6) + 0.01);
    ASSERT_EQ(solve(shifted, 3, true, true), 0) << errors.text();
    EXPECT_NEAR(shifted.getEigenvalue(2), chainEigenvalue(6), 1e-10);
}

// The check of the modes weighs their residuals by K⁻¹ of the factors that the iteration left,
// where those are of K alone: not of K - σ·M, nor of an A assembled again and not yet factored.
TEST_F(EigenSystems, SolvesByTheFactorsOfKAloneAfterTheModes) {
    linear = std::make_unique<UmfpackGenLinSOE>();
    ASSERT_EQ(solve(arpack, 3, true, true), 0) << errors.text();
    ASSERT_TRUE(arpack.holdsFactorsOfStiffness());
    Vector load(chainLength), x(chainLength);
    for (int i = 0; i < chainLength; ++i)
        load(i) = std::cos(3.0 * i);
    x = load;
    ASSERT_TRUE(arpack.solveByStiffness(x));
    EXPECT_TRUE(near(chain.dense() * x, load, 1e-11));
    Vector wrongSize(chainLength + 1);
    EXPECT_FALSE(arpack.solveByStiffness(wrongSize));
    arpack.zeroA();
    EXPECT_FALSE(arpack.holdsFactorsOfStiffness());
    ArpackSOE shifted(0.5);
    ASSERT_EQ(solve(shifted, 3, true, true), 0) << errors.text();
    EXPECT_FALSE(shifted.holdsFactorsOfStiffness());
    EXPECT_FALSE(shifted.solveByStiffness(x));
    for (EigenSOE* system : std::initializer_list<EigenSOE*>{&dense, &banded}) {
        ASSERT_EQ(solve(*system, 3, system != &banded, true), 0) << errors.text();
        EXPECT_FALSE(system->holdsFactorsOfStiffness());
    }
}

// The check bounds the modes by their residuals in the norm of M⁻¹ where M is lumped: a matrix
// that adds zeros beside its diagonal leaves it so, one that couples two DOFs does not.
TEST_F(EigenSystems, TellsWhetherItsMassIsDiagonal) {
    ASSERT_EQ(solve(arpack, 3, true, true), 0) << errors.text();
    EXPECT_TRUE(arpack.holdsDiagonalMass());
    const auto massedBy = [&](const Matrix& mass) {
        arpack.zeroM();
        for (int i = 0; i + 1 < chainLength; i += 2)
            arpack.addM(mass, ID{i, i + 1});
        return arpack.holdsDiagonalMass();
    };
    EXPECT_TRUE(massedBy(Matrix{{1.0, 0.0}, {0.0, 2.0}}));
    EXPECT_FALSE(massedBy(Matrix{{1.0 / 3, 1.0 / 6}, {1.0 / 6, 1.0 / 3}}));
    for (EigenSOE* system : std::initializer_list<EigenSOE*>{&dense, &banded}) {
        ASSERT_EQ(solve(*system, 3, system != &banded, true), 0) << errors.text();
        EXPECT_FALSE(system->holdsDiagonalMass());
    }
}

// Where M couples DOFs, the check weighs a residual by M's diagonal less the terms beside it, each
// scaled by the square root of the two diagonals it lies between: a pair's rows keep a positive
// share wherever the pair's 2 x 2 is positive. A term beside a DOF without mass has no such share.
TEST_F(EigenSystems, GivesTheMassBesideEachDiagonal) {
    ASSERT_EQ(solve(arpack, 3, true, true), 0) << errors.text();
    arpack.zeroM();
    arpack.addM(Matrix{{1.0, 0.5}, {0.5, 4.0}}, ID{0, 1});
    arpack.addM(Matrix{{2.0, -0.5}, {-0.5, 0.0}}, ID{2, 3});
    arpack.addM(Matrix{{3.0}}, ID{4});
    Vector beside(chainLength);
    ASSERT_TRUE(arpack.massBesideDiagonal(beside));
    EXPECT_DOUBLE_EQ(beside(0), 0.25);
    EXPECT_DOUBLE_EQ(beside(1), 1.0);
    EXPECT_EQ(beside(2), std::numeric_limits<double>::infinity());
    EXPECT_EQ(beside(3), std::numeric_limits<double>::infinity());
    EXPECT_EQ(beside(4), 0.0);
    EXPECT_EQ(beside(5), 0.0);
    Vector wrongSize(chainLength - 1);
    EXPECT_FALSE(arpack.massBesideDiagonal(wrongSize));
    ASSERT_EQ(solve(dense, 3, true, true), 0) << errors.text();
    EXPECT_FALSE(dense.massBesideDiagonal(beside));
}

TEST_F(EigenSystems, LanczosFailsOnASystemThatCannotSolve) {
    chain.pieces.erase(chain.pieces.begin());
    EXPECT_LT(solve(arpack, 2, true, true), 0);
    EXPECT_TRUE(errors.contains("the linear system failed to solve"));
    EXPECT_EQ(arpack.getEigenvalue(1), -1);

    linear = std::make_unique<DiagonalSOE>();
    EXPECT_LT(solve(arpack, 2, true, true), 0);
}

/// Unit masses on a grid of `side` x `side`, joined by springs of `stiffness` along the first
/// direction and of `stiffness` + `detuning` along the second, each row and column held at its
/// start. Its eigenvalues are sums of those of two chains, so that the grid's come in close pairs.
struct SpringGrid {
    int node(int i, int j) const { return i + side * j; }

    Assembly springs() const {
        Assembly grid{side * side};
        const Matrix spring{{1, -1}, {-1, 1}};
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                grid.pieces.push_back({spring, ID{i > 0 ? node(i - 1, j) : -1, node(i, j)}});
                grid.pieces.push_back(
                    {spring * (1 + detuning), ID{j > 0 ? node(i, j - 1) : -1, node(i, j)}});
            }
        return grid;
    }

    std::vector<double> eigenvalues() const {
        std::vector<double> values;
        for (int a = 1; a <= side; ++a)
            for (int b = 1; b <= side; ++b)
                values.push_back(chainEigenvalue(a, side) +
                                 (1 + detuning) * chainEigenvalue(b, side));
        std::sort(values.begin(), values.end());
        return values;
    }

    int side = 8;
    double detuning = 1e-3;
};

/// Assembles the grid into `arpack` over `linear`, with unit masses, and finds its lowest modes.
int solveGrid(const Assembly& springs, LinearSOE& linear, ArpackSOE& arpack, int numModes) {
    linear.setSize(springs.graph());
    arpack.setLinearSOE(linear);
    arpack.setSize(springs.graph());
    springs.addTo(arpack);
    arpack.zeroM();
    for (int i = 0; i < springs.size; ++i)
        arpack.addM(Matrix{{1.0}}, ID{i});
    return arpack.solve(numModes, true, true);
}

TEST(LanczosOnSparseFactors, FindsTheCloseModesOfAGridAsOnAProfile) {
    ErrorCapture errors;
    const SpringGrid grid;
    const Assembly springs = grid.springs();
    const std::vector<double> expected = grid.eigenvalues();
    const int numModes = 10;
    std::vector<Vector> shapes[2];
    int run = 0;
    for (auto makeSystem :
         {+[]() -> std::unique_ptr<LinearSOE> { return std::make_unique<ProfileSPDLinSOE>(); },
          +[]() -> std::unique_ptr<LinearSOE> { return std::make_unique<UmfpackGenLinSOE>(); }}) {
        const std::unique_ptr<LinearSOE> linear = makeSystem();
        ArpackSOE arpack;
        ASSERT_EQ(solveGrid(springs, *linear, arpack, numModes), 0) << errors.text();
        for (int mode = 1; mode <= numModes; ++mode) {
            EXPECT_NEAR(arpack.getEigenvalue(mode), expected[mode - 1], 1e-10) << mode;
            const Vector& shape = arpack.getEigenvector(mode);
            EXPECT_TRUE(near(springs.dense() * shape, shape * arpack.getEigenvalue(mode), 1e-9));
            shapes[run].push_back(shape);
        }
        ++run;
    }
    // The pairs are a thousandth apart, so each shape is the same to well within that, but for
    // its sign.
    for (int mode = 0; mode < numModes; ++mode) {
        const double sign = shapes[0][mode].dot(shapes[1][mode]) < 0 ? -1 : 1;
        EXPECT_TRUE(near(shapes[1][mode] * sign, shapes[0][mode], 1e-7)) << mode + 1;
    }
}

/// Counts the solutions by its factors.
class CountingProfileSolver final : public ProfileSPDLinDirectSolver {
public:
    explicit CountingProfileSolver(int& count)
        : ProfileSPDLinDirectSolver(ProfileSPDLinSOE::defaultMinDiagTol), count(count) {}

    int substitute(const Vector& b, Vector& x) override {
        ++count;
        return ProfileSPDLinDirectSolver::substitute(b, x);
    }

private:
    int& count;
};

/// A lattice tower of bars, square in plan, on a fixed base: at each of `panels` levels four
/// corners with three equations each, an edge bar between each two neighbours and a diagonal
/// across, a bar up each corner and one up each face. Its two lowest modes, the sways, are one
/// eigenvalue.
Assembly latticeTower(int panels) {
    const double corners[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const auto first = [](int level, int corner) {
        return level > 0 ? 12 * (level - 1) + 3 * corner : -1;
    };
    Assembly tower{12 * panels};
    const auto bar = [&](int levelA, int a, int levelB, int b) {
        const double d[3] = {corners[b][0] - corners[a][0], corners[b][1] - corners[a][1],
                             1.5 * (levelB - levelA)};
        const double length = std::hypot(d[0], d[1], d[2]);
        Matrix k(6, 6);
        ID equations(6);
        for (int i = 0; i < 3; ++i) {
            equations(i) = first(levelA, a) < 0 ? -1 : first(levelA, a) + i;
            equations(3 + i) = first(levelB, b) < 0 ? -1 : first(levelB, b) + i;
            for (int j = 0; j < 3; ++j) {
                const double entry = 100 * d[i] * d[j] / (length * length * length);
                k(i, j) = k(3 + i, 3 + j) = entry;
                k(i, 3 + j) = k(3 + i, j) = -entry;
            }
        }
        tower.pieces.push_back({k, equations});
    };
    for (int level = 1; level <= panels; ++level) {
        for (int corner = 0; corner < 4; ++corner) {
            bar(level, corner, level, (corner + 1) % 4);
            bar(level - 1, corner, level, corner);
            bar(level - 1, corner, level, (corner + 1) % 4);
        }
        bar(level, 0, level, 2);
    }
    return tower;
}

// With one vector beyond the first of the sways, the iteration kept taking up the other from
// round-off, and spent its thousand restarts before a wider subspace found it.
TEST(LanczosOnAPair, FindsTheFirstOfTwoEqualModesAtNearTheCostOfThePair) {
    ErrorCapture errors;
    const Assembly tower = latticeTower(12);
    const auto solutionsFor = [&](int numModes, Vector& values) {
        int count = 0;
        ProfileSPDLinSOE linear;
        linear.setSolver(std::make_unique<CountingProfileSolver>(count));
        ArpackSOE arpack;
        EXPECT_EQ(solveGrid(tower, linear, arpack, numModes), 0) << errors.text();
        values.resize(numModes);
        for (int mode = 1; mode <= numModes; ++mode)
            values(mode - 1) = arpack.getEigenvalue(mode);
        return count;
    };
    Vector pair, first;
    const int forPair = solutionsFor(2, pair);
    EXPECT_LE(solutionsFor(1, first), 1.5 * forPair);
    EXPECT_NEAR(pair(1), pair(0), 1e-12 * pair(0));
    EXPECT_NEAR(first(0), pair(0), 1e-12 * pair(0));
}

TEST(ProcessGroup, TheCoordinatorCombinesWhatTheOthersSendAndAnswersThem) {
    QueueChannel here, there;
    here.connect(there);
    ProcessGroup coordinator, other;
    Transfer sending(0, here), receiving(0, there, theBroker());
    ASSERT_EQ(coordinator.transfer(sending, 0), 0);
    ASSERT_EQ(other.transfer(receiving, 0), 0);
    EXPECT_EQ(other.getProcessID(), 1);

    Vector total{1, 2}, answer(2);
    there.sendVector(0, 0, Vector{10, 20});
    ASSERT_EQ(coordinator.sum(total), 0);
    ASSERT_EQ(other.sum(answer), 0);
    EXPECT_EQ(answer, (Vector{11, 22}));

    Vector handedIn(2);
    here.recvVector(0, 0, handedIn);
    there.sendID(0, 0, ID{2});
    EXPECT_FALSE(coordinator.allAgreeOn(1));
    EXPECT_FALSE(other.allAgreeOn(1));
    EXPECT_TRUE(coordinator.allAgreeOn(1));
}

// A space truss turned about (1, 2, 3) by 0.7, node 3 held: its bar of 1e45 between nodes 1 and 2
// lies across all three axes, k·n·nᵀ on both nodes' DOFs, whose round-off in the assembled K eats
// the bars of some 1e3 beside it. Held apart in its own axis, the nodes turned into it where each
// weighs alike every way, or weighed by their masses where not, it adds k to its axial motion
// alone. Eigenvalues of the model as its coordinates' decimals give it, to 130 digits.
TEST(DenseHeldApart, TakesAStiffBarAcrossTheAxesInItsOwnAxis) {
    ErrorCapture errors;
    const std::array<std::array<long double, 3>, 6> at{{
        {0, 0, 0},
        {0.78163917390702509L, 0.55011723070435836L, -0.29395787843858057L},
        {-0.48292928421421222L, 0.83203013377463475L, 0.27295633888831428L},
        {0.39473979817379978L, -0.071392499417875913L, 0.91601506688731738L},
        {0.69344968786661265L, 1.3107548650611172L, 0.89501352733705108L},
        {0.29870988969281287L, 1.382147364478993L, -0.02100153955026629L},
    }};
    struct Bar {
        int a, b;
        double stiffness;
    };
    const Bar bars[] = {{1, 2, 1e45}, {1, 3, 2e3}, {1, 4, 5e2},   {2, 5, 1e4},
                        {3, 5, 3e3},  {4, 5, 7e2}, {2, 6, 1.5e3}, {3, 6, 2e2},
                        {5, 6, 9e2},  {2, 4, 4e3}, {3, 4, 1e3},   {1, 6, 6e2}};
    // Node 3 is held; the others' DOFs are equations 0-14 in turn.
    const auto equation = [](int node, int k) {
        return node == 3 ? -1 : 3 * (node < 3 ? node - 1 : node - 2) + k;
    };
    struct Case {
        std::array<std::array<double, 3>, 6> masses;
        std::array<double, 3> expected;
    };
    const Case cases[] = {
        {{{{2, 2, 2}, {3.5e-3, 3.5e-3, 3.5e-3}, {}, {7, 7, 7}, {1.5, 1.5, 1.5}, {4, 4, 4}}},
         {416979.162343902, 2440730.41682513, 2.86214285714286e+47}},
        {{{{2, 3, 5}, {3.5e-3, 1e-3, 2e-3}, {}, {7, 7, 7}, {1.5, 1.5, 1.5}, {4, 4, 4}}},
         {669471.307120257, 5108708.04463749, 5.20818165473219e+47}},
    };
    for (const Case& c : cases) {
        Assembly truss{15};
        std::vector<std::vector<long double>> columns;
        for (const auto& [a, b, stiffness] : bars) {
            // EA/L·n·nᵀ as a bar forms it in double, and its column at the first DOF in extended
            // precision.
            std::array<long double, 3> e{};
            long double squared = 0;
            for (int k = 0; k < 3; ++k) {
                e[k] = at[b - 1][k] - at[a - 1][k];
                squared += e[k] * e[k];
            }
            const long double length = std::sqrt(squared);
            Matrix stiffnessMatrix(6, 6);
            std::vector<long double> column(6);
            ID id(6);
            for (int i = 0; i < 3; ++i) {
                id(i) = equation(a, i);
                id(i + 3) = equation(b, i);
                column[i] = stiffness / length * e[0] / length * e[i] / length;
                column[i + 3] = -column[i];
                for (int j = 0; j < 3; ++j) {
                    const double entry = stiffness / static_cast<double>(length) *
                                         static_cast<double>(e[i] / length) *
                                         static_cast<double>(e[j] / length);
                    stiffnessMatrix(i, j) = stiffnessMatrix(i + 3, j + 3) = entry;
                    stiffnessMatrix(i, j + 3) = stiffnessMatrix(i + 3, j) = -entry;
                }
            }
            truss.pieces.push_back({stiffnessMatrix, id});
            columns.push_back(column);
        }
        FullGenEigenSOE dense;
        dense.setSize(truss.graph());
        dense.zeroA();
        for (std::size_t p = 0; p < truss.pieces.size(); ++p) {
            dense.addA(truss.pieces[p].matrix, truss.pieces[p].equations);
            dense.addBarAxis(columns[p]);
        }
        dense.zeroM();
        for (int node : {1, 2, 4, 5, 6})
            for (int k = 0; k < 3; ++k)
                dense.addM(Matrix{{c.masses[node - 1][k]}}, ID{equation(node, k)});
        // Graded, then with no pair to hold apart the bar across the axes held apart.
        ASSERT_TRUE(dense.solveRefusedHighestAnew());
        ASSERT_TRUE(dense.solveRefusedHighestAnew());
        ASSERT_EQ(dense.solve(3, true, false), 0) << errors.text();
        for (int mode = 1; mode <= 3; ++mode)
            EXPECT_NEAR(dense.getEigenvalue(mode) / c.expected[mode - 1], 1, 1e-9) << mode;
    }
}

} // namespace
} // namespace velmora
