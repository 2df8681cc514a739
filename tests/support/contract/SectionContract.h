#pragma once

#include "material/section/SectionForceDeformation.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// Makes sections by script.
class SectionFixture : public testing::Test, public Workbench {
public:
    using SectionPtr = std::unique_ptr<SectionForceDeformation>;

    /// Runs `script` in a new model, and gives a copy of the section with tag 1; throws when there
    /// is none.
    SectionPtr make(int ndm, const std::string& script);
};

/// One row of the contract that every section keeps. A family lists its rows with
///
///     INSTANTIATE_TEST_SUITE_P(Fiber, SectionContract, testing::ValuesIn(rows), nameOfRow);
struct SectionRow {
    /// A parameter whose force sensitivity is exact.
    struct Quantity {
        std::vector<std::string_view> words;
        double value;
    };

    const char* name;
    int ndm = 2;
    std::string script = {}; ///< see `SectionFixture::make`
    /// Of each deformation in the contract's cyclic path, which should pass well beyond yield.
    Vector amplitudes;
    Matrix initialTangent = {}; ///< in closed form; a single row gives the diagonal
    double tolerance = 1e-12;   ///< of that, relative to its largest entry
    std::vector<Quantity> sensitiveTo = {};
    bool hasTangentSensitivity = false; ///< of the initial tangent, to the same quantities
    /// How many leading components have an exact tangent; all by default.
    int numExactComponents = -1;
    Vector offset = {}; ///< a deformation that is held throughout, such as a settlement
    bool revertRestoresForce = true; ///< before the next trial
    bool copyKeepsState = true;
    bool restorable = true;
    /// For a section that no command makes; it runs after the script.
    std::function<SectionFixture::SectionPtr()> create = {};
    /// For a section that takes its trials together with temperatures.
    std::vector<double> temperatures = {};
};

class SectionContract : public SectionFixture, public testing::WithParamInterface<SectionRow> {
protected:
    SectionPtr makeSection();
};

inline void PrintTo(const SectionRow& row, std::ostream* stream) {
    *stream << row.name;
}

} // namespace velmora
