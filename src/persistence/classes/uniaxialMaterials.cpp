/*
 * Lists the uniaxial materials in one constant table and hands it out through a single function.
 * The rows run through composites, concretes, devices, elastic, hysteretic, plastic, soil spring,
 * steel and viscous materials, roughly in the order of the includes, with the classes from the
 * external headers set among the steels. The array is the only state, and building it makes no
 * material. A caller first gets the table, then has a blank object made from the row it wants.
 */
#include "material/uniaxial/composite/FatigueMaterial.h"
#include "material/uniaxial/composite/MinMaxMaterial.h"
#include "material/uniaxial/composite/ParallelMaterial.h"
#include "material/uniaxial/composite/PathIndependentMaterial.h"
#include "material/uniaxial/composite/PrestrainedMaterials.h"
#include "material/uniaxial/composite/SeriesMaterial.h"
#include "material/uniaxial/composite/SimpleFractureMaterial.h"
#include "material/uniaxial/concrete/Concrete01.h"
#include "material/uniaxial/concrete/Concrete01WithSITC.h"
#include "material/uniaxial/concrete/Concrete02.h"
#include "material/uniaxial/concrete/Concrete04.h"
#include "material/uniaxial/concrete/Concrete06.h"
#include "material/uniaxial/concrete/confined/ConcreteSakaiKawashima.h"
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete.h"
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete02.h"
#include "material/uniaxial/concrete/cyclic/Concrete07.h"
#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"
#include "material/uniaxial/concrete/damage/ConcreteD.h"
#include "material/uniaxial/concrete/ecc/ECC01.h"
#include "material/uniaxial/concrete/membrane/ConcreteL01.h"
#include "material/uniaxial/concrete/membrane/ConcreteZ01.h"
#include "material/uniaxial/concrete/smooth/SmoothPSConcrete.h"
#include "material/uniaxial/concrete/thermal/Concrete02Thermal.h"
#include "material/uniaxial/concrete/wbeta/ConcretewBeta.h"
#include "material/uniaxial/device/AxialSp.h"
#include "material/uniaxial/device/AxialSpHD.h"
#include "material/uniaxial/device/BilinearOilDamper.h"
#include "material/uniaxial/device/Cast.h"
#include "material/uniaxial/device/HookGap.h"
#include "material/uniaxial/device/ImpactMaterial.h"
#include "material/uniaxial/device/Maxwell.h"
#include "material/uniaxial/device/SelfCenteringMaterial.h"
#include "material/uniaxial/elastic/CableMaterial.h"
#include "material/uniaxial/elastic/ENTMaterial.h"
#include "material/uniaxial/elastic/Elastic2Material.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "material/uniaxial/elastic/ElasticMultiLinear.h"
#include "material/uniaxial/external/MorvekMaterial.h"
#include "material/uniaxial/external/PloskHardeningMaterial.h"
#include "material/uniaxial/hysteretic/Clough.h"
#include "material/uniaxial/hysteretic/ElasticBilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/LimitStateMaterial.h"
#include "material/uniaxial/hysteretic/MultiLinear.h"
#include "material/uniaxial/hysteretic/SAWSMaterial.h"
#include "material/uniaxial/hysteretic/boucwen/BWBN.h"
#include "material/uniaxial/hysteretic/boucwen/BoucWenMaterial.h"
#include "material/uniaxial/hysteretic/imk/Bilin.h"
#include "material/uniaxial/hysteretic/imk/Bilin02.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented02.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPinching.h"
#include "material/uniaxial/plastic/EPPGapMaterial.h"
#include "material/uniaxial/plastic/ElasticPPMaterial.h"
#include "material/uniaxial/plastic/HardeningMaterial.h"
#include "material/uniaxial/plastic/HyperbolicGapMaterial.h"
#include "material/uniaxial/soil/LiquefiableSprings.h"
#include "material/uniaxial/soil/QzSprings.h"
#include "material/uniaxial/soil/pyZOTH.h"
#include "material/uniaxial/steel/Bond_SP01.h"
#include "material/uniaxial/steel/OriginCentered.h"
#include "material/uniaxial/steel/RambergOsgoodSteel.h"
#include "material/uniaxial/steel/Steel01.h"
#include "material/uniaxial/steel/Steel02.h"
#include "material/uniaxial/steel/Steel2.h"
#include "material/uniaxial/steel/doddrestrepo/Dodd_Restrepo.h"
#include "material/uniaxial/steel/embedded/SteelZ01.h"
#include "material/uniaxial/steel/embedded/TendonL01.h"
#include "material/uniaxial/steel/menegotto/Steel03.h"
#include "material/uniaxial/steel/menegotto/SteelMP.h"
#include "material/uniaxial/steel/menegotto/SteelMPF.h"
#include "material/uniaxial/steel/plasticity/UniaxialJ2Plasticity.h"
#include "material/uniaxial/steel/reinforcing/ReinforcingSteel.h"
#include "material/uniaxial/steel/thermal/Steel01Thermal.h"
#include "material/uniaxial/steel/thermal/Steel02Thermal.h"
#include "material/uniaxial/viscous/ViscousDamper.h"
#include "material/uniaxial/viscous/ViscousMaterial.h"
#include "persistence/BlankClass.h"

