/*
 * Turns interpreter words into steel uniaxial materials, with a reader behind each command and a
 * table at the end that maps names to readers. A reader takes words from left to right into a
 * parameter struct, and many then check the struct against the law's limits before building the
 * material, which the caller owns. The counts depend on where the check stands: before the tag is
 * read they include it, afterwards they do not. Moving a check across the tag read therefore means
 * changing its numbers by one.
 */
#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/steel/Bond_SP01.h"
#include "material/uniaxial/steel/OriginCentered.h"
#include "material/uniaxial/steel/RambergOsgoodSteel.h"
#include "material/uniaxial/steel/Steel01.h"
#include "material/uniaxial/steel/Steel02.h"
#include "material/uniaxial/steel/Steel2.h"
#include "material/uniaxial/steel/asymmetric/Steel4.h"
#include "material/uniaxial/steel/brb/SteelBRB.h"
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

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_Steel01(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Steel01");
    args.setContext("Invalid #args, want: uniaxialMaterial Steel01 ", tag,
                    " fy? E? b? <a1? a2? a3? a4?>>\n");
    // Counted after the tag: 3 is fy, E and b, and 7 adds a1 to a4. The hardening values come all
    // together or not at all, so 5 words are refused.
    args.check(remainingIsOneOf(args, {3, 7}));
    Steel01::Parameters p;
    // The pointers stand in word order, and reordering them would silently swap values. With three
    // words a1 to a4 keep the values the struct starts with.
    readAvailable(args, {&p.fy, &p.E0, &p.b, &p.a1, &p.a2, &p.a3, &p.a4});
    checkLimits(args, "Steel01", tag, Steel01::parameterLimits(), p);
    return std::make_unique<Steel01>(tag, p);
}

/// Steel02 and Steel2 take the same words.
template <class Law>
std::unique_ptr<UniaxialMaterial> readCurvedSteel(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, Law::classType);
    args.setContext("uniaxialMaterial ", Law::classType, " ", tag,
                    " fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>\n");
    // Each allowed count ends a complete group: 3 is fy, E and b, 6 adds R0, cR1 and cR2, 10 adds
    // a1 to a4 and 11 adds sigInit. The groups are positional, so sigInit can only be given after
    // all the others.
    args.check(remainingIsOneOf(args, {3, 6, 10, 11}), "Invalid #args, want: ");
    typename Law::Parameters p;
    readAvailable(
        args, {&p.fy, &p.E0, &p.b, &p.R0, &p.cR1, &p.cR2, &p.a1, &p.a2, &p.a3, &p.a4, &p.sigInit},
        "Invalid arggs: ");
    // The limits come from the law itself, so Steel02 and Steel2 may differ in what they accept
    // although they read the same words.
    checkLimits(args, Law::classType, tag, Law::parameterLimits(), p);
    return std::make_unique<Law>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel02(Arguments& args) {
    return readCurvedSteel<Steel02>(args);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel2(Arguments& args) {
    return readCurvedSteel<Steel2>(args);
}

std::unique_ptr<UniaxialMaterial> VLM_OriginCentered(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "OriginCentered");
    args.setContext("uniaxialMaterial OriginCentered ", tag, " f1? e1? f2? e2? f3? e3?>>\n");
    // Three pairs after the tag, with no optional part.
    args.check(args.remaining() == 6, "Invalid #args, want: ");
    OriginCentered::Parameters p;
    args.read({&p.f1, &p.e1, &p.f2, &p.e2, &p.f3, &p.e3}, "Invalid arggs: ");
    return std::make_unique<OriginCentered>(tag, p);
}

// Words after the four values are not read.
std::unique_ptr<UniaxialMaterial> VLM_RambergOsgoodSteel(Arguments& args) {
    printBanner("RambergOsgoodSteel - Ramberg-Osgood steel with Masing branches");
    args.useApiMessages();
    const int tag = readMaterialTag(args, "RambergOsgoodSteel");
    RambergOsgoodSteel::Parameters p;
    args.read({&p.fy, &p.E0, &p.a, &p.n}, "WARNING invalid material values for ",
              "uniaxialMaterial RambergOsgoodSteel ", tag, "\n");
    return std::make_unique<RambergOsgoodSteel>(tag, p);
}

