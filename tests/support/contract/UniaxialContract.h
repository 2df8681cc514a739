#pragma once

#include "material/uniaxial/UniaxialMaterial.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Makes materials by script.
class UniaxialFixture : public testing::Test, public Workbench {
public:
    /// Each line of `definitions` is the words of a `uniaxialMaterial` command, in a new model.
    /// Gives a copy of the material with tag 1; throws when there is none.
    std::unique_ptr<UniaxialMaterial> make(const std::string& definitions);
};

/// One row of the contract that every uniaxial material keeps. A family lists its rows with
///
///     INSTANTIATE_TEST_SUITE_P(Steel, UniaxialContract, testing::ValuesIn(rows), nameOfRow);
struct UniaxialRow {
    struct Point {
        double strain;
        double stress;
        std::optional<double> tangent = {};
        double strainRate = 0;
    };
    struct Quantity {
        std::string_view word;
        double value;
    };

    const char* name;
    std::string definitions; ///< see `UniaxialFixture::make`
    double amplitude; ///< of the contract's own cyclic path, which should pass well beyond yield
    std::vector<Point> points; ///< a path worked by hand, each point committed
    double tolerance = 1e-9;   ///< of those points, relative to their largest stress or tangent
    std::vector<Quantity> sensitiveTo = {}; ///< parameters whose stress sensitivity is exact
    /// Whether its sensitivity history follows the gradients of its strains alone, as where the
    /// parameter is another element's.
    bool followsStrainGradients = false;
    bool holdsSensitivity = true; ///< at a strain held for a step, through the committed tangent
    bool exactTangent = true;
    bool copyKeepsState = true;
    bool revertRestoresStress = true; ///< before the next trial
    bool restorable = true;
    bool resettable = true; ///< revertToStart goes back to the virgin state
};

class UniaxialContract : public UniaxialFixture, public testing::WithParamInterface<UniaxialRow> {};

inline void PrintTo(const UniaxialRow& row, std::ostream* stream) {
    *stream << row.definitions;
}

} // namespace velmora
