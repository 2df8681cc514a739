#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace velmora {

/// A number as the VTK files and their names have it.
std::string scientificText(double value, int precision);

/// The markup of a VTK unstructured-grid file in ASCII, indented by two blanks a level.
class GridFile {
public:
    GridFile(const std::string& path, int precision);

    bool isOpen() const { return file.is_open(); }
    /// Ends the open elements; false when the file could not be written.
    bool finish();

    void begin(const char* element, const std::string& attributes = {});
    /// With `numComponents` 0 the header states none.
    void beginArray(const char* type, std::string_view name, int numComponents = 0);
    void end();

    /// A line of data with one value.
    void line(int value);
    void line(double value);

    /// A line of `count` values, each followed by a blank; `valueAt` takes the position.
    template <class ValueAt>
    void row(int count, ValueAt valueAt) {
        indent();
        for (int i = 0; i < count; ++i) {
            put(valueAt(i));
            file << ' ';
        }
        file << '\n';
    }

private:
    void indent();
    void put(int value) { file << value; }
    void put(double value) { file << scientificText(value, precision); }

    std::ofstream file;
    int precision;
    std::vector<const char*> openElements;
};

} // namespace velmora
