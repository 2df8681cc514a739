#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/PressureIndependMultiYield.h"
#include "material/nd/soil/stressdensity/StressDensityModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

/// A value of a multi-yield type: its printed name, which carries the default where the type
/// shows one, and the default, if any.
struct Entry {
    const char* name;
    std::optional<double> fallback = std::nullopt;
};

/// How the words of a multi-yield type are laid out. Words are counted from the command's name.
struct MultiYieldShape {
    const char* word;
    std::span<const Entry> entries;
    int minimumWords;
    int lastLeading;   ///< the values read before the user surfaces
    int surfaceEntry;  ///< the number of yield surfaces; a negative one asks for user surfaces
    double lowerBound; ///< at or below which a negative count is passed on as it stands
    int lastTrailing;  ///< the values read after them, or -1
    int lastInUsage;
};

/// The integer part of a number read as a real, held within the range of an `int`.
int integerPart(double value) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

std::string usageOf(const MultiYieldShape& shape) {
    std::string usage = "Want: nDMaterial " + std::string(shape.word) + " tag? ";
    for (int i = 0; i <= shape.lastInUsage; ++i) {
        usage += std::string(shape.entries[i].name) + "? ";
        if (i % 3 == 0 || i == shape.lastInUsage)
            usage += "\n";
    }
    return usage;
}

/// The values of the entries in order, and the user surfaces, if any.
struct MultiYieldWords {
    int tag = 0;
    std::vector<double> values;
    std::vector<double> surfaces;
};

MultiYieldWords readMultiYield(Arguments& args, const MultiYieldShape& shape) {
    args.check(args.size() >= shape.minimumWords, "WARNING insufficient arguments\n", args.echo(),
               usageOf(shape), "\n");
    MultiYieldWords read;
    read.tag = args.integer("WARNING invalid ", shape.word, " tag", "\n");
    args.setContext("nDMaterial ", shape.word, ": ", read.tag, "\n");
    for (const Entry& entry : shape.entries)
        read.values.push_back(entry.fallback.value_or(0));

    const auto readEntry = [&](int i) {
        read.values[i] = args.real("WARNING invalid ", shape.entries[i].name, "\n");
    };
    for (int i = 0; i <= shape.lastLeading && args.more(); ++i)
        readEntry(i);

    double& count = read.values[shape.surfaceEntry];
    if (count < 0 && count > shape.lowerBound) {
        const int n = static_cast<int>(-count);
        count = n;
        args.check(args.remaining() >= 2 * n, "WARNING ", n,
                   " user yield surfaces want a strain and a modulus ratio each: ",
                   args.remaining(), " words follow\n");
        for (int k = 0; k < 2 * n; ++k)
            read.surfaces.push_back(args.real("WARNING invalid ",
                                              k % 2 ? "G/Gmax ratio" : "shear strain",
                                              " of user yield surface ", k / 2 + 1, "\n"));
    }
    for (int i = shape.lastLeading + 1; i <= shape.lastTrailing && args.more(); ++i)
        readEntry(i);
    return read;
}

const Entry cohesiveEntries[] = {
    {"nd"},
    {"rho"},
    {"refShearModul"},
    {"refBulkModul"},
    {"cohesi"},
    {"peakShearStra"},
    {"frictionAng (=0)", 0.0},
    {"refPress (=100)", 100.0},
    {"pressDependCoe (=0.0)", 0.0},
    {"numberOfYieldSurf (=20)", 20.0},
};

MultiYieldParameters cohesiveParameters(const MultiYieldWords& read) {
    const std::vector<double>& v = read.values;
    return {.nd = integerPart(v[0]),
            .rho = v[1],
            .refShearModul = v[2],
            .refBulkModul = v[3],
            .cohesi = v[4],
            .peakShearStra = v[5],
            .frictionAng = v[6],
            .refPress = v[7],
            .pressDependCoe = v[8],
            .numberOfYieldSurf = integerPart(v[9]),
            .modulusCurve = read.surfaces};
}

std::unique_ptr<NDMaterial> createPressureIndependMultiYield(Arguments& args) {
    static constexpr MultiYieldShape shape{.word = "PressureIndependMultiYield",
                                           .entries = cohesiveEntries,
                                           .minimumWords = 9,
                                           .lastLeading = 9,
                                           .surfaceEntry = 9,
                                           .lowerBound = -40,
                                           .lastTrailing = -1,
                                           .lastInUsage = 9};
    const MultiYieldWords read = readMultiYield(args, shape);
    return std::make_unique<PressureIndependMultiYield>(read.tag, cohesiveParameters(read));
}

