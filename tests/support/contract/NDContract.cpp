/*
 * Drives a material, made afresh by `specimen` for each test, along one cyclic strain path and
 * checks what it answers. `strainAt` gives the strain of a step, `stressAt` sets it as a trial,
 * and `follow` also commits it, so that a test can stop at any step and go on from there. Expected
 * values come from the row, from finite differences or from another run of the same path. Runs of
 * the path are compared bit for bit, finite differences within a tolerance.
 */
#include "support/contract/NDContract.h"

#include "domain/parameter/Parameter.h"
#include "interpreter/model/TclModelBuilder.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace velmora {

// The lines run in order, so a component has to stand before the material that refers to it. A
// line such as `uniaxialMaterial Elastic 2 10.0` runs as it is; every other one gets `nDMaterial`
// in front.
std::unique_ptr<NDMaterial> NDFixture::make(const std::string& definitions, std::string_view type) {
    run("model basic -ndm 3");
    std::istringstream lines(definitions);
    for (std::string line; std::getline(lines, line);)
        run(line.starts_with("uniaxialMaterial ") ? line : "nDMaterial " + line);
    const NDMaterial* material = interpreter.builder()->getNDMaterial(1);
    if (!material)
        throw std::runtime_error("the definitions make no material 1");
    return material->getCopy(type);
}

// `make` hands on whatever `getCopy` answers, so a form that the material does not offer arrives
// here as null and is turned into an exception. `prepare` runs on the copy, before any test sees
// it.
std::unique_ptr<NDMaterial> NDContract::specimen() {
    auto material = make(GetParam().definitions, GetParam().type);
    if (!material)
        throw std::runtime_error("the material has no form " + GetParam().type);
    if (GetParam().prepare)
        GetParam().prepare(*material);
    return material;
}

namespace {

constexpr int numSteps = 40;
// Tests that split the path commit steps 0 to 22 before the split and leave steps 23 to 39, 17 of
// them, for after it.
constexpr int midway = 23;

/// Growing cycles in which every component has a period of its own.
Vector strainAt(const NDRow& row, const NDMaterial& material, int step) {
    // The phase k + 1 keeps step 0 away from zero strain: its first component is amplitude · 1/40
    // · sin(1), about 0.021 of the amplitude. The envelope reaches the full amplitude at step 39
    // and goes on growing for later steps. The product starts with the amplitude, a double, so the
    // division by `numSteps` is not one of integers.
    Vector strain(material.getOrder());
    for (int k = 0; k < strain.Size(); ++k)
        strain(k) =
            row.amplitude * (step + 1) / numSteps * std::sin((0.37 + 0.06 * k) * step + k + 1);
    return strain;
}

// The stress is returned by value, since callers hold one result while they set the next trial.
// The trial stays uncommitted.
Vector stressAt(NDMaterial& material, const Vector& strain) {
    EXPECT_EQ(material.setTrialStrain(strain), 0);
    return material.getStress();
}

/// Commits the steps from `first` to before `end`, and gives their stresses.
std::vector<Vector> follow(const NDRow& row, NDMaterial& material, int first = 0,
                           int end = numSteps) {
    // Picks up at the state the material is in, so `first` should be the step after the last one
    // committed if the path is to be continuous.
    std::vector<Vector> stresses;
    for (int step = first; step < end; ++step) {
        stresses.push_back(stressAt(material, strainAt(row, material, step)));
        EXPECT_EQ(material.commitState(), 0);
    }
    return stresses;
}

} // namespace

TEST_P(NDContract, GivesTheValuesWorkedByHand) {
    const NDRow& row = GetParam();
    const auto material = specimen();
    if (row.initialTangent) {
        const double tolerance = 1e-12 * largestMagnitude(*row.initialTangent);
        EXPECT_TRUE(near(material->getTangent(), *row.initialTangent, tolerance));
        EXPECT_TRUE(near(material->getInitialTangent(), *row.initialTangent, tolerance));
    }
    // The points form one path, in which each starts from the state that the one before committed.
    // The tolerance follows each point's own largest stress, so a point of zero stress leaves no
    // margin. The strain has to come back exactly as given.
    for (const auto& [strain, stress] : row.points) {
        EXPECT_TRUE(near(stressAt(*material, strain), stress, row.tolerance * stress.pNorm(0)));
        EXPECT_EQ(material->getStrain(), strain);
        material->commitState();
    }
}

