/*
 * Handles the damageModel command: it looks the type word up in a table and calls the matching
 * create routine, which returns a new model to be registered. The create routines share one
 * pattern: readTag checks the length of the whole command and reads the tag, then the value
 * readers take the numbers in order. As the length is settled first, a missing value is reported
 * as a wrong number of arguments.
 */
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "recorder/damage/HystereticEnergy.h"
#include "recorder/damage/Kratzig.h"
#include "recorder/damage/Mehanny.h"
#include "recorder/damage/NormalizedPeak.h"
#include "recorder/damage/ParkAng.h"

namespace velmora {
namespace {

/// Checks the number of words and reads the tag, which then ends the messages of the values.
int readTag(Arguments& args, std::initializer_list<int> wordCounts, const char* usage) {
    // The counts cover the whole command with its name, type and tag, so a model of two values
    // lists 5. The routines that follow rely on this check for the words they read.
    const std::string_view type = args[1];
    args.check(std::find(wordCounts.begin(), wordCounts.end(), args.size()) != wordCounts.end(),
               "WARNING invalid number of arguments\n", args.echo(), "Want: damageModel ", type,
               " tag? ", usage, "\n");
    const int tag = args.integer("WARNING invalid tag\nDamage model ", type, " \n");
    // Set after the tag is read because it contains the tag; the message for a bad tag names the
    // type itself.
    args.setContext(type, " : ", tag, "\n");
    return tag;
}

double readValue(Arguments& args, const char* name, const char* subject = "Damage ") {
    return args.real("WARNING invalid ", name, "\n", subject);
}

// Differs from readValue in the subject of the message: Damage model here, Damage for the values
// after the first.
double readFirstValue(Arguments& args, const char* name) {
    return readValue(args, name, "Damage model ");
}

std::unique_ptr<DamageModel> createMehanny(Arguments& args) {
    // Three leading words and five values make 8; the two tolerances make 10 and the two modifiers
    // 12.
    const int tag = readTag(
        args, {8, 10, 12}, "Alpha? Beta? Gamma? ultimatePosDisp? ultimateNegDisp? AbsTol? RelTol?");
    Mehanny::Parameters parameters;
    parameters.alpha = readFirstValue(args, "Alpha");
    parameters.beta = readValue(args, "Beta");
    parameters.gamma = readValue(args, "Gamma");
    parameters.ultimatePosValue = readValue(args, "ultimatePosDisp");
    parameters.ultimateNegValue = readValue(args, "ultimateNegDisp");
    // The permitted counts go up in steps of two, so one word left means that both tolerances are
    // there. The 8-word form keeps the defaults of Parameters.
    if (args.more()) {
        parameters.absTol = readValue(args, "AbsTol");
        parameters.relTol = readValue(args, "RelTol");
    }
    if (args.more()) {
        parameters.posModifier = readValue(args, "posmodifier");
        parameters.negModifier = readValue(args, "negmodifier");
    }
    return std::make_unique<Mehanny>(tag, parameters);
}

std::unique_ptr<DamageModel> createKratzig(Arguments& args) {
    // The further words of the longer forms are not read.
    const int tag = readTag(args, {5, 7, 8}, "ultimatePosDisp? ultimateNegDisp?");
    Kratzig::Parameters parameters;
    parameters.ultimatePosValue = readValue(args, "ultimatePosDisp");
    parameters.ultimateNegValue = readValue(args, "ultimateNegDisp");
    return std::make_unique<Kratzig>(tag, parameters);
}

std::unique_ptr<DamageModel> createNormalizedPeak(Arguments& args) {
    const int tag = readTag(args, {6}, "maxValue? minValue? response?");
    NormalizedPeak::Parameters parameters;
    parameters.maxValue = readFirstValue(args, "maxVal");
    parameters.minValue = readValue(args, "minVal");
    parameters.response = args.word();
    return std::make_unique<NormalizedPeak>(tag, parameters);
}

std::unique_ptr<DamageModel> createHystereticEnergy(Arguments& args) {
    const int tag = readTag(args, {5}, " Etotal? Cpower?");
    HystereticEnergy::Parameters parameters;
    parameters.Etotal = readFirstValue(args, "Total energy");
    parameters.Cpower = readValue(args, "Constant exponent");
    return std::make_unique<HystereticEnergy>(tag, parameters);
}

std::unique_ptr<DamageModel> createParkAng(Arguments& args) {
    const int tag = readTag(args, {6}, " deltaU?  beta?  sigmaY?");
    ParkAng::Parameters parameters;
    parameters.deltaU = readFirstValue(args, "deltaU");
    parameters.beta = readValue(args, "beta");
    parameters.sigmaY = readValue(args, "sigmaY");
    return std::make_unique<ParkAng>(tag, parameters);
}

using DamageModelType = CreationRow<DamageModel>;

const TypeTable<DamageModelType>& damageModelTypes() {
    // Static like the table built from it, so the rows last as long as the table may refer to
    // them.
    static const DamageModelType types[] = {
        {{"Mehanny"}, createMehanny},
        {{"Kratzig"}, createKratzig},
        {{"NormalizedPeak"}, createNormalizedPeak},
        {{"HystereticEnergy"}, createHystereticEnergy},
        {{"ParkAng"}, createParkAng},
    };
    static const TypeTable<DamageModelType> table{types};
    return table;
}

void TclDamageModelCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of damage model arguments\n"
                    "Want: damageModel type? tag? <specific material args>\n");
    const std::string_view type = args.word();
    // An unknown type fails here, before a create routine runs. The routine finds the cursor at
    // the tag, since the type word has been taken.
    auto model = args.found(damageModelTypes().find(type),
                            "WARNING the damage model specified does not exist ", type, "\n")
                     .routine(args);
    if (addDamageModel(std::move(model)))
        return;
    theErrorStream << "WARNING could not add DamageModel to the domain\n" << *model;
    fatalError("\n");
}

} // namespace

Commands damageModelCommands() {
    // The last entry lists the accepted model types from the same table that the command searches,
    // so a new row there shows up in both.
    static const Command commands[] = {
        {"damageModel", TclDamageModelCommand, [] { return damageModelTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
