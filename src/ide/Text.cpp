#include "ide/Text.h"

#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <langinfo.h>
#include <tcl.h>

#include <clocale>

namespace velmora {

void settleLocale() {
    constexpr std::string_view ascii = "ANSI_X3.4-1968";
    std::setlocale(LC_NUMERIC, "C");
    if (nl_langinfo(CODESET) != ascii)
        return;
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    Tcl_SetSystemEncoding(nullptr, "utf-8");
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QString quoteForTcl(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const char* element = bytes.constData();
    char* list = Tcl_Merge(1, &element);
    const QString quoted = QString::fromUtf8(list);
    Tcl_Free(list);
    return quoted;
}

std::optional<QByteArray> readBinaryFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

QString decodeText(const QByteArray& bytes) {
    QTextCodec::ConverterState state;
    const QTextCodec* codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"));
    const QString text = codec->toUnicode(bytes, bytes.size(), &state);
    const bool valid = state.invalidChars == 0 && state.remainingChars == 0;
    return valid ? text : QString::fromLatin1(bytes.constData(), bytes.size());
}

std::optional<QString> readTextFile(const QString& fileName) {
    const std::optional<QByteArray> bytes = readBinaryFile(fileName);
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes);
}

bool writeBinaryFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true); // for a writable file in a read-only directory
    return file.open(QIODevice::WriteOnly) && file.write(bytes) >= 0 && file.commit();
}

bool writeTextFile(const QString& fileName, const QString& text) {
    return writeBinaryFile(fileName, text.toUtf8());
}

} // namespace velmora
