/*
 * Creates the explicit transient schemes from the words after their type. A routine states its
 * usage, lets count refuse a wrong number of words, reads the numbers and then the optional flag,
 * and builds the scheme. Where there is a short and a long form, the number of words decides
 * between deriving the parameters and reading them. explicitIntegratorTypes joins the type words
 * to the routines.
 */
#include "analysis/integrator/explicit/AlphaOS.h"
#include "analysis/integrator/explicit/CentralDifference.h"
#include "analysis/integrator/explicit/HHTExplicit.h"
#include "analysis/integrator/explicit/KRAlphaExplicit.h"
#include "analysis/integrator/explicit/NewmarkExplicit.h"
#include "interpreter/integrator/IntegratorTypes.h"
#include "interpreter/integrator/SchemeArguments.h"

namespace velmora {

namespace {

NewTransientIntegrator VLM_NewmarkExplicit(Arguments& args) {
    SchemeArguments words(args, "$gamma");
    words.count({1});
    return std::make_unique<NewmarkExplicit>(words.number());
}

NewTransientIntegrator VLM_HHTExplicit(Arguments& args) {
    SchemeArguments words(args, "$alpha <-updateElemDisp>", "$alpha $gamma <-updateElemDisp>");
    words.count({1, 2, 3});
    // The flag may follow one number or two, so its place tells them apart: 0.9 -updateElemDisp
    // has one number, and gamma stays 0.5. At most three words get past count, which is why data
    // has three places.
    const int numData = words.countBefore("-updateElemDisp");
    double data[] = {1.0, 0.5, 0.0};
    for (int i = 0; i < numData; ++i)
        data[i] = words.number();
    // Tested after the reads, so that a word that is not a number is reported before a wrong
    // count. It refuses a flag with no number before it, and three numbers.
    if (numData != 1 && numData != 2)
        words.failCount();
    return std::make_unique<HHTExplicit>(data[0], data[1], words.updateElemDisp());
}

NewTransientIntegrator VLM_HHTExplicit_TP(Arguments& args) {
    SchemeArguments words(args, "$alpha", "$alpha $gamma");
    words.count({1, 2});
    // Read in a statement of its own, because function arguments are evaluated in no fixed order
    // and gamma must come second.
    const double alpha = words.number();
    return std::make_unique<HHTExplicit_TP>(alpha, args.more() ? words.number() : 0.5);
}

AlphaParameters rhoBOrAll(SchemeArguments& words, bool all) {
    if (all)
        return words.allParameters();
    const double rhoB = words.number();
    const double alphaF = words.number();
    return words.derived(AlphaParameters::fromRhoB(rhoB, alphaF));
}

NewTransientIntegrator VLM_HHTGeneralizedExplicit(Arguments& args) {
    SchemeArguments words(args, "$rhoB $alphaF <-updateElemDisp>",
                          "$alphaI $alphaF $beta $gamma <-updateElemDisp>");
    // Two or three words are the short form without or with the flag, four or five the long one:
    // 0.5 0.6 -updateElemDisp counts 3 and is short. The parameters are read first because
    // updateElemDisp expects the flag to be the one word left.
    const AlphaParameters parameters = rhoBOrAll(words, words.count({2, 3, 4, 5}) >= 4);
    return std::make_unique<HHTGeneralizedExplicit>(parameters, words.updateElemDisp());
}

NewTransientIntegrator VLM_HHTGeneralizedExplicit_TP(Arguments& args) {
    SchemeArguments words(args, "$rhoB $alphaF", "$alphaI $alphaF $beta $gamma");
    return std::make_unique<HHTGeneralizedExplicit_TP>(rhoBOrAll(words, words.count({2, 4}) == 4));
}

template <class Scheme>
NewTransientIntegrator VLM_AlphaOS(Arguments& args) {
    SchemeArguments words(args, "$alpha <-updateElemDisp>",
                          "$alpha $beta $gamma <-updateElemDisp>");
    const AlphaParameters parameters = words.alphaOrAll(words.count({1, 2, 3, 4}) >= 3);
    return std::make_unique<Scheme>(parameters, words.updateElemDisp());
}

template <class Scheme>
NewTransientIntegrator VLM_AlphaOSGeneralized(Arguments& args) {
    SchemeArguments words(args, "$rhoInf <-updateElemDisp>",
                          "$alphaI $alphaF $beta $gamma <-updateElemDisp>");
    const int count = words.count({1, 2, 4, 5});
    // A wrong count quotes $rhoInf. A bad number or a derived parameter that is not finite quotes
    // this text as the first form.
    words.changeForm("$alpha <-updateElemDisp>");
    const AlphaParameters parameters = words.rhoInfOrAll(count >= 4);
    return std::make_unique<Scheme>(parameters, words.updateElemDisp());
}

NewTransientIntegrator VLM_KRAlphaExplicit(Arguments& args) {
    SchemeArguments words(args, "$rhoInf <-updateElemDisp>");
    words.count({1, 2});
    // There is no long form here, so the argument is false and the parameters are derived from the
    // one number.
    const AlphaParameters parameters = words.rhoInfOrAll(false);
    return std::make_unique<KRAlphaExplicit>(parameters, words.updateElemDisp());
}

NewTransientIntegrator VLM_KRAlphaExplicit_TP(Arguments& args) {
    SchemeArguments words(args, "$rhoInf");
    words.count({1});
    return std::make_unique<KRAlphaExplicit_TP>(words.rhoInfOrAll(false));
}

} // namespace

std::span<const TransientIntegratorType> explicitIntegratorTypes() {
    // The rows are static because the returned span refers to them without owning them.
    static const TransientIntegratorType types[] = {
        {{"CentralDifference"}, withoutArguments<CentralDifference>},
        {{"CentralDifferenceAlternative"}, withoutArguments<CentralDifferenceAlternative>},
        {{"CentralDifferenceNoDamping"}, withoutArguments<CentralDifferenceNoDamping>},
        {{"NewmarkExplicit"}, VLM_NewmarkExplicit},
        {{"HHTExplicit"}, VLM_HHTExplicit},
        {{"HHTExplicit_TP"}, VLM_HHTExplicit_TP},
        {{"HHTGeneralizedExplicit"}, VLM_HHTGeneralizedExplicit},
        {{"HHTGeneralizedExplicit_TP"}, VLM_HHTGeneralizedExplicit_TP},
        {{"AlphaOS"}, VLM_AlphaOS<AlphaOS>},
        {{"AlphaOS_TP"}, VLM_AlphaOS<AlphaOS_TP>},
        {{"AlphaOSGeneralized"}, VLM_AlphaOSGeneralized<AlphaOSGeneralized>},
        {{"AlphaOSGeneralized_TP"}, VLM_AlphaOSGeneralized<AlphaOSGeneralized_TP>},
        {{"KRAlphaExplicit"}, VLM_KRAlphaExplicit},
        {{"KRAlphaExplicit_TP"}, VLM_KRAlphaExplicit_TP},
    };
    return types;
}

} // namespace velmora
