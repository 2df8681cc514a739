/*
 * Reads the words after an integrator type and quotes the usage text when one is wrong. A creation
 * routine calls count or countBefore first, while its words are still unread, to settle which form
 * was typed; the number readers then consume words in order, and the option comes last. The usage
 * texts are kept as views, so they must outlive the object.
 */
#include "interpreter/integrator/SchemeArguments.h"

#include <algorithm>

namespace velmora {

SchemeArguments::SchemeArguments(Arguments& args, std::string_view form, std::string_view otherForm)
    : args(args), form(form), otherForm(otherForm) {
    args.useApiMessages();
}

std::string SchemeArguments::usage() const {
    const std::string type = std::string(args[1]) + " ";
    std::string text = " want " + type + std::string(form) + "\n";
    if (!otherForm.empty())
        text += "          or " + type + std::string(otherForm) + "\n";
    return text;
}

int SchemeArguments::count(std::initializer_list<int> allowed) const {
    if (std::find(allowed.begin(), allowed.end(), args.remaining()) == allowed.end())
        failCount();
    return args.remaining();
}

void SchemeArguments::failCount() const {
    args.fail("WARNING - incorrect number of args", usage());
}

int SchemeArguments::countBefore(std::string_view option) const {
    const Words words = args.rest();
    // An absent option leaves find at the end, which gives the full count: 0.9 0.5 gives 2, and so
    // does 0.9 0.5 -updateElemDisp.
    return static_cast<int>(std::find(words.begin(), words.end(), option) - words.begin());
}

double SchemeArguments::number() {
    return args.real("WARNING - invalid args", usage());
}

AlphaParameters SchemeArguments::rhoInfOrAll(bool all) {
    return all ? allParameters() : derived(AlphaParameters::fromRhoInf(number()));
}

AlphaParameters SchemeArguments::allParameters() {
    return {.alphaI = number(), .alphaF = number(), .beta = number(), .gamma = number()};
}

AlphaParameters SchemeArguments::alphaOrAll(bool all) {
    if (all)
        return {.alphaF = number(), .beta = number(), .gamma = number()};
    return derived(AlphaParameters::fromAlpha(number()));
}

AlphaParameters SchemeArguments::gammaAndBeta() {
    // Gamma is typed first, but beta is the earlier member and initialisers run in member order,
    // so gamma has to be read before the braces.
    const double gamma = number();
    return {.beta = number(), .gamma = gamma};
}

AlphaParameters SchemeArguments::derived(const AlphaParameters& parameters) const {
    args.check(parameters.isFinite(), "WARNING - the derived parameters are not finite,", usage());
    return parameters;
}

bool SchemeArguments::updateElemDisp() {
    // A different last word yields false, not a failure.
    return args.remaining() == 1 && args.accept("-updateElemDisp");
}

int SchemeArguments::integerOption(std::string_view name, int absent, int low, int high) {
    // An option name without its value counts as absent, and so does some other pair of words.
    if (args.remaining() != 2 || !args.accept(name))
        return absent;
    const std::string_view word = args.peek();
    int value = 0;
    if (!args.readInteger(value) || value < low || value > high)
        args.fail("WARNING - invalid ", name.substr(1), " ", word, ", not an integer from ", low,
                  " to ", high, ",", usage());
    return value;
}

} // namespace velmora
