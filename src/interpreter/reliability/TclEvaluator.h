#pragma once

#include "reliability/FunctionEvaluator.h"
#include "reliability/randomvibration/LinearLimitState.h"

#include <memory>
#include <optional>
#include <string>

struct Tcl_Interp;

namespace velmora {

class AnalysisState;
class Domain;
class DomainUse;

/// The limit-state functions as expressions of the interpreter that runs the script. The
/// parameter values are the array `par`, keyed by parameter tag; the model is re-run by a
/// script, or by sourcing the file that the script's text names. Variables are set in the scope
/// of the running command. A run fails where the script fails, or where the last `analyze` that
/// it gave failed, or where it ended otherwise than normally (`break`, `return -code`): the model
/// then stands where its analysis stopped, not at the point. A script or an expression that asks
/// to change what the running analysis uses ends that analysis (`use`).
class TclEvaluator final : public FunctionEvaluator {
public:
    TclEvaluator(Tcl_Interp& interp, Domain& domain, AnalysisState& analyses,
                 std::shared_ptr<DomainUse> use,
                 std::optional<std::string> fileName = std::nullopt);

    int setVariables() override;
    int setExpression(std::string_view text) override;
    int addToExpression(std::string_view) override { return 0; }
    double evaluateExpression() override;
    int runAnalysis() override;

    int setResponseVariable(const char* name, int lsfTag, double value) override;
    int setResponseVariable(const char* name, int lsfTag, int rvTag, double value) override;
    double getResponseVariable(const char* name, int lsfTag) override;
    double getResponseVariable(const char* name, int lsfTag, int rvTag) override;
    void removeResponseVariable(const char* name, int lsfTag) override;
    void removeResponseVariable(const char* name, int lsfTag, int rvTag) override;

private:
    int setElement(const char* name, const std::string& element, int tag, double value);
    double getElement(const char* name, const std::string& element, int tag);

    Tcl_Interp& theTclInterp;
    Domain& theDomain;
    AnalysisState& theAnalyses;
    std::shared_ptr<DomainUse> use;
    std::optional<std::string> fileName;
    std::optional<std::string> expression;
    double g = 0.0;
};

/// Variables and expressions in the scope of the running command, for the linearisation of
/// limit-state functions.
class TclExpressionScope final : public ExpressionScope {
public:
    TclExpressionScope(Tcl_Interp& interp, std::shared_ptr<DomainUse> use)
        : theTclInterp(interp), use(std::move(use)) {}

    int setVariable(const std::string& name, double value) override;
    std::optional<double> evaluate(const std::string& expression) override;

private:
    Tcl_Interp& theTclInterp;
    std::shared_ptr<DomainUse> use;
};

} // namespace velmora
