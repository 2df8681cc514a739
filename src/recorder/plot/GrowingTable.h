#pragma once

#include <string>
#include <vector>

namespace velmora {

/// The numbers of a text file that is still being written, as records of as many numbers as its
/// first line has. They end at the first word that is not a number.
class GrowingTable {
public:
    explicit GrowingTable(std::string fileName) : fileName(std::move(fileName)) {}

    const std::string& getFileName() const { return fileName; }
    /// Reads the lines added since the last call, or all of a file that has been begun again.
    /// False when the file cannot be opened.
    bool update();

    std::size_t numRecords() const { return numColumns > 0 ? numbers.size() / numColumns : 0; }
    /// 0 for a column that the file lacks.
    double at(std::size_t record, std::size_t column) const {
        return column < numColumns ? numbers[record * numColumns + column] : 0.0;
    }

private:
    /// The part of the file that need not be read again.
    struct Known {
        std::size_t bytes = 0, numbers = 0;
        /// With its line end.
        std::string lastLine;
    };

    bool addNumbers(const std::string& line);

    std::string fileName;
    Known known;
    std::size_t numColumns = 0;
    std::vector<double> numbers;
};

} // namespace velmora
