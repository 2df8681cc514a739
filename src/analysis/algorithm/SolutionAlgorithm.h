#pragma once

#include "core/MovableObject.h"

#include <memory>
#include <span>
#include <vector>

namespace velmora {

class Recorder;

/// Base of all solution algorithms. It owns the recorders that follow the iterations of a step.
class SolutionAlgorithm : public MovableObject {
public:
    explicit SolutionAlgorithm(int classTag);
    ~SolutionAlgorithm() override;

    virtual int domainChanged() { return 0; }

    int addRecorder(std::unique_ptr<Recorder> recorder);
    /// Has every recorder record, with `track` as its commit tag.
    int record(int track);
    std::span<const std::unique_ptr<Recorder>> getRecorders() const { return theRecorders; }
    /// False when output has been lost since the last check; see Recorder::checkOutput.
    bool checkRecorderOutput(bool flush);

private:
    std::vector<std::unique_ptr<Recorder>> theRecorders;
};

} // namespace velmora
