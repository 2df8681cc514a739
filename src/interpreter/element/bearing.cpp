// The bearings: two nodes joined by an elastomeric or lead-rubber pad.

#include "element/bearing/ElastomericBearingBoucWen2d.h"
#include "element/bearing/ElastomericBearingBoucWen3d.h"
#include "element/bearing/ElastomericBearingPlasticity2d.h"
#include "element/bearing/ElastomericBearingPlasticity3d.h"
#include "element/bearing/ElastomericBearingUFRP2d.h"
#include "interpreter/element/BearingArguments.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

constexpr MaterialFlag planeMaterials[] = {
    {"-P", "WARNING invalid matTag\n"},
    {"-Mz", "WARNING invalid matTag\n"},
};
constexpr MaterialFlag spaceMaterials[] = {
    {"-P", "WARNING invalid axial matTag\n"},
    {"-T", "WARNING invalid torsional matTag\n"},
    {"-My", "WARNING invalid moment y matTag\n"},
    {"-Mz", "WARNING invalid moment z matTag\n"},
};

std::span<const MaterialFlag> materialFlags(bool inSpace) {
    return inSpace ? std::span<const MaterialFlag>(spaceMaterials)
                   : std::span<const MaterialFlag>(planeMaterials);
}

/// Fails unless at least `least` words follow the type word.
void requireWords(Arguments& args, int least, const char* usage) {
    args.check(args.remaining() >= least, "WARNING insufficient arguments\n", args.echo(), usage);
}

/// The options of the frame, read from the scan's start: "-orient", "-shearDist", "-doRayleigh"
/// and "-mass". In space y is (0, 1, 0) unless given.
BearingFrame::Geometry readFrameOptions(OptionScan& scan, bool inSpace, std::array<int, 2> nodes,
                                        std::initializer_list<std::string_view> orientEnds) {
    BearingFrame::Geometry geometry{nodes};
    if (inSpace)
        geometry.y = {0, 1, 0};
    readOrientation(scan, inSpace, orientEnds, geometry.x, geometry.y);
    scan.real("-shearDist", geometry.shearDistI, "WARNING invalid -shearDist value\n");
    if (scan.has("-doRayleigh"))
        geometry.addRayleigh = 1;
    scan.real("-mass", geometry.mass, "WARNING invalid -mass value\n");
    return geometry;
}

/// Refuses what would give the shear law no finite constants.
void checkShearStiffness(Arguments& args, double kInit, double alpha2, double mu) {
    args.check(kInit > 0, "WARNING kInit must be positive\n");
    args.check(alpha2 == 0 || mu >= 1, "WARNING mu must be at least 1 when alpha2 is not zero\n");
}

/// The values that follow "-iter": the iteration limit and the tolerance.
void readIterationOptions(OptionScan& scan, BoucWen& hysteresis) {
    Arguments& args = scan.arguments();
    scan.each("-iter", 2, [&] {
        hysteresis.maxIter = args.integer("WARNING invalid maxIter\n");
        hysteresis.tol = args.real("WARNING invalid tol\n");
    });
}

void readHysteresisShape(Arguments& args, BoucWen& hysteresis) {
    hysteresis.eta = args.real("WARNING invalid eta\n");
    hysteresis.beta = args.real("WARNING invalid beta\n");
    hysteresis.gamma = args.real("WARNING invalid gamma\n");
}

/// "kInit fy alpha1 alpha2 mu".
ShearStrength::Parameters readShearStrength(Arguments& args) {
    ShearStrength::Parameters shear;
    shear.kInit = args.real("WARNING invalid kInit\n");
    shear.fy = args.real("WARNING invalid fy\n");
    shear.alpha1 = args.real("WARNING invalid alpha1\n");
    shear.alpha2 = args.real("WARNING invalid alpha2\n");
    shear.mu = args.real("WARNING invalid mu\n");
    checkShearStiffness(args, shear.kInit, shear.alpha2, shear.mu);
    return shear;
}

