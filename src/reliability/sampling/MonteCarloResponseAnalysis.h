#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class ProbabilityTransformation;
class RandomNumberGenerator;
class ReliabilityDomain;

/// Draws independent samples of the random variables, writes each to the output file and then
/// runs a user script on the reset model, which records whatever response it wants. With
/// printFlag 2 a restart file keeps the seed and the count, and the next run goes on from them.
class MonteCarloResponseAnalysis {
public:
    /// Evaluates a script in the interpreter; 0 on success.
    using ScriptRunner = std::function<int(const std::string& script, bool isFile)>;

    MonteCarloResponseAnalysis(ReliabilityDomain& domain, ScriptRunner runner,
                               std::shared_ptr<ProbabilityTransformation> transformation,
                               std::shared_ptr<RandomNumberGenerator> generator,
                               int numberOfSimulations, int printFlag, std::string outputFileName,
                               std::string scriptFileName, int seed);
    virtual ~MonteCarloResponseAnalysis() = default;

    /// 0 after the last sample; -1 after a message when a draw, the transformation, the output
    /// file or the script fails.
    int analyze();

private:
    ReliabilityDomain& theReliabilityDomain;
    ScriptRunner runScript;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<RandomNumberGenerator> theRandomNumberGenerator;
    int numberOfSimulations, printFlag;
    std::string outputFileName, scriptFileName;
    int seed;
};

} // namespace velmora
