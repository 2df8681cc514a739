/*
 * Drives sections, made by script or by the row's own function, along one cyclic path of
 * deformations and checks their answers. `CyclicPath` gives the deformation of each step, applies
 * it with or without temperatures, and in `follow` commits it and records forces and tangents in
 * one flat list. Tests then compare such lists between sections, or compare tangents and
 * sensitivities with central differences. Trials of one step all start from the last commit, so a
 * test that probes around a step has to return to it before it commits.
 */
#include "support/contract/SectionContract.h"

#include "domain/parameter/Parameter.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"

#include <cmath>
#include <stdexcept>

namespace velmora {

namespace {

using Section = SectionForceDeformation;

constexpr int numSteps = 30;
// Tests that split the path commit steps 0 to 18 first and leave steps 19 to 29, 11 of them, for
// after the split.
constexpr int midway = 19;

/// Growing cycles, in which no two components keep in step.
class CyclicPath {
public:
    // Keeps a reference to the row, which therefore has to outlive the path.
    explicit CyclicPath(const SectionRow& row) : row(row) {}

    // Step 0 is zero deformation plus the offset. At step 15 the first component is sin(7.95) ·
    // 15/30, about 0.498 of its amplitude, and the second is sin(10.6) · 15/30, about -0.461 of
    // its own. The offset is added after the scaling and stays constant along the path; an empty
    // one is left out.
    Vector at(int step) const {
        Vector deformation = row.amplitudes;
        for (int i = 0; i < deformation.Size(); ++i)
            deformation(i) *= std::sin((0.53 + 0.11 * i) * step + i) * step / numSteps;
        return row.offset.Size() > 0 ? deformation + row.offset : deformation;
    }

    int setTrial(Section& section, const Vector& deformation) const {
        if (row.temperatures.empty())
            return section.setTrialSectionDeformation(deformation);
        return section.setTrialSectionDeformationTemperature(deformation, row.temperatures);
    }

    // Returned by value, so that one force can be held while the next trial is set. The checks
    // here and in `follow` are `EXPECT_`, since the fatal `ASSERT_` forms cannot stand in a
    // function that returns a value.
    Vector forceAt(Section& section, const Vector& deformation) const {
        EXPECT_EQ(setTrial(section, deformation), 0);
        return section.getStressResultant();
    }

