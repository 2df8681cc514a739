/*
 * Opens, writes and closes the text report of an analysis, with helpers that keep its lines to a
 * fixed frame. Callers format numbers to strings first and then pass them to the line writers.
 */
#include "reliability/analysis/ReliabilityAnalysis.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

std::unique_ptr<ReliabilityReport> ReliabilityReport::open(const std::string& fileName,
                                                           const char* analysis) {
    std::FILE* file = std::fopen(fileName.c_str(), "w");
    if (!file) {
        report(analysis, "::analyze() - could not open the report file ", fileName, "\n");
        return nullptr;
    }
    return std::unique_ptr<ReliabilityReport>(new ReliabilityReport(file));
}

ReliabilityReport::~ReliabilityReport() {
    std::fclose(file);
}

void ReliabilityReport::line(const std::string& text) {
    std::fputs(text.c_str(), file);
    std::fputc('\n', file);
}

// Padding to 70 characters leaves the closing mark in column 71; longer text is not cut and pushes
// it outwards.
void ReliabilityReport::framed(const std::string& text) {
    std::string body = "#  " + text;
    if (body.size() < 70)
        body.resize(70, ' ');
    line(body + "#");
}

void ReliabilityReport::labelled(const char* label, const std::string& value) {
    std::string text = std::string(label);
    std::string field = value;
    if (field.size() < 12)
        field.resize(12, ' ');
    line(text + field + "  #");
}

// Results beyond 63 characters are cut to fit the buffer.
std::string ReliabilityReport::format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string ReliabilityReport::format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The sign has its own column so that digits line up: with "%-11.3e", -0.5 becomes "-5.000e-01"
// and two blanks, 12 characters in all.
std::string ReliabilityReport::signedMagnitude(const char* format, double value) {
    return (value < 0.0 ? "-" : " ") + ReliabilityReport::format(format, std::fabs(value));
}

} // namespace velmora
