/*
 * Creates the implicit transient schemes, then those for hybrid simulation, from the words after
 * their type. Short forms derive the parameters from one or two numbers, and long forms read them
 * from the script. In the hybrid schemes the parameters come first, followed by an optional
 * -polyOrder, a limit with an optional -normType, or one more number. Templates serve schemes that
 * read the same words, and implicitIntegratorTypes joins the type words to the routines.
 */
#include "analysis/integrator/hybrid/FixedNumIter.h"
#include "analysis/integrator/hybrid/IncrLimit.h"
#include "analysis/integrator/hybrid/IncrReduct.h"
#include "analysis/integrator/implicit/Collocation.h"
#include "analysis/integrator/implicit/HHT.h"
#include "analysis/integrator/implicit/Newmark.h"
#include "analysis/integrator/implicit/Newmark1.h"
#include "analysis/integrator/multistep/BackwardDifference.h"
#include "interpreter/integrator/IntegratorTypes.h"
#include "interpreter/integrator/SchemeArguments.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

NewTransientIntegrator VLM_Newmark(Arguments& args) {
    SchemeArguments words(args, "$gamma $beta <-form $typeUnknown>");
    words.count({2, 4});
    const AlphaParameters parameters = words.gammaAndBeta();
    // The word after -form is looked at once accept has matched, and its first letter decides: A
    // or a selects acceleration. Another letter, or no -form, passes true to Newmark.
    const bool solvesForAcceleration =
        args.accept("-form") && isOneOf(args.word().substr(0, 1), "A", "a");
    return std::make_unique<Newmark>(parameters.gamma, parameters.beta, !solvesForAcceleration);
}

NewTransientIntegrator createNewmark1(Arguments& args) {
    constexpr auto warning = "WARNING integrator Newmark1 gamma beta ";
    // The four damping factors come together or not at all, so 3 to 5 words are refused. With two
    // words the factors below are 0.
    args.check(args.remaining() == 2 || args.remaining() == 6, warning,
               "<alphaM> <betaKcurrent> <betaKi> <betaKlastCommitted>\n");
    const double gamma = args.real(warning, "- undefined gamma\n");
    const double beta = args.real(warning, "- undefined beta\n");
    const auto factor = [&](const char* name) {
        return args.optionalReal(0.0, warning, "alphaM betaK betaKi betaKc - ", name, "\n");
    };
    const SchemeDamping damping{factor("alphaM"), factor("betaK"), factor("betaKi"),
                                factor("betaKc")};
    return std::make_unique<Newmark1>(gamma, beta, damping);
}

/// Beta comes before gamma here and in GeneralizedAlpha, whatever the usage says.
template <class Scheme>
NewTransientIntegrator VLM_HHT(Arguments& args) {
    // One word gives alpha, from which the rest is derived. Two words are refused, since gamma and
    // beta come as a pair.
    SchemeArguments words(args, "$alpha <$gamma $beta>");
    return std::make_unique<Scheme>(words.alphaOrAll(words.count({1, 3}) == 3));
}

template <class Scheme>
NewTransientIntegrator VLM_HHTGeneralized(Arguments& args) {
    SchemeArguments words(args, "$rhoInf", "$alphaI $alphaF $beta $gamma");
    return std::make_unique<Scheme>(words.rhoInfOrAll(words.count({1, 4}) == 4));
}

NewTransientIntegrator VLM_GeneralizedAlpha(Arguments& args) {
    SchemeArguments words(args, "$alphaM $alphaF <$gamma $beta>");
    // allParameters stores its first number in alphaI, so that is where the value typed for
    // $alphaM goes.
    if (words.count({2, 4}) == 4)
        return std::make_unique<GeneralizedAlpha>(words.allParameters());
    // Separate statements fix the order of reading; as arguments of one call the two reads could
    // run in either order.
    const double alphaM = words.number();
    const double alphaF = words.number();
    return std::make_unique<GeneralizedAlpha>(
        words.derived(AlphaParameters::fromWeights(alphaM, alphaF)));
}

NewTransientIntegrator VLM_WilsonTheta(Arguments& args) {
    SchemeArguments words(args, "$theta");
    words.count({1});
    return std::make_unique<WilsonTheta>(words.number());
}

/// Theta alone, or with beta and gamma.
CollocationParameters readCollocation(Arguments& args, SchemeArguments& words, bool all) {
    if (all)
        return {.theta = words.number(), .beta = words.number(), .gamma = words.number()};
    const auto collocation = CollocationParameters::fromTheta(words.number());
    // The isfinite test is needed beside the comparison, because an infinite beta would pass as
    // positive.
    args.check(std::isfinite(collocation.beta) && collocation.beta > 0.0, "WARNING - ", args[1],
               ": no positive beta follows from theta ", collocation.theta,
               "; give beta and gamma too\n");
    return collocation;
}

