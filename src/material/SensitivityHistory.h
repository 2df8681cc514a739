#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmora {

/// The committed sensitivities of a law's history variables, one `Record` for each gradient.
/// They belong to the analysis that computed them, so a copy of the law starts without any.
template <class Record>
class SensitivityHistory {
public:
    SensitivityHistory() = default;
    SensitivityHistory(const SensitivityHistory&) {}
    SensitivityHistory& operator=(const SensitivityHistory&) = delete;

    /// All zero for a gradient that has never been stored.
    Record operator[](int gradIndex) const {
        return holds(gradIndex) ? records[static_cast<std::size_t>(gradIndex)] : Record{};
    }

    /// Ignores an index outside the `numGradients` gradients.
    void store(int gradIndex, int numGradients, const Record& record) {
        if (numGradients > static_cast<int>(records.size()))
            records.resize(static_cast<std::size_t>(numGradients));
        if (holds(gradIndex))
            records[static_cast<std::size_t>(gradIndex)] = record;
    }

    /// Whether no gradient has been stored yet.
    bool empty() const { return records.empty(); }

    /// Forgets every gradient.
    void clear() { records.clear(); }

    void zero() { std::fill(records.begin(), records.end(), Record{}); }

private:
    bool holds(int gradIndex) const {
        return gradIndex >= 0 && gradIndex < static_cast<int>(records.size());
    }

    std::vector<Record> records;
};

} // namespace velmora
