/*
 * Evaluates limit-state expressions and runs the analysis script in the Tcl interpreter, and
 * carries numbers between the two sides. A caller fills the array `par` with setVariables, resets
 * and re-runs the model with runAnalysis, then calls evaluateExpression on the text that
 * setExpression stored. Response variables are array elements, written and read through two shared
 * helpers. Failures come back as -1 or as NaN after a message, or as an empty optional from the
 * expression scope.
 */
#include "interpreter/reliability/TclEvaluator.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "reliability/DomainUse.h"

#include <tcl.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace velmora {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// Whether the text names a file that can be read, and is then to be sourced.
bool namesReadableFile(const std::string& text) {
    // With an error code passed in, a text that cannot be a path, such as a long script, counts as
    // no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(text, error) && ::access(text.c_str(), R_OK) == 0;
}

} // namespace

TclEvaluator::TclEvaluator(Tcl_Interp& interp, Domain& domain, AnalysisState& analyses,
                           std::shared_ptr<DomainUse> use, std::optional<std::string> fileName)
    : theTclInterp(interp), theDomain(domain), theAnalyses(analyses), use(std::move(use)),
      fileName(std::move(fileName)) {}

namespace {

/// Whether a script ended normally: with ok, or with a `return` of ok at its own level.
bool endedNormally(Tcl_Interp& interp, int code) {
    if (code == TCL_OK)
        return true;
    if (code != TCL_RETURN)
        return false;
    // The code TCL_RETURN alone does not tell how the script ended, so the `-code` entry of the
    // return options decides: a plain `return` holds 0 there and passes, `return -code error`
    // holds 1 and does not.
    Tcl_Obj* options = Tcl_GetReturnOptions(&interp, code);
    // New Tcl objects start with a count of zero, so the options and the key are claimed here and
    // released below. The value is borrowed from the dictionary and has to be read before the
    // options go.
    Tcl_IncrRefCount(options);
    Tcl_Obj* key = Tcl_NewStringObj("-code", -1);
    Tcl_IncrRefCount(key);
    Tcl_Obj* value = nullptr;
    int returned = TCL_ERROR;
    // The null interpreter keeps a failed conversion from overwriting the interpreter's result.
    const bool ok = Tcl_DictObjGet(&interp, options, key, &value) == TCL_OK && value &&
                    Tcl_GetIntFromObj(nullptr, value, &returned) == TCL_OK && returned == TCL_OK;
    Tcl_DecrRefCount(key);
    Tcl_DecrRefCount(options);
    return ok;
}

} // namespace

// Writes `par(tag)` for each parameter that has a value. The first failure returns -1 and leaves
// the elements already written in place.
int TclEvaluator::setVariables() {
    const int count = theDomain.getNumParameters();
    for (int i = 0; i < count; ++i) {
        const Parameter& parameter = *theDomain.getParameterFromIndex(i);
        const std::string tag = std::to_string(parameter.getTag());
        // A parameter without a value has no variable, which an expression cannot read.
        if (!parameter.whyValueUnknown().empty()) {
            // An element left from an earlier call is removed, so an expression that uses it fails
            // instead of reading an old value.
            Tcl_UnsetVar2(&theTclInterp, "par", tag.c_str(), 0);
            continue;
        }
        if (!Tcl_SetVar2Ex(&theTclInterp, "par", tag.c_str(),
                           Tcl_NewDoubleObj(parameter.getValue()), TCL_LEAVE_ERR_MSG))
            return fail(-1, "ERROR TclEvaluator -- error in setVariables for parameter tag ", tag,
                        "\n", "of type ", Tcl_GetStringResult(&theTclInterp), "\n");
    }
    return 0;
}

int TclEvaluator::setExpression(std::string_view text) {
    expression = std::string(text);
    return 0;
}

double TclEvaluator::evaluateExpression() {
    if (!expression) {
        report("TclEvaluator::evaluateExpression -- must set the expression before trying ",
               "to evaluate", "\n");
        return notANumber;
    }
    double value = 0.0;
    const int code = Tcl_ExprDouble(&theTclInterp, expression->c_str(), &value);
    // This comes before the code is judged, so a refused change counts even where the Tcl side
    // caught the error and ended with ok.
    if (use)
        use->endIfRefused();
    if (code != TCL_OK) {
        report("TclEvaluator::evaluateExpression -- expression \"", *expression,
               "\" caused error:", "\n", Tcl_GetStringResult(&theTclInterp), "\n");
        return notANumber;
    }
    // Failed evaluations have returned by now, so they are not counted and leave the last value of
    // `g` as it was.
    ++numberOfEvaluations;
    g = value;
    return value;
}