NewTransientIntegrator VLM_Collocation(Arguments& args) {
    SchemeArguments words(args, "$theta", "$theta $beta $gamma");
    return std::make_unique<Collocation>(readCollocation(args, words, words.count({1, 3}) == 3));
}

NewTransientIntegrator createBackwardEuler(Arguments& args) {
    // One word is the option. With none, or with more than one, the default scheme is built and
    // the words are left for integratorCommand to pass over.
    if (args.remaining() != 1)
        return std::make_unique<BackwardEuler>();
    return std::make_unique<BackwardEuler>(
        args.integer("WARNING integrator BackwardEuler <option> - undefined option specified\n"));
}

// The schemes for hybrid simulation.

int readPolyOrder(SchemeArguments& words) {
    // Orders from 1 to 3 are accepted, so -polyOrder 4 fails the command.
    return words.integerOption("-polyOrder", FixedNumIterScheme::defaultPolyOrder, 1, 3);
}

IncrementLimit readLimit(SchemeArguments& words) {
    // The limit is read first, so that integerOption finds just the option and its value left. A
    // default IncrementLimit supplies the norm type when the option is absent.
    return {.limit = words.number(),
            .normType = words.integerOption("-normType", IncrementLimit{}.normType)};
}

/// The collocation parameters, where `numOthers` further numbers stand between them and `option`.
CollocationParameters readCollocationBefore(Arguments& args, SchemeArguments& words,
                                            std::string_view option, int numOthers) {
    constexpr int numAll = 3;
    // The total alone cannot tell the forms apart: four words may be theta, limit, -normType and
    // its value, or theta, beta, gamma and limit. The place of the option can: 1.4 0.01 -normType
    // 2 has two words before it, and taking off the one other number leaves one parameter, theta.
    const int numParameters = words.countBefore(option) - numOthers;
    // Other results, such as two parameters or none, fit neither form and end in the failure
    // below.
    if (numParameters == 1 || numParameters == numAll)
        return readCollocation(args, words, numParameters == numAll);

    // A word that is not a number is the first thing to report.
    for (int i = 0; i < std::min(numParameters, numAll) + numOthers; ++i)
        words.number();
    args.fail("WARNING - out of memory creating ", args[1], " integrator\n");
}

NewTransientIntegrator VLM_NewmarkHSFixedNumIter(Arguments& args) {
    SchemeArguments words(args, "$gamma $beta <-polyOrder $O>");
    words.count({2, 4});
    // These two must be consumed before readPolyOrder runs, since it looks for the option when
    // exactly two words are left.
    const AlphaParameters parameters = words.gammaAndBeta();
    return std::make_unique<NewmarkHSFixedNumIter>(parameters, readPolyOrder(words));
}

NewTransientIntegrator VLM_NewmarkHSIncrLimit(Arguments& args) {
    SchemeArguments words(args, "$gamma $beta $limit <-normType $T>");
    words.count({3, 5});
    const AlphaParameters parameters = words.gammaAndBeta();
    return std::make_unique<NewmarkHSIncrLimit>(parameters, readLimit(words));
}

NewTransientIntegrator VLM_NewmarkHSIncrReduct(Arguments& args) {
    SchemeArguments words(args, "$gamma $beta $reduct");
    words.count({3});
    const AlphaParameters parameters = words.gammaAndBeta();
    return std::make_unique<NewmarkHSIncrReduct>(parameters, words.number());
}

template <class Scheme>
NewTransientIntegrator VLM_HHTHSFixedNumIter(Arguments& args) {
    SchemeArguments words(args, "$rhoInf <-polyOrder $O>",
                          "$alphaI $alphaF $beta $gamma <-polyOrder $O>");
    // The counts are one or four numbers, without or with the two words of -polyOrder: 1, 3, 4 and
    // 6. From 4 up, the four parameters were typed.
    const AlphaParameters parameters = words.rhoInfOrAll(words.count({1, 3, 4, 6}) >= 4);
    return std::make_unique<Scheme>(parameters, readPolyOrder(words));
}

template <class Scheme>
NewTransientIntegrator VLM_HHTHSIncrLimit(Arguments& args) {
    SchemeArguments words(args, "$rhoInf $limit <-normType $T>",
                          "$alphaI $alphaF $beta $gamma $limit <-normType $T>");
    // The limit adds one word to both forms, so 4 is still the short form with its option, as in
    // 0.9 0.01 -normType 2, and 5 is the smallest long form.
    const AlphaParameters parameters = words.rhoInfOrAll(words.count({2, 4, 5, 7}) >= 5);
    return std::make_unique<Scheme>(parameters, readLimit(words));
}

