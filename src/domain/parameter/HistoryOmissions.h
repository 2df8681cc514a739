#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace velmora {

/// The parts of elements that keep a history and follow no sensitivity of it, as they note
/// themselves while the elements commit their gradients. Such a part loses how its history moves
/// with any parameter of the model, wherever the parameter acts, and the gradients lose it with
/// it; a law that gives no sensitivity is one.
class HistoryOmissions {
public:
    using Types = std::map<std::string, std::set<int>, std::less<>>;

    /// Notes the type of a part of the element that commits its gradient, while a record is kept.
    static void note(std::string_view type);

    /// Keeps the notes in `record` while it lives.
    class Recording {
    public:
        explicit Recording(HistoryOmissions& record);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        HistoryOmissions* previous;
    };

    /// Puts the notes under the element with the tag while it lives.
    class Committing {
    public:
        explicit Committing(int elementTag);
        ~Committing();
        Committing(const Committing&) = delete;
        Committing& operator=(const Committing&) = delete;

    private:
        int previous;
    };

    /// Each type noted, with the tags of the elements that hold it.
    const Types& noted() const { return types; }

private:
    Types types;

    static inline HistoryOmissions* current = nullptr;
    static inline int currentElement = 0;
};

} // namespace velmora
