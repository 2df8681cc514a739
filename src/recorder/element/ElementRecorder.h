#pragma once

#include "core/ID.h"
#include "recorder/StreamRecorder.h"
#include "recorder/element/WatchedResponse.h"

#include <map>
#include <string>
#include <vector>

namespace velmora {

/// What an element recorder watches.
struct ElementSelection {
    /// None for every element. One that is missing or does not know the words has no columns.
    std::optional<ID> elementTags;
    /// Positions in each element's result, from 0; empty for the whole result.
    ID dofList;
    /// The request, whose meaning each element decides.
    std::vector<std::string> responseWords;
};

/// Records a response of some elements: for each its selected entries, or their Euclidean norm.
class ElementRecorderBase : public StreamRecorder {
public:
    int transfer(Transfer& io) override;

protected:
    enum class Columns { Entries, Norm };

    ElementRecorderBase(const Kind& kind, Columns columns, ElementSelection selection,
                        Domain* domain, RecorderOutput output)
        : StreamRecorder(kind, domain, std::move(output)), columns(columns),
          selection(std::move(selection)) {}

private:
    struct Source {
        WatchedResponse response;
        int numValues;
    };

    int describeColumns() override;
    int sample(double time) override;

    void watchListedElements(Words words);
    int watch(Element& element, Words words);
    double selectedEntry(const Vector& result, int position) const;
    double norm(const Vector& result) const;
    int transferWords(Transfer& io, std::string& packedWords);

    Columns columns;
    ElementSelection selection;
    std::vector<Source> sources;
    /// The elements that did not know the words, at the last description.
    std::vector<int> silentElements;
    /// The elements whose result lacks a selected entry, by entry.
    std::map<int, std::vector<int>> lackingEntries;
};

/// The history of an element response.
class ElementRecorder final : public ElementRecorderBase {
public:
    static constexpr int classTag = 1;

    explicit ElementRecorder(ElementSelection selection = {}, Domain* domain = nullptr,
                             RecorderOutput output = {})
        : ElementRecorderBase({classTag, "ElementRecorder", Rows::History}, Columns::Entries,
                              std::move(selection), domain, std::move(output)) {}
};

/// The envelope of an element response.
class EnvelopeElementRecorder final : public ElementRecorderBase {
public:
    static constexpr int classTag = 4;

    explicit EnvelopeElementRecorder(ElementSelection selection = {}, Domain* domain = nullptr,
                                     RecorderOutput output = {})
        : ElementRecorderBase({classTag, "EnvelopeElementRecorder", Rows::Envelope},
                              Columns::Entries, std::move(selection), domain, std::move(output)) {}
};

/// The history of the norm of each element's response.
class NormElementRecorder final : public ElementRecorderBase {
public:
    static constexpr int classTag = 16;

    explicit NormElementRecorder(ElementSelection selection = {}, Domain* domain = nullptr,
                                 RecorderOutput output = {})
        : ElementRecorderBase({classTag, "NormElementRecorder", Rows::History}, Columns::Norm,
                              std::move(selection), domain, std::move(output)) {}
};

/// The envelope of the norm of each element's response.
class NormEnvelopeElementRecorder final : public ElementRecorderBase {
public:
    static constexpr int classTag = 18;

    explicit NormEnvelopeElementRecorder(ElementSelection selection = {}, Domain* domain = nullptr,
                                         RecorderOutput output = {})
        : ElementRecorderBase({classTag, "NormEnvelopeElementRecorder", Rows::Envelope},
                              Columns::Norm, std::move(selection), domain, std::move(output)) {}
};

} // namespace velmora
