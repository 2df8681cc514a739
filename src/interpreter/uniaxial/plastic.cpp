/*
 * Turns interpreter words into elastic-plastic, gap and hardening materials. A reader checks how
 * many words there are before taking the tag, then fills the values in the order written and hands
 * the new material to its caller. The table at the end ties command names to the readers.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/plastic/EPPGapMaterial.h"
#include "material/uniaxial/plastic/ElasticPPMaterial.h"
#include "material/uniaxial/plastic/HardeningMaterial.h"
#include "material/uniaxial/plastic/HyperbolicGapMaterial.h"

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_ElasticPPMaterial(Arguments& args) {
    args.useApiMessages();
    // Counted with the tag: 3 words give tag, E and epsP, a fourth adds epsN and a fifth eps0. The
    // words are positional, so eps0 can't be given without epsN.
    args.check(remainingIsOneOf(args, {3, 4, 5}),
               "Invalid #args,  want: uniaxialMaterial ElasticPP $tag $E $epsP <$epsN $eps0>\n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial ElasticPP\n");
    args.setContext("Invalid data for uniaxial ElasticPP ", tag, "\n");
    const double E = args.real();
    const double epsP = args.real();
    // Without its own word the negative yield strain mirrors the positive one: epsP 0.002 gives
    // epsN -0.002.
    const double epsN = args.optionalReal(-epsP);
    const double eps0 = args.optionalReal(0.0);
    return std::make_unique<ElasticPPMaterial>(tag, E, epsP, epsN, eps0);
}

std::unique_ptr<UniaxialMaterial> VLM_EPPGapMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 4, "ElasticPPGap tag? E? fy? gap? <eta?> <damage>");
    const int tag = readMaterialTag(args, "ElasticPPGap", "uniaxialMaterial ElasticPPGap: ");
    EPPGapMaterial::Parameters p;
    readNamed(args, {{"E", p.E}, {"fy", p.fy}, {"gap", p.gap}});
    // Looks at the next word without taking it, so that "damage" right after gap is not read as
    // eta.
    if (args.peek() != "damage")
        readNamed(args, {{"eta", p.eta}});
    p.damage = args.accept("damage");
    return std::make_unique<EPPGapMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_HardeningMaterial(Arguments& args) {
    checkUsage(args, args.remaining() >= 5, "Hardening tag? E? sigmaY? H_iso? H_kin? <eta?>");
    const int tag = readMaterialTag(args, "Hardening", "uniaxialMaterial Hardening: ");
    HardeningMaterial::Parameters p;
    readNamed(
        args,
        {{"E", p.E}, {"sigmaY", p.sigmaY}, {"H_iso", p.Hiso}, {"H_kin", p.Hkin}, {"eta", p.eta}});
    // Runs once every value is in place and before the material is built from them.
    checkLimits(args, "Hardening", tag, HardeningMaterial::parameterLimits(), p);
    return std::make_unique<HardeningMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> TclModelBuilder_addHyperbolicGapMaterial(Arguments& args) {
    // Six words are the tag and the five values below.
    args.require(6, "WARNING insufficient number of arguments\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial tag\n");
    HyperbolicGapMaterial::Parameters p;
    readNamed(args,
              {{"Kmax", p.Kmax}, {"Kur", p.Kur}, {"Rf", p.Rf}, {"Fult", p.Fult}, {"gap", p.gap}});
    return std::make_unique<HyperbolicGapMaterial>(tag, p);
}

} // namespace

std::span<const UniaxialType> plasticUniaxialTypes() {
    static const UniaxialType types[] = {
        {{"ElasticPP"}, VLM_ElasticPPMaterial},
        {{"ElasticPPGap"}, VLM_EPPGapMaterial},
        {{"Hardening"}, VLM_HardeningMaterial},
        {{"HyperbolicGapMaterial"}, TclModelBuilder_addHyperbolicGapMaterial},
    };
    return types;
}

} // namespace velmora
