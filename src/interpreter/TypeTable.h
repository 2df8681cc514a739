#pragma once

#include "interpreter/Command.h"

#include <initializer_list>
#include <memory>
#include <unordered_map>

namespace velmora {

/// A type word, its other spellings, and the routine that serves them.
template <class Routine>
struct TypeRow {
    std::vector<std::string_view> words;
    Routine routine;
};

/// The usual row: a creation routine that reads the rest of the command and makes a `Base`.
template <class Base>
using CreationRow = TypeRow<std::unique_ptr<Base> (*)(Arguments&)>;

/// The type words of one dispatcher, gathered from the tables of its families:
///
///     static const TypeTable<UniaxialType>& uniaxialTypes() {
///         static const TypeTable<UniaxialType> table{
///             VELMORA_TABLE(UniaxialType, steelTypes),
///         };
///         return table;
///     }
///
/// A row is any struct with a member `words`. The rows must outlive the table.
template <class Row>
class TypeTable {
public:
    TypeTable(std::initializer_list<std::span<const Row>> families) : families(families) {
        for (const auto& family : families)
            for (const Row& row : family)
                for (std::string_view word : row.words)
                    rowOf.try_emplace(word, &row);
    }

    /// The first row that has exactly this word, or null.
    const Row* find(std::string_view word) const {
        const auto found = rowOf.find(word);
        return found == rowOf.end() ? nullptr : found->second;
    }

    /// The first spelling of every row.
    std::vector<std::string_view> words() const {
        std::vector<std::string_view> result;
        for (const auto& family : families)
            for (const Row& row : family)
                result.push_back(row.words.front());
        return result;
    }

    /// Every spelling of every row, the first first.
    std::vector<std::vector<std::string_view>> spellings() const {
        std::vector<std::vector<std::string_view>> result;
        for (const auto& family : families)
            for (const Row& row : family)
                result.push_back(row.words);
        return result;
    }

private:
    std::vector<std::span<const Row>> families;
    /// Each spelling's first row: a script makes thousands of elements, each of them named.
    std::unordered_map<std::string_view, const Row*> rowOf;
};

} // namespace velmora
