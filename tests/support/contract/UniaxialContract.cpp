/*
 * Holds a uniaxial material to its contract, one test for each promise. A test builds fresh
 * materials from the row's definitions with `make`, drives them along a `CyclicPath` scaled to the
 * row's amplitude, and compares stresses, tangents or sensitivities with points worked by hand,
 * with a twin that had the same history, or with finite differences. Flags in the row skip what a
 * material does not promise. The history lives in the materials, so the order of trial, read and
 * commit matters in every test.
 */
#include "support/contract/UniaxialContract.h"

#include "domain/parameter/Parameter.h"
#include "support/AllocationCounter.h"
#include "support/MemoryChannel.h"

#include <cmath>
#include <stdexcept>

namespace velmora {

// The caller owns the copy. Each call starts a new model, so two calls with the same definitions
// give separate twins, both at the start of their path.
std::unique_ptr<UniaxialMaterial> UniaxialFixture::make(const std::string& definitions) {
    run("model basic -ndm 1");
    runEach("uniaxialMaterial", definitions);
    const UniaxialMaterial* material = getUniaxialMaterial(1);
    if (!material)
        throw std::runtime_error("the definitions make no material 1");
    return material->getCopy();
}

namespace {

constexpr int numSteps = 60;
// Step 38 is the third positive peak, at about 0.63 of the amplitude. A history cut here ends at
// step 37, still loading, and the rest begins with the peak and its reversal.
constexpr int midway = 38;

/// Three and a half growing cycles, in steps that do not land on round strains.
class CyclicPath {
public:
    explicit CyclicPath(double amplitude) : amplitude(amplitude) {}

    // The product runs from left to right in doubles, so `step / numSteps` is no integer division.
    // With amplitude 0.06, step 4 gives 0.06 * 4 / 60 * sin(1.48), about 0.00398.
    double strain(int step) const { return amplitude * step / numSteps * std::sin(0.37 * step); }
    // A backward difference. Step 0 uses strain(-1), about 0.006 of the amplitude, so its rate is
    // not zero although its strain is.
    double rate(int step) const {
        return (strain(step) - strain(step - 1)) / UniaxialFixture::timeStep;
    }

    /// The stress of a trial `offset` away from the step's strain.
    double tryStep(UniaxialMaterial& material, int step, double offset = 0) const {
        // The offset moves the strain alone and leaves the rate, so finite differences are taken
        // at a fixed rate. ASSERT_EQ cannot stand here, as it returns without a value.
        EXPECT_EQ(material.setTrialStrain(strain(step) + offset, rate(step)), 0) << "step " << step;
        return material.getStress();
    }

    /// Commits the steps from `first` to before `end`, and gives their stresses and tangents.
    std::vector<double> follow(UniaxialMaterial& material, int first = 0,
                               int end = numSteps) const {
        std::vector<double> results;
        for (int step = first; step < end; ++step) {
            // Stress and tangent are read in turn before the commit, so the last entry of a
            // one-step result is the tangent of that step's trial.
            results.push_back(tryStep(material, step));
            results.push_back(material.getTangent());
            EXPECT_EQ(material.commitState(), 0);
        }
        return results;
    }

private:
    double amplitude;
};

double largest(const std::vector<double>& values) {
    double magnitude = 0;
    for (const double value : values)
        magnitude = std::max(magnitude, std::abs(value));
    return magnitude;
}

// The allowance is one absolute number for the whole list: with expected values 200 and 0.1 and a
// tolerance of 1e-3, either may be 0.2 off. If all expected values are zero, no difference is
// allowed. `actual` must be at least as long as `expected`. A failure leaves this function only,
// and the calling test goes on.
void expectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                double tolerance, const char* what) {
    const double allowed = tolerance * largest(expected);
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR(actual[i], expected[i], allowed) << what << " " << i;
}

} // namespace

TEST_P(UniaxialContract, PassesThroughItsPoints) {
    const UniaxialRow& row = GetParam();
    ASSERT_FALSE(row.points.empty());
    const auto material = make(row.definitions);
    std::vector<double> stresses, expectedStresses, tangents, expectedTangents;
    for (const auto& point : row.points) {
        double stress = 0;
        double tangent = 0;
        ASSERT_EQ(material->setTrial(point.strain, stress, tangent, point.strainRate), 0);
        EXPECT_EQ(stress, material->getStress());
        stresses.push_back(stress);
        expectedStresses.push_back(point.stress);
        tangents.push_back(tangent);
        // A point without a tangent expects the one just measured. That keeps the indices in line
        // with the points, and the value still counts towards the largest tangent, which sets the
        // allowance.
        expectedTangents.push_back(point.tangent.value_or(tangent));
        material->commitState();
    }
    expectNear(stresses, expectedStresses, row.tolerance, "stress of point");
    expectNear(tangents, expectedTangents, row.tolerance, "tangent of point");
}

