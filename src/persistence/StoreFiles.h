#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <string>

namespace velmora::storeFiles {

enum class Found { Read, Missing, Unreadable };

/// Reads the whole file into `contents`, unless it is longer than `largest`, which leaves
/// `contents` empty.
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

/// Where the new contents of a file are written before they take its place.
inline std::string draftName(const std::string& name) {
    return name + ".new";
}

/// The zlib CRC-32 of the bytes, continued from that of the bytes before them.
std::uint32_t crc32Of(std::span<const std::byte> bytes, std::uint32_t before = 0);

/// The line "crc32", the CRC-32 as eight hexadecimal digits and the number of bytes, each after a
/// space: what shows that these are the contents that were written.
std::string digestOf(std::span<const std::byte> contents);

} // namespace velmora::storeFiles
