#include "interpreter/Banner.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/soil/camclay/BoundingCamClay.h"
#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqCPSP.h"
#include "material/nd/soil/elastic/PressureDependentElastic3D.h"
#include "material/nd/soil/manzari/ManzariDafaliasRO.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace velmora {

namespace {

std::unique_ptr<NDMaterial> createPressureDependentElastic3D(Arguments& args) {
    requireNDWords(args, 4, "PressureDependentElastic3D tag? E? v? rho? <expp? prp? pop?>");
    const int tag = args.integer("WARNING invalid PressureDependentElastic3D tag\n");
    args.setContext("nDMaterial PressureDependentElastic3D: ", tag, "\n");
    PressureDependentElasticParameters p;
    p.E = args.real("WARNING invalid E\n");
    p.v = args.real("WARNING invalid v\n");
    p.rho = args.real("WARNING invalid rho\n");
    p.exp = args.optionalReal(0.6, "WARNING invalid expp\n");
    p.p_ref = args.optionalReal(100, "WARNING invalid prp\n");
    p.p_cutoff = args.optionalReal(0.5, "WARNING invalid pop\n");
    return std::make_unique<PressureDependentElastic3D>(tag, p);
}

/// The options of the sand models: numbers truncated toward zero, kept in eight bits.
std::uint8_t option(double value) {
    return static_cast<std::uint8_t>(static_cast<long long>(std::clamp(value, -1e15, 1e15)));
}

/// Reads the constants of a sand model from `values`, then the options given after them.
void readSandWords(const Vector& values, std::initializer_list<double*> constants,
                   std::initializer_list<double*> leadingOptions, ManzariDafaliasParameters& p) {
    int i = readInOrder(values, leadingOptions, readInOrder(values, constants));
    for (std::uint8_t* field : {&p.IntScheme, &p.TanType, &p.JacoType})
        if (i < values.Size())
            *field = option(values(i++));
    readInOrder(values, {&p.TolF, &p.TolR}, i);
}

/// Refuses a yield cone that does not open: with m at or below 0 no stress under pressure lies on
/// or inside it, and every step would start outside the yield surface. Refuses a tolerance below
/// 0 too, which no iteration meets: each update would spend its whole budget.
void checkSandLimits(const Arguments& args, const char* word, const ManzariDafaliasParameters& p,
                     int tag) {
    args.check(p.m > 0, "WARNING invalid m for nDMaterial ", word, " material with tag: ", tag,
               " - the opening of the yield cone must be above 0\n");
    args.check(p.TolF >= 0 && p.TolR >= 0, "WARNING invalid TolF or TolR for nDMaterial ", word,
               " material with tag: ", tag, " - a tolerance may not be below 0\n");
    // No sand has these: without a shear modulus, a Poisson's ratio that gives a positive bulk
    // modulus or a void ratio above 0, no stress state can be found, and each update of the
    // material spent its whole budget of iterations before failing.
    args.check(ManzariDafalias::isShearModulus(p.G0), "WARNING invalid G0 for nDMaterial ", word,
               " material with tag: ", tag, " - the shear modulus must be above 0\n");
    args.check(ManzariDafalias::isPoissonsRatio(p.nu), "WARNING invalid nu for nDMaterial ", word,
               " material with tag: ", tag, " - Poisson's ratio must lie in (-1, 0.5)\n");
    args.check(ManzariDafalias::isVoidRatio(p.e_init), "WARNING invalid e_init for nDMaterial ",
               word, " material with tag: ", tag, " - a void ratio must be above 0\n");
    args.check(ManzariDafalias::isVoidRatio(p.e0), "WARNING invalid e0 for nDMaterial ", word,
               " material with tag: ", tag, " - a void ratio must be above 0\n");
    // The critical stress ratio in compression, and that in extension (c times it), are above 0.
    args.check(p.Mc > 0, "WARNING invalid Mc for nDMaterial ", word, " material with tag: ", tag,
               " - the critical stress ratio must be above 0\n");
    args.check(p.c > 0, "WARNING invalid c for nDMaterial ", word, " material with tag: ", tag,
               " - the ratio of the critical stress ratios must be above 0\n");
}

/// The words of a Manzari-Dafalias command after its banner: at least `least` of them, the tag,
/// and the values, of which those after the first `most` are not read.
Vector readManzariWords(Arguments& args, const char* word, int least, int most, const char* want,
                        int& tag) {
    const int count = args.remaining();
    args.require(least, want);
    tag = args.integer("WARNING invalid nDMaterial ", word, " material tag\n");
    return args.reals(std::min(count - 1, most), "WARNING invalid material data for nDMaterial ",
                      word, " material  with tag: ", tag, "\n");
}

std::unique_ptr<NDMaterial> VLM_ManzariDafalias(Arguments& args) {
    printBanner("ManzariDafalias nDMaterial - a bounding-surface sand model with fabric "
                "dilatancy, after Dafalias and Manzari (2004)");
    int tag = 0;
    // Words after the five options are not read.
    const Vector v = readManzariWords(
        args, "ManzariDafalias", 19, 23,
        "Want: nDMaterial ManzariDafalias tag? G0? nu? e_init? Mc? c? lambda_c? e0? ksi? P_atm? m? "
        "h0? Ch? nb? A0? nd? z_max? cz? Rho? <IntScheme? TanType? JacoType? TolF? TolR?>\n",
        tag);
    ManzariDafaliasParameters p;
    readSandWords(v,
                  {&p.G0, &p.nu, &p.e_init, &p.Mc, &p.c, &p.lambda_c, &p.e0, &p.ksi, &p.P_atm, &p.m,
                   &p.h0, &p.Ch, &p.nb, &p.A0, &p.nd, &p.z_max, &p.cz, &p.rho},
                  {}, p);
    checkSandLimits(args, "ManzariDafalias", p, tag);
    return std::make_unique<ManzariDafalias>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_ManzariDafaliasRO(Arguments& args) {
    printBanner("ManzariDafaliasRO nDMaterial - the bounding-surface sand model with a "
                "Ramberg-Osgood-type small-strain shear modulus");
    int tag = 0;
    // Words after the six options are not read.
    const Vector v = readManzariWords(
        args, "ManzariDafaliasRO", 22, 27,
        "Want: nDMaterial ManzariDafaliasRO tag? G0? nu? B? a1? gamma1? e_init? Mc? c? lambda_c? "
        "e0? ksi? P_atm? m? h0? Ch? nb? A0? nd? z_max? cz? Rho? <kappa? IntScheme? TanType? "
        "JacoType? TolF? TolR?>\n",
        tag);
    ManzariDafaliasROParameters p;
    p.TolF = p.TolR = 1e-7;
    readSandWords(v, {&p.G0, &p.nu,       &p.B,  &p.a1,  &p.gamma1, &p.e_init, &p.Mc,
                      &p.c,  &p.lambda_c, &p.e0, &p.ksi, &p.P_atm,  &p.m,      &p.h0,
                      &p.Ch, &p.nb,       &p.A0, &p.nd,  &p.z_max,  &p.cz,     &p.rho},
                  {&p.kappa}, p);
    // The modulus is reduced at most by the factor 1 + (1/a1 - 1) kappa, which an a1 above 1 makes
    // less than one.
    args.check(p.a1 > 0 && p.a1 <= 1, "WARNING invalid a1 for nDMaterial ManzariDafaliasRO ",
               "material with tag: ", tag, " - a1 must be above 0 and at most 1\n");
    checkSandLimits(args, "ManzariDafaliasRO", p, tag);
    return std::make_unique<ManzariDafaliasRO>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_BoundingCamClay(Arguments& args) {
    printBanner("BoundingCamClay nDMaterial - a bounding-surface Cam-clay model after Borja, Lin "
                "and Montans (2001)");
    args.require(10, "Want: nDMaterial BoundingCamClay tag? massDensity? C? bulk? OCR? mu_o? "
                     "alpha? lambda? h? m?\n");
    const int tag = args.integer("WARNING invalid nDMaterial BoundingCamClay material tag\n");
    const Vector v = args.reals(9,
                                "WARNING invalid material data for nDMaterial BoundingCamClay "
                                "material with tag: ",
                                tag, "\n");
    const BoundingCamClayParameters p{v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8)};
    return std::make_unique<BoundingCamClay>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_CycLiqCP(Arguments& args) {
    printBanner("CycLiqCP nDMaterial - a cyclic-liquefaction sand model, after Wang, Zhang and "
                "Wang (2014), Soil Dynamics and Earthquake Engineering 58");
    const int count = args.remaining();
    args.require(12, "Want: nDmaterial CycLiqCP tag? G0? kappa? h? Mfc? dre1? Mdc? dre2? rdr? eta? "
                     "dir? ein? <rho?>\n");
    const int tag = args.integer("WARNING invalid nDMaterial CycLiqCP material  tag\n");
    const Vector v =
        args.reals(count == 12 ? 11 : 12,
                   "WARNING invalid material data for nDMaterial CycLiqCP  with tag: ", tag, "\n");
    CycLiqCPParameters p;
    readInOrder(v, {&p.G0, &p.kappa, &p.h, &p.Mfc, &p.dre1, &p.Mdc, &p.dre2, &p.rdr, &p.eta, &p.dir,
                    &p.ein, &p.rho});
    return std::make_unique<CycLiqCP>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_CycLiqCPSP(Arguments& args) {
    printBanner("CycLiqCPSP nDMaterial - a cyclic-liquefaction sand model with a state parameter, "
                "after Wang, Zhang and Wang (2014), Soil Dynamics and Earthquake Engineering 58");
    const int count = args.remaining();
    args.require(16, "Want: nDmaterial CycLiqCPSP tag? G0? kappa? h? M? dre1? dre2? rdr? eta? dir? "
                     "lamdac? ksi? e0? nb? nd? ein? <rho?>\n");
    const int tag = args.integer("WARNING invalid nDMaterial CycLiqCPSP material  tag\n");
    const Vector v = args.reals(count == 16 ? 15 : 16,
                                "WARNING invalid material data for nDMaterial CycLiqCPSP  with "
                                "tag: ",
                                tag, "\n");
    CycLiqCPSPParameters p;
    readInOrder(v, {&p.G0, &p.kappa, &p.h, &p.M, &p.dre1, &p.dre2, &p.rdr, &p.eta, &p.dir,
                    &p.lamdac, &p.ksi, &p.e0, &p.nb, &p.nd, &p.ein, &p.rho});
    p.Mdc = p.M;
    return std::make_unique<CycLiqCPSP>(tag, p);
}

} // namespace

std::span<const NDType> soilPrototypeNDTypes() {
    static const NDType types[] = {
        {{"PressureDependentElastic3D"}, createPressureDependentElastic3D},
        {{"ManzariDafalias"}, VLM_ManzariDafalias},
        {{"ManzariDafaliasRO"}, VLM_ManzariDafaliasRO},
        {{"BoundingCamClay"}, VLM_BoundingCamClay},
        {{"CycLiqCP"}, VLM_CycLiqCP},
        {{"CycLiqCPSP"}, VLM_CycLiqCPSP},
    };
    return types;
}

} // namespace velmora
