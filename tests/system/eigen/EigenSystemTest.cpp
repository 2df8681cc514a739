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
#include <cmath>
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
        linear->setSize(springs.graph());
        arpack.setLinearSOE(*linear);
        arpack.setSize(springs.graph());
        springs.addTo(arpack);
        arpack.zeroM();
        for (int i = 0; i < springs.size; ++i)
            arpack.addM(Matrix{{1.0}}, ID{i});
        ASSERT_EQ(arpack.solve(numModes, true, true), 0) << errors.text();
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

} // namespace
} // namespace velmora
