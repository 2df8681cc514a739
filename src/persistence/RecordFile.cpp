/*
 * Keeps a file of equal-sized records in memory: an int header, then for each record an int tag
 * and its payload. `load` reads the whole file and the constructor maps each tag to the offset of
 * its payload, after which `read` and `write` work on memory alone. To reach the disk,
 * `writeDraft` has to succeed before `adoptDraft` renames the draft over the file.
 */
#include "persistence/RecordFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace velmora {

namespace {

constexpr std::size_t tagSize = sizeof(int);
static_assert(tagSize == 4);

} // namespace

std::optional<RecordFile> RecordFile::load(std::string name, std::size_t payloadSize) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(name, error);
    // A file that does not exist yet is an empty store, not a failure.
    if (error == std::errc::no_such_file_or_directory)
        return RecordFile(std::move(name), {}, payloadSize);
    if (error)
        return std::nullopt;

    std::vector<std::byte> bytes(size);
    std::ifstream file(name, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return RecordFile(std::move(name), std::move(bytes), payloadSize);
}

RecordFile::RecordFile(std::string fileName, std::vector<std::byte> contents,
                       std::size_t payloadSize)
    : name(std::move(fileName)), bytes(std::move(contents)) {
    const std::size_t step = tagSize + payloadSize;
    // Bytes past the last whole record are dropped. With a payload of 8 the step is 12, so a file
    // of 30 bytes has (30 - 4) / 12 = 2 records and is cut to 28.
    const std::size_t numRecords = bytes.size() < tagSize ? 0 : (bytes.size() - tagSize) / step;
    bytes.resize(tagSize + numRecords * step);
    // The header is the largest tag, but at least 0. It is rebuilt from the records by `index`,
    // whatever the file said.
    putInt(0, 0);
    payloadOffsets.reserve(numRecords);
    for (std::size_t offset = tagSize; offset < bytes.size(); offset += step)
        index(intAt(offset), offset + tagSize);
}

int RecordFile::intAt(std::size_t offset) const {
    int value = 0;
    std::memcpy(&value, &bytes[offset], tagSize);
    return value;
}

void RecordFile::putInt(std::size_t offset, int value) {
    std::memcpy(&bytes[offset], &value, tagSize);
}

void RecordFile::index(int dbTag, std::size_t offset) {
    // An offset, unlike a pointer, stays valid when `write` grows the buffer. If a tag occurs
    // twice in a file, the later record wins.
    payloadOffsets[dbTag] = offset;
    putInt(0, std::max(intAt(0), dbTag));
}

bool RecordFile::read(int dbTag, std::span<std::byte> payload) const {
    const auto found = payloadOffsets.find(dbTag);
    if (found == payloadOffsets.end())
        return false;
    // The length comes from the caller and is not checked, so it must not exceed the payload size
    // given to `load`.
    std::copy_n(bytes.data() + found->second, payload.size(), payload.data());
    return true;
}

void RecordFile::write(int dbTag, std::span<const std::byte> payload) {
    // A known tag keeps its place and is overwritten; only a new one lengthens the file. New
    // payloads must have the size given to `load`, or the constructor's fixed step would split the
    // file wrongly next time.
    if (!payloadOffsets.contains(dbTag)) {
        const std::size_t end = bytes.size();
        bytes.resize(end + tagSize + payload.size());
        putInt(end, dbTag);
        index(dbTag, end + tagSize);
    }
    std::ranges::copy(payload, bytes.data() + payloadOffsets[dbTag]);
    changed = true;
}

bool RecordFile::writeDraft() const {
    std::ofstream draft(draftName(), std::ios::binary);
    draft.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the buffer, so a failure of the last write still shows in `good`.
    draft.close();
    return draft.good();
}

bool RecordFile::adoptDraft() const {
    return std::rename(draftName().c_str(), name.c_str()) == 0;
}

void RecordFile::removeDraft() const {
    std::remove(draftName().c_str());
}

} // namespace velmora
