/*
 * Builds a constant table with a row for each nD material class. As blankMultiYield shows, a row
 * holds a family, a class tag and a function that makes a blank object. Most rows come from
 * blank<T>(), which needs only the type, while the multi-yield soils go through blankMultiYield
 * because one routine makes them all from a tag. Building the table makes no material: the
 * functions are only stored, and run when a caller uses a row.
 */
#include "material/nd/adapter/DimensionAdapter.h"
#include "material/nd/adapter/InitStressNDMaterial.h"
#include "material/nd/adapter/PlateMaterials.h"
#include "material/nd/cap/CapPlasticity.h"
#include "material/nd/cap/LinearCap.h"
#include "material/nd/elastic/AcousticMedium.h"
#include "material/nd/elastic/ElasticIsotropicMaterial.h"
#include "material/nd/elastic/ElasticOrthotropicMaterial.h"
#include "material/nd/external/PlaneStressUserMaterial.h"
#include "material/nd/external/ZundMaterial.h"
#include "material/nd/membrane/ConcreteS.h"
#include "material/nd/membrane/FSAM.h"
#include "material/nd/membrane/MaterialCMM.h"
#include "material/nd/membrane/MembranePanel.h"
#include "material/nd/plastic/DruckerPrager.h"
#include "material/nd/plastic/J2Fiber.h"
#include "material/nd/plastic/J2Plasticity.h"
#include "material/nd/plastic/MultiaxialCyclicPlasticity.h"
#include "material/nd/plastic/SimplifiedJ2.h"
#include "material/nd/soil/FluidSolidPorousMaterial.h"
#include "material/nd/soil/InitialStateAnalysisWrapper.h"
#include "material/nd/soil/MultiYieldParameters.h"
#include "material/nd/soil/camclay/BoundingCamClay.h"
#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqCPSP.h"
#include "material/nd/soil/elastic/PressureDependentElastic3D.h"
#include "material/nd/soil/manzari/ManzariDafaliasRO.h"
#include "material/nd/soil/stressdensity/StressDensityModel.h"
#include "persistence/BlankClass.h"

namespace velmora {

namespace {

/// The row of a multi-yield soil, made through its routine.
template <int classTag>
constexpr BlankClass blankMultiYield() {
    // The tag is a template argument, so the lambda uses it without a capture; that lets the
    // lambda turn into a plain function pointer and the row stay a constant. The same tag serves
    // as the row's key and as the maker's argument, so the two cannot differ: for
    // pressureDependMultiYieldTag the row holds that tag and its lambda calls
    // makeBlankMultiYield(pressureDependMultiYieldTag). The explicit return type gives the lambdas
    // one signature, whatever pointer type the routine itself returns.
    return {NDMaterial::family, classTag,
            []() -> std::unique_ptr<MovableObject> { return makeBlankMultiYield(classTag); }};
}

} // namespace

// To add a material, include its header and add one row; the array takes its length from the list,
// so there is no count to keep in step. A soil that makeBlankMultiYield makes needs a
// blankMultiYield row with its tag, not a blank row.
ClassTable ndMaterialClasses() {
    // The rows are static so that they outlive the call, and constexpr so that they are ready
    // before any run-time initialisation that might ask for them. A row that is not a constant
    // expression stops the build here.
    static constexpr BlankClass classes[] = {
        blank<ElasticIsotropicMaterial>(),
        blank<ElasticIsotropicThreeDimensional>(),
        blank<ElasticIsotropicPlaneStress2D>(),
        blank<ElasticIsotropicPlaneStrain2D>(),
        blank<ElasticIsotropicAxiSymm>(),
        blank<ElasticIsotropicPlateFiber>(),
        blank<ElasticIsotropicBeamFiber>(),
        blank<ElasticIsotropicBeamFiber2d>(),
        blank<ElasticOrthotropicMaterial>(),
        blank<ElasticOrthotropicThreeDimensional>(),
        blank<AcousticMedium>(),
        blank<PlateFromPlaneStressMaterial>(),
        blank<PlateRebarMaterial>(),
        blank<PlaneStressUserMaterial>(),
        blank<ZundMaterial01>(),
        blank<ZundMaterial02>(),
        blank<ZundMaterial03>(),
        blank<SimplifiedJ2>(),
        blank<PlaneStressSimplifiedJ2>(),
        blank<J2PlateFibre>(),
        blank<J2BeamFiber2d>(),
        blank<J2ThreeDimensional>(),
        blank<J2PlaneStrain>(),
        blank<J2PlaneStress>(),
        blank<J2AxiSymm>(),
        blank<J2PlateFiber>(),
        blank<DruckerPrager3D>(),
        blank<DruckerPragerPlaneStrain>(),
        blank<InitStressNDMaterial>(),
        blank<CapPlasticity>(),
        blank<MultiaxialCyclicPlasticityPlaneStrain>(),
        blank<MultiaxialCyclicPlasticityAxiSymm>(),
        blank<MultiaxialCyclicPlasticity3D>(),
        blank<LinearCap>(),
        blank<PlaneStressMaterial>(),
        blank<PlateFiberMaterial>(),
        blank<PlaneStrainMaterial>(),
        blank<BeamFiberMaterial>(),
        blank<BeamFiberMaterial2d>(),
        blank<FluidSolidPorousMaterial>(),
        blankMultiYield<pressureIndependMultiYieldTag>(),
        blankMultiYield<pressureDependMultiYieldTag>(),
        blankMultiYield<pressureDependMultiYield02Tag>(),
        blank<InitialStateAnalysisWrapper>(),
        blankMultiYield<multiYieldSurfaceClayTag>(),
        blank<StressDensityModel>(),
        blank<StressDensityModel2D>(),
        blank<StressDensityModel3D>(),
        blank<PressureDependentElastic3D>(),
        blank<ReinforcedConcretePlaneStress>(),
        blank<FAReinforcedConcretePlaneStress>(),
        blank<FAFourSteelRCPlaneStress>(),
        blank<RAFourSteelRCPlaneStress>(),
        blank<PrestressedConcretePlaneStress>(),
        blank<FAPrestressedConcretePlaneStress>(),
        blank<FAFourSteelPCPlaneStress>(),
        blank<RAFourSteelPCPlaneStress>(),
        blank<ConcreteS>(),
        blank<MaterialCMM>(),
        blank<ManzariDafalias>(),
        blank<ManzariDafalias3D>(),
        blank<ManzariDafaliasPlaneStrain>(),
        blank<FSAM>(),
        blank<ManzariDafaliasRO>(),
        blank<ManzariDafalias3DRO>(),
        blank<ManzariDafaliasPlaneStrainRO>(),
        blank<BoundingCamClay>(),
        blank<BoundingCamClay3D>(),
        blank<BoundingCamClayPlaneStrain>(),
        blank<CycLiqCP3D>(),
        blank<CycLiqCPPlaneStrain>(),
        blank<CycLiqCPSP3D>(),
        blank<CycLiqCPSPPlaneStrain>(),
    };
    // Each call hands out the same rows, in the order written above.
    return classes;
}

} // namespace velmora
