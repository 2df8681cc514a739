/*
 * Loads a data file whole into memory, answers reads and writes of its records from that image,
 * and puts the image back on disk with a new digest. The checks of `load` come before
 * construction, so an object exists only for contents that passed them. After that, lookups go
 * through `find`, which relies on the header being an upper bound of the tags and on records being
 * appended but never moved. Writes touch memory alone; the disk changes when `writeDraft` and then
 * `adoptDraft` are called.
 */
#include "persistence/FileDatastoreOutputFile.h"

#include "core/Error.h"
#include "persistence/StoreFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace velmora {

namespace {

using storeFiles::Found;

constexpr std::size_t tagSize = sizeof(int);
// The layout has 32-bit tags, so a platform with another size of `int` must fail to compile rather
// than misread files.
static_assert(tagSize == 4);

/// A digest is one short line; anything longer is damage, and is not read.
constexpr std::size_t largestDigest = 64;

// Copied rather than cast, as a payload of any length may leave a tag unaligned. The caller must
// make sure that four bytes lie at the offset.
int intIn(std::span<const std::byte> bytes, std::size_t offset) {
    int value = 0;
    std::memcpy(&value, &bytes[offset], tagSize);
    return value;
}

/// What shows a file without a digest damaged, or nothing. Every file written holds its header and
/// whole records of different tags, and the header is never above their largest tag; an old header
/// may be below it, or -1 before the first record.
std::optional<std::string> flawOf(std::span<const std::byte> bytes, std::size_t recordSize) {
    if (bytes.empty())
        return std::nullopt;
    // With records of 16 bytes, 36 bytes pass as a header and two records, while 40 leave 4 over.
    // The loop below relies on this check to stay within the bytes.
    if (bytes.size() < tagSize || (bytes.size() - tagSize) % recordSize != 0)
        return " is not a header and whole records of " + std::to_string(recordSize) + " bytes";
    std::unordered_set<int> tags;
    // Starting at 0 lets a file whose tags are all negative, or that has no records, carry the
    // header 0, as the constructor gives it.
    int largestTag = 0;
    for (std::size_t offset = tagSize; offset < bytes.size(); offset += recordSize) {
        const int tag = intIn(bytes, offset);
        if (!tags.insert(tag).second)
            return " holds two records of the tag " + std::to_string(tag);
        largestTag = std::max(largestTag, tag);
    }
    if (const int header = intIn(bytes, 0); header < -1 || header > largestTag)
        return " has the header " + std::to_string(header) + ", which no tag in it reaches";
    return std::nullopt;
}

} // namespace

std::optional<FileDatastoreOutputFile> FileDatastoreOutputFile::load(std::string name,
                                                                     std::size_t payloadSize) {
    const auto cannotOpen = [](const std::string& file) {
        report("FATAL - FileDatastore::openFile() - could not open file ", file, "\n");
        return std::nullopt;
    };
    Bytes bytes;
    const Found data = storeFiles::readWhole(name, bytes);
    if (data == Found::Unreadable)
        return cannotOpen(name);
    std::string digest;
    const Found digestFound = storeFiles::readWhole(digestName(name), digest, largestDigest);
    if (digestFound == Found::Unreadable)
        return cannotOpen(digestName(name));

    // Tested before the digest is compared, since a missing file would otherwise be reported as
    // one that does not match.
    if (digestFound == Found::Read && data == Found::Missing) {
        report("FileDatastore - the file ", name, " is missing, but its digest ", digestName(name),
               " is there; the store is damaged\n");
        return std::nullopt;
    }
    if (digestFound == Found::Read && digest != storeFiles::digestOf(bytes)) {
        report("FileDatastore - the file ", name, " does not match its digest ", digestName(name),
               "; the store is damaged\n");
        return std::nullopt;
    }
    if (digestFound == Found::Missing)
        if (const auto flaw = flawOf(bytes, tagSize + payloadSize)) {
            report("FileDatastore - the file ", name, *flaw, "; the store is damaged\n");
            return std::nullopt;
        }
    FileDatastoreOutputFile file(std::move(name), std::move(bytes), payloadSize);
    file.unchecked = data == Found::Read && digestFound == Found::Missing;
    file.missing = data == Found::Missing;
    return file;
}

FileDatastoreOutputFile::FileDatastoreOutputFile(std::string fileName, Bytes contents,
                                                 std::size_t payloadSize)
    : name(std::move(fileName)), bytes(std::move(contents)), recordSize(tagSize + payloadSize),
      expectedOffset(tagSize), indexedEnd(tagSize) {
    const std::size_t count = bytes.size() < tagSize ? 0 : (bytes.size() - tagSize) / recordSize;
    bytes.resize(tagSize + count * recordSize);
    written.resize(count);
    // The header is worked out anew because `find` gives up on any tag above it. With tags 3 and 7
    // under an old header of 5, the record of 7 would never be found.
    int maxDbTag = 0;
    for (std::size_t offset = tagSize; offset < bytes.size(); offset += recordSize)
        maxDbTag = std::max(maxDbTag, intAt(offset));
    putInt(0, maxDbTag);
}

int FileDatastoreOutputFile::intAt(std::size_t offset) const {
    return intIn(bytes, offset);
}

void FileDatastoreOutputFile::putInt(std::size_t offset, int value) {
    std::memcpy(&bytes[offset], &value, tagSize);
}

