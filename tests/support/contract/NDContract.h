#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/nd/NDMaterial.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Makes materials by script.
class NDFixture : public testing::Test, public Workbench {
public:
    /// Each line of `definitions` is the words of an `nDMaterial` command, in a new model, or a
    /// whole `uniaxialMaterial` command that makes a component. Gives
    /// the copy in the form `type` of the material with tag 1; throws when there is no material.
    std::unique_ptr<NDMaterial> make(const std::string& definitions, std::string_view type);
};

/// One row of the contract that every form of a multi-dimensional material keeps. A family lists
/// its rows with
///
///     INSTANTIATE_TEST_SUITE_P(J2, NDContract, testing::ValuesIn(rows), nameOfRow);
struct NDRow {
    struct Point {
        Vector strain, stress;
    };
    struct Quantity {
        std::string_view word;
        double value;
    };

    std::string name;
    std::string definitions; ///< see `NDFixture::make`
    std::string type;
    double amplitude; ///< of the contract's own cyclic path, which should pass well beyond yield
    std::optional<Matrix> initialTangent = {};
    std::vector<Point> points = {};         ///< a path worked by hand, each point committed
    double tolerance = 1e-9;                ///< of those points, relative to their largest stress
    std::vector<Quantity> sensitiveTo = {}; ///< where the sensitivity at fixed strain is exact
    bool exactTangent = true;
    bool copyKeepsState = true;
    bool restorable = true;
    /// False where a revert leaves the stress of the discarded trial, which the next trial
    /// replaces.
    bool revertShowsCommitted = true;
    /// False where the strain answered adds a strain of the material's own to the one given.
    bool reportsGivenStrain = true;
    /// False where a return to the start keeps the state, as a soil keeps its gravity stress;
    /// a new specimen then replays the path.
    bool startsOver = true;
    /// Brings each specimen to the stage that the row checks, as a script's stage switch would.
    std::function<void(NDMaterial&)> prepare = {};
};

class NDContract : public NDFixture, public testing::WithParamInterface<NDRow> {
protected:
    std::unique_ptr<NDMaterial> specimen();
};

inline void PrintTo(const NDRow& row, std::ostream* stream) {
    *stream << row.definitions << " as " << row.type;
}

} // namespace velmora