void TclModelBuilder_addElastomericBearing(Arguments& args) {
    constexpr std::string_view type = "elastomericBearing";
    const bool inSpace = readBearingModel(args, type);
    requireWords(args, inSpace ? 16 : 12,
                 inSpace ? "Want: elastomericBearing eleTag iNode jNode kInit fy alpha1 alpha2 mu "
                           "-P matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 "
                           "y3> <-shearDist sDratio> <-mass m>\n"
                         : "Want: elastomericBearing eleTag iNode jNode kInit fy alpha1 alpha2 mu "
                           "-P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist "
                           "sDratio> <-doRayleigh> <-mass m>\n");
    const auto [tag, nodes] = readBearingNodes(args, type, "elastomericBearing element: ");
    const ShearStrength::Parameters shear = readShearStrength(args);

    OptionScan scan(args, args.position());
    const auto materials = readMaterials(scan, materialFlags(inSpace));
    auto geometry = readFrameOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass"});
    std::unique_ptr<Element> element;
    if (inSpace)
        element = std::make_unique<ElastomericBearingPlasticity3d>(tag, shear, std::move(geometry),
                                                                   materials);
    else
        element = std::make_unique<ElastomericBearingPlasticity2d>(tag, shear, std::move(geometry),
                                                                   materials);
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

/// The words that end the values of "-orient" in the commands that take "-iter".
BearingFrame::Geometry readIteratedFrameOptions(OptionScan& scan, bool inSpace,
                                                std::array<int, 2> nodes) {
    return readFrameOptions(scan, inSpace, nodes, {"-shearDist", "-doRayleigh", "-mass", "-iter"});
}

void TclModelBuilder_addElastomericBearingBoucWen(Arguments& args) {
    constexpr std::string_view type = "elastomericBearingBoucWen";
    const bool inSpace = readBearingModel(args, type);
    // In space a complete command has two words more than are asked for; a shorter one fails at
    // the materials.
    requireWords(args, inSpace ? 17 : 15,
                 inSpace ? "Want: elastomericBearingBoucWen eleTag iNode jNode kInit fy alpha eta "
                           "beta gamma -P matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 "
                           "x3> y1 y2 y3> <-shearDist sDratio> <-mass m> <-iter maxIter tol>\n"
                         : "Want: elastomericBearingBoucWen eleTag iNode jNode kInit fy alpha1 "
                           "alpha2 mu eta beta gamma -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 "
                           "y3> <-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter "
                           "tol>\n");
    const auto [tag, nodes] = readBearingNodes(args, type, "elastomericBearingBoucWen element: ");
    const ShearStrength::Parameters shear = readShearStrength(args);
    BoucWen hysteresis;
    readHysteresisShape(args, hysteresis);

    OptionScan scan(args, args.position());
    const auto materials = readMaterials(scan, materialFlags(inSpace));
    auto geometry = readIteratedFrameOptions(scan, inSpace, nodes);
    readIterationOptions(scan, hysteresis);
    std::unique_ptr<Element> element;
    if (inSpace)
        element = std::make_unique<ElastomericBearingBoucWen3d>(tag, shear, hysteresis,
                                                                std::move(geometry), materials);
    else
        element = std::make_unique<ElastomericBearingBoucWen2d>(tag, shear, hysteresis,
                                                                std::move(geometry), materials);
    addElement(args, std::move(element), "WARNING could not add element to the domain\n");
}

void TclModelBuilder_addElastomericBearingUFRP(Arguments& args) {
    constexpr std::string_view type = "elastomericBearingUFRP";
    args.check(args.ndm() == 2,
               "WARNING elastomericBearingUFRP command only works when ndm is 2, "
               "ndm: ",
               args.ndm(), "\n");
    readBearingModel(args, type);
    requireWords(args, 18,
                 "Want: elastomericBearingUFRP eleTag iNode jNode uy a1 a2 a3 a4 a5 b c eta beta "
                 "gamma -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> "
                 "<-doRayleigh> <-mass m> <-iter maxIter tol>\n");
    const auto [tag, nodes] = readBearingNodes(args, type, "elastomericBearingUFRP element: ");
    ElastomericBearingUFRP2d::Parameters parameters;
    auto& [uy, a1, a2, a3, a4, a5, b, c] = parameters;
    uy = args.real("WARNING invalid uy\n");
    a1 = args.real("WARNING invalid a1\n");
    a2 = args.real("WARNING invalid a2\n");
    a3 = args.real("WARNING invalid a3\n");
    a4 = args.real("WARNING invalid a4\n");
    a5 = args.real("WARNING invalid a5\n");
    b = args.real("WARNING invalid b\n");
    c = args.real("WARNING invalid c\n");
    args.check(uy > 0, "WARNING uy must be positive\n");
    BoucWen hysteresis;
    readHysteresisShape(args, hysteresis);

    OptionScan scan(args, args.position());
    const auto materials = readMaterials(scan, planeMaterials);
    auto geometry = readIteratedFrameOptions(scan, false, nodes);
    readIterationOptions(scan, hysteresis);
    addElement(args,
               std::make_unique<ElastomericBearingUFRP2d>(tag, parameters, hysteresis,
                                                          std::move(geometry), materials),
               "WARNING could not add element to the domain\n");
}

} // namespace

std::span<const ElementType> bearingTypes() {
    static const ElementType types[] = {
        {{"elastomericBearing", "elastomericBearingPlasticity"},
         TclModelBuilder_addElastomericBearing},
        {{"elastomericBearingBoucWen"}, TclModelBuilder_addElastomericBearingBoucWen},
        {{"elastomericBearingUFRP"}, TclModelBuilder_addElastomericBearingUFRP},
    };
    return types;
}

} // namespace velmora
