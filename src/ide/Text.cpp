/*
 * Carries text between files, Qt and Tcl. `decodeText` looks for a byte order mark, then tries
 * UTF-8, and falls back on ISO-8859-1, which takes any byte; it returns the encoding along with
 * the text, so that `encodeText` can write the same form back. Both use one table of marks. A file
 * that cannot be read gives an empty optional, and one that cannot be written gives false.
 */
#include "ide/Text.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <langinfo.h>
#include <tcl.h>

#include <clocale>
#include <string_view>

namespace velmora {

// Must come after whatever sets the locale from the environment, as the constructor of Qt's
// application object does, since that would undo the first step.
void settleLocale() {
    constexpr std::string_view ascii = "ANSI_X3.4-1968";
    // With a decimal comma in force, C functions such as `strtod` would read "1.5" as 1.
    std::setlocale(LC_NUMERIC, "C");
    if (nl_langinfo(CODESET) != ascii)
        return;
    // ASCII is the character set of the plain C locale; UTF-8 contains it, and lets Qt and Tcl
    // agree on other characters too.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    Tcl_SetSystemEncoding(nullptr, "utf-8");
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A list of one element reads back as one word: `my file.tcl` becomes `{my file.tcl}`, and an
// empty text becomes `{}`.
QString quoteForTcl(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const char* element = bytes.constData();
    char* list = Tcl_Merge(1, &element);
    const QString quoted = QString::fromUtf8(list);
    // Tcl allocated the list, so Tcl frees it, once `quoted` has its copy.
    Tcl_Free(list);
    return quoted;
}

std::optional<QByteArray> readBinaryFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // `readAll` returns what it got before an error, so this check tells a cut file from a whole
    // one. An empty file is no failure.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

namespace {

using namespace std::string_view_literals;

struct ByteOrderMark {
    // A view with its length, since a plain C string would end at the first zero byte of a mark.
    std::string_view bytes;
    const char* codec;
};

/// The longer marks first: that of UTF-32LE begins with that of UTF-16LE.
constexpr ByteOrderMark byteOrderMarks[] = {
    {"\xFF\xFE\0\0"sv, "UTF-32LE"}, {"\0\0\xFE\xFF"sv, "UTF-32BE"}, {"\xEF\xBB\xBF"sv, "UTF-8"},
    {"\xFF\xFE"sv, "UTF-16LE"},     {"\xFE\xFF"sv, "UTF-16BE"},
};

QByteArray byteOrderMarkOf(const QByteArray& codec) {
    for (const auto& [bytes, name] : byteOrderMarks)
        if (codec == name)
            return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    return {};
}

/// None when the bytes are not valid in the encoding.
std::optional<QString> decodeAs(const char* codec, const char* bytes, int size) {
    // The mark, if any, is gone already; one more at the start is a character of the text.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString text = QTextCodec::codecForName(codec)->toUnicode(bytes, size, &state);
    // `remainingChars` catches a text cut inside a character, such as three bytes read as UTF-16.
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return std::nullopt;
    return text;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes) {
    constexpr const char* latin1 = "ISO-8859-1";
    const std::string_view all(bytes.constData(), bytes.size());
    for (const auto& [mark, codec] : byteOrderMarks)
        if (all.starts_with(mark)) {
            const auto size = static_cast<int>(mark.size());
            if (auto text = decodeAs(codec, bytes.constData() + size, bytes.size() - size))
                return {*std::move(text), {codec, true}};
            // The mark stays in the text here, one character per byte, so that encoding it again
            // gives the same bytes.
            return {QString::fromLatin1(bytes.constData(), bytes.size()), {latin1, false}};
        }
    // Plain ASCII and an empty file end here, as UTF-8 without a mark.
    if (auto text = decodeAs("UTF-8", bytes.constData(), bytes.size()))
        return {*std::move(text), {"UTF-8", false}};
    return {QString::fromLatin1(bytes.constData(), bytes.size()), {latin1, false}};
}

std::optional<QByteArray> encodeText(const QString& text, const TextEncoding& encoding) {
    const QTextCodec* codec = QTextCodec::codecForName(encoding.codec);
    // Unicode holds every character; a lone surrogate is written as a replacement character.
    if (!encoding.codec.startsWith("UTF-") && !codec->canEncode(text))
        return std::nullopt;
    // Keeps the codec from writing a mark of its own, so that the one added below is the only one.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray body = codec->fromUnicode(text.constData(), text.size(), &state);
    return encoding.byteOrderMark ? byteOrderMarkOf(encoding.codec) + body : body;
}

// For "ab" followed by a zero character the result is 2; a text without such characters gives -1.
int firstNonTextCharacter(const QString& text) {
    constexpr char16_t blank = ' ', escape = 0x1B, endOfFile = 0x1A;
    const auto isText = [](char16_t c) {
        return c >= blank || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' ||
               c == escape || c == endOfFile;
    };
    for (int index = 0; index < text.size(); ++index)
        if (!isText(text[index].unicode()))
            return index;
    return -1;
}

std::optional<QString> readTextFile(const QString& fileName) {
    const std::optional<QByteArray> bytes = readBinaryFile(fileName);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes).text;
}

bool writeBinaryFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true); // for a writable file in a read-only directory
    // The new bytes replace the file at `commit`; if a step before it fails, the old file stays,
    // unless the fallback is writing to it directly.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit();
}

bool writeTextFile(const QString& fileName, const QString& text) {
    return writeBinaryFile(fileName, text.toUtf8());
}

} // namespace velmora
