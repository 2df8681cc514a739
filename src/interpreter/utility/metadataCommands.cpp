// The commands that describe the run: its units and its metadata.

#include "core/SimulationInformation.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

namespace velmora {

namespace {

constexpr int usageFailure = -1;

/// A unit word, and the size in that unit of an inch, a pound-force or a second.
struct Unit {
    std::string_view word;
    double factor;
};

constexpr double newtonsPerPound = 4.4482216152605;
constexpr double kilonewtonsPerPound = 0.0044482216152605;

constexpr Unit lengthUnits[] = {{"in", 1},    {"inch", 1},  {"ft", 1.0 / 12}, {"feet", 1.0 / 12},
                                {"mm", 25.4}, {"cm", 2.54}, {"m", 0.0254}};
constexpr Unit forceUnits[] = {{"lb", 1},
                               {"lbs", 1},
                               {"kip", 0.001},
                               {"kips", 0.001},
                               {"N", newtonsPerPound},
                               {"kN", kilonewtonsPerPound},
                               {"KN", kilonewtonsPerPound},
                               {"kn", kilonewtonsPerPound}};
constexpr Unit timeUnits[] = {{"sec", 1}, {"msec", 1000}, {"mSec", 1000}};

double factorOf(const Arguments& args, std::span<const Unit> units, std::string_view word,
                const char* complaint) {
    for (const Unit& unit : units)
        if (unit.word == word)
            return unit.factor;
    args.fail("defaultUnits - unknown ", complaint, "\n");
}

void setUnitVariables(const Arguments& args, double in, double lb, double sec) {
    const double ft = 12 * in;
    const double mm = in / 25.4;
    const double cm = in / 2.54;
    const double m = in / 0.0254;
    const double kip = lb / 0.001;
    const double N = lb / newtonsPerPound;
    const double kN = lb / kilonewtonsPerPound;
    const std::pair<const char*, double> variables[] = {
        {"in", in},
        {"inch", in},
        {"ft", ft},
        {"mm", mm},
        {"cm", cm},
        {"m", m},
        {"meter", m},
        {"lb", lb},
        {"lbf", lb},
        {"kip", kip},
        {"N", N},
        {"kN", kN},
        {"Newton", N},
        {"kNewton", kN},
        {"sec", sec},
        {"msec", sec * 0.001},
        {"g", ft * 32.174049 / (sec * sec)},
        {"Pa", N / (m * m)},
        {"MPa", N * 1e6 / (m * m)},
        {"ksi", kip / (in * in)},
        {"psi", lb / (in * in)},
        {"pcf", lb / (ft * ft * ft)},
        {"psf", lb / (ft * ft)},
        {"in2", in * in},
        {"m2", m * m},
        {"mm2", mm * mm},
        {"cm2", cm * cm},
        {"in4", in * in * in * in},
        {"mm4", mm * mm * mm * mm},
        {"cm4", cm * cm * cm * cm},
        {"m4", m * m * m * m},
        {"pi", std::numbers::pi},
        {"PI", std::numbers::pi},
    };
    for (const auto& [name, value] : variables) {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "%.18e", value);
        // A name that the script uses for an array is passed over.
        args.interpreter().setVariable(name, text.data());
    }
    args.setResult("");
}

void defaultUnitsCommand(Arguments& args) {
    constexpr const char* usage = " want: units -Force type? -Length type? - Time type\n";
    if (args.remaining() < 6)
        args.failWithCode(usageFailure);
    std::optional<std::string_view> force, length, time;
    for (int pair = 0; pair < 3; ++pair) {
        if (args.accept("-force", "-Force", "-FORCE"))
            force = args.word();
        else if (args.accept("-length", "-Length", "-LENGTH"))
            length = args.word();
        else if (args.accept("-time", "-Time", "-TIME"))
            time = args.word();
        else
            args.failWithCode(usageFailure, "units - unrecognized unit: ", args.peek(), usage);
    }
    if (!force || !length || !time)
        args.failWithCode(usageFailure, "defaultUnits - missing a unit type", usage);

    const double inch =
        factorOf(args, lengthUnits, *length, "length type, valid options: in, ft, mm, cm, m");
    const double pound =
        factorOf(args, forceUnits, *force, "force type, valid options: lb, kip, N, kN");
    const double second = factorOf(args, timeUnits, *time, "time type, valid options: sec, msec");
    setUnitVariables(args, inch, pound, second);

    SimulationInformation& info = args.interpreter().simulationInfo();
    info.setLengthUnit(*length);
    info.setTimeUnit(*time);
    info.setForceUnit(*force);
}

struct MetadataOption {
    std::array<std::string_view, 3> spellings;
    void (SimulationInformation::*record)(std::string_view);
};

using Info = SimulationInformation;
constexpr MetadataOption metadataOptions[] = {
    {{"-title", "-Title", "-TITLE"}, &Info::setTitle},
    {{"-contact", "-Contact", "-CONTACT"}, &Info::setContact},
    {{"-description", "-Description", "-DESCRIPTION"}, &Info::setDescription},
    {{"-modelType", "-ModelType", "-MODELTYPE"}, &Info::addModelType},
    {{"-analysisType", "-AnalysisType", "-ANALYSISTYPE"}, &Info::addAnalysisType},
    {{"-elementType", "-ElementType", "-ELEMENTTYPE"}, &Info::addElementType},
    {{"-materialType", "-MaterialType", "-MATERIALTYPE"}, &Info::addMaterialType},
    {{"-loadingType", "-LoadingType", "-LOADINGTYPE"}, &Info::addLoadingType},
};

const MetadataOption* findMetadataOption(std::string_view word) {
    for (const MetadataOption& option : metadataOptions)
        if (std::count(option.spellings.begin(), option.spellings.end(), word) > 0)
            return &option;
    return nullptr;
}

void metaDataCommand(Arguments& args) {
    if (!args.more())
        args.failWithCode(usageFailure);
    SimulationInformation& info = args.interpreter().simulationInfo();
    while (args.more()) {
        const std::string_view word = args.word();
        if (const MetadataOption* option = findMetadataOption(word))
            (info.*option->record)(args.word("WARNING metaData ", word, " - no value given\n"));
        else
            report("WARNING unknown arg type: ", word, "\n");
    }
}

void palvonUploadCommand(Arguments& args) {
    constexpr const char* invalidNumber = "WARNING palvonUpload -invalid expID\n";
    args.require(9,
                 "WARNING palvonUpload -user isername? -pass passwd? -proj projID? -exp expID?\n");
    SimulationInformation& info = args.interpreter().simulationInfo();
    std::string_view user, password;
    int project = 0;
    int experiment = 0;
    while (args.remaining() >= 2) {
        if (args.accept("-user"))
            user = args.word();
        else if (args.accept("-pass"))
            password = args.word();
        else if (args.accept("-projID"))
            project = args.integer(invalidNumber);
        else if (args.accept("-expID"))
            experiment = args.integer(invalidNumber);
        else if (args.accept("-title"))
            info.setTitle(args.word());
        else if (args.accept("-description"))
            info.setDescription(args.word());
        else
            args.skip(2);
    }
    info.palvonUpload(user, password, project, experiment);
}

} // namespace

Commands metadataCommands() {
    static const Command commands[] = {
        {"defaultUnits", defaultUnitsCommand},
        {"metaData", metaDataCommand},
        {"palvonUpload", palvonUploadCommand},
    };
    return commands;
}

} // namespace velmora
