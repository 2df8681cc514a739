#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

#include <memory>
#include <span>
#include <string>

namespace velmora {

class Domain;

/// An observer of an analysis, called after every committed step. Tags are handed out in order
/// of construction, from 0, and never reused. A recorder holds the nodes and elements it watches
/// through ComponentPtr, and may itself remove components from the domain while it records.
class Recorder : public MovableObject, public TaggedObject {
public:
    static constexpr ClassFamily family = ClassFamily::Recorder;

    explicit Recorder(int classTag);

    virtual int record(int commitTag, double timeStamp) = 0;
    /// The domain has gone back to its start.
    virtual int restart() { return 0; }
    virtual int domainChanged() { return 0; }
    /// A result other than 0 makes the domain refuse the recorder.
    virtual int setDomain(Domain& /*domain*/) { return 0; }

    /// The file that the recorder writes, as an absolute path; empty for none.
    virtual std::string writtenFile() const { return {}; }

    void Print(VLM_Stream& /*out*/, int /*flag*/) override {}
    int transfer(Transfer& io) override;

    /// Whether all that the recorders have written since the last check has arrived. A response
    /// that fails is no loss of output. Rows still in a buffer count only with `flush`.
    static bool checkOutput(std::span<const std::unique_ptr<Recorder>> recorders, bool flush);

protected:
    /// Writes out what is buffered; negative when that fails.
    virtual int flushOutput() { return 0; }
    /// Every write passes its status through here, for `checkOutput`.
    int noteWrite(int status);

private:
    bool outputLost = false;
};

} // namespace velmora
