#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace velmora {

/// An input file of a generator, read line by line as words. A semicolon ends a line, as it ends a
/// command. Whatever cannot be read abandons the command, with the file's name and the line.
class DataFile {
public:
    /// Where the values of a keyword may stand.
    enum class Values { OnItsLine, AcrossLines };

    explicit DataFile(const std::string& name, Values values = Values::OnItsLine);

    /// Drops the rest of the line and moves to the next that has a word. False at the end.
    bool nextLine();

    /// The next word of the line; empty at its end.
    const std::string& peek() const { return next; }
    bool more() const { return !next.empty(); }

    std::string word();
    int integer();
    double real();
    /// The type of a spring's curve, which is 1 or 2.
    int curveType();

private:
    void advance();
    [[noreturn]] void refuse(const char* expected, const std::string& found) const;

    std::string name;
    Values values;
    std::ifstream file;
    std::istringstream line;
    std::string next;
    int lineNumber = 0;
};

/// Replaces a file with a finished script. False, leaving no part of the script, when it cannot.
bool writeScript(const std::string& name, const std::string& text);

} // namespace velmora
