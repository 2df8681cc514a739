/*
 * Reads the commands of the concrete laws and builds the materials. A routine starts with the
 * cursor on the tag, checks the number of words, fills the law's Parameters by position and then,
 * for many laws, tests them against the law's own limits and rules before constructing it.
 * ConfinedConcrete01 does more: it turns section lengths and bar sizes into a list of confining
 * directions, lets options change that list, and only then derives the steel ratio and the
 * ultimate strain from it. The table at the end ties command words to routines.
 */
#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
#include "material/uniaxial/concrete/Concrete01.h"
#include "material/uniaxial/concrete/Concrete01WithSITC.h"
#include "material/uniaxial/concrete/Concrete02.h"
#include "material/uniaxial/concrete/Concrete04.h"
#include "material/uniaxial/concrete/Concrete06.h"
#include "material/uniaxial/concrete/confined/ConcreteSakaiKawashima.h"
#include "material/uniaxial/concrete/confined/ConfinedConcrete01.h"
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete.h"
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete02.h"
#include "material/uniaxial/concrete/cyclic/Concrete07.h"
#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"
#include "material/uniaxial/concrete/damage/ConcreteD.h"
#include "material/uniaxial/concrete/ecc/ECC01.h"
#include "material/uniaxial/concrete/smooth/SmoothPSConcrete.h"
#include "material/uniaxial/concrete/thermal/Concrete02Thermal.h"
#include "material/uniaxial/concrete/wbeta/ConcretewBeta.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_Concrete01(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete01");
    // Set before the count is checked, because that check and the read after it pass no message of
    // their own and rely on this text.
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete01 ", tag,
                    "fpc? epsc0? fpcu? epscu?\n");
    // The tag is already read, so the four counts the values alone.
    args.check(args.remaining() == 4);
    Concrete01::Parameters p;
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu});
    // Runs after all four values are in and names the first one that breaks its limit, so the
    // constructor sees only values that passed.
    checkLimits(args, "Concrete01", tag, Concrete01::parameterLimits(), p);
    return std::make_unique<Concrete01>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete02(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete02");
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete02 ", tag,
                    "fpc? epsc0? fpcu? epscu? rat? ft? Ets?\n");
    // All seven values are required; this law has no shorter form, and the count again leaves out
    // the tag.
    args.check(args.remaining() == 7);
    Concrete02::Parameters p;
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu, &p.rat, &p.ft, &p.Ets});
    checkLimits(args, "Concrete02", tag, Concrete02::parameterLimits(), p);
    return std::make_unique<Concrete02>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete04(Arguments& args) {
    constexpr double defaultBeta = 0.1;
    // The counts include the tag: 5 is the tag with four values, 7 adds ft and etu, and 8 adds
    // beta. With 6 words ft would stand without etu, so that count is refused.
    checkUsage(args, remainingIsOneOf(args, {5, 7, 8}),
               "Concrete04 tag? fpc? epsc0? epscu? Ec0? <ft? etu? <beta?> >");
    const int tag = readMaterialTag(args, "Concrete04", "Concrete04 material: ");
    Concrete04::Parameters p;
    readNamed(args, {{"fpc", p.fpc}, {"epsc0", p.epsc0}, {"epscu", p.epscu}, {"Ec0", p.Ec0}});
    // Beta gets this default only when the tension values follow. With 7 words ft and etu use up
    // the rest and beta stays 0.1; with 8 the last word replaces it; with 5 the default of the
    // struct is left alone.
    if (args.more())
        p.beta = defaultBeta;
    // Reading stops when the words run out, so after the short form this call changes nothing.
    readNamed(args, {{"ft", p.fct}, {"etu", p.etu}, {"beta", p.beta}});
    checkLimits(args, "Concrete04", tag, Concrete04::parameterLimits(), p);
    return std::make_unique<Concrete04>(tag, p);
}

