#pragma once

#include "core/channel/Transfer.h"

namespace velmora {

/// Reports a record that an element could not send or receive, in a line that begins like
/// "WARNING Truss::sendSelf() - 7". Each function gives the failure's code.
struct RecordFailure {
    const Transfer& io;
    const char* className;
    int tag;

    template <class... Parts>
    int saying(int code, const Parts&... ending) const {
        return fail(code, "WARNING ", className, io.pick("::sendSelf() - ", "::recvSelf() - "), tag,
                    ending...);
    }

    int of(const char* record, int code) const {
        return saying(code, io.pick(" failed to send ", " failed to receive "), record, "\n");
    }

    /// A receiver does not know its tag yet, and leaves it out.
    int beforeTag(const char* record, int code = -1) const {
        if (io.sending())
            return of(record, code);
        return fail(code, "WARNING ", className, "::recvSelf() - failed to receive ", record, "\n");
    }

    int vector() const { return beforeTag("Vector"); }
    int id() const { return of("ID", -2); }
};

} // namespace velmora
