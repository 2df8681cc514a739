#pragma once

namespace velmora {

/// Adds up result codes so that a positive one never cancels a failure.
class StatusSum {
public:
    StatusSum& operator+=(int result) {
        (result < 0 ? failures : others) += result;
        return *this;
    }

    int result() const { return failures < 0 ? failures : others; }

private:
    int failures = 0;
    int others = 0;
};

} // namespace velmora
