/*
 * Checks a sand plasticity model and its variant against the shared contract for nd materials,
 * closed formulas for the moduli, and an independent Euler integration of the rate equations. Most
 * tests call compressIsotropically, which loads a specimen in the elastic stage, switches to the
 * elastoplastic one and returns the strain from which the test's own path starts. Stresses and
 * strains are tension positive here but compression positive in the reference, so comparisons turn
 * signs. The stage belongs to the class and not to a specimen: a change made through one material
 * reaches the others, and the fixture puts it back after a test.
 */
#include "material/nd/soil/manzari/ManzariDafalias.h"
#include "domain/parameter/Parameter.h"
#include "interpreter/model/TclModelBuilder.h"
#include "material/nd/Triaxial.h"
#include "material/nd/soil/Staging.h"
#include "material/nd/soil/manzari/ManzariDafaliasRO.h"
#include "material/nd/soil/prototypes/SandReference.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// Toyoura sand, in kPa.
const std::string toyoura = "1 125 0.05 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 "
                            "0.704 3.5 4 600 1.42";
// The same sand for the independent reference. The values follow the order of its members, so the
// material's leading tag 1 and its closing 1.42 are left out. The stress is not given here and has
// to be set before the reference is stepped.
const SandReference toyouraReference{125,  0.05, 0.8,   1.25, 0.712, 0.019, 0.934, 0.7, 100,
                                     0.01, 7.05, 0.968, 1.1,  0.704, 3.5,   4,     600};

// Works out as 12500 * 2.17^2 / 1.8, about 32701 kPa, at the initial void ratio 0.8 and at the
// atmospheric pressure 100, where the factor sqrt(p / Pa) is 1.
double elasticShearModulus() {
    return 125 * 100 * std::pow(2.97 - 0.8, 2) / 1.8;
}

// K / G for a Poisson's ratio of 0.05, about 0.778, so that K is about 25434 kPa.
double bulkFactor() {
    return 2 * 1.05 / (3 * 0.9);
}

/// Brings a specimen to an isotropic compression of `p` in the elastic stage, step by committed
/// step, then switches the class to its elastoplastic stage.
Vector compressIsotropically(NDMaterial& material, double p = 100) {
    // Set before the first tangent is read, so the compression runs on the elastic stiffness
    // whatever stage an earlier call left in the class.
    setStage(material, 0);
    const int order = material.getOrder();
    // Order 3 is plane strain, two normal components and then the shear. The out-of-plane strain
    // stays zero there, so only the in-plane stresses are brought to -p.
    const int normals = order == 6 ? 3 : 2;
    Vector strain(order);
    // A Newton iteration that ends once the first normal stress is within 1e-9 p of -p, or after
    // 100 passes. The specimen must still be at zero strain, because `strain` counts from zero and
    // is sent as the total.
    for (int pass = 0; pass < 100 && std::abs(material.getStress()(0) + p) > 1e-9 * p; ++pass) {
        const Matrix& D = material.getTangent();
        double stiffness = 0;
        for (int j = 0; j < normals; ++j)
            stiffness += D(0, j);
        // The normal strains move equally, so the first row summed over them is the stiffness. In
        // the 3D elastic stage that is 3K, about 76300, and a specimen at zero stress needs -100 /
        // 76300 = -1.31e-3 in each normal strain.
        const double change = (-p - material.getStress()(0)) / stiffness;
        for (int i = 0; i < normals; ++i)
            strain(i) += change;
        EXPECT_EQ(material.setTrialStrain(strain), 0);
        EXPECT_EQ(material.commitState(), 0);
    }
    // A step held at the strain reached, as a gravity stage ends.
    EXPECT_EQ(material.setTrialStrain(strain), 0);
    EXPECT_EQ(material.commitState(), 0);
    setStage(material, 1);
    return strain;
}

// The variant: B 868, gamma1 6.6e-4, over the same sand.
std::string variant(double a1) {
    // to_string writes six decimals: 0.5 goes out as 0.500000, and digits of a1 beyond the sixth
    // would be lost.
    return "ManzariDafaliasRO 1 125 0.05 868 " + std::to_string(a1) +
           " 6.6e-4 0.8 1.25 0.712 0.019 0.934 0.7 100 0.01 7.05 0.968 1.1 0.704 3.5 4 600 1.42";
}

