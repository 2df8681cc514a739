#pragma once

#include "domain/response/Recorder.h"
#include "recorder/LogFile.h"

namespace velmora {

/// Writes the load factor of a pattern at every call, 0 while there is no such pattern.
class PatternRecorder final : public Recorder {
public:
    static constexpr int classTag = 13;

    /// Abandons the command when the file cannot be created.
    PatternRecorder(int patternTag, Domain& domain, std::string_view fileName, bool echoTime);

    int record(int commitTag, double timeStamp) override;
    /// Begins the file again.
    int restart() override;
    std::string writtenFile() const override { return file.getPath(); }

private:
    int patternTag;
    Domain& domain;
    bool echoTime;
    bool warnedOfMissingPattern = false;
    LogFile file;
};

} // namespace velmora
