#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace velmora {
namespace {

constexpr int defaultPrecision = 6;
constexpr int largestPrecision = 60;

std::chars_format notationOf(FloatField field) {
    switch (field) {
    case FloatField::Fixed: return std::chars_format::fixed;
    case FloatField::Scientific: return std::chars_format::scientific;
    default: return std::chars_format::general;
    }
}

} // namespace

int VLM_Stream::setPrecision(int digits) {
    precision = digits;
    return 0;
}

int VLM_Stream::setFloatField(FloatField field) {
    floatField = field;
    return 0;
}

int VLM_Stream::attr(std::string_view name, double value) {
    NumberBuffer buffer;
    return attr(name, format(value, buffer));
}

int VLM_Stream::attr(std::string_view name, int value) {
    return attr(name, std::to_string(value));
}

VLM_Stream& VLM_Stream::write(const double* values, int count) {
    for (int i = 0; i < count; ++i)
        *this << values[i] << " ";
    return count > 0 ? *this << "\n" : *this;
}

VLM_Stream& VLM_Stream::operator<<(std::string_view text) {
    writeText(text);
    return *this;
}

VLM_Stream& VLM_Stream::operator<<(double value) {
    writeNumber(value);
    return *this;
}

void VLM_Stream::writeNumber(double value) {
    NumberBuffer buffer;
    writeText(format(value, buffer));
}

VLM_Stream& VLM_Stream::writeInteger(long long value) {
    NumberBuffer buffer;
    return *this << format(value, buffer);
}

std::string_view VLM_Stream::format(double value, NumberBuffer& buffer) const {
    const int digits = precision < 0 ? defaultPrecision : std::min(precision, largestPrecision);
    return {buffer,
            std::to_chars(buffer, std::end(buffer), value, notationOf(floatField), digits).ptr};
}

std::string_view VLM_Stream::format(long long value, NumberBuffer& buffer) const {
    if (floatField != FloatField::General) {
        const auto exact = static_cast<double>(value);
        const std::string_view text = format(exact, buffer);
        if (toDouble(text) == exact)
            return text;
    }
    return {buffer, std::to_chars(buffer, std::end(buffer), value).ptr};
}

} // namespace velmora
