#pragma once

#include "interpreter/reliability/ScriptValues.h"
#include "reliability/DomainUse.h"

namespace velmora {

class Arguments;
class ReliabilityDomain;

/// What a reliability analysis command holds while its analysis runs: the domain in use, so that
/// a script that the analysis runs cannot remove what it runs over, and the values of the script,
/// which go back at the end. A run that such a script ended fails with the message that says so
/// as its result.
class AnalysisRun {
public:
    AnalysisRun(const Arguments& args, ReliabilityDomain& domain);
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;
    ~AnalysisRun();

private:
    const Arguments& args;
    DomainUse& use;
    DomainUse::Hold hold;
    ScriptValues values;
    int exceptions;
};

} // namespace velmora
