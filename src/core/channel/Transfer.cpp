#include "core/channel/Transfer.h"

#include "core/ID.h"
#include "core/Vector.h"
#include "core/channel/Message.h"

#include <limits>

namespace velmora {

Transfer Transfer::at(int otherCommitTag) const {
    return broker ? Transfer(otherCommitTag, channel, *broker) : Transfer(otherCommitTag, channel);
}

int Transfer::matrix(int dbTag, Matrix& matrix) {
    return sending() ? channel.sendMatrix(dbTag, commitTag, matrix)
                     : channel.recvMatrix(dbTag, commitTag, matrix);
}

int Transfer::text(int dbTag, std::string& text) {
    if (text.empty())
        return 0;
    Message message(text.data(), static_cast<int>(text.size()));
    return sending() ? channel.sendMsg(dbTag, commitTag, message)
                     : channel.recvMsg(dbTag, commitTag, message);
}

int& Transfer::ensureDbTag(int& dbTag) {
    if (sending() && dbTag == 0)
        dbTag = channel.getDbTag();
    return dbTag;
}

MemberKey Transfer::keyOf(MovableObject* member) {
    if (receiving() || !member)
        return {};
    int dbTag = member->getDbTag();
    member->setDbTag(ensureDbTag(dbTag));
    return {member->getClassTag(), dbTag};
}

int Transfer::exchange(int dbTag, std::vector<double>& entries) {
    if (entries.empty())
        return 0;
    Vector record(entries.data(), static_cast<int>(entries.size()));
    return sending() ? channel.sendVector(dbTag, commitTag, record)
                     : channel.recvVector(dbTag, commitTag, record);
}

int Transfer::exchange(int dbTag, std::vector<int>& entries) {
    if (entries.empty())
        return 0;
    ID record(entries.data(), static_cast<int>(entries.size()));
    return sending() ? channel.sendID(dbTag, commitTag, record)
                     : channel.recvID(dbTag, commitTag, record);
}

int Transfer::toWhole(double entry) {
    using Limits = std::numeric_limits<int>;
    return entry >= Limits::min() && entry <= Limits::max() ? static_cast<int>(entry) : -1;
}

} // namespace velmora
