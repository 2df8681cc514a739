// The commands that read the probabilistic model: moments and distribution values of a random
// variable and of the standard normal distribution, the FORM results, and the tags of the
// components. Numbers are written as Tcl writes its own doubles, tags "%d ".

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/NormalRV.h"
#include "reliability/analysis/FORMAnalysis.h"

#include <cmath>
#include <cstdlib>
#include <tcl.h>

namespace velmora {

// TCL_DOUBLE_SPACE is the room that Tcl guarantees to be enough for the text and its closing null.
// Tcl_PrintDouble writes a whole value so that it still reads as a double, 2 as "2.0". It stands
// outside the unnamed namespace because the transform commands use it too.
std::string tclNumber(double value) {
    char text[TCL_DOUBLE_SPACE];
    Tcl_PrintDouble(nullptr, value, text);
    return text;
}

namespace {

// The template argument picks the moment, so getMean and getStdv share this body, and the
// command's own name, args[0], fills the messages.
template <double (RandomVariable::*moment)()>
void momentCommand(Arguments& args) {
    const std::string_view name = args[0];
    const int tag =
        args.integer("ERROR: Invalid random variable number tag to ", name, " command.\n");
    while (args.more())
        args.skipUnknown(name);
    // The lookup gives a pointer; found turns it into a reference, or fails the command with this
    // message if there is no variable with the tag.
    RandomVariable& variable = args.found(theReliabilityDomain(args).getRandomVariablePtr(tag),
                                          "ERROR: Invalid tag number to ", name, " command. \n");
    args.setResult(tclNumber((variable.*moment)()));
}

// Evaluates one function of a variable in the domain at a given value, as in "getCDF 3 1.5" for
// variable 3 at 1.5. The function comes from the template argument, not from the command's name.
template <double (RandomVariable::*function)(double)>
void distributionCommand(Arguments& args) {
    const std::string_view name = args[0];
    // Affects the messages only: the inverse takes a probability, the others a value of the
    // variable.
    const char* argument = name == "getInverseCDF" ? "p" : "x";
    // The count leaves out the command's name: 2 stands for the tag and the value.
    args.require(2, "WARNING ", name, " tag? ", argument,
                 "? -- insufficient number of arguments\n");
    const int tag = args.integer("WARNING ", name, " tag? ", argument, "? -- could not read tag\n");
    const double value =
        args.real("WARNING ", name, " tag? ", argument, "? -- could not read ", argument, "\n");
    while (args.more())
        args.skipUnknown(name);
    RandomVariable& variable =
        args.found(theReliabilityDomain(args).getRandomVariablePtr(tag), "WARNING ", name, " tag? ",
                   argument, "? -- random variable with tag ", tag, " does not exist in model\n");
    args.setResult(tclNumber((variable.*function)(value)));
}

// The counterpart of distributionCommand without a tag: one value is read, and no reliability
// domain is consulted.
template <double (RandomVariable::*function)(double)>
void standardNormalCommand(Arguments& args) {
    const std::string_view name = args[0];
    const char* argument = name == "getStdNormalInverseCDF" ? "p" : "x";
    args.require(1, "WARNING ", name, " ", argument, "? -- insufficient number of arguments\n");
    const double value =
        args.real("WARNING ", name, " ", argument, "? -- could not read ", argument, "\n");
    while (args.more())
        args.skipUnknown(name);
    // A temporary variable with mean 0 and standard deviation 1, which is never added to a domain,
    // so its tag 0 cannot clash with a variable there. At 0, for example, its distribution
    // function is 0.5.
    NormalRV standard(0, 0.0, 1.0);
    args.setResult(tclNumber((standard.*function)(value)));
}

/// A limit-state function whose design point no FORM analysis of the present reliability domain
/// found has none of its results.
void requireDesignPoint(const Arguments& args, ReliabilityCommandSet& commands, const char* name,
                        int lsfTag) {
    // The slot is empty until a FORM analysis fills it, so it is tested before hasDesignPoint is
    // called through it. The two cases have separate messages: no analysis at all, or one without
    // a design point for this function.
    const std::shared_ptr<FORMAnalysis>& form = commands.slots().theFORMAnalysis;
    args.check(form != nullptr, "ERROR: ", name, " -- no FORM analysis has been run since the ",
               "reliability commands were loaded, so that limit-state function ", lsfTag,
               " has no ", name, "\n");
    args.check(form->hasDesignPoint(lsfTag), "ERROR: ", name,
               " -- FORM found no design point of limit-state function ", lsfTag, ", which has no ",
               name, "\n");
}

/// A result that the evaluator does not hold fails the command, after the evaluator's message.
double stored(const Arguments& args, double value, const char* name, int lsfTag) {
    // Not-a-number is how a missing result shows itself here; without this test it would be handed
    // to the script as if it were a number.
    args.check(!std::isnan(value), "ERROR: ", name, " -- the result of limit-state function ",
               lsfTag, " cannot be read\n");
    return value;
}

/// The FORM results are kept by the function evaluator.
void betaFORMCommand(Arguments& args) {
    args.require(1, "ERROR: Invalid number of arguments to getBetaFORM command.\n");
    ReliabilityCommandSet& commands = theCommandSet(args);
    // A borrowed pointer: the command set's slot keeps ownership.
    FunctionEvaluator* evaluator = commands.slots().theGFunEvaluator.get();
    args.check(evaluator != nullptr, "WARNING betaFORM -- no function evaluator defined\n");
    const int lsfTag = args.integer("WARNING betaFORM lsfTag? - could not read lsfTag\n");
    // Comes before the evaluator is asked, so that a limit-state function without a design point
    // gets a message that says so rather than the general one from stored.
    requireDesignPoint(args, commands, "betaFORM", lsfTag);
    args.setResult(tclNumber(
        stored(args, evaluator->getResponseVariable("betaFORM", lsfTag), "betaFORM", lsfTag)));
}

// Gamma and alpha differ only in their names. The name is both the key under which the evaluator
// is asked for the result and the word in the messages.
template <bool gamma>
void formVectorCommand(Arguments& args) {
    const char* name = gamma ? "gammaFORM" : "alphaFORM";
    args.require(2, "ERROR: Invalid number of arguments to ",
                 gamma ? "getGammaFORM" : "getAlphaFORM", " command.\n");
    ReliabilityCommandSet& commands = theCommandSet(args);
    FunctionEvaluator* evaluator = commands.slots().theGFunEvaluator.get();
    args.check(evaluator != nullptr, "WARNING ", name, " -- no function evaluator defined\n");
    // The limit-state function comes first and the random variable second; the evaluator is asked
    // with the tags in the same order.
    const int lsfTag = args.integer("WARNING ", name, " lsfTag? rvTag? - could not read lsfTag\n");
    const int rvTag = args.integer("WARNING ", name, " lsfTag? rvTag? - could not read rvTag\n");
    // Only the existence of the variable matters here; its result is looked up by tag in the
    // evaluator.
    args.check(commands.getReliabilityDomain().getRandomVariablePtr(rvTag) != nullptr, "WARNING ",
               name, " RV with tag ", rvTag, " not found\n");
    requireDesignPoint(args, commands, name, lsfTag);
    args.setResult(
        tclNumber(stored(args, evaluator->getResponseVariable(name, lsfTag, rvTag), name, lsfTag)));
}

// Works for any store that can be iterated and whose elements have getTag. Tags 1 and 4 give "1 4
// ", with a space after the last one too, and an empty store appends nothing.
template <class Store>
void listTags(Arguments& args, const Store& store) {
    while (args.more())
        args.skipUnknown(args[0]);
    for (const auto& component : store)
        args.appendResult(std::to_string(component.getTag()) + " ");
}

void cutsetComponentsCommand(Arguments& args) {
    args.require(1, "WARNING getCutsetComponents tag? -- insufficient number of arguments\n");
    const int tag = args.integer("WARNING getCutsetComponents tag? -- could not read tag\n");
    while (args.more())
        args.skipUnknown(args[0]);
    const Cutset& cutset = args.found(theReliabilityDomain(args).getCutsetPtr(tag),
                                      "WARNING getCutsetComponents tag? -- cutset with tag ", tag,
                                      " does not exist in model\n");
    // The components are held as doubles. The cast makes 3.0 print as "3 " and a negative one keep
    // its sign, where to_string of the double itself would give "3.000000".
    for (double component : cutset.getComponents())
        args.appendResult(std::to_string(static_cast<int>(component)) + " ");
}

} // namespace

// Binds each script name to an instance of a shared template. The lambdas capture nothing, so they
// can stand in the table beside plain functions, and each picks the store that listTags goes
// through.
Commands reliabilityQueries() {
    static const Command commands[] = {
        {"getMean", momentCommand<&RandomVariable::getMean>},
        {"getStdv", momentCommand<&RandomVariable::getStdv>},
        {"betaFORM", betaFORMCommand},
        {"gammaFORM", formVectorCommand<true>},
        {"alphaFORM", formVectorCommand<false>},
        {"getPDF", distributionCommand<&RandomVariable::getPDFvalue>},
        {"getStdNormalPDF", standardNormalCommand<&RandomVariable::getPDFvalue>},
        {"getCDF", distributionCommand<&RandomVariable::getCDFvalue>},
        {"getStdNormalCDF", standardNormalCommand<&RandomVariable::getCDFvalue>},
        {"getInverseCDF", distributionCommand<&RandomVariable::getInverseCDFvalue>},
        {"getStdNormalInverseCDF", standardNormalCommand<&RandomVariable::getInverseCDFvalue>},
        {"getRVTags",
         [](Arguments& args) { listTags(args, theReliabilityDomain(args).getRandomVariables()); }},
        {"getLSFTags",
         [](Arguments& args) {
             listTags(args, theReliabilityDomain(args).getLimitStateFunctions());
         }},
        {"getCutsetTags",
         [](Arguments& args) { listTags(args, theReliabilityDomain(args).getCutsets()); }},
        {"getCutsetComponents", cutsetComponentsCommand},
    };
    return commands;
}

} // namespace velmora
