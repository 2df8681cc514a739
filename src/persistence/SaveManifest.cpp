/*
 * Turns the list of what a save wrote into manifest text and back. Going out, `text` wraps the
 * lines of `filesText` with the commit tag, the identity and a digest. Coming in, `parse` checks
 * the digest first, then takes the lines apart with `Words` and the small number readers, and
 * lastly compares the stored identity with the one the constructor computes. Any mismatch gives no
 * manifest at all, never a partial one. Entries stay in strictly ascending order of their keys,
 * which `find` needs.
 */
#include "persistence/SaveManifest.h"

#include "persistence/StoreFiles.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <span>
#include <utility>

namespace velmora {

namespace {

// In the order of `RecordKind`: `filesText` indexes this by the enum value, and `parse` turns a
// position back into the enum.
constexpr std::string_view kindWords[] = {"IDs", "MATs", "VECs"};

// Pads with zeros, as in 255 giving "000000ff", because `crcIn` takes exactly eight digits.
std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(value));
    return text;
}

std::uint32_t crc32Of(std::string_view text) {
    return storeFiles::crc32Of(std::as_bytes(std::span(text)));
}

/// Reads the words of a manifest line by line, each word wholly or not at all.
class Words {
public:
    // The words are views into `text`, which must outlive this object.
    explicit Words(std::string_view text) : rest(text) {}

    /// The next line, split at single spaces; false at the end.
    bool nextLine() {
        // Cleared before the end is tested, so after a false return `size` is 0; `parse` relies on
        // that to notice a missing save line.
        words.clear();
        if (rest.empty())
            return false;
        const std::size_t end = rest.find('\n');
        // A last line without its newline does not count as a line.
        if (end == std::string_view::npos)
            return false;
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        // Two spaces in a row give an empty word, so "a  b" has three words and fails the callers'
        // checks of size. A line always yields at least one word, which makes `words[0]` valid
        // after success.
        for (std::size_t space; (space = line.find(' ')) != std::string_view::npos;
             line.remove_prefix(space + 1))
            words.push_back(line.substr(0, space));
        words.push_back(line);
        return true;
    }

    std::size_t size() const { return words.size(); }
    std::string_view operator[](std::size_t i) const { return words[i]; }
    std::string_view remaining() const { return rest; }

private:
    std::string_view rest;
    std::vector<std::string_view> words;
};

template <class Number>
std::optional<Number> numberIn(std::string_view word, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // `from_chars` stops quietly at the first character it cannot use, so the end is compared too:
    // "12x" is refused, not read as 12. It would accept a minus for signed types, hence the test
    // of the first character.
    if (error != std::errc() || end != word.data() + word.size() || word.empty() ||
        word.front() == '-' || word.front() == '+')
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> crcIn(std::string_view word) {
    return word.size() == 8 ? numberIn<std::uint32_t>(word, 16) : std::nullopt;
}

// Takes "0-11,14" to the runs {0, 11} and {14, 14}; a place without a dash is both first and last.
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> runsIn(std::string_view word) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    while (!word.empty()) {
        const std::size_t comma = std::min(word.find(','), word.size());
        const std::string_view run = word.substr(0, comma);
        word.remove_prefix(std::min(comma + 1, word.size()));
        const std::size_t dash = std::min(run.find('-'), run.size());
        const auto first = numberIn<std::size_t>(run.substr(0, dash));
        const auto last = dash == run.size() ? first : numberIn<std::size_t>(run.substr(dash + 1));
        // Each run has to begin after the one before it ends, so "0-3,3" is refused and no place
        // is listed twice.
        if (!first || !last || *last < *first || (!runs.empty() && *first <= runs.back().second))
            return std::nullopt;
        runs.emplace_back(*first, *last);
    }
    // `Entry::lastRecord` takes the last run without a check, so an empty list must not get
    // through.
    if (runs.empty())
        return std::nullopt;
    return runs;
}

} // namespace

// Undoes `runsOf`: the runs {0, 2} and {5, 5} give 0, 1, 2, 5.
std::vector<std::size_t> SaveManifest::Entry::records() const {
    std::vector<std::size_t> places;
    for (const auto& [first, last] : runs)
        for (std::size_t place = first; place <= last; ++place)
            places.push_back(place);
    return places;
}

