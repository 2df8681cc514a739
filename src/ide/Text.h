#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace velmora {

// Text on its way between the widgets, Tcl and the disk. Tcl's strings and files are UTF-8.

QString toQString(std::string_view text);

/// The text as one word of a Tcl command, in which nothing is substituted.
QString quoteForTcl(const QString& text);

/// A file that is not valid UTF-8 is read as Latin-1, so that no character is lost.
std::optional<QString> readTextFile(const QString& fileName);

/// A write that fails leaves the file as it was.
[[nodiscard]] bool writeTextFile(const QString& fileName, const QString& text);

} // namespace velmora
