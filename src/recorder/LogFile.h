#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace velmora {

/// A text file that a recorder writes itself, line by line, and begins again when asked to. It
/// stays the same file when the script changes its directory.
class LogFile {
public:
    explicit LogFile(std::string_view fileName);

    const std::string& getName() const { return name; }
    /// Absolute, as the file is opened.
    const std::string& getPath() const { return path; }
    /// Opens the file empty; false when it cannot be.
    bool begin();
    std::ostream& stream() { return file; }
    /// Ends the line and puts it on the disk; -1 when that fails, with a message the first time.
    int endLine();

private:
    std::string name, path;
    std::ofstream file;
    bool failed = false;
};

} // namespace velmora