TEST_P(UniaxialContract, DiscardedTrialLeavesNoTrace) {
    const UniaxialRow& row = GetParam();
    const CyclicPath path(row.amplitude);
    const auto undisturbed = make(row.definitions);
    const auto material = make(row.definitions);
    for (int step = 0; step < numSteps; ++step) {
        ASSERT_EQ(path.follow(*material, step, step + 1), path.follow(*undisturbed, step, step + 1))
            << "step " << step;
        const double direction = step % 2 == 0 ? 1 : -1;
        // A full amplitude to alternating sides, so that the discarded trials include both further
        // loading and reversal.
        path.tryStep(*material, step, direction * row.amplitude);
        ASSERT_EQ(path.tryStep(*material, step), path.tryStep(*undisturbed, step))
            << "step " << step;
        // Puts the twin back at its commit, as the reference for the reverted material below.
        undisturbed->revertToLastCommit();

        path.tryStep(*material, step, -direction * row.amplitude);
        // Every third step reverts the stray trial and commits the outcome, which would carry
        // anything left over into the next step. Otherwise the next trial has to override the
        // stray one without a revert.
        if (step % 3 == 0 && row.revertRestoresStress) {
            ASSERT_EQ(material->revertToLastCommit(), 0);
            ASSERT_EQ(material->getStress(), undisturbed->getStress()) << "step " << step;
            ASSERT_EQ(material->getTangent(), undisturbed->getTangent()) << "step " << step;
            material->commitState();
        }
    }
}

TEST_P(UniaxialContract, RevertToStartReplaysThePath) {
    if (!GetParam().resettable)
        return;
    const CyclicPath path(GetParam().amplitude);
    const auto material = make(GetParam().definitions);
    // Taken before any trial, so that an initial stress other than zero has to come back too.
    const double initialStress = material->getStress();
    const std::vector<double> first = path.follow(*material);
    ASSERT_EQ(material->revertToStart(), 0);
    EXPECT_EQ(material->getStress(), initialStress);
    EXPECT_EQ(path.follow(*material), first);
}

TEST_P(UniaxialContract, CopyIsIndependent) {
    const UniaxialRow& row = GetParam();
    const CyclicPath path(row.amplitude);
    const auto reference = make(row.definitions);
    const std::vector<double> beginning = path.follow(*reference, 0, midway);
    const std::vector<double> rest = path.follow(*reference, midway);

    const auto material = make(row.definitions);
    path.follow(*material, 0, midway);
    // The copy is driven and reset before the original goes on, so state shared between the two
    // would show in the original's last results.
    const auto copy = material->getCopy();
    EXPECT_EQ(copy->getTag(), material->getTag());
    if (row.copyKeepsState) {
        EXPECT_EQ(path.follow(*copy, midway), rest);
    }
    if (row.resettable) {
        copy->revertToStart();
        EXPECT_EQ(path.follow(*copy, 0, midway), beginning);
    }
    EXPECT_EQ(path.follow(*material, midway), rest);
}

TEST_P(UniaxialContract, TangentMatchesFiniteDifferences) {
    const UniaxialRow& row = GetParam();
    if (!row.exactTangent)
        return;
    const CyclicPath path(row.amplitude);
    const auto material = make(row.definitions);
    const double h = 1e-5 * row.amplitude;
    std::vector<double> tangents, differences;
    path.follow(*material, 0, 1);
    for (int step = 1; step < numSteps; ++step) {
        // Both offset trials start from the commit of the step before. `follow` then repeats the
        // step without offset and commits it, so the tangent belongs to the midpoint of the
        // difference.
        const double above = path.tryStep(*material, step, h);
        differences.push_back((above - path.tryStep(*material, step, -h)) / (2 * h));
        tangents.push_back(path.follow(*material, step, step + 1).back());
    }
    expectNear(tangents, differences, 1e-3, "tangent after step");
}

namespace {

constexpr int numGradients = 2;
constexpr double strainShare = 0.3;
constexpr double change = 1e-6;

/// Follows the path with the three materials, the outer two at the strains that a change of
/// `value` by -+`change` of itself moves by -+`strainShare` of the strain, and compares the middle
/// one's stress sensitivity of the gradient, the strain's share included, with their central
/// difference at every step.
void expectSensitivitiesAlongPath(const CyclicPath& path,
                                  std::unique_ptr<UniaxialMaterial> (&materials)[3], int gradIndex,
                                  double value) {
    auto& [below, material, above] = materials;
    std::vector<double> sensitivities, differences;
    for (int step = 1; step < numSteps; ++step) {
        // With a value of 200 and a strain of 0.01, the offset is 0.3 * 1e-6 * 0.01 = 3e-9. The
        // gradient below is 0.3 * 0.01 / 200 = 1.5e-5, which times the parameter's change of 2e-4
        // gives the same 3e-9.
        const double offset = strainShare * change * path.strain(step);
        const double difference =
            path.tryStep(*above, step, offset) - path.tryStep(*below, step, -offset);
        differences.push_back(difference / (2 * change * value));

        const double strainGradient = strainShare * path.strain(step) / value;
        path.tryStep(*material, step);
        // The total derivative: the stress's own sensitivity at a fixed strain, plus the tangent
        // times the strain gradient. It is read before the commits below, while the history is
        // still that of the last step.
        sensitivities.push_back(material->getStressSensitivity(gradIndex, true) +
                                material->getTangent() * strainGradient);
        ASSERT_EQ(material->commitSensitivity(strainGradient, gradIndex, numGradients), 0);
        for (const auto& each : materials)
            each->commitState();
    }
    expectNear(sensitivities, differences, 1e-6, "sensitivity after step");
}

} // namespace

