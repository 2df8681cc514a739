#pragma once

#include "reliability/ComponentStore.h"
#include "reliability/Components.h"
#include "reliability/DomainUse.h"
#include "reliability/RandomProcessComponents.h"
#include "reliability/RandomVariable.h"

#include <unordered_map>
#include <vector>

namespace velmora {

class Domain;

/// The probabilistic model beside the structural domain: random variables, correlations,
/// limit-state functions, cutsets, and the filters, modulating functions and spectra of random
/// processes.
///
/// The "index" of a random variable, limit-state function or cutset is its position in the
/// order in which it was added; the analyses address realisations and functions by it. The
/// domain owns its components; one that is removed stays alive until the domain goes, and the
/// parameters of the structural domain forget a removed random variable.
class ReliabilityDomain {
public:
    explicit ReliabilityDomain(Domain& structuralDomain) : structuralDomain(structuralDomain) {}
    ReliabilityDomain(const ReliabilityDomain&) = delete;
    ReliabilityDomain& operator=(const ReliabilityDomain&) = delete;

    // Each refuses, with the storage's warning, a tag in use, and while an analysis runs, with
    // a message; the caller then keeps the object.
    bool addRandomVariable(std::unique_ptr<RandomVariable>&& variable);
    bool addCorrelationCoefficient(std::unique_ptr<CorrelationCoefficient>&& coefficient);
    bool addLimitStateFunction(std::unique_ptr<LimitStateFunction>&& function);
    bool addCutset(std::unique_ptr<Cutset>&& cutset);
    bool addModulatingFunction(std::unique_ptr<ModulatingFunction>&& function);
    bool addFilter(std::unique_ptr<Filter>&& filter);
    bool addSpectrum(std::unique_ptr<Spectrum>&& spectrum);

    RandomVariable* getRandomVariablePtr(int tag) const { return randomVariables.get(tag); }
    std::shared_ptr<RandomVariable> shareRandomVariable(int tag) const {
        return randomVariables.share(tag);
    }
    CorrelationCoefficient* getCorrelationCoefficientPtr(int tag) const {
        return correlations.get(tag);
    }
    LimitStateFunction* getLimitStateFunctionPtr(int tag) const {
        return limitStateFunctions.get(tag);
    }
    Cutset* getCutsetPtr(int tag) const { return cutsets.get(tag); }
    ModulatingFunction* getModulatingFunctionPtr(int tag) const {
        return modulatingFunctions.get(tag);
    }
    std::shared_ptr<ModulatingFunction> shareModulatingFunction(int tag) const {
        return modulatingFunctions.share(tag);
    }
    Filter* getFilterPtr(int tag) const { return filters.get(tag); }
    std::shared_ptr<Filter> shareFilter(int tag) const { return filters.share(tag); }
    Spectrum* getSpectrumPtr(int tag) const { return spectra.get(tag); }
    std::shared_ptr<Spectrum> shareSpectrum(int tag) const { return spectra.share(tag); }

    int getNumberOfRandomVariables() const { return randomVariables.size(); }
    int getNumberOfCorrelationCoefficients() const { return correlations.size(); }
    int getNumberOfLimitStateFunctions() const { return limitStateFunctions.size(); }
    int getNumberOfCutsets() const { return cutsets.size(); }
    int getNumberOfModulatingFunctions() const { return modulatingFunctions.size(); }
    int getNumberOfFilters() const { return filters.size(); }
    int getNumberOfSpectra() const { return spectra.size(); }

    // For range-for, in the storage's order.
    const ComponentStore<RandomVariable>& getRandomVariables() const { return randomVariables; }
    const ComponentStore<CorrelationCoefficient>& getCorrelationCoefficients() const {
        return correlations;
    }
    const ComponentStore<LimitStateFunction>& getLimitStateFunctions() const {
        return limitStateFunctions;
    }
    const ComponentStore<Cutset>& getCutsets() const { return cutsets; }
    const ComponentStore<ModulatingFunction>& getModulatingFunctions() const {
        return modulatingFunctions;
    }
    const ComponentStore<Filter>& getFilters() const { return filters; }
    const ComponentStore<Spectrum>& getSpectra() const { return spectra; }

    /// Null, after a message, outside 0 ... count - 1.
    RandomVariable* getRandomVariablePtrFromIndex(int index) const;
    LimitStateFunction* getLimitStateFunctionPtrFromIndex(int index) const;
    Cutset* getCutsetPtrFromIndex(int index) const;
    /// -1, after a message, when absent.
    int getRandomVariableIndex(int tag) const;
    int getLimitStateFunctionIndex(int tag) const;
    /// The position, among the structural domain's parameters, of the parameter bound to the
    /// random variable at `index`; -1 when no parameter binds it, and after a message when the
    /// index is out of range.
    int getParameterIndexFromRandomVariableIndex(int index) const;

    int getTagOfActiveLimitStateFunction() const { return activeLimitStateFunction; }
    void setTagOfActiveLimitStateFunction(int tag) { activeLimitStateFunction = tag; }

    /// Each gives 0; an absent tag changes nothing. -1, after a message, while an analysis runs.
    int removeRandomVariable(int tag);
    int removeLimitStateFunction(int tag);
    int removeCutset(int tag);
    /// Removes from the structural domain the parameters that tie its quantities to random
    /// variables, as the variables go with this domain.
    void removeParameterTies();

    void Print(VLM_Stream& stream, int flag) const;

    Domain& getStructuralDomain() const { return structuralDomain; }

    /// The analysis running over the domain; while one runs, every change is refused.
    DomainUse& getUse() const { return *use; }
    const std::shared_ptr<DomainUse>& shareUse() const { return use; }

private:
    /// Tags in the order they were added, with each tag's position.
    class TagList {
    public:
        void append(int tag);
        /// The position the tag had, or -1.
        int remove(int tag);
        int find(int tag) const;
        int size() const { return static_cast<int>(tags.size()); }
        int operator[](int index) const { return tags[index]; }

    private:
        std::vector<int> tags;
        std::unordered_map<int, int> positions;
    };

    template <class T>
    T* atIndex(const ComponentStore<T>& store, const TagList& list, int index,
               const char* operation) const;
    int indexOf(const TagList& list, int tag, const char* operation, const char* kind) const;
    void forgetInParameters(const RandomVariable& variable) const;

    Domain& structuralDomain;
    int activeLimitStateFunction = 1;

    ComponentStore<RandomVariable> randomVariables;
    ComponentStore<CorrelationCoefficient> correlations;
    ComponentStore<LimitStateFunction> limitStateFunctions;
    ComponentStore<Cutset> cutsets;
    // Filters outlive the modulating functions that share them.
    ComponentStore<Filter> filters;
    ComponentStore<Spectrum> spectra;
    ComponentStore<ModulatingFunction> modulatingFunctions;
    TagList randomVariableTags, limitStateFunctionTags, cutsetTags;
    std::shared_ptr<DomainUse> use = std::make_shared<DomainUse>();
    /// Removed components, alive while something may still refer to them.
    std::vector<std::shared_ptr<ReliabilityDomainComponent>> removed;
};

} // namespace velmora
