#pragma once

#include "support/contract/ElementRig.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmora {

/// One row of the contract that every element keeps. A test program links
/// `velmora_element_contract` and lists a family's rows with
///
///     INSTANTIATE_TEST_SUITE_P(Truss, ElementContract, testing::ValuesIn(rows), nameOfRow);
///
/// A node's first `ndm` DOFs are taken as its translations and the next as its rotations.
struct ElementRow {
    /// The rigid-body motions under which the element stays free of force.
    enum class Rigid { None, Translation, SmallRotation, FiniteRotation };
    /// What agrees with finite differences of the force. Under finite rotations in space only the
    /// symmetric part does; with P-Delta the tangent does only before any axial force.
    enum class Tangent { Exact, SymmetricPart, Initial, Unchecked };

    /// Under the displacements `strain`·x, the sum over the nodes of force ⊗ position is the
    /// element's stress times its volume. Both are `ndm` by `ndm`, and the strain is elastic.
    struct Patch {
        Matrix strain;
        Matrix stressTimesVolume;
    };
    /// What follows the tag in a `parameter` command, such as "element 1 E" or "node 2 coord 1",
    /// and the value that the script gives it.
    struct Quantity {
        std::string words;
        double value;
    };

    std::string name;
    int ndm, ndf;
    std::string script; ///< makes the nodes, the materials and the element with tag 1
    double amplitude;   ///< of the contract's own cyclic path, which should pass well beyond yield

    double totalMass = 0; ///< in each direction
    Rigid rigid = Rigid::SmallRotation;
    bool hasRotations = true; ///< false where further DOFs are pressures or multipliers
    Tangent tangent = Tangent::Exact;
    double tangentTolerance = 1e-6; ///< relative to the largest entry
    bool startsAtInitialStiffness = true;
    /// Whether the element must offer K·u formed again in extended precision.
    bool multipliesStiffnessExactly = false;
    bool takesRayleighDamping = true;
    bool linearDamping = true; ///< the force of a velocity is `getDamp` times it
    /// The DOF of each node, from 0, whose mass Rayleigh damping leaves out, as a u-p element does
    /// the compressibility of its fluid; -1 for none.
    int undampedMassDOF = -1;
    bool feelsGroundMotion = true;
    std::optional<Patch> patch = {};
    std::vector<Quantity> sensitiveTo = {}; ///< where force and mass sensitivities are exact
    bool restorable = true;
    bool restoresExactly = false;       ///< goes on from its records bit for bit
    double replayTolerance = 1e-11;     ///< larger for an element that iterates inside
    std::function<void()> prepare = {}; ///< registers components that no script can make
    /// Offers at rest the tangent's product formed in extended precision from its geometry.
    bool multipliesExactlyAtRest = false;
};

class ElementContract : public testing::TestWithParam<ElementRow> {};

inline void PrintTo(const ElementRow& row, std::ostream* stream) {
    *stream << row.script;
}

} // namespace velmora
