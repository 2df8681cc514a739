#include "persistence/FileDatastoreOutputFile.h"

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

std::optional<FileDatastoreOutputFile> FileDatastoreOutputFile::load(std::string name,
                                                                     std::size_t payloadSize) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(name, error);
    if (error == std::errc::no_such_file_or_directory)
        return FileDatastoreOutputFile(std::move(name), {}, payloadSize);
    if (error)
        return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(name, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return FileDatastoreOutputFile(std::move(name), std::move(bytes), payloadSize);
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
    int value = 0;
    std::memcpy(&value, &bytes[offset], tagSize);
    return value;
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
    std::ofstream draft(draftName(), std::ios::binary);
    draft.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    draft.close();
    return draft.good();
}

bool FileDatastoreOutputFile::adoptDraft() const {
    return std::rename(draftName().c_str(), name.c_str()) == 0;
}

void FileDatastoreOutputFile::removeDraft() const {
    std::remove(draftName().c_str());
}

} // namespace velmora
