/*
 * Streams the velocities of a face from text files and integrates them into displacements, keeping
 * only a sliding window of records in memory. Moving forward appends records and drops old ones;
 * moving back before the window reopens the files and integrates again from rest. The record at
 * index -1 is that state of rest, and index 0 is the first one read. A failed move leaves the
 * window empty, so the next move starts over.
 */
#include "domain/loads/drm/DRMFaceHistory.h"

#include "core/Error.h"

#include <algorithm>

namespace velmora {

DRMFaceHistory::DRMFaceHistory(std::vector<Source> sources, double dt, int numSteps,
                               int stepsCached)
    : sources(std::move(sources)), dt(dt), numSteps(numSteps), stepsCached(stepsCached) {
    // The parameter has been moved from and hides the member, hence this->. Dropping empty sources
    // also keeps countRecords from dividing by zero.
    std::erase_if(this->sources, [](const Source& source) { return source.numPoints == 0; });
}

bool DRMFaceHistory::moveTo(int step) {
    if ((window.empty() || step - 1 < firstIndex) && !rewind())
        return false;
    if (step + 2LL < endIndex())
        return true;
    // With 100 steps, 20 cached and step 10, records up to 32 are read and those before 9 are
    // dropped. Steps up to 30 then need no reading.
    const long long last = std::min<long long>(step + 0LL + stepsCached, numSteps) + 2;
    while (endIndex() <= last) {
        if (!appendRecord()) {
            window.clear();
            return false;
        }
        // Trimming while reading bounds the memory on a long jump; the last record stays, as the
        // next is integrated from it.
        for (; firstIndex < step - 1 && window.size() > 1; ++firstIndex)
            window.pop_front();
    }
    return true;
}

bool DRMFaceHistory::rewind() {
    window.clear();
    firstIndex = -1;
    files.clear();
    for (const Source& source : sources) {
        if (!files.emplace_back(source.fileName)) {
            report(" Bad file ", source.label, " \n could not open ", source.fileName, "\n");
            return false;
        }
    }
    // The numbers are counted once, though the files are reopened at each rewind.
    if (recordsInFiles < 0 && !countRecords())
        return false;
    window.emplace_back();
    return true;
}

/// Each file must hold whole records of the points that the grid counts give it, and all files of
/// the face as many records; otherwise a count is wrong, and every record would be misread.
bool DRMFaceHistory::countRecords() {
    recordsInFiles = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        long long numNumbers = 0;
        for (std::string word; files[i] >> word;)
            ++numNumbers;
        // Reading to the end set the fail flag, and seekg would do nothing until it is cleared.
        files[i].clear();
        files[i].seekg(0);

        const long long perRecord = 3LL * sources[i].numPoints;
        // Four points take 12 numbers a record, so 120 numbers make 10 records, while 125 are
        // refused.
        const long long numRecords = numNumbers / perRecord;
        if (numNumbers % perRecord != 0) {
            report(" Bad file ", sources[i].label, " \n ", sources[i].fileName, " holds ",
                   numNumbers, " numbers, not whole records of ", perRecord, " (3 for each of ",
                   sources[i].numPoints, " grid points); check the grid counts\n");
            return false;
        }
        if (i > 0 && numRecords != recordsInFiles) {
            report(" Bad file ", sources[i].label, " \n ", sources[i].fileName, " holds ",
                   numRecords, " records where ", sources[0].fileName, " holds ", recordsInFiles,
                   "; check the grid counts\n");
            return false;
        }
        recordsInFiles = numRecords;
    }
    return true;
}

const std::string& DRMFaceHistory::fileName() const {
    static const std::string none;
    return sources.empty() ? none : sources.front().fileName;
}

bool DRMFaceHistory::appendRecord() {
    Record& previous = window.back();
    Record next;
    if (const Source* exhausted = readVelocities(next.velocity)) {
        // The files may end once numSteps records are read; later records repeat the last
        // velocity, and the displacement goes on from it.
        if (endIndex() < numSteps) {
            report(" Bad file ", exhausted->label, " \n could not read step ",
                   static_cast<int>(endIndex()) + 1, " of ", numSteps, " from ",
                   exhausted->fileName, "\n");
            return false;
        }
        next.velocity = previous.velocity;
    }

    // The record of rest is sized only now, so that a wrong grid size cannot exhaust memory.
    previous.velocity.resize(next.velocity.size());
    previous.displacement.resize(next.velocity.size());
    next.displacement = previous.displacement;
    // Trapezoidal rule: with dt 0.01 and velocities 0 and 2, the displacement grows by 0.01.
    for (std::size_t i = 0; i < next.velocity.size(); ++i)
        next.displacement[i] += 0.5 * dt * (previous.velocity[i] + next.velocity[i]);
    window.push_back(std::move(next));
    return true;
}

/// Gives the source that could not supply its share, if any.
const DRMFaceHistory::Source* DRMFaceHistory::readVelocities(std::vector<double>& velocity) {
    // Values are stored source by source, so the order of the sources fixes where a point lies in
    // a record.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        for (long long count = 3LL * sources[i].numPoints; count > 0; --count) {
            double value = 0;
            if (!(files[i] >> value))
                return &sources[i];
            velocity.push_back(value);
        }
    }
    return nullptr;
}

} // namespace velmora
