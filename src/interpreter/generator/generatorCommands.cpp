/*
 * Turns the words of three script commands into runs of the generators. The two pile commands
 * share runPileGenerator, which gathers five or six file names, and differ in the generator they
 * pass; the foundation command reads its own four words. generatorCommands returns the table that
 * joins the command names to these functions.
 */
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/generator/PySimple1Gen.h"
#include "interpreter/generator/ShallowFoundationGen.h"
#include "interpreter/generator/TzSimple1Gen.h"

namespace velmora {

namespace {

void runPileGenerator(Arguments& args, PileGenerator&& generator, const char* name) {
    args.check(args.remaining() == 5 || args.remaining() == 6, "WARNING ", name,
               " file1? file2? file3? file4? file5? <file6?>Must have either 5 or 6 arguments.\n");
    const auto next = [&] { return std::string(args.word()); };
    // Braced initialisers run from left to right, so the words fill the fields in the order they
    // were typed.
    PileGenerator::Files files{next(), next(), next(), next(), next(), std::nullopt};
    if (args.more())
        files.patterns = next();
    generator.generate(files);
}

void pyGeneratorCommand(Arguments& args) {
    runPileGenerator(args, PySimple1Gen(), "PySimple1Gen");
}

void tzGeneratorCommand(Arguments& args) {
    runPileGenerator(args, TzSimple1Gen(), "TzSimple1Gen");
}

void shallowFoundationCommand(Arguments& args) {
    constexpr const char* usage =
        "ShallowFoundationGen FoundationID? ConnectingNode? InputDataFile? FoundationMatType?";
    if (args.remaining() != 4)
        report("WARNING ", usage, "Must have 4 arguments.\n");
    args.require(4);

    // Leading zeros do not make these numbers octal.
    const auto readDecimal = [&](const char* name) {
        // Peeked at before integer consumes it, so that toInt can read the same word again as
        // decimal: 010 gives 10, not 8.
        const std::string_view word = args.peek();
        const int value = args.integer("WARNING invalid ", name, ": ", word, ". ", usage, " ");
        return toInt(word).value_or(value);
    };
    // Uses the word as typed, before it is read as a number: 007 names Foundation_007.tcl, while
    // the id is 7.
    const std::string scriptFile = "Foundation_" + std::string(args.peek()) + ".tcl";
    const int id = readDecimal("FoundationID");
    const int connectingNode = readDecimal("ConnectingNode");
    const std::string dataFile(args.word());
    const int type = readDecimal("FoundationMatType");
    ShallowFoundationGen(id, connectingNode, dataFile, type).generate(scriptFile);
}

} // namespace

Commands generatorCommands() {
    static const Command commands[] = {
        {"PySimple1Gen", pyGeneratorCommand},
        {"ShallowFoundationGen", shallowFoundationCommand},
        {"TzSimple1Gen", tzGeneratorCommand},
    };
    return commands;
}

} // namespace velmora