const Entry sandEntries[] = {
    {"nd"},
    {"rho"},
    {"refShearModul"},
    {"refBulkModul"},
    {"frictionAng"},
    {"peakShearStra"},
    {"refPress"},
    {"pressDependCoe"},
    {"phaseTransformAngle"},
    {"contractionParam1"},
    {"dilationParam1"},
    {"dilationParam2"},
    {"liquefactionParam1"},
    {"liquefactionParam2"},
    {"liquefactionParam4"},
    {"numberOfYieldSurf (=20)", 20.0},
    {"e (=0.6)", 0.6},
    {"volLimit1 (=0.9)", 0.9},
    {"volLimit2 (=0.02)", 0.02},
    {"volLimit3 (=0.7)", 0.7},
    {"Atmospheric pressure (=101)", 101.0},
    {"cohesi (=.5)", 0.3},
    {"Hv (=0)", 0.0},
    {"Pv (=1.)", 1.0},
};

std::unique_ptr<NDMaterial> createPressureDependMultiYield(Arguments& args) {
    static constexpr MultiYieldShape shape{.word = "PressureDependMultiYield",
                                           .entries = sandEntries,
                                           .minimumWords = 18,
                                           .lastLeading = 15,
                                           .surfaceEntry = 15,
                                           .lowerBound = -40,
                                           .lastTrailing = 23,
                                           .lastInUsage = 21};
    const MultiYieldWords read = readMultiYield(args, shape);
    const std::vector<double>& v = read.values;
    const PressureDependMultiYieldParameters parameters{.nd = integerPart(v[0]),
                                                        .rho = v[1],
                                                        .refShearModul = v[2],
                                                        .refBulkModul = v[3],
                                                        .frictionAng = v[4],
                                                        .peakShearStra = v[5],
                                                        .refPress = v[6],
                                                        .pressDependCoe = v[7],
                                                        .phaseTransformAngle = v[8],
                                                        .contractionParam1 = v[9],
                                                        .dilationParam1 = v[10],
                                                        .dilationParam2 = v[11],
                                                        .liquefactionParam1 = v[12],
                                                        .liquefactionParam2 = v[13],
                                                        .liquefactionParam4 = v[14],
                                                        .numberOfYieldSurf = integerPart(v[15]),
                                                        .modulusCurve = read.surfaces,
                                                        .e = v[16],
                                                        .volLimit1 = v[17],
                                                        .volLimit2 = v[18],
                                                        .volLimit3 = v[19],
                                                        .atm = v[20],
                                                        .cohesi = v[21],
                                                        .Hv = v[22],
                                                        .Pv = v[23]};
    return std::make_unique<PressureDependMultiYield>(read.tag, parameters);
}

const Entry sand02Entries[] = {
    {"nd"},
    {"rho"},
    {"refShearModul"},
    {"refBulkModul"},
    {"frictionAng"},
    {"peakShearStra"},
    {"refPress"},
    {"pressDependCoe"},
    {"phaseTransformAngle"},
    {"contractionParam1"},
    {"contractionParam3"},
    {"dilationParam1"},
    {"dilationParam3"},
    {"numberOfYieldSurf (=20)", 20.0},
    {"contractionParam2=5.0", 5.0},
    {"dilationParam2=3.0", 3.0},
    {"liquefactionParam1=1.0", 1.0},
    {"liquefactionParam2=0.0", 0.0},
    {"e (=0.6)", 0.6},
    {"volLimit1 (=0.9)", 0.9},
    {"volLimit2 (=0.02)", 0.02},
    {"volLimit3 (=0.7)", 0.7},
    {"Atmospheric pressure (=101)", 101.0},
    {"cohesi (=.1)", 0.1},
    {"Hv (=0)", 0.0},
    {"Pv (=1.)", 1.0},
};

std::unique_ptr<NDMaterial> createPressureDependMultiYield02(Arguments& args) {
    static constexpr MultiYieldShape shape{.word = "PressureDependMultiYield02",
                                           .entries = sand02Entries,
                                           .minimumWords = 16,
                                           .lastLeading = 13,
                                           .surfaceEntry = 13,
                                           .lowerBound = -100,
                                           .lastTrailing = 25,
                                           .lastInUsage = 23};
    const MultiYieldWords read = readMultiYield(args, shape);
    const std::vector<double>& v = read.values;
    const PressureDependMultiYield02Parameters parameters{.nd = integerPart(v[0]),
                                                          .rho = v[1],
                                                          .refShearModul = v[2],
                                                          .refBulkModul = v[3],
                                                          .frictionAng = v[4],
                                                          .peakShearStra = v[5],
                                                          .refPress = v[6],
                                                          .pressDependCoe = v[7],
                                                          .phaseTransformAngle = v[8],
                                                          .contractionParam1 = v[9],
                                                          .contractionParam3 = v[10],
                                                          .dilationParam1 = v[11],
                                                          .dilationParam3 = v[12],
                                                          .numberOfYieldSurf = integerPart(v[13]),
                                                          .modulusCurve = read.surfaces,
                                                          .contractionParam2 = v[14],
                                                          .dilationParam2 = v[15],
                                                          .liquefactionParam1 = v[16],
                                                          .liquefactionParam2 = v[17],
                                                          .e = v[18],
                                                          .volLimit1 = v[19],
                                                          .volLimit2 = v[20],
                                                          .volLimit3 = v[21],
                                                          .atm = v[22],
                                                          .cohesi = v[23],
                                                          .Hv = v[24],
                                                          .Pv = v[25]};
    return std::make_unique<PressureDependMultiYield02>(read.tag, parameters);
}

