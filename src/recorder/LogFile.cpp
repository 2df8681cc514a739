/*
 * Wraps a text file that is emptied by begin() and checked for failure at the end of each line.
 */
#include "recorder/LogFile.h"

#include "core/Error.h"

#include <filesystem>
#include <utility>

namespace velmora {

LogFile::LogFile(std::string_view fileName) : name(fileName) {
    std::error_code ignored;
    // If this fails the path is empty, and begin() then returns false.
    path = std::filesystem::absolute(fileName, ignored);
}

bool LogFile::begin() {
    // A new stream also drops the error state of the old one.
    file = std::ofstream(path);
    failed = !file;
    return !failed;
}

int LogFile::endLine() {
    // The flush makes a failed write show on this line rather than later.
    if (file << std::endl)
        return 0;
    // Stays quiet after the first failure, or after a failed begin(), until begin() succeeds.
    if (!std::exchange(failed, true))
        report("WARNING - could not write to file ", name, "\n");
    return -1;
}

} // namespace velmora
