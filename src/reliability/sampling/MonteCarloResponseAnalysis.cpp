/*
 * Samples the random variables in standard normal space, writes each transformed sample to an
 * output file and lets a script run the model at it. A failed draw, transformation or script ends
 * the run with -1. With printFlag 2 the seed and the count pass from run to run through
 * _restart.tmp, which is read before the output file is opened because the result decides between
 * appending and truncating.
 */
#include "reliability/sampling/MonteCarloResponseAnalysis.h"

#include "core/Error.h"
#include "core/Vector.h"
#include "domain/random/RandomNumberGenerator.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace velmora {

MonteCarloResponseAnalysis::MonteCarloResponseAnalysis(
    ReliabilityDomain& domain, ScriptRunner runner,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<RandomNumberGenerator> generator, int numberOfSimulations, int printFlag,
    std::string outputFileName, std::string scriptFileName, int seed)
    : theReliabilityDomain(domain), runScript(std::move(runner)),
      theProbabilityTransformation(std::move(transformation)),
      theRandomNumberGenerator(std::move(generator)), numberOfSimulations(numberOfSimulations),
      printFlag(printFlag), outputFileName(std::move(outputFileName)),
      scriptFileName(std::move(scriptFileName)), seed(seed) {}

namespace {

/// The seed and the count of a restart file of this analysis: exactly two integers.
bool readRestart(int& seed, int& count) {
    // Both results stay untouched unless the whole file is valid, so after false the caller still
    // has its own seed and a count of 0.
    std::ifstream file("_restart.tmp");
    if (!file)
        return false;
    std::vector<std::string> words;
    for (std::string word; file >> word;)
        words.push_back(word);
    // Asking for the end of the text rejects a word that is a number only in part: 12.5 is read as
    // 12 and stops at the point.
    auto integer = [](const std::string& word, int& value) {
        std::istringstream text(word);
        return text >> value && text.eof();
    };
    int s = 0, c = 0;
    // The orthogonal-plane sampling keeps five numbers under the same name.
    if (words.size() != 2 || !integer(words[0], s) || !integer(words[1], c) || c < 0) {
        report("WARNING: _restart.tmp does not hold a restart of this analysis; starting afresh",
               "\n");
        return false;
    }
    seed = s;
    count = c;
    return true;
}

} // namespace

int MonteCarloResponseAnalysis::analyze() {
    report("Monte Carlo Response Analysis is running ... ", "\n");
    int count = 0;
    bool restarted = false;
    if (printFlag == 2)
        restarted = readRestart(seed, count);
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    // A continued run adds its samples to those of the earlier one.
    std::ofstream output(outputFileName, restarted ? std::ios::app : std::ios::trunc);
    if (!output)
        return fail(-1, "MonteCarloResponseAnalysis::analyze() - could not open ", outputFileName,
                    "\n");
    output.precision(17);
    bool first = true;
    Vector x(n);
    while (count < numberOfSimulations) {
        if (printFlag == 1 || printFlag == 2)
            report("Sample #", count, ":", "\n");
        // The seed goes in with the first draw alone; later draws pass 0. It is read back after
        // each draw so that the restart file holds the one to go on from.
        const int drawn = theRandomNumberGenerator->generateStdNormalNumbers(n, first ? seed : 0);
        first = false;
        seed = theRandomNumberGenerator->getSeed();
        if (drawn < 0)
            return fail(-1, "MonteCarloResponseAnalysis::analyze() - could not generate", "\n",
                        " random numbers for simulation.", "\n");
        const Vector& u = *theRandomNumberGenerator->getGeneratedNumbers();
        if (theProbabilityTransformation->transform_u_to_x(u, x) < 0)
            return fail(-1, "MonteCarloResponseAnalysis::analyze() - could not ", "\n",
                        " transform u to x. ", "\n");
        for (int i = 0; i < n; ++i)
            output << x(i) << "\n";
        if (!scriptFileName.empty()) {
            // The stream stays open while the script runs, so the values must leave its buffer for
            // the script to find them in the file.
            output.flush();
            if (runScript("reset", false) != 0 || runScript("wipeAnalysis", false) != 0 ||
                runScript(scriptFileName, true) != 0)
                return fail(-1, "MonteCarloResponseAnalysis: the file ", scriptFileName,
                            " can not be run!", "\n");
        }
        // Raised after the script has succeeded, so a failed sample is not counted. A restart at
        // 40 of 100 simulations runs 60 more; at 100 the loop draws none.
        ++count;
        if (printFlag == 2) {
            std::ofstream restart("_restart.tmp", std::ios::trunc);
            restart << seed << "\n" << count << "\n";
        }
    }
    report("\n", "Simulation Analysis completed.", "\n");
    return 0;
}

} // namespace velmora
