/*
 * Defines the section types whose fibers come from a nested script. Each routine opens a
 * `FiberBlock` on the stack, and `run` evaluates the script and then calls the lambda that makes
 * the section. Since `run` also registers the section, the table lists these routines directly,
 * without `define`.
 */
#include "interpreter/section/FiberBlock.h"
#include "material/section/fiber/FiberSection2d.h"
#include "material/section/fiber/FiberSection2dInt.h"
#include "material/section/fiber/FiberSection2dThermal.h"
#include "material/section/fiber/NDFiberSections.h"

namespace velmora {

namespace {

using Materials = FiberBlock::Materials;

void TclModelBuilder_addFiberSection(Arguments& args) {
    FiberBlock block(args, Materials::Uniaxial);
    block.run([&]() -> SectionPtr {
        const auto fibers = block.gatherFibers("UniaxialMaterial");
        // `gatherFibers` has already rejected dimensions other than 2 and 3, so what falls through
        // here is spatial.
        if (args.ndm() == 2)
            return std::make_unique<FiberSection2d>(block.getTag(), fibers);
        return block.makeSpatialSection(fibers);
    });
}

// `PlanarSection` matters only in a plane model; both instantiations make the same class in a
// spatial one.
template <class PlanarSection>
void TclModelBuilder_addNDFiberSection(Arguments& args) {
    FiberBlock block(args, Materials::ND);
    block.run([&]() -> SectionPtr {
        const auto fibers = block.gatherFibers("NDmaterial");
        if (args.ndm() == 2)
            return std::make_unique<PlanarSection>(block.getTag(), fibers);
        return std::make_unique<NDFiberSection3d>(block.getTag(), fibers);
    });
}

void TclModelBuilder_addFiberSectionThermal(Arguments& args) {
    FiberBlock block(args, Materials::Uniaxial);
    block.run([&]() -> SectionPtr {
        // Fibers with negative area are reported in spatial models only, and they are still kept
        // in the section.
        const auto fibers = block.gatherFibers("material", args.ndm() == 3);
        if (args.ndm() == 2)
            return std::make_unique<FiberSection2dThermal>(block.getTag(), fibers);
        return block.makeSpatialSection(fibers);
    });
}

// Without "-NStrip" the groups keep their defaults; with it, six words have to follow.
FiberSection2dInt::StripGroups readStripGroups(Arguments& args) {
    FiberSection2dInt::StripGroups groups;
    if (!args.accept("-NStrip"))
        return groups;
    const auto group = [&](int& count, double& thickness, const char* countName,
                           const char* thicknessName) {
        count = args.integer("WARNING invalid ", countName, "\n");
        thickness = args.real("WARNING invalid ", thicknessName, "\n");
        args.check(count >= 0, "WARNING invalid ", countName, " - cannot be negative\n");
        // A group with count 0 may have any thickness. "2 0.5 0 0 3 1.0" passes, while a group "2
        // 0" fails.
        args.check(count == 0 || thickness > 0, "WARNING invalid ", thicknessName,
                   " - must be positive\n");
    };
    group(groups.count1, groups.t1, "NStrip1", "t1");
    group(groups.count2, groups.t2, "NStrip2", "t2");
    group(groups.count3, groups.t3, "NStrip3", "t3");
    return groups;
}

void TclModelBuilder_addFiberIntSection(Arguments& args) {
    // Tested before the block opens, so a refused command adds no representation to the builder.
    args.check(args.ndm() == 2, "WARNING section FiberInt is only for plane models\n");
    FiberBlock block(args, Materials::Uniaxial);
    // These words stand between the block's own options and the script, so they are read after the
    // constructor and before `run`.
    const FiberSection2dInt::StripGroups groups = readStripGroups(args);
    block.run([&]() -> SectionPtr {
        const auto fibers = block.gatherFibers("UniaxialMaterial");
        // The Hfibers form a list of their own that `gatherFibers` does not include.
        const auto hFibers = block.representation().takeHFibers();
        return std::make_unique<FiberSection2dInt>(block.getTag(), fibers, hFibers, groups);
    });
}

} // namespace

std::span<const SectionType> fiberBlockTypes() {
    static const SectionType types[] = {
        {{"Fiber", "fiberSec"}, TclModelBuilder_addFiberSection},
        {{"NDFiber"}, TclModelBuilder_addNDFiberSection<NDFiberSection2d>},
        {{"NDFiberWarping"}, TclModelBuilder_addNDFiberSection<NDFiberSectionWarping2d>},
        {{"FiberThermal", "fiberSecThermal"}, TclModelBuilder_addFiberSectionThermal},
        {{"FiberInt"}, TclModelBuilder_addFiberIntSection},
    };
    return types;
}

} // namespace velmora
