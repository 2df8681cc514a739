#pragma once

#include <span>
#include <vector>

namespace velmora {

class VLM_Stream;

/// The minimum, the maximum and the largest magnitude of each of some values, with the time at
/// which each was first reached. All are 0 until the first update.
class Envelope {
public:
    explicit Envelope(int numValues) : columns(numValues) {}

    void update(std::span<const double> values, double time);
    void restart();
    /// Three rows: minima, maxima, magnitudes. `withTime` puts its time before every value.
    void write(VLM_Stream& output, bool withTime) const;

private:
    struct Extreme {
        double time = 0.0, value = 0.0;
    };
    struct Column {
        Extreme minimum, maximum, magnitude;
    };

    std::vector<Column> columns;
    bool firstRow = true;
};

} // namespace velmora
