#include "core/Words.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view word) {
    if (word.starts_with('+') && !word.starts_with("+-"))
        word.remove_prefix(1);
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> toInt(std::string_view word) {
    return parse<int>(word);
}

std::optional<double> toDouble(std::string_view word) {
    return parse<double>(word);
}

std::optional<int> toWholeNumber(std::string_view word) {
    if (const std::optional<int> value = toInt(word))
        return value;
    const std::optional<double> value = toDouble(word);
    if (!value || *value != std::trunc(*value) || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

int leadingInteger(std::string_view word) {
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
