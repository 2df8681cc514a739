#pragma once

#include "core/Words.h"

#include <string>
#include <vector>

namespace velmora {

class Transfer;

/// A parameter's own copy of the words that name its quantity.
class StoredWords {
public:
    StoredWords() = default;
    explicit StoredWords(Words words);

    /// The words, valid while this object is unchanged.
    std::vector<std::string_view> views() const;

    /// Every word followed by a null character.
    std::string buffer;
};

/// Sends or receives a text of a known length: as a message, or for a datastore, which keeps only
/// numbers, as its character codes. `dbTag` must serve no other record.
int transferText(Transfer& io, int dbTag, std::string& text);

} // namespace velmora
