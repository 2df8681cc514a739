#pragma once

#include "core/Error.h"

#include <cstdint>

namespace velmora {

/// The runs that notices are counted in. The interpreter begins one with every script that the
/// console gives and with every command of the script that defines, discards or runs an
/// analysis, not with the commands that a running command evaluates, so that an analysis, all the
/// evaluations inside it and the steps of a loop of `analyze` are one run.
class NoticeRun {
public:
    static void begin() { ++current; }
    static std::uint64_t number() { return current; }

private:
    static inline std::uint64_t current = 1;
};

/// A message that an object gives once in each run, however often its cause recurs in the steps
/// and evaluations of that run; every call still returns its own result code.
class Notice {
public:
    /// Writes the parts, when this notice has not yet been given in the current run.
    template <class... Parts>
    void report(const Parts&... parts) const {
        if (due())
            velmora::report(parts...);
    }

    /// Whether this notice has yet to be given in the current run, for a message that goes to
    /// another stream; it counts as given from then on.
    bool due() const {
        if (givenIn == NoticeRun::number())
            return false;
        givenIn = NoticeRun::number();
        return true;
    }

    /// `report`, then `code`, for `return notice.fail(-1, ...)`.
    template <class... Parts>
    int fail(int code, const Parts&... parts) const {
        report(parts...);
        return code;
    }

private:
    mutable std::uint64_t givenIn = 0;
};

} // namespace velmora
