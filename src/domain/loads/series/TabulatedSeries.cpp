/*
 * Holds what series with stored values share: reading numbers from a file, the factor at the end
 * of the table, and the transfer of long records. A derived transfer calls beginTransfer, moves
 * its header, then calls finishTransfer for the values. The header must come between them, as it
 * carries the tags settled by the first and the count needed by the second.
 */
#include "domain/loads/series/TabulatedSeries.h"

#include "core/channel/Transfer.h"

#include <fstream>

namespace velmora {
namespace {

// The count that the header states for an empty series; finishTransfer resizes to 0 for it.
constexpr int noValues = -1;

} // namespace

TabulatedSeries::TabulatedSeries(int tag, int classTag, Vector path, double cFactor, bool useLast)
    : TimeSeries(tag, classTag), path(std::move(path)), cFactor(cFactor), useLast(useLast) {}

std::optional<Vector> TabulatedSeries::readNumbers(const std::string& fileName,
                                                   const char* className) {
    // Returns an empty optional, so that a failure can be reported and returned in one statement.
    const auto warn = [&](const auto&... text) {
        report("WARNING - ", className, "::", className, "() - ", text..., " file ", fileName,
               "\n");
        return std::nullopt;
    };
    std::ifstream file(fileName);
    if (!file)
        return warn("could not open");

    std::vector<double> numbers;
    // Skipping white space first lets a final newline count as the end and not as a failed read.
    // The eof test before it keeps ws from setting failbit on a stream whose last number ended the
    // file.
    while (!file.eof() && !(file >> std::ws).eof()) {
        double number = 0;
        if (!(file >> number))
            break;
        numbers.push_back(number);
    }
    if (numbers.empty())
        return warn("no numbers in");
    // The numbers read so far are kept: "1 2 x 3" gives 1 and 2 with this warning.
    if (file.fail())
        warn("reading stopped after ", numbers.size(), " values at a word that is no number in");
    return Vector(numbers);
}

bool TabulatedSeries::hasValues(const char* operation) const {
    if (path.Size() == 0)
        report("WARNING -- ", getClassType(), "::", operation, "() on empty Vector\n");
    return path.Size() > 0;
}

double TabulatedSeries::getPeakFactor() const {
    return hasValues("getPeakFactor") ? path.pNorm(0) * cFactor : 0.0;
}

double TabulatedSeries::factorAtEnd(bool isPastEnd) const {
    // The path must not be empty, which the callers test first. A time within round-off of the end
    // gets the last value even without useLast.
    return isPastEnd && !useLast ? 0.0 : path(path.Size() - 1) * cFactor;
}

int TabulatedSeries::beginTransfer(Transfer& io) {
    // Tags are kept only for sending again to the datastore that already holds the values;
    // otherwise they start afresh.
    if (io.receiving() || stored.channelTag != io.channel.getTag()) {
        // Tags from another store may name values that the states of this one rely on.
        stored.pathDbTag = 0;
        stored.timeDbTag = 0;
        stored.channelTag = 0;
        stored.commitTag = io.channel.isDatastore() ? io.commitTag : -1;
    }
    if (path.Size() == 0)
        return noValues;
    // The tag must be settled before the header is sent with it. When receiving, the returned size
    // is only a placeholder that the header overwrites.
    io.ensureDbTag(stored.pathDbTag);
    return path.Size();
}

int TabulatedSeries::finishTransfer(Transfer& io, int headerResult, int count,
                                    std::initializer_list<Column> columns) {
    // Tested before the resize, so that no received count above the limit is allocated.
    if (headerResult < 0 || count > Transfer::largestCount)
        return fail(-1, getClassType(), "::sendSelf() - channel failed to ",
                    io.pick("send", "receive"), " data\n");
    // The values are sent again with every state, under the tags where they were first stored:
    // each state holds all that its restore reads.
    for (const Column& column : columns)
        io.resize(std::max(count, 0), column.values);
    for (const Column& column : columns)
        if (io.at(stored.commitTag).vector(column.dbTag, column.values) < 0)
            return fail(-1, getClassType(),
                        io.pick("::sendSelf() - channel failed to send tha ",
                                "::recvSelf() - channel failed to receive tha "),
                        io.pick("Path", column.name), " Vector\n");
    // Remembered only once every column has passed: after a failed first transfer, the next one
    // starts with fresh tags.
    if (io.channel.isDatastore())
        stored.channelTag = io.channel.getTag();
    return 0;
}

} // namespace velmora
