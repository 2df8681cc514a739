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

    /// A receiver does not know its tag yet, and leaves it out.
    int beforeTag(const char* record) const {
        if (io.sending())
            return saying(-1, " failed to send ", record, "\n");
        return fail(-1, "WARNING ", className, "::recvSelf() - failed to receive ", record, "\n");
    }

    int vector() const { return beforeTag("Vector"); }
    int id() const {
        return saying(-2, io.pick(" failed to send ID\n", " failed to receive ID\n"));
    }
};

} // namespace velmora
