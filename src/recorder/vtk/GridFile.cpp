/*
 * Writes nested XML elements as indented text, with a stack of the open element names that
 * supplies both the depth of indentation and the closing tags. The constructor opens the two
 * outermost elements, callers nest their own inside, and finishing closes whatever is still open.
 */
#include "recorder/vtk/GridFile.h"

#include "core/stream/file/XmlFileStream.h"

#include <charconv>

namespace velmora {

std::string scientificText(double value, int precision) {
    constexpr int defaultPrecision = 6;
    constexpr int largestPrecision = 60;
    // A negative precision selects 6 digits, and one above 60 is cut to 60 so that the text fits
    // the buffer: 0.5 with precision 3 becomes 5.000e-01.
    const int digits = precision < 0 ? defaultPrecision : std::min(precision, largestPrecision);
    char text[largestPrecision + 10];
    return {text,
            std::to_chars(text, std::end(text), value, std::chars_format::scientific, digits).ptr};
}

GridFile::GridFile(const std::string& path, int precision) : file(path), precision(precision) {
    begin("VTKFile", R"( type="UnstructuredGrid" version="1.0" byte_order="LittleEndian")"
                     R"( compressor="vtkZLibDataCompressor")");
    begin("UnstructuredGrid");
}

bool GridFile::finish() {
    while (!openElements.empty())
        end();
    file.close();
    // Tested after the close, because buffered output may fail only when it is flushed there.
    return file.good();
}

void GridFile::begin(const char* element, const std::string& attributes) {
    indent();
    file << '<' << element << attributes << ">\n";
    // Only the pointer is kept, so the name must outlive the element; string literals do.
    openElements.push_back(element);
}

void GridFile::beginArray(const char* type, std::string_view name, int numComponents) {
    std::string attributes = std::string(" type=\"") + type + "\" Name=\"" + escapeXml(name) + '"';
    if (numComponents > 0)
        attributes += " NumberOfComponents=\"" + std::to_string(numComponents) + '"';
    begin("DataArray", attributes + " format=\"ascii\"");
}

void GridFile::end() {
    const char* element = openElements.back();
    // Popped before indenting, so that the closing tag lines up with its opening tag.
    openElements.pop_back();
    indent();
    file << "</" << element << ">\n";
}

void GridFile::line(int value) {
    indent();
    file << value << '\n';
}

void GridFile::line(double value) {
    indent();
    put(value);
    file << '\n';
}

void GridFile::indent() {
    for (std::size_t level = 0; level < openElements.size(); ++level)
        file << "  ";
}

} // namespace velmora
