#include "core/Error.h"
#include "core/Information.h"
#include "domain/response/Response.h"
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

namespace velmora {

namespace {

/// A plane-strain material of each multi-yield class, in its plastic stage after a cycle of
/// shear under some confinement.
const char* const multiYieldMaterials[] = {
    "PressureIndependMultiYield 1 2 2.0 60000 120000 30 0.1",
    "MultiYieldSurfaceClay 1 2 2.0 60000 120000 30 0.1",
    "PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 0.06 10 0.02 1",
    "PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0",
};

class MultiYieldFamily : public NDFixture, public testing::WithParamInterface<const char*> {
protected:
    static bool isClay() {
        return std::string_view(GetParam()).starts_with("MultiYieldSurfaceClay");
    }

    std::unique_ptr<NDMaterial> sheared() {
        auto material = make(GetParam(), "PlaneStrain");
        material->setTrialStrain({-2e-4, -2e-4, 0});
        material->commitState();
        // The clay is plastic from the start, and its parameter 1 is the shear modulus.
        if (!isClay())
            toPlasticStage(*material);
        for (const double gamma : {1e-3, 2e-3, 1e-3, 0.0, -1e-3}) {
            material->setTrialStrain({-2e-4, -2e-4, gamma});
            material->commitState();
        }
        return material;
    }
};

INSTANTIATE_TEST_SUITE_P(Soils, MultiYieldFamily, testing::ValuesIn(multiYieldMaterials));

TEST_P(MultiYieldFamily, GivesFullSizeResultsOnlyToTheObjectThatWasTold) {
    if (isClay())
        GTEST_SKIP() << "the clay has no parameter for it";
    const auto material = sheared();
    const auto before = material->getCopy();
    Information info;
    material->updateParameter(20, info);
    const auto after = material->getCopy();
    for (NDMaterial* told : {material.get(), after.get()}) {
        told->setTrialStrain({-2e-4, -2e-4, -2e-3});
        EXPECT_EQ(told->getStress().Size(), 6);
        EXPECT_EQ(told->getTangent().noRows(), 6);
    }
    before->setTrialStrain({-2e-4, -2e-4, -2e-3});
    EXPECT_EQ(before->getStress().Size(), 3);
    EXPECT_EQ(before->getTangent().noRows(), 3);
}

TEST_P(MultiYieldFamily, StandsAtItsCommittedStateAfterARevertOrItsRecords) {
    const auto material = sheared();
    const Matrix committedTangent = material->getTangent();
    const Vector committedStress = material->getStress();
    material->setTrialStrain({-2e-4, -2e-4, -3e-3});
    material->revertToLastCommit();
    EXPECT_EQ(material->getStress(), committedStress);
    EXPECT_EQ(material->getTangent(), committedTangent);

    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    // A tangent asked first reads the received surfaces.
    EXPECT_GT(largestMagnitude(restored->getTangent()), 0);
    EXPECT_EQ(restored->getStress(), committedStress);
    restored->setTrialStrain({-2e-4, -2e-4, -3e-3});
    material->setTrialStrain({-2e-4, -2e-4, -3e-3});
    EXPECT_EQ(restored->getStress(), material->getStress());
}

TEST_P(MultiYieldFamily, RecordsItsStressAndBackbone) {
    const auto material = sheared();
    const auto valueOf = [&](std::vector<std::string_view> words) {
        auto response = material->setResponse(Words(words.data(), words.size()), theErrorStream);
        EXPECT_TRUE(response);
        response->getResponse();
        return response->getInformation();
    };
    const bool clay = isClay();
    // The committed stress, with its ratio to failure but for the clay in plane strain.
    const Vector stress = valueOf({"stress"}).vectorValue;
    EXPECT_EQ(stress.Size(), clay ? 3 : 5);
    if (!clay) {
        EXPECT_GT(stress(4), 0);
        EXPECT_EQ(valueOf({"stress", "4"}).vectorValue.Size(), 4);
    }

    const Matrix backbone = valueOf({"backbone", "100", "0"}).matrixValue;
    ASSERT_EQ(backbone.noCols(), 4);
    EXPECT_EQ(backbone(0, 0), 100);
    // Each point of a backbone lies further out at a lower secant modulus; one of no confinement
    // is left empty.
    for (int i = 2; i < backbone.noRows(); ++i) {
        EXPECT_GT(backbone(i, 0), backbone(i - 1, 0)) << i;
        EXPECT_LT(backbone(i, 1), backbone(i - 1, 1)) << i;
        EXPECT_EQ(backbone(i, 2), 0);
    }
}

} // namespace

} // namespace velmora
