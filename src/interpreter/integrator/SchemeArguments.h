#pragma once

#include "analysis/integrator/stepping/AlphaParameters.h"
#include "interpreter/Arguments.h"

#include <limits>

namespace velmora {

/// The words of a transient scheme: some numbers, then perhaps one option. Every failure quotes the
/// scheme's one or two forms of usage, after its type word.
class SchemeArguments {
public:
    SchemeArguments(Arguments& args, std::string_view form, std::string_view otherForm = {});

    /// The number of words, which must be one of those allowed.
    int count(std::initializer_list<int> allowed) const;
    [[noreturn]] void failCount() const;

    /// The number of words before `option`, or of all if it is absent.
    int countBefore(std::string_view option) const;

    /// Later failures quote this in place of the first form.
    void changeForm(std::string_view newForm) { form = newForm; }

    double number();

    /// One number, rhoInf, or all four parameters.
    AlphaParameters rhoInfOrAll(bool all);
    AlphaParameters allParameters();

    /// One number, alpha, or that with beta and gamma.
    AlphaParameters alphaOrAll(bool all);

    AlphaParameters gammaAndBeta();

    /// Fails unless the parameters that were worked out from the words are finite.
    AlphaParameters derived(const AlphaParameters& parameters) const;

    /// Whether the one word that is left is -updateElemDisp.
    bool updateElemDisp();

    /// The value of "-name value" if those two words are left. A value that is no integer from
    /// `low` to `high` fails the command.
    int integerOption(std::string_view name, int absent, int low = std::numeric_limits<int>::min(),
                      int high = std::numeric_limits<int>::max());

private:
    std::string usage() const;

    Arguments& args;
    std::string_view form, otherForm;
};

} // namespace velmora
