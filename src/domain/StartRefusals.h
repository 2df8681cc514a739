#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

/// Collects, while a model returns to its start, the objects that cannot go back to theirs and
/// stay where they are, so that the return can name each once: by its type word and tag, with
/// the elements that hold a copy of it. One collection is open at a time; an object that refuses
/// while none is open is heard by none.
class StartRefusals {
public:
    StartRefusals();
    ~StartRefusals();
    StartRefusals(const StartRefusals&) = delete;
    StartRefusals& operator=(const StartRefusals&) = delete;

    /// Said by an object of type word `type` and tag `tag` whose return to the start fails.
    static void note(std::string_view type, int tag);
    /// The element whose objects return to their start from now on, or none.
    static void setElement(std::optional<int> tag);

    bool empty() const { return refusals.empty(); }
    /// One line for each object, after `prefix`.
    std::string describe(std::string_view prefix) const;

private:
    /// The elements of each object, by type word and tag.
    std::map<std::pair<std::string, int>, std::set<int>> refusals;
    std::optional<int> element;
    StartRefusals* outer;

    static inline StartRefusals* open = nullptr;
};

} // namespace velmora