// Without su above sy and positive b and R the envelope and the reloading curves are undefined.
std::unique_ptr<UniaxialMaterial> VLM_Bond_SP01(Arguments& args) {
    constexpr const char* usage = "uniaxialMaterial Bond_SP01 tag? fy? sy? fu? su? b? R?";
    // Must be worked out before the tag is read, because the count shrinks with each word taken
    // and is all that tells the forms apart: 7 is the tag and six values, 11 adds Cd, db, fc and
    // la.
    const bool isShort = args.remaining() == 7;
    args.check(isShort || args.remaining() == 11, "Invalid #args,  ", usage,
               " <Cd? db? fc? la?>\n");
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Bond_SP01");
    Bond_SP01::Parameters p;
    args.read({&p.fy, &p.sy, &p.fu, &p.su, &p.b, &p.R}, "WARNING invalid material values for ",
              "uniaxialMaterial Bond_SP01 ", tag, "\n");
    if (!isShort) {
        args.read({&p.Cd, &p.db, &p.fc, &p.la}, "WARNING invalid material values for ",
                  "uniaxialMaterial Bond_SP01 ", tag, "\n");
    } else {
        // The short form sets the same four fields that the full form reads, so both hand over a
        // completely filled struct.
        p.Cd = 0;
        p.db = 1.0;
        p.fc = 4.35;
        p.la = 0;
    }
    // The comparisons are strict: su equal to sy is refused, and so is a b or R of zero. NaN in
    // any of the four is refused as well, since comparing with it gives false.
    args.check(p.su > p.sy && p.b > 0 && p.R > 0,
               "WARNING uniaxialMaterial Bond_SP01 needs su > sy, b > 0 and R > 0\n", usage,
               " <Cd? db? fc? la?>\n");
    // The form is passed on its own because the filled struct no longer shows whether the last
    // four values were given or set here.
    return std::make_unique<Bond_SP01>(tag, p,
                                       isShort ? Bond_SP01::Form::Short : Bond_SP01::Form::Full);
}

