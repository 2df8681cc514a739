/*
 * Reads a text file piece by piece as it grows, resuming after the last complete line and starting
 * over when that line is no longer where it was.
 */
#include "recorder/plot/GrowingTable.h"

#include <fstream>
#include <sstream>

namespace velmora {

bool GrowingTable::update() {
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return false;

    std::string line(known.lastLine.size(), '\0');
    file.seekg(known.bytes - line.size()).read(line.data(), line.size());
    if (line != known.lastLine) {
        known = {};
        file.clear();
        file.seekg(0);
    }

    // Drops the numbers of an unfinished line, which is read again. After "1 2", "3 4" and an
    // unended "5", five numbers are held but four are known, and only two records count.
    numbers.resize(known.numbers);
    while (std::getline(file, line)) {
        const bool onlyNumbers = addNumbers(line);
        if (known.bytes == 0)
            numColumns = numbers.size();
        // A line without its end may yet grow.
        if (!onlyNumbers || file.eof())
            break;
        known = {known.bytes + line.size() + 1, numbers.size(), line + '\n'};
    }
    return true;
}

bool GrowingTable::addNumbers(const std::string& line) {
    std::istringstream words(line);
    for (double number = 0; words >> number;)
        numbers.push_back(number);
    return words.eof();
}

} // namespace velmora
