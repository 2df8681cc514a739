/*
 * Sets up the columns for the responses of listed elements or of the whole domain, fills them at
 * each sample and passes the recorder's settings through a channel. For either choice, watch
 * appends one source for each element that answers, with its number of values. sample walks the
 * sources in that same order, which is what keeps values and column descriptions in step. Elements
 * and entries that are lacking are gathered on the way and reported together in describeColumns.
 */
#include "recorder/element/ElementRecorder.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"

#include <cmath>
#include <string>
#include <vector>

namespace velmora {

namespace {

/// Passes an element's description of its columns on, keeping of its column labels only those of
/// the selected entries, in their order, where the description closes. An entry that the element
/// does not have is written as 0, and is labelled so. The norm of the entries is one column.
class SelectedColumns final : public VLM_Stream {
public:
    // Keeps references to the stream and the entries, so both must outlive it; watch uses it only
    // while it describes one element.
    SelectedColumns(VLM_Stream& target, const ID& entries, bool isNorm)
        : VLM_Stream(0), target(target), entries(entries), isNorm(isNorm) {}

    int tag(std::string_view name, std::string_view value) override {
        if (name != columnLabel)
            return target.tag(name, value);
        // Held back as a copy, because which labels are wanted, and in what order, is settled only
        // when the description closes.
        labels.emplace_back(value);
        return 0;
    }
    int tag(std::string_view name) override {
        // Counts the open tags, so that endTag can tell the outermost one from those nested in it.
        ++depth;
        return target.tag(name);
    }
    // Labels go out before the outermost tag is passed on and so stand inside it. With two tags
    // open, the first call lowers depth to 1 and writes none; the second reaches 0 and writes
    // them.
    int endTag() override {
        // An element that does not know the words describes no column.
        if (--depth == 0 && !labels.empty())
            writeLabels();
        return target.endTag();
    }
    int attr(std::string_view name, std::string_view value) override {
        return target.attr(name, value);
    }
    int write(const Vector& row) override { return target.write(row); }
    int transfer(Transfer&) override { return -1; }

    /// Writes the labels that no closing tag has taken.
    void writeLabels() {
        // Both endTag and watch come here; the flag keeps the labels from being written twice.
        if (written)
            return;
        written = true;
        if (isNorm) {
            target.tag(columnLabel, "norm");
            return;
        }
        // With the labels P, Mz and T, the entries 2, 0 and 7 give T, P and 0.
        for (const int entry : entries)
            target.tag(columnLabel, entry >= 0 && entry < std::ssize(labels)
                                        ? std::string_view(labels[entry])
                                        : std::string_view("0"));
    }

private:
    void writeText(std::string_view text) override { target << text; }

