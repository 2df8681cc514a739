/*
 * Words the rule for a span of whole numbers, listing up to three of them and naming just the ends
 * of a longer span.
 */
#include "domain/parameter/UpdateRefusal.h"

namespace velmora {

std::string wholeNumbersRule(int first, int last) {
    // Widened first, since the difference of two ints can overflow.
    if (static_cast<long long>(last) - first > 2)
        return "a whole number from " + std::to_string(first) + " to " + std::to_string(last);
    std::string rule = std::to_string(first);
    for (int n = first + 1; n <= last; ++n)
        rule += (n == last ? " or " : ", ") + std::to_string(n);
    return rule;
}

} // namespace velmora
