#include "interpreter/Banner.h"
#include "interpreter/uniaxial/UniaxialType.h"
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
#include "material/uniaxial/concrete/smooth/SmoothPSConcrete.h"
#include "material/uniaxial/concrete/thermal/Concrete02Thermal.h"
#include "material/uniaxial/concrete/wbeta/ConcretewBeta.h"

namespace velmora {

namespace {

std::unique_ptr<UniaxialMaterial> VLM_Concrete01(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete01");
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete01 ", tag,
                    "fpc? epsc0? fpcu? epscu?\n");
    args.check(args.remaining() == 4);
    Concrete01::Parameters p;
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu});
    return std::make_unique<Concrete01>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete02(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete02");
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete02 ", tag,
                    "fpc? epsc0? fpcu? epscu? rat? ft? Ets?\n");
    args.check(args.remaining() == 7);
    Concrete02::Parameters p;
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu, &p.rat, &p.ft, &p.Ets});
    return std::make_unique<Concrete02>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete04(Arguments& args) {
    constexpr double defaultBeta = 0.1;
    checkUsage(args, remainingIsOneOf(args, {5, 7, 8}),
               "Concrete04 tag? fpc? epsc0? epscu? Ec0? <ft? etu? <beta?> >");
    const int tag = readMaterialTag(args, "Concrete04", "Concrete04 material: ");
    Concrete04::Parameters p;
    readNamed(args, {{"fpc", p.fpc}, {"epsc0", p.epsc0}, {"epscu", p.epscu}, {"Ec0", p.Ec0}});
    if (args.more())
        p.beta = defaultBeta;
    readNamed(args, {{"ft", p.fct}, {"etu", p.etu}, {"beta", p.beta}});
    return std::make_unique<Concrete04>(tag, p);
}

