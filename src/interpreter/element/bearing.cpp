// The bearings: two nodes joined by an elastomeric or lead-rubber pad.

#include "element/bearing/ElastomericBearingPlasticity2d.h"
#include "element/bearing/ElastomericBearingPlasticity3d.h"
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
    PlasticShear::Parameters shear;
    shear.kInit = args.real("WARNING invalid kInit\n");
    shear.fy = args.real("WARNING invalid fy\n");
    shear.alpha1 = args.real("WARNING invalid alpha1\n");
    shear.alpha2 = args.real("WARNING invalid alpha2\n");
    shear.mu = args.real("WARNING invalid mu\n");
    checkShearStiffness(args, shear.kInit, shear.alpha2, shear.mu);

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

} // namespace

std::span<const ElementType> bearingTypes() {
    static const ElementType types[] = {
        {{"elastomericBearing", "elastomericBearingPlasticity"},
         TclModelBuilder_addElastomericBearing},
    };
    return types;
}

} // namespace velmora
