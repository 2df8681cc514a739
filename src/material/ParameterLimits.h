#pragma once

#include <cmath>
#include <span>
#include <string_view>

namespace velmora {

/// The sign that a constant must have for its law to mean anything.
enum class Sign { Positive, Negative, NotZero };

/// A constant of a law's `Parameters` that must keep a sign: a yield stress, a strength, a
/// modulus. Its command refuses another, and so does an update of it.
template <class Parameters>
struct ParameterLimit {
    double Parameters::*field;
    std::string_view name;    ///< as the command's usage names it
    std::string_view meaning; ///< such as "the yield stress"
    Sign sign;
};

template <class Parameters>
using LimitTable = std::span<const ParameterLimit<Parameters>>;

/// Whether the value has the sign; no number has any.
constexpr bool hasSign(Sign sign, double value) {
    switch (sign) {
    case Sign::Positive: return value > 0;
    case Sign::Negative: return value < 0;
    case Sign::NotZero: return value != 0 && !std::isnan(value);
    }
    return false;
}

constexpr std::string_view signRule(Sign sign) {
    switch (sign) {
    case Sign::Positive: return "above 0";
    case Sign::Negative: return "below 0";
    case Sign::NotZero: return "other than 0";
    }
    return {};
}

/// The first limit that `values` break, or null.
template <class Parameters>
const ParameterLimit<Parameters>* brokenLimit(LimitTable<Parameters> table,
                                              const Parameters& values) {
    for (const auto& limit : table)
        if (!hasSign(limit.sign, values.*limit.field))
            return &limit;
    return nullptr;
}

/// A constant whose bound the other constants set, such as a modulus above the secant to the peak,
/// where the law needs more than a sign.
template <class Parameters>
struct ParameterRule {
    double Parameters::*field;
    std::string_view name;
    std::string_view meaning;
    std::string_view rule; ///< what the value must be, such as "above fc/eps0"
    bool (*holds)(const Parameters&);
};

template <class Parameters>
using RuleTable = std::span<const ParameterRule<Parameters>>;

/// The first rule that `values` break, or null.
template <class Parameters>
const ParameterRule<Parameters>* brokenRule(RuleTable<Parameters> table, const Parameters& values) {
    for (const auto& rule : table)
        if (!rule.holds(values))
            return &rule;
    return nullptr;
}

} // namespace velmora
