/*
 * Builds soil materials from nDMaterial commands. The four multi-yield types are driven by data: a
 * list of entries gives the names, fields and defaults of the values, a shape says how they are
 * laid out in the command, and one template reads them all and calls the shape's make function.
 * The other three types have their own creators, two of which wrap a material that an earlier
 * command must have defined. The table at the end ties each type word to its creator.
 */
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/MultiYieldParameters.h"
#include "material/nd/soil/stressdensity/StressDensityModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace velmora {

namespace {

/// The integer part of a number read as a real, held within the range of an `int`.
int integerPart(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined, so it becomes 0.
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast because casting a double outside the range of int is
    // undefined. The cast cuts toward zero: 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

/// A value of a multi-yield type: its printed name, which carries the default where the type
/// shows one, the field of the parameters `P` it sets (an integer one takes the integer part of
/// the number read) and the default, if any.
template <class P>
struct Entry {
    const char* name;
    // The alternative held decides how the value is stored, so an entry needs no separate type
    // flag.
    std::variant<double P::*, int P::*> field;
    // Empty for a required value. The reader starts such a value at 0, but the minimum word count
    // ensures that it is then overwritten.
    std::optional<double> fallback = std::nullopt;

    // Stores a real as it is and an integer through integerPart, so 20.7 yield surfaces become 20.
    void set(P& parameters, double value) const {
        if (const auto real = std::get_if<double P::*>(&field))
            parameters.** real = value;
        else
            parameters.*std::get<int P::*>(field) = integerPart(value);
    }
};

/// How the words of a multi-yield type are laid out. Words are counted from the command's name.
template <class P>
struct MultiYieldShape {
    using Parameters = P;

    const char* word;
    std::span<const Entry<P>> entries;
    // Includes the command's name, the type word and the tag, so it is three more than the number
    // of required values: 9 words mean 6 values.
    int minimumWords;
    // This and the other fields named last hold an index into entries, not a count: 9 stands for
    // the ten entries 0 to 9.
    int lastLeading;   ///< the values read before the user surfaces
    int surfaceEntry;  ///< the number of yield surfaces; a negative one asks for user surfaces
    double lowerBound; ///< at or below which a negative count is passed on as it stands
    int lastTrailing;  ///< the values read after them, or -1
    // May be lower than the last entry read, in which case the entries beyond it are accepted but
    // not shown in the usage text.
    int lastInUsage;
    std::unique_ptr<NDMaterial> (*make)(int tag, const P& parameters);
};

// Builds the usage text from the entry names, so it follows any change to the entries.
template <class P>
std::string usageOf(const MultiYieldShape<P>& shape) {
    std::string usage = "Want: nDMaterial " + std::string(shape.word) + " tag? ";
    for (int i = 0; i <= shape.lastInUsage; ++i) {
        usage += std::string(shape.entries[i].name) + "? ";
        // Breaks the line after entries 0, 3, 6 and so on: the first line ends with one entry
        // after the tag, and later lines hold three. The last entry ends its line wherever it
        // falls.
        if (i % 3 == 0 || i == shape.lastInUsage)
            usage += "\n";
    }
    return usage;
}

/// Reads the entries in order, and the user surfaces, if any, into the parameters of the shape's
/// type, and makes the material.
template <auto& shape>
std::unique_ptr<NDMaterial> createMultiYield(Arguments& args) {
    args.check(args.size() >= shape.minimumWords, "WARNING insufficient arguments\n", args.echo(),
               usageOf(shape), "\n");
    const int tag = args.integer("WARNING invalid ", shape.word, " tag", "\n");
    args.setContext("nDMaterial ", shape.word, ": ", tag, "\n");
    // Starts from the defaults, so a command that ends early leaves the rest as they should be.
    // Nothing reaches the parameters until the end, when all values are stored in one pass.
    std::vector<double> values;
    for (const auto& entry : shape.entries)
        values.push_back(entry.fallback.value_or(0));

    const auto readEntry = [&](int i) {
        values[i] = args.real("WARNING invalid ", shape.entries[i].name, "\n");
    };
    for (int i = 0; i <= shape.lastLeading && args.more(); ++i)
        readEntry(i);

    typename std::remove_cvref_t<decltype(shape)>::Parameters parameters;
    // A reference into the vector, which must therefore not grow from here on.
    double& count = values[shape.surfaceEntry];
    // A count of -5 announces 5 surfaces given by the user, so 10 words follow. The bound itself
    // is excluded: with -40, a count of -39 still asks for user surfaces, while -40 is stored
    // unchanged and no curve is read.
    if (count < 0 && count > shape.lowerBound) {
        const int n = static_cast<int>(-count);
        // Writes the positive number back through the reference, so the material receives 5 rather
        // than -5.
        count = n;
        // Checked before the first pair is read, so a short curve is reported as a whole and
        // cannot take part of its pairs and then run out.
        args.check(args.remaining() >= 2 * n, "WARNING ", n,
                   " user yield surfaces want a strain and a modulus ratio each: ",
                   args.remaining(), " words follow\n");
        // Strain and ratio alternate, so even k is a strain and odd k a ratio: k = 3 is the ratio
        // of surface 3 / 2 + 1 = 2. The curve keeps them interleaved in one list.
        for (int k = 0; k < 2 * n; ++k)
            parameters.modulusCurve.push_back(
                args.real("WARNING invalid ", k % 2 ? "G/Gmax ratio" : "shear strain",
                          " of user yield surface ", k / 2 + 1, "\n"));
    }
    // These values stand after the curve in the command, so they can be read only now. With
    // lastTrailing at -1 the loop does not run.
    for (int i = shape.lastLeading + 1; i <= shape.lastTrailing && args.more(); ++i)
        readEntry(i);
    // Covers every entry, read or not, so defaults reach the parameters by the same path as given
    // values.
    for (std::size_t i = 0; i < values.size(); ++i)
        shape.entries[i].set(parameters, values[i]);
    return shape.make(tag, parameters);
}

using Cohesive = MultiYieldParameters;

// The order here is the order of the words, and the shapes refer to entries by index. Adding or
// moving one means adjusting the indices and the minimum word count of both shapes that use the
// list.
constexpr Entry<Cohesive> cohesiveEntries[] = {
    {"nd", &Cohesive::nd},
    {"rho", &Cohesive::rho},
    {"refShearModul", &Cohesive::refShearModul},
    {"refBulkModul", &Cohesive::refBulkModul},
    {"cohesi", &Cohesive::cohesi},
    {"peakShearStra", &Cohesive::peakShearStra},
    {"frictionAng (=0)", &Cohesive::frictionAng, 0.0},
    {"refPress (=100)", &Cohesive::refPress, 100.0},
    {"pressDependCoe (=0.0)", &Cohesive::pressDependCoe, 0.0},
    {"numberOfYieldSurf (=20)", &Cohesive::numberOfYieldSurf, 20.0},
};

// The six entries without a default give the minimum of 9 words. The surface count is the last
// entry, so a user curve ends the command.
constexpr MultiYieldShape<Cohesive> pressureIndependShape{.word = "PressureIndependMultiYield",
                                                          .entries = cohesiveEntries,
                                                          .minimumWords = 9,
                                                          .lastLeading = 9,
                                                          .surfaceEntry = 9,
                                                          .lowerBound = -40,
                                                          .lastTrailing = -1,
                                                          .lastInUsage = 9,
                                                          .make = makePressureIndependMultiYield};

// Same layout as the shape above; only the word and the make function differ.
constexpr MultiYieldShape<Cohesive> clayShape{.word = "MultiYieldSurfaceClay",
                                              .entries = cohesiveEntries,
                                              .minimumWords = 9,
                                              .lastLeading = 9,
                                              .surfaceEntry = 9,
                                              .lowerBound = -40,
                                              .lastTrailing = -1,
                                              .lastInUsage = 9,
                                              .make = makeMultiYieldSurfaceClay};

using Sand = PressureDependMultiYieldParameters;

// Fifteen required values come first, then the surface count at index 15, then eight values with
// defaults that follow any user curve.
constexpr Entry<Sand> sandEntries[] = {
    {"nd", &Sand::nd},
    {"rho", &Sand::rho},
    {"refShearModul", &Sand::refShearModul},
    {"refBulkModul", &Sand::refBulkModul},
    {"frictionAng", &Sand::frictionAng},
    {"peakShearStra", &Sand::peakShearStra},
    {"refPress", &Sand::refPress},
    {"pressDependCoe", &Sand::pressDependCoe},
    {"phaseTransformAngle", &Sand::phaseTransformAngle},
    {"contractionParam1", &Sand::contractionParam1},
    {"dilationParam1", &Sand::dilationParam1},
    {"dilationParam2", &Sand::dilationParam2},
    {"liquefactionParam1", &Sand::liquefactionParam1},
    {"liquefactionParam2", &Sand::liquefactionParam2},
    {"liquefactionParam4", &Sand::liquefactionParam4},
    {"numberOfYieldSurf (=20)", &Sand::numberOfYieldSurf, 20.0},
    {"e (=0.6)", &Sand::e, 0.6},
    {"volLimit1 (=0.9)", &Sand::volLimit1, 0.9},
    {"volLimit2 (=0.02)", &Sand::volLimit2, 0.02},
    {"volLimit3 (=0.7)", &Sand::volLimit3, 0.7},
    {"Atmospheric pressure (=101)", &Sand::atm, 101.0},
    {"cohesi (=.5)", &Sand::cohesi, 0.3},
    {"Hv (=0)", &Sand::Hv, 0.0},
    {"Pv (=1.)", &Sand::Pv, 1.0},
};

// 18 words are the three leading ones and 15 required values. Reading goes on to entry 23, while
// the usage text stops at 21 and so leaves out Hv and Pv.
constexpr MultiYieldShape<Sand> sandShape{.word = "PressureDependMultiYield",
                                          .entries = sandEntries,
                                          .minimumWords = 18,
                                          .lastLeading = 15,
                                          .surfaceEntry = 15,
                                          .lowerBound = -40,
                                          .lastTrailing = 23,
                                          .lastInUsage = 21,
                                          .make = makePressureDependMultiYield};

using Sand02 = PressureDependMultiYield02Parameters;

// Not the order of the list above: thirteen values are required, the surface count sits at index
// 13, and contractionParam2 and dilationParam2 come after it with defaults, while
// contractionParam3 and dilationParam3 come before it.
constexpr Entry<Sand02> sand02Entries[] = {
    {"nd", &Sand02::nd},
    {"rho", &Sand02::rho},
    {"refShearModul", &Sand02::refShearModul},
    {"refBulkModul", &Sand02::refBulkModul},
    {"frictionAng", &Sand02::frictionAng},
    {"peakShearStra", &Sand02::peakShearStra},
    {"refPress", &Sand02::refPress},
    {"pressDependCoe", &Sand02::pressDependCoe},
    {"phaseTransformAngle", &Sand02::phaseTransformAngle},
    {"contractionParam1", &Sand02::contractionParam1},
    {"contractionParam3", &Sand02::contractionParam3},
    {"dilationParam1", &Sand02::dilationParam1},
    {"dilationParam3", &Sand02::dilationParam3},
    {"numberOfYieldSurf (=20)", &Sand02::numberOfYieldSurf, 20.0},
    {"contractionParam2=5.0", &Sand02::contractionParam2, 5.0},
    {"dilationParam2=3.0", &Sand02::dilationParam2, 3.0},
    {"liquefactionParam1=1.0", &Sand02::liquefactionParam1, 1.0},
    {"liquefactionParam2=0.0", &Sand02::liquefactionParam2, 0.0},
    {"e (=0.6)", &Sand02::e, 0.6},
    {"volLimit1 (=0.9)", &Sand02::volLimit1, 0.9},
    {"volLimit2 (=0.02)", &Sand02::volLimit2, 0.02},
    {"volLimit3 (=0.7)", &Sand02::volLimit3, 0.7},
    {"Atmospheric pressure (=101)", &Sand02::atm, 101.0},
    {"cohesi (=.1)", &Sand02::cohesi, 0.1},
    {"Hv (=0)", &Sand02::Hv, 0.0},
    {"Pv (=1.)", &Sand02::Pv, 1.0},
};

// The lower bound of -100 allows up to 99 user surfaces, which take 198 words.
constexpr MultiYieldShape<Sand02> sand02Shape{.word = "PressureDependMultiYield02",
                                              .entries = sand02Entries,
                                              .minimumWords = 16,
                                              .lastLeading = 13,
                                              .surfaceEntry = 13,
                                              .lowerBound = -100,
                                              .lastTrailing = 25,
                                              .lastInUsage = 23,
                                              .make = makePressureDependMultiYield02};

// Wraps an existing soil material. The dimension and the soil tag are read as reals and cut to
// integers, so a tag written as 3.0 finds material 3.
std::unique_ptr<NDMaterial> createFluidSolidPorous(Arguments& args) {
    args.check(args.size() >= 6, "WARNING insufficient arguments\n", args.echo(),
               "Want: nDMaterial FluidSolidPorous tag? ", "nd", "? ", "\n", "soilMatTag", "? ",
               "combinedBulkModul", "? ", "\n");
    const int tag = args.integer("WARNING invalid FluidSolidPorous tag", "\n");
    args.setContext("nDMaterial FluidSolidPorous: ", tag, "\n");
    const double nd = args.real("WARNING invalid ", "nd", "\n");
    const double soilMatTag = args.real("WARNING invalid ", "soilMatTag", "\n");
    const double combinedBulkModul = args.real("WARNING invalid ", "combinedBulkModul", "\n");
    // The message for a missing soil material names the command itself, so the context is dropped
    // for the lookup and set again for the optional value after it.
    args.setContext();
    const NDMaterial& soil = args.found(args.builder().getNDMaterial(integerPart(soilMatTag)),
                                        "WARNING FluidSolidPorous: couldn't get soil material ",
                                        "tagged: ", soilMatTag, "\n");
    args.setContext("nDMaterial FluidSolidPorous: ", tag, "\n");
    const double atm = args.optionalReal(101.0, "WARNING invalid ", "Atmospheric pressure", "\n");
    return std::make_unique<FluidSolidPorousMaterial>(tag, integerPart(nd), soil, combinedBulkModul,
                                                      atm);
}

// Wraps an existing material, which is looked up by tag and so has to be defined first.
std::unique_ptr<NDMaterial> VLM_InitialStateAnalysisWrapper(Arguments& args) {
    static bool announced = false;
    // The exchange returns the old flag and sets it, so the notice appears for the first such
    // command only.
    if (!std::exchange(announced, true))
        report("InitialStateAnalysisWrapper nDMaterial - keeps the strain of an initial-state "
               "stage through the reset that ends it\n");
    args.useApiMessages();
    args.require(2, "Want: nDMaterial InitialStateAnalysisWrapper tag? nDMatTag? numDim?", "\n");
    // Looks at the tag without taking it, so that the context can name it even when reading the
    // three integers fails. A word that is not an integer shows as 0.
    const std::optional<int> given = toInt(args.peek());
    args.setContext("WARNING invalid integer data: nDMaterial InitialStateAnalysisWrapper with "
                    "tag: ",
                    given.value_or(0), "\n");
    const auto [tag, nDMatTag, numDim] = args.integers<3>();
    args.setContext();
    const NDMaterial& main = args.found(args.builder().getNDMaterial(nDMatTag),
                                        "WARNING: For InitialStateAnalysisWrapper ", tag, "\n",
                                        "Material: ", nDMatTag, "not found\n");
    return std::make_unique<InitialStateAnalysisWrapper>(tag, main, numDim);
}

/// The labels of the constants, in command order, the upper void ratio counted once.
std::vector<std::string> stressDensityLabels() {
    std::vector<std::string> labels = {"Density",
                                       "Void Ratio",
                                       "Const A",
                                       "Exponent m",
                                       "Poisson's ratio",
                                       "Alpha1",
                                       "Beta1",
                                       "Alpha2",
                                       "Beta2",
                                       "Alpha3",
                                       "Beta3",
                                       "Degradation",
                                       "Mumin",
                                       "Mucyclic",
                                       "Dilatancy Strain",
                                       "Mumax",
                                       "Atmospheric pressure"};
    for (int k = 1; k <= 10; ++k)
        labels.push_back("SSL void ratio at P" + std::to_string(k));
    // Seventeen constants and ten void ratios come before it, so this label has index 27. The ten
    // pressures then take indices 28 to 37, the range whose order VLM_StressDensityModel checks.
    labels.push_back("HSL void ratio at all P");
    for (int k = 1; k <= 10; ++k)
        labels.push_back("Reference pressure P" + std::to_string(k));
    return labels;
}

// Reads the tag and a flat list of constants whose positions match stressDensityLabels. The
// pressures, constants 28 to 37, must rise strictly: equal neighbours are refused, and so is a
// NaN, because the test is written as a negated comparison.
std::unique_ptr<NDMaterial> VLM_StressDensityModel(Arguments& args) {
    static bool announced = false;
    if (!std::exchange(announced, true))
        report("StressDensityModel nDMaterial - sand whose stiffness and strength follow its void "
               "ratio and mean stress\n\n");
    // Counts the tag as well, so n - 1 constants are given.
    const int n = args.remaining();
    if (n < StressDensityModel::requiredConstants + 1) {
        std::string message = "WARNING: Insufficient number of arguments\n";
        const std::vector<std::string> labels = stressDensityLabels();
        // Names the constants from the first one not given. With n = 6 five are present, and the
        // list starts at index 5, Alpha1. The max keeps the index from becoming -1 when there is
        // not even a tag.
        for (int k = std::max(n - 1, 0); k < static_cast<int>(labels.size()); ++k)
            message += "Want: nDMaterial StressDensityModel::" + labels[k] + " ?\n";
        fatalError(message);
    }
    const int tag = args.integer("WARNING invalid nDMaterial StressDensity material  tag\n");
    // Has to come before the loop below, which would otherwise write past the end of the array.
    if (n - 1 > StressDensityModel::constantCount)
        fatalError("WARNING ran out of memory for nDMaterial StressDensity material  with tag: ",
                   tag, "\n");
    // Starts at zero, so constants beyond those given are passed on as 0.
    std::array<double, StressDensityModel::constantCount> constants{};
    for (int k = 0; k < n - 1; ++k)
        constants[k] = args.real(
            "WARNING invalid material data for nDMaterial StressDensity material  with tag: ", tag,
            "\n");
    // The void-ratio lines are read between increasing pressures.
    for (int k = 29; k < 38; ++k)
        if (!(constants[k] > constants[k - 1]))
            fatalError("WARNING the reference pressures of nDMaterial StressDensity material  with "
                       "tag: ",
                       tag, " must increase\n");
    return std::make_unique<StressDensityModel>(tag, StressDensityModel::classTag, constants);
}

} // namespace

// The word given here is the one looked up, while the word in a shape is used for messages, so the
// two have to be kept the same.
std::span<const NDType> soilNDTypes() {
    static const NDType types[] = {
        {{"PressureIndependMultiYield"}, createMultiYield<pressureIndependShape>},
        {{"MultiYieldSurfaceClay"}, createMultiYield<clayShape>},
        {{"PressureDependMultiYield"}, createMultiYield<sandShape>},
        {{"PressureDependMultiYield02"}, createMultiYield<sand02Shape>},
        {{"FluidSolidPorous"}, createFluidSolidPorous},
        {{"InitialStateAnalysisWrapper"}, VLM_InitialStateAnalysisWrapper},
        {{"StressDensityModel"}, VLM_StressDensityModel},
    };
    return types;
}

} // namespace velmora
