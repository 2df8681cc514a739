#pragma once

#include "core/stream/file/ColumnMerge.h"
#include "core/stream/file/FileOutputStream.h"

#include <optional>

namespace velmora {

class Channel;

/// A file of rows that several processes can write together. A stream that has been sent is the
/// primary; each stream received from it is a copy. Once all have declared their columns with
/// `setOrder`, the copies send their rows to the primary, which writes them merged; until then copy
/// n writes a file of its own, whose name ends in ".n". The channels must outlive the streams.
class SharedFileStream : public FileOutputStream {
public:
    using VLM_Stream::write;
    int write(const Vector& row) final;
    int setOrder(const ID& order) override;
    int transfer(Transfer& io) override;

protected:
    enum class Role { Alone, Primary, Copy };

    using FileOutputStream::FileOutputStream;

    /// Writes one row to the file; negative on failure.
    virtual int writeRow(const Vector& row) = 0;

    /// The copies wait here for the primary.
    void synchronize();

    Role role = Role::Alone;
    /// A primary's channels to its copies, or a copy's one channel.
    std::vector<Channel*> channels;
    /// The columns that each process has declared, this process first.
    std::vector<ID> orders;
    /// Present once the orders have been exchanged.
    std::optional<ColumnMerge> columns;
    ColumnMerge::Overlap overlap = ColumnMerge::Overlap::LastProcess;

private:
    int receiveOrder(std::size_t process, ID& order);
};

} // namespace velmora
