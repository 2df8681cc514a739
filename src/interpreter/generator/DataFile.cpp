/*
 * Splits a text file into words line by line, holding one word read ahead in next so that more()
 * and peek() need not move on. The typed readers all take their text from word(), and refuse()
 * reports what they reject. A new file has no word ready, so a caller starts with nextLine(). The
 * separate writeScript() puts out a whole text or leaves none of it.
 */
#include "interpreter/generator/DataFile.h"

#include "core/Error.h"
#include "core/Words.h"

#include <cmath>
#include <filesystem>
#include <utility>

namespace velmora {

DataFile::DataFile(const std::string& name, Values values)
    : name(name), values(values), file(name) {
    // On some systems a directory opens without error and fails only when read, so one character
    // is tried. An empty file passes.
    file.peek();
    if (!file.is_open() || file.bad())
        fatalError("File ", name, "does not exist.  Must exit.\n");
}

bool DataFile::nextLine() {
    next.clear();
    for (std::string text; !more() && std::getline(file, text); ++lineNumber) {
        line = std::istringstream(text.substr(0, text.find(';')));
        advance();
    }
    return more();
}

void DataFile::advance() {
    // At the end of a line the extraction can leave the string untouched, so without this the last
    // word would repeat forever.
    next.clear();
    line >> next;
}

std::string DataFile::word() {
    if (!more() && !(values == Values::AcrossLines && nextLine()))
        refuse("a further value", "nothing");
    std::string taken = std::move(next);
    advance();
    return taken;
}

int DataFile::integer() {
    const std::string text = word();
    const std::optional<int> value = toInt(text);
    if (!value)
        refuse("an integer", text);
    return *value;
}

double DataFile::real() {
    const std::string text = word();
    const std::optional<double> value = toDouble(text);
    if (!value || !std::isfinite(*value))
        refuse("a number", text);
    return *value;
}

int DataFile::curveType() {
    const int type = integer();
    if (type != 1 && type != 2)
        refuse("a soil type of 1 or 2", std::to_string(type));
    return type;
}

void DataFile::refuse(const char* expected, const std::string& found) const {
    fatalError("WARNING ", name, ", line ", lineNumber, ": expected ", expected, " but found ",
               found, "\n");
}

bool writeScript(const std::string& name, const std::string& text) {
    std::ofstream file(name);
    if (!file)
        return false;
    file << text;
    // Closing flushes the buffer, so a late write error shows in the test below.
    file.close();
    if (file)
        return true;
    std::error_code ignored;
    std::filesystem::resize_file(name, 0, ignored);
    return false;
}

} // namespace velmora
