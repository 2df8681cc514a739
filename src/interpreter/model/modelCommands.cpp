// The commands that make and run a model builder.

#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/TypeTable.h"
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/model/Testers.h"
#include "interpreter/reliability/ReliabilityState.h"

namespace velmora {

namespace {

constexpr const char* usage = "model modelBuilderType -ndm ndm? <-ndf ndf?>";

// If the option is the last word, the value keeps what it had. For ndm that is 0, which the caller
// then refuses; for ndf it means the default.
void readDimension(Arguments& args, const char* name, int largest, int& value) {
    if (args.more())
        value = args.count(largest, "WARNING error reading ", name, ": ", args.peek(), "\n", usage,
                           "\n");
}

void makeBasicBuilder(Arguments& args) {
    args.require(2, "WARNING incorrect number of command arguments\n", usage, " \n");
    // Zero stands for "not given" in both dimensions.
    int ndm = 0;
    int ndf = 0;
    while (args.more()) {
        if (args.accept("-ndm", "-NDM"))
            readDimension(args, "ndm", TclModelBuilder::maxNDF, ndm);
        else if (args.accept("-ndf", "-NDF"))
            readDimension(args, "ndf", TclModelBuilder::maxNDF, ndf);
        else
            args.skipUnknown();
    }
    args.check(ndm != 0, "WARNING need to specify ndm\n", usage, "\n");
    // The default ndf follows from ndm: 1 gives 1, 2 gives 3 and 3 gives 6. Beyond three
    // dimensions there is no default, so ndm = 4 passes only together with an explicit -ndf.
    if (ndf == 0) {
        args.check(ndm <= 3, "WARNING specified ndm, ", ndm, ", will not work\n",
                   "with any elements in BasicBuilder\n");
        ndf = ndm * (ndm + 1) / 2; // the translations and rotations of a rigid body
    }
    // The old builder is replaced only after the words have been read and checked, so a faulty
    // `model` command leaves it in place.
    args.interpreter().replaceBuilder<TclModelBuilder>(ndm, ndf);
}

template <class Tester>
void makeTester(Arguments& args) {
    // A single remaining word is read as the number of steps per commit; otherwise it is 1.
    const int stepsPerCommit = args.remaining() == 1 ? args.integer() : 1;
    args.interpreter().replaceBuilder<Tester>(stepsPerCommit);
}

using BuilderType = TypeRow<void (*)(Arguments&)>;

const TypeTable<BuilderType>& builderTypes() {
    static const BuilderType types[] = {
        {{"Basic", "basic", "BasicBuilder", "basicBuilder"}, makeBasicBuilder},
        {{"test", "TestUniaxial", "testUniaxial", "UniaxialMaterialTest"},
         makeTester<TclUniaxialMaterialTester>},
        {{"sectionTest", "TestSection", "testSection", "SectionForceDeformationTest"},
         makeTester<TclSectionTester>},
    };
    // Both the rows and the table are static, so the rows last as long as the table built on them.
    static const TypeTable<BuilderType> table{types};
    return table;
}

void modelCommand(Arguments& args) {
    const std::string_view word =
        args.word("WARNING need to specify a model type, valid types:\n", "\tBasicBuilder\n");
    const BuilderType* type = builderTypes().find(word);
    // The call below relies on fail() not returning, since type is null here. The result is set
    // first, so the script gets the short text while the message names the word.
    if (type == nullptr) {
        args.setResult("WARNING unknown model builder type");
        args.fail("WARNING model builder type ", word, " not supported\n");
    }
    type->routine(args);
}

void wipeCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    // The refusal has to come before anything is wiped, as a running analysis still works on the
    // model.
    refuseWhileAnalysing(args, "wipe", "the model and its parameters");
    args.interpreter().wipe();
}

void buildCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    TclModelBuilder& builder = args.found(args.interpreter().builder(),
                                          "WARNING No ModelBuilder type has been specified \n");
    // A reference, so that the assignment below changes the interpreter's own state.
    bool& builtModel = args.interpreter().state<BuildState>().builtModel;
    args.check(!builtModel, "WARNING Model has already been built - not built again \n");
    // Set before the build runs, so a build that fails also counts: a second `build` is refused
    // and does not run over a half-built model.
    builtModel = true;
    args.check(builder.buildFE_Model() == 0);
}

} // namespace

Commands modelCommands() {
    static const Command commands[] = {
        {"model", modelCommand, [] { return builderTypes().spellings(); }},
        {"build", buildCommand},
        {"wipe", wipeCommand},
    };
    return commands;
}

} // namespace velmora
