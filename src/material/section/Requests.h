#pragma once

#include "core/Words.h"

#include <charconv>

namespace velmora {

// How sections read the words of a response or parameter request.

inline bool mentions(std::string_view word, std::string_view name) {
    return word.find(name) != std::string_view::npos;
}

/// The integer that the word begins with, or 0.
inline int leadingInteger(std::string_view word) {
    if (word.starts_with('+'))
        word.remove_prefix(1);
    int value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

/// Whether the word asks for the deformations, the forces or both.
inline bool namesSectionState(std::string_view word) {
    return isOneOf(word, "deformation", "deformations", "force", "forces", "forceAndDeformation");
}

/// Of two answers to `setParameter`, the later one unless it is a refusal.
inline int lastAccepted(int earlier, int later) {
    return later == -1 ? earlier : later;
}

} // namespace velmora
