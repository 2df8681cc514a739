#pragma once

#include <vector>

namespace velmora {

class Domain;
class RVParameter;
class ReliabilityDomain;

/// The values that the script gave the random variables and the quantities of the model that they
/// are parameters of, which an analysis moves to its points: whatever way the command ends, the
/// model and the variables get them back, as a rerun of the script would find them. A quantity
/// whose objects do not tell its value gets the value its variable had. The response of the model
/// stays that of the last point analysed.
class ScriptValues {
public:
    explicit ScriptValues(ReliabilityDomain& reliabilityDomain);
    ScriptValues(const ScriptValues&) = delete;
    ScriptValues& operator=(const ScriptValues&) = delete;
    ~ScriptValues();

private:
    struct Kept {
        int tag;
        double value;
    };

    Domain& model() const;
    static double modelValue(const RVParameter& parameter);
    void putBack();

    ReliabilityDomain& reliabilityDomain;
    std::vector<Kept> parameters;
    std::vector<Kept> variables;
};

} // namespace velmora
