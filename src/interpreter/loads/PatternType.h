#pragma once

#include "domain/loads/pattern/LoadPattern.h"
#include "interpreter/Arguments.h"

namespace velmora {

/// A row of the `pattern` command's table.
struct PatternType {
    /// What the pattern does to the one that takes ground motions.
    enum class MultiSupport { Keep, Become, Clear };
    /// When the command's last word is evaluated as a script.
    enum class Body { Always, IfWordsAreLeft };

    std::vector<std::string_view> words;
    /// Finds the cursor after the pattern's tag.
    std::unique_ptr<LoadPattern> (*routine)(Arguments& args, int tag);
    Body body;
    MultiSupport multiSupport = MultiSupport::Keep;
};

std::span<const PatternType> drmPatternTypes();

} // namespace velmora