std::unique_ptr<UniaxialMaterial> VLM_SteelZ01(Arguments& args) {
    constexpr const char* usage =
        "Invalid Args want: uniaxialMaterial SteelZ01 tag? fy? E0? fpc? rou? <ac?> <rc?>\n";
    args.useApiMessages();
    // This first check makes sure there is a tag and four values; it leaves the upper bound to the
    // check after the tag.
    args.check(args.remaining() >= 5, usage);
    const int tag = readMaterialTag(args, "SteelZ01");
    // ac and rc come as a pair: 4 words leave both out, 6 give both, and 5 are refused.
    args.check(remainingIsOneOf(args, {4, 6}), usage);
    SteelZ01::Parameters p;
    readAvailable(args, {&p.fy, &p.E0, &p.fpc, &p.rou, &p.ac, &p.rc}, usage);
    return std::make_unique<SteelZ01>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_TendonL01(Arguments& args) {
    constexpr const char* usage = "Invalid Args want: uniaxialMaterial TendonL01 tag? fpy? Eps? "
                                  "fpu? rou? epsp? <ac?> <rc?>\n";
    args.useApiMessages();
    args.check(args.remaining() >= 6, usage);
    const int tag = readMaterialTag(args, "TendonL01");
    // Five values are required and ac and rc again come as a pair, so 6 words after the tag are
    // refused.
    args.check(remainingIsOneOf(args, {5, 7}), usage);
    TendonL01::Parameters p;
    readAvailable(args, {&p.fpy, &p.Eps, &p.fpu, &p.rou, &p.epsp, &p.ac, &p.rc}, usage);
    return std::make_unique<TendonL01>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_SteelMPF(Arguments& args) {
    args.useApiMessages();
    // Counted with the tag: 9 is the tag and eight values up to cR2, 13 adds a1 to a4.
    args.check(remainingIsOneOf(args, {9, 13}),
               "Incorrect # args, Want: uniaxialMaterial SteelMPF tag? sigyieldp? sigyieldn? E0? "
               "bp? bn? R0? cR1? cR2? <a1? a2? a3? a4?>");
    const int tag = readMaterialTag(args, "SteelMPF");
    SteelMPF::Parameters p;
    readAvailable(args,
                  {&p.sigyieldp, &p.sigyieldn, &p.E0, &p.bp, &p.bn, &p.R0, &p.cR1, &p.cR2, &p.a1,
                   &p.a2, &p.a3, &p.a4},
                  "Invalid data for uniaxialMaterial SteelMPF ", tag, "\n");
    checkLimits(args, "SteelMPF", tag, SteelMPF::parameterLimits(), p);
    return std::make_unique<SteelMPF>(tag, p);
}

// The usage shows Hiso as optional, but it is always read.
std::unique_ptr<UniaxialMaterial> readUniaxialJ2Plasticity(Arguments& args) {
    // Five words are the tag, E, sigmaY, Hkin and Hiso.
    checkUsage(args, args.remaining() >= 5, "UniaxialJ2Plasticity tag? E? sigmaY? Hkin? <Hiso?>",
               invalidNumberOfArguments);
    const int tag =
        readMaterialTag(args, "UniaxialJ2Plasticity", "uniaxiaMaterial UniaxialJ2Plasticity: ");
    UniaxialJ2Plasticity::Parameters p;
    readNamed(args, {{"E", p.E}, {"sigmaY", p.sigmaY}, {"Hkin", p.Hkin}});
    // Set between the two reads, so this context applies to Hiso and what follows, not to the
    // three values before it.
    args.setContext("uniaxialMaterial UniaxialJ2Plasticity: ", tag, "\n");
    readNamed(args, {{"Hiso", p.Hiso}});
    checkLimits(args, "UniaxialJ2Plasticity", tag, UniaxialJ2Plasticity::parameterLimits(), p);
    return std::make_unique<UniaxialJ2Plasticity>(tag, p);
}

std::unique_ptr<UniaxialMaterial> readSteel03(Arguments& args) {
    // Seven words are the tag and the six values from fy to cR2, so here the curve values are
    // required.
    checkUsage(args, args.remaining() >= 7,
               "Steel03 tag? fy? E0? b? r? cR1 cR2? <a1? a2? a3? a4?>");
    const int tag = readMaterialTag(args, "Steel03", "uniaxialMaterial Steel03: ");
    Steel03::Parameters p;
    readNamed(args,
              {{"fy", p.fy}, {"E0", p.E0}, {"b", p.b}, {"r", p.r}, {"cR1", p.cR1}, {"cR2", p.cR2}});
    // A single further word is enough to ask for hardening, and then four must be there: a1 alone
    // is refused instead of leaving a2 to a4 at their defaults.
    if (args.more()) {
        args.require(4, "WARNING insufficient number of hardening parameters\n");
        readNamed(args, {{"a1", p.a1}, {"a2", p.a2}, {"a3", p.a3}, {"a4", p.a4}});
    }
    checkLimits(args, "Steel03", tag, Steel03::parameterLimits(), p);
    return std::make_unique<Steel03>(tag, p);
}

std::unique_ptr<UniaxialMaterial> readSteelMP(Arguments& args) {
    checkUsage(args, args.remaining() >= 4,
               "SteelMP tag? fy? E0? b?  <coeffR1?  coeffR2? a1? a2?>");
    const int tag = readMaterialTag(args, "SteelMP", "uniaxialMaterial SteelMP: ");
    SteelMP::Parameters p;
    readNamed(args, {{"fy", p.fy}, {"E0", p.E0}, {"b", p.b}});
    // Unlike in Steel03, the curve values are optional and share one group with a1 and a2. After b
    // there are either no words or at least five.
    if (args.more()) {
        args.require(5, "WARNING insufficient number of hardening parameters\n");
        readNamed(args, {{"r", p.r0}, {"CR1", p.CR1}, {"CR2", p.CR2}, {"a1", p.a1}, {"a2", p.a2}});
    }
    checkLimits(args, "SteelMP", tag, SteelMP::parameterLimits(), p);
    return std::make_unique<SteelMP>(tag, p);
}

// The words give each set's values together; the flow sets take them by name.
std::unique_ptr<UniaxialMaterial> VLM_SteelBRB(Arguments& args) {
    args.useApiMessages();
    // Counted with the tag: 11 is the tag, E, sigmaY0 and four values for each side, 12 adds Tol.
    args.check(remainingIsOneOf(args, {11, 12}),
               "Warning Insufficient args: unixialMaterial SteelBRB tag E sigmaY0 sigmaY_T "
               "alpha_T beta_T delta_T sigmaY_C alpha_C beta_C delta_C <Tol> \n");
    const int tag = readMaterialTag(args, "SteelBRB");
    SteelBRB::Parameters p;
    // References into p, so that filling t and c fills the struct handed to the material. Copies
    // would leave p's flow sets untouched.
    BRBFlowSet& t = p.tension;
    BRBFlowSet& c = p.compression;
    readAvailable(args,
                  {&p.E, &p.sigmaY0, &t.sigmaY, &t.alpha, &t.beta, &t.delta, &c.sigmaY, &c.alpha,
                   &c.beta, &c.delta, &p.Tol},
                  "WARNING invalid material values for uniaxialMaterial SteelBRB ", tag, "\n");
    return std::make_unique<SteelBRB>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel01Thermal(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Steel01Thermal");
    args.setContext("Invalid #args, want: uniaxialMaterial Steel01Thermal ", tag,
                    " fy? E? b? <a1? a2? a3? a4?>>\n");
    // The same counts as for Steel01, again without the tag. The two readers share no code, so a
    // change to the words of one has to be repeated in the other.
    args.check(remainingIsOneOf(args, {3, 7}));
    Steel01Thermal::Parameters p;
    readAvailable(args, {&p.fy, &p.E0, &p.b, &p.a1, &p.a2, &p.a3, &p.a4});
    checkLimits(args, "Steel01Thermal", tag, Steel01Thermal::parameterLimits(), p);
    return std::make_unique<Steel01Thermal>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Steel02Thermal(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Steel02Thermal");
    args.setContext("uniaxialMaterial Steel02Thermal ", tag,
                    " fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>\n");
    // Takes the same groups as readCurvedSteel but stands apart from it; a change there does not
    // reach this reader.
    args.check(remainingIsOneOf(args, {3, 6, 10, 11}), "Invalid #args, want: ");
    Steel02Thermal::Parameters p;
    readAvailable(
        args, {&p.fy, &p.E0, &p.b, &p.R0, &p.cR1, &p.cR2, &p.a1, &p.a2, &p.a3, &p.a4, &p.sigInit},
        "Invalid arggs: ");
    checkLimits(args, "Steel02Thermal", tag, Steel02Thermal::parameterLimits(), p);
    return std::make_unique<Steel02Thermal>(tag, p);
}

// The values are read as fy then E0, whatever the usage says. Options are read while two words
// remain, and a word that names none is passed over. Without -asym an option's values serve both
// sides.
std::unique_ptr<UniaxialMaterial> VLM_Steel4(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Steel4");
    // The tag is already taken; the two words are fy and E0.
    args.check(args.remaining() >= 2,
               "Invalid #args, want at least two args for Steel4 in the following format:\n",
               "uniaxialMaterial Steel4", tag, " E0? fy?", "\n");
    Steel4::Parameters p;
    args.read({&p.fy, &p.E0}, "Invalid args; E0 and fy for Steel4 (tag: ", tag,
              ") shall be given as floating point numbers", "\n");
    Steel4Side& t = p.tension;
    Steel4Side& c = p.compression;
    // Has to follow the read of fy and precede the options. Unless -ult replaces it, the ultimate
    // stress lies far beyond yield on both sides: fy 500 gives 5e10.
    t.fUlt = c.fUlt = 1e8 * p.fy;
    bool asymmetric = false;
    const auto invalid = [&](std::string_view option) {
        args.fail("WARNING invalid ", option, " args for Steel4 (tag: ", tag, ")\n", "\n");
    };
    // Takes one word for each pointer, in list order, and reports a value that can't be read under
    // the option's name.
    const auto readValues = [&](std::string_view option, std::initializer_list<double*> values) {
        for (double* value : values)
            if (!args.readReal(*value))
                invalid(option);
    };
    while (args.remaining() >= 2) {
        const std::string_view option = args.word();
        if (option == "-asym") {
            // Affects only the options after it. With "-kin" first, four values are read and
            // copied to compression; with "-asym" first, the same option reads eight.
            asymmetric = true;
        } else if (option == "-kin") {
            if (asymmetric) {
                readValues(option, {&t.kinSlopeRatio, &t.kinR0, &t.kinCR1, &t.kinCR2,
                                    &c.kinSlopeRatio, &c.kinR0, &c.kinCR1, &c.kinCR2});
            } else {
                readValues(option, {&t.kinSlopeRatio, &t.kinR0, &t.kinCR1, &t.kinCR2});
                // Compression gets a copy of what was just read, so a later symmetric -kin
                // replaces both sides again.
                c.kinSlopeRatio = t.kinSlopeRatio;
                c.kinR0 = t.kinR0;
                c.kinCR1 = t.kinCR1;
                c.kinCR2 = t.kinCR2;
            }
        } else if (option == "-iso") {
            // plateauLength belongs to the material and not to a side. It is read once, right
            // after the four tension values, so the asymmetric form has nine words: four, the
            // plateau length, then four for compression.
            readValues(option, {&t.isoInitRatio, &t.isoTransition, &t.isoFinalRatio, &t.isoShape,
                                &p.plateauLength});
            if (asymmetric) {
                readValues(option,
                           {&c.isoInitRatio, &c.isoTransition, &c.isoFinalRatio, &c.isoShape});
            } else {
                c.isoInitRatio = t.isoInitRatio;
                c.isoTransition = t.isoTransition;
                c.isoFinalRatio = t.isoFinalRatio;
                c.isoShape = t.isoShape;
            }
        } else if (option == "-ult") {
            // Two words, or four after -asym. Either way the large starting fUlt is replaced on
            // both sides.
            readValues(option, {&t.fUlt, &t.RUlt});
            if (asymmetric) {
                readValues(option, {&c.fUlt, &c.RUlt});
            } else {
                c.fUlt = t.fUlt;
                c.RUlt = t.RUlt;
            }
        } else if (option == "-mem") {
            // A negative step would shrink the memory as it grows.
            if (!args.readInteger(p.memCycles) || p.memCycles < 0)
                invalid(option);
        } else if (option == "-init") {
            readValues(option, {&p.sigInit});
        }
    }
    // Waits for the end of the loop, since options may come in any order and a later one may
    // overwrite an earlier value.
    checkLimits(args, "Steel4", tag, Steel4::parameterLimits(), p);
    return std::make_unique<Steel4>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Dodd_Restrepo(Arguments& args) {
    printBanner("Dodd_Restrepo - reinforcing steel after Dodd and Restrepo");
    args.useApiMessages();
    // Counted with the tag: 8 is the tag and seven values, 9 adds OmegaFac and 10 adds conv. The
    // last can't be given without the one before.
    args.check(remainingIsOneOf(args, {8, 9, 10}),
               "WARNING wrong # args: uniaxialMaterial $tag $Fy $Fsu $ESH $ESU $Youngs $ESHI $FSHI "
               "<$OmegaFac>",
               "\n");
    const int tag = args.integer("WARNING invalid tag for uniaxialMaterial Dodd_Restrepo\n");
    Dodd_Restrepo::Parameters p;
    readAvailable(
        args, {&p.Fy, &p.Fsu, &p.ESH, &p.ESU, &p.Youngs, &p.ESHI, &p.FSHI, &p.OmegaFac, &p.conv},
        "WARNING invalid material values for uniaxialMaterial Dodd_Restrepo ", tag, "\n");
    return std::make_unique<Dodd_Restrepo>(tag, p);
}

// Tells a flag from a value by the first character alone, so a negative number such as -0.5 counts
// as an option too. An empty word does not.
bool isOption(std::string_view word) {
    return word.starts_with("-");
}

std::unique_ptr<UniaxialMaterial> TclModelBuilder_addReinforcingSteel(Arguments& args) {
    constexpr double defaultA1 = 4.3;
    constexpr const char* label = "uniaxialMaterial ReinforcingSteel: ";
    // Seven words are the tag and the six values up to eult; whatever follows is left to the
    // option loop.
    args.check(args.remaining() >= 7, insufficientArguments,
               "Want: uniaxialMaterial ReinforcingSteel tag? fy? fu? Es? Esh? esh? eult? "
               "<-GABuck?> <-DMBuck?> <-CMFatigue?> <-MPCurveParams?> <-IsoHard?>\n");
    const int tag = readMaterialTag(args, "ReinforcingSteel", label);
    ReinforcingSteelDefinition d;
    readNamed(args, {{"fy", d.fy},
                     {"fu", d.fu},
                     {"Es", d.Es},
                     {"Esh", d.Esh},
                     {"esh", d.esh},
                     {"eult", d.eult}});
    // A short option is refused with its own usage alone.
    const auto requireValues = [&](int count, const char* flag, const char* usage) {
        args.setContext();
        // The count is a minimum. A surplus word stays unread and reaches the option loop: a fifth
        // value after -GABuck matches no flag there and is refused.
        args.check(args.remaining() >= count, "WARNING insufficient optional arguments for ", flag,
                   "\n", "Want: ", usage, "\n");
        // Puts the label and tag back; without this, errors in the option's values would no longer
        // say which material they belong to.
        args.setContext(label, tag, "\n");
    };
    // A flag is taken only when it matches, so the branches test the same word in turn. Flags may
    // come in any order, and repeating one overwrites its earlier values.
    while (args.more()) {
        if (args.accept("-GABuck")) {
            requireValues(4, "-GABuck", "<-GABuck lsr? beta? r? gama?>");
            // Both buckling flags write buckling and lsr, so the later one decides the model.
            d.buckling = BarBuckling::GomesAppleton;
            readNamed(args, {{"lsr", d.lsr}, {"beta", d.beta}, {"r", d.r}, {"gama", d.gama}});
        } else if (args.accept("-DMBuck")) {
            requireValues(1, "-DMBuck", "<-DMBuck lsr? <alpha?>>");
            d.buckling = BarBuckling::DhakalMaekawa;
            readNamed(args, {{"lsr", d.lsr}});
            if (!args.more()) {
                d.beta = 1;
            } else {
                // The word called alpha here is stored in beta, the field -GABuck also fills; the
                // alpha field belongs to -CMFatigue.
                if (!isOption(args.peek()))
                    readNamed(args, {{"alpha", d.beta}});
                // Only a warning: alpha 0.5 is reported and still kept. The bounds 0.75 and 1.0
                // themselves pass without one.
                if (d.beta < 0.75 || d.beta > 1.0)
                    report("WARNING alpha usually is between 0.75 and 1.0\n");
            }
        } else if (args.accept("-CMFatigue")) {
            requireValues(3, "-CMFatigue", "<-CMFatigue Cf? alpha? Cd?>");
            readNamed(args, {{"Cf", d.Cf}, {"alpha", d.alpha}, {"Cd", d.Cd}});
        } else if (args.accept("-MPCurveParams")) {
            requireValues(3, "-MPCurveParams", "<-MPCurveParams R1? R2? R3?>");
            readNamed(args, {{"RC1", d.RC1}, {"RC2", d.RC2}, {"RC3", d.RC3}});
        } else if (args.accept("-IsoHard")) {
            // Set before any value is looked for, so a1 is 4.3 both when -IsoHard is the last word
            // and when another flag follows it directly.
            d.a1 = defaultA1;
            if (!args.more()) {
                report("uniaxialMaterial ReinforcingSteel -IsoHard: defaut values used\n");
            } else if (!isOption(args.peek())) {
                readNamed(args, {{"a1", d.a1}});
                // The hardening limit is positional and can only follow a1. In "-IsoHard 5 0.01"
                // a1 becomes 5 and the limit 0.01, while in "-IsoHard 5 -CMFatigue" the flag is
                // left for the next pass of the loop.
                if (args.more() && !isOption(args.peek()))
                    readNamed(args, {{"hardening limit", d.hardeningLimit}});
            }
        } else {
            // Empties the context so that the refusal consists of the flag list without the
            // material's label.
            args.setContext();
            args.fail("WARNING did not recognize optional flag\n",
                      "Possible Optional Flags: <-GABuck?> <-DMBuck?> <-CMFatigue?> "
                      "<-MPCurveParams?> <-IsoHard?>\n");
        }
    }
    // Checks the definition as the six values and all the options have left it.
    checkLimits(args, "ReinforcingSteel", tag, ReinforcingSteel::definitionLimits(), d);
    return std::make_unique<ReinforcingSteel>(tag, d);
}

} // namespace

std::span<const UniaxialType> steelTypes() {
    // An entry may list several names for one reader, as with Dodd_Restrepo. The array is static
    // because the span returned below does not own it.
    static const UniaxialType types[] = {
        {{"Steel01"}, VLM_Steel01},
        {{"Steel02"}, VLM_Steel02},
        {{"Steel2"}, VLM_Steel2},
        {{"SteelMPF"}, VLM_SteelMPF},
        {{"SteelMP"}, readSteelMP},
        {{"Steel03"}, readSteel03},
        {{"SteelBRB"}, VLM_SteelBRB},
        {{"Steel4"}, VLM_Steel4},
        {{"Dodd_Restrepo", "DoddRestrepo", "Restrepo"}, VLM_Dodd_Restrepo},
        {{"Steel01Thermal"}, VLM_Steel01Thermal},
        {{"Steel02Thermal"}, VLM_Steel02Thermal},
        {{"UniaxialJ2Plasticity"}, readUniaxialJ2Plasticity},
        {{"ReinforcingSteel"}, TclModelBuilder_addReinforcingSteel},
        {{"OriginCentered"}, VLM_OriginCentered},
        {{"Bond_SP01", "Bond"}, VLM_Bond_SP01},
        {{"SteelZ01", "SteelZ01Material"}, VLM_SteelZ01},
        {{"TendonL01", "TendonL01Material"}, VLM_TendonL01},
        {{"RambergOsgoodSteel", "RambergOsgood"}, VLM_RambergOsgoodSteel},
    };
    return types;
}

} // namespace velmora
