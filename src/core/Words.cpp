/*
 * Turns words into numbers in two ways and offers small helpers for splitting and lowering text.
 * The strict readers trim the word, demand that the number fill it and otherwise return nullopt.
 * The lenient ones take the number at the front, ignore the rest and give 0 when there is none.
 */
#include "core/Words.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace velmora {
namespace {

// Spelled out so that the answer depends neither on the locale nor on the sign of char.
bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
           character == '\f' || character == '\v';
}

/// The word without the blanks around it and without a plus sign before its digits.
std::string_view numberPart(std::string_view word) {
    while (!word.empty() && isBlank(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && isBlank(word.back()))
        word.remove_suffix(1);
    // from_chars refuses a leading plus. "+-5" keeps its plus so that it is refused and not read
    // as -5.
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    return word;
}

template <class Number>
std::optional<Number> parse(std::string_view word) {
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // Refuses an empty word, a value out of range and, by the second test, leftovers such as the x
    // of "3x".
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> toInt(std::string_view word) {
    word = numberPart(word);
    // A fraction of zeros ("3.0") leaves the number whole.
    if (const std::size_t point = word.find('.'); point != std::string_view::npos) {
        // "3." and "3.00" pass as 3, while ".0" and "3.05" are refused.
        if (point == 0 || word.find_first_not_of('0', point + 1) != std::string_view::npos)
            return std::nullopt;
        word = word.substr(0, point);
    }
    if (word.starts_with('-') && word.size() == 1)
        return std::nullopt;
    return parse<int>(word);
}

// The result is a view into the caller's text and must not outlive it.
std::string_view secondPart(std::string_view word) {
    std::size_t start = 0;
    while (start < word.size() && isBlank(word[start]))
        ++start;
    while (start < word.size() && !isBlank(word[start]))
        ++start;
    while (start < word.size() && isBlank(word[start]))
        ++start;
    std::size_t end = start;
    while (end < word.size() && !isBlank(word[end]))
        ++end;
    return word.substr(start, end - start);
}

std::optional<double> toDouble(std::string_view word) {
    return parse<double>(numberPart(word));
}

bool beginsAsNumber(std::string_view word) {
    const std::size_t first = word.starts_with('-') || word.starts_with('+') ? 1 : 0;
    return first < word.size() &&
           ((word[first] >= '0' && word[first] <= '9') || word[first] == '.');
}

int leadingInteger(std::string_view word) {
    // The copy supplies the terminator that a string_view may lack. The lower limit is -INT_MAX,
    // so the result can be negated without overflow.
    const long value = std::strtol(std::string(word).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, -INT_MAX, INT_MAX));
}

double leadingReal(std::string_view word) {
    return std::strtod(std::string(word).c_str(), nullptr);
}

std::string toLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

} // namespace velmora
