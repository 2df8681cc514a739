// The `remove` command. A tag that is not in the domain is no error, but is named.

#include "analysis/driver/SensitivityAlgorithm.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/loads/series/TimeSeries.h"
#include "domain/parameter/Parameter.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/reliability/ReliabilityState.h"

namespace velmora {

namespace {

// Reads the tag that the removal routines for a single tagged object need. The word count is
// checked first because `peek` is evaluated before `integer` runs and needs a word to show. For
// `remove node abc` the failure text thus ends in the offending word, `abc`.
int readTag(Arguments& args, const char* kind, const char* tagName) {
    args.require(1, "WARNING want - remove ", kind, " ", tagName, "\n");
    return args.integer("WARNING remove ", kind, " tag? failed to read tag: ", args.peek(), "\n");
}

// Looks the element up before removing it, so an unknown tag is reported and the command still
// succeeds. The domain is left alone in that case.
void removeElement(Arguments& args) {
    const int tag = readTag(args, "element", "eleTag?");
    Domain& domain = args.domain();
    if (!domain.getElement(tag))
        return report("WARNING remove element - no element with tag ", tag, "\n");
    domain.removeElement(tag, true);
}

// Clears what still refers to a node by its tag. Constraints held in a load pattern are removed by
// constraint tag together with the pattern's tag; those the domain gives for the node directly
// need the constraint tag alone. Multi-point constraints are looked up by whether they join the
// node, so it may be on either side of them.
void dropLoadsAndConstraints(Domain& domain, int nodeTag) {
    for (LoadPattern& pattern : domain.getLoadPatterns()) {
        for (const SP_Constraint& constraint : pattern.getSPs())
            if (constraint.getNodeTag() == nodeTag)
                domain.removeSP_Constraint(constraint.getTag(), pattern.getTag());
    }
    for (const SP_Constraint* constraint : domain.getSPsAtNode(nodeTag))
        domain.removeSP_Constraint(constraint->getTag());
    for (const MP_Constraint* constraint : domain.getMPsJoiningNode(nodeTag))
        domain.removeMP_Constraint(constraint->getTag());
}

// The order matters here. The node itself goes first, and a refusal by the domain fails the
// command through `check` before any constraint is touched. A node that stays in use therefore
// keeps its constraints.
void removeNode(Arguments& args) {
    const int tag = readTag(args, "node", "nodeTag?");
    Domain& domain = args.domain();
    if (domain.getNode(tag) != nullptr) {
        // The domain refuses, and says so, while an element uses the node.
        args.check(domain.removeNode(tag, true) != nullptr);
        dropLoadsAndConstraints(domain, tag);
    } else {
        report("WARNING remove node - no node with tag ", tag, "\n");
    }
    // Reached on both paths: the pressure constraint carries the node's tag and is removed even
    // when no such node was found.
    domain.removePressure_Constraint(tag);
}

// Relies on the domain's result instead of a lookup beforehand; a null or false result leads to
// the report, not to a failure.
void removeLoadPattern(Arguments& args) {
    const int tag = readTag(args, "loadPattern", "patternTag?");
    if (!args.domain().removeLoadPattern(tag))
        report("WARNING remove loadPattern - no load pattern with tag ", tag, "\n");
}

void removeParameter(Arguments& args) {
    const int tag = readTag(args, "parameter", "paramTag?");
    // Asked before the domain is changed, so a refusal during an analysis leaves the parameter in
    // place. The text passed in names the tag, as in `remove parameter 4`.
    refuseWhileAnalysing(args, "remove parameter " + std::to_string(tag), {});
    if (!args.domain().removeParameter(tag))
        report("WARNING remove parameter - no parameter with tag ", tag, "\n");
}

// Differs from the other kinds in that a non-zero code from the domain fails the command and is
// handed on as its code, where they would only report.
void removeRecorder(Arguments& args) {
    const int tag = readTag(args, "recorder", "recorderTag?");
    const int code = args.domain().removeRecorder(tag);
    if (code != 0)
        args.failWithCode(code, "WARNING remove recorder - no recorder with tag ", tag, "\n");
}

// Time series are removed through a free function and not through the domain, so `args.domain()`
// plays no part here.
void removeSeries(Arguments& args) {
    const int tag = readTag(args, "timeSeries", "$tag");
    if (!removeTimeSeries(tag))
        report("WARNING remove timeSeries - no time series with tag ", tag, "\n");
}

// Accepts two forms, told apart by the number of words left. One word is a constraint tag; two or
// more are a node tag, a degree of freedom and perhaps a pattern tag.
void removeSP(Arguments& args) {
    args.require(1, "WARNING want - remove SPconstraint spTag? -or- remove SPconstraint nodeTag? "
                    "dofTag? <patternTag?>\n");
    // Shared by both forms so that their messages differ just in the name of the value. `peek` is
    // evaluated before the read and gives the word as typed.
    const auto read = [&](const char* what) {
        return args.integer("WARNING remove sp tag? failed to read ", what, ": ", args.peek(),
                            "\n");
    };
    if (args.remaining() == 1) {
        const int tag = read("tag");
        if (!args.domain().removeSP_Constraint(tag))
            report("WARNING remove sp - no sp constraint with tag ", tag, "\n");
        return;
    }
    const int nodeTag = read("node tag");
    const int dof = read("dof tag");
    // The pattern is read when exactly one word is left after the node and the degree of freedom;
    // otherwise `noPattern` stands for its absence, also in the choice of report below.
    const int patternTag = args.remaining() == 1 ? read("pattern tag") : Domain::noPattern;
    // Users count degrees of freedom from 1, the domain from 0. `remove sp 5 1 2` asks for node 5,
    // index 0, pattern 2. A value below 1 never reaches the domain and falls through to the
    // report, as does a removal that returns 0.
    if (dof >= 1 && args.domain().removeSP_Constraint(nodeTag, dof - 1, patternTag) != 0)
        return;
    if (patternTag == Domain::noPattern)
        report("WARNING remove sp - no sp constraint on node ", nodeTag, " dof ", dof, "\n");
    else
        report("WARNING remove sp - no sp constraint on node ", nodeTag, " dof ", dof,
               " in load pattern ", patternTag, "\n");
}

// A single word is a node tag and removes the constraints the domain finds for that constrained
// node, possibly several. With more words, `-tag 7` removes the one constraint with tag 7.
void removeMP(Arguments& args) {
    args.require(1, "WARNING want - remove MPconstraint nNodeTag? -or- remove MPconstraint -tag "
                    "mpTag\n");
    if (args.remaining() == 1) {
        const int nodeTag =
            args.integer("WARNING remove mp nodeTag? failed to read nodeTag: ", args.peek(), "\n");
        if (args.domain().removeMP_Constraints(nodeTag) == 0)
            report("WARNING remove mp - no mp constraint with constrained node ", nodeTag, "\n");
    } else if (args.accept("-tag")) {
        const int tag =
            args.integer("WARNING remove mp -tag mpTag? failed to read mpTag: ", args.peek(), "\n");
        if (!args.domain().removeMP_Constraint(tag))
            report("WARNING remove mp - no mp constraint with tag ", tag, "\n");
    }
}

/// Removes from the reliability domain, when there is one, the component whose tag follows.
template <int (ReliabilityDomain::*removal)(int)>
void removeFromReliability(Arguments& args) {
    // Has to be worked out before the tag is read, because `previous` then no longer gives the
    // kind. A word that is neither of the first two gets the cutset text.
    const char* message = args.previous() == "randomVariable" ? "WARNING invalid input: rvTag \n"
                          : args.previous() == "performanceFunction"
                              ? "WARNING invalid input: lsfTag \n"
                              : "WARNING invalid input: cutTag \n";
    const int tag = args.integer(message);
    // Uses `args[1]`, which is a fixed position and so still gives the kind after the tag has been
    // read.
    refuseWhileAnalysing(args, "remove " + std::string(args[1]) + " " + std::to_string(tag), {});
    // Without a reliability domain the command ends quietly, though the tag must still be valid.
    // The member functions return 0 on success, so any other value fails the command.
    if (ReliabilityDomain* domain = args.interpreter().state<ReliabilityState>().domain())
        args.check((domain->*removal)(tag) == 0);
}

using Removal = TypeRow<void (*)(Arguments&)>;

// One table serves both the dispatch in `removeCommand` and the spellings offered by
// `removeCommands`, so a new row takes effect in both. It is static because callers keep a
// reference to it, and is built on the first call. `recorders` is the row that reads no tag.
const TypeTable<Removal>& removals() {
    static const Removal rows[] = {
        {{"element", "ele"}, removeElement},
        {{"loadPattern"}, removeLoadPattern},
        {{"parameter"}, removeParameter},
        {{"node"}, removeNode},
        {{"recorders"}, [](Arguments& args) { args.domain().removeRecorders(); }},
        {{"recorder"}, removeRecorder},
        {{"timeSeries"}, removeSeries},
        {{"sp", "SPconstraint"}, removeSP},
        {{"mp", "MPconstraint"}, removeMP},
        {{"randomVariable"}, removeFromReliability<&ReliabilityDomain::removeRandomVariable>},
        {{"performanceFunction"},
         removeFromReliability<&ReliabilityDomain::removeLimitStateFunction>},
        {{"cutset"}, removeFromReliability<&ReliabilityDomain::removeCutset>},
    };
    static const TypeTable<Removal> table{rows};
    return table;
}

// Reads the kind, which leaves the cursor on the word after it, where the chosen routine starts.
// The sensitivity algorithm is handled apart from the table, since it belongs to the analysis
// state and has no tag; it is removed by setting null.
void removeCommand(Arguments& args) {
    const std::string_view kind = args.word("WARNING want - remove objectType?\n");
    if (const Removal* removal = removals().find(kind))
        removal->routine(args);
    else if (kind == "sensitivityAlgorithm")
        analysisState(args).setSensitivityAlgorithm(nullptr);
    else
        return report("WARNING remove ", kind, " not supported\n");
    // Whatever the routine left unread is passed to `skipUnknown`, so `remove element 3 extra`
    // removes element 3 and then skips `extra`. An unsupported kind returns earlier and does not
    // get here.
    while (args.more())
        args.skipUnknown();
}

} // namespace

// The spellings come from a function, not a stored list, so the table of removals need not exist
// until someone asks for them or runs the command.
Commands removeCommands() {
    static const Command commands[] = {
        {"remove", removeCommand, [] { return removals().spellings(); }},
    };
    return commands;
}

} // namespace velmora
