/*
 * Keeps a list of words in one string, each closed by a null character, and cuts it back into
 * views of that string.
 */
#include "domain/parameter/StoredWords.h"

#include "core/channel/Transfer.h"

namespace velmora {

StoredWords::StoredWords(Words words) {
    for (std::string_view word : words)
        buffer.append(word).push_back('\0');
}

std::vector<std::string_view> StoredWords::views() const {
    std::vector<std::string_view> words;
    // The 1 steps over the null: "mat\0E\0" gives starts 0 and 4, and 6 ends the loop.
    for (std::size_t start = 0; start < buffer.size(); start += words.back().size() + 1)
        words.emplace_back(buffer.c_str() + start);
    return words;
}

int transferText(Transfer& io, int dbTag, std::string& text) {
    // An empty text makes no record on either side, as both know the length.
    if (text.empty())
        return 0;
    return io.channel.isDatastore() ? io.id(dbTag, text) : io.text(dbTag, text);
}

} // namespace velmora
