#pragma once

#include "core/Words.h"

#include <memory>
#include <vector>

namespace velmora {

/// Owns the items of a Tcl list and shows them as words.
class WordList {
public:
    /// Takes the items of `list`; false when it is not a well-formed list.
    bool split(std::string_view list);

    Words words() const { return items; }
    int size() const { return static_cast<int>(items.size()); }

private:
    struct Release {
        void operator()(const char** block) const;
    };

    std::unique_ptr<const char*, Release> storage;
    std::vector<std::string_view> items;
};

} // namespace velmora