    /// Commits the steps from `first` to before `end`, and gives their forces and tangents.
    std::vector<double> follow(Section& section, int first = 0, int end = numSteps) const {
        // Each step adds its forces and then all entries of its tangent, so a section of order 3
        // adds 3 + 9 = 12 numbers. Two lists are comparable only when they cover the same steps.
        std::vector<double> results;
        for (int step = first; step < end; ++step) {
            const Vector force = forceAt(section, at(step));
            EXPECT_TRUE(force.isFinite()) << "step " << step;
            EXPECT_TRUE(near(section.getSectionDeformation(), at(step), 1e-14));
            const Matrix& tangent = section.getSectionTangent();
            results.insert(results.end(), force.begin(), force.end());
            results.insert(results.end(), tangent.begin(), tangent.end());
            EXPECT_EQ(section.commitState(), 0);
        }
        return results;
    }

private:
    const SectionRow& row;
};

/// Forces times the amplitudes, which makes all of them energies.
Vector asWork(Vector force, const Vector& amplitudes) {
    for (int i = 0; i < force.Size(); ++i)
        force(i) *= amplitudes(i);
    return force;
}

} // namespace

SectionFixture::SectionPtr SectionFixture::make(int ndm, const std::string& script) {
    run("model basic -ndm " + std::to_string(ndm) + "\n" + script);
    const Section* section = getSectionForceDeformation(1);
    if (!section)
        throw std::runtime_error("the script defines no section 1");
    return section->getCopy();
}

// With `create` the script only prepares the model, and the row's function makes the section.
// Otherwise the script itself has to define section 1, of which a copy is handed out.
SectionFixture::SectionPtr SectionContract::makeSection() {
    const SectionRow& row = GetParam();
    if (!row.create)
        return make(row.ndm, row.script);
    run("model basic -ndm " + std::to_string(row.ndm) + "\n" + row.script);
    return row.create();
}

TEST_P(SectionContract, StartsWithItsElasticStiffness) {
    const SectionRow& row = GetParam();
    const auto section = makeSection();
    const int order = row.amplitudes.Size();
    ASSERT_EQ(section->getOrder(), order);
    ASSERT_EQ(section->getType().Size(), order);
    Matrix expected = row.initialTangent;
    // A row may give the tangent as a single line, which is read as its diagonal: {a, b} stands
    // for a 2 by 2 matrix with a and b on the diagonal and zeros elsewhere. A full matrix of order
    // 1 also comes through here and is unchanged by it.
    if (expected.noRows() == 1) {
        expected = Matrix(order, order);
        for (int i = 0; i < order; ++i)
            expected(i, i) = row.initialTangent(0, i);
    }
    EXPECT_TRUE(
        near(section->getInitialTangent(), expected, row.tolerance * largestMagnitude(expected)));

    // A row that sets `numExactComponents`, even to 0, claims the tangent for some components at
    // most, so the flexibilities are not checked for it.
    if (row.numExactComponents >= 0)
        return;
    const CyclicPath path(row);
    // One ten-thousandth of the amplitudes, small enough to stay elastic, so that both
    // flexibilities must turn the force back into the deformation. The row's offset is not part of
    // it.
    const Vector deformation = 1e-4 * row.amplitudes;
    const Vector force = path.forceAt(*section, deformation);
    const double tolerance = 1e-9 * deformation.Norm();
    EXPECT_TRUE(near(section->getSectionFlexibility() * force, deformation, tolerance));
    EXPECT_TRUE(near(section->getInitialFlexibility() * force, deformation, tolerance));
}

TEST_P(SectionContract, DiscardedTrialLeavesNoTrace) {
    const SectionRow& row = GetParam();
    const CyclicPath path(row);
    // This section never sees a stray trial, and gives the forces to expect.
    const auto undisturbed = makeSection();
    const auto section = makeSection();
    for (int step = 0; step < numSteps; ++step) {
        ASSERT_EQ(path.follow(*section, step, step + 1), path.follow(*undisturbed, step, step + 1))
            << "step " << step;
        // A stray trial, a whole amplitude away from the step just committed, with a sign that
        // alternates. Two steps in three leave it open, and the next step's trial has to replace
        // it. At steps 0, 3, 6 and so on it is reverted.
        path.setTrial(*section, path.at(step) + row.amplitudes * (step % 2 == 0 ? 1 : -1));
        if (step % 3 != 0)
            continue;
        ASSERT_EQ(section->revertToLastCommit(), 0);
        if (row.revertRestoresForce) {
            const Vector committed = undisturbed->getStressResultant();
            ASSERT_TRUE(near(section->getStressResultant(), committed, 1e-9 * committed.Norm()));
        }
        // A commit straight after the revert has nothing new to keep. If the revert had left part
        // of the stray trial behind, this would carry it into the history and the next step would
        // differ.
        section->commitState();
    }
}

TEST_P(SectionContract, RevertToStartReplaysThePath) {
    const CyclicPath path(GetParam());
    const auto section = makeSection();
    // Forces and tangents of the whole path, which the second run must repeat bit for bit.
    const std::vector<double> first = path.follow(*section);
    ASSERT_EQ(section->revertToStart(), 0);
    if (GetParam().revertRestoresForce) {
        EXPECT_EQ(section->getStressResultant().Norm(), 0);
    }
    EXPECT_EQ(path.follow(*section), first);
}

TEST_P(SectionContract, CopyIsIndependent) {
    const CyclicPath path(GetParam());
    // Walks the path alone, to give what any section should answer after `midway`.
    const auto reference = makeSection();
    path.follow(*reference, 0, midway);
    const std::vector<double> rest = path.follow(*reference, midway);

    const auto section = makeSection();
    path.follow(*section, 0, midway);
    const auto copy = section->getCopy();
    EXPECT_EQ(copy->getTag(), section->getTag());
    // The copy goes to the end of the path before the original moves on. If they shared state, the
    // original would no longer give `rest`. That is checked even where the copy's own results are
    // not, because it does not keep the state.
    const std::vector<double> restOfCopy = path.follow(*copy, midway);
    if (GetParam().copyKeepsState) {
        EXPECT_EQ(restOfCopy, rest);
    }
    EXPECT_EQ(path.follow(*section, midway), rest);
}

TEST_P(SectionContract, TangentMatchesFiniteDifferences) {
    const SectionRow& row = GetParam();
    const CyclicPath path(row);
    const auto section = makeSection();
    const int order = section->getOrder();
    // Only the first `size` rows and columns are compared. The other components still move along
    // the path.
    const int size = row.numExactComponents >= 0 ? row.numExactComponents : order;
    constexpr double change = 1e-6;
    for (int step = 1; step < numSteps; ++step) {
        // Both are scaled by the amplitudes, so that their entries are comparable.
        Matrix tangent(size, size), differences(size, size);
        for (int j = 0; j < size; ++j) {
            Vector direction(order);
            direction(j) = row.amplitudes(j);
            // The probe is 1e-6 of the component's amplitude to each side. After `asWork`, entry
            // (i, j) is the stiffness times amplitude i times amplitude j; amplitudes of 0.001 and
            // 0.02 scale entry (0, 1) by 2e-5.
            const Vector above = path.forceAt(*section, path.at(step) + change * direction);
            const Vector below = path.forceAt(*section, path.at(step) - change * direction);
            const Vector difference = asWork((above - below) / (2 * change), row.amplitudes);
            // Back to the step itself, where the tangent is wanted. It also makes this the trial
            // that is committed once the columns are done, and not a probe.
            path.forceAt(*section, path.at(step));
            const Vector column = asWork(section->getSectionTangent() * direction, row.amplitudes);
            std::copy_n(difference.begin(), size, differences.column(j));
            std::copy_n(column.begin(), size, tangent.column(j));
        }
        ASSERT_TRUE(near(tangent, differences, 1e-4 * largestMagnitude(differences)))
            << "step " << step;
        section->commitState();
    }
}

// The deformations depend on the parameter too, as they do in a structure.
TEST_P(SectionContract, SensitivitiesMatchFiniteDifferences) {
    const SectionRow& row = GetParam();
    const CyclicPath path(row);
    constexpr int numGradients = 2;
    // The second of two gradients, so that the index matters to where a section keeps its history.
    constexpr int gradIndex = 1;
    constexpr double share = 0.3;
    constexpr double change = 1e-6;
    for (const auto& [words, value] : row.sensitiveTo) {
        SCOPED_TRACE(words.back());
        SectionPtr sections[3];
        // Three sections whose parameter is value · (1 - 1e-6), value and value · (1 + 1e-6),
        // bound below in that order. Whether the words reached anything is judged by the objects
        // that the parameter holds.
        for (int i = 0; i < 3; ++i) {
            sections[i] = makeSection();
            Parameter parameter(1);
            sections[i]->setParameter(words, parameter);
            ASSERT_GT(parameter.getNumObjects(), 0);
            parameter.update(value * (1 + (i - 1) * change));
            parameter.activate(true);
        }
        auto& [below, section, above] = sections;
        if (row.hasTangentSensitivity) {
            const Matrix higher = above->getInitialTangent();
            // `change` is relative to the value, so this is the value times the derivative of the
            // tangent, and the sensitivity is multiplied by the value to match.
            const Matrix difference = (higher - below->getInitialTangent()) / (2 * change);
            EXPECT_TRUE(near(value * section->getInitialTangentSensitivity(gradIndex), difference,
                             1e-7 * largestMagnitude(higher)));
        }
        for (int step = 1; step < numSteps; ++step) {
            const Vector deformation = path.at(step);
            // Parameter and deformation move together: the deformation changes by 0.3 · 1e-6 of
            // itself when the parameter changes by 1e-6 of its value. That is the gradient
            // `deformation * (share / value)` used below.
            const Vector difference = path.forceAt(*above, deformation * (1 + share * change)) -
                                      path.forceAt(*below, deformation * (1 - share * change));
            // Sets the middle section's trial, on which the sensitivity, the tangent and both
            // commits below rely.
            const Vector force = path.forceAt(*section, deformation);
            const Vector gradient = deformation * (share / value);
            Vector sensitivity = section->getStressResultantSensitivity(gradIndex, true);
            // The sensitivity at fixed deformation lacks what the changing deformation adds, which
            // is the tangent times its gradient. Here, then, the tangent has to be right as well.
            sensitivity += section->getSectionTangent() * gradient;
            ASSERT_TRUE(near(asWork(value * sensitivity, row.amplitudes),
                             asWork(difference / (2 * change), row.amplitudes),
                             1e-6 * asWork(force, row.amplitudes).Norm()))
                << "step " << step;
            // Comes before `commitState`, while the last committed state is still there to start
            // from. All three sections then commit, each with its own parameter and deformation.
            ASSERT_EQ(section->commitSensitivity(gradient, gradIndex, numGradients), 0);
            for (const auto& each : sections)
                each->commitState();
        }
    }
}

TEST_P(SectionContract, RestoredSectionGoesOnAsTheOriginal) {
    const SectionRow& row = GetParam();
    if (!row.restorable)
        return;
    const CyclicPath path(row);
    const auto section = makeSection();
    path.follow(*section, 0, midway);
    const auto restored = roundTrip(*section);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getTag(), 1);
    EXPECT_EQ(restored->getType(), section->getType());
    EXPECT_EQ(restored->getRho(), section->getRho());
    // Forces and tangents stand in one list, so the largest entry of either kind sets the
    // tolerance. Agreement is to rounding, not bit for bit.
    const Vector expected(path.follow(*section, midway));
    EXPECT_TRUE(near(Vector(path.follow(*restored, midway)), expected, 1e-12 * expected.pNorm(0)));

    // The restored section is still tied to its parameters.
    for (const auto& quantity : row.sensitiveTo) {
        Parameter parameter(1);
        restored->setParameter(quantity.words, parameter);
        EXPECT_GT(parameter.getNumObjects(), 0) << quantity.words.back();
    }
}

TEST_P(SectionContract, StepAllocatesNothing) {
    const CyclicPath path(GetParam());
    const auto section = makeSection();
    // Made beforehand, so that their own storage is not counted. They are the first step, one
    // midway and one past the last, at the full envelope.
    const Vector deformations[] = {path.at(0), path.at(midway), path.at(numSteps)};
    const auto takeSteps = [&] {
        for (const Vector& deformation : deformations) {
            path.setTrial(*section, deformation);
            section->getStressResultant();
            section->getSectionTangent();
            section->getInitialTangent();
            section->getSectionFlexibility();
            section->commitState();
            section->revertToLastCommit();
        }
    };
    // One round goes uncounted, so that storage set up on first use does not count. The counted
    // round starts from the state that this one commits.
    takeSteps();
    EXPECT_EQ(countAllocations(takeSteps), 0);
}

} // namespace velmora