std::unique_ptr<NDMaterial> createMultiYieldSurfaceClay(Arguments& args) {
    static constexpr MultiYieldShape shape{.word = "MultiYieldSurfaceClay",
                                           .entries = cohesiveEntries,
                                           .minimumWords = 9,
                                           .lastLeading = 9,
                                           .surfaceEntry = 9,
                                           .lowerBound = -40,
                                           .lastTrailing = -1,
                                           .lastInUsage = 9};
    const MultiYieldWords read = readMultiYield(args, shape);
    return std::make_unique<MultiYieldSurfaceClay>(read.tag, cohesiveParameters(read));
}

std::unique_ptr<NDMaterial> createFluidSolidPorous(Arguments& args) {
    args.check(args.size() >= 6, "WARNING insufficient arguments\n", args.echo(),
               "Want: nDMaterial FluidSolidPorous tag? ", "nd", "? ", "\n", "soilMatTag", "? ",
               "combinedBulkModul", "? ", "\n");
    const int tag = args.integer("WARNING invalid FluidSolidPorous tag", "\n");
    args.setContext("nDMaterial FluidSolidPorous: ", tag, "\n");
    const double nd = args.real("WARNING invalid ", "nd", "\n");
    const double soilMatTag = args.real("WARNING invalid ", "soilMatTag", "\n");
    const double combinedBulkModul = args.real("WARNING invalid ", "combinedBulkModul", "\n");
    args.setContext();
    const NDMaterial& soil = args.found(args.builder().getNDMaterial(integerPart(soilMatTag)),
                                        "WARNING FluidSolidPorous: couldn't get soil material ",
                                        "tagged: ", soilMatTag, "\n");
    args.setContext("nDMaterial FluidSolidPorous: ", tag, "\n");
    const double atm = args.optionalReal(101.0, "WARNING invalid ", "Atmospheric pressure", "\n");
    return std::make_unique<FluidSolidPorousMaterial>(tag, integerPart(nd), soil, combinedBulkModul,
                                                      atm);
}

std::unique_ptr<NDMaterial> VLM_InitialStateAnalysisWrapper(Arguments& args) {
    static bool announced = false;
    if (!std::exchange(announced, true))
        report("InitialStateAnalysisWrapper nDMaterial - keeps the strain of an initial-state "
               "stage through the reset that ends it\n");
    args.useApiMessages();
    args.require(2, "Want: nDMaterial InitialStateAnalysisWrapper tag? nDMatTag? numDim?", "\n");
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
    labels.push_back("HSL void ratio at all P");
    for (int k = 1; k <= 10; ++k)
        labels.push_back("Reference pressure P" + std::to_string(k));
    return labels;
}

std::unique_ptr<NDMaterial> VLM_StressDensityModel(Arguments& args) {
    static bool announced = false;
    if (!std::exchange(announced, true))
        report("StressDensityModel nDMaterial - sand whose stiffness and strength follow its void "
               "ratio and mean stress\n\n");
    const int n = args.remaining();
    if (n < StressDensityModel::requiredConstants + 1) {
        std::string message = "WARNING: Insufficient number of arguments\n";
        const std::vector<std::string> labels = stressDensityLabels();
        for (int k = std::max(n - 1, 0); k < static_cast<int>(labels.size()); ++k)
            message += "Want: nDMaterial StressDensityModel::" + labels[k] + " ?\n";
        fatalError(message);
    }
    const int tag = args.integer("WARNING invalid nDMaterial StressDensity material  tag\n");
    if (n - 1 > StressDensityModel::constantCount)
        fatalError("WARNING ran out of memory for nDMaterial StressDensity material  with tag: ",
                   tag, "\n");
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

std::span<const NDType> soilNDTypes() {
    static const NDType types[] = {
        {{"PressureIndependMultiYield"}, createPressureIndependMultiYield},
        {{"MultiYieldSurfaceClay"}, createMultiYieldSurfaceClay},
        {{"PressureDependMultiYield"}, createPressureDependMultiYield},
        {{"PressureDependMultiYield02"}, createPressureDependMultiYield02},
        {{"FluidSolidPorous"}, createFluidSolidPorous},
        {{"InitialStateAnalysisWrapper"}, VLM_InitialStateAnalysisWrapper},
        {{"StressDensityModel"}, VLM_StressDensityModel},
    };
    return types;
}

} // namespace velmora
