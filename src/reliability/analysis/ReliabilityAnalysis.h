#pragma once

#include "core/Information.h"

#include <cstdio>
#include <memory>
#include <string>

namespace velmora {

/// A reliability analysis: its command builds it from the chosen components and runs it at
/// once. `analyze` is 0 once the analysis has run, whatever it found, and negative when it
/// refused to start.
class ReliabilityAnalysis {
public:
    virtual ~ReliabilityAnalysis() = default;
    virtual int analyze() = 0;
    /// Why the last `analyze` could not run, where the analysis says so in a line; else empty.
    const std::string& getReason() const { return reason; }

protected:
    std::string reason;
};

/// Results of one limit-state function, by name.
class ReliabilityStorage {
public:
    virtual ~ReliabilityStorage() = default;
    virtual const char* getClassType() const { return "UnknownReliabilityStorage"; }
    virtual int setVariable(const char*, Information&) { return -1; }
    virtual int getVariable(const char*, Information&) { return -1; }
};

/// A report file in the current directory, truncated, written by lines. The frames are 71
/// characters wide; a labelled line holds a 56-character label and a 12-character value.
class ReliabilityReport {
public:
    /// Null, after a message naming the analysis, when the file cannot be opened.
    static std::unique_ptr<ReliabilityReport> open(const std::string& fileName,
                                                   const char* analysis);
    ~ReliabilityReport();
    ReliabilityReport(const ReliabilityReport&) = delete;
    ReliabilityReport& operator=(const ReliabilityReport&) = delete;

    void line(const std::string& text);
    /// Text without a line end.
    void write(const std::string& text) { std::fputs(text.c_str(), file); }
    void rule() { line(std::string(71, '#')); }
    void blank() { line("#" + std::string(69, ' ') + "#"); }
    /// "#  " and the text, padded to 69 characters and framed.
    void framed(const std::string& text);
    void labelled(const char* label, const std::string& value);
    void empty() { line(""); }
    void flush() { std::fflush(file); }

    /// printf of one number.
    static std::string format(const char* format, double value);
    static std::string format(const char* format, int value);
    /// A sign character ('-' or blank) and the magnitude in the format.
    static std::string signedMagnitude(const char* format, double value);

private:
    explicit ReliabilityReport(std::FILE* file) : file(file) {}
    std::FILE* file;
};

} // namespace velmora