// Twelve rows: two forms by three schemes by two materials. Form and scheme enter the name and the
// variant has its own prefix, since GoogleTest refuses equal names within a suite.
std::vector<NDRow> sandRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
        // The implicit scheme halves a step into tension ten times over: its history is checked
        // on a compressive path below.
        for (const char* scheme : {"1", "3", "5"}) {
            NDRow row{std::string("Scheme") + scheme + type,
                      "ManzariDafalias " + toyoura + " " + scheme, type, 2e-4};
            row.exactTangent = false;
            row.startsOver = false;
            row.reportsGivenStrain = false;
            // The row's strains of 2e-4 then act on sand confined at 100 kPa, and the call leaves
            // the class in its elastoplastic stage.
            row.prepare = [](NDMaterial& material) { compressIsotropically(material); };
            rows.push_back(row);
            // The variant starts from its own small isotropic compression and goes back to it at
            // its start, so it keeps the contract from there.
            NDRow variantRow{std::string("VariantScheme") + scheme + type,
                             variant(0.5) + " 2 " + scheme, type, 2e-4};
            // Only the exact tangent is given up here. The other two promises keep the row's
            // defaults, and no `prepare` is set.
            variantRow.exactTangent = false;
            rows.push_back(variantRow);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ManzariDafalias, NDContract, testing::ValuesIn(sandRows()), nameOfRow);

class ManzariDafaliasTest : public NDFixture {
protected:
    // A test can stop at a failed assertion while the stage is still 0, and later materials would
    // then respond elastically. Any specimen can reset it, so a throwaway one is made.
    void TearDown() override {
        // The stage is one for the class.
        if (auto material = make("ManzariDafalias " + toyoura, "3D"))
            setStage(*material, 1);
    }
};

TEST_F(ManzariDafaliasTest, TheElasticStageHasTheModulusOfTheInitialVoidRatioAtEveryPressure) {
    const auto material = make("ManzariDafalias " + toyoura, "ThreeDimensional");
    const double G = elasticShearModulus();
    EXPECT_NEAR(material->getTangent()(3, 3), G, 1e-9 * G);
    compressIsotropically(*material, 400);
    // The helper ends in the elastoplastic stage, so the elastic one is chosen again. A trial at
    // the unchanged strain then renews the tangent without moving the specimen.
    setStage(*material, 0);
    material->setTrialStrain(material->getStrain());
    EXPECT_NEAR(material->getTangent()(3, 3), G, 1e-9 * G);
    // D(0, 0) is K + 4G/3, here (0.778 + 1.333) G or about 69035 kPa.
    EXPECT_NEAR(material->getTangent()(0, 0), (bulkFactor() + 4.0 / 3) * G, 1e-9 * G);
    // At four times the atmospheric pressure the elastoplastic stage doubles it.
    setStage(*material, 1);
    // The factor is sqrt(p / Pa) = sqrt(400 / 100) = 2. The commit comes before the trial, so the
    // new tangent starts from a state committed at 400.
    material->commitState();
    material->setTrialStrain(material->getStrain());
    EXPECT_NEAR(material->getTangent()(3, 3), 2 * G, 1e-9 * G);
}

/// The deviator stress and the volumetric strain at axial strains of 0.5, 1, 2 and 4 %.
std::vector<double> drainedPath(NDMaterial& material) {
    const Vector start = compressIsotropically(material);
    Triaxial test{material, -100};
    test.strain = start;
    std::vector<double> results;
    double ez = start(2);
    // 1600 steps of 2.5e-5 make 4 %, so steps 200, 400, 800 and 1600 fall on the four strains
    // reported. Compression is negative, hence the axial strain is lowered before each push.
    for (int step = 1; step <= 1600; ++step) {
        const double axial = test.push(ez -= 2.5e-5);
        if (step == 200 || step == 400 || step == 800 || step == 1600) {
            // Results go in pairs. Even entries hold the deviator, so an axial stress of -250
            // gives 150; odd ones hold the volumetric strain since the end of the isotropic
            // compression, positive for expansion.
            results.push_back(-axial - 100);
            results.push_back(test.volumetric() - 3 * start(0));
        }
    }
    return results;
}

