/*
 * Keeps a bounded tail of shown messages and tests whether a given reason already stands at its
 * end.
 */
#include "interpreter/utility/ShownMessages.h"

namespace velmora {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

} // namespace

void ShownMessages::add(std::string_view text) {
    tail += text;
    // Cutting only past twice `kept` spares a shift on each call: 16385 bytes shrink to 8192.
    if (tail.size() > 2 * kept)
        tail.erase(0, tail.size() - kept);
}

bool ShownMessages::endWith(std::string_view reason) const {
    reason = trimmed(reason);
    const std::string_view shown = trimmed(tail);
    if (reason.empty() || !shown.ends_with(reason))
        return false;
    // The match must start a line: "bad tag" fits "x\nbad tag" but not "a bad tag".
    return shown.size() == reason.size() || shown[shown.size() - reason.size() - 1] == '\n';
}

} // namespace velmora
