/*
 * Turns the words of a uniaxialMaterial command into hysteretic material objects. The table from
 * hystereticTypes pairs type words with readers; a reader takes the tag and the numbers from
 * Arguments, fills a parameter struct or a Vector and returns the new material to its caller as a
 * unique_ptr. Arguments is the state that the helpers share: a read moves it forward, so the order
 * of the reads is the grammar of the command, and remaining() counts the tag only until the tag
 * has been read. Refusals go through args.check and args.fail, and the code after them relies on
 * those calls not returning when the input is bad. Models with close siblings share one reader or
 * layout helper, so a change there reaches each of them.
 */
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/DamageModel.h"
#include "material/uniaxial/hysteretic/Clough.h"
#include "material/uniaxial/hysteretic/ElasticBilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/LimitStateMaterial.h"
#include "material/uniaxial/hysteretic/MultiLinear.h"
#include "material/uniaxial/hysteretic/Pinching.h"
#include "material/uniaxial/hysteretic/SAWSMaterial.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"
#include "material/uniaxial/hysteretic/boucwen/BWBN.h"
#include "material/uniaxial/hysteretic/boucwen/BoucWenMaterial.h"
#include "material/uniaxial/hysteretic/coldformed/ColdFormedPanel.h"
#include "material/uniaxial/hysteretic/damage/Bilinear.h"
#include "material/uniaxial/hysteretic/imk/Bilin.h"
#include "material/uniaxial/hysteretic/imk/Bilin02.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPeakOriented02.h"
#include "material/uniaxial/hysteretic/imk/ModIMKPinching.h"
#include "material/uniaxial/hysteretic/pinching/BarSlipMaterial.h"
#include "material/uniaxial/hysteretic/pinching/Pinching4Material.h"
#include "material/uniaxial/hysteretic/resilience/ResilienceLow.h"
#include "material/uniaxial/hysteretic/resilience/ResilienceMaterialHR.h"

#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Reads one side of the backbone without naming the number that failed; readNamedEnvelope is the
// variant whose messages do. The side takes six numbers with three points and four with two.
TrilinearEnvelope readEnvelope(Arguments& args, bool hasThreePoints) {
    // The braces matter: a braced list is evaluated from left to right, so the stress is read
    // before the strain. Plain function arguments would leave that order to the compiler.
    const auto readPoint = [&args] { return TrilinearEnvelope::Point{args.real(), args.real()}; };
    // The points are read in order for the same reason, as this too is a braced list.
    if (hasThreePoints)
        return {readPoint(), readPoint(), readPoint()};
    return {readPoint(), readPoint()};
}

std::unique_ptr<UniaxialMaterial> VLM_HystereticMaterial(Arguments& args) {
    args.useApiMessages();
    // Taken before the tag is read, so the tag is in the count: 1 tag + 12 envelope numbers + 4
    // pinching and damage numbers make 17, and beta makes 18. With two points per side the
    // envelopes take 8, which gives 13 or 14.
    const bool hasThreePoints = remainingIsOneOf(args, {17, 18});
    args.check(
        hasThreePoints || remainingIsOneOf(args, {13, 14}),
        "Want: uniaxialMaterial Hysteretic tag? mom1p? rot1p? mom2p? rot2p? <mom3p? rot3p?> \nmom1n? rot1n? mom2n? rot2n? <mom3n? rot3n?> pinchX? pinchY? damfc1? damfc2? <beta?>");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Hysteretic\n");
    args.setContext("Invalid data for uniaxial Hysteretic ", tag, "\n");
    HystereticMaterial::Parameters p;
    // The positive side stands first in the command, so these two calls cannot change places.
    p.positive = readEnvelope(args, hasThreePoints);
    p.negative = readEnvelope(args, hasThreePoints);
    // Four or five numbers are left here, as the count was checked above. With four, beta is the
    // one without a number and keeps the value that Parameters gives it.
    readAvailable(args, {&p.pinchX, &p.pinchY, &p.damfc1, &p.damfc2, &p.beta});
    auto material = std::make_unique<HystereticMaterial>(tag, p);
    // The two-point form echoes the positive side as three points, stresses first and then
    // strains, which shows the third point that the envelope holds for it. The three-point form
    // prints nothing.
    if (!hasThreePoints) {
        const TrilinearEnvelope& side = p.positive;
        report(side.point(0).stress, " ", side.point(1).stress, " ", side.point(2).stress, " ",
               side.point(0).strain, " ", side.point(1).strain, " ", side.point(2).strain, "\n");
    }
    return material;
}

/// Reads the points of one side, each as its stress and strain; a two-point side holds its last
/// point twice.
TrilinearEnvelope readNamedEnvelope(Arguments& args, bool hasThreePoints, const char* side) {
    const auto readPoint = [&](int number) {
        // Builds the suffix of the message: number 2 and side "n" give "2n", so a bad word is
        // reported as mom2n or rot2n.
        const std::string index = std::to_string(number) + side;
        // The stress goes into a variable of its own so that it is read before the strain that
        // follows it in the command.
        const double stress = args.real("WARNING invalid mom", index, "\n");
        return TrilinearEnvelope::Point{stress, args.real("WARNING invalid rot", index, "\n")};
    };
    // Both points are read before the form is looked at, since either form has them and the
    // two-point form needs the second one twice.
    const auto first = readPoint(1);
    const auto second = readPoint(2);
    if (!hasThreePoints)
        return {first, second, second};
    return {first, second, readPoint(3)};
}

std::unique_ptr<UniaxialMaterial> VLM_LimitStateMaterial(Arguments& args) {
    using Form = LimitStateMaterial::Parameters::Form;
    // Kept in a variable because the reads below lower remaining(), while the choice of form, beta
    // and curve depends on the full number of words, tag included.
    const int count = args.remaining();
    // The counts are 1 tag + 8 or 12 envelope numbers + 4 more, which is 13 or 17; beta makes 14
    // or 18. A curve needs three points and beta: 18 + curveTag + curveType = 20, and a degrade
    // option makes 21.
    args.check(remainingIsOneOf(args, {13, 14, 17, 18, 20, 21}), insufficientArguments, args.echo(),
               "Want: uniaxialMaterial LimitState tag? mom1p? rot1p? mom2p? rot2p? mom3p? rot3p? ",
               "\nmom1n? rot1n? mom2n? rot2n? mom3n? rot3n? pinchX? pinchY? damfc1? damfc2? beta? ",
               "\n<curveTag? curveType?>");
    // Compares with the smallest count of the form. This holds only because the check above lets
    // no count between 14 and 17 through.
    const bool hasThreePoints = count >= 17;
    const bool hasCurve = count >= 20;
    const int tag = args.integer("WARNING invalid uniaxialMaterial LimitState tag\n");
    args.setContext("LimitState material: ", tag, "\n");
    LimitStateMaterial::Parameters p;
    // The form is stored beside the envelopes because a two-point side repeats its second point,
    // so the points alone would not tell the material which form was given.
    p.form = hasThreePoints ? Form::ThreePoint : Form::TwoPoint;
    p.positive = readNamedEnvelope(args, hasThreePoints, "p");
    p.negative = readNamedEnvelope(args, hasThreePoints, "n");
    p.pinchX = args.real("WARNING invalid pinchX\n");
    p.pinchY = args.real("WARNING invalid pinchY\n");
    p.damfc1 = args.real("WARNING invalid damfc1\n");
    p.damfc2 = args.real("WARNING invalid damfc2\n");
    // Without a curve an even count means that beta is there: 14 and 18 have it, 13 and 17 do not.
    // The parity says nothing once a curve is given, as 21 is odd and still holds beta, hence the
    // second condition.
    if (count % 2 == 0 || hasCurve)
        p.beta = args.real("WARNING invalid beta\n");
    // The short forms end here, with all their words read. What follows applies to counts of 20
    // and 21.
    if (!hasCurve)
        return std::make_unique<LimitStateMaterial>(tag, p);

    const int curveTag = args.integer("WARNING invalid tag for LimitCurve (curveTag)\n");
    // The curve has to exist before the material that refers to it, so the command that defines it
    // must come earlier in the input.
    const LimitCurve* curve = getLimitCurve(curveTag);
    if (!curve) {
        // Drops the context set after the tag, because the message below names the material
        // itself.
        args.setContext();
        args.fail("WARNING limit curve does not exist\n", "limit curve: ", curveTag,
                  "\nLimitStateMaterial: ", tag, "\n");
    }
    const int curveType = args.integer("WARNING invalid curveType\n");
    // Present only with 21 words; with 20 the option is 0 and the material is built without
    // degrading.
    const int degrade = args.optionalInteger(0, "WARNING invalid degrade option\n");
    // Dereferencing curve relies on args.fail having left the function when it was null. Only a
    // degrade option of exactly 1 turns the last argument on; 2 or -1 count as off.
    return std::make_unique<LimitStateMaterial>(tag, p, *curve, curveType, degrade == 1);
}

