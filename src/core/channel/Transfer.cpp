/*
 * Moves the records of an object through a channel in the direction the transfer was made for, and
 * checks what comes back. The templates in the header pack fields into plain entries, exchange
 * sends or fills these, and the range checks here decide whether an entry may reach a whole-number
 * field. Requests to a datastore are noted in a list shared with transfers made by at, which
 * receivedEachOnce searches at the end.
 */
#include "core/channel/Transfer.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Message.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

Transfer Transfer::at(int otherCommitTag) const {
    return Transfer(*this, otherCommitTag);
}

// Must be called only while receiving, as the list is null otherwise. Commit tag 3 and database
// tag 7 pack into 3 * 2^32 + 7. The casts through 32 unsigned bits keep the sign bits of a
// negative database tag out of the commit tag's half.
void Transfer::noteReceipt(RecordKind kind, int size, int dbTag) {
    if (channel.isDatastore())
        received->emplace_back(
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(commitTag)) << 32 |
                static_cast<std::uint32_t>(dbTag),
            static_cast<std::uint64_t>(kind) << 32 | static_cast<std::uint32_t>(size));
}

bool Transfer::receivedEachOnce() const {
    if (!received)
        return true;
    // Sorting brings equal keys side by side for adjacent_find. It reorders the shared list
    // although the method is const.
    std::ranges::sort(*received);
    const auto twice = std::ranges::adjacent_find(*received);
    if (twice == received->end())
        return true;
    const auto kind = static_cast<RecordKind>(twice->second >> 32);
    report("Transfer - the record of ", static_cast<std::uint32_t>(twice->second),
           kind == RecordKind::ID ? " integers" : " numbers", " under the database tag ",
           static_cast<int>(static_cast<std::uint32_t>(twice->first)), " and the commit tag ",
           static_cast<int>(twice->first >> 32), " is asked for twice; the store is damaged\n");
    return false;
}

bool Transfer::isWhole(double entry) {
    using Limits = std::numeric_limits<int>;
    // A NaN fails the comparisons, 2.5 fails the truncation test, and -3.0 passes.
    return entry >= Limits::min() && entry <= Limits::max() && entry == std::trunc(entry);
}

int Transfer::damaged(int dbTag) const {
    // Qualified because the member fail, which takes two messages, hides the free function.
    return velmora::fail(-1, "Transfer - the record under the database tag ", dbTag,
                         " holds a value that its fields cannot take; the record is damaged\n");
}

int Transfer::matrix(int dbTag, Matrix& matrix) {
    if (sending())
        return channel.sendMatrix(dbTag, commitTag, matrix);
    // Noted before the receive, so a request counts even if it then fails.
    noteReceipt(RecordKind::Matrix, matrix.noRows() * matrix.noCols(), dbTag);
    return channel.recvMatrix(dbTag, commitTag, matrix);
}

int Transfer::text(int dbTag, std::string& text) {
    // Both ends know the length beforehand, so both skip an empty text and stay in step.
    if (text.empty())
        return 0;
    Message message(text.data(), static_cast<int>(text.size()));
    return sending() ? channel.sendMsg(dbTag, commitTag, message)
                     : channel.recvMsg(dbTag, commitTag, message);
}

int& Transfer::ensureDbTag(int& dbTag) {
    // A tag of 0 means none yet. A channel that needs no tags gives 0 again, and the record stays
    // untagged.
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
    // The Vector works on the storage of entries, which is where the caller looks for the received
    // numbers.
    Vector record(entries.data(), static_cast<int>(entries.size()));
    if (sending())
        return channel.sendVector(dbTag, commitTag, record);
    noteReceipt(RecordKind::Vector, record.Size(), dbTag);
    return channel.recvVector(dbTag, commitTag, record);
}

int Transfer::exchange(int dbTag, std::vector<int>& entries) {
    if (entries.empty())
        return 0;
    ID record(entries.data(), static_cast<int>(entries.size()));
    if (sending())
        return channel.sendID(dbTag, commitTag, record);
    noteReceipt(RecordKind::ID, record.Size(), dbTag);
    return channel.recvID(dbTag, commitTag, record);
}

int Transfer::toWhole(double entry) {
    using Limits = std::numeric_limits<int>;
    // Converting a double beyond the range of int is undefined, so 3e9 gives -1 instead; 2.9 would
    // give 2.
    return entry >= Limits::min() && entry <= Limits::max() ? static_cast<int>(entry) : -1;
}

} // namespace velmora