// Tries the record after the last one found, then the index. A tag above the header is known to be
// new, so appending rising tags never builds the index. With records of 16 bytes, finding a tag at
// offset 4 makes 20 the next place to look.
std::optional<std::size_t> FileDatastoreOutputFile::find(int dbTag) {
    if (dbTag > intAt(0))
        return std::nullopt;
    // After the last record the guess returns to the first, so a second pass in the same order
    // also avoids the index.
    if (expectedOffset == bytes.size())
        expectedOffset = tagSize;
    std::size_t offset = expectedOffset;
    if (offset == bytes.size() || intAt(offset) != dbTag) {
        // Indexing resumes where it stopped, which takes in records appended since; earlier
        // entries stay valid because no record moves.
        for (; indexedEnd < bytes.size(); indexedEnd += recordSize)
            offsets[intAt(indexedEnd)] = indexedEnd;
        const auto found = offsets.find(dbTag);
        if (found == offsets.end())
            return std::nullopt;
        offset = found->second;
    }
    expectedOffset = offset + recordSize;
    return offset;
}

// The payload must be no longer than that of a record, as its size decides how much is copied.
bool FileDatastoreOutputFile::read(int dbTag, std::span<std::byte> payload) {
    const std::optional<std::size_t> offset = find(dbTag);
    if (!offset)
        return false;
    if (keptReads && !readable[(*offset - tagSize) / recordSize]) {
        report("FileDatastore - the record of the tag ", dbTag, " in the file ", name,
               " is not one of the save being restored; the store is damaged\n");
        return false;
    }
    std::copy_n(bytes.data() + *offset + tagSize, payload.size(), payload.data());
    return true;
}

void FileDatastoreOutputFile::write(int dbTag, std::span<const std::byte> payload) {
    // The end of the image stands for "no such record", since `find` only returns offsets before
    // it.
    const std::size_t offset = find(dbTag).value_or(bytes.size());
    if (offset == bytes.size()) {
        // Growing may move the image, so `stored` is taken afterwards. `written` grows along with
        // it to keep one entry for each record.
        bytes.resize(offset + recordSize);
        written.push_back(false);
        putInt(offset, dbTag);
        putInt(0, std::max(intAt(0), dbTag));
        // Set here because a new payload could happen to equal the bytes that the growth left
        // there, and the comparison below would see no change.
        changed = true;
    }
    const std::span stored(bytes.data() + offset + tagSize, payload.size());
    // A file without a digest gets one with its first save.
    changed = changed || unchecked || !std::ranges::equal(payload, stored);
    std::ranges::copy(payload, stored.begin());
    // Marked even if the payload was the same, so `writtenRecords` can list records of a file that
    // `isChanged` reports as unchanged.
    written[(offset - tagSize) / recordSize] = true;
}

std::size_t FileDatastoreOutputFile::recordCount() const {
    return (bytes.size() - tagSize) / recordSize;
}

std::size_t FileDatastoreOutputFile::offsetOf(std::size_t record) const {
    return tagSize + record * recordSize;
}

int FileDatastoreOutputFile::tagOf(std::size_t record) const {
    return intAt(offsetOf(record));
}

std::vector<std::size_t> FileDatastoreOutputFile::writtenRecords() const {
    std::vector<std::size_t> records;
    for (std::size_t record = 0; record < written.size(); ++record)
        if (written[record])
            records.push_back(record);
    return records;
}

// Each run continues the CRC of the one before, so the order of the runs matters; no runs give 0.
// Both ends are included: with records of 16 bytes, the run from 1 to 2 covers 32 bytes from
// offset 20.
std::uint32_t
FileDatastoreOutputFile::crc32Of(std::span<const std::pair<std::size_t, std::size_t>> runs) const {
    std::uint32_t crc = 0;
    for (const auto& [first, last] : runs)
        crc = storeFiles::crc32Of(
            std::span(bytes).subspan(offsetOf(first), (last - first + 1) * recordSize), crc);
    return crc;
}

// Replaces any earlier choice, and an empty list blocks every read. The places must be below
// `recordCount()`.
void FileDatastoreOutputFile::keepReadsTo(std::span<const std::size_t> records) {
    readable.assign(recordCount(), false);
    for (const std::size_t record : records)
        readable[record] = true;
    keptReads = true;
}

// The digest is taken from the image in memory, the same bytes that go into the draft. A failure
// may leave one draft behind, which `removeDraft` clears.
bool FileDatastoreOutputFile::writeDraft() const {
    return storeFiles::writeWhole(storeFiles::draftName(name), bytes) &&
           storeFiles::writeWhole(storeFiles::draftName(digestName(name)),
                                  storeFiles::digestOf(bytes));
}

bool FileDatastoreOutputFile::adoptDraft() const {
    // Between the two, the file and its digest disagree: a file cut off there is refused.
    return std::rename(storeFiles::draftName(name).c_str(), name.c_str()) == 0 &&
           std::rename(storeFiles::draftName(digestName(name)).c_str(), digestName(name).c_str()) ==
               0;
}

// Results are ignored because either draft may not exist.
void FileDatastoreOutputFile::removeDraft() const {
    std::remove(storeFiles::draftName(name).c_str());
    std::remove(storeFiles::draftName(digestName(name)).c_str());
}

} // namespace velmora
