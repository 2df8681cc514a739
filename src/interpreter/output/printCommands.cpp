// `print`, `printA` and `printB`.

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/driver/IncrementalAnalysis.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "interpreter/Command.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/output/OutputFile.h"

namespace velmora {

namespace {

constexpr const char* cannotOpen = "print <filename> .. - failed to open file: ";

/// The words after "ele" or "node": `<-flag flag> <tags>`.
struct Selection {
    int flag = 0;
    // Empty stands for all components of the kind, not for none.
    ID tags;
};

// The flag counts only before the tags. After it every word must be an integer, so `ele 1 2 -flag
// 1` fails at `-flag`.
Selection readSelection(Arguments& args, const char* kind) {
    Selection selection;
    if (args.accept("flag", "-flag")) {
        args.require(1, "WARNING print <filename> ", kind, " <flag int> no int specified \n");
        selection.flag = args.integer("WARNING print ", kind, " failed to get integer flag: \n",
                                      args.previous(), "\n");
    }
    while (args.more())
        selection.tags.append(
            args.integer("WARNING print ", kind, " failed to get integer: ", args.peek(), "\n"));
    return selection;
}

/// Fails, before anything is printed, naming the first listed tag that the model does not hold:
/// a printout that leaves out what was asked for would pass for the whole of it.
template <class Component>
void checkListed(const Arguments& args, const ID& tags, Component* (Domain::*find)(int) const,
                 const char* kind) {
    for (int i = 0; i < tags.Size(); ++i)
        args.check((args.domain().*find)(tags(i)) != nullptr, "WARNING print - ", kind, " ",
                   tags(i), " does not exist\n");
}

void printElements(Arguments& args, VLM_Stream& out) {
    const auto [flag, tags] = readSelection(args, "ele");
    checkListed(args, tags, &Domain::getElement, "element");
    // `Domain::Print` takes the node tags first and the element tags second, with null for the
    // kind that is not wanted; `printNodes` passes them the other way round.
    if (tags.Size() == 0)
        args.domain().getElements().Print(out, flag);
    else
        args.domain().Print(out, nullptr, &tags, flag);
}

void printNodes(Arguments& args, VLM_Stream& out) {
    const auto [flag, tags] = readSelection(args, "node");
    checkListed(args, tags, &Domain::getNode, "node");
    if (tags.Size() == 0)
        args.domain().getNodes().Print(out, flag);
    else
        args.domain().Print(out, &tags, nullptr, flag);
}

template <class Component>
void printIfDefined(Arguments& args, VLM_Stream& out, Component* component, const char* kind) {
    // A missing integrator or algorithm is no error: nothing is printed and the command succeeds.
    if (component == nullptr)
        return;
    component->Print(out,
                     args.optionalInteger(0, "WARNING print ", kind,
                                          " failed to get integer flag: \n", args.peek(), "\n"));
    while (args.more())
        args.skipUnknown();
}

// A static integrator wins when both exist. With neither the result is null, which
// `printIfDefined` accepts.
IncrementalIntegrator* staticElseTransientIntegrator(const AnalysisState& state) {
    if (state.getStaticIntegrator() != nullptr)
        return state.getStaticIntegrator();
    return state.getTransientIntegrator();
}

/// False when the next word names nothing to print.
bool printSelected(Arguments& args, VLM_Stream& out) {
    // No words left means the whole model. When false is returned the next word is still unread,
    // so that the caller can take it as a file name.
    if (!args.more())
        args.domain().Print(out, 0);
    else if (args.accept("-ele", "ele"))
        printElements(args, out);
    else if (args.accept("-node", "node"))
        printNodes(args, out);
    else if (args.accept("-integrator", "integrator"))
        printIfDefined(args, out, staticElseTransientIntegrator(analysisState(args)), "integrator");
    else if (args.accept("-algorithm", "algorithm"))
        printIfDefined(args, out, analysisState(args).getAlgorithm(), "algorithm");
    else
        return false;
    return true;
}

void printModelCommand(Arguments& args) {
    OutputFile output(args);
    // Each round either prints or consumes a file name. For `print -file out.txt -node 3` the
    // first call returns false, `out.txt` is opened, and the second call prints node 3 into it.
    // After `print out.txt` no words remain, so the whole model goes to the file.
    while (!printSelected(args, output.stream())) {
        // The result is ignored because the word is optional. It is needed for a file whose name
        // is also a selection, as in `print -file node`.
        args.accept("-file", "file");
        const std::string_view name = args.word("WARNING print -file fileName? - no file name\n");
        output.open(name, OpenMode::Append, cannotOpen, name, "\n");
    }
    output.close();
}

/// The system with the current tangent formed in it; null when there is none.
const LinearSOE* formedSystem(const Arguments& args) {
    const AnalysisState& state = analysisState(args);
    if (IncrementalAnalysis* analysis = state.getAnalysis()) {
        // The order matters: a change in the model has to be taken up before the tangent is
        // formed, and `&&` skips the forming when that fails.
        args.check(analysis->checkDomainChange() >= 0 &&
                       analysis->getIntegrator().formTangent(TangentOption::Current) >= 0,
                   "WARNING ", args[0], " - the tangent could not be formed\n");
        // The matrix was just formed outside the algorithm, which must be told so that it does not
        // count on the tangent it had.
        state.getAlgorithm()->tangentLost();
    }
    // Without an analysis the system is returned as it stands, with nothing formed. It may be
    // null, and the caller then writes nothing.
    return state.getLinearSOE();
}

void writeMatrix(VLM_Stream& out, const LinearSOE& system) {
    // The system may have no matrix to show; the output then stays empty without an error.
    if (const Matrix* A = system.getA())
        out << *A;
}

void writeRightHandSide(VLM_Stream& out, const LinearSOE& system) {
    out << system.getB();
}

template <void (*write)(VLM_Stream&, const LinearSOE&)>
void printSystemCommand(Arguments& args) {
    OutputFile output(args);
    // Asks for two words before accepting, so that a name is sure to follow. A lone `-file` stays
    // unread and is skipped as unknown below.
    if (args.remaining() >= 2 && args.accept("-file", "file")) {
        output.open(args.peek(), OpenMode::Overwrite, cannotOpen, args.peek(), "\n");
        // The name was only peeked at, for the opening and for its message, and is passed over
        // here so that it is not reported as unknown.
        args.skip();
    }
    while (args.more())
        args.skipUnknown(args[0]);
    if (const LinearSOE* system = formedSystem(args))
        write(output.stream(), *system);
    output.close();
}

} // namespace

Commands printCommands() {
    static const Command commands[] = {
        {"print", printModelCommand},
        {"printA", printSystemCommand<writeMatrix>},
        {"printB", printSystemCommand<writeRightHandSide>},
    };
    return commands;
}

} // namespace velmora
