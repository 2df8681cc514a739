/*
 * Reads the words of a uniaxialMaterial command into device materials: springs, gaps, dampers, a
 * fuse, bearings and a column's shear spring. The table at the end pairs type words with reader
 * functions; a reader takes the tag and values, fills a Parameters struct and hands both to the
 * new material. All reading moves one shared Arguments cursor, so the order of the calls is the
 * command syntax, and a count taken before the tag includes it. Optional values left out keep what
 * Parameters started with. The two bearing readers go through BearingWords, which gathers faults
 * and refuses once they are all printed.
 */
#include "domain/Domain.h"
#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/device/AxialSp.h"
#include "material/uniaxial/device/AxialSpHD.h"
#include "material/uniaxial/device/BilinearOilDamper.h"
#include "material/uniaxial/device/Cast.h"
#include "material/uniaxial/device/HookGap.h"
#include "material/uniaxial/device/ImpactMaterial.h"
#include "material/uniaxial/device/KikuchiAikenBearings.h"
#include "material/uniaxial/device/Maxwell.h"
#include "material/uniaxial/device/SelfCenteringMaterial.h"
#include "material/uniaxial/limitcurve/PinchingLimitStateMaterial.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The bearing axial springs: tag, sce, fty and fcy, then the optional values while words remain.
template <class Material>
std::unique_ptr<UniaxialMaterial> readAxialSpring(Arguments& args, const char* want) {
    const char* name = Material::classType;
    typename Material::Parameters p;
    // Each entry pairs a label with a pointer to a member of Parameters, and the order of the
    // entries is the order of the words. The same list gives the upper word count, so a value
    // added there is read and counted at once, while the usage text has to be changed by hand.
    // With seven fields `most` is 8, the extra word being the tag.
    constexpr auto fields = Material::Parameters::fields();
    const int most = 1 + static_cast<int>(fields.size());
    args.check(args.remaining() >= 4 && args.remaining() <= most, invalidNumberOfArguments,
               args.echo(), want);
    const int tag = args.integer("WARNING invalid ", name, " tag\n", args.echo(), want);
    // The count check has made sure of the tag and three values, so the early break can leave out
    // optional values only.
    for (const auto& [label, value] : fields) {
        if (!args.more())
            break;
        p.*value =
            args.real("WARNING invalid ", label, "\n", name, ": ", tag, "\n", args.echo(), want);
    }
    // sce cannot be left out, so this tests the value that was typed and not a default. It comes
    // after the loop, so a word that is not a number is reported first.
    args.check(p.sce != 0, "WARNING invalid sce: 0 divides\n", name, ": ", tag, "\n", args.echo(),
               want);
    return std::make_unique<Material>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_AxialSp(Arguments& args) {
    return readAxialSpring<AxialSp>(
        args, "WANT: AxialSp tag? sce? fty? fcy? <bte?> <bty?> <bcy?> <fcr?>\n");
}

std::unique_ptr<UniaxialMaterial> VLM_AxialSpHD(Arguments& args) {
    return readAxialSpring<AxialSpHD>(
        args, "WANT: AxialSpHD tag? sce? fty? fcy? <bte?> <bty?> <bth?> <bcy?> <fcr?> <ath?>\n");
}

std::unique_ptr<UniaxialMaterial> VLM_HookGap(Arguments& args) {
    args.useApiMessages();
    args.require(3, "Invalid #args,  want: uniaxialMaterial Elastic tag? E? gap? ... \n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial HookGapMaterial\n");
    // The reads below carry no message of their own, so the context naming the tag has to be set
    // before them.
    args.setContext("Invalid data for uniaxialMaterial HookGap ", tag, "\n");
    HookGap::Parameters p;
    p.E = args.real();
    // Two values are taken as gapN and then gapP: `1 200 -0.3 0.5` gives gapN -0.3 and gapP 0.5. A
    // single value is mirrored instead: `1 200 0.5` gives gapP 0.5 and gapN -0.5. In the two-value
    // form the signs are kept as typed.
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
    // The tag is still unread here, so 5 stands for the tag and the four values below, none of
    // which is optional.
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
    // The tag is counted too: 5 words are the tag, K, C, Alpha and Length, and a sixth is the
    // option word.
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
        // Either spelling turns returnD on; another word in this place leaves it false.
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
    // The optional words are told apart by position alone: 6 words add SlipDef, and 8 add BearDef
    // and rBear as well. A count of 7 was refused above, so a BearDef found here has rBear behind
    // it.
    if (args.more()) {
        p.BearDef = args.real("WARNING invalid BearDef\n");
        p.rBear = args.real("WARNING invalid rBear\n");
    }
    auto material = std::make_unique<SelfCenteringMaterial>(tag, p);
    // Words past the eighth are passed over, so the command ends with none left unread.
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
    // The order of these pointers is the order of the words: fourteen values after the tag, none
    // of them optional. Moving or inserting one changes the command syntax.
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
    // The tag has already been taken, so it is not in these counts: 2 is K and C, 4 adds Fr and p,
    // 5 adds LGap, and 9 adds NM, RelTol, AbsTol and MaxHalf. Counts such as 3 or 7 would cut a
    // group in two and are refused.
    args.check(remainingIsOneOf(args, {2, 4, 5, 9}),
               "Invalid #args, want: uniaxialMaterial BilinearOilDamper ", tag, usage);
    BilinearOilDamper::Parameters p;
    // The pointers have to stand in command order, since the values are matched by position. With
    // 4 words K, C, Fr and p are set, and the other five members keep their defaults.
    readAvailable(args, {&p.K, &p.C, &p.Fr, &p.p, &p.LGap, &p.NM, &p.RelTol, &p.AbsTol, &p.MaxHalf},
                  "Invalid #args want: uniaxialMaterial BilinearOilDamper ", tag, usage);
    return std::make_unique<BilinearOilDamper>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_PinchingLimitStateMaterial(Arguments& args) {
    printBanner("PinchingLimitStateMaterial: the shear spring of a reinforced-concrete column "
                "that fails when a limit curve says so");
    constexpr const char* name = "WARNING PinchingLimitStateMaterial -- ";
    // Taken before the tag is read, because the number of words alone tells the two forms apart.
    // Both begin with the same 7 words, from matTag to crvTag. The direct form adds 25 pinching
    // and damage values, making 32; the calibrated form adds eleTag and 13 column values, making
    // 21.
    const int count = args.remaining();
    args.check(count == 32 || count == 21, name, "insufficient arguments\n",
               "For direct input of limit state material want:\n\n",
               "uniaxialMaterial PinchingLimitStateMaterial matTag?\n",
               "nodeT? nodeB? driftAxis? Kelas? crvTyp? crvTag?\n",
               "YpinchUPN? YpinchRPN? XpinchRPN?\n", "YpinchUNP? YpinchRNP? XpinchRNP?\n",
               "dmgStrsLimE? dmgDispMax?\n?", "dmgE1? dmgE2? dmgE3? dmgE4? dmgELim?\n",
               "dmgR1? dmgR2? dmgR3? dmgR4? dmgRLim? dmgRCyc?\n",
               "dmgS1? dmgS2? dmgS3? dmgS4? dmgSLim? dmgSCyc?\n", "\n",
               "OR for calibrated limit state material want:\n\n",
               "uniaxialMaterial PinchingLimitStateMaterial matTag?\n",
               "nodeT? nodeB? driftAxis? Kelas? crvTyp? crvTag? eleTag?\n",
               "b? d? h? a? st? As? Acc? ld? db? rhot? f'c?\n", "fy? fyt?\n", "\n");
    const bool direct = count == 32;
    PinchingLimitStateMaterial::Parameters p;
    const int tag = args.integer(name, "invalid uniaxialMaterial matTag?\n\n");
    args.read({&p.nodeT, &p.nodeB, &p.driftAxis}, name, "invalid nodeT? nodeB? driftAxis?\n\n");
    // The nodes, and the element in the calibrated form, are looked up while the command is read,
    // so they must be in the domain before this material is defined.
    Domain& domain = args.domain();
    args.check(domain.getNode(p.nodeT) != nullptr, name, "nodeT with tag ", p.nodeT,
               " does not exist for uniaxialMaterial tag ", tag, "\n\n");
    args.check(domain.getNode(p.nodeB) != nullptr, name, "nodeB with tag ", p.nodeB,
               " does not exist for uniaxialMaterial tag ", tag, "\n\n");
    args.check(p.driftAxis >= 1 && p.driftAxis <= 3, name, "driftAxis is invalid\n",
               "driftAxis = 1 -- Drift along the x-axis\n",
               "driftAxis = 2 -- Drift along the y-axis\n",
               "driftAxis = 3 -- Drift along the z-axis\n");
    p.Kelas = args.real(name, "invalid Kelas?\n");
    // The codes -1 to -4 ask for a stiffness worked out from the column's geometry, which only the
    // calibrated form supplies, so the direct form takes positive values only. The codes are
    // compared exactly: -1.5 is refused.
    if (direct)
        args.check(p.Kelas > 0, name, "Kelas? is invalid\n", "Kelas must be greater than zero\n");
    else
        args.check(p.Kelas > 0 || p.Kelas == -1 || p.Kelas == -2 || p.Kelas == -3 || p.Kelas == -4,
                   name, "Kelas? is invalid\n",
                   "Kelas = -4 -- Shear stiffness calculated assuming double curvature and shear "
                   "springs top and bottom\n",
                   "Kelas = -3 -- Shear stiffness calculated assuming double curvature and a shear "
                   "spring at the bottom\n",
                   "Kelas = -2 -- Shear stiffness calculated assuming single curvature and shear "
                   "springs top and bottom\n",
                   "Kelas = -1 -- Shear stiffness calculated assuming single curvature and a shear "
                   "spring at the bottom\n",
                   "Kelas > 0 -- Shear stiffness is the input value\n");
    args.read({&p.crvTyp, &p.crvTag}, name, "invalid crvTyp? crvTag?\n\n");
    // Tested ahead of the range check, because 1 lies between 0 and 2 and would pass it.
    args.check(p.crvTyp != 1, name, "Axial curve has not been implemented\n\n");
    args.check(p.crvTyp >= 0 && p.crvTyp <= 2, name, " crvTyp? is invalid\n",
               "crvType = 0 -- no limit curve\n", "crvType = 1 -- axial limit curve\n",
               "crvType = 2 -- shear limit curve\n\n");
    // Stays null when crvTyp is 0; crvTag is then read but not looked up, and the material is
    // built without a curve. For crvTyp 2 the curve must have been defined before this command.
    const LimitCurve* curve = nullptr;
    if (p.crvTyp == 2) {
        curve = getLimitCurve(p.crvTag);
        args.check(curve != nullptr, name, "limit curve with tag ", p.crvTag,
                   " not found for material tag ", tag, "\n\n");
    }
    // This branch reads the remaining 25 values and returns, so everything after it belongs to the
    // calibrated form.
    if (direct) {
        args.read({&p.YpinchUPN, &p.YpinchRPN, &p.XpinchRPN}, name,
                  "invalid YpinchUPN? YpinchRPN? XpinchRPN?\n\n");
        args.read({&p.YpinchUNP, &p.YpinchRNP, &p.XpinchRNP}, name,
                  "invalid YpinchUNP? YpinchRNP? XpinchRNP?\n\n");
        args.read({&p.dmgStrsLimE, &p.dmgDispMax}, name, "invalid dmgStrsLimE? dmgDispMax?\n\n");
        // Raises the limit to at least 0.0001: a typed 0 or -1 becomes 0.0001, while 0.02 stays as
        // it is.
        p.dmgStrsLimE = std::max(p.dmgStrsLimE, 1e-4);
        args.check(p.dmgDispMax != 0, name, "dmgDispMax: 0 divides the damage\n");
        args.read({&p.dmgE1, &p.dmgE2, &p.dmgE3, &p.dmgE4, &p.dmgELim}, name,
                  "invalid dmgE1? dmgE2? dmgE3? dmgE4? dmgELim?\n\n");
        args.read({&p.dmgR1, &p.dmgR2, &p.dmgR3, &p.dmgR4, &p.dmgRLim, &p.dmgRCyc}, name,
                  "invalid dmgR1? dmgR2? dmgR3? dmgR4? dmgRLim? dmgRCyc?\n\n");
        args.read({&p.dmgS1, &p.dmgS2, &p.dmgS3, &p.dmgS4, &p.dmgSLim, &p.dmgSCyc}, name,
                  "invalid dmgS1? dmgS2? dmgS3? dmgS4? dmgSLim? dmgSCyc?\n\n");
        return std::make_unique<PinchingLimitStateMaterial>(tag, p, domain, curve);
    }
    p.eleTag = args.integer(name, "invalid eleTag?\n\n");
    args.check(domain.getElement(p.eleTag) != nullptr, name, "Element with tag ", p.eleTag,
               " does not exist for uniaxialMaterial tag ", tag, "\n\n");
    // Signs are dropped, so a compressive strength typed as -30 is stored as 30. The checks below
    // therefore need to look for zeros only.
    for (double* value : {&p.b, &p.d, &p.h, &p.a, &p.st, &p.As, &p.Acc, &p.ld, &p.db, &p.rhot,
                          &p.fc, &p.fy, &p.fyt})
        *value = std::abs(
            args.real(name, "invalid b? d? h? a? st? As? Acc? ld? db? rhot? f'c? fy? fyt?\n\n"));
    // The values that divide in the stiffness of the geometry and the regressions of failure.
    const bool calibrates = p.b != 0 && p.d != 0 && p.h != 0;
    // A given stiffness passes without this test: Kelas 100 is accepted with a at 0, while Kelas
    // -2 needs b, h, a and f'c, which enter the computed stiffness.
    args.check(p.Kelas > 0 || (p.fc != 0 && p.a != 0 && p.b * p.h != 0), name, "Kelas ", p.Kelas,
               " wants non-zero b, h, a and f'c\n");
    // `calibrates` holds only when b, d and h are all non-zero. With one of them at 0, f'c and db
    // may be 0 too.
    args.check(!calibrates || (p.fc != 0 && p.db != 0), name,
               "the calibration wants non-zero f'c and db\n");
    return std::make_unique<PinchingLimitStateMaterial>(tag, p, domain, curve);
}

/// Reads the words of a Kikuchi-Aiken bearing, printing every fault it finds; a command with a
/// fault fails after them with the echo and the usage.
class BearingWords {
public:
    // Keeps a reference and two raw pointers and owns none of them, so the arguments and both
    // texts must outlive this object. The readers pass string literals.
    BearingWords(Arguments& args, const char* prefix, const char* want)
        : args(args), prefix(prefix), want(want) {}

    // Prints at once but does not stop the reading, so one command can show several faults. The
    // failure itself waits for finish() or refuse().
    void fault(std::string_view name, std::string_view end = "\n") {
        report(prefix, "invalid ", name, end);
        faulty = true;
    }
    int integer(std::string_view name) {
        int value = 0;
        if (!args.readInteger(value))
            passFaulty(name);
        return value;
    }
    /// A value that must exceed `least`, or reach it when `orEqual`.
    double real(std::string_view name, double least, bool orEqual) {
        double value = 0;
        // The bound is tested only for a word that did read, so one word gives one fault. With
        // `least` 0, a value of 0 is a fault when `orEqual` is false and accepted when it is true.
        if (!args.readReal(value))
            passFaulty(name);
        else if (orEqual ? value < least : value <= least)
            fault(name);
        return value;
    }
    /// A word that does not read: the reading goes on after it.
    void passFaulty(std::string_view name) {
        fault(name);
        // At the end of the command the missing value is still a fault, but there is no word to
        // skip.
        if (args.more())
            args.skip();
    }
    // Does not return, and options() relies on that: it uses `found` right after the branch that
    // refuses a null one.
    [[noreturn]] void refuse() const { args.fail(args.echo(), want); }

    /// A flag and the values it sets, each at least `least`.
    struct Option {
        const char* flag;
        // The pointers lead into the caller's Parameters, so reading an option writes the result
        // straight into them.
        std::initializer_list<std::pair<const char*, double*>> values;
        double least = 0;
    };
    /// The options to the end of the command, then the faults found; a flag without all its
    /// values, or any other word, fails with `unknown`.
    void options(std::initializer_list<Option> known, const char* unknown) {
        while (args.more()) {
            const Option* found = nullptr;
            // Once a flag has matched, `!found` keeps accept() from being tried again, which could
            // otherwise take the word after the flag as another flag.
            for (const Option& option : known)
                if (!found && args.accept(option.flag))
                    found = &option;
            // The count is checked before any value is read: `-coKQ 0.5` has one word left where
            // two are wanted, so it is refused here and rk stays untouched. This refusal is
            // immediate, unlike a value that is out of range.
            if (!found || args.remaining() < static_cast<int>(found->values.size())) {
                report(unknown);
                refuse();
            }
            for (const auto& [name, value] : found->values)
                *value = real(name, found->least, true);
        }
        // Faults from the values read before the options are held back until here, so a reader
        // that ends with options() need not call finish() itself.
        finish();
    }
    void finish() const {
        if (faulty)
            refuse();
    }

private:
    Arguments& args;
    const char* prefix;
    const char* want;
    // Set by fault() and not cleared by any method, so one bad word is enough to refuse the whole
    // command.
    bool faulty = false;
};

/// A factor given as 0 means 1.
void unitIfZero(std::initializer_list<double*> factors) {
    for (double* factor : factors)
        if (*factor == 0)
            *factor = 1;
}

std::unique_ptr<UniaxialMaterial> VLM_KikuchiAikenLRB(Arguments& args) {
    BearingWords words(args, "WARNING KikuchiAikenLRB ",
                       "Want: uniaxialMaterial KikuchiAikenLRB matTag? type? ar? hr? gr? ap? tp? "
                       "alph? beta? <-T temp? > <-coKQ rk? rq?> <-coMSS rs? rf?>\n");
    constexpr const char* optional = "WAINING KikuchiAikenLRB invalid optional arguments\n";
    // Nine words are the tag, the type and the seven values from ar to beta. A shorter command is
    // refused at once, so no fault is printed for each missing word.
    if (args.remaining() < 9) {
        report("WARNING KikuchiAikenLRB invalid number of arguments\n");
        words.refuse();
    }
    KikuchiAikenLRB::Parameters p;
    const int tag = words.integer("tag");
    p.type = words.integer("type");
    for (auto [name, value] :
         {NamedValue{"ar", p.ar}, NamedValue{"hr", p.hr}, NamedValue{"gr", p.gr},
          NamedValue{"ap", p.ap}, NamedValue{"tp", p.tp}, NamedValue{"alph", p.alph},
          NamedValue{"beta", p.beta}})
        value = words.real(name, 0, false);
    // The lower bound of -INFINITY lets temp be negative, for example -10. The other options keep
    // the default bound of 0, so their factors may be 0 but not negative.
    words.options({{"-T", {{"temp", &p.temp}}, -INFINITY},
                   {"-coKQ", {{"rk", &p.rk}, {"rq", &p.rq}}},
                   {"-coMSS", {{"rs", &p.rs}, {"rf", &p.rf}}}},
                  optional);
    // Has to follow options(), so that a factor typed as 0 is turned into 1 as well.
    unitIfZero({&p.rk, &p.rq, &p.rs, &p.rf});
    // Only the first type has coefficients, and the bilinear damping divides by Ku - Kd.
    args.check(p.type == 1, "WARNING KikuchiAikenLRB type ", p.type, " has no coefficients\n",
               args.echo());
    // Like the test of the type, this runs after options() has turned away faulty words, so it
    // sees only values that were read and in range.
    args.check(p.beta != 1, "WARNING KikuchiAikenLRB beta 1 leaves no elastic range\n",
               args.echo());
    return std::make_unique<KikuchiAikenLRB>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_KikuchiAikenHDR(Arguments& args) {
    BearingWords words(args, "WARNING ",
                       "Want: uniaxialMaterial KikuchiAikenHDR matTag? tp? ar? hr? <-coGHU cg? ch? "
                       "cu?> <-coMSS rs? rf?>\n");
    constexpr const char* optional = "WARNING invalid optional arguments \n";
    if (args.remaining() < 4) {
        report("WARNING invalid number of arguments\n");
        words.refuse();
    }
    KikuchiAikenHDR::Parameters p;
    const int tag = words.integer("KikuchiAikenHDR tag");
    // word() has already taken the compound, so an unknown one goes to fault() and not to
    // passFaulty(), which would skip the next word and lose ar.
    const std::string_view compound = args.word();
    if (compound == "X0.6" || compound == "1")
        p.tp = 1;
    else if (compound == "X0.6-0MPa" || compound == "2")
        p.tp = 2;
    else
        words.fault("KikuchiAikenHDR tp");
    p.ar = words.real("ar", 0, false);
    p.hr = words.real("hr", 0, false);
    words.options({{"-coGHU", {{"cg", &p.cg}, {"ch", &p.ch}, {"cu", &p.cu}}},
                   {"-coMSS", {{"rs", &p.rs}, {"rf", &p.rf}}}},
                  optional);
    unitIfZero({&p.cg, &p.ch, &p.cu, &p.rs, &p.rf});
    return std::make_unique<KikuchiAikenHDR>(tag, p);
}

} // namespace

std::span<const UniaxialType> deviceUniaxialTypes() {
    // Static because the returned span only refers to the table and must stay valid after the
    // call. An entry with two names, such as Cast and CastFuse, leads both to one reader.
    static const UniaxialType types[] = {
        {{"AxialSp"}, VLM_AxialSp},
        {{"AxialSpHD"}, VLM_AxialSpHD},
        {{"BilinearOilDamper"}, VLM_BilinearOilDamper},
        {{"PinchingLimitStateMaterial", "PinchingLimitState"}, VLM_PinchingLimitStateMaterial},
        {{"Cast", "CastFuse"}, VLM_Cast},
        {{"KikuchiAikenHDR"}, VLM_KikuchiAikenHDR},
        {{"KikuchiAikenLRB"}, VLM_KikuchiAikenLRB},
        {{"HookGap"}, VLM_HookGap},
        {{"ImpactMaterial", "Impact"}, VLM_ImpactMaterial},
        {{"Maxwell", "MaxwellMaterial"}, VLM_Maxwell},
        {{"SelfCentering"}, VLM_SelfCenteringMaterial},
    };
    return types;
}

} // namespace velmora
