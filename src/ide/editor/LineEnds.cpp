/*
 * Turns a file's text into a page with one line feed for each break, plus a list of what each
 * break was, and puts the two together again. The list is matched to the page by line index, so
 * each change in the page's line breaks must be passed to replace before join is called.
 */
#include "ide/editor/LineEnds.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

const QString lineFeed = QStringLiteral("\n"), carriageReturn = QStringLiteral("\r");
/// In the order in which they win a tie.
const std::array<QString, 3> typedEnds = {lineFeed, QStringLiteral("\r\n"), carriageReturn};

/// What a page turns into a line break: line ends, and the paragraph separator and the two frame
/// marks of Qt's text documents.
bool breaksLine(QChar character) {
    constexpr char16_t frameStart = 0xFDD0, frameEnd = 0xFDD1;
    return character == '\n' || character == '\r' || character == QChar::ParagraphSeparator ||
           character == frameStart || character == frameEnd;
}

bool isTyped(const QString& end) {
    return std::find(typedEnds.begin(), typedEnds.end(), end) != typedEnds.end();
}

} // namespace

LineEnds::Split LineEnds::split(const QString& fileText) {
    Split split;
    std::vector<QString>& ends = split.ends.ends;
    // A new LineEnds already holds one entry, which would shift every end by a line.
    ends.clear();
    split.text.reserve(fileText.size());
    for (int index = 0; index < fileText.size(); ++index) {
        const QChar character = fileText[index];
        if (!breaksLine(character)) {
            split.text += character;
            continue;
        }
        // At the end of the text midRef gives an empty string, so a final carriage return counts
        // as a lone one.
        const bool windows = character == '\r' && fileText.midRef(index + 1, 1) == lineFeed;
        ends.push_back(fileText.mid(index, windows ? 2 : 1));
        split.text += '\n';
        index += windows ? 1 : 0;
    }
    ends.emplace_back();

    // With one line feed and one "\r\n" the line feed stays, as a later end must have more lines
    // to win. A text without typed ends keeps the default.
    int most = 0;
    for (const QString& end : typedEnds)
        if (const auto count = static_cast<int>(std::count(ends.begin(), ends.end(), end));
            count > most) {
            most = count;
            split.ends.usual = end;
        }
    return split;
}

QString LineEnds::join(const QString& pageText) const {
    QString fileText;
    fileText.reserve(pageText.size() + lineCount());
    for (int line = 0, start = 0;; ++line) {
        const int end = pageText.indexOf('\n', start);
        const QStringRef text = pageText.midRef(start, (end < 0 ? pageText.size() : end) - start);
        fileText += text;
        if (end < 0)
            return fileText;
        // For the page "a\n\nb" with the ends "\r" and "\n", joining them as they are would give
        // "a\r\nb", two lines instead of three; the check below makes it "a\r\rb".
        QString lineEnd = line + 1 < lineCount() ? ends[line] : usual;
        // A lone carriage return, an empty line and a line feed would read as one line end.
        if (text.isEmpty() && lineEnd == lineFeed && fileText.endsWith(carriageReturn))
            lineEnd = carriageReturn;
        fileText += lineEnd;
        start = end + 1;
    }
}

void LineEnds::replace(int line, int removed, int added) {
    line = std::clamp(line, 0, lineCount() - 1);
    // Stops short of the last entry, which stays in place as the empty end of the last line.
    removed = std::clamp(removed, 0, lineCount() - 1 - line);
    const QString& following = ends[line + removed];
    // A copy, because following refers into the vector that the insertion below changes.
    const QString made = isTyped(following) ? following : usual;
    const auto kept = ends.begin() + line + std::min(removed, added);
    if (added > removed)
        ends.insert(kept, added - removed, made);
    else
        ends.erase(kept, kept + (removed - added));
}

} // namespace velmora
