// The command that names the units of a run and defines a variable for each.

#include "core/SimulationInformation.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"

#include <cstdio>
#include <numbers>

namespace velmora {

namespace {

// Ends a call whose options are malformed or incomplete. An unknown unit name goes through fail
// instead.
constexpr int usageFailure = -1;

/// A unit word, and the size in that unit of an inch, a pound-force or a second.
struct Unit {
    std::string_view word;
    double factor;
};

constexpr double newtonsPerPound = 4.4482216152605;
constexpr double kilonewtonsPerPound = 0.0044482216152605;

// An inch is 25.4 mm, so "mm" has the factor 25.4, and a twelfth of a foot, so "ft" has 1/12.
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
// A second holds 1000 milliseconds, hence the factor 1000.
constexpr Unit timeUnits[] = {{"sec", 1}, {"msec", 1000}, {"mSec", 1000}};

// Compares the words exactly, case included. When nothing matches, fail leaves the function, so no
// factor is returned.
double factorOf(const Arguments& args, std::span<const Unit> units, std::string_view word,
                const char* complaint) {
    for (const Unit& unit : units)
        if (unit.word == word)
            return unit.factor;
    args.fail("defaultUnits - unknown ", complaint, "\n");
}

// Takes the sizes of an inch, a pound-force and a second in the script's units and derives the
// rest. For mm, kN and sec, `in` is 25.4 and `lb` about 0.00445, so mm and kN come out as 1, m as
// 1000, N as 0.001 and g as about 9806.65.
void setUnitVariables(const Arguments& args, double in, double lb, double sec) {
    const double ft = 12 * in;
    const double mm = in / 25.4;
    const double cm = in / 2.54;
    const double m = in / 0.0254;
    // A kip is 1000 pounds.
    const double kip = lb / 0.001;
    const double N = lb / newtonsPerPound;
    const double kN = lb / kilonewtonsPerPound;
    // Areas, stresses and densities are built from the converted base units, so they agree with
    // them whatever the choice. With msec, `sec` is 1000 and the entry for "msec" becomes 1.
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
        // Nineteen significant digits are enough to restore the same double. The longest text,
        // with sign and a three-digit exponent, takes 26 characters and fits the buffer with its
        // terminator.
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
        args.failWithCode(usageFailure, "WARNING defaultUnits - too few arguments", usage);
    // Left empty until its option is read, so that a missing kind can be told from a given one.
    std::optional<std::string_view> force, length, time;
    // The pairs may come in any order. A repeated one, such as two -force, uses up a turn and
    // leaves another kind empty, which the check after the loop catches.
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
    while (args.more())
        args.skipUnknown("defaultUnits");
    if (!force || !length || !time)
        args.failWithCode(usageFailure, "defaultUnits - missing a unit type", usage);

    // All three factors are found before a variable is set, so an unknown unit leaves the script's
    // variables as they were.
    const double inch =
        factorOf(args, lengthUnits, *length, "length type, valid options: in, ft, mm, cm, m");
    const double pound =
        factorOf(args, forceUnits, *force, "force type, valid options: lb, kip, N, kN");
    const double second = factorOf(args, timeUnits, *time, "time type, valid options: sec, msec");
    setUnitVariables(args, inch, pound, second);

    // The units are recorded as the script spelled them, so "kn" is not turned into "kN".
    SimulationInformation& info = args.interpreter().simulationInfo();
    info.setLengthUnit(*length);
    info.setTimeUnit(*time);
    info.setForceUnit(*force);
}

} // namespace

Commands unitCommands() {
    static const Command commands[] = {{"defaultUnits", defaultUnitsCommand}};
    return commands;
}

} // namespace velmora
