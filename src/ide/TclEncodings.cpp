#include "ide/Text.h"

#include <tcl.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace velmora {

// Tcl reads UTF-8, and UTF-16 in the machine's byte order as "unicode"; the editor keeps files in
// UTF-16 and UTF-32 of either order too. These converters teach Tcl the forms it lacks, under the
// names that later versions of Tcl give them. Tcl's strings hold a character beyond the 16 bits of
// a `Tcl_UniChar` as its two surrogates, as Tcl's own UTF-16 converter leaves them.

namespace {

struct UnicodeForm {
    const char* name;
    int unitSize;
    bool bigEndian;
};

constexpr UnicodeForm unicodeForms[] = {
    {"utf-16le", 2, false},
    {"utf-16be", 2, true},
    {"utf-32le", 4, false},
    {"utf-32be", 4, true},
};

constexpr std::uint32_t replacement = 0xFFFD, lastCodePoint = 0x10FFFF, firstAstral = 0x10000;

bool isSurrogate(std::uint32_t unit) {
    return (unit & 0xFFFFF800) == 0xD800;
}
bool isHighSurrogate(std::uint32_t unit) {
    return (unit & 0xFFFFFC00) == 0xD800;
}
bool isLowSurrogate(std::uint32_t unit) {
    return (unit & 0xFFFFFC00) == 0xDC00;
}

std::uint32_t readUnit(const UnicodeForm& form, const unsigned char* bytes) {
    std::uint32_t unit = 0;
    for (int index = 0; index < form.unitSize; ++index)
        unit |= std::uint32_t{bytes[form.bigEndian ? index : form.unitSize - 1 - index]}
                << (8 * (form.unitSize - 1 - index));
    return unit;
}

void writeUnit(const UnicodeForm& form, std::uint32_t unit, char* bytes) {
    for (int index = 0; index < form.unitSize; ++index)
        bytes[form.bigEndian ? form.unitSize - 1 - index : index] =
            static_cast<char>((unit >> (8 * index)) & 0xFF);
}

int toUtf(ClientData clientData, const char* source, int sourceLength, int flags,
          Tcl_EncodingState* state, char* destination, int destinationLength, int* sourceRead,
          int* destinationWrote, int* destinationChars) {
    const auto& form = *static_cast<const UnicodeForm*>(clientData);
    const int charLimit =
        (flags & TCL_ENCODING_CHAR_LIMIT) != 0 && destinationChars ? *destinationChars : INT_MAX;
    // The low surrogate of a character whose high one the last call wrote; Tcl keeps it between
    // the blocks of a file.
    auto pending = (flags & TCL_ENCODING_START) != 0 ? 0 : reinterpret_cast<std::uintptr_t>(*state);
    const auto* const start = reinterpret_cast<const unsigned char*>(source);
    const auto* const end = start + (sourceLength - sourceLength % form.unitSize);
    int result = end - start < sourceLength ? TCL_CONVERT_MULTIBYTE : TCL_OK;
    const auto* bytes = start;
    char* written = destination;
    int chars = 0;
    for (; (pending != 0 || bytes < end) && chars < charLimit; ++chars) {
        // As Tcl's own converters, one character at a time.
        if (destinationLength - (written - destination) < TCL_UTF_MAX) {
            result = TCL_CONVERT_NOSPACE;
            break;
        }
        std::uint32_t code = pending;
        pending = 0;
        if (code == 0) {
            code = readUnit(form, bytes);
            bytes += form.unitSize;
            if (form.unitSize == 4 && (code > lastCodePoint || isSurrogate(code))) {
                if ((flags & TCL_ENCODING_STOPONERROR) != 0) {
                    bytes -= form.unitSize;
                    result = TCL_CONVERT_SYNTAX;
                    break;
                }
                code = replacement;
            }
            if (code >= firstAstral) {
                pending = 0xDC00 + (code & 0x3FF);
                code = 0xD800 + ((code - firstAstral) >> 10);
            }
        }
        written += Tcl_UniCharToUtf(static_cast<int>(code), written);
    }
    // What is left of a cut unit is read with the next block, not here.
    if (bytes < end && result == TCL_CONVERT_MULTIBYTE)
        result = TCL_OK;
    *state = reinterpret_cast<Tcl_EncodingState>(pending);
    *sourceRead = static_cast<int>(bytes - start);
    *destinationWrote = static_cast<int>(written - destination);
    *destinationChars = chars;
    return result;
}

int fromUtf(ClientData clientData, const char* source, int sourceLength, int flags,
            Tcl_EncodingState*, char* destination, int destinationLength, int* sourceRead,
            int* destinationWrote, int* destinationChars) {
    const auto& form = *static_cast<const UnicodeForm*>(clientData);
    const bool last = (flags & TCL_ENCODING_END) != 0;
    const char* const end = source + sourceLength;
    const auto complete = [&](const char* at) {
        return at < end && Tcl_UtfCharComplete(at, static_cast<int>(end - at));
    };
    int result = TCL_OK;
    const char* text = source;
    char* written = destination;
    int chars = 0;
    for (; text < end; ++chars) {
        if (!last && !complete(text)) {
            result = TCL_CONVERT_MULTIBYTE;
            break;
        }
        // Tcl holds a character beyond 16 bits as its two surrogates, which UTF-32 writes as one.
        if (destinationLength - (written - destination) < form.unitSize) {
            result = TCL_CONVERT_NOSPACE;
            break;
        }
        Tcl_UniChar unit = 0;
        const char* next = text + Tcl_UtfToUniChar(text, &unit);
        std::uint32_t code = unit;
        if (form.unitSize == 4 && isHighSurrogate(code)) {
            // A surrogate pair is one code point, and its low half may come with the next block.
            if (!last && !complete(next)) {
                result = TCL_CONVERT_MULTIBYTE;
                break;
            }
            Tcl_UniChar low = 0;
            if (next < end) {
                const int length = Tcl_UtfToUniChar(next, &low);
                if (isLowSurrogate(low)) {
                    code = firstAstral + ((code - 0xD800) << 10) + (low - 0xDC00);
                    next += length;
                }
            }
        }
        // Half a pair is no code point.
        if (form.unitSize == 4 && isSurrogate(code))
            code = replacement;
        writeUnit(form, code, written);
        written += form.unitSize;
        text = next;
    }
    *sourceRead = static_cast<int>(text - source);
    *destinationWrote = static_cast<int>(written - destination);
    *destinationChars = chars;
    return result;
}

} // namespace

void addTclUnicodeEncodings() {
    for (const UnicodeForm& form : unicodeForms) {
        Tcl_Encoding known = Tcl_GetEncoding(nullptr, form.name);
        if (known != nullptr) {
            Tcl_FreeEncoding(known);
            continue;
        }
        const Tcl_EncodingType type{
            form.name, toUtf, fromUtf, nullptr, const_cast<UnicodeForm*>(&form), 2};
        // Tcl forgets an encoding that no one holds: this one is held for as long as the process
        // runs.
        (void)Tcl_CreateEncoding(&type);
    }
}

QString sourceEncodingOption(const TextEncoding& encoding) {
    const QString name = encoding.codec == "ISO-8859-1"
                             ? QStringLiteral("iso8859-1")
                             : QString::fromLatin1(encoding.codec).toLower();
    return name == QString::fromUtf8(Tcl_GetEncodingName(nullptr)) ? QString()
                                                                   : "-encoding " + name + ' ';
}

} // namespace velmora
