/*
 * Runs a `section` command whose last word is a script and turns what that script adds into a
 * registered section. The constructor puts an empty representation in the model builder and marks
 * the block as open, `run` evaluates the script, and the nested commands reach the block through
 * `current`. The caller's `build` then collects the fibers with `gatherFibers`, and the destructor
 * closes the block. The open block is a pointer in the interpreter's state, so blocks can nest if
 * they close in reverse order.
 */
#include "interpreter/section/FiberBlock.h"

#include "interpreter/Interpreter.h"
#include "interpreter/model/TclModelBuilder.h"
#include "material/section/fiber/FiberSection3d.h"
#include "material/section/fiber/single/NDFibers.h"
#include "material/section/fiber/single/UniaxialFibers.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"

#include <cmath>

namespace velmora {

namespace {

constexpr const char* usage = "WARNING bad command - want: \nsection fiberSec secTag { \n"
                              "\tpatch <patch arguments> \n\tlayer <layer arguments> \n}\n";

struct OpenBlock : CommandState {
    FiberBlock* block = nullptr;
};

// Returns the pointer itself by reference, so the constructor and destructor assign through it
// while `current` reads it. It is null until a block opens.
FiberBlock*& openBlock(const Arguments& args) {
    return args.interpreter().state<OpenBlock>().block;
}

struct FiberData {
    int materialTag;
    FiberPlace place;
};

/// One entry for each cell and each bar.
std::vector<FiberData> discretise(const Arguments& args, const FiberSectionRepr& representation) {
    std::vector<FiberData> data;
    // Runs before a patch or layer is expanded, so an oversized one fails before its cells are
    // built. With 999,990 single fibers and a patch of 20 cells, the sum is 1,000,010 and the
    // check fails.
    const auto checkRoomFor = [&](long long count) {
        args.check(representation.getNumFibers() + std::ssize(data) + count <= maxFibers,
                   "WARNING unable to allocate fibers \n");
    };
    for (const auto& patch : representation.getPatches()) {
        checkRoomFor(patch->getNumCells());
        const auto cells = patch->getCells();
        // A patch without cells abandons the section, whereas a layer without bars simply adds
        // nothing below.
        args.check(!cells.empty(), "WARNING out of run to create fibers\n");
        for (const auto& cell : cells) {
            const auto [y, z] = cell->getCentroidPosition();
            data.push_back({patch->getMaterialID(), {y, z, cell->getArea()}});
        }
    }
    for (const auto& layer : representation.getReinfLayers()) {
        checkRoomFor(layer->getNumReinfBars());
        for (const ReinfBar& bar : layer->getReinfBars())
            data.push_back({layer->getMaterialID(), {bar.position.y, bar.position.z, bar.area}});
    }
    return data;
}

} // namespace

FiberBlock::FiberBlock(Arguments& args, Materials materials)
    : materials(materials), args(args), enclosing(openBlock(args)) {
    args.require(2, usage);
    tag = args.integer(usage);
    if (args.accept("-GJ"))
        GJ = args.real("WARNING invalid GJ");
    // This comes before the block is marked open. If the tag is refused, the constructor throws,
    // the destructor does not run, and neither the open block nor the representation already under
    // that tag is touched.
    args.check(args.builder().addSectionRepres(std::make_unique<FiberSectionRepr>(tag)) == 0,
               "WARNING - cannot add section representation\n");
    openBlock(args) = this;
}

// Hands the open state back to the enclosing block, or to null at the outermost level. The builder
// is tested because the script may have left the interpreter without one.
FiberBlock::~FiberBlock() {
    openBlock(args) = enclosing;
    if (TclModelBuilder* builder = args.interpreter().builder(); builder && !isBuilt)
        builder->storage<SectionRepres>().removeComponent(tag);
}

// A block with tag 0 counts as not open, so the nested commands fail inside it just as they do
// outside a block.
FiberBlock& FiberBlock::current(const Arguments& args, const char* subcommand) {
    FiberBlock* block = openBlock(args);
    args.check(block && block->tag != 0, "WARNING subcommand '", subcommand,
               "' is only valid inside a 'section' command\n");
    return *block;
}

// It is looked up at each use, because the script may replace the builder.
FiberSectionRepr& FiberBlock::representation() const {
    return args.found(dynamic_cast<FiberSectionRepr*>(args.builder().getSectionRepres(tag)),
                      "WARNING cannot retrieve section\n");
}

// The script has to finish before `build` is called, since `build` reads what the nested commands
// stored. A failure at either step leaves `isBuilt` false, and the destructor then removes the
// representation.
void FiberBlock::run(const std::function<SectionPtr()>& build) {
    args.check(args.interpreter().evaluate(args.word(usage)) == 0,
               "WARNING - error reading information in { } \n");
    // Errors in `build` print their own message first; the catch adds the general one and fails
    // the command again.
    try {
        args.check(addSectionForceDeformation(build()), "WARNING - cannot add section\n");
    } catch (const CommandAbandoned&) {
        args.fail("WARNING - error constructing the section\n");
    }
    isBuilt = true;
}

// `kind` is passed in rather than taken from `materials`, because an Hfiber is uniaxial whatever
// the block holds.
std::unique_ptr<Fiber> FiberBlock::makeFiber(int fiberTag, Materials kind, int materialTag,
                                             const FiberPlace& place,
                                             const char* materialName) const {
    const auto found = [&](auto* material) -> auto& {
        return args.found(material, "WARNING invalid ", materialName, " ID for patch\n");
    };
    const bool isPlanar = args.ndm() == 2;
    // In a plane model z is left out of the test, so a z that is not finite does not reject the
    // fiber there.
    args.check(std::isfinite(place.y) && std::isfinite(place.area) &&
                   (isPlanar || std::isfinite(place.z)),
               "WARNING the location and area of a fiber must be finite\n");
    if (kind == Materials::ND) {
        const NDMaterial& material = found(args.builder().getNDMaterial(materialTag));
        if (isPlanar)
            return std::make_unique<NDFiber2d>(fiberTag, material, place);
        return std::make_unique<NDFiber3d>(fiberTag, material, place);
    }
    const UniaxialMaterial& material = found(getUniaxialMaterial(materialTag));
    if (isPlanar)
        return std::make_unique<UniaxialFiber2d>(fiberTag, material, place);
    return std::make_unique<UniaxialFiber3d>(fiberTag, material, place);
}

// The single fibers keep their places at the front of the list, followed by the cells in patch
// order and then the bars in layer order.
FiberSectionRepr::FiberList FiberBlock::gatherFibers(const char* materialName,
                                                     bool reportsNegativeAreas) const {
    // Comes before `takeFibers`, because the limit on the number of fibers counts the single ones
    // still held by the representation.
    const std::vector<FiberData> data = discretise(args, representation());
    // Has to precede `makeFiber`, which treats any dimension other than 2 as spatial.
    args.check(args.ndm() == 2 || args.ndm() == 3, "WARNING NDM = ", args.ndm(),
               " is imcompatible with available frame elements\n");
    FiberSectionRepr::FiberList fibers = representation().takeFibers();
    for (int fiberTag = 0; const auto& [materialTag, place] : data) {
        fibers.push_back(makeFiber(fiberTag++, materials, materialTag, place, materialName));
        if (reportsNegativeAreas && place.area < 0)
            report("ERROR: ", place.y, " ", place.z, "\n");
    }
    return fibers;
}

// Without "-GJ" the default rigidity of `FiberSection3d` is used. The torsion material is a local
// object that exists only until this method returns.
SectionPtr FiberBlock::makeSpatialSection(Fibers fibers) const {
    const ElasticMaterial torsion(0, GJ.value_or(FiberSection3d::defaultTorsionalRigidity));
    return std::make_unique<FiberSection3d>(tag, fibers, &torsion);
}

} // namespace velmora
