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

/// How a text is held in a file.
struct TextEncoding {
    /// The name of a `QTextCodec`.
    QByteArray codec = "UTF-8";
    bool byteOrderMark = false;

    bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
    QString text;
    TextEncoding encoding;
};

/// In UTF-8, unless a byte-order mark says otherwise. Bytes that are not valid Unicode are read as
/// Latin-1, so that no character is lost, and encoding the text again gives the same bytes.
DecodedText decodeText(const QByteArray& bytes);
/// None when the encoding cannot hold a character of the text.
std::optional<QByteArray> encodeText(const QString& text, const TextEncoding& encoding);
/// The first character that no text holds, as a binary file does: a control character other than a
/// tab, a line or page end, or an escape; -1 when there is none.
int firstNonTextCharacter(const QString& text);
/// Teaches Tcl the forms of Unicode in which a file is kept, where it lacks them: "utf-16le",
/// "utf-16be", "utf-32le" and "utf-32be".
void addTclUnicodeEncodings();
/// The words that have Tcl's `source` read a file in the encoding, none for Tcl's system encoding.
QString sourceEncodingOption(const TextEncoding& encoding);
/// The file's bytes, decoded as `decodeText` does.
std::optional<QString> readTextFile(const QString& fileName);

/// A write that fails leaves the file as it was.
[[nodiscard]] bool writeBinaryFile(const QString& fileName, const QByteArray& bytes);
[[nodiscard]] bool writeTextFile(const QString& fileName, const QString& text);

} // namespace velmora