TEST_P(NDContract, TangentMatchesFiniteDifferences) {
    const NDRow& row = GetParam();
    if (!row.exactTangent)
        return;
    const auto material = specimen();
    const int order = material->getOrder();
    // The step of the difference scales with the path: an amplitude of 0.01 gives h = 1e-7.
    const double h = 1e-5 * row.amplitude;
    for (int step = 0; step < numSteps; ++step) {
        const Vector strain = strainAt(row, *material, step);
        Matrix differences(order, order);
        // None of these trials is committed, so all the columns start from the same committed
        // state. With 6 components that makes 12 trials a step.
        for (int j = 0; j < order; ++j) {
            Vector change(order);
            change(j) = h;
            const Vector slope =
                (stressAt(*material, strain + change) - stressAt(*material, strain - change)) /
                (2 * h);
            std::copy(slope.begin(), slope.end(), differences.column(j));
        }
        // Sets the undisturbed strain again before it commits; otherwise the state of the last
        // probe, at strain - h, would enter the history. The tangent is read after the commit and
        // must still be that of this step.
        follow(row, *material, step, step + 1);
        EXPECT_TRUE(near(material->getTangent(), differences, 1e-5 * largestMagnitude(differences)))
            << "step " << step;
    }
}

TEST_P(NDContract, DiscardedTrialsLeaveNoTraceAndRevertToStartReplays) {
    const NDRow& row = GetParam();
    auto material = specimen();
    // Taken before any strain, to be compared after the return to the start.
    const Matrix firstTangent = material->getTangent();
    const auto expected = follow(row, *material);

    if (row.startsOver) {
        EXPECT_EQ(material->revertToStart(), 0);
    } else {
        material = specimen();
    }
    if (row.reportsGivenStrain) {
        EXPECT_EQ(material->getStrain(), 0.0);
    }
    EXPECT_EQ(material->getTangent(), firstTangent);
    for (int step = 0; step < numSteps; ++step) {
        // The stress of the last committed step, or of the start when `step` is 0.
        const Vector before = material->getStress();
        // A stray trial seven steps ahead; at step 39 it is that of step 46, at 47/40 of the
        // amplitude. Even steps revert it and odd ones simply set the next trial over it, so both
        // ways of giving up a trial are covered.
        stressAt(*material, strainAt(row, *material, step + 7));
        if (step % 2 == 0) {
            EXPECT_EQ(material->revertToLastCommit(), 0);
            if (row.revertShowsCommitted) {
                EXPECT_EQ(material->getStress(), before);
            }
        }
        EXPECT_EQ(follow(row, *material, step, step + 1)[0], expected[step]) << "step " << step;
    }
}

TEST_P(NDContract, ACopyIsIndependent) {
    const NDRow& row = GetParam();
    const auto material = specimen();
    const auto fromStart = follow(row, *material, 0, midway);
    const auto copy = material->getCopy();
    EXPECT_EQ(copy->getClassTag(), material->getClassTag());
    // The original finishes the path before the copy moves, so any state that the two share would
    // have moved on and the copy's stresses would differ. A copy that does not keep the state is
    // expected to be at the start, and replays steps 0 to 22 instead.
    const auto onwards = follow(row, *material, midway);
    if (row.copyKeepsState) {
        EXPECT_EQ(follow(row, *copy, midway), onwards);
    } else {
        EXPECT_EQ(follow(row, *copy, 0, midway), fromStart);
    }
}

TEST_P(NDContract, GoesOnFromItsRecords) {
    const NDRow& row = GetParam();
    if (!row.restorable)
        return;
    const auto material = specimen();
    follow(row, *material, 0, midway);
    // Leaves a trial open while the records are written. The original is reverted afterwards and
    // the two are then compared, so the records must give back the committed state and not this
    // trial.
    stressAt(*material, strainAt(row, *material, 3));
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    material->revertToLastCommit();

    EXPECT_EQ(restored->getTag(), 1);
    EXPECT_EQ(restored->getRho(), material->getRho());
    // The last step committed before the records were made is `midway` - 1, that is step 22.
    if (row.reportsGivenStrain) {
        EXPECT_EQ(Vector(restored->getStrain()), strainAt(row, *material, midway - 1));
    }
    const Vector stress = material->getStress();
    EXPECT_EQ(restored->getStress(), stress);
    EXPECT_EQ(follow(row, *restored, midway), follow(row, *material, midway));
}

