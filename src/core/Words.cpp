#include "core/Words.h"

#include <charconv>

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

} // namespace velmora
