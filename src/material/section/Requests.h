#pragma once

#include "core/Words.h"

namespace velmora {

// How sections read the words of a response or parameter request.

/// Whether the word asks for the deformations, the forces or both.
inline bool namesSectionState(std::string_view word) {
    return isOneOf(word, "deformation", "deformations", "force", "forces", "forceAndDeformation");
}

} // namespace velmora