TEST_F(ManzariDafaliasTest, DrainedCompressionFollowsTheRateEquationsInEveryScheme) {
    SandReference reference = toyouraReference;
    const double K = bulkFactor() * elasticShearModulus();
    reference.stress = 100 * Eigen::Matrix3d::Identity();
    // The elastic compression has already taken a volumetric strain of 100 / K, about 3.93e-3. The
    // reference therefore starts at a void ratio of 0.8 - 1.8 * 0.00393 = 0.793; without this it
    // would start from looser sand.
    reference.ev = 100 / K;
    std::vector<double> expected;
    double done = 0;
    for (const double axial : {0.005, 0.01, 0.02, 0.04}) {
        // Takes only the part still missing, 0.005, 0.005, 0.01 and then 0.02, and goes on from
        // the stress, back-stress and fabric the previous call left.
        reference.drainedCompression(axial - done, 20000);
        done = axial;
        expected.push_back(reference.stress(0, 0) - reference.stress(1, 1));
        expected.push_back(-(reference.ev - 100 / K));
    }
    // Dilation follows contraction: the path is not trivial.
    EXPECT_GT(expected[7], expected[1]);
    // Entry 6 is the deviator at 4 %, while entries 7 and 1 above are the volume changes at 4 and
    // 0.5 %.
    EXPECT_GT(expected[6], 150);

    std::vector<double> implicit;
    for (const char* scheme : {"2", "1", "3", "5"}) {
        SCOPED_TRACE(scheme);
        const auto material = make("ManzariDafalias " + toyoura + " " + scheme, "ThreeDimensional");
        const std::vector<double> found = drainedPath(*material);
        for (std::size_t i = 0; i < found.size(); i += 2) {
            EXPECT_NEAR(found[i], expected[i], 0.01 * expected[i]) << i;
            EXPECT_NEAR(found[i + 1], expected[i + 1], 2e-4) << i;
        }
        // Scheme 2 runs first, so its results become the yardstick. The others have to agree with
        // it to 1 % as well as with the reference.
        if (implicit.empty())
            implicit = found;
        for (std::size_t i = 0; i < found.size(); i += 2)
            EXPECT_NEAR(found[i], implicit[i], 0.01 * implicit[i]) << i;
    }
}

/// A compressive cyclic path about the isotropic state of `compressIsotropically`.
Vector cyclicStrain(const Vector& start, int step) {
    Vector strain = start;
    const double phase = 0.45 * step;
    // The factor step / 20 lets the amplitude grow from nothing: step 0 returns `start` itself,
    // step 20 has the full 4e-4 and step 30 one and a half times that.
    strain(0) += 4e-4 * std::sin(phase) * step / 20;
    strain(1) -= 3e-4 * std::sin(phase + 1) * step / 20;
    // The last component is a shear in both forms, index 5 in 3D and index 2 in plane strain.
    strain(strain.Size() - 1) += 6e-4 * std::sin(1.3 * phase) * step / 20;
    return strain;
}

std::vector<Vector> followCycles(NDMaterial& material, const Vector& start, int first, int end) {
    std::vector<Vector> stresses;
    // `end` itself is not run, so the ranges 0 to 12 and 12 to 24 join without repeating a step.
    for (int step = first; step < end; ++step) {
        EXPECT_EQ(material.setTrialStrain(cyclicStrain(start, step)), 0);
        stresses.push_back(material.getStress());
        material.commitState();
    }
    return stresses;
}

/// A discarded trial, a copy and a record mid-history all go on as the original.
void expectHistoryKept(const std::unique_ptr<NDMaterial>& material, const Vector& start) {
    followCycles(*material, start, 0, 12);
    // Step 30 has an amplitude factor of 1.5, against at most 1.15 in the steps followed here, so
    // a trace left by the discarded trial would show in what comes after.
    material->setTrialStrain(cyclicStrain(start, 30));
    material->revertToLastCommit();
    const auto copy = material->getCopy();
    // Copy and record are taken before the original goes on, so the three start step 12 from one
    // state. Their stresses are compared without tolerance.
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    const std::vector<Vector> onwards = followCycles(*material, start, 12, 24);
    EXPECT_EQ(followCycles(*copy, start, 12, 24), onwards);
    EXPECT_EQ(followCycles(*restored, start, 12, 24), onwards);
}

