#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/device/AxialSp.h"
#include "material/uniaxial/device/AxialSpHD.h"
#include "material/uniaxial/device/BilinearOilDamper.h"
#include "material/uniaxial/device/Cast.h"
#include "material/uniaxial/device/HookGap.h"
#include "material/uniaxial/device/ImpactMaterial.h"
#include "material/uniaxial/device/Maxwell.h"
#include "material/uniaxial/device/SelfCenteringMaterial.h"

namespace velmora {

namespace {

/// The bearing axial springs: tag, sce, fty and fcy, then the optional values while words remain,
/// each read into `p`.
template <class Material>
std::unique_ptr<UniaxialMaterial>
readAxialSpring(Arguments& args, const typename Material::Parameters& p,
                std::initializer_list<NamedValue> values, const char* want) {
    const char* name = Material::classType;
    const int most = 1 + static_cast<int>(values.size());
    args.check(args.remaining() >= 4 && args.remaining() <= most, invalidNumberOfArguments,
               args.echo(), want);
    const int tag = args.integer("WARNING invalid ", name, " tag\n", args.echo(), want);
    for (auto [label, value] : values) {
        if (!args.more())
            break;
        value =
            args.real("WARNING invalid ", label, "\n", name, ": ", tag, "\n", args.echo(), want);
    }
    args.check(p.sce != 0, "WARNING invalid sce: 0 divides\n", name, ": ", tag, "\n", args.echo(),
               want);
    return std::make_unique<Material>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_AxialSp(Arguments& args) {
    AxialSp::Parameters p;
    return readAxialSpring<AxialSp>(
        args, p,
        {{"sce", p.sce},
         {"fty", p.fty},
         {"fcy", p.fcy},
         {"bte", p.bte},
         {"bty", p.bty},
         {"bcy", p.bcy},
         {"fcr", p.fcr}},
        "WANT: AxialSp tag? sce? fty? fcy? <bte?> <bty?> <bcy?> <fcr?>\n");
}

std::unique_ptr<UniaxialMaterial> VLM_AxialSpHD(Arguments& args) {
    AxialSpHD::Parameters p;
    return readAxialSpring<AxialSpHD>(
        args, p,
        {{"sce", p.sce},
         {"fty", p.fty},
         {"fcy", p.fcy},
         {"bte", p.bte},
         {"bty", p.bty},
         {"bth", p.bth},
         {"bcy", p.bcy},
         {"fcr", p.fcr},
         {"ath", p.ath}},
        "WANT: AxialSpHD tag? sce? fty? fcy? <bte?> <bty?> <bth?> <bcy?> <fcr?> <ath?>\n");
}

std::unique_ptr<UniaxialMaterial> VLM_HookGap(Arguments& args) {
    args.useApiMessages();
    args.require(3, "Invalid #args,  want: uniaxialMaterial Elastic tag? E? gap? ... \n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial HookGapMaterial\n");
    args.setContext("Invalid data for uniaxialMaterial HookGap ", tag, "\n");
    HookGap::Parameters p;
    p.E = args.real();
    if (args.remaining() >= 2) {
        p.gapN = args.real();
        p.gapP = args.real();
    } else {
        p.gapP = args.real();
        p.gapN = -p.gapP;
    }
    return std::make_unique<HookGap>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ImpactMaterial(Arguments& args) {
    args.useApiMessages();
    args.require(5, "WARNING incorrect num args want: uniaxialMaterial ImpactMaterial ?tag $K1 "
                    "$K2 $Delta_y $gap\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial ImpactMaterial tag\n");
    args.setContext("WARNING invalid double data: for ImpactMaterial tag: ", tag, "\n");
    ImpactMaterial::Parameters p;
    p.K1 = args.real();
    p.K2 = args.real();
    p.Delta_y = args.real();
    p.gap = args.real();
    return std::make_unique<ImpactMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Maxwell(Arguments& args) {
    printBanner("Maxwell: a spring and a dashpot in series, relaxing over each time step");
    args.useApiMessages();
    args.check(remainingIsOneOf(args, {5, 6}),
               "Invalid #args for command uniaxialMaterial Maxwell\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial  Maxwell tag\n");
    args.setContext("Invalid Args want: uniaxialMaterial Maxwell tag? K? C? Alpha? Length L?\n");
    Maxwell::Parameters p;
    p.K = args.real();
    p.C = args.real();
    p.Alpha = args.real();
    p.Length = args.real();
    if (args.more()) {
        const std::string_view option = args.word();
        p.returnD = option == "-returnD" || option == "-D";
    }
    return std::make_unique<Maxwell>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_SelfCenteringMaterial(Arguments& args) {
    constexpr const char* usage =
        "SelfCentering tag? k1? k2? ActF? beta? <SlipDef? BearDef? rBear?>";
    checkUsage(args, args.remaining() >= 5, usage);
    // SlipDef and BearDef without rBear.
    checkUsage(args, args.remaining() != 7, usage, invalidNumberOfArguments);
    const int tag = readMaterialTag(args, "SelfCentering", "uniaxialMaterial SelfCentering: ");
    SelfCenteringMaterial::Parameters p;
    p.k1 = args.real("WARNING invalid k1\n");
    p.k2 = args.real("WARNING invalid k2\n");
    p.ActF = args.real("WARNING invalid ActF\n");
    p.beta = args.real("WARNING invalid beta\n");
    if (args.more())
        p.SlipDef = args.real("WARNING invalid SlipDef\n");
    if (args.more()) {
        p.BearDef = args.real("WARNING invalid BearDef\n");
        p.rBear = args.real("WARNING invalid rBear\n");
    }
    auto material = std::make_unique<SelfCenteringMaterial>(tag, p);
    while (args.more())
        args.skip();
    return material;
}

std::unique_ptr<UniaxialMaterial> VLM_Cast(Arguments& args) {
    printBanner("Cast: a cast-steel yielding fuse of tapered fingers");
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  Cast Fuse tag\n");
    args.setContext("Invalid Args want: uniaxialMaterial CastFuse tag? NLegs? bo? h? Fy? E? L? b? "
                    "R0? cR1? cR2? a1? a2? a3? a4?");
    Cast::Parameters p;
    for (double* value : {&p.NLegs, &p.bo, &p.h, &p.Fy, &p.E, &p.L, &p.b, &p.R0, &p.cR1, &p.cR2,
                          &p.a1, &p.a2, &p.a3, &p.a4})
        *value = args.real();
    return std::make_unique<Cast>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_BilinearOilDamper(Arguments& args) {
    printBanner("BilinearOilDamper: an oil damper with a relief valve in series with a spring");
    constexpr const char* usage = " K? C? <Fr? p?> <LGap?> <NM? RelTol? AbsTol? MaxHalf?>\n";
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  BilinearOilDamper tag\n");
    args.check(remainingIsOneOf(args, {2, 4, 5, 9}),
               "Invalid #args, want: uniaxialMaterial BilinearOilDamper ", tag, usage);
    BilinearOilDamper::Parameters p;
    readAvailable(args, {&p.K, &p.C, &p.Fr, &p.p, &p.LGap, &p.NM, &p.RelTol, &p.AbsTol, &p.MaxHalf},
                  "Invalid #args want: uniaxialMaterial BilinearOilDamper ", tag, usage);
    return std::make_unique<BilinearOilDamper>(tag, p);
}

} // namespace

std::span<const UniaxialType> deviceUniaxialTypes() {
    static const UniaxialType types[] = {
        {{"AxialSp"}, VLM_AxialSp},
        {{"AxialSpHD"}, VLM_AxialSpHD},
        {{"BilinearOilDamper"}, VLM_BilinearOilDamper},
        {{"Cast", "CastFuse"}, VLM_Cast},
        {{"HookGap"}, VLM_HookGap},
        {{"ImpactMaterial", "Impact"}, VLM_ImpactMaterial},
        {{"Maxwell", "MaxwellMaterial"}, VLM_Maxwell},
        {{"SelfCentering"}, VLM_SelfCenteringMaterial},
    };
    return types;
}

} // namespace velmora