// Words after the last value are not read.
std::unique_ptr<UniaxialMaterial> VLM_Concrete06(Arguments& args) {
    // The tag and nine values, all required. A larger count passes as well, so this is a lower
    // bound and not an exact match.
    checkUsage(args, args.remaining() >= 10,
               "Concrete06 tag? fc? eo? r? k? alphaC? fcr? ecr? b? alphaT?");
    const int tag = readMaterialTag(args, "Concrete06", "Concrete06 material: ");
    Concrete06::Parameters p;
    readNamed(args, {{"fc", p.fc},
                     {"eo", p.eo},
                     {"r", p.r},
                     {"k", p.k},
                     {"alphaC", p.alphaC},
                     {"fcr", p.fcr},
                     {"ecr", p.ecr},
                     {"b", p.b},
                     {"alphaT", p.alphaT}});
    checkLimits(args, "Concrete06", tag, Concrete06::parameterLimits(), p);
    return std::make_unique<Concrete06>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete07(Arguments& args) {
    checkUsage(args, args.remaining() >= 9,
               "Concrete07 tag? fpc? epsc0? Ec? fpt? epst0? xcrp? xcrn? r?",
               "WARNING: Insufficient arguements\n");
    // The tag is read directly, not through readMaterialTag, because the message has its own
    // wording; the context is then set by hand.
    const int tag = args.integer("WARNING: Invalid uniaxial Concrete07 tag\n");
    args.setContext("uniaxialMaterial Concrete07: ", tag, "\n");
    Concrete07::Parameters p;
    // The order of the rows is the order of the words in the command, so a row must not be moved.
    // Pairing each target with its message lets a failure say which value was bad.
    const std::pair<double*, const char*> values[] = {
        {&p.fpc, "WARNING: Invalid peak compression stress\n"},
        {&p.epsc0, "WARNING: Invalid peak compression strain\n"},
        {&p.Ec, "WARNING: Invalid Young's Modulus\n"},
        {&p.fpt, "WARNING: Invalid peak tension stress\n"},
        {&p.epst0, "WARNING: Invalid peak tension strain\n"},
        {&p.xcrp, "WARNING: Invalid critical nondimensional strain in tension\n"},
        {&p.xcrn, "WARNING: Invalid critical nondimensional strain in compression\n"},
        {&p.r, "WARNING: Invalid value for r\n"},
    };
    for (const auto& [value, message] : values)
        *value = args.real(message);
    checkLimits(args, "Concrete07", tag, Concrete07::parameterLimits(), p);
    return std::make_unique<Concrete07>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteCM(Arguments& args) {
    // Taken before the tag is read, so it includes the tag. It is kept because it later decides
    // which optional form the command has.
    const int count = args.remaining();
    args.check(count >= 10 && count <= 12,
               "Incorrect # args Want: uniaxialMaterial ConcreteCM tag? fpcc? epcc? Ec? rc? xcrn? "
               "ft? et? rt? xcrp? <-GapClose gap?>\n");
    const int tag =
        args.integer("WARNING invalid tag for uniaxialMaterial ConcreteCM ConcreteCM\n");
    ConcreteCM::Parameters p;
    args.read({&p.fpcc, &p.epcc, &p.Ec, &p.rc, &p.xcrn, &p.ft, &p.et, &p.rt, &p.xcrp},
              "Invalid data for uniaxialMaterial ConcreteCM ConcreteCM ", tag, "\n");
    // With 10 words there is nothing after the nine values. An eleventh is a bare 0 or 1, while
    // twelve mean the flag and its 0 or 1. The number of words alone picks the branch.
    if (count == 11) {
        // integerIn limits the word to 0 or 1, and the comparison turns it into the flag: 1 gives
        // true, 0 gives false.
        p.mon = args.integerIn(0, 1,
                               "Invalid $mon parameter for uniaxialMaterial ConcreteCM "
                               "with tag  ",
                               tag, "\n") == 1;
    } else if (count == 12) {
        // With twelve words the eleventh has to be this flag; another word there fails instead of
        // being passed over.
        args.check(args.accept("-GapClose"),
                   "Invalid input parameter for uniaxialMaterial ConcreteCM with tag  ", tag,
                   ", want: -GapClose\n");
        p.gap = args.integerIn(0, 1,
                               "Invalid $gap parameter for uniaxialMaterial ConcreteCM "
                               "with tag  ",
                               tag, "\n") == 1;
    }
    return std::make_unique<ConcreteCM>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_SmoothPSConcrete(Arguments& args) {
    // The tag and three values are the least, and up to three optional values follow in a fixed
    // order, so epsu can be given only after eps0.
    checkUsage(args, args.remaining() >= 4 && args.remaining() <= 7,
               "SmoothPSConcrete tag? fc? fu? Ec? <eps0?> <epsu?> <eta?>",
               invalidNumberOfArguments);
    const int tag = readMaterialTag(args, "SmoothPSConcrete", "uniaxiaMaterial SmoothPSConcrete: ");
    // Defaults for the optional values. With five words only eps0 is replaced, and epsu stays
    // 0.005 and eta 0.2.
    SmoothPSConcrete::Parameters p{.eps0 = 0.002, .epsu = 0.005, .eta = 0.2};
    readNamed(args, {{"fc", p.fc}, {"fu", p.fcu}, {"Ec", p.Ec}});
    args.setContext("uniaxialMaterial SmoothPSConcrete: ", tag, "\n");
    readNamed(args, {{"eps0", p.eps0}, {"epsu", p.epsu}, {"eta", p.eta}});
    checkLimits(args, "SmoothPSConcrete", tag, SmoothPSConcrete::parameterLimits(), p);
    // The rules compare constants with each other, so they run after the limits have tested each
    // one alone. With fc = 30 and the default eps0 of 0.002, fc/eps0 is 15000, and Ec must be
    // above that.
    checkRules(args, "SmoothPSConcrete", tag, SmoothPSConcrete::parameterRules(), p);
    return std::make_unique<SmoothPSConcrete>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete02Thermal(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete02Thermal");
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete02Thermal ", tag,
                    "fpc? epsc0? fpcu? epscu? rat? ft? Ets?\n");
    args.check(args.remaining() == 7);
    Concrete02Thermal::Parameters p;
    // The same seven values in the same order as for Concrete02, read into this law's own
    // Parameters.
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu, &p.rat, &p.ft, &p.Ets});
    checkLimits(args, "Concrete02Thermal", tag, Concrete02Thermal::parameterLimits(), p);
    return std::make_unique<Concrete02Thermal>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteD(Arguments& args) {
    const int tag = args.integer("WARNING invalid ConcreteD tag\n");
    constexpr const char* usage = "(fcr? epcr? ft? eptr? Ec? alphac? alphat? <cesp? etap?>)\n";
    // Counted after the tag, unlike in the routines that check their usage first.
    const int count = args.remaining();
    // The last two values come as a pair: 7 or 9 pass, while 8 would give cesp without etap and
    // fails.
    args.check(count == 7 || count == 9, "Invalid #args, want: uniaxialMaterial ConcreteD ", tag,
               usage);
    ConcreteD::Parameters p;
    const char* const failed = "Invalid #args: uniaxialMaterial ConcreteD ";
    args.read({&p.fcr, &p.epcr, &p.ft, &p.eptr, &p.Ec, &p.alphac, &p.alphat}, failed, tag, usage);
    // Without the pair both members keep the defaults of the struct.
    if (count == 9)
        args.read({&p.cesp, &p.etap}, failed, tag, usage);
    checkLimits(args, "ConcreteD", tag, ConcreteD::parameterLimits(), p);
    checkRules(args, "ConcreteD", tag, ConcreteD::parameterRules(), p);
    return std::make_unique<ConcreteD>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcretewBeta(Arguments& args) {
    constexpr const char* usage =
        "Want: uniaxialMaterial ConcretewBeta $tag $fpc $ec0 $fcint $ecint $fcres $ecres $ft "
        "$ftint $etint $ftres $etres <-lambda $lambda> <-alpha $alpha> <-beta $bint $ebint $bres "
        "$ebres> <-E $E> <-conf $fcc ecc>\n";
    // The tag and the eleven required values. Options are not counted here, as the loop below
    // checks them one by one.
    args.check(args.remaining() >= 12, "WARNING incorrect number of arguments\n", usage);
    constexpr const char* invalid = "WARNING invalid uniaxialMaterial ConcretewBeta tag\n";
    const int tag = args.integer(invalid);
    ConcretewBeta::Parameters p;
    args.read({&p.fpc, &p.ec0, &p.fcint, &p.ecint, &p.fcres, &p.ecres, &p.ft, &p.ftint, &p.etint,
               &p.ftres, &p.etres},
              invalid);
    // The peak strain divides every derived value.
    args.check(p.ec0 != 0, "WARNING uniaxialMaterial ConcretewBeta tag ", tag, " has ec0 = 0\n",
               usage);
    // Reads the values of one flag into their targets. `which` goes into the message, so a failure
    // names the flag as well as the tag.
    const auto option = [&](const char* which, std::initializer_list<double*> values) {
        args.read(values, "WARNING invalid uniaxialMaterial ConcretewBeta argument ", which,
                  " for tag ", tag, "\n");
    };
    // Flags may come in any order. Each pass takes the flag and then exactly the values that
    // belong to it, which leaves the cursor on the next flag. A repeated flag overwrites what it
    // set before.
    while (args.more()) {
        const std::string_view flag = args.word();
        if (flag == "-beta") {
            option("of -beta", {&p.bint, &p.ebint, &p.bres, &p.ebres});
        } else if (flag == "-lambda") {
            option("of -lambda", {&p.lambda});
        } else if (flag == "-alpha") {
            option("of -alpha", {&p.alpha});
        } else if (flag == "-M") {
            option("of -M", {&p.M});
        } else if (flag == "-E") {
            option("of -E", {&p.E0});
        } else if (flag == "-conf") {
            // Read in two calls, so the message can tell whether the first or the second value was
            // bad.
            option("1 of -conf", {&p.fcc});
            option("2 of -conf", {&p.ecc});
        } else {
            args.fail("WARNING invalid uniaxialMaterial ConcretewBeta flag ", tag, "\n");
        }
    }
    // Left until the loop is done, because the options write into the same struct and their values
    // have to be tested too.
    checkLimits(args, "ConcretewBeta", tag, ConcretewBeta::parameterLimits(), p);
    return std::make_unique<ConcretewBeta>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteSakaiKawashima(Arguments& args) {
    // Counted before the tag is read: the tag and three values.
    args.check(args.remaining() == 4, "Invalid #args, want: uniaxialMaterial "
                                      "ConcreteSakaiKawashima E0? sigCC? epsCC?\n");
    const int tag = readMaterialTag(args, "ConcreteSakaiKawashima");
    args.useApiMessages();
    ConcreteSakaiKawashima::Parameters p;
    args.read({&p.E0, &p.sigCC, &p.epsCC});
    checkLimits(args, "ConcreteSakaiKawashima", tag, ConcreteSakaiKawashima::parameterLimits(), p);
    checkRules(args, "ConcreteSakaiKawashima", tag, ConcreteSakaiKawashima::parameterRules(), p);
    return std::make_unique<ConcreteSakaiKawashima>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_FRPConfinedConcrete(Arguments& args) {
    // Called before the words are counted, so the banner is requested even for a command that then
    // fails.
    printBanner("FRPConfinedConcrete: concrete of a circular section confined by an FRP jacket "
                "and by ties");
    // The tag and sixteen values, all required and told apart by position alone.
    args.check(args.remaining() == 17,
               "WARNING invalid #args: uniaxialMaterial FRPConfinedConcrete $tag $fpc1 $fpc2 "
               "$epsc0",
               " $D $c $Ej $Sj $tj $eju $S $fyh $dlong $dtrans Es v0 $k\n");
    const int tag = readMaterialTag(args, "FRPConfinedConcrete");
    FRPConfinedConcrete::Parameters p;
    // The targets stand in the order of the words in the command. Any bad value gives the same
    // long message, which lists the meaning of the values because it cannot say which one failed.
    args.read({&p.fpc1, &p.fpc2, &p.epsc0, &p.D, &p.c, &p.Ej, &p.Sj, &p.tj, &p.eju, &p.S, &p.fyh,
               &p.dlong, &p.dtrans, &p.Es, &p.vo, &p.k},
              "WARNING invalid Material Properties: fpc1: Concrete Core Compressive Strength \n",
              "fpc2: Concrete Cover Compressive Strength \n",
              "epsc0: Strain Corresponding to Unconfined Concrete Strength \n",
              "D = Diameter of the Circular Section \n", "c = concrete cover \n",
              "Ej = Elastic Modulus of the Jacket \n",
              "Sj = Clear Spacing of the FRP strips - zero if it's continuous \n",
              "tj = Thickness of the FRP Jacket\n", "eju = Rupture strain of the Jacket\n",
              "S = Spacing of the stirrups\n", "fyh = Yielding Strength of the hoops\n",
              "dlong = Diameter of the longitudinal bars\n", "dtrans = diameter of the stirrups\n",
              "Es = Steel's Elastic modulus\n", "vo = Poisson's coefficient for concrete\n",
              "k = reduction factor (0.5-0.8) for the rupture strain of the FRP\n");
    return std::make_unique<FRPConfinedConcrete>(tag, p);
}

// The three values after the tag are fc0, Ec and ec0, in the order of the constructors.
std::unique_ptr<UniaxialMaterial> VLM_FRPConfinedConcrete02(Arguments& args) {
    using Form = FRPConfinedConcrete02::Form;
    const int tag = readMaterialTag(args, "FRPConfinedConcrete02");
    const int count = args.remaining();
    // Counted after the tag. Three values come first and three last in every form: 6 is just
    // those, 9 adds a flag with two values, and 11 adds a flag with four.
    args.check(count == 6 || count == 9 || count == 11,
               "Incorrect # args, want: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? "
               "ft? Ets? Unit?\n"
               "Or: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? -Ultimate fcc? ecu? "
               "ft? Ets? Unit?\n"
               "Or: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? -JacketC t? Efrp? "
               "eps_h_rup? R? ft? Ets? Unit?\n");
    // The check above leaves only three counts, so the last branch stands for 11. Later failures
    // then show the one form the command seems to use, not all three.
    const char* const usage = count == 6   ? "fc0? Ec? ec0? ft? Ets? Unit?\n"
                              : count == 9 ? "fc0? Ec? ec0? -Ultimate fcc? ecu? ft? Ets? Unit?\n"
                                           : "fc0? Ec? ec0? -JacketC tfrp? Efrp? erup? R? ft? "
                                             "Ets? Unit?\n";
    const auto read = [&](std::initializer_list<double*> values) {
        args.read(values, "Invalid #args, want: uniaxialMaterial FRPConfinedConcrete02 ", tag, " ",
                  usage);
    };
    FRPConfinedConcrete02::Parameters p;
    double unit = 0;
    read({&p.fc0, &p.Ec, &p.ec0});
    // Holds unless a flag is read below; the form goes to the constructor with the parameters, so
    // it must match the members that were filled.
    Form form = Form::Unconfined;
    if (count == 9) {
        args.check(args.accept("-Ultimate"),
                   "Invalid input parameter for uniaxialMaterial FRPConfinedConcrete02 with tag  ",
                   tag, ", want: -Ultimate\n");
        read({&p.fcc, &p.ecu});
        form = Form::Ultimate;
    } else if (count == 11) {
        args.check(args.accept("-JacketC"),
                   "Invalid input parameter for uniaxialMaterial FRPConfinedConcrete02 with tag ",
                   tag, ", want: -JacketC\n");
        read({&p.tfrp, &p.Efrp, &p.erup, &p.R});
        form = Form::Jacket;
    }
    // The tail is shared by the three forms, so it is read after the branch has used up the flag
    // and its values.
    read({&p.ft, &p.Ets, &unit});
    // Unit is read as a real with the others and then cut toward zero, so 1.0 becomes 1.
    p.Unit = static_cast<int>(unit);
    return std::make_unique<FRPConfinedConcrete02>(tag, p, form);
}

/// The section word and the half-lengths, bar areas and second moments its lengths give.
struct ConfinedSectionType {
    // The two accepted spellings. Words are compared exactly, so any other spelling is refused.
    std::string_view words[2];
    ConfinedSection section;
    int lengths; ///< L1, and L2 and L3 as the type has them
};

// The last number of a row says how many lengths the command gives before the bar size. S4a needs
// three, S4b and R two, and the others one, so a wrong number here would shift every later value
// by a word.
constexpr ConfinedSectionType confinedSectionTypes[] = {
    {{"S1", "s1"}, ConfinedSection::S1, 1},    {{"S2", "s2"}, ConfinedSection::S2, 1},
    {{"S3", "s3"}, ConfinedSection::S3, 1},    {{"S4a", "s4a"}, ConfinedSection::S4a, 3},
    {{"S4b", "s4b"}, ConfinedSection::S4b, 2}, {{"S5", "s5"}, ConfinedSection::S5, 1},
    {{"C", "c"}, ConfinedSection::C, 1},       {{"R", "r"}, ConfinedSection::R, 2},
};

/// The directions of a section before its options: the same stirrups in each.
std::vector<ConfiningDirection> confiningDirections(ConfinedSection section,
                                                    const std::array<double, 3>& L,
                                                    const ConfiningDirection& stirrup) {
    // Places the half-lengths. The order matters to the callers: transverseRatio uses the first
    // two directions by index, and a jacket is measured from the first one, or the first two for
    // R.
    const double root2 = std::numbers::sqrt2;
    std::vector<double> halfLengths;
    switch (section) {
    case ConfinedSection::S1:
    case ConfinedSection::C: halfLengths = {L[0] / 2}; break;
    case ConfinedSection::S2:
    // The second value is half the side of a square whose corners lie at the middles of sides of
    // length L1. With L1 = 400 the two half-lengths are 200 and about 141.4.
    case ConfinedSection::S3: halfLengths = {L[0] / 2, root2 * L[0] / 4}; break;
    case ConfinedSection::S4a: halfLengths = {L[0] / 2, L[1] / 2, L[0] / 2, L[2] / 2}; break;
    case ConfinedSection::S4b: halfLengths = {L[0] / 2, L[0] / 2, L[1] / 2}; break;
    case ConfinedSection::S5: halfLengths = {L[0] / 2, L[0] / 2}; break;
    case ConfinedSection::R: halfLengths = {L[0] / 2, L[1] / 2}; break;
    }
    std::vector<ConfiningDirection> directions;
    for (const double Lh : halfLengths) {
        // Each direction starts as a full copy of the stirrup, so they agree in area, spacing and
        // steel until an option changes one; only Lh is its own.
        directions.push_back(stirrup);
        directions.back().Lh = Lh;
    }
    // The diagonal ties of S2 are a quarter of a bar each, and bend with no stiffness.
    if (section == ConfinedSection::S2) {
        // The factor is about 0.354, so a bar area of 78.5 becomes about 27.8. setBar applies the
        // same reduction when a bar is replaced, and the two places have to agree.
        directions[1].As *= root2 / 4;
        directions[1].I = 0;
    }
    return directions;
}

void setBar(ConfiningDirection& direction, double phi, bool diagonal) {
    const double pi = std::numbers::pi;
    direction.phis = phi;
    direction.As = pi * phi * phi / 4;
    direction.I = pi * std::pow(phi, 4) / 64;
    if (diagonal) {
        direction.As *= std::numbers::sqrt2 / 4;
        direction.I = 0;
    }
}

/// The volumetric ratio of transverse reinforcement, from the first two directions.
double transverseRatio(ConfinedSection section, const std::vector<ConfiningDirection>& d) {
    // The list must hold at least one direction. A missing second one counts as 0, which suits S1
    // and C, whose formula does not use it.
    const double As0 = d[0].As;
    const double As1 = d.size() > 1 ? d[1].As : 0;
    const double Lh1 = d.size() > 1 ? d[1].Lh : 0;
    // The common divisor of the formulas. For S1 with Lh = 200, S = 100 and As = 78.54 it is
    // 20000, and the ratio is 2 * 78.54 / 20000, about 0.0079.
    const double volume = d[0].Lh * d[0].S;
    switch (section) {
    case ConfinedSection::S1:
    case ConfinedSection::C: return 2 * As0 / volume;
    case ConfinedSection::S2: return (2 * As0 + As1) / volume;
    case ConfinedSection::S3: return (2 * As0 + std::numbers::sqrt2 * As1) / volume;
    case ConfinedSection::S4a: return (3 * As0 + As1) / volume;
    case ConfinedSection::S4b: return 2 * (As0 + As1) / volume;
    case ConfinedSection::S5: return 2 * (As0 + (std::numbers::sqrt2 + 1) / 3 * As1) / volume;
    // The two sides may differ in length, so both half-lengths enter. With 200 and 100, S = 100
    // and As = 78.54 the result is 300 * 78.54 / (20000 * 100), about 0.0118.
    case ConfinedSection::R: return (d[0].Lh + Lh1) * As0 / (volume * Lh1);
    }
    return 0;
}

/// A dimension, spacing, area or modulus of 0 would leave the envelope without numbers.
template <class... Parts>
double nonZero(Arguments& args, const Parts&... message) {
    // The same message serves for a word that cannot be read and for a zero. Negative values pass,
    // since only zero is refused.
    const double value = args.real(message...);
    args.check(value != 0, message...);
    return value;
}

/// The ultimate strain, whatever the rule, is one of concrete: the envelope has a point for
/// every 0.0005 of it.
template <class... Parts>
double concreteStrain(Arguments& args, const Parts&... message) {
    // At one point for every 0.0005, a strain of 1 already means 2000 points, so this limit also
    // bounds the size of the envelope.
    constexpr double largestStrain = 1;
    const double value = args.real(message...);
    // Infinity and not-a-number are refused as well. The sign is kept, so a caller that needs the
    // magnitude takes it itself.
    args.check(std::isfinite(value) && std::abs(value) <= largestStrain, message...);
    return value;
}

std::unique_ptr<UniaxialMaterial> VLM_ConfinedConcrete01(Arguments& args) {
    printBanner("ConfinedConcrete01: confined concrete of Attard and Setunge, its envelope worked "
                "out from the section's stirrups and jacket");
    const int count = args.remaining();
    // A first lower bound that includes the tag. How many words are really needed depends on the
    // section and on the rules chosen below.
    args.check(count >= 12, insufficientArguments);
    const int tag = readMaterialTag(args, "ConfinedConcrete01");
    const std::string_view word = args.word();
    const ConfinedSectionType* type = nullptr;
    // The spellings in the table are all different, so at most one row matches. The pointer refers
    // to the constant table and stays valid.
    for (const ConfinedSectionType& each : confinedSectionTypes)
        if (word == each.words[0] || word == each.words[1])
            type = &each;
    args.check(type != nullptr,
               "WARNING invalid section type, should be:(S1-S3, S4a, S4b, S5, R, C)\n",
               "ConfinedConcrete01 material: ", tag, "\n");
    const ConfinedSection section = type->section;
    // Set only after the section check, whose message already names the material and its tag.
    args.setContext("uniaxialMaterial ConfinedConcrete01: ", tag, "\n");
    ConfinementParameters p;
    p.section = section;
    // Only the size counts, so -30 and 30 give the same strength.
    p.fpc = std::abs(args.real("WARNING invalid fpc\n"));
    p.Ec = nonZero(args, "WARNING invalid Ec\n");
    // This word chooses the rule for the ultimate strain. For -scott it is all there is, and the
    // value itself has to wait until the stirrups and options are known.
    const std::string_view ultimate = args.word("WARNING invalid epscu\n");
    if (ultimate == "-scott" || ultimate == "-Scott") {
        p.ultimateRule = UltimateStrainRule::Scott;
    } else if (ultimate == "-gamma") {
        // This rule takes a number after its word, so the lower bound rises from 12 to 13.
        if (count < 13) {
            args.setContext();
            args.fail(insufficientArguments);
        }
        p.ultimateRule = UltimateStrainRule::Gamma;
        p.ultimateValue = std::abs(args.real("WARNING invalid gamma\n"));
    } else {
        // Any other word acts as a mere label: it has been read already, and the strain is the
        // word after it, so "-epscu 0.02" gives 0.02.
        p.ultimateValue = std::abs(concreteStrain(args, "WARNING invalid epscu\n"));
    }
    // Works like the word before it: two flags stand alone and choose a rule, while any other word
    // is followed by the value of nu.
    const std::string_view poisson = args.word("WARNING invalid nu\n");
    if (poisson == "-varUB" || poisson == "-varub")
        p.poissonRule = PoissonRule::Bounded;
    else if (poisson == "-varNoUB" || poisson == "-varnoub")
        p.poissonRule = PoissonRule::Unbounded;
    else
        p.nu = args.real("WARNING invalid nu\n");
    // Starts at zero, and only as many lengths as the section has are read; the others stay 0 and
    // are not used by confiningDirections for that section.
    std::array<double, 3> L{};
    const char* const lengthMessages[] = {"WARNING invalid L1\n", "WARNING invalid L2\n",
                                          "WARNING invalid L3\n"};
    for (int i = 0; i < type->lengths; ++i)
        L[i] = nonZero(args, lengthMessages[i]);
    // A pattern for all directions. It has no half-length yet, as confiningDirections sets that in
    // each copy.
    ConfiningDirection stirrup;
    // Read as an ordinary bar even for S2, because confiningDirections makes the diagonal
    // reduction itself; passing true here would apply it twice.
    setBar(stirrup, nonZero(args, "WARNING invalid phis\n"), false);
    stirrup.S = nonZero(args, "WARNING invalid S\n");
    stirrup.fyh = nonZero(args, "WARNING invalid fyh\n");
    stirrup.Es0 = nonZero(args, "WARNING invalid Es0\n");
    stirrup.haRatio = args.real("WARNING invalid haRatio\n");
    stirrup.mu = args.real("WARNING invalid mu\n");
    p.phiLon = args.real("WARNING invalid phiLon \n");
    // Has to come before the loop, since options there change or extend this list.
    p.directions = confiningDirections(section, L, stirrup);

    while (args.more()) {
        const std::string_view option = args.word();
        if (option == "-stRatio") {
            p.stRatio = args.real("WARNING invalid stRatio\n");
            // A second test with the same message, so a number outside 0 to 1 fails just like a
            // word that is no number.
            args.check(p.stRatio >= 0 && p.stRatio <= 1, "WARNING invalid stRatio\n");
        } else if (option == "-epscuLimit") {
            p.epscuLimit = concreteStrain(args, "WARNING invalid epscuLimit\n");
        } else if (option == "-internal" || option == "-internalT") {
            ConfiningDirection& last = p.directions.back();
            // For S2 the new bar gets the diagonal reduction as well, so its area is again about
            // 0.354 of the full bar and its second moment 0.
            setBar(last, nonZero(args, "WARNING invalid phi (stirrups)\n"),
                   section == ConfinedSection::S2);
            last.S = nonZero(args, "WARNING invalid S (stirrups)\n");
            last.fyh = nonZero(args, "WARNING invalid fyh (stirrups)\n");
            last.Es0 = nonZero(args, "WARNING invalid Es0 (stirrups)\n");
            last.haRatio = args.real("WARNING invalid haRatio (stirrups)\n");
            last.mu = args.real("WARNING invalid mu (stirrups)\n");
            const bool hasInternal =
                section == ConfinedSection::S2 || section == ConfinedSection::S3 ||
                section == ConfinedSection::S4a || section == ConfinedSection::S4b ||
                section == ConfinedSection::S5;
            // Tested after the six values are read, so a bad number is reported ahead of an
            // unsuitable section.
            args.check(hasInternal,
                       "WARNING Stirrups only valid for section types S2, S3, S4a, S4b, S5\n");
        } else if (option == "-wrap") {
            // Counted after the flag: cover, As, S, fyh and Es0. The context is cleared so that
            // the message stands alone.
            if (args.remaining() < 5) {
                args.setContext();
                args.fail("WARNING insufficient arguments with -wrap option\n");
            }
            const double cover = args.real("WARNING invalid cover\n");
            ConfiningDirection jacket;
            jacket.As = nonZero(args, "WARNING invalid As (wrapping)\n");
            jacket.S = nonZero(args, "WARNING invalid S (wrapping) \n");
            jacket.fyh = nonZero(args, "WARNING invalid fyh (wrapping)\n");
            jacket.Es0 = nonZero(args, "WARNING invalid Es0 (wrapping) \n");
            jacket.mu = jacket.haRatio = 1;
            // R has two sides of their own length and gets a jacket for each; the other sections
            // get one, measured from their first direction.
            const int wrapped = section == ConfinedSection::R ? 2 : 1;
            for (int i = 0; i < wrapped; ++i) {
                // The reference is taken anew on each pass and last used before push_back, which
                // may move the list and leave it dangling. The index stays on the core directions,
                // because jackets are added behind them.
                const ConfiningDirection& core = p.directions[i];
                // Half the bar and the cover are added to the core's half-length: 200 with a bar
                // of 10 and a cover of 30 gives 235.
                jacket.Lh = core.Lh + core.phis / 2 + cover;
                p.directions.push_back(jacket);
            }
        } else if (option == "-gravel") {
            p.gravel = true;
        } else if (option == "-silica") {
            p.silica = true;
        } else if (option == "-tol") {
            p.tol = args.real("WARNING invalid tol\n");
        } else if (option == "-maxNumIter") {
            p.maxNumIter = args.integer("WARNING invalid maxNumIter\n");
        } else {
            args.setContext();
            args.fail("WARNING invalid argument(s) :", option, "\n");
        }
    }
    // Left until all options are read, because they can change bar area and spacing. A jacket
    // added behind the single direction of S1 or C does not alter the ratio, as their formula
    // takes only the first.
    p.rhoS = transverseRatio(section, p.directions);
    if (p.ultimateRule == UltimateStrainRule::Scott) {
        // With a ratio of 0.00785 and fyh = 400 this gives 0.004 + 0.9 * 0.00785 * 400 / 300,
        // about 0.0134. The fixed 300 ties the result to the unit of stress used for fyh.
        p.ultimateValue = 0.004 + 0.9 * p.rhoS * p.directions[0].fyh / 300;
        // This strain is computed and so never went through concreteStrain; the same bound of 1 is
        // applied here for the same reason.
        args.check(std::isfinite(p.ultimateValue) && std::abs(p.ultimateValue) <= 1,
                   "WARNING invalid epscu of -Scott: ", p.ultimateValue, "\n");
    }
    // Built before the last check, because only the finished material can say whether its envelope
    // has finite numbers. It is handed out after that check.
    auto material = std::make_unique<ConfinedConcrete01>(tag, p);
    args.check(material->hasFiniteEnvelope(),
               "WARNING the confined envelope is not finite: uniaxialMaterial ConfinedConcrete01 ",
               tag, "\n");
    return material;
}

// Words after the last value are not read.
std::unique_ptr<UniaxialMaterial> VLM_ECC01(Arguments& args) {
    // The tag and fourteen values, all required, so none of them falls back on a default.
    checkUsage(args, args.remaining() >= 15,
               "ECC01 TAG? SIGT0? EPST0? SIGT1? EPST1? EPST2? SIGC0? EPSC0? EPSC1? ALPHAT1? "
               "ALPHAT2? ALPHAC? ALPHACU? BETAT? BETAC");
    const int tag = readMaterialTag(args, "ECC01", "ECC01 material: ");
    ECC01::Parameters p;
    // The names serve only the messages; which member a word fills depends on its position in this
    // list.
    readNamed(args, {{"SIGTO", p.sigt0},
                     {"EPSTO", p.epst0},
                     {"SIGT1", p.sigt1},
                     {"EPST1", p.epst1},
                     {"EPST2", p.epst2},
                     {"SIGC0", p.sigc0},
                     {"EPSC0", p.epsc0},
                     {"EPSC1", p.epsc1},
                     {"ALPHAT1", p.alphaT1},
                     {"ALPHAT2", p.alphaT2},
                     {"ALPHAC", p.alphaC},
                     {"ALPHACU", p.alphaCU},
                     {"BETAT", p.betaT},
                     {"BETAC", p.betaC}});
    return std::make_unique<ECC01>(tag, p);
}

// Words after the last value are not read.
std::unique_ptr<UniaxialMaterial> VLM_Concrete01WithSITC(Arguments& args) {
    // The tag and four values are required, and the fifth value is optional.
    checkUsage(args, args.remaining() >= 5,
               "Concrete01WithSITC tag? fpc? epsc0? fpcu? epscu? <endStrainSITC?>");
    const int tag = readMaterialTag(args, "Concrete01WithSITC", "Concrete01WithSITC material: ");
    Concrete01WithSITC::Parameters p;
    // With just five words the reading stops after epscu, and endStrainSITC keeps the default of
    // the struct.
    readNamed(args, {{"fpc", p.fpc},
                     {"epsc0", p.epsc0},
                     {"fpcu", p.fpcu},
                     {"epscu", p.epscu},
                     {"endStrainSITC", p.endStrainSITC}});
    checkLimits(args, "Concrete01WithSITC", tag, Concrete01WithSITC::parameterLimits(), p);
    return std::make_unique<Concrete01WithSITC>(tag, p);
}

} // namespace

std::span<const UniaxialType> concreteTypes() {
    // The span refers to this table, so it has to be static; it is filled on the first call. A
    // routine above can be reached by command only through its row here, and ConfinedConcrete01
    // has two words for the same routine.
    static const UniaxialType types[] = {
        {{"Concrete01"}, VLM_Concrete01},
        {{"Concrete02"}, VLM_Concrete02},
        {{"Concrete04"}, VLM_Concrete04},
        {{"Concrete06"}, VLM_Concrete06},
        {{"Concrete07"}, VLM_Concrete07},
        {{"ConcreteCM"}, VLM_ConcreteCM},
        {{"SmoothPSConcrete"}, VLM_SmoothPSConcrete},
        {{"Concrete02Thermal"}, VLM_Concrete02Thermal},
        {{"ConcreteD"}, VLM_ConcreteD},
        {{"ECC01"}, VLM_ECC01},
        {{"Concrete01WithSITC"}, VLM_Concrete01WithSITC},
        {{"ConcretewBeta"}, VLM_ConcretewBeta},
        {{"ConcreteSakaiKawashima"}, VLM_ConcreteSakaiKawashima},
        {{"FRPConfinedConcrete"}, VLM_FRPConfinedConcrete},
        {{"FRPConfinedConcrete02"}, VLM_FRPConfinedConcrete02},
        {{"ConfinedConcrete01", "ConfinedConcrete"}, VLM_ConfinedConcrete01},
    };
    return types;
}

} // namespace velmora