TEST_F(ManzariDafaliasTest, TheImplicitSchemeKeepsItsHistoryThroughRevertsCopiesAndRecords) {
    for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
        SCOPED_TRACE(type);
        const auto material = make("ManzariDafalias " + toyoura, type);
        const Vector start = compressIsotropically(*material);
        expectHistoryKept(material, start);
        // A plastic trial of the implicit scheme allocates nothing.
        const Vector strain = cyclicStrain(start, 30);
        // This first trial is a warm-up: storage set up on first use is not counted, and `strain`
        // is built outside the lambda for the same reason.
        material->setTrialStrain(strain);
        EXPECT_EQ(countAllocations([&] { material->setTrialStrain(strain); }), 0);
    }
}

TEST_F(ManzariDafaliasTest, ThePlaneStrainFormPlacesItsStrainsAndReportsTheOutOfPlaneStress) {
    const auto material = make("ManzariDafalias " + toyoura + " 2 0", "PlaneStrain2D");
    compressIsotropically(*material);
    const Vector strain{-6e-4, -4e-4, 2e-4};
    ASSERT_EQ(material->setTrialStrain(strain), 0);
    EXPECT_EQ(material->getStrain(), strain);
    const Vector stress = material->getStress();
    const auto& sand = dynamic_cast<ManzariDafalias&>(*material);
    // The output has four entries. The out-of-plane normal stress stands at index 2 and moves the
    // shear to index 3.
    const Vector output = sand.getStressForOutput();
    ASSERT_EQ(output.Size(), 4);
    EXPECT_EQ(output(0), stress(0));
    EXPECT_EQ(output(1), stress(1));
    EXPECT_EQ(output(3), stress(2));
    EXPECT_LT(output(2), 0);
    // The tangent type 0 answers the elastic stiffness.
    EXPECT_EQ(material->getTangent(), material->getInitialTangent());
}

TEST_F(ManzariDafaliasTest, TheResponsesAndParametersReachTheModel) {
    const auto material = make("ManzariDafalias " + toyoura, "ThreeDimensional");
    compressIsotropically(*material);
    const Vector start = material->getStrain();
    Vector strain = start;
    strain(2) -= 2e-3;
    strain(0) += 5e-4;
    material->setTrialStrain(strain);
    material->commitState();
    Information state(Vector(26));
    EXPECT_EQ(material->getResponse(3, state), 0);
    // The back-stress ratio follows the stress ratio, compression positive.
    EXPECT_GT(state.vectorValue(8), 0);
    // The volumetric strain is about -3.93e-3 from the compression and -1.5e-3 from this step, so
    // the void ratio is about 0.8 - 1.8 * 0.00543 = 0.790.
    EXPECT_NEAR(state.vectorValue(24), 0.8 + 1.8 * (strain(0) + strain(1) + strain(2)), 1e-12);
    EXPECT_EQ(material->getResponse(7, state), -1);

    Parameter parameter(1);
    const std::string_view words[] = {"voidRatio", "2"};
    // The second word is compared with the material's tag, which is 1: the word 2 is refused.
    EXPECT_EQ(material->setParameter(Words(words, 2), parameter), -1);
    const std::string_view own[] = {"voidRatio", "1"};
    EXPECT_GE(material->setParameter(Words(own, 2), parameter), 0);
    parameter.update(0.7);
    // The same strain is applied again and the void ratio reads 0.7. The update thus replaces the
    // present value; as an initial value it would come out smaller at this compressed strain.
    material->setTrialStrain(strain);
    material->commitState();
    EXPECT_EQ(material->getResponse(3, state), 0);
    EXPECT_NEAR(state.vectorValue(24), 0.7, 1e-12);
}

TEST_F(ManzariDafaliasTest, ThePrototypeHasNoDimension) {
    run("model basic -ndm 3");
    run("nDMaterial ManzariDafalias " + toyoura);
    const NDMaterial& prototype = *interpreter.builder()->getNDMaterial(1);
    ErrorCapture errors;
    EXPECT_EQ(prototype.getCopy("3d"), nullptr);
    EXPECT_EQ(errors.take(), "ManzariDafalias::getCopy failed to get copy: 3d\n");
    EXPECT_ANY_THROW(prototype.getOrder());
    EXPECT_TRUE(errors.contains("ManzariDafalias::getOrder -- subclass responsibility"));
}

