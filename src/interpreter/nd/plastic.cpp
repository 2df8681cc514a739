/*
 * Turns the words of an nDMaterial command into plasticity materials. The table at the end pairs
 * each spelling with a creator, which checks the word count, reads the tag, fills a parameter
 * struct and returns a new material that the caller owns. Words are read strictly in command
 * order, so the order of the reads is the syntax of the command. The two J2 fibre types share one
 * template, and the two simplified J2 types share one reader.
 */
#include "interpreter/Banner.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/cap/CapPlasticity.h"
#include "material/nd/cap/LinearCap.h"
#include "material/nd/plastic/DruckerPrager.h"
#include "material/nd/plastic/J2Fiber.h"
#include "material/nd/plastic/J2Plasticity.h"
#include "material/nd/plastic/MultiaxialCyclicPlasticity.h"
#include "material/nd/plastic/SimplifiedJ2.h"

#include <cmath>

namespace velmora {

namespace {

// Seven words are needed, the tag and six constants; an eighth is taken as eta, which is 0 when
// left out. K comes before G here, while the simplified J2 commands take G first.
std::unique_ptr<NDMaterial> createJ2Plasticity(Arguments& args) {
    requireNDWords(args, 7, "J2Plasticity tag? K? G? sig0? sigInf? delta? H? <eta?>");
    const int tag = args.integer("WARNING invalid J2Plasticity tag\n");
    // The context quotes the tag, so it can be set only once the tag has been read.
    args.setContext("nDMaterial J2Plasticity: ", tag, "\n");
    J2Parameters parameters;
    parameters.K = args.real("WARNING invalid K\n");
    parameters.G = args.real("WARNING invalid G\n");
    parameters.sig0 = args.real("WARNING invalid sig0\n");
    parameters.sigInf = args.real("WARNING invalid sigInf\n");
    parameters.delta = args.real("WARNING invalid delta\n");
    parameters.H = args.real("WARNING invalid H\n");
    parameters.eta = args.optionalReal(0, "WARNING invalid eta\n");
    return std::make_unique<J2Plasticity>(tag, parameters);
}

// Eleven constants are required after the tag and two more may follow.
std::unique_ptr<NDMaterial> VLM_DruckerPrager(Arguments& args) {
    printBanner("DruckerPrager nDmaterial - a pressure-sensitive cone with hardening and a tension "
                "cutoff");
    // Taken before the tag is read, so it counts the tag too; hence the count - 1 below.
    const int count = args.remaining();
    args.require(12, "Want: nDMaterial DruckerPrager tag? K? G? sigma_y? rho? rho_bar? Kinf? Ko? "
                     "delta1? delta2? H? theta? <massDensity? atm?>\n");
    const int tag = args.integer("WARNING invalid nDMaterial DruckerPrager material  tag\n");
    // Reads what was given, up to thirteen values. With 12 words that is 11 values, and
    // massDensity and atm get none; with 16 words it is 13, and the last two words stay unread.
    const Vector values = args.reals(std::min(count - 1, 13),
                                     "WARNING invalid material data for nDMaterial DruckerPrager "
                                     "material  with tag: ",
                                     tag, "\n");
    DruckerPragerParameters p;
    // The list must follow the order of the words in the usage text, since values are matched to
    // fields by position alone.
    readInOrder(values, {&p.K, &p.G, &p.sigma_y, &p.rho, &p.rho_bar, &p.Kinf, &p.Ko, &p.delta1,
                         &p.delta2, &p.H, &p.theta, &p.massDensity, &p.atm});
    return std::make_unique<DruckerPrager>(tag, p);
}

// Needs the tag and nine constants; eta may follow and is 0 otherwise.
std::unique_ptr<NDMaterial> createMultiaxialCyclicPlasticity(Arguments& args) {
    requireNDWords(args, 10,
                   "MultiaxialCyclicPlasticity tag? rho? K? G? Su? Ho? h? m? beta? "
                   "KCoeff? <eta?>");
    const int tag = args.integer("WARNING invalid MultiaxialCyclicPlasticity tag\n");
    args.setContext("nDMaterial MultiaxialCyclicPlasticity: ", tag, "\n");
    MultiaxialCyclicPlasticityParameters p;
    // Each field is paired with the name its error message shows. The first pair spells out its
    // type so that the rest can be bare braces.
    for (const auto& [field, name] : {std::pair{&p.rho, "rho"},
                                      {&p.K, "K"},
                                      {&p.G, "G"},
                                      {&p.R, "Su"},
                                      {&p.Ho, "Ho"},
                                      {&p.h, "h"},
                                      {&p.m, "m"},
                                      {&p.beta, "beta"},
                                      {&p.KCoeff, "Kcoeff"}})
        *field = args.real("WARNING invalid ", name, "\n");
    p.eta = args.optionalReal(0, "WARNING invalid eta\n");
    // The command gives Su, but the material takes R, which is sqrt(8/3) times it: an Su of 30
    // becomes about 48.99. The scaling has to wait until the loop has stored the raw number in R,
    // and must happen once only.
    p.R *= std::sqrt(8.0 / 3);
    return std::make_unique<MultiaxialCyclicPlasticity>(tag, p);
}

// Shared body of the J2 fibre commands: Fiber is the class to make and word is the name shown in
// messages. Any class used here must be constructible from a tag and J2FiberParameters.
template <class Fiber>
std::unique_ptr<NDMaterial> createJ2Fiber(Arguments& args, std::string_view word) {
    args.useApiMessages();
    const int count = args.remaining();
    args.check(count >= 6, "Want: nDMaterial ", word, " $tag $E $v $sigmaY $Hiso $Hkin <$rho>\n");
    const int tag = args.integer("WARNING invalid integer tag: nDMaterial ", word, " \n");
    // The reads below pass no message of their own, so the context is worded as a complete
    // warning.
    args.setContext("WARNING invalid data: nDMaterial ", word, " : ", tag, "\n");
    J2FiberParameters p;
    args.read({&p.E, &p.nu, &p.sigmaY, &p.Hiso, &p.Hkin});
    // Six words are the tag and the five required constants, so rho is present only from the
    // seventh on; otherwise the field keeps its initial value.
    if (count > 6)
        p.rho = args.real();
    return std::make_unique<Fiber>(tag, p);
}

std::unique_ptr<NDMaterial> VLM_J2PlateFibre(Arguments& args) {
    return createJ2Fiber<J2PlateFibre>(args, "J2PlateFibre");
}

std::unique_ptr<NDMaterial> VLM_J2BeamFiber(Arguments& args) {
    return createJ2Fiber<J2BeamFiber2d>(args, "J2BeamFiber");
}

// Reads the command shared by the solid and the plane-stress type and returns the solid by value,
// leaving each caller to turn it into its own result. All five constants after the tag are
// required.
SimplifiedJ2 readSimplifiedJ2(Arguments& args) {
    args.require(6, "WARNING insufficient arguments\n", args.echo(),
                 "Want: nDmaterial Simplified3DJ2  $matTag  $G  $K  $sig0  $H_kin  $H_iso\n");
    const int tag = args.integer("WARNING invalid SimplifiedJ2 tag\n");
    args.setContext("nDMaterial SimplifiedJ2: ", tag, "\n");
    SimplifiedJ2Parameters p;
    for (const auto& [field, name] : {std::pair{&p.G, "G"},
                                      {&p.K, "K"},
                                      {&p.sig0, "sig0"},
                                      {&p.H_kin, "H_kin"},
                                      {&p.H_iso, "H_iso"}})
        *field = args.real("WARNING invalid ", name, "\n");
    // The 3 is fixed here; it is not a word of the command.
    return SimplifiedJ2(tag, 3, p);
}

std::unique_ptr<NDMaterial> createSimplifiedJ2(Arguments& args) {
    return readSimplifiedJ2(args).getCopy();
}

// Builds the plane-stress material around the solid one and gives it the same tag, so the tag is
// read from the command only once.
std::unique_ptr<NDMaterial> createPlaneStressSimplifiedJ2(Arguments& args) {
    const SimplifiedJ2 solid = readSimplifiedJ2(args);
    return std::make_unique<PlaneStressSimplifiedJ2>(solid.getTag(), solid);
}

// Reads two integers, then three to seven reals; theta, alpha, T and tol may be cut off from the
// right but not skipped in the middle.
std::unique_ptr<NDMaterial> VLM_LinearCap(Arguments& args) {
    printBanner("LinearCap nDmaterial - a truncated Drucker-Prager cone with a tension cutoff");
    const int count = args.remaining();
    // More than four means at least five words: tag, ndm, rho, G and K.
    args.check(count > 4,
               "Want: nDMaterial LinearCap tag? ndm? rho? G? K? <theta? alpha? T? tol? >\n");
    const auto [tag, ndm] = args.integers<2>(
        "WARNING invalid nDMaterial LinearCap - problems reading first 2 integers\n");
    args.check(ndm == 2 || ndm == 3, "WARNING nDMaterial LinearCap ", tag,
               " - the dimension must be 2 or 3\n");
    // The two integers are part of count, so 5 words leave 3 values and 9 words leave the full 7.
    const Vector values =
        args.reals(std::min(count - 2, 7),
                   "WARNING invalid nDMaterial LinearCap - problems reading doubles\n");
    LinearCapParameters p;
    readInOrder(values, {&p.rho, &p.G, &p.K, &p.theta, &p.alpha, &p.T, &p.tol});
    return std::make_unique<LinearCap>(tag, p, ndm);
}

// Takes either the five leading words alone or those and all ten cap constants. A missing leading
// word is caught by the read that wants it, not by a count made beforehand.
std::unique_ptr<NDMaterial> createCapPlasticity(Arguments& args) {
    const int tag = args.integer("WARNING invalid CapPlasticity tag\n");
    const int nd = args.integer("WARNING invalid CapPlasticity nd\n");
    args.check(nd == 2 || nd == 3, "WARNING nDMaterial CapPlasticity ", tag,
               " - nd must be 2 or 3\n");
    CapParameters p;
    p.rho = args.real("WARNING invalid CapPlasticity rho\n");
    p.G = args.real("WARNING invalid CapPlasticity G\n");
    p.K = args.real("WARNING invalid CapPlasticity K\n");
    // One further word commits the command to the full set: with 9 of the 10 it is refused, so a
    // cap never mixes given constants with initial ones. With none, the initial values of
    // CapParameters stand.
    if (args.more()) {
        args.require(10, "WARNING nDMaterial CapPlasticity ", tag,
                     " - give all ten of X D W R lambda theta beta alpha T tol, or none\n");
        for (const auto& [field, name] : {std::pair{&p.X, "X"},
                                          {&p.D, "D"},
                                          {&p.W, "W"},
                                          {&p.R, "R"},
                                          {&p.lambda, "lambda"},
                                          {&p.theta, "theta"},
                                          {&p.beta, "beta"},
                                          {&p.alpha, "alpha"},
                                          {&p.T, "T"},
                                          {&p.tol, "tol"}})
            *field = args.real("WARNING invalid CapPlasticity ", name, "\n");
    }
    return std::make_unique<CapPlasticity>(tag, p, nd);
}

} // namespace

// The array is static, so the span stays valid after the call. A second spelling in a row is an
// alias for the same creator. The linear cap is looked up as TruncatedDP, while its messages say
// LinearCap.
std::span<const NDType> plasticNDTypes() {
    static const NDType types[] = {
        {{"J2Plasticity", "J2"}, createJ2Plasticity},
        {{"DruckerPrager"}, VLM_DruckerPrager},
        {{"TruncatedDP"}, VLM_LinearCap},
        {{"J2PlateFibre"}, VLM_J2PlateFibre},
        {{"J2BeamFiber"}, VLM_J2BeamFiber},
        {{"Simplified3DJ2", "3DJ2"}, createSimplifiedJ2},
        {{"PlaneStressSimplifiedJ2"}, createPlaneStressSimplifiedJ2},
        {{"CapPlasticity"}, createCapPlasticity},
        {{"MultiaxialCyclicPlasticity", "MCP"}, createMultiaxialCyclicPlasticity},
    };
    return types;
}

} // namespace velmora
