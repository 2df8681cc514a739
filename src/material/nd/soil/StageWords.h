#pragma once

#include "core/Words.h"

#include <charconv>

namespace velmora {

/// Whether the second of the words that a parameter offers is `tag`, written in decimal, as the
/// stage switch names the material it is meant for.
inline bool namesMaterial(Words words, int tag) {
    if (words.size() < 2)
        return false;
    int given = 0;
    const std::string_view word = words[1];
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), given);
    return error == std::errc{} && end == word.data() + word.size() && given == tag;
}

} // namespace velmora
