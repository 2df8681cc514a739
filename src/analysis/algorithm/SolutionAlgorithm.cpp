/*
 * Keeps an algorithm's recorders and runs them in the order in which they were added.
 */
#include "analysis/algorithm/SolutionAlgorithm.h"

#include "domain/response/Recorder.h"

namespace velmora {

SolutionAlgorithm::SolutionAlgorithm(int classTag) : MovableObject(classTag) {}

// Defined here, where Recorder is complete, since destroying the unique_ptrs needs its full type.
SolutionAlgorithm::~SolutionAlgorithm() = default;

int SolutionAlgorithm::addRecorder(std::unique_ptr<Recorder> recorder) {
    theRecorders.push_back(std::move(recorder));
    return 0;
}

int SolutionAlgorithm::record(int track) {
    for (const auto& recorder : theRecorders)
        recorder->record(track, 0.0);
    return 0;
}

bool SolutionAlgorithm::checkRecorderOutput(bool flush) {
    return Recorder::checkOutput(theRecorders, flush);
}

} // namespace velmora
