#pragma once

#include "core/Words.h"
#include "domain/response/Response.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace velmora {

class Parameter;

// What an element, section or material passes on to its members: any range of pointers to
// materials or sections.

/// Applies `operation`, such as `&NDMaterial::commitState`, to every member and sums the results.
template <class Members, class Operation>
int sumOver(const Members& members, Operation operation) {
    int sum = 0;
    for (const auto& member : members)
        sum += std::invoke(operation, *member);
    return sum;
}

/// The index, from 0, of the member whose number, from 1, the word spells; -1 when there is none.
template <class Members>
int memberIndex(const Members& members, std::string_view word) {
    const int number = toInt(word).value_or(0);
    return number >= 1 && number <= std::ssize(members) ? number - 1 : -1;
}

/// Hands the words after the first to the member that the first one numbers.
template <class Members>
std::unique_ptr<Response> setMemberResponse(const Members& members, Words words,
                                            VLM_Stream& output) {
    const int index = memberIndex(members, wordAt(words, 0));
    return index < 0 ? nullptr : members[index]->setResponse(wordsAfter(words, 1), output);
}

/// Hands the words after the first to the member that the first one numbers.
template <class Members>
int setMemberParameter(const Members& members, Words words, Parameter& parameter) {
    const int index = memberIndex(members, wordAt(words, 0));
    return index < 0 ? -1 : members[index]->setParameter(wordsAfter(words, 1), parameter);
}

/// Of two answers to `setParameter`, the later one unless it is a refusal.
inline int lastAccepted(int earlier, int later) {
    return later == -1 ? earlier : later;
}

/// Offers the words to every member; -1 when none of them takes them.
template <class Members>
int offerParameter(const Members& members, Words words, Parameter& parameter) {
    int result = -1;
    for (const auto& member : members)
        result = std::max(result, member->setParameter(words, parameter));
    return result;
}

} // namespace velmora
