#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

int ForwardingMaterial::transferKey(Transfer& io) {
    MemberKey key = io.keyOf(wrapped);
    if (io.id(getDbTag(), tagField(), key) < 0) {
        failRecord(io, "ID", -1);
        return -1;
    }
    if (!io.recreate(wrapped, key))
        return fail(-2, getClassType(), "::recvSelf() - failed to create Material with classTag ",
                    key.classTag, "\n");
    return 0;
}

/// Receiving has one step more, the making of the material, so its codes are one lower.
int ForwardingMaterial::failRecord(const Transfer& io, const char* record, int sendCode) const {
    return fail(io.sending() ? sendCode : sendCode - 1, getClassType(),
                io.pick("::sendSelf() - failed to send the ", "::recvSelf() - failed to get the "),
                record, "\n");
}

} // namespace velmora
