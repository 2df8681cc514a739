/*
 * Writes one line per record() call, holding the pattern's load factor and, if asked, the time
 * before it. The pattern is looked up by tag at each call, so it may come and go while the
 * recorder lives.
 */
#include "recorder/PatternRecorder.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/loads/pattern/LoadPattern.h"

#include <utility>

namespace velmora {

PatternRecorder::PatternRecorder(int patternTag, Domain& domain, std::string_view fileName,
                                 bool echoTime)
    : Recorder(classTag), patternTag(patternTag), domain(domain), echoTime(echoTime),
      file(fileName) {
    if (!file.begin())
        fatalError("WARNING - PatternRecorder::PatternRecorder() - could not open file ", fileName,
                   "\n");
}

int PatternRecorder::record(int, double timeStamp) {
    LoadPattern* pattern = domain.getLoadPattern(patternTag);
    // The exchange runs only when the pattern is missing, and lets the warning out once in the
    // recorder's life.
    if (!pattern && !std::exchange(warnedOfMissingPattern, true))
        report("WARNING PatternRecorder::record() - the domain has no load pattern ", patternTag,
               "\n");
    if (echoTime)
        file.stream() << timeStamp << ' ';
    // A missing pattern still gets its line with 0, which keeps the lines in step with the calls.
    file.stream() << (pattern ? pattern->getLoadFactor() : 0.0) << ' ';
    return noteWrite(file.endLine());
}

int PatternRecorder::restart() {
    // After a failed reopening the file counts as failed already, so later lines return -1 without
    // a second message.
    if (!file.begin())
        report("WARNING - PatternRecorder::restart() - could not open file ", file.getName(), "\n");
    return 0;
}

} // namespace velmora