namespace velmora {

// The includes are no checklist for the rows, because one header can declare several classes.
// ModIMKPinching02, InitStrainMaterial and PySimple1, for example, have rows but no header of
// their own name. A class added to a header that is already included therefore still needs its own
// row here, as the include alone puts nothing in the table. The reverse mistake shows at once: a
// row whose type no header declares does not compile.
ClassTable uniaxialMaterialClasses() {
    // Rows are told apart by type, and many names differ by a character or a suffix: Steel2,
    // Steel02 and Steel02Thermal are three classes, as are Concrete01 and Concrete01WithSITC two.
    // Putting one in place of another still compiles, and would leave one class listed twice and
    // the other without a row. The array is static because the table is used after this function
    // has returned, and constexpr so that the rows exist before any run-time initialisation.
    static constexpr BlankClass classes[] = {
        blank<FatigueMaterial>(),
        blank<MinMaxMaterial>(),
        blank<ParallelMaterial>(),
        blank<PathIndependentMaterial>(),
        blank<InitStrainMaterial>(),
        blank<InitStressMaterial>(),
        blank<SeriesMaterial>(),
        blank<SimpleFractureMaterial>(),
        blank<Concrete01>(),
        blank<Concrete02>(),
        blank<Concrete04>(),
        blank<Concrete06>(),
        blank<Concrete07>(),
        blank<ConcreteCM>(),
        blank<SmoothPSConcrete>(),
        blank<Concrete02Thermal>(),
        blank<ConcreteD>(),
        blank<ECC01>(),
        blank<ConcreteZ01>(),
        blank<ConcreteL01>(),
        blank<Concrete01WithSITC>(),
        blank<ConcretewBeta>(),
        blank<ConcreteSakaiKawashima>(),
        blank<FRPConfinedConcrete>(),
        blank<FRPConfinedConcrete02>(),
        blank<AxialSp>(),
        blank<AxialSpHD>(),
        blank<BilinearOilDamper>(),
        blank<Cast>(),
        blank<HookGap>(),
        blank<ImpactMaterial>(),
        blank<Maxwell>(),
        blank<SelfCenteringMaterial>(),
        blank<CableMaterial>(),
        blank<ENTMaterial>(),
        blank<Elastic2Material>(),
        blank<ElasticMaterial>(),
        blank<ElasticMultiLinear>(),
        blank<Clough>(),
        blank<ElasticBilin>(),
        blank<HystereticMaterial>(),
        blank<LimitStateMaterial>(),
        blank<MultiLinear>(),
        blank<SAWSMaterial>(),
        blank<BoucWenMaterial>(),
        blank<BWBN>(),
        blank<Bilin>(),
        blank<Bilin02>(),
        blank<ModIMKPeakOriented>(),
        blank<ModIMKPeakOriented02>(),
        blank<ModIMKPinching>(),
        blank<ModIMKPinching02>(),
        blank<EPPGapMaterial>(),
        blank<ElasticPPMaterial>(),
        blank<HardeningMaterial>(),
        blank<HyperbolicGapMaterial>(),
        blank<PyLiq1>(),
        blank<PySimple1>(),
        blank<PySimple2>(),
        blank<QzSimple1>(),
        blank<QzSimple2>(),
        blank<TzLiq1>(),
        blank<TzSimple1>(),
        blank<TzSimple2>(),
        blank<pyZOTH>(),
        blank<Bond_SP01>(),
        blank<OriginCentered>(),
        blank<RambergOsgoodSteel>(),
        blank<Steel01>(),
        blank<MorvekBond1Material>(),
        blank<MorvekBond2Material>(),
        blank<MorvekConcr1Material>(),
        blank<MorvekConcr2Material>(),
        blank<MorvekConcr3Material>(),
        blank<MorvekHardeningMaterial>(),
        blank<PlasticDamageMaterial>(),
        blank<PloskHardeningMaterial>(),
        blank<MorvekHyster1Material>(),
        blank<MorvekHyster2Material>(),
        blank<MorvekSteel1Material>(),
        blank<MorvekSteel2Material>(),
        blank<Steel02>(),
        blank<Steel2>(),
        blank<SteelMPF>(),
        blank<Dodd_Restrepo>(),
        blank<SteelMP>(),
        blank<Steel03>(),
        blank<UniaxialJ2Plasticity>(),
        blank<Steel01Thermal>(),
        blank<Steel02Thermal>(),
        blank<SteelZ01>(),
        blank<TendonL01>(),
        blank<ReinforcingSteel>(),
        blank<ViscousDamper>(),
        blank<ViscousMaterial>(),
    };
    // An array cannot be returned by value, so it converts to a ClassTable here. This function
    // neither sorts the rows nor looks for duplicates; it passes them on as written, and the
    // length comes from the list itself.
    return classes;
}

} // namespace velmora