// The strains depend on the parameter too, as they do in a structure. The first gradient and a
// later one both, so that a history read at the wrong column shows.
TEST_P(UniaxialContract, SensitivitiesMatchFiniteDifferences) {
    const UniaxialRow& row = GetParam();
    const CyclicPath path(row.amplitude);
    for (const int gradIndex : {0, 1})
        for (const auto& quantity : row.sensitiveTo) {
            SCOPED_TRACE(std::string(quantity.word) + ", gradient " + std::to_string(gradIndex));
            std::unique_ptr<UniaxialMaterial> materials[3];
            for (int i = 0; i < 3; ++i) {
                materials[i] = make(row.definitions);
                Parameter parameter(1);
                ASSERT_EQ(materials[i]->setParameter({&quantity.word, 1}, parameter), 0);
                // For a value of 200 the three materials get 199.9998, 200 and 200.0002. The
                // parameter goes out of scope with each pass, before the path is followed.
                parameter.update(quantity.value * (1 + (i - 1) * change));
                parameter.activate(true);
            }
            expectSensitivitiesAlongPath(path, materials, gradIndex, quantity.value);
        }
}

// A strain held for a step leaves the committed state, tangent and all: an element that solves for
// the strain gradients with that tangent must find the committed stress sensitivity again.
TEST_P(UniaxialContract, HeldStrainKeepsItsSensitivity) {
    const UniaxialRow& row = GetParam();
    if (!row.holdsSensitivity)
        return;
    const CyclicPath path(row.amplitude);
    for (const auto& quantity : row.sensitiveTo) {
        SCOPED_TRACE(quantity.word);
        const auto material = make(row.definitions);
        Parameter parameter(1);
        ASSERT_EQ(material->setParameter({&quantity.word, 1}, parameter), 0);
        // Without an update, the material keeps the value from its definitions; `quantity.value`
        // only scales the strain gradient.
        parameter.activate(true);
        std::vector<double> held, committed;
        for (int step = 1; step < numSteps; ++step) {
            const double strainGradient = strainShare * path.strain(step) / quantity.value;
            const auto sensitivity = [&] {
                return material->getStressSensitivity(0, true) +
                       material->getTangent() * strainGradient;
            };
            path.tryStep(*material, step);
            committed.push_back(sensitivity());
            ASSERT_EQ(material->commitSensitivity(strainGradient, 0, 1), 0);
            material->commitState();
            // The same strain and rate again, now from the committed state and gradient. This
            // trial is not committed; the next step replaces it.
            path.tryStep(*material, step);
            held.push_back(sensitivity());
        }
        expectNear(held, committed, 1e-9, "held after step");
    }
}

// Where the parameter is none of its own, its stress still moves with its strain, and what a
// step commits of that is what the next one starts from.
TEST_P(UniaxialContract, StrainGradientsAloneMatchFiniteDifferences) {
    const UniaxialRow& row = GetParam();
    if (!row.followsStrainGradients)
        return;
    const CyclicPath path(row.amplitude);
    for (const int gradIndex : {0, 1}) {
        SCOPED_TRACE("gradient " + std::to_string(gradIndex));
        std::unique_ptr<UniaxialMaterial> materials[3];
        for (auto& each : materials)
            each = make(row.definitions);
        // The three materials are alike and differ only in their strains. A value of 1 makes the
        // strain gradient 0.3 times the strain.
        expectSensitivitiesAlongPath(path, materials, gradIndex, 1.0);
    }
}

TEST_P(UniaxialContract, RestoredMaterialGoesOnAsTheOriginal) {
    const UniaxialRow& row = GetParam();
    if (!row.restorable)
        return;
    const CyclicPath path(row.amplitude);
    const auto material = make(row.definitions);
    path.follow(*material, 1, midway);
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getTag(), 1);
    EXPECT_EQ(restored->getInitialTangent(), material->getInitialTangent());
    // A commit with no trial since the restore must change nothing, so the trial state has to be
    // restored along with the committed one.
    restored->commitState();
    expectNear(path.follow(*restored, midway), path.follow(*material, midway), 1e-13, "result");
    restored->revertToStart();
    material->revertToStart();
    // Following a copy also shows that a restored material can still be copied after its reset.
    EXPECT_EQ(path.follow(*restored->getCopy()), path.follow(*material));
}

TEST_P(UniaxialContract, StepAllocatesNothing) {
    const CyclicPath path(GetParam().amplitude);
    const auto material = make(GetParam().definitions);
    // Calls the material directly, since the result vector of `follow` would itself allocate and
    // be counted.
    const auto followPath = [&] {
        for (int step = 0; step < numSteps; ++step) {
            material->setTrialStrain(path.strain(step), path.rate(step));
            material->commitState();
        }
    };
    EXPECT_EQ(countAllocations(followPath), 0);
}

} // namespace velmora
