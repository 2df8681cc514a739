/*
 * Lets one process write the rows of several. transfer sets the roles and channels, setOrder
 * exchanges the column groups, and write then either sends a row or collects and merges them. All
 * processes must make matching calls in the same order, because each send pairs with one receive.
 */
#include "core/stream/file/SharedFileStream.h"

#include "core/channel/Transfer.h"

namespace velmora {

int SharedFileStream::write(const Vector& row) {
    if (!columns)
        return writeRow(row);

    Vector& own = columns->rowOf(0);
    std::copy_n(row.begin(), std::min(row.Size(), own.Size()), own.begin());
    // A process without columns sends nothing, and the primary skips its receive by the same test
    // on the size.
    if (role == Role::Copy)
        return own.Size() > 0 && channels.front()->sendVector(0, 0, own) < 0 ? -1 : 0;

    int result = 0;
    for (std::size_t process = 1; process < orders.size(); ++process) {
        Vector& remote = columns->rowOf(process);
        // After a failed receive the loop goes on, so the remaining channels stay in step; the row
        // is still written, but the result is negative.
        if (remote.Size() > 0 && channels[process - 1]->recvVector(0, 0, remote) < 0)
            result = fail(-1, className, "::write - failed to recv data\n");
    }
    return std::min(writeRow(columns->merge()), result);
}

int SharedFileStream::setOrder(const ID& order) {
    if (role == Role::Alone)
        return 0;
    // If the exchange fails, columns stays empty and rows go straight to writeRow.
    columns.reset();
    orders.assign(1, order);
    if (role == Role::Copy) {
        Channel& primary = *channels.front();
        // The size goes first and the groups follow if there are any, just as receiveOrder reads
        // them.
        if (primary.sendID(0, 0, ID{order.Size()}) < 0 ||
            (order.Size() > 0 && primary.sendID(0, 0, order) < 0))
            return fail(-1, className, "::setOrder - failed to send column data\n");
    } else {
        for (std::size_t process = 1; process <= channels.size(); ++process)
            if (receiveOrder(process, orders.emplace_back()) < 0)
                return -1;
    }
    // A copy knows its own order alone, so its merge serves as the buffer for the row it sends.
    columns.emplace(orders, overlap);
    return 0;
}

int SharedFileStream::receiveOrder(std::size_t process, ID& order) {
    Channel& channel = *channels[process - 1];
    ID count(1);
    if (channel.recvID(0, 0, count) < 0 || count(0) < 0 || count(0) > ColumnMerge::limit)
        return fail(-1, className, "::setOrder - failed to recv column size for process: ", process,
                    "\n");
    order = ID(count(0));
    if (order.Size() > 0 && (channel.recvID(0, 0, order) < 0 || !ColumnMerge::isOrder(order)))
        return fail(-1, className, "::setOrder - failed to recv column data for process: ", process,
                    "\n");
    return 0;
}

void SharedFileStream::synchronize() {
    // The value of the token is not used; its arrival is the signal.
    ID token(1);
    for (Channel* channel : channels) {
        if (role == Role::Primary)
            channel->sendID(0, 0, token);
        else
            channel->recvID(0, 0, token);
    }
}

int SharedFileStream::transfer(Transfer& io) {
    if (io.receiving())
        channels.clear();
    channels.push_back(&io.channel);
    role = io.sending() ? Role::Primary : Role::Copy;

    // On the primary this numbers the new copy: the third channel added gives 3, and that copy's
    // suffix becomes ".3".
    int process = static_cast<int>(channels.size());
    if (transferName(io, {&process, 1}) < 0)
        return -1;
    if (io.receiving())
        suffix = "." + std::to_string(process);
    return 0;
}

} // namespace velmora
