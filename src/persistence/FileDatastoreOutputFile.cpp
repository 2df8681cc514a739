#include "persistence/FileDatastoreOutputFile.h"

#include "core/Error.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unordered_set>

#include <zlib.h>

namespace velmora {

namespace {

constexpr std::size_t tagSize = sizeof(int);
static_assert(tagSize == 4);

/// A digest is one short line; anything longer is damage, and is not read.
constexpr std::size_t largestDigest = 64;

enum class Found { Read, Missing, Unreadable };

/// Reads the whole file into `contents`, unless it is longer than `largest`, which leaves
/// `contents` empty: no digest matches that.
template <class Contents>
Found readWhole(const std::string& name, Contents& contents,
                std::size_t largest = std::numeric_limits<std::size_t>::max()) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(name, error);
    if (error == std::errc::no_such_file_or_directory)
        return Found::Missing;
    if (error)
        return Found::Unreadable;
    if (size > largest)
        return Found::Read;
    contents.resize(size);
    std::ifstream file(name, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(contents.data()), std::ssize(contents)))
        return Found::Unreadable;
    return Found::Read;
}

template <class Contents>
bool writeWhole(const std::string& name, const Contents& contents) {
    std::ofstream file(name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    file.close();
    return file.good();
}

/// The line of the digest file of these contents.
std::string digestOf(std::span<const std::byte> contents) {
    const auto crc = crc32_z(crc32_z(0, nullptr, 0),
                             reinterpret_cast<const Bytef*>(contents.data()), contents.size());
    char line[largestDigest];
    std::snprintf(line, sizeof line, "crc32 %08lx %zu\n", static_cast<unsigned long>(crc),
                  contents.size());
    return line;
}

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
    if (bytes.size() < tagSize || (bytes.size() - tagSize) % recordSize != 0)
        return " is not a header and whole records of " + std::to_string(recordSize) + " bytes";
    std::unordered_set<int> tags;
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
    const Found data = readWhole(name, bytes);
    if (data == Found::Unreadable)
        return cannotOpen(name);
    std::string digest;
    const Found digestFound = readWhole(digestName(name), digest, largestDigest);
    if (digestFound == Found::Unreadable)
        return cannotOpen(digestName(name));

    if (digestFound == Found::Read && data == Found::Missing) {
        report("FileDatastore - the file ", name, " is missing, but its digest ", digestName(name),
               " is there; the store is damaged\n");
        return std::nullopt;
    }
    if (digestFound == Found::Read && digest != digestOf(bytes)) {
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
    return file;
}

FileDatastoreOutputFile::FileDatastoreOutputFile(std::string fileName, Bytes contents,
                                                 std::size_t payloadSize)
    : name(std::move(fileName)), bytes(std::move(contents)), recordSize(tagSize + payloadSize),
      expectedOffset(tagSize), indexedEnd(tagSize) {
    const std::size_t count = bytes.size() < tagSize ? 0 : (bytes.size() - tagSize) / recordSize;
    bytes.resize(tagSize + count * recordSize);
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

std::optional<std::size_t> FileDatastoreOutputFile::find(int dbTag) {
    if (dbTag > intAt(0))
        return std::nullopt;
    if (expectedOffset == bytes.size())
        expectedOffset = tagSize;
    std::size_t offset = expectedOffset;
    if (offset == bytes.size() || intAt(offset) != dbTag) {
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

bool FileDatastoreOutputFile::read(int dbTag, std::span<std::byte> payload) {
    const std::optional<std::size_t> offset = find(dbTag);
    if (offset)
        std::copy_n(bytes.data() + *offset + tagSize, payload.size(), payload.data());
    return offset.has_value();
}

void FileDatastoreOutputFile::write(int dbTag, std::span<const std::byte> payload) {
    const std::size_t offset = find(dbTag).value_or(bytes.size());
    if (offset == bytes.size()) {
        bytes.resize(offset + recordSize);
        putInt(offset, dbTag);
        putInt(0, std::max(intAt(0), dbTag));
    }
    std::ranges::copy(payload, bytes.data() + offset + tagSize);
    changed = true;
}

bool FileDatastoreOutputFile::writeDraft() const {
    return writeWhole(draftName(name), bytes) &&
           writeWhole(draftName(digestName(name)), digestOf(bytes));
}

bool FileDatastoreOutputFile::adoptDraft() const {
    // Between the two, the file and its digest disagree: a file cut off there is refused.
    return std::rename(draftName(name).c_str(), name.c_str()) == 0 &&
           std::rename(draftName(digestName(name)).c_str(), digestName(name).c_str()) == 0;
}

void FileDatastoreOutputFile::removeDraft() const {
    std::remove(draftName(name).c_str());
    std::remove(draftName(digestName(name)).c_str());
}

} // namespace velmora