TEST_P(NDContract, SensitivitiesMatchFiniteDifferences) {
    const NDRow& row = GetParam();
    for (const auto& [word, value] : row.sensitiveTo) {
        SCOPED_TRACE(word);
        const auto material = specimen();
        const Vector strain = strainAt(row, *material, midway);
        Parameter parameter(1);
        ASSERT_GE(material->setParameter(Words(&word, 1), parameter), 0);
        // Changes the parameter first and then sets the strain again, so that the stress is worked
        // out with the new value. Nothing is committed, and each call starts from the untouched
        // specimen.
        const auto stressFor = [&](double factor) {
            parameter.update(factor * value);
            return stressAt(*material, strain);
        };
        // For a value of 200 the parameter takes 200.002 and 199.998, and the difference is
        // divided by 0.004. The value must not be zero.
        const Vector difference = (stressFor(1 + 1e-5) - stressFor(1 - 1e-5)) / (2e-5 * value);
        // Also puts the parameter back to its given value and leaves the trial there, which is the
        // state that `getStressSensitivity` is asked about below. It must therefore come after the
        // difference.
        const double scale = stressFor(1).pNorm(0) / std::abs(value);
        parameter.activate(true);
        EXPECT_TRUE(near(material->getStressSensitivity(0, true), difference, 1e-6 * scale));
    }
}

// Along the whole path, with strains that depend on the parameter too, as they do in a
// structure, so that what a step commits to its history is what the next one starts from. The
// first gradient and a later one both, so that a history kept in the wrong place shows. The
// strains' share goes through a difference of the stress, so that a tangent that is not exact
// does not count here.
TEST_P(NDContract, SensitivityHistoryMatchesFiniteDifferences) {
    const NDRow& row = GetParam();
    constexpr int numGradients = 2;
    constexpr double strainShare = 0.3;
    constexpr double change = 1e-6;
    for (const int gradIndex : {0, 1})
        for (const auto& [word, value] : row.sensitiveTo) {
            SCOPED_TRACE(std::string(word) + ", gradient " + std::to_string(gradIndex));
            std::unique_ptr<NDMaterial> materials[3];
            // Three specimens that differ only in the parameter: value · (1 - 1e-6), value and
            // value · (1 + 1e-6). Each `Parameter` lasts for one turn of the loop, so the value
            // and the activation have to stay with the material.
            for (int i = 0; i < 3; ++i) {
                materials[i] = specimen();
                Parameter parameter(1);
                ASSERT_GE(materials[i]->setParameter(Words(&word, 1), parameter), 0);
                parameter.update(value * (1 + (i - 1) * change));
                parameter.activate(true);
            }
            auto& [below, material, above] = materials;
            std::vector<Vector> sensitivities, differences;
            for (int step = 0; step < numSteps; ++step) {
                const Vector strain = strainAt(row, *material, step);
                const Vector strainGradient = strainShare / value * strain;
                // Comes to 3e-7 times the strain, the amount by which the strain changes when the
                // parameter changes by 1e-6 of its value.
                const Vector offset = change * value * strainGradient;
                // The total derivative, since parameter and strain move together.
                const Vector difference =
                    (stressAt(*above, strain + offset) - stressAt(*below, strain - offset)) /
                    (2 * change * value);
                const Vector alongStrain =
                    (stressAt(*material, strain + offset) - stressAt(*material, strain - offset)) /
                    (2 * change * value);
                // The two trials above moved the middle material off the path. It has to be back
                // at `strain` for the sensitivity, and for the commit that follows.
                stressAt(*material, strain);
                sensitivities.push_back(material->getStressSensitivity(gradIndex, true) +
                                        alongStrain);
                differences.push_back(difference);
                // Comes before `commitState`, while the trial and the last committed state are
                // still distinct. The outer materials then commit their own shifted strains, which
                // gives them histories that differ as the parameter does.
                ASSERT_EQ(material->commitSensitivity(strainGradient, gradIndex, numGradients), 0);
                for (const auto& each : materials)
                    ASSERT_EQ(each->commitState(), 0);
            }
            // One scale for the whole path, so that a step at which the derivative passes through
            // zero is not measured against its own small size.
            double scale = 0;
            for (const Vector& each : differences)
                scale = std::max(scale, each.pNorm(0));
            for (int step = 0; step < numSteps; ++step)
                ASSERT_TRUE(near(sensitivities[step], differences[step], 1e-5 * scale))
                    << "step " << step;
        }
}

TEST_P(NDContract, ATrialAllocatesNothing) {
    const NDRow& row = GetParam();
    const auto material = specimen();
    follow(row, *material, 0, midway);
    const Vector strain = strainAt(row, *material, midway);
    const auto iterate = [&] {
        material->setTrialStrain(strain);
        material->getStrain();
        material->getStress();
        material->getTangent();
    };
    // One round goes uncounted, so that storage set up on first use does not count. The strain is
    // made outside the lambda for the same reason.
    iterate();
    EXPECT_EQ(countAllocations(iterate), 0);
}

} // namespace velmora