// The entries are kept in the order given, so the caller must pass them ascending by file and
// without duplicates. The identity leaves out the manifest's own commit tag, though the commit tag
// of each file counts.
SaveManifest::SaveManifest(int commitTag, std::vector<Entry> entries)
    : commitTag(commitTag), entries(std::move(entries)) {
    identity = crc32Of(filesText());
}

std::vector<std::pair<std::size_t, std::size_t>>
SaveManifest::runsOf(const std::vector<std::size_t>& records) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (const std::size_t record : records) {
        // Only a place directly after the last run extends it: 0, 1, 2, 5 become {0, 2} and {5,
        // 5}. A repeated place would start a run of its own, which `runsIn` refuses.
        if (!runs.empty() && runs.back().second + 1 == record)
            runs.back().second = record;
        else
            runs.emplace_back(record, record);
    }
    return runs;
}

// Both the identity and the manifest text are made from this, so a change of format here also
// changes the identity of every save.
std::string SaveManifest::filesText() const {
    std::string text;
    for (const Entry& entry : entries) {
        text += "file ";
        text += kindWords[static_cast<int>(entry.file.kind)];
        text += " " + std::to_string(entry.file.count) + " " +
                std::to_string(entry.file.commitTag) + " ";
        const char* separator = "";
        for (const auto& [first, last] : entry.runs) {
            // The exchange yields nothing before the first run and a comma before each later one.
            text += std::exchange(separator, ",");
            text += std::to_string(first);
            if (last != first)
                text += "-" + std::to_string(last);
        }
        text += " " + hex(entry.crc) + "\n";
    }
    return text;
}

std::string SaveManifest::text() const {
    const std::string lines = "manifest 1\ncommit " + std::to_string(commitTag) + "\n" +
                              filesText() + "save " + hex(identity) + "\n";
    return lines + storeFiles::digestOf(std::as_bytes(std::span(lines)));
}

std::optional<SaveManifest> SaveManifest::parse(std::string_view text) {
    // The digest line is last; what it covers ends where it begins.
    const std::size_t digestStart = text.rfind("\ncrc32 ");
    if (digestStart == std::string_view::npos ||
        text.substr(digestStart + 1) !=
            storeFiles::digestOf(std::as_bytes(std::span(text.substr(0, digestStart + 1)))))
        return std::nullopt;

    Words words(text.substr(0, digestStart + 1));
    if (!words.nextLine() || words.size() != 2 || words[0] != "manifest" || words[1] != "1" ||
        !words.nextLine() || words.size() != 2 || words[0] != "commit")
        return std::nullopt;
    const auto commitTag = numberIn<int>(words[1]);
    if (!commitTag)
        return std::nullopt;

    std::vector<Entry> entries;
    // The first line that is not a file line ends the loop and stays in `words`, where the check
    // for the save line finds it.
    while (words.nextLine() && words[0] == "file") {
        if (words.size() != 6)
            return std::nullopt;
        const auto kind = std::ranges::find(kindWords, words[1]);
        const auto count = numberIn<std::size_t>(words[2]);
        const auto fileCommitTag = numberIn<int>(words[3]);
        auto runs = runsIn(words[4]);
        const auto crc = crcIn(words[5]);
        // No object sends more values than an int counts.
        if (kind == std::end(kindWords) || !count || *count > std::numeric_limits<int>::max() ||
            !fileCommitTag || !runs || !crc)
            return std::nullopt;
        const StoreFileKey file{*fileCommitTag,
                                static_cast<RecordKind>(kind - std::begin(kindWords)), *count};
        // Refuses repeated files as well as files out of order; the binary search in `find`
        // depends on it.
        if (!entries.empty() && file <= entries.back().file)
            return std::nullopt;
        entries.push_back({file, std::move(*runs), *crc});
    }
    if (words.size() != 2 || words[0] != "save" || !words.remaining().empty())
        return std::nullopt;
    SaveManifest manifest(*commitTag, std::move(entries));
    // The constructor has computed the identity afresh from the entries. A word that is no CRC
    // gives an empty optional, which is unequal to any value and so is refused here too.
    if (crcIn(words[1]) != manifest.identity)
        return std::nullopt;
    return manifest;
}

const SaveManifest::Entry* SaveManifest::find(const StoreFileKey& file) const {
    // This finds the first entry not less than `file`, which may be a different one, so equality
    // is tested afterwards.
    const auto found = std::ranges::lower_bound(entries, file, {}, &Entry::file);
    return found != entries.end() && found->file == file ? &*found : nullptr;
}

} // namespace velmora