template <class Scheme>
NewTransientIntegrator VLM_HHTHSIncrReduct(Arguments& args) {
    SchemeArguments words(args, "$rhoInf $reduct", "$alphaI $alphaF $beta $gamma $reduct");
    const AlphaParameters parameters = words.rhoInfOrAll(words.count({2, 5}) == 5);
    return std::make_unique<Scheme>(parameters, words.number());
}

NewTransientIntegrator VLM_CollocationHSFixedNumIter(Arguments& args) {
    SchemeArguments words(args, "$theta <-polyOrder $O>", "$theta $beta $gamma <-polyOrder $O>");
    // Three words may be theta with an order or the three parameters, so the choice is left to
    // readCollocationBefore.
    words.count({1, 3, 5});
    const auto collocation = readCollocationBefore(args, words, "-polyOrder", 0);
    return std::make_unique<CollocationHSFixedNumIter>(collocation, readPolyOrder(words));
}

NewTransientIntegrator VLM_CollocationHSIncrLimit(Arguments& args) {
    SchemeArguments words(args, "$theta $limit <-normType $T>",
                          "$theta $beta $gamma $limit <-normType $T>");
    words.count({2, 4, 6});
    // The 1 stands for the limit, which lies between the parameters and -normType and must be left
    // for readLimit.
    const auto collocation = readCollocationBefore(args, words, "-normType", 1);
    return std::make_unique<CollocationHSIncrLimit>(collocation, readLimit(words));
}

NewTransientIntegrator VLM_CollocationHSIncrReduct(Arguments& args) {
    SchemeArguments words(args, "$theta $reduct", "$theta $beta $gamma $reduct");
    // With no option to allow for, the count settles the form: 2 is theta and $reduct, 4 adds beta
    // and gamma.
    const auto collocation = readCollocation(args, words, words.count({2, 4}) == 4);
    return std::make_unique<CollocationHSIncrReduct>(collocation, words.number());
}

} // namespace

std::span<const TransientIntegratorType> implicitIntegratorTypes() {
    // A row may hold several spellings: TRBDF2 and Bathe create the same scheme. The rows are
    // static because the returned span does not own them.
    static const TransientIntegratorType types[] = {
        {{"Newmark"}, VLM_Newmark},
        {{"Newmark1"}, createNewmark1},
        {{"HHT"}, VLM_HHT<HHT>},
        {{"HHT_TP"}, VLM_HHT<HHT_TP>},
        {{"HHTGeneralized"}, VLM_HHTGeneralized<HHTGeneralized>},
        {{"HHTGeneralized_TP"}, VLM_HHTGeneralized<HHTGeneralized_TP>},
        {{"GeneralizedAlpha"}, VLM_GeneralizedAlpha},
        {{"WilsonTheta"}, VLM_WilsonTheta},
        {{"Collocation"}, VLM_Collocation},
        {{"TRBDF2", "Bathe"}, withoutArguments<TRBDF2>},
        {{"TRBDF3", "Bathe3"}, withoutArguments<TRBDF3>},
        {{"Houbolt"}, withoutArguments<Houbolt>},
        {{"BackwardEuler"}, createBackwardEuler},
        {{"NewmarkHSFixedNumIter"}, VLM_NewmarkHSFixedNumIter},
        {{"NewmarkHSIncrLimit"}, VLM_NewmarkHSIncrLimit},
        {{"NewmarkHSIncrReduct"}, VLM_NewmarkHSIncrReduct},
        {{"HHTHSFixedNumIter"}, VLM_HHTHSFixedNumIter<HHTHSFixedNumIter>},
        {{"HHTHSFixedNumIter_TP"}, VLM_HHTHSFixedNumIter<HHTHSFixedNumIter_TP>},
        {{"HHTHSIncrLimit"}, VLM_HHTHSIncrLimit<HHTHSIncrLimit>},
        {{"HHTHSIncrLimit_TP"}, VLM_HHTHSIncrLimit<HHTHSIncrLimit_TP>},
        {{"HHTHSIncrReduct"}, VLM_HHTHSIncrReduct<HHTHSIncrReduct>},
        {{"HHTHSIncrReduct_TP"}, VLM_HHTHSIncrReduct<HHTHSIncrReduct_TP>},
        {{"CollocationHSFixedNumIter"}, VLM_CollocationHSFixedNumIter},
        {{"CollocationHSIncrLimit"}, VLM_CollocationHSIncrLimit},
        {{"CollocationHSIncrReduct"}, VLM_CollocationHSIncrReduct},
    };
    return types;
}

} // namespace velmora
