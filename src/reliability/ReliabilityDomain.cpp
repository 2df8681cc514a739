/*
 * Keeps the components of the reliability model reachable both by tag and by the order in which
 * they were added. A store owns the components of each kind; for random variables, limit-state
 * functions and cutsets a TagList beside it turns an index into a tag, and the store turns that
 * tag into the object. Additions and removals first ask the shared `use` object, then change the
 * store, and only after that the list, so that the two hold the same tags. Removing a random
 * variable also reaches into the structural domain, whose parameters may be bound to it.
 */
#include "reliability/ReliabilityDomain.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/RVParameter.h"

#include <cstring>
#include <string>

namespace velmora {

// The position is the size before the push, so the third tag gets 2; with the two lines swapped it
// would be one too high. The callers append a tag only once the store has accepted it, which keeps
// tags unique here.
void ReliabilityDomain::TagList::append(int tag) {
    positions[tag] = size();
    tags.push_back(tag);
}

int ReliabilityDomain::TagList::remove(int tag) {
    const int position = find(tag);
    if (position < 0)
        return -1;
    tags.erase(tags.begin() + position);
    positions.erase(tag);
    // Later tags have moved down one place, so their recorded positions must follow. With tags 5,
    // 8, 9, removing 8 rewrites the position of 9 from 2 to 1. Indexes obtained before a removal
    // may therefore name another component afterwards.
    for (int i = position; i < size(); ++i)
        positions[tags[i]] = i;
    return position;
}

int ReliabilityDomain::TagList::find(int tag) const {
    const auto found = positions.find(tag);
    return found == positions.end() ? -1 : found->second;
}

bool ReliabilityDomain::addRandomVariable(std::unique_ptr<RandomVariable>&& variable) {
    if (use->refuses("a new random variable"))
        return false;
    // The tag is read first because the call below may leave `variable` empty.
    const int tag = variable->getTag();
    if (!randomVariables.add(std::move(variable)))
        return false;
    randomVariableTags.append(tag);
    return true;
}

bool ReliabilityDomain::addCorrelationCoefficient(
    std::unique_ptr<CorrelationCoefficient>&& coefficient) {
    if (use->refuses("a new correlation"))
        return false;
    // Correlations have no TagList: they are reached by tag or by iteration, not by index.
    return correlations.add(std::move(coefficient));
}

bool ReliabilityDomain::addLimitStateFunction(std::unique_ptr<LimitStateFunction>&& function) {
    if (use->refuses("a new performance function"))
        return false;
    const int tag = function->getTag();
    if (!limitStateFunctions.add(std::move(function)))
        return false;
    limitStateFunctionTags.append(tag);
    return true;
}

bool ReliabilityDomain::addCutset(std::unique_ptr<Cutset>&& cutset) {
    if (use->refuses("a new cutset"))
        return false;
    const int tag = cutset->getTag();
    if (!cutsets.add(std::move(cutset)))
        return false;
    cutsetTags.append(tag);
    return true;
}

bool ReliabilityDomain::addModulatingFunction(std::unique_ptr<ModulatingFunction>&& function) {
    if (use->refuses("a new modulating function"))
        return false;
    return modulatingFunctions.add(std::move(function));
}

bool ReliabilityDomain::addFilter(std::unique_ptr<Filter>&& filter) {
    if (use->refuses("a new filter"))
        return false;
    return filters.add(std::move(filter));
}

bool ReliabilityDomain::addSpectrum(std::unique_ptr<Spectrum>&& spectrum) {
    if (use->refuses("a new spectrum"))
        return false;
    return spectra.add(std::move(spectrum));
}

template <class T>
T* ReliabilityDomain::atIndex(const ComponentStore<T>& store, const TagList& list, int index,
                              const char* operation) const {
    // The bounds check must come first, as the list's operator[] does none. For an empty list
    // every index fails, and the message gives the range as 0 ... -1.
    if (index >= 0 && index < list.size())
        return store.get(list[index]);
    report("ReliabilityDomain::", operation, " -- index ", index, " out of bounds 0 ... ",
           list.size() - 1, "\n");
    return nullptr;
}

RandomVariable* ReliabilityDomain::getRandomVariablePtrFromIndex(int index) const {
    return atIndex(randomVariables, randomVariableTags, index, "getRandomVariablePtrFromIndex");
}

LimitStateFunction* ReliabilityDomain::getLimitStateFunctionPtrFromIndex(int index) const {
    return atIndex(limitStateFunctions, limitStateFunctionTags, index,
                   "getLimitStateFunctionPtrFromIndex");
}

Cutset* ReliabilityDomain::getCutsetPtrFromIndex(int index) const {
    return atIndex(cutsets, cutsetTags, index, "getCutsetPtrFromIndex");
}

int ReliabilityDomain::indexOf(const TagList& list, int tag, const char* operation,
                               const char* kind) const {
    const int position = list.find(tag);
    if (position < 0)
        report("ReliabilityDomain::", operation, " -- ", kind, " with tag ", tag, " not found",
               "\n");
    return position;
}

int ReliabilityDomain::getRandomVariableIndex(int tag) const {
    return indexOf(randomVariableTags, tag, "getRandomVariableIndex", "rv");
}

int ReliabilityDomain::getLimitStateFunctionIndex(int tag) const {
    return indexOf(limitStateFunctionTags, tag, "getLimitStateFunctionIndex", "lsf");
}

int ReliabilityDomain::getParameterIndexFromRandomVariableIndex(int index) const {
    const int count = getNumberOfRandomVariables();
    // This check also protects the search below: find() gives -1 for an unlisted tag, which an
    // index of -1 would match.
    if (index < 0 || index >= count) {
        report("ReliabilityDomain::getParameterIndexFromRandomVariableIndex -- index ", index,
               " out of bounds 0 ... ", count - 1, "\n");
        return -1;
    }
    int found = -1;
    for (int i = 0; i < structuralDomain.getNumParameters(); ++i) {
        const Parameter* parameter = structuralDomain.getParameterFromIndex(i);
        // The type is compared first, so that a parameter of another kind whose pointer tag equals
        // a variable's tag is not taken. The loop runs to the end: if parameters 1 and 4 both
        // match, the result is 4.
        if (std::strcmp(parameter->getType(), "RandomVariable") == 0 &&
            randomVariableTags.find(parameter->getPointerTag()) == index)
            found = i;
    }
    return found;
}

int ReliabilityDomain::removeRandomVariable(int tag) {
    if (use->refuses("remove randomVariable " + std::to_string(tag)))
        return -1;
    std::shared_ptr<RandomVariable> variable = randomVariables.remove(tag);
    if (!variable)
        return 0;
    randomVariableTags.remove(tag);
    // This must precede the move below, which leaves `variable` null.
    forgetInParameters(*variable);
    removed.push_back(std::move(variable));
    return 0;
}

int ReliabilityDomain::removeLimitStateFunction(int tag) {
    if (use->refuses("remove performanceFunction " + std::to_string(tag)))
        return -1;
    if (std::shared_ptr<LimitStateFunction> function = limitStateFunctions.remove(tag)) {
        limitStateFunctionTags.remove(tag);
        removed.push_back(std::move(function));
    }
    return 0;
}

int ReliabilityDomain::removeCutset(int tag) {
    if (use->refuses("remove cutset " + std::to_string(tag)))
        return -1;
    if (std::shared_ptr<Cutset> cutset = cutsets.remove(tag)) {
        cutsetTags.remove(tag);
        removed.push_back(std::move(cutset));
    }
    return 0;
}

void ReliabilityDomain::removeParameterTies() {
    // The tags are collected first and removed in a second pass, since removing a parameter inside
    // the first loop would change the collection being iterated.
    std::vector<int> ties;
    for (const Parameter& parameter : structuralDomain.getParameters())
        if (dynamic_cast<const RVParameter*>(&parameter))
            ties.push_back(parameter.getTag());
    for (const int tag : ties)
        structuralDomain.removeParameter(tag);
}

// Being const protects only this object: the parameters changed here belong to the structural
// domain, held by reference. Each RVParameter is told, without a check of which variable it is
// bound to.
void ReliabilityDomain::forgetInParameters(const RandomVariable& variable) const {
    for (Parameter& parameter : structuralDomain.getParameters())
        if (auto* bound = dynamic_cast<RVParameter*>(&parameter))
            bound->forget(variable);
}

// The counts are written for any flag, the components themselves only for 1. Cutsets and the
// random process components are not reported.
void ReliabilityDomain::Print(VLM_Stream& stream, int flag) const {
    stream << "Current Reliability Domain Information\n";
    stream << getNumberOfRandomVariables() << " random variables\n";
    if (flag == 1)
        randomVariables.Print(stream, flag);
    stream << getNumberOfCorrelationCoefficients() << " correlation coefficients\n";
    if (flag == 1)
        correlations.Print(stream, flag);
    stream << getNumberOfLimitStateFunctions() << " limit state functions\n";
    if (flag == 1)
        limitStateFunctions.Print(stream, flag);
}

} // namespace velmora
