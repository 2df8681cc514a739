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
