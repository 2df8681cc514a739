/*
 * Lists the section classes in a constant table, along with the parts that sections are built
 * from. Single fibers and the section integrations have rows of their own, next to the elastic,
 * fiber, plate and composite sections. The function keeps no state but the array and makes no
 * object itself.
 */
#include "material/section/composite/GenericSection1d.h"
#include "material/section/composite/ParallelSection.h"
#include "material/section/composite/SectionAggregator.h"
#include "material/section/elastic/ElasticSections.h"
#include "material/section/fiber/FiberSection2d.h"
#include "material/section/fiber/FiberSection2dInt.h"
#include "material/section/fiber/FiberSection2dThermal.h"
#include "material/section/fiber/FiberSection3d.h"
#include "material/section/fiber/NDFiberSections.h"
#include "material/section/fiber/single/NDFibers.h"
#include "material/section/fiber/single/UniaxialFibers.h"
#include "material/section/layout/RCSectionIntegration.h"
#include "material/section/layout/RCTBeamSectionIntegration.h"
#include "material/section/layout/WideFlangeSectionIntegration.h"
#include "material/section/nonlinear/Bidirectional.h"
#include "material/section/nonlinear/Isolator2spring.h"
#include "material/section/shell/ElasticPlateSections.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"
#include "persistence/BlankClass.h"

namespace velmora {

// The 2d and 3d forms of a section or fiber are separate types, and a row for one does not cover
// the other. A header may declare several of them, so including it is not enough: each class needs
// its row.
ClassTable sectionClasses() {
    // The rows must be static, since a local array would end with the call while the caller still
    // uses the table.
    static constexpr BlankClass classes[] = {
        blank<ElasticSection2d>(),
        blank<ElasticSection3d>(),
        blank<ElasticShearSection2d>(),
        blank<ElasticShearSection3d>(),
        blank<ElasticTubeSection3d>(),
        blank<ElasticWarpingShearSection2d>(),
        blank<GenericSection1d>(),
        blank<SectionAggregator>(),
        blank<ParallelSection>(),
        blank<FiberSection2d>(),
        blank<FiberSection3d>(),
        blank<FiberSection2dThermal>(),
        blank<FiberSection2dInt>(),
        blank<NDFiberSection2d>(),
        blank<NDFiberSection3d>(),
        blank<NDFiberSectionWarping2d>(),
        blank<ElasticPlateSection>(),
        blank<ElasticMembranePlateSection>(),
        blank<MembranePlateFiberSection>(),
        blank<LayeredShellFiberSection>(),
        blank<Bidirectional>(),
        blank<Isolator2spring>(),
        blank<UniaxialFiber2d>(),
        blank<UniaxialFiber3d>(),
        blank<NDFiber2d>(),
        blank<NDFiber3d>(),
        blank<WideFlangeSectionIntegration>(),
        blank<RCSectionIntegration>(),
        blank<RCTBeamSectionIntegration>(),
    };
    return classes;
}

} // namespace velmora
