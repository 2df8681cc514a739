#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class RecordKind { ID, Matrix, Vector };

/// Names one data file of a store. Commit tag first, so that the counter of database tags, under
/// commit tag 0, is the first to reach the disk.
struct StoreFileKey {
    int commitTag = 0;
    RecordKind kind = RecordKind::ID;
    std::size_t count = 0;

    auto operator<=>(const StoreFileKey&) const = default;
};

/// What one save wrote to a store: for each data file, its records by their place in it and the
/// CRC-32 of their bytes, and an identity of the save, which the store keeps beside the commit tag
/// in the file of its counter of database tags.
///
/// A manifest is the text file of the lines
///
///     manifest 1
///     commit <commit tag>
///     file <IDs, MATs or VECs> <size> <commit tag> <records> <CRC-32>
///     ...
///     save <identity>
///     crc32 <CRC-32 of the lines above> <their length in bytes>
///
/// with one line for each data file. Records are places counted from 0, given as ascending runs
/// ("0-11,14"); a CRC-32 and the identity are eight hexadecimal digits. The identity is the CRC-32
/// of the lines of the files, so that two saves of the same records are one save.
class SaveManifest {
public:
    /// The records of one file, as runs of places, first and last.
    struct Entry {
        StoreFileKey file;
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        std::uint32_t crc = 0;

        std::vector<std::size_t> records() const;
        std::size_t lastRecord() const { return runs.back().second; }
    };

    SaveManifest(int commitTag, std::vector<Entry> entries);

    /// The manifest in a text, or none when the text is not one that `text` gives.
    static std::optional<SaveManifest> parse(std::string_view text);
    /// Runs of the ascending places.
    static std::vector<std::pair<std::size_t, std::size_t>>
    runsOf(const std::vector<std::size_t>& records);

    std::string text() const;
    int getCommitTag() const { return commitTag; }
    std::uint32_t getIdentity() const { return identity; }
    const std::vector<Entry>& getEntries() const { return entries; }
    const Entry* find(const StoreFileKey& file) const;

private:
    std::string filesText() const;

    int commitTag;
    std::vector<Entry> entries;
    std::uint32_t identity;
};

} // namespace velmora
