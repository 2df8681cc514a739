#pragma once

#include <span>
#include <vector>

namespace velmora {

class VLM_Stream;

/// The minimum, the maximum and the largest magnitude of each of some values, with the time at
/// which each was first reached. A column is 0 until the first update that takes it.
class Envelope {
public:
    explicit Envelope(int numValues) : columns(numValues) {}

    /// The columns marked in `leftOut` keep what they hold; it may be empty.
    void update(std::span<const double> values, const std::vector<bool>& leftOut, double time);
    void restart();
    /// Three rows: minima, maxima, magnitudes. `withTime` puts its time before every value.
    void write(VLM_Stream& output, bool withTime) const;

private:
    struct Extreme {
        double time = 0.0, value = 0.0;
    };
    struct Column {
        Extreme minimum, maximum, magnitude;
        bool reached = false;
    };

    std::vector<Column> columns;
};

} // namespace velmora