// At e = 0.8 this is 86800 / 0.748, about 116043 kPa, for p = 100 and about 3670 for p = 0.1. It
// would be zero at p = 0, which the variant's small initial compression avoids.
double Gmax(double p, double e) {
    return 868 * 100 * std::sqrt(p / 100) / (0.3 + 0.7 * e * e);
}

/// The mean stress, compression positive, and the void ratio of the model at its state.
std::pair<double, double> pressureAndVoidRatio(NDMaterial& material) {
    // Needs the 3D form, since index 2 is the shear in plane strain.
    const Vector stress = material.getStress(), strain = material.getStrain();
    double p = 0, ev = 0;
    for (int i = 0; i < 3; ++i) {
        p -= stress(i) / 3;
        ev -= strain(i);
    }
    return {p, 0.8 - 1.8 * ev};
}

TEST_F(ManzariDafaliasTest, TheVariantStartsSlackAndWithoutReductionHasTheSmallStrainModulus) {
    const auto fresh = make(variant(1), "ThreeDimensional");
    EXPECT_EQ(fresh->getStress(), Vector({-0.1, -0.1, -0.1, 0, 0, 0}));
    const auto& sand = dynamic_cast<const ManzariDafaliasRO&>(*fresh);
    EXPECT_NEAR(sand.shearModulus(), Gmax(0.1, 0.8), 1e-9 * Gmax(0.1, 0.8));

    const auto material = make(variant(1), "ThreeDimensional");
    const Vector start = compressIsotropically(*material);
    const auto& ro = dynamic_cast<const ManzariDafaliasRO&>(*material);
    Vector strain = start;
    // With a1 = 1 the reduction 1 + (1/a1 - 1) kappa is 1 for any kappa, so the modulus has to
    // follow Gmax as pressure and void ratio change.
    for (int step = 1; step <= 40; ++step) {
        strain(2) = start(2) - 2e-5 * step;
        strain(0) = strain(1) = start(0) + 0.6e-5 * step;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
        const auto [p, e] = pressureAndVoidRatio(*material);
        EXPECT_NEAR(ro.shearModulus(), Gmax(p, e), 1e-9 * Gmax(p, e)) << step;
    }
}

TEST_F(ManzariDafaliasTest, TheVariantReducesItsModulusUntilAReversalRestoresTheSmallStrainOne) {
    const auto material = make(variant(0.5), "ThreeDimensional");
    const Vector start = compressIsotropically(*material);
    const auto& ro = dynamic_cast<const ManzariDafaliasRO&>(*material);
    Vector strain = start;
    for (int step = 1; step <= 30; ++step) {
        strain(3) = 2e-4 * step;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
    }
    // Taken at the last committed state and used again after the reversal. That trial is not
    // committed, and its modulus still belongs to this pressure and void ratio.
    auto [p, e] = pressureAndVoidRatio(*material);
    EXPECT_LT(ro.shearModulus(), 0.7 * Gmax(p, e));
    // The largest reduction is 1 + (1/a1 - 1) kappa = 3.
    EXPECT_GT(ro.shearModulus(), Gmax(p, e) / 3 * (1 - 1e-9));
    strain(3) -= 2e-4;
    ASSERT_EQ(material->setTrialStrain(strain), 0);
    EXPECT_NEAR(ro.shearModulus(), Gmax(p, e), 1e-9 * Gmax(p, e));
}

TEST_F(ManzariDafaliasTest, TheVariantGoesBackToItsStartAndKeepsItsMemoryThroughItsRecords) {
    for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
        SCOPED_TRACE(type);
        const auto material = make(variant(0.5), type);
        expectHistoryKept(material, compressIsotropically(*material));

        // The revert has to clear the memory of reversals along with stress and strain, or the
        // second compression and the cycles would part from those of a fresh specimen. Both
        // compressions are done before the cycles, since each takes the class through its elastic
        // stage.
        material->revertToStart();
        const auto fresh = make(variant(0.5), type);
        EXPECT_EQ(material->getStress(), fresh->getStress());
        EXPECT_EQ(material->getTangent(), fresh->getTangent());
        const Vector start = compressIsotropically(*material);
        EXPECT_EQ(compressIsotropically(*fresh), start);
        EXPECT_EQ(followCycles(*material, start, 0, 10), followCycles(*fresh, start, 0, 10));
    }
}

} // namespace

} // namespace velmora
