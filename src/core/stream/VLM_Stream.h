#pragma once

#include "core/MovableObject.h"

#include <concepts>
#include <string_view>

namespace velmora {

class ID;
class Vector;

enum class OpenMode { Overwrite, Append };
enum class FloatField { Fixed, Scientific, General };

/// Where messages and results are written. A stream takes text and numbers, a nested description of
/// its columns (`tag`, `attr`, `endTag`) and rows of data; each form keeps what it has a use for.
///
/// Numbers are formatted here, so a form only says what becomes of a text.
class VLM_Stream : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::Stream;

    using MovableObject::MovableObject;

    virtual int setPrecision(int digits);
    virtual int setFloatField(FloatField field);
    /// The column order of the rows when several processes write one file.
    virtual int setOrder(const ID&) { return 0; }

    /// A complete element that holds one value.
    virtual int tag(std::string_view name, std::string_view value) = 0;
    /// Opens an element, which `endTag` closes.
    virtual int tag(std::string_view name) = 0;
    virtual int endTag() = 0;
    /// An attribute of the element just opened.
    virtual int attr(std::string_view name, std::string_view value) = 0;
    int attr(std::string_view name, double value);
    int attr(std::string_view name, int value);

    /// One row of data; negative when it could not be written.
    virtual int write(const Vector& row) = 0;
    /// Each value followed by a blank, then a line end; nothing for no values.
    virtual VLM_Stream& write(const double* values, int count);

    VLM_Stream& operator<<(std::string_view text);
    VLM_Stream& operator<<(const char* text) { return *this << std::string_view(text); }
    VLM_Stream& operator<<(char character) { return *this << std::string_view(&character, 1); }
    VLM_Stream& operator<<(double value);
    template <std::integral Integer>
    VLM_Stream& operator<<(Integer value) {
        return writeInteger(static_cast<long long>(value));
    }

protected:
    /// Room for any number at the largest precision.
    using NumberBuffer = char[400];

    virtual void writeText(std::string_view text) = 0;
    virtual void writeNumber(double value);

    /// The number in the stream's notation and precision; the text lives in `buffer`.
    std::string_view format(double value, NumberBuffer& buffer) const;
    /// An integer is written as a double would be, but never rounded.
    std::string_view format(long long value, NumberBuffer& buffer) const;

    int precision = 6;
    FloatField floatField = FloatField::General;

private:
    VLM_Stream& writeInteger(long long value);
};

} // namespace velmora