/// Writes the line that names a model, the first time its word is used in the process.
void announceOnce(bool& announced, const char* line) {
    // The exchange sets the flag and gives back its former value in one step, so the line comes
    // out on the first call only. The flag belongs to the caller, which keeps it in a static of
    // its own: two models announce themselves independently. Callers announce before they check
    // their words, so a refused command also uses up the announcement.
    if (!std::exchange(announced, true))
        report(line);
}

/// Refuses the values that leave a divisor of the bilinear IMK model at zero: the elastic
/// stiffness, a post-capping deformation, and a hardening slope equal to the post-capping one.
void refuseDegenerateBilin(Arguments& args, const BilinParameters& p, const char* name) {
    // Stands first because both capping ratios below divide by Ke. The two deformation checks come
    // before them for the same reason.
    args.check(p.Ke > 0, "WARNING uniaxialMaterial ", name, ": Ke must be positive, got ", p.Ke,
               "\n");
    args.check(p.Thetapc_pos != 0, "WARNING uniaxialMaterial ", name,
               ": Thetapc_pos must not be 0\n");
    args.check(p.Thetapc_neg != 0, "WARNING uniaxialMaterial ", name,
               ": Thetapc_neg must not be 0\n");
    // Slope ratios are compared after modify has been applied for nFactor, and the elastic
    // stiffness is scaled by 1 + nFactor to go with them.
    const StiffnessAmplification n{p.nFactor};
    const double kel = (1 + p.nFactor) * p.Ke;
    // The post-capping line falls from the capping force to zero over Thetapc_pos, and its slope
    // is expressed as a ratio of Ke. For example, with nFactor 0, Ke 100, My_pos 10, Thetap_pos
    // 0.05, Thetapc_pos 0.2 and a modified AsPos of 0.02, the capping force is 0.05 * 100 * 0.02 +
    // 10 = 10.1 and the ratio is -10.1 / (100 * 0.2) = -0.505.
    const double capPos =
        -(p.Thetap_pos * kel * n.modify(p.AsPos) + p.My_pos) / (p.Ke * p.Thetapc_pos);
    // My_neg is subtracted because it is expected with a negative sign: -10 then adds 10 to the
    // force, and a side that mirrors the positive one gets the same ratio, -0.505 in the example
    // above.
    const double capNeg =
        -(p.Thetap_neg * kel * n.modify(p.AsNeg) - p.My_neg) / (p.Ke * p.Thetapc_neg);
    // Both ratios pass through modify before they are compared, as the slopes that must differ are
    // the amplified ones. Comparing the raw numbers would test a different condition.
    args.check(n.modify(p.AsPos) != n.modify(capPos), "WARNING uniaxialMaterial ", name,
               ": AsPos equals the post-capping ratio ", capPos, "\n");
    args.check(n.modify(p.AsNeg) != n.modify(capNeg), "WARNING uniaxialMaterial ", name,
               ": AsNeg equals the post-capping ratio ", capNeg, "\n");
}

