#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace velmora {

/// The parts of elements that keep a history and follow no sensitivity of it, as they note
/// themselves while the elements commit their gradients. Such a part loses how its history moves
/// with any parameter of the model, wherever the parameter acts, and the gradients lose it with
/// it; a law that gives no sensitivity is one.
class HistoryOmissions {
public:
    using Types = std::map<std::string, std::set<int>, std::less<>>;

    /// The families of parts, whose class tags are counted apart.
    enum class Family { Uniaxial, ND, Section, Element };

    /// Remembers the word that a script named the class of the family by, so that the notes give
    /// a type as the script wrote it, not by the name of its class. A class is its C++ type with
    /// its class tag: laws of one family can share a tag, and one type can serve several tags.
    static void nameType(Family family, const std::type_info& type, int classTag,
                         std::string_view word);

    /// Notes the type of a part of the element that commits its gradient, while a record is kept:
    /// by the word that named the class, or by `classType` where no script did.
    static void note(Family family, const std::type_info& type, int classTag,
                     std::string_view classType);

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

    using TypeKey = std::tuple<Family, std::type_index, int>;
    static inline std::map<TypeKey, std::string> typeWords;
    static inline HistoryOmissions* current = nullptr;
    static inline int currentElement = 0;
};

} // namespace velmora
