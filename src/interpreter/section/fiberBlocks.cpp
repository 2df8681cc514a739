#include "interpreter/section/FiberBlock.h"
#include "material/section/fiber/FiberSection2d.h"
#include "material/section/fiber/FiberSection2dThermal.h"
#include "material/section/fiber/NDFiberSections.h"

namespace velmora {

namespace {

using Materials = FiberBlock::Materials;

void TclModelBuilder_addFiberSection(Arguments& args) {
    FiberBlock block(args, Materials::Uniaxial);
    block.run([&]() -> SectionPtr {
        const auto fibers = block.gatherFibers("UniaxialMaterial");
        if (args.ndm() == 2)
            return std::make_unique<FiberSection2d>(block.getTag(), fibers);
        return block.makeSpatialSection(fibers);
    });
}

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
        const auto fibers = block.gatherFibers("material", args.ndm() == 3);
        if (args.ndm() == 2)
            return std::make_unique<FiberSection2dThermal>(block.getTag(), fibers);
        return block.makeSpatialSection(fibers);
    });
}

} // namespace

std::span<const SectionType> fiberBlockTypes() {
    static const SectionType types[] = {
        {{"Fiber", "fiberSec"}, TclModelBuilder_addFiberSection},
        {{"NDFiber"}, TclModelBuilder_addNDFiberSection<NDFiberSection2d>},
        {{"NDFiberWarping"}, TclModelBuilder_addNDFiberSection<NDFiberSectionWarping2d>},
        {{"FiberThermal", "fiberSecThermal"}, TclModelBuilder_addFiberSectionThermal},
    };
    return types;
}

} // namespace velmora
