#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// The words of a request for a response or a parameter, borrowed from the caller.
using Words = std::span<const std::string_view>;

template <class... Choices>
constexpr bool isOneOf(std::string_view word, const Choices&... choices) {
    return ((word == choices) || ...);
}

/// Whether `part` stands anywhere in the word.
constexpr bool mentions(std::string_view word, std::string_view part) {
    return word.find(part) != std::string_view::npos;
}

/// The word at `index`, or an empty one past the end.
constexpr std::string_view wordAt(Words words, std::size_t index) {
    return index < words.size() ? words[index] : std::string_view();
}

/// What follows the first `count` words; nothing when there are no more.
constexpr Words wordsAfter(Words words, std::size_t count) {
    return count < words.size() ? words.subspan(count) : Words();
}

/// The whole number that the word spells, if it spells one that an int holds: the reading of
/// every count, tag and number inside a word. Blanks around it are passed over and a sign may
/// lead, as the C library reads a number, and a fraction of zeros ("3.0") leaves it whole; any
/// other character after the digits ("3x", "1.5", "1e3") is refused.
std::optional<int> toInt(std::string_view word);
/// The second of the parts of a word that blanks divide, such as the gradient number of
/// "stressSensitivity 3"; empty when there is none.
std::string_view secondPart(std::string_view word);
/// The decimal number that the word spells, blanks around it passed over.
std::optional<double> toDouble(std::string_view word);
/// Whether the word begins as a number does, after any sign: a list of tags that stops at such a
/// word has a tag that is no integer ("3x", "2147483648"), where a word of another kind would be
/// an option.
bool beginsAsNumber(std::string_view word);

/// The number that the word begins with, after any blanks, or 0. An integer stops at ±INT_MAX.
int leadingInteger(std::string_view word);
double leadingReal(std::string_view word);

/// The text with its ASCII capitals made small, whatever the locale.
std::string toLowerCase(std::string_view text);

} // namespace velmora
