#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace velmora {

// Text on its way between the widgets, Tcl and the disk. Tcl's strings and files are UTF-8.

/// To be called once Qt has adopted the user's locale. Scripts and result files keep their decimal
/// point, and a locale that knows only ASCII gives way to UTF-8 in Qt and Tcl alike.
void settleLocale();

QString toQString(std::string_view text);

/// The text as one word of a Tcl command, in which nothing is substituted.
QString quoteForTcl(const QString& text);

/// None when the file cannot be read.
std::optional<QByteArray> readBinaryFile(const QString& fileName);
/// In UTF-8, unless a byte-order mark says otherwise. Bytes that are not valid Unicode are read as
/// Latin-1, so that no character is lost.
QString decodeText(const QByteArray& bytes);
/// The file's bytes, decoded as `decodeText` does.
std::optional<QString> readTextFile(const QString& fileName);

/// A write that fails leaves the file as it was.
[[nodiscard]] bool writeBinaryFile(const QString& fileName, const QByteArray& bytes);
[[nodiscard]] bool writeTextFile(const QString& fileName, const QString& text);

} // namespace velmora
