#pragma once

#include "domain/parameter/Parameter.h"
#include "domain/parameter/StoredWords.h"

namespace velmora {

// Parameters that act once, when they are added to a domain, which does not keep them.

/// Gives a value to a named quantity of several elements.
class ElementStateParameter final : public Parameter {
public:
    static constexpr int classTag = 5;

    enum class Selection { All = 0, List = 1, Range = 2 };

    ElementStateParameter() : Parameter(0, classTag) {}
    /// For a range, `eleTags` holds its first and its last tag.
    ElementStateParameter(double value, Words words, Selection selection, ID eleTags = {});

    int setDomain(Domain* domain) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    /// How many elements took the value when it was last given to a domain.
    int getNumTaken() const { return numTaken; }

private:
    bool isInRange(int eleTag) const;

    double value = 0.0;
    Selection selection = Selection::All;
    ID eleTags;
    StoredWords storedWords;
    int numTaken = 0;
};

/// Switches `theInitialStateAnalysisFlag`.
class InitialStateParameter final : public Parameter {
public:
    static constexpr int classTag = 4;

    explicit InitialStateParameter(bool flag = false) : Parameter(0, classTag), flag(flag) {}

    int setDomain(Domain* domain) override;
    void Print(VLM_Stream& /*out*/, int /*flag*/) override {}
    int transfer(Transfer& io) override;

private:
    bool flag;
};

} // namespace velmora
