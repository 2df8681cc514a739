#pragma once

#include "core/Words.h"

namespace velmora {

/// Whether the second of the words that a parameter offers is `tag`, as the stage switch names the
/// material it is meant for.
inline bool namesMaterial(Words words, int tag) {
    return words.size() >= 2 && toInt(words[1]) == tag;
}

} // namespace velmora
