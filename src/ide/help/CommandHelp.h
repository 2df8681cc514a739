#pragma once

#include <Qt>

class QObject;
class QStandardItemModel;

namespace velmora {

// The item models made of the command-help files of this folder.
//
// A file has one entry a line, nested by four blanks or one tab a level: commands, then type words,
// options and argument templates. In a template `$name` is a value, `$name=1` gives its default,
// `<...>` is optional, `a|b` is a choice of words with an option's default first, `(ndf $values)`
// stands for that many values and `$name1 ...` for one or more. The entry `.` stands for its parent
// without further words. A line that begins with `: ` describes the entry it is nested under, in
// Markdown, before that entry's own entries; it is no entry itself. Such lines in a row make one
// paragraph, and `:` alone starts the next. `scripts/command-reference` makes docs/commands.md of
// these files.

/// Where an item keeps its entry's description, a list of paragraphs in Markdown. The item shows
/// them as its tooltip, and as its status tip in plain words.
inline constexpr int descriptionRole = Qt::UserRole + 1;

/// The entries under the categories model, analysis, output, other and tcl.
QStandardItemModel* loadCommandTree(QObject* parent);

/// The entries without categories and without `.`, followed by `source` with the scripts and `cd`
/// with the directories that lie below the working directory.
QStandardItemModel* loadCommandModel(QObject* parent);

} // namespace velmora