int TclEvaluator::runAnalysis() {
    // A run starts from the domain's start state. Without a script, this reset is the whole run.
    if (theDomain.revertToStart() < 0)
        return fail(-1, "ERROR TclEvaluator -- error in resetting Domain", "\n");
    if (!fileName)
        return 0;
    // Cleared first, so that a negative code from an earlier run is not taken for a failure of
    // this script. A script that does not call `analyze` leaves 0 and passes.
    theAnalyses.lastAnalyzeCode = 0;
    const int result = namesReadableFile(*fileName) ? Tcl_EvalFile(&theTclInterp, fileName->c_str())
                                                    : Tcl_Eval(&theTclInterp, fileName->c_str());
    if (use)
        use->endIfRefused();
    if (result == TCL_ERROR)
        return fail(-1,
                    "ERROR TclEvaluator -- error in Tcl_Eval: ", Tcl_GetStringResult(&theTclInterp),
                    "\n");
    if (!endedNormally(theTclInterp, result))
        return fail(
            -1, "ERROR TclEvaluator -- the script ended with code ", result,
            " rather than normally, as by break, continue or return -code: its analysis is ",
            "taken as failed", "\n");
    // The code of the last `analyze` decides: a script whose first try gave -3 and whose second
    // gave 0 has succeeded.
    if (const int code = theAnalyses.lastAnalyzeCode; code < 0)
        return fail(-1, "ERROR TclEvaluator -- the analysis failed: analyze returned ", code, "\n");
    // Response parameters read the analysed model again; the others keep their values.
    const int count = theDomain.getNumParameters();
    for (int i = 0; i < count; ++i) {
        Parameter& parameter = *theDomain.getParameterFromIndex(i);
        if (std::strcmp(parameter.getType(), "FEResponse") == 0)
            parameter.update(0.0);
    }
    // The response parameters have just changed, so `par` is written again; expressions would
    // otherwise read values from before the run.
    setVariables();
    return 0;
}

int TclEvaluator::setElement(const char* name, const std::string& element, int tag, double value) {
    if (!Tcl_SetVar2Ex(&theTclInterp, name, element.c_str(), Tcl_NewDoubleObj(value),
                       TCL_LEAVE_ERR_MSG))
        return fail(-1, "ERROR TclEvaluator -- error in setResponseVariable for object with tag ",
                    tag, "\n", "of type ", Tcl_GetStringResult(&theTclInterp), "\n");
    return 0;
}

double TclEvaluator::getElement(const char* name, const std::string& element, int tag) {
    Tcl_Obj* object = Tcl_GetVar2Ex(&theTclInterp, name, element.c_str(), TCL_LEAVE_ERR_MSG);
    double value = 0.0;
    // A missing element and a text that is no number both end as NaN, so a caller has to test with
    // isnan, as NaN compares unequal to everything.
    if (!object || Tcl_GetDoubleFromObj(&theTclInterp, object, &value) != TCL_OK) {
        report("ERROR TclEvaluator -- error in getResponseVariable for object with tag ", tag, "\n",
               "of type ", Tcl_GetStringResult(&theTclInterp), "\n");
        return notANumber;
    }
    return value;
}

int TclEvaluator::setResponseVariable(const char* name, int lsfTag, double value) {
    return setElement(name, std::to_string(lsfTag), lsfTag, value);
}

int TclEvaluator::setResponseVariable(const char* name, int lsfTag, int rvTag, double value) {
    // The element's key is both tags with a comma and no space: function 2 and variable 5 give
    // `name(2,5)`. Tcl compares keys as exact text, so the setter, the getter and the removal have
    // to build it alike.
    return setElement(name, std::to_string(lsfTag) + "," + std::to_string(rvTag), rvTag, value);
}

double TclEvaluator::getResponseVariable(const char* name, int lsfTag) {
    return getElement(name, std::to_string(lsfTag), lsfTag);
}

double TclEvaluator::getResponseVariable(const char* name, int lsfTag, int rvTag) {
    return getElement(name, std::to_string(lsfTag) + "," + std::to_string(rvTag), rvTag);
}

void TclEvaluator::removeResponseVariable(const char* name, int lsfTag) {
    // An element that does not exist is already gone.
    Tcl_UnsetVar2(&theTclInterp, name, std::to_string(lsfTag).c_str(), 0);
}

void TclEvaluator::removeResponseVariable(const char* name, int lsfTag, int rvTag) {
    const std::string element = std::to_string(lsfTag) + "," + std::to_string(rvTag);
    Tcl_UnsetVar2(&theTclInterp, name, element.c_str(), 0);
}

int TclExpressionScope::setVariable(const std::string& name, double value) {
    // The null element name makes this a plain variable rather than an array element.
    if (!Tcl_SetVar2Ex(&theTclInterp, name.c_str(), nullptr, Tcl_NewDoubleObj(value),
                       TCL_LEAVE_ERR_MSG))
        return fail(-1, "ERROR: could not set ", name, ": ", Tcl_GetStringResult(&theTclInterp),
                    "\n");
    return 0;
}

std::optional<double> TclExpressionScope::evaluate(const std::string& expression) {
    double value = 0.0;
    const int code = Tcl_ExprDouble(&theTclInterp, expression.c_str(), &value);
    if (use)
        use->endIfRefused();
    if (code != TCL_OK) {
        report("ERROR: expression \"", expression, "\" caused error:", "\n",
               Tcl_GetStringResult(&theTclInterp), "\n");
        return std::nullopt;
    }
    return value;
}

} // namespace velmora
