/*
 * Carries sampled values to an output stream, for recorders that supply describeColumns() and
 * sample(). The first record() describes the columns through initialize(); later ones only sample
 * when the interval is due and pass the values to store(). Plain recorders write a row each time,
 * while envelope recorders gather extremes that the destructor writes. A new domain or a transfer
 * sends the recorder back to the undescribed stage.
 */
#include "recorder/StreamRecorder.h"

#include "core/ID.h"
#include "core/channel/Transfer.h"
#include "core/stream/file/FileOutputStream.h"

#include <algorithm>

namespace velmora {

std::string listed(std::span<const std::string> names) {
    constexpr std::size_t mostNamed = 10;
    std::string text;
    // Names at most ten: twelve names give the first ten and then " and 2 more".
    for (std::size_t i = 0; i < std::min(names.size(), mostNamed); ++i)
        text.append(i > 0 ? " " : "").append(names[i]);
    if (names.size() > mostNamed)
        text.append(" and ").append(std::to_string(names.size() - mostNamed)).append(" more");
    return text;
}

std::string tagList(std::span<const int> tags) {
    std::vector<std::string> names;
    for (const int tag : tags)
        names.push_back(std::to_string(tag));
    return listed(names);
}

// In the initialisers `output` means the parameter, which hides the member. Only its stream is
// moved from, so the interval and the time flag can still be read afterwards.
StreamRecorder::StreamRecorder(const Kind& kind, Domain* domain, RecorderOutput output)
    : Recorder(kind.classTag), kind(kind), domain(domain),
      output(std::move(output.stream)), interval{output.deltaT}, echoTime(output.echoTime) {}

StreamRecorder::~StreamRecorder() {
    if (!output)
        return;
    // Extremes are final only now, so an envelope opens its Data tag here and not in initialize().
    if (envelope) {
        openTag("Data");
        envelope->write(*output, echoTime);
    }
    closeTags();
}

int StreamRecorder::record(int, double timeStamp) {
    if (!domain)
        return 0;
    if (!output)
        return fail(-1, kind.name, "::record() - no DataOutputHandler has been set\n");
    if (stage == Stage::Undescribed && initialize() < 0)
        return fail(-1, kind.name, "::record() - failed in initialize()\n");
    // The stage is tested first because isDue() starts the next interval when it returns true.
    return stage == Stage::Recording && interval.isDue(timeStamp) ? sample(timeStamp) : 0;
}

int StreamRecorder::initialize() {
    closeTags();
    // Stays Idle if the description fails or finds nothing to record, so that record() then
    // returns 0 instead of describing again at every step.
    stage = Stage::Idle;
    const int numValues = describeColumns();
    // Set after the call, so that describeColumns() can still tell a first description from a
    // repeated one.
    describedBefore = true;
    if (numValues < 0)
        return numValues == nothingToRecord ? 0 : -1;

    // An envelope has no time column in front; its times are written beside each value.
    const int numTimes = echoTime && !isEnvelope() ? 1 : 0;
    leftColumns.assign(numValues, false);
    newlyLeft.clear();
    row = Vector(numTimes + numValues);
    // The values lie in the row behind the time, so replacing the row means setting them again.
    values = {row.begin() + numTimes, row.end()};
    if (isEnvelope())
        envelope.emplace(numValues);
    else
        openTag("Data");
    stage = Stage::Recording;
    return 0;
}

int StreamRecorder::store(double time) {
    // Comes before the write, so the warning bears the time of the first row affected.
    reportLeft(time);
    if (envelope) {
        envelope->update(values, leftColumns, time);
        return 0;
    }
    if (echoTime)
        row(0) = time;
    return noteWrite(output->write(row));
}

void StreamRecorder::markLeft(int first, int count, const std::string& what) {
    // The first column stands for the whole group, so marking the same group again gives no second
    // warning.
    if (count <= 0 || leftColumns[first])
        return;
    std::fill_n(leftColumns.begin() + first, count, true);
    newlyLeft.push_back({what, first, count});
}

std::string StreamRecorder::columnsOf(int first, int count) const {
    // Columns count from 1. For first 2 and count 3, an envelope with times has two columns per
    // value and gives 5 to 10; a plain row with time gives 4 to 6.
    const int width = isEnvelope() && echoTime ? 2 : 1;
    const int offset = !isEnvelope() && echoTime ? 1 : 0;
    const int from = offset + first * width + 1;
    const int to = offset + (first + count) * width;
    return from == to ? "column " + std::to_string(from)
                      : "columns " + std::to_string(from) + " to " + std::to_string(to);
}

void StreamRecorder::reportLeft(double time) {
    // The exchange empties the list, so each departure is reported once.
    for (const auto& [what, first, count] : std::exchange(newlyLeft, {})) {
        const std::string columns = columnsOf(first, count);
        const bool several = columns.starts_with("columns");
        if (isEnvelope())
            report("WARNING ", kind.name, "::record() - ", what, " has left the domain: from time ",
                   time, " the envelope leaves it out, and its ", columns,
                   several ? " keep" : " keeps", " what it reached before\n");
        else
            report("WARNING ", kind.name, "::record() - ", what, " has left the domain: from time ",
                   time, " its ", columns, several ? " read 0\n" : " reads 0\n");
    }
}

std::string StreamRecorder::writtenFile() const {
    // The cast gives null both for another kind of stream and for no stream at all, and the result
    // is then an empty string.
    const auto* file = dynamic_cast<const FileOutputStream*>(output.get());
    return file ? file->getPath() : std::string();
}

int StreamRecorder::flushOutput() {
    auto* file = dynamic_cast<FileOutputStream*>(output.get());
    return file ? file->flushRows() : 0;
}

int StreamRecorder::restart() {
    interval.restart();
    if (envelope)
        envelope->restart();
    return 0;
}

int StreamRecorder::setDomain(Domain& newDomain) {
    // Setting the same domain again keeps the description and the open tags.
    if (std::exchange(domain, &newDomain) != &newDomain)
        stage = Stage::Undescribed;
    return 0;
}

void StreamRecorder::openTag(std::string_view name) {
    output->tag(name);
    ++numOpenTags;
}

void StreamRecorder::closeTags() {
    // Closes just the tags counted by openTag(); describeTime() closes its own.
    for (; numOpenTags > 0; --numOpenTags)
        output->endTag();
}

void StreamRecorder::describeTime() {
    output->tag("TimeOutput");
    output->tag("ResponseType", "time");
    output->endTag();
}

ID StreamRecorder::startOrder() const {
    // The time takes the first column of a plain row, so the column order starts with one entry
    // for it.
    return ID(writeColumnOrder && echoTime && !isEnvelope() ? 1 : 0);
}

int StreamRecorder::beginTransfer(Transfer& io, const char* receiveVerb) {
    if (io.channel.isDatastore())
        return fail(-1, kind.name, io.pick("::sendSelf()", "::recvSelf()"), " - does not ",
                    io.pick("send", receiveVerb), " data to a datastore\n");
    writeColumnOrder = true;
    // The next record() must describe the columns anew, now with their order.
    stage = Stage::Undescribed;
    return 0;
}

int StreamRecorder::transferStream(Transfer& io, int streamClass) {
    if (io.receiving()) {
        // The open tags belong to the old stream and must be closed before it is replaced, or
        // their count would carry over to the new one.
        closeTags();
        output = io.broker->getNew<VLM_Stream>(streamClass);
        if (!output)
            return fail(-1, kind.name, "::recvSelf() - failed to get a data output handler\n");
    }
    if (!output || output->transfer(io) < 0)
        return transferFailed(io, "send the DataOutputHandler", "send the DataOutputHandler");
    return 0;
}

int StreamRecorder::transferFailed(Transfer& io, const char* whenSending,
                                   const char* whenReceiving) const {
    return fail(-1, kind.name, io.pick("::sendSelf()", "::recvSelf()"), " - failed to ",
                io.pick(whenSending, whenReceiving), "\n");
}

} // namespace velmora
