#pragma once

#include "core/platform/HeapPages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

/// One data file of a FileDatastore, held in memory while it is in use.
///
/// The file is a 32-bit header, the largest database tag in it, followed by records of one length:
/// a 32-bit database tag and a payload, in native byte order and without padding. Changes reach the
/// disk in two steps, so that a write that fails or is cut off never harms the file that is there.
///
/// Beside the file lies its digest, the text file "<name>.crc32" of one line: "crc32", the zlib
/// CRC-32 of the file's bytes as eight hexadecimal digits, and the file's length in bytes, each
/// after a space. It is written with every new content of the file, so that a file damaged since is
/// refused. A file without one, from a store written before digests, is read unchecked.
class FileDatastoreOutputFile {
public:
    /// A missing file is an empty one. A file that does not match its digest is refused, and so is
    /// one without a digest whose records could not have been written so. None, with the reason
    /// reported, when the file is refused or cannot be read.
    static std::optional<FileDatastoreOutputFile> load(std::string name, std::size_t payloadSize);

    /// False, with `payload` untouched, when no record has the tag, or when reads are kept to
    /// some records and the tag's is not among them, which is reported.
    bool read(int dbTag, std::span<std::byte> payload);
    /// A record written again as it was leaves the file unchanged.
    void write(int dbTag, std::span<const std::byte> payload);

    const std::string& getName() const { return name; }
    bool isChanged() const { return changed; }
    /// Whether the file was there without a digest, so that nothing could show it undamaged.
    bool isUnchecked() const { return unchecked; }
    /// Whether there was no such file, so that it was taken as an empty one.
    bool isMissing() const { return missing; }

    std::size_t recordCount() const;
    int tagOf(std::size_t record) const;
    /// The records written since the file was loaded, by their place in it.
    std::vector<std::size_t> writtenRecords() const;
    /// The CRC-32 of the runs of records, each from its first to its last, tags and payloads.
    std::uint32_t crc32Of(std::span<const std::pair<std::size_t, std::size_t>> runs) const;
    /// Lets `read` find only these records.
    void keepReadsTo(std::span<const std::size_t> records);

    /// Writes the new contents and their digest beside the file.
    bool writeDraft() const;
    /// Puts the drafts in the places of the file and its digest.
    bool adoptDraft() const;
    void removeDraft() const;

private:
    /// The file's image; a large model's is beyond the heap's arrays.
    using Bytes = std::vector<std::byte, HugePageAllocator<std::byte>>;

    FileDatastoreOutputFile(std::string name, Bytes bytes, std::size_t payloadSize);

    static std::string digestName(const std::string& name) { return name + ".crc32"; }
    std::size_t offsetOf(std::size_t record) const;
    int intAt(std::size_t offset) const;
    void putInt(std::size_t offset, int value);
    std::optional<std::size_t> find(int dbTag);

    std::string name;
    Bytes bytes;
    std::size_t recordSize;
    /// Records are mostly asked for in the order they lie in, so they are indexed only on a miss.
    std::size_t expectedOffset;
    std::size_t indexedEnd;
    std::unordered_map<int, std::size_t> offsets;
    /// By record: whether it has been written, and whether it may be read when reads are kept.
    std::vector<bool> written;
    std::vector<bool> readable;
    bool keptReads = false;
    bool changed = false;
    bool unchecked = false;
    bool missing = false;
};

} // namespace velmora