/// Reads the parameters of either class of the bilinear IMK model; `name` is its type word.
template <class Law>
std::unique_ptr<UniaxialMaterial> readBilinModel(Arguments& args, const std::string& name,
                                                 bool refuseDegenerate) {
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  ", name, " tag\n");
    // Counted after the tag, unlike in the Hysteretic reader: 23 numbers, or 24 with nFactor.
    const int count = args.remaining();
    const std::string usage =
        "Invalid Args want: uniaxialMaterial " + name +
        " tag? Ke? AsPos? AsNeg? My_pos? My_neg? LamdaS? "
        "LamdaD?  LamdaA? LamdaK? Cs? Cd? Ca? Ck? Thetap_pos? Thetap_neg? Thetapc_pos? "
        "Thetapc_neg?KPos? ";
    args.check(count == 23 || count == 24, usage,
               "KNeg? Thetau_pos? Thetau_neg? PDPlus?  PDNeg?  <nFactor?> \n");
    // Reads all the numbers in one call, so a bad one is answered with the whole usage text and
    // not with its own name. The two endings differ only in the blank before the line break.
    const Vector v =
        args.reals(count, usage,
                   count == 23 ? "KNeg? Thetau_pos? Thetau_neg? PDPlus?  PDNeg? <nFactor?> \n"
                               : "KNeg? Thetau_pos? Thetau_neg? PDPlus?  PDNeg? <nFactor?>\n");
    typename Law::Parameters p;
    // The indices follow the order of the usage text above. A parameter inserted there shifts the
    // indices after it, the two counts in the check and the one that guards nFactor.
    p.Ke = v(0);
    p.AsPos = v(1);
    p.AsNeg = v(2);
    p.My_pos = v(3);
    p.My_neg = v(4);
    p.LamdaS = v(5);
    p.LamdaD = v(6);
    p.LamdaA = v(7);
    p.LamdaK = v(8);
    p.Cs = v(9);
    p.Cd = v(10);
    p.Ca = v(11);
    p.Ck = v(12);
    p.Thetap_pos = v(13);
    p.Thetap_neg = v(14);
    p.Thetapc_pos = v(15);
    p.Thetapc_neg = v(16);
    p.KPos = v(17);
    p.KNeg = v(18);
    p.Thetau_pos = v(19);
    p.Thetau_neg = v(20);
    p.PDPlus = v(21);
    p.PDNeg = v(22);
    // v has exactly count entries, so index 23 exists only in the longer form. Otherwise nFactor
    // keeps the default of Parameters, and that default is what the divisor checks then use.
    if (count == 24)
        p.nFactor = v(23);
    // An ordinary if, so the call is compiled for both laws, and the Parameters of each must be
    // usable as BilinParameters. Only Bilin02 asks for the checks at run time.
    if (refuseDegenerate)
        refuseDegenerateBilin(args, p, name.c_str());
    return std::make_unique<Law>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Bilin(Arguments& args) {
    static bool announced = false;
    announceOnce(announced,
                 "Modified Ibarra-Medina-Krawinkler Model with Bilinear Hysteretic Response\n");
    return readBilinModel<Bilin>(args, "Bilin", false);
}

std::unique_ptr<UniaxialMaterial> VLM_Bilin02(Arguments& args) {
    static bool announced = false;
    announceOnce(announced,
                 "Modified Ibarra-Medina-Krawinkler Model with Bilinear Hysteretic Response\n"
                 "Calibrated for concrete and steel plastic-hinge members after Lignos and "
                 "Krawinkler\n");
    return readBilinModel<Bilin02>(args, "Bilin02", true);
}

std::unique_ptr<UniaxialMaterial> VLM_ModIMKPeakOriented(Arguments& args) {
    static bool announced = false;
    announceOnce(
        announced,
        "Modified Ibarra-Medina-Krawinkler Model with Peak-Oriented Hysteretic Response\n");
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  ModIMKPeakOriented tag\n");
    const int count = args.remaining();
    const char* usage =
        "Invalid Args want: uniaxialMaterial ModIMKPeakOriented tag? Ke?, alfaPos?, "
        "alfaNeg?, My_pos?, My_neg?"
        "Ls?, Ld?, La?, Lk?, Cs?, Cd?, Ca?, Ck?, thetaPpos?, thetaPneg?, "
        "thetaPCpos?, thetaPCneg? "
        "ResfacPos?, ResfacNeg?, fracDispPos?, fracDispNeg?,DPos?, DNeg?, <nFactor?>";
    args.check(count == 23 || count == 24, usage);
    const Vector v = args.reals(count, usage);
    ModIMKPeakOriented::Parameters p;
    // The table holds the addresses of the fields in the order of the command, so position i takes
    // number i. Reordering the entries would put numbers into the wrong parameters without any
    // message, since they are all doubles.
    double* const order[] = {
        &p.Ke,        &p.alfaPos,     &p.alfaNeg,     &p.My_pos,     &p.My_neg,     &p.Ls,
        &p.Ld,        &p.La,          &p.Lk,          &p.Cs,         &p.Cd,         &p.Ca,
        &p.Ck,        &p.thetaPpos,   &p.thetaPneg,   &p.thetaPCpos, &p.thetaPCneg, &p.ResfacPos,
        &p.ResfacNeg, &p.fracDispPos, &p.fracDispNeg, &p.DPos,       &p.DNeg,       &p.nFactor};
    // Runs to count and not to the size of the table: with 23 numbers the last entry, nFactor, is
    // not touched and keeps its default.
    for (int i = 0; i < count; ++i)
        *order[i] = v(i);
    return std::make_unique<ModIMKPeakOriented>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ModIMKPeakOriented02(Arguments& args) {
    static bool announced = false;
    announceOnce(
        announced,
        "Modified Ibarra-Medina-Krawinkler Model with Peak-Oriented02 Hysteretic Response\n");
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  ModIMKPeakOriented02 tag\n");
    const int count = args.remaining();
    const char* usage =
        "Invalid Args want: uniaxialMaterial ModIMKPeakOriented02 tag? Ke?, alfaPos?, "
        "alfaNeg?, My_pos?, My_neg?"
        "Ls?, Ld?, La?, Lk?, Cs?, Cd?, Ca?, Ck?, thetaPpos?, thetaPneg?, "
        "thetaPCpos?, thetaPCneg? "
        "ResfacPos?, ResfacNeg?, fracDispPos?, fracDispNeg?,DPos?, DNeg?, C_Fp?, C_Fn?, "
        "<nFactor?>";
    // Four lengths are valid: 23 numbers alone, 24 with nFactor, 25 with C_Fp and C_Fn, and 26
    // with the pair followed by nFactor.
    args.check(count >= 23 && count <= 26, usage);
    const Vector v = args.reals(count, usage);
    ModIMKPeakOriented02::Parameters p;
    // Holds the 23 required fields only. The optional ones stay out because the meaning of number
    // 23 depends on the count, so a single table could not place it.
    double* const order[] = {
        &p.Ke,        &p.alfaPos,     &p.alfaNeg,     &p.My_pos,     &p.My_neg,     &p.Ls,
        &p.Ld,        &p.La,          &p.Lk,          &p.Cs,         &p.Cd,         &p.Ca,
        &p.Ck,        &p.thetaPpos,   &p.thetaPneg,   &p.thetaPCpos, &p.thetaPCneg, &p.ResfacPos,
        &p.ResfacNeg, &p.fracDispPos, &p.fracDispNeg, &p.DPos,       &p.DNeg};
    for (int i = 0; i < 23; ++i)
        *order[i] = v(i);
    // With 24 numbers the single extra one is nFactor, at the index that C_Fp has in the longer
    // forms.
    if (count == 24)
        p.nFactor = v(23);
    // From 25 numbers on, the pair comes first. In a command of 26 the indices 23, 24 and 25 are
    // C_Fp, C_Fn and nFactor.
    if (count >= 25) {
        p.C_Fp = v(23);
        p.C_Fn = v(24);
    }
    if (count == 26)
        p.nFactor = v(25);
    // The divisor checks run after the optional numbers have been placed, because nFactor enters
    // the capping ratios. Ke and the two thetaPC values come first, as the ratios divide by them.
    args.check(p.Ke > 0, "WARNING uniaxialMaterial ModIMKPeakOriented02: Ke must be positive, got ",
               p.Ke, "\n");
    args.check(p.thetaPCpos != 0, "WARNING uniaxialMaterial ModIMKPeakOriented02: thetaPCpos must "
                                  "not be 0\n");
    args.check(p.thetaPCneg != 0, "WARNING uniaxialMaterial ModIMKPeakOriented02: thetaPCneg must "
                                  "not be 0\n");
    const StiffnessAmplification n{p.nFactor};
    // The same ratio as in refuseDegenerateBilin: the force at capping, which is the yield force
    // plus the hardening over thetaPpos, divided by Ke * thetaPCpos and made negative because the
    // line descends.
    const double capPos = -(p.My_pos + p.thetaPpos * (1 + p.nFactor) * p.Ke * n.modify(p.alfaPos)) /
                          (p.Ke * p.thetaPCpos);
    // There is no leading minus here because My_neg is expected to be negative already. With
    // My_neg -10 and a hardening part of 0.1 the numerator is -10.1, the same as on a mirrored
    // positive side.
    const double capNeg = (p.My_neg - p.thetaPneg * (1 + p.nFactor) * p.Ke * n.modify(p.alfaNeg)) /
                          (p.Ke * p.thetaPCneg);
    // If the two amplified slopes were equal, the hardening and the post-capping line would be
    // parallel, and their difference could not serve as a divisor.
    args.check(n.modify(p.alfaPos) != n.modify(capPos),
               "WARNING uniaxialMaterial ModIMKPeakOriented02: alfaPos equals the post-capping "
               "ratio ",
               capPos, "\n");
    args.check(n.modify(p.alfaNeg) != n.modify(capNeg),
               "WARNING uniaxialMaterial ModIMKPeakOriented02: alfaNeg equals the post-capping "
               "ratio ",
               capNeg, "\n");
    return std::make_unique<ModIMKPeakOriented02>(tag, p);
}

/// Reads either class of the pinched IMK model; `name` is its type word.
template <class Law>
std::unique_ptr<UniaxialMaterial> readModIMKPinching(Arguments& args, const std::string& name) {
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial  ", name, " tag\n");
    const int count = args.remaining();
    const std::string usage =
        "Invalid Args want: uniaxialMaterial " + name +
        " tag? Ke?, alfaPos?, alfaNeg?, My_pos?, My_neg?"
        "FprPos?, FprNeg?, A_pinch?, Ls?, Ld?, La?, Lk?, Cs?, Cd?, Ca?, Ck?, thetaPpos?, "
        "thetaPneg?"
        "thetaPCpos?, thetaPCneg?, ResfacPos?, ResfacNeg?, fracDispPos?, fracDispNeg?,DPos?, "
        "DNeg?, <nFactor?>";
    args.check(count == 26 || count == 27, usage);
    const Vector v = args.reals(count, usage);
    ModIMKPinchingParameters p;
    int i = 0;
    // The fold over the comma operator runs from left to right, so the first field takes v(0), the
    // next v(1) and so on. This works only if commandFields gives references to the members of p,
    // in the order of the usage text; copies would leave p unchanged.
    std::apply([&](auto&... field) { ((field = v(i++)), ...); }, p.commandFields());
    // nFactor is handled apart from the tuple because index 26 exists only when 27 numbers were
    // given.
    if (count == 27)
        p.nFactor = v(26);
    const std::string prefix = "WARNING uniaxialMaterial " + name + ": ";
    // These three checks must stay ahead of the ratios below, which divide by Ke and by the two
    // ThetaPC values.
    args.check(p.Ke > 0, prefix, "Ke must be positive, got ", p.Ke, "\n");
    args.check(p.ThetaPCpos != 0, prefix, "thetaPCpos must not be 0\n");
    args.check(p.ThetaPCneg != 0, prefix, "thetaPCneg must not be 0\n");
    const StiffnessAmplification n{p.nFactor};
    // The elastic stiffness scaled for nFactor, shared by both sides: nFactor 10 and Ke 100 give
    // 1100. The denominators below keep the plain Ke, because the ratios are relative to it until
    // modify is applied.
    const double kel = (1 + p.nFactor) * p.Ke;
    const double capPos =
        -(p.My_pos + p.ThetaPpos * kel * n.modify(p.AlfaPos)) / (p.Ke * p.ThetaPCpos);
    const double capNeg =
        (p.My_neg - p.ThetaPneg * kel * n.modify(p.AlfaNeg)) / (p.Ke * p.ThetaPCneg);
    // Refuses parallel hardening and post-capping lines, as the other IMK readers do, on the
    // values after modify.
    args.check(n.modify(p.AlfaPos) != n.modify(capPos), prefix,
               "alfaPos equals the post-capping ratio ", capPos, "\n");
    args.check(n.modify(p.AlfaNeg) != n.modify(capNeg), prefix,
               "alfaNeg equals the post-capping ratio ", capNeg, "\n");
    return std::make_unique<Law>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ModIMKPinching02(Arguments& args) {
    static bool announced = false;
    announceOnce(announced,
                 "Modified Ibarra-Medina-Krawinkler Model with Pinched Hysteretic Response\n"
                 "Calibrated for concrete and steel plastic-hinge members after Lignos and "
                 "Krawinkler\n");
    return readModIMKPinching<ModIMKPinching02>(args, "ModIMKPinching02");
}

std::unique_ptr<UniaxialMaterial> VLM_ModIMKPinching(Arguments& args) {
    static bool announced = false;
    announceOnce(announced,
                 "Modified Ibarra-Medina-Krawinkler Model with Pinched Hysteretic Response\n");
    return readModIMKPinching<ModIMKPinching>(args, "ModIMKPinching");
}

/// The head of the group of degrading models: the tag, with the echo of the command on failure.
int readGroupTag(Arguments& args) {
    return args.integer("WARNING invalid uniaxialMaterial tag\n", args.echo());
}

/// The numbers of a group member, each with its position in the command on failure.
Vector readGroupValues(Arguments& args, int count) {
    Vector values(count);
    for (int i = 0; i < count; ++i) {
        // Taken before the read, which moves the position on; asked for afterwards it would point
        // past the word that failed.
        const int position = args.position();
        values(i) = args.real("WARNING invalid input, data ", position, "\n", args.echo());
    }
    return values;
}

std::unique_ptr<UniaxialMaterial> VLM_Clough(Arguments& args) {
    const int tag = readGroupTag(args);
    // Counted after the tag, and as a minimum: a longer command is not refused here, and the read
    // below takes exactly CloughParameters::count numbers.
    args.check(args.remaining() >= CloughParameters::count, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial Clough tag? 17 args\n");
    return std::make_unique<Clough>(tag, readGroupValues(args, CloughParameters::count));
}

std::unique_ptr<UniaxialMaterial> VLM_CloughHenry(Arguments& args) {
    const int tag = readGroupTag(args);
    args.check(args.remaining() >= CloughParameters::count, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial Clough tag? 17 args\n");
    // The numbers are those of Clough, sized by the same constant, so a change to CloughParameters
    // changes both commands. Only the class that is built differs.
    return std::make_unique<CloughHenry>(tag, readGroupValues(args, CloughParameters::count));
}

/// The damage model that a group member's entry names, none for 0. One that does not exist fails
/// the command after its lines.
DamageModel* readGroupDamageModel(Arguments& args, double entry, const char* kind,
                                  const char* material, int tag) {
    // The tag sits among the real numbers of the command, so it arrives as a double and loses its
    // fraction: 3 and 3.7 both name model 3. Anything strictly between -1 and 1 becomes 0 and
    // means that no model is wanted.
    const int modelTag = static_cast<int>(entry);
    if (modelTag == 0)
        return nullptr;
    DamageModel* model = getDamageModel(modelTag);
    // Prints the entry as it was given and not the truncated tag. The text in material brings its
    // own line break and label, so callers pass strings such as "\nClough material: ".
    args.check(model != nullptr, "WARNING damage model for ", kind, " deterioration not found\n",
               "Damage Model: ", entry, material, tag, "\n");
    return model;
}

std::unique_ptr<DamageModel> copyOf(DamageModel* model) {
    // The material owns a copy and not the registered model, so two materials that name the same
    // tag do not share damage state. A null model, from a tag of 0, stays null.
    return model ? model->getCopy() : nullptr;
}

std::unique_ptr<UniaxialMaterial> VLM_Bilinear(Arguments& args) {
    const int tag = readGroupTag(args);
    args.check(args.remaining() >= 12, insufficientArguments,
               "Want: uniaxialMaterial Bilinear tag? ...\n");
    // All twelve numbers are read before any is interpreted; the last three are the tags of the
    // damage models for strength, stiffness and capping.
    const Vector v = readGroupValues(args, 12);
    Bilinear::Parameters p;
    int i = 0;
    // Fills the fields from the front of v, in the order in which fields() lists them, since the
    // comma fold goes from left to right.
    std::apply([&](auto&... field) { ((field = v(i++)), ...); }, p.fields());
    Bilinear::Models models;
    // The models are looked up before the numbers are checked, so a missing damage model is
    // reported ahead of any bad yield stress or slope.
    models.strength =
        copyOf(readGroupDamageModel(args, v(9), "strength", "\nBinilear material: ", tag));
    models.stiffness =
        copyOf(readGroupDamageModel(args, v(10), "stiffness", "\nBinilear material: ", tag));
    models.capping =
        copyOf(readGroupDamageModel(args, v(11), "capping", "\nBinilear material: ", tag));

    // Faults are gathered and not raised one by one, so a single run shows the user all of them.
    // The check after the last test turns the text into the failure.
    std::string errors;
    const auto error = [&errors](bool failed, const char* line) {
        if (failed)
            errors += std::string("Error: Bilinear::Bilinear  : ") + line + "\a";
    };
    // The yield stresses carry their signs: the positive one must be above 0 and the negative one
    // below 0, and zero is refused on either side.
    error(p.fyieldPos <= 0 || p.fyieldNeg >= 0, "Incorrect yield stresse \n");
    error(p.elstk <= 0, "Elastic modulus must be positive\n");
    // A recommendation only: the line is written and the command goes on. It is written at once,
    // so it appears ahead of the errors gathered around it.
    if (p.alfa < 0 || p.alfa > 0.8)
        report("Error: Bilinear::Bilinear  : alpha is recommended to be in the range of [0.0 , "
               "0.8]\n\a");
    // A negative alfaCap can still equal alfa when alfa is negative too, such as -0.1 for both,
    // hence the second condition.
    error(p.alfaCap >= 0 || p.alfaCap == p.alfa,
          "CapSlope must be negative and not equal to alfa\n");
    // Testing elstk first keeps the division away from zero, since a bad modulus has only been
    // noted above and has not ended the command. With fyieldPos 50 and elstk 200 the yield
    // deformation is 0.25: a capDispPos of 0.2 is refused and 0.25 passes. On the negative side,
    // fyieldNeg -50 gives -0.25, and a capDispNeg of -0.2 is refused.
    error(p.elstk > 0 &&
              (p.fyieldPos / p.elstk > p.capDispPos || p.capDispNeg > p.fyieldNeg / p.elstk),
          "Capping brach must be located outside the yield criteria\n");
    // Both ends are allowed: 0 and 1 pass.
    error(p.Resfac < 0 || p.Resfac > 1, "Residual must be positive and less than 1.0\n");
    // An empty text means that no test failed. Otherwise the gathered lines come out together,
    // followed by the closing one.
    args.check(errors.empty(), errors,
               "Error: Bilinear::Bilinear  : Error: check the input values\n\a");
    // Models holds unique_ptrs and cannot be copied, so it is moved into the material and must not
    // be used after this line.
    return std::make_unique<Bilinear>(tag, p, std::move(models));
}

std::unique_ptr<UniaxialMaterial> VLM_Pinching(Arguments& args) {
    const int tag = readGroupTag(args);
    args.check(args.remaining() >= PinchingParameters::count, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial Pinching tag? 19 args\n");
    return std::make_unique<Pinching>(tag, readGroupValues(args, PinchingParameters::count));
}

/// The strength, stiffness, accelerated-stiffness and capping model tags that stand from entry
/// `first` of `v`.
DegradingDamageModels readDegradingDamageModels(Arguments& args, const Vector& v, int first,
                                                const char* label, int tag) {
    // The four tags stand side by side, so v needs at least first + 4 entries. A tag of 0 leaves
    // its pointer null; a missing model ends the command at that tag, in the order strength,
    // stiffness, accelerated, capping.
    DegradingDamageModels models;
    models.strength = copyOf(readGroupDamageModel(args, v(first), "strength", label, tag));
    models.stiffness = copyOf(readGroupDamageModel(args, v(first + 1), "stiffness", label, tag));
    models.accelerated =
        copyOf(readGroupDamageModel(args, v(first + 2), "accelerated stiffness", label, tag));
    models.capping = copyOf(readGroupDamageModel(args, v(first + 3), "capping", label, tag));
    return models;
}

std::unique_ptr<UniaxialMaterial> VLM_PinchingDamage(Arguments& args) {
    const int tag = readGroupTag(args);
    args.check(args.remaining() >= 15, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial PinchingDamage tag? 15 args\n");
    const Vector v = readGroupValues(args, 15);
    // The tags are entries 11 to 14, the last four of the 15. The whole vector goes to the
    // material as well, tags included, so the positions in v must stay as they are in the command.
    return std::make_unique<PinchingDamage>(
        tag, v, readDegradingDamageModels(args, v, 11, "\nPinching material: ", tag));
}

std::unique_ptr<UniaxialMaterial> VLM_CloughDamage(Arguments& args) {
    const int tag = readGroupTag(args);
    args.check(args.remaining() >= 12, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial Clough tag? ...\n");
    const Vector v = readGroupValues(args, 12);
    // Here the tags are the last four of twelve numbers, entries 8 to 11.
    return std::make_unique<CloughDamage>(
        tag, v, readDegradingDamageModels(args, v, 8, "\nClough material: ", tag));
}

/// The four-point backbones, pinching and damage of the four-point laws, in the order of the
/// command; the short form gives the positive side only, which the negative side mirrors.
struct FourPointLayout {
    // In the short form the negative side is not read but filled from the positive one at the end
    // of readFourPointLayout; until then it holds no input.
    ShearPanelParameters::Backbone positive, negative;
    ShearPanelParameters::Pinching towardsPositive, towardsNegative;
    // Filled from the gammaK, gammaD and gammaF numbers, in that order.
    ShearPanelParameters::Damage stiffness, reloadTarget, strength;
    double gammaE = 0;
};

FourPointLayout readFourPointLayout(Arguments& args, bool bothSides) {
    FourPointLayout layout;
    // Puts the name of the parameter into the message, so the helpers below only have to assemble
    // names such as stress3n or gammaKLimit.
    const auto value = [&args](const std::string& name) {
        return args.real("WARNING invalid ", name, "\n");
    };
    const auto readBackbone = [&](ShearPanelParameters::Backbone& backbone, const char* side) {
        // Stress and strain alternate point by point; the command does not list four stresses and
        // then four strains.
        for (int i = 0; i < 4; ++i) {
            const std::string index = std::to_string(i + 1) + side;
            backbone.stress[i] = value("stress" + index);
            backbone.strain[i] = value("strain" + index);
        }
    };
    const auto readPinching = [&](ShearPanelParameters::Pinching& pinching, const char* side) {
        pinching.rDisp = value(std::string("rDisp") + side);
        pinching.rForce = value(std::string("rForce") + side);
        pinching.uForce = value(std::string("uForce") + side);
    };
    // One group is five numbers: gamma1 to gamma4 and then the limit. The kind K, D or F only
    // changes the names shown in messages.
    const auto readDamage = [&](ShearPanelParameters::Damage& damage, const char* kind) {
        const std::string name = std::string("gamma") + kind;
        damage.gamma1 = value(name + "1");
        damage.gamma2 = value(name + "2");
        damage.gamma3 = value(name + "3");
        damage.gamma4 = value(name + "4");
        damage.limit = value(name + "Limit");
    };
    // The calls from here to gammaE are the order of the command. They take 16 + 6 + 15 + 1 = 38
    // numbers with both sides and 8 + 3 + 15 + 1 = 27 with one. With the tag and the last word,
    // which the callers read themselves, that makes the 40 and 29 that they test for.
    readBackbone(layout.positive, "p");
    if (bothSides)
        readBackbone(layout.negative, "n");
    readPinching(layout.towardsPositive, "P");
    if (bothSides)
        readPinching(layout.towardsNegative, "N");
    readDamage(layout.stiffness, "K");
    readDamage(layout.reloadTarget, "D");
    readDamage(layout.strength, "F");
    layout.gammaE = value("gammaE");
    // Mirrors the backbone through the origin: a point with stress 10 at strain 0.01 gives stress
    // -10 at strain -0.01. It has to come after the positive side has been read.
    if (!bothSides) {
        for (int i = 0; i < 4; ++i) {
            layout.negative.stress[i] = -layout.positive.stress[i];
            layout.negative.strain[i] = -layout.positive.strain[i];
        }
        // The pinching numbers are copied without a change of sign, unlike the stresses and
        // strains of the backbone.
        layout.towardsNegative = layout.towardsPositive;
    }
    return layout;
}

// The middle of two usage texts. It stops before gammaDLimit because each caller writes the rest
// itself, ending in the last word of its own command.
constexpr const char* fourPointUsage =
    "\n<stress1n? strain1n? stress2n? strain2n? stress3n? strain3n? stress4n? strain4n?> rDispP? "
    "rForceP? uForceP? \n<rDispN? rForceN? uForceN?> gammaK1? gammaK2? gammaK3? gammaK4? "
    "gammaKLimit? gammaD1? gammaD2? gammaD3? gammaD4? ";

std::unique_ptr<UniaxialMaterial> VLM_ShearPanelMaterial(Arguments& args) {
    // Must be decided before the tag is read, as 40 and 29 include it. No later read could tell
    // the forms apart, since the fifth pair of numbers is a point in one and pinching in the
    // other.
    const bool bothSides = args.remaining() == 40;
    args.check(bothSides || args.remaining() == 29, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial ShearPanel tag? stress1p? strain1p? stress2p? strain2p? "
               "stress3p? strain3p? stress4p? strain4p? ",
               fourPointUsage,
               "\ngammaDLimit? gammaF1? gammaF2? gammaF3? gammaF4? gammaFLimit? gammaE? "
               "YieldStress? ");
    const int tag = args.integer("WARNING invalid uniaxialMaterial ShearPanel tag\n");
    args.setContext("ShearPanel material: ", tag, "\n");
    const FourPointLayout layout = readFourPointLayout(args, bothSides);
    ShearPanelParameters p;
    p.positive = layout.positive;
    p.negative = layout.negative;
    p.towardsPositive = layout.towardsPositive;
    p.towardsNegative = layout.towardsNegative;
    p.stiffness = layout.stiffness;
    p.reloadTarget = layout.reloadTarget;
    p.strength = layout.strength;
    p.gammaE = layout.gammaE;
    // The last word of the command, and the one place where its grammar differs from that of
    // Pinching4, which has a damage type here.
    p.YieldStress = args.real("WARNING invalid yield stress\n");
    return std::make_unique<ShearPanelMaterial>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Pinching4Material(Arguments& args) {
    const bool bothSides = args.remaining() == 40;
    args.check(bothSides || args.remaining() == 29, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial Pinching4 tag? stress1p? strain1p? stress2p? strain2p? "
               "stress3p? strain3p? stress4p? strain4p? ",
               fourPointUsage,
               "\ngammaDLimit? gammaF1? gammaF2? gammaF3? gammaF4? gammaFLimit? gammaE? "
               "CycleOrEnergyDamage? ");
    const int tag = args.integer("WARNING invalid uniaxialMaterial Pinching4 tag\n");
    args.setContext("Pinching4 material: ", tag, "\n");
    const FourPointLayout layout = readFourPointLayout(args, bothSides);
    Pinching4Parameters p;
    // A reference into p, so the assignments below fill the struct that is handed to the material.
    FourPointDefinition& d = p.definition;
    d.positive = layout.positive;
    d.negative = layout.negative;
    d.towardsPositive = layout.towardsPositive;
    d.towardsNegative = layout.towardsNegative;
    d.stiffness = layout.stiffness;
    d.reloadTarget = layout.reloadTarget;
    d.strength = layout.strength;
    d.gammaE = layout.gammaE;
    // The last word is a name and not a number. It is required: anything outside the two lists of
    // spellings ends the command, so damageType is set on each path that reaches the material.
    if (args.accept("cycle", "Cycle", "DamageCycle", "damageCycle"))
        p.damageType = Pinching4Parameters::DamageType::Cycle;
    else if (args.accept("energy", "Energy", "DamageEnergy", "damageEnergy"))
        p.damageType = Pinching4Parameters::DamageType::Energy;
    else
        args.fail("WARNING invalid type of damage calculation specified\n");
    return std::make_unique<Pinching4Material>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_BarSlipMaterial(Arguments& args) {
    // Counted with the tag: 1 + 10 numbers + bond + location = 13, and damage and unit together
    // make 15. One of the two without the other gives 14 and is refused.
    const bool withDamage = args.remaining() == 15;
    args.check(withDamage || args.remaining() == 13, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial BarSlip tag? fc? fy? Es? fu? Eh? db? ld? nb? width? depth? "
               "bsflag? type? <damage? unit?>",
               "\n");
    // The tag is not known yet, so a failure while reading it is reported for material 0. The
    // context is set again as soon as the tag is there.
    args.setContext("BarSlip: ", 0, "\n");
    const int tag = args.integer("WARNING invalid tag\n");
    args.setContext("BarSlip: ", tag, "\n");
    using P = BarSlipParameters;
    P p;
    p.fc = args.real("WARNING invalid fc\n");
    p.fy = args.real("WARNING invalid fy\n");
    p.Es = args.real("WARNING invalid Es\n");
    p.fu = args.real("WARNING invalid fu\n");
    p.Eh = args.real("WARNING invalid Eh\n");
    p.db = args.real("WARNING invalid db\n");
    p.ld = args.real("WARNING invalid ld\n");
    p.nb = args.integer("WARNING invalid nbars\n");
    p.width = args.real("WARNING invalid width\n");
    p.depth = args.real("WARNING invalid depth\n");
    // The bond strength is a word, tested after the ten numbers because it follows depth in the
    // command. An unknown word ends the command, so no default is used.
    if (args.accept("strong", "Strong"))
        p.bsflag = P::Bond::Strong;
    else if (args.accept("weak", "Weak"))
        p.bsflag = P::Bond::Weak;
    else
        args.fail("WARNING invalid bond strength specified\n");
    // The plain word beam stands for the top location; a bottom bar has to be named in full.
    if (args.accept("beamtop", "beamTop", "beam", "Beam"))
        p.type = P::Location::BeamTop;
    else if (args.accept("beambot", "beamBot", "beambottom", "beamBottom"))
        p.type = P::Location::BeamBottom;
    else if (args.accept("column", "Column"))
        p.type = P::Location::Column;
    else
        args.fail("WARNING invalid location of bar specified\n");
    // In the short form neither damage nor unit is touched, so both keep the defaults of
    // BarSlipParameters.
    if (withDamage) {
        if (args.accept("damage1", "Damage1"))
            p.damage = P::Damage::First;
        else if (args.accept("damage2", "Damage2"))
            p.damage = P::Damage::Second;
        else if (args.accept("nodamage", "Nodamage", "NoDamage", "noDamage"))
            p.damage = P::Damage::None;
        else
            args.fail("WARNING invalid damage specified\n");
        // Read after the damage word, as the command has them in that order. The unit is only
        // stored here; none of the numbers read above is converted.
        if (args.accept("mpa", "MPa", "mPa", "Mpa"))
            p.unit = P::Unit::MPa;
        else if (args.accept("psi", "Psi", "PSI"))
            p.unit = P::Unit::psi;
        else if (args.accept("Pa", "pa"))
            p.unit = P::Unit::Pa;
        else if (args.accept("psf", "Psf", "PSF"))
            p.unit = P::Unit::psf;
        else if (args.accept("ksi", "Ksi", "KSI"))
            p.unit = P::Unit::ksi;
        else if (args.accept("ksf", "Ksf", "KSF"))
            p.unit = P::Unit::ksf;
        else
            args.fail("WARNING invalid unit specified\n");
    }
    return std::make_unique<BarSlipMaterial>(tag, p);
}

// Refuses what would make a slope infinite: a first strain of zero or two equal strains.
std::unique_ptr<UniaxialMaterial> VLM_MultiLinear(Arguments& args) {
    args.useApiMessages();
    // The tag is still in the count, so more than 4 means the tag and at least two pairs of strain
    // and stress.
    args.check(args.remaining() > 4,
               "Invalid #args,  want: uniaxialMaterial MultiLinear tag? e1 s1 e2 s2 ... \n");
    const int tag =
        args.integer("WARNING invalid tag or soilType uniaxialMaterial MultiLinearMaterial\n");
    // remaining() is asked again after the tag, so it covers the data alone and takes the rest of
    // the command.
    const Vector values = args.reals(
        args.remaining(), "Invalid pyData data for material uniaxial MultiLinear ", tag, "\n");
    const int count = values.Size() / 2;
    Vector strains(count);
    Vector stresses(count);
    for (int i = 0; i < count; ++i) {
        // Even positions are strains and odd ones stresses: point 1 comes from values 2 and 3.
        strains(i) = values(2 * i);
        stresses(i) = values(2 * i + 1);
        // The first strain is compared with 0 because the first segment starts at the origin;
        // later ones are compared with their neighbour. Strains of 0.001, 0.002, 0.002 fail at the
        // third point. Only equality is tested, not whether the strains increase.
        args.check(strains(i) != (i == 0 ? 0.0 : strains(i - 1)),
                   "WARNING uniaxialMaterial MultiLinear ", tag,
                   " - a strain equal to the one before (or a first strain of 0) gives an "
                   "infinite slope\n");
    }
    // The constructor takes the stresses first, although the command gives each strain first. Both
    // are Vectors, so the compiler would not notice a swap.
    return std::make_unique<MultiLinear>(tag, stresses, strains);
}

std::unique_ptr<UniaxialMaterial> VLM_ElasticBilin(Arguments& args) {
    args.useApiMessages();
    // Counted with the tag: three numbers for one side make 4, and six for both make 7.
    const int count = args.remaining();
    args.check(count == 4 || count == 7,
               "WARNING incorrect num args want: uniaxialMaterial ElasticBilin tag E1P? E2P? "
               "eps2P? <E1N? E2N? eps2N?>\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial ElasticBilin tag\n");
    // One less than count, because the tag in it has been read by now.
    const Vector v =
        args.reals(count - 1, "WARNING invalid double data: uniaxialMaterial ElasticBilin tag "
                              "E2P eps2P <E2N? eps2N?>\n");
    ElasticBilin::Parameters p;
    p.E1P = v(0);
    p.E2P = v(1);
    p.eps2P = v(2);
    const bool symmetric = count == 4;
    // In the short form v has three entries only; the condition keeps the indices 3 to 5 from
    // being used there.
    p.E1N = symmetric ? p.E1P : v(3);
    p.E2N = symmetric ? p.E2P : v(4);
    // The absolute value makes the mirrored strain negative or zero whatever the sign of eps2P:
    // 0.002 and -0.002 both give -0.002. In the long form eps2N is taken with the sign it was
    // given.
    p.eps2N = symmetric ? -std::abs(p.eps2P) : v(5);
    return std::make_unique<ElasticBilin>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_SAWSMaterial(Arguments& args) {
    static bool announced = false;
    announceOnce(announced, "SAWSMaterial: the pinched hysteresis law of wood shear walls\n");
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial SAWSMaterial tag\n");
    const auto values =
        args.reals<10>("Invalid Args want: uniaxialMaterial SAWS tag? F0? FI? dU? S0?\n",
                       "    R1? R2? R3? R4? alpha? beta?\n");
    SAWSParameters p;
    int index = 0;
    // The same left-to-right fill as for the pinched IMK model: fields() must give references in
    // the order F0, FI, dU, S0, R1 to R4, alpha, beta, and no more than the ten values read.
    std::apply([&](auto&... field) { ((field = values[index++]), ...); }, p.fields());
    return std::make_unique<SAWSMaterial>(tag, p);
}

/// One iteration at least: a limit below 1 would leave a trial with the stress of the one before.
void checkIterationLimit(const Arguments& args, int maxNumIter, std::string_view type) {
    args.check(maxNumIter >= 1, "WARNING uniaxialMaterial ", type, ": maxNumIter ", maxNumIter,
               " - at least one iteration is needed\n");
}

std::unique_ptr<UniaxialMaterial> VLM_BoucWenMaterial(Arguments& args) {
    // The minimum is the tag and nine numbers. Tolerance and maxNumIter may follow, and without
    // them the defaults of Parameters hold.
    args.check(args.remaining() >= 10, insufficientArguments, args.echo(),
               "Want: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?", "\n",
               " beta? Ao? deltaA? deltaNu? deltaEta?", "\n");
    const int tag = args.integer("WARNING invalid uniaxialMaterial BoucWen tag\n");
    args.setContext("uniaxialMaterial BoucWen: ", tag, "\n");
    BoucWenMaterial::Parameters p;
    p.alpha = args.real("WARNING invalid alpha\n");
    p.ko = args.real("WARNING invalid ko\n");
    p.n = args.real("WARNING invalid n\n");
    p.gamma = args.real("WARNING invalid gamma\n");
    p.beta = args.real("WARNING invalid beta\n");
    p.Ao = args.real("WARNING invalid Ao\n");
    p.deltaA = args.real("WARNING invalid deltaA\n");
    p.deltaNu = args.real("WARNING invalid deltaNu\n");
    p.deltaEta = args.real("WARNING invalid deltaEta\n");
    // Ends the context that served the required numbers, since the messages for the optional ones
    // carry a line of their own.
    args.setContext();
    // The optional numbers go by position, so maxNumIter can only be given after a tolerance. The
    // value shown in the message is the default, because the arguments are evaluated before the
    // result is assigned.
    if (args.more())
        p.tolerance = args.real("WARNING invalid tolerance\n",
                                "uniaxialMaterial BoucWen: ", p.tolerance, "\n");
    if (args.more())
        p.maxNumIter = args.integer("WARNING invalid maxNumIter\n",
                                    "uniaxialMaterial BoucWen: ", p.maxNumIter, "\n");
    // Outside the condition on purpose: it tests whichever limit will be used, given or default.
    checkIterationLimit(args, p.maxNumIter, "BoucWen");
    return std::make_unique<BoucWenMaterial>(tag, p);
}

// Refuses what leaves the ultimate z or the pinching width without a value.
std::unique_ptr<UniaxialMaterial> VLM_BWBN(Arguments& args) {
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial BWBN tag\n");
    BWBN::Parameters p;
    // Thirteen numbers in the order of the command, stored through the addresses in the list. The
    // iteration limit follows as an integer and is read separately.
    args.read({&p.alpha, &p.ko, &p.n, &p.gamma, &p.beta, &p.Ao, &p.q, &p.pinchDepth,
               &p.pinchDepthRate, &p.pinchWidth, &p.pinchWidthRate, &p.widthCoupling, &p.tolerance},
              "WARNING invalid Double Values\n");
    p.maxNumIter = args.integer("WARNING invalid maxNumIter\n");
    checkIterationLimit(args, p.maxNumIter, "BWBN");
    // In the Bouc-Wen model the ultimate z is the 1/n-th power of a quotient with gamma + beta
    // below the line. An n of 0 therefore leaves no exponent.
    args.check(p.n != 0, "WARNING uniaxialMaterial BWBN: n is 0, which leaves the ultimate z "
                         "without a value\n");
    // The sum counts, not the single values: gamma 0.8 with beta -0.3 passes, while 0.5 with -0.5
    // gives 0 and is refused. A negative sum is refused as well, since it would turn the sign of
    // the quotient whose root is taken.
    args.check(p.gamma + p.beta > 0, "WARNING uniaxialMaterial BWBN: gamma + beta is ",
               p.gamma + p.beta, ", which leaves the ultimate z without a value\n");
    // One test on the product covers both factors, as it is 0 when either of them is 0.
    args.check(p.pinchWidth * p.widthCoupling != 0,
               "WARNING uniaxialMaterial BWBN: pinchWidth * widthCoupling is 0, which leaves the "
               "pinching width 0 at the start\n");
    return std::make_unique<BWBN>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ResilienceMaterialHR(Arguments& args) {
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterial ResilienceMaterialHR tag\n");
    // Shared by the count check and the read, so both failures give the same text. It is built
    // after the tag is known, because the tag is part of it.
    const auto usage = [tag] {
        return std::string("Invalid #args, want: uniaxialMaterial ResilienceMaterialHR ") +
               std::to_string(tag) + " DY PY DPmax Pmax Ke Kd coefficient\n";
    };
    // The tag is no longer in the count, so 7 is the number of parameters alone, and surplus words
    // are refused too.
    args.check(args.remaining() == 7, usage());
    ResilienceMaterialHR::Parameters p;
    args.read({&p.DY, &p.PY, &p.DPmax, &p.Pmax, &p.Ke, &p.Kd, &p.coefficient}, usage());
    // The hardening slope divides by DPmax - DY. The three tests refuse only the exact values that
    // make a divisor vanish; they set no order among the deformations.
    args.check(p.DPmax != p.DY, "WARNING uniaxialMaterial ResilienceMaterialHR ", tag,
               ": DPmax equals DY, which leaves the hardening slope without a value\n");
    args.check(p.Ke != 0, "WARNING uniaxialMaterial ResilienceMaterialHR ", tag,
               ": Ke is 0, which leaves the zero-force points without a value\n");
    args.check(p.coefficient != 0, "WARNING uniaxialMaterial ResilienceMaterialHR ", tag,
               ": coefficient is 0, which leaves the pinching points without a value\n");
    return std::make_unique<ResilienceMaterialHR>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ResilienceLow(Arguments& args) {
    args.useApiMessages();
    const int tag = args.integer("WARNING invalid uniaxialMaterialtag\n");
    const auto usage = [tag] {
        return std::string("Invalid #args, want: uniaxialMaterial ResilienceLow ") +
               std::to_string(tag) + "  PY DPmax Pmax Ke Kd\n";
    };
    args.check(args.remaining() == 5, usage());
    ResilienceLow::Parameters p;
    args.read({&p.PY, &p.DPmax, &p.Pmax, &p.Ke, &p.Kd}, usage());
    // Comes first because the next two checks divide by Ke themselves.
    args.check(p.Ke != 0, "WARNING uniaxialMaterial ResilienceLow ", tag,
               ": Ke is 0, which leaves the yield deformation without a value\n");
    // The command has no yield deformation, unlike that of ResilienceMaterialHR; it follows as PY
    // / Ke. With PY 10 and Ke 100 it is 0.1, so a DPmax of 0.1 is refused. A DPmax of 0.12 passes
    // here, but with Pmax 30 it fails the next check, where 0.5 * 30 / 100 = 0.15.
    args.check(p.DPmax != p.PY / p.Ke, "WARNING uniaxialMaterial ResilienceLow ", tag,
               ": DPmax equals PY / Ke, which leaves the hardening slope without a value\n");
    // The pinching slopes divide by the largest descending deformation less 0.5 Pmax / Ke.
    args.check(p.DPmax > 0.5 * p.Pmax / p.Ke, "WARNING uniaxialMaterial ResilienceLow ", tag,
               ": DPmax ", p.DPmax, " is not beyond 0.5 Pmax / Ke = ", 0.5 * p.Pmax / p.Ke,
               ", where the pinching lines would have no slope\n");
    return std::make_unique<ResilienceLow>(tag, p);
}

/// The 15 numbers of a panel; its width, the second, is truncated to an integer.
std::array<double, 15> readPanel(Arguments& args, const char* type, int& tag, int& width) {
    args.useApiMessages();
    // The tag goes out through the reference at once, so the range message below can already name
    // it.
    tag = args.integer("WARNING invalid uniaxialMaterial ", type, " tag\n");
    const auto values = args.reals<15>("WARNING invalid Material parameters\n");
    // Converting a double that does not fit into an int is undefined in C++, so the range is
    // tested before the cast. The limit is 2 to the power 31, and a value that is not a number
    // fails the comparison as well.
    args.check(std::abs(values[1]) < 2147483648.0, "WARNING uniaxialMaterial ", type, " ", tag,
               ": the width ", values[1], " is out of range\n");
    // The fraction is cut and not rounded: a width of 1219.7 becomes 1219.
    width = static_cast<int>(values[1]);
    return values;
}

std::unique_ptr<UniaxialMaterial> VLM_CFSSSWP(Arguments& args) {
    static bool announced = false;
    announceOnce(announced, "CFSSSWP: the hysteresis of a cold-formed steel wall sheathed with "
                            "steel\n");
    int tag = 0;
    CFSSSWP::Parameters p;
    // The width lands in p.W through the reference, already an integer. That is why v[1] is not
    // used below.
    const auto v = readPanel(args, "CFSSSWP", tag, p.W);
    p.H = v[0];
    // Both lists pair up by position, 13 fields with v[2] to v[14], and each value is converted to
    // the type of its field. Moving a name in one list without the other puts numbers into the
    // wrong fields, which still compiles.
    std::tie(p.Fuf, p.Fyf, p.tf, p.Ac, p.Fus, p.Fys, p.ts, p.n, p.d, p.Vd, p.s, p.A0, p.L0) =
        std::tie(v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14]);
    return std::make_unique<CFSSSWP>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_CFSWSWP(Arguments& args) {
    static bool announced = false;
    announceOnce(announced, "CFSWSWP: the hysteresis of a cold-formed steel wall sheathed with "
                            "wood\n");
    int tag = 0;
    CFSWSWP::Parameters p;
    const auto v = readPanel(args, "CFSWSWP", tag, p.W);
    p.H = v[0];
    // Built like the list in VLM_CFSSSWP, but with the fields of this panel in their own order:
    // the same index can mean something else there, as v[3] is tf here and Fyf in the other.
    std::tie(p.Fuf, p.tf, p.I1, p.I2, p.tw, p.n, p.d, p.Pmax, p.s, p.gamma, p.type, p.A0, p.L0) =
        std::tie(v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14]);
    return std::make_unique<CFSWSWP>(tag, p);
}

} // namespace

std::span<const UniaxialType> hystereticTypes() {
    // Static, because the span that is returned only points to the array and would dangle if it
    // were local to the call. A row lists the words that lead to the same reader, so an alias adds
    // a word and a new model adds a row; the readers have no other way out of the unnamed
    // namespace. Rows without a kind take the default of UniaxialType.
    static const UniaxialType types[] = {
        {{"Hysteretic"}, VLM_HystereticMaterial},
        {{"LimitState"}, VLM_LimitStateMaterial, UniaxialType::Kind::Grouped},
        {{"Bilin", "BilinMaterial"}, VLM_Bilin},
        {{"Bilin02"}, VLM_Bilin02},
        {{"ModIMKPeakOriented"}, VLM_ModIMKPeakOriented},
        {{"ModIMKPeakOriented02"}, VLM_ModIMKPeakOriented02},
        {{"ModIMKPinching"}, VLM_ModIMKPinching},
        {{"ModIMKPinching02"}, VLM_ModIMKPinching02},
        {{"Clough", "clough"}, VLM_Clough, UniaxialType::Kind::Grouped},
        {{"Bilinear"}, VLM_Bilinear, UniaxialType::Kind::Grouped},
        {{"CloughHenry"}, VLM_CloughHenry, UniaxialType::Kind::Grouped},
        {{"CloughDamage", "Clough_Damage"}, VLM_CloughDamage, UniaxialType::Kind::Grouped},
        {{"Pinching", "pinching"}, VLM_Pinching, UniaxialType::Kind::Grouped},
        {{"PinchingDamage", "pinchingDamage", "Pinching_Damage", "pinching_Damage"},
         VLM_PinchingDamage,
         UniaxialType::Kind::Grouped},
        {{"ShearPanel"}, VLM_ShearPanelMaterial},
        {{"Pinching4"}, VLM_Pinching4Material},
        {{"BarSlip"}, VLM_BarSlipMaterial},
        {{"MultiLinear"}, VLM_MultiLinear},
        {{"ElasticBilin", "ElasticBilinear"}, VLM_ElasticBilin},
        {{"SAWS", "SAWSMaterial"}, VLM_SAWSMaterial},
        {{"BoucWen"}, VLM_BoucWenMaterial},
        {{"BWBN"}, VLM_BWBN},
        {{"ResilienceMaterialHR"}, VLM_ResilienceMaterialHR},
        {{"ResilienceLow"}, VLM_ResilienceLow},
        {{"CFSWSWP"}, VLM_CFSWSWP},
        {{"CFSSSWP"}, VLM_CFSSSWP},
    };
    return types;
}

} // namespace velmora
