/*
 * Computes CRC-32 checksums with zlib and formats them as the digest line that ends a manifest.
 */
#include "persistence/StoreFiles.h"

#include <cstdio>

#include <zlib.h>

namespace velmora::storeFiles {

std::uint32_t crc32Of(std::span<const std::byte> bytes, std::uint32_t before) {
    return static_cast<std::uint32_t>(
        crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The length is part of the line, so empty contents give "crc32 00000000 0" and a newline.
std::string digestOf(std::span<const std::byte> contents) {
    char line[64];
    std::snprintf(line, sizeof line, "crc32 %08lx %zu\n",
                  static_cast<unsigned long>(crc32Of(contents)), contents.size());
    return line;
}

} // namespace velmora::storeFiles
