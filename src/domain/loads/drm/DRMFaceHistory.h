#pragma once

#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace velmora {

/// The velocity records of one face, read from its files a window at a time, with their running
/// trapezoidal integral. Record r belongs to time r dt; the ground is at rest in record -1.
class DRMFaceHistory {
public:
    /// A file and how many points of each record it holds.
    struct Source {
        std::string label;
        std::string fileName;
        int numPoints = 0;
    };

    /// Three components for each point.
    struct Record {
        std::vector<double> velocity, displacement;
    };

    /// The files must hold `numSteps` records. Where they end after that, the last one is held.
    DRMFaceHistory(std::vector<Source> sources, double dt, int numSteps, int stepsCached);

    /// Brings records `step` - 1 to `step` + 2 into memory; false, after a message, when a file is
    /// missing, malformed or short.
    bool moveTo(int step);
    /// The records that the files hold, known once they have been opened.
    long long numRecords() const { return recordsInFiles; }
    /// The name of the first file, for messages.
    const std::string& fileName() const;
    const Record& record(int index) const { return window[index - firstIndex]; }

private:
    bool rewind();
    bool countRecords();
    bool appendRecord();
    const Source* readVelocities(std::vector<double>& velocity);
    long long endIndex() const { return firstIndex + std::ssize(window); }

    std::vector<Source> sources;
    std::vector<std::ifstream> files;
    double dt;
    int numSteps;
    int stepsCached;
    std::deque<Record> window;
    int firstIndex = -1;
    long long recordsInFiles = -1;
};

} // namespace velmora