// Words after the last value are not read.
std::unique_ptr<UniaxialMaterial> VLM_Concrete06(Arguments& args) {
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
    return std::make_unique<Concrete06>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete07(Arguments& args) {
    checkUsage(args, args.remaining() >= 9,
               "Concrete07 tag? fpc? epsc0? Ec? fpt? epst0? xcrp? xcrn? r?",
               "WARNING: Insufficient arguements\n");
    const int tag = args.integer("WARNING: Invalid uniaxial Concrete07 tag\n");
    args.setContext("uniaxialMaterial Concrete07: ", tag, "\n");
    Concrete07::Parameters p;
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
    return std::make_unique<Concrete07>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteCM(Arguments& args) {
    const int count = args.remaining();
    args.check(count >= 10 && count <= 12,
               "Incorrect # args Want: uniaxialMaterial ConcreteCM tag? fpcc? epcc? Ec? rc? xcrn? "
               "ft? et? rt? xcrp? <-GapClose gap?>\n");
    const int tag =
        args.integer("WARNING invalid tag for uniaxialMaterial ConcreteCM ConcreteCM\n");
    ConcreteCM::Parameters p;
    args.read({&p.fpcc, &p.epcc, &p.Ec, &p.rc, &p.xcrn, &p.ft, &p.et, &p.rt, &p.xcrp},
              "Invalid data for uniaxialMaterial ConcreteCM ConcreteCM ", tag, "\n");
    if (count == 11) {
        p.mon = args.integerIn(0, 1,
                               "Invalid $mon parameter for uniaxialMaterial ConcreteCM "
                               "with tag  ",
                               tag, "\n") == 1;
    } else if (count == 12) {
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
    checkUsage(args, args.remaining() >= 4 && args.remaining() <= 7,
               "SmoothPSConcrete tag? fc? fu? Ec? <eps0?> <epsu?> <eta?>",
               invalidNumberOfArguments);
    const int tag = readMaterialTag(args, "SmoothPSConcrete", "uniaxiaMaterial SmoothPSConcrete: ");
    SmoothPSConcrete::Parameters p{.eps0 = 0.002, .epsu = 0.005, .eta = 0.2};
    readNamed(args, {{"fc", p.fc}, {"fu", p.fcu}, {"Ec", p.Ec}});
    args.setContext("uniaxialMaterial SmoothPSConcrete: ", tag, "\n");
    readNamed(args, {{"eps0", p.eps0}, {"epsu", p.epsu}, {"eta", p.eta}});
    return std::make_unique<SmoothPSConcrete>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_Concrete02Thermal(Arguments& args) {
    args.useApiMessages();
    const int tag = readMaterialTag(args, "Concrete02Thermal");
    args.setContext("Invalid #args, want: uniaxialMaterial Concrete02Thermal ", tag,
                    "fpc? epsc0? fpcu? epscu? rat? ft? Ets?\n");
    args.check(args.remaining() == 7);
    Concrete02Thermal::Parameters p;
    args.read({&p.fpc, &p.epsc0, &p.fpcu, &p.epscu, &p.rat, &p.ft, &p.Ets});
    return std::make_unique<Concrete02Thermal>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteD(Arguments& args) {
    const int tag = args.integer("WARNING invalid ConcreteD tag\n");
    constexpr const char* usage = "(fcr? epcr? ft? eptr? Ec? alphac? alphat? <cesp? etap?>)\n";
    const int count = args.remaining();
    args.check(count == 7 || count == 9, "Invalid #args, want: uniaxialMaterial ConcreteD ", tag,
               usage);
    ConcreteD::Parameters p;
    const char* const failed = "Invalid #args: uniaxialMaterial ConcreteD ";
    args.read({&p.fcr, &p.epcr, &p.ft, &p.eptr, &p.Ec, &p.alphac, &p.alphat}, failed, tag, usage);
    if (count == 9)
        args.read({&p.cesp, &p.etap}, failed, tag, usage);
    return std::make_unique<ConcreteD>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcretewBeta(Arguments& args) {
    constexpr const char* usage =
        "Want: uniaxialMaterial ConcretewBeta $tag $fpc $ec0 $fcint $ecint $fcres $ecres $ft "
        "$ftint $etint $ftres $etres <-lambda $lambda> <-alpha $alpha> <-beta $bint $ebint $bres "
        "$ebres> <-E $E> <-conf $fcc ecc>\n";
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
    const auto option = [&](const char* which, std::initializer_list<double*> values) {
        args.read(values, "WARNING invalid uniaxialMaterial ConcretewBeta argument ", which,
                  " for tag ", tag, "\n");
    };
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
            option("1 of -conf", {&p.fcc});
            option("2 of -conf", {&p.ecc});
        } else {
            args.fail("WARNING invalid uniaxialMaterial ConcretewBeta flag ", tag, "\n");
        }
    }
    return std::make_unique<ConcretewBeta>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_ConcreteSakaiKawashima(Arguments& args) {
    args.check(args.remaining() == 4, "Invalid #args, want: uniaxialMaterial "
                                      "ConcreteSakaiKawashima E0? sigCC? epsCC?\n");
    const int tag = readMaterialTag(args, "ConcreteSakaiKawashima");
    args.useApiMessages();
    ConcreteSakaiKawashima::Parameters p;
    args.read({&p.E0, &p.sigCC, &p.epsCC});
    return std::make_unique<ConcreteSakaiKawashima>(tag, p);
}

std::unique_ptr<UniaxialMaterial> VLM_FRPConfinedConcrete(Arguments& args) {
    printBanner("FRPConfinedConcrete: concrete of a circular section confined by an FRP jacket "
                "and by ties");
    args.check(args.remaining() == 17,
               "WARNING invalid #args: uniaxialMaterial FRPConfinedConcrete $tag $fpc1 $fpc2 "
               "$epsc0",
               " $D $c $Ej $Sj $tj $eju $S $fyh $dlong $dtrans Es v0 $k\n");
    const int tag = readMaterialTag(args, "FRPConfinedConcrete");
    FRPConfinedConcrete::Parameters p;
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
    args.check(count == 6 || count == 9 || count == 11,
               "Incorrect # args, want: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? "
               "ft? Ets? Unit?\n"
               "Or: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? -Ultimate fcc? ecu? "
               "ft? Ets? Unit?\n"
               "Or: uniaxialMaterial FRPConfinedConcrete02 tag? fc0? Ec? ec0? -JacketC t? Efrp? "
               "eps_h_rup? R? ft? Ets? Unit?\n");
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
    read({&p.ft, &p.Ets, &unit});
    p.Unit = static_cast<int>(unit);
    return std::make_unique<FRPConfinedConcrete02>(tag, p, form);
}

// Words after the last value are not read.
std::unique_ptr<UniaxialMaterial> VLM_ECC01(Arguments& args) {
    checkUsage(args, args.remaining() >= 15,
               "ECC01 TAG? SIGT0? EPST0? SIGT1? EPST1? EPST2? SIGC0? EPSC0? EPSC1? ALPHAT1? "
               "ALPHAT2? ALPHAC? ALPHACU? BETAT? BETAC");
    const int tag = readMaterialTag(args, "ECC01", "ECC01 material: ");
    ECC01::Parameters p;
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
    checkUsage(args, args.remaining() >= 5,
               "Concrete01WithSITC tag? fpc? epsc0? fpcu? epscu? <endStrainSITC?>");
    const int tag = readMaterialTag(args, "Concrete01WithSITC", "Concrete01WithSITC material: ");
    Concrete01WithSITC::Parameters p;
    readNamed(args, {{"fpc", p.fpc},
                     {"epsc0", p.epsc0},
                     {"fpcu", p.fpcu},
                     {"epscu", p.epscu},
                     {"endStrainSITC", p.endStrainSITC}});
    return std::make_unique<Concrete01WithSITC>(tag, p);
}

} // namespace

std::span<const UniaxialType> concreteTypes() {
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
    };
    return types;
}

} // namespace velmora
