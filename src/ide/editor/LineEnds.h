#pragma once

#include <QString>

#include <vector>

namespace velmora {

/// What ends each line of a page in its file. A page ends its lines with line feeds; its file may
/// end each with a line feed, a carriage return and a line feed, or a carriage return alone, and it
/// may hold characters that a page can only show as line breaks, such as a paragraph separator.
/// Each line keeps its own end until the user changes it, and a line that the user makes takes the
/// end of the line that it is made in, or else the end that most lines have.
class LineEnds {
public:
    /// A page of one line.
    LineEnds() : ends(1) {}

    /// The page's text, with line feeds, and what ended its lines in the file.
    struct Split;
    static Split split(const QString& fileText);

    /// The file's text of the page's.
    QString join(const QString& pageText) const;
    /// Follows a change of the page that took the line breaks of `removed` lines from `line` on
    /// and gave `added` in their place.
    void replace(int line, int removed, int added);
    int lineCount() const { return static_cast<int>(ends.size()); }

    bool operator==(const LineEnds&) const = default;

private:
    /// One a line; the last line has none.
    std::vector<QString> ends;
    /// Of the ends that the user can type, the one that most lines have.
    QString usual = QStringLiteral("\n");
};

struct LineEnds::Split {
    QString text;
    LineEnds ends;
};

} // namespace velmora
