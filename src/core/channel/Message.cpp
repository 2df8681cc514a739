/*
 * Copies a caller's bytes into part of a message's buffer, refusing an empty range or one past its
 * end.
 */
#include "core/channel/Message.h"

#include "core/Error.h"

#include <algorithm>

namespace velmora {

int Message::putData(const char* data, int start, int end) {
    if (start <= 0 || start >= end || end > getSize())
        return fail(-1, "Message::putData() - invalid length of data given\n");
    std::copy_n(data, end - start, bytes.begin() + start);
    return 0;
}

} // namespace velmora