    static constexpr std::string_view columnLabel = "ResponseType";
    VLM_Stream& target;
    const ID& entries;
    bool isNorm;
    std::vector<std::string> labels;
    int depth = 0;
    bool written = false;
};

std::string joined(Words words) {
    std::string text;
    for (const std::string_view word : words)
        text.append(text.empty() ? "" : " ").append(word);
    return text;
}

} // namespace

int ElementRecorderBase::describeColumns() {
    // These are views into selection.responseWords, which must not change while they are in use.
    const std::vector<std::string_view> words(selection.responseWords.begin(),
                                              selection.responseWords.end());
    // Emptied first, so that describing the columns again does not add to an earlier result.
    sources.clear();
    silentElements.clear();
    lackingEntries.clear();
    if (selection.elementTags) {
        watchListedElements(words);
        if (!silentElements.empty())
            warnOfMissing("elements that give no response to \"", joined(words),
                          "\": ", tagList(silentElements));
    } else {
        // Without envelopes there is a single time column, described ahead of all elements.
        // Envelopes have a time for each value, which watch describes.
        if (echoTime && !isEnvelope())
            describeTime();
        for (Element& element : domain->getElements())
            watch(element, words);
        if (domain->getNumElements() == 0)
            warnOfMissing("the domain has no elements");
        else if (sources.empty())
            warnOfMissing("no element gives a response to \"", joined(words), "\"");
    }

    // Entries are held from 0 but reported from 1. Adding a long long keeps the sum from
    // overflowing at the largest int.
    for (const auto& [entry, elements] : lackingEntries)
        warnOfMissing("elements whose response to \"", joined(words), "\" has no entry ",
                      entry + 1LL, ": ", tagList(elements));

    int numValues = 0;
    // Counts recorded values only; the time columns are not part of the sum.
    for (const Source& source : sources)
        numValues += source.numValues;
    return numValues;
}

// Looks up all elements before any is described, because the output takes the order of the
// elements first and that of the columns at the end. An absent element leaves a gap in the
// numbering: if the second of three tags is missing, the groups are 1 and 3.
void ElementRecorderBase::watchListedElements(Words words) {
    // An element's column group is its position in the list, from 1.
    std::vector<std::pair<int, Element*>> found;
    ID elementOrder = startOrder();
    std::vector<int> absent;
    for (int i = 0; i < selection.elementTags->Size(); ++i) {
        if (Element* element = domain->getElement((*selection.elementTags)(i))) {
            found.emplace_back(i + 1, element);
            elementOrder.append(i + 1);
        } else {
            absent.push_back((*selection.elementTags)(i));
        }
    }
    if (!absent.empty())
        warnOfMissing("elements that are not in the domain: ", tagList(absent));
    output->setOrder(elementOrder);
    if (echoTime && !isEnvelope())
        describeTime();

    const bool timePerValue = echoTime && isEnvelope();
    ID columnOrder = startOrder();
    for (const auto& [group, element] : found) {
        if (timePerValue)
            output->tag(columns == Columns::Norm ? "NormEnvelopeElementOutput"
                                                 : "EnvelopeElementOutput");
        // In an envelope with times each value takes two columns, so an element with 3 values adds
        // its group 6 times.
        const int numColumns = watch(*element, words) * (timePerValue ? 2 : 1);
        if (timePerValue)
            output->endTag();
        for (int i = 0; writeColumnOrder && i < numColumns; ++i)
            columnOrder.append(group);
    }
    output->setOrder(columnOrder);
}

/// Gives the number of values that the element adds.
int ElementRecorderBase::watch(Element& element, Words words) {
    const bool isNorm = columns == Columns::Norm;
    const bool selected = selection.dofList.Size() > 0 || isNorm;
    SelectedColumns description(*output, selection.dofList, isNorm);
    WatchedResponse response(element, words, selected ? description : *output);
    if (!response) {
        silentElements.push_back(element.getTag());
        return 0;
    }
    // Serves elements that answer without having closed a tag around their labels. If they gave no
    // labels at all, each selected column is labelled 0.
    if (selected)
        description.writeLabels();
    const int resultSize = response.information().getData().Size();
    // A lacking entry is only noted here; it keeps its column.
    for (const int entry : selection.dofList)
        if (entry < 0 || entry >= resultSize)
            lackingEntries[entry].push_back(element.getTag());
    // An element with 12 values gives 12 columns, or 2 if two entries are selected; a norm makes
    // it 1 in either case.
    const int numEntries = selection.dofList.Size() > 0 ? selection.dofList.Size() : resultSize;
    if (echoTime && isEnvelope())
        for (int i = 0; i < (columns == Columns::Norm ? 1 : numEntries); ++i)
            describeTime();

    // The response is moved away here, so its size has to be read before this point.
    sources.push_back({std::move(response), columns == Columns::Norm ? 1 : numEntries});
    return sources.back().numValues;
}

// One iterator runs through values across all sources: sources of 3 and 2 values fill columns 0 to
// 2 and 3 to 4. The total comes from describeColumns, so numValues must not change in between.
int ElementRecorderBase::sample(double time) {
    int status = 0;
    auto column = values.begin();
    for (Source& source : sources) {
        // Must come before the values are stored, while column still points at the element's first
        // one.
        if (source.response.isRemoved())
            markLeft(static_cast<int>(column - values.begin()), source.numValues,
                     "element " + std::to_string(source.response.getElementTag()));
        const Vector& result = source.response.evaluate(status);
        for (int i = 0; i < source.numValues; ++i)
            *column++ = columns == Columns::Norm ? norm(result) : selectedEntry(result, i);
    }
    return status + store(time);
}

// Turns a column's position into an entry of the result: with entries 4 and 1 selected, position 0
// reads entry 4. Without a selection the two are the same.
double ElementRecorderBase::selectedEntry(const Vector& result, int position) const {
    return entryOrZero(result,
                       selection.dofList.Size() > 0 ? selection.dofList(position) : position);
}

double ElementRecorderBase::norm(const Vector& result) const {
    if (selection.dofList.Size() == 0)
        return result.Norm();
    double sumOfSquares = 0.0;
    // Selected values of 3 and 4 give 5. An entry that is listed twice counts twice.
    for (const int dof : selection.dofList)
        sumOfSquares += std::pow(entryOrZero(result, dof), 2);
    return std::sqrt(sumOfSquares);
}

// The same code sends and receives, so both ends go through the messages in one order. The sizes
// travel first, because the receiver must resize its arrays before their contents arrive.
int ElementRecorderBase::transfer(Transfer& io) {
    if (beginTransfer(io, "recv") < 0)
        return -1;
    ID tags = selection.elementTags.value_or(ID());
    std::string packedWords;
    // The words section, 1 and force take 8 + 2 + 6 = 16 bytes.
    for (const std::string& word : selection.responseWords)
        packedWords += word + '\0';

    int numElements = tags.Size();
    int numBytes = static_cast<int>(packedWords.size());
    int streamClass = streamClassTag();
    int numDofs = selection.dofList.Size();
    if (io.id(0, numElements, selection.responseWords.size(), numBytes, streamClass, echoTime,
              tagField(), numDofs) < 0 ||
        !io.resize(numElements, tags) || !io.resize(numBytes, packedWords) ||
        !io.resize(numDofs, selection.dofList))
        return transferFailed(io, "send idData", "recv idData");
    // An envelope passes on only the interval, other kinds also the time of the next row. The
    // lengths differ, so both ends must be of the same kind.
    if ((isEnvelope() ? io.vector(0, interval.deltaT)
                      : io.vector(0, interval.deltaT, interval.nextRecordTime)) < 0)
        return transferFailed(io, "send dData", "recv dData");

    if (io.id(0, tags) < 0)
        return getClassTag() == ElementRecorder::classTag
                   ? transferFailed(io, "send eleID", "recv eleOD")
                   : transferFailed(io, "send idData", "recv idData");
    // No tags stands for no list, which selects the whole domain.
    if (io.receiving())
        selection.elementTags = numElements > 0 ? std::optional(tags) : std::nullopt;
    if (io.id(0, selection.dofList) < 0)
        return transferFailed(io, "send dof", "recv dof");
    return transferWords(io, packedWords) < 0 ? -1 : transferStream(io, streamClass);
}

/// The words travel as one message, each followed by a zero byte.
int ElementRecorderBase::transferWords(Transfer& io, std::string& packedWords) {
    if (packedWords.empty())
        return fail(-1, kind.name,
                    io.pick("::sendSelf() - no data to send!!\n",
                            "::recvSelf() - 0 sized string for responses\n"));
    if (io.text(0, packedWords) < 0)
        return transferFailed(io, "send message", "recv message");

    // The sender does this too and gets its own words back, since packedWords is a separate copy.
    selection.responseWords.clear();
    // Each word is read up to its zero byte, and start moves just past it: for section, 1 and
    // force it goes from 0 to 8, 10 and 16, where the loop ends.
    for (std::size_t start = 0; start < packedWords.size();)
        start += selection.responseWords.emplace_back(&packedWords[start]).size() + 1;
    return 0;
}

} // namespace velmora
