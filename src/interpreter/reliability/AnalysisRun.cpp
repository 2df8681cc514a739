/*
 * Holds the domain and the script's values for the length of one analysis, and on an exception
 * makes the recorded ending, if there is one, the command's result.
 */
#include "interpreter/reliability/AnalysisRun.h"

#include "interpreter/Arguments.h"
#include "reliability/ReliabilityDomain.h"

#include <exception>

namespace velmora {

AnalysisRun::AnalysisRun(const Arguments& args, ReliabilityDomain& domain)
    : args(args), use(domain.getUse()), hold(domain.shareUse(), std::string(args[0])),
      values(domain), exceptions(std::uncaught_exceptions()) {}

AnalysisRun::~AnalysisRun() {
    // Comparing with the count taken at construction tells an exception of this run from one that
    // was already unwinding.
    if (std::uncaught_exceptions() > exceptions && !use.getEnding().empty())
        args.setResult(use.getEnding());
}

} // namespace velmora
