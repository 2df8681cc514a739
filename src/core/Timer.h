#pragma once

namespace velmora {

/// Stamps the time of day (UTC) on the error stream at both ends of a timed stretch.
class Timer {
public:
    void start() const;
    void stop() const;
};

} // namespace velmora
