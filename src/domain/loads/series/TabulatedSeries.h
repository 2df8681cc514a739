#pragma once

#include "core/Vector.h"
#include "domain/loads/series/TimeSeries.h"

#include <optional>
#include <string>

namespace velmora {

/// A series that interpolates linearly in stored values and multiplies by `cFactor`. After its last
/// value it is 0 or, with `useLast`, stays there. A datastore gets the values only once.
class TabulatedSeries : public TimeSeries {
public:
    int getNumDataPoints() const { return path.Size(); }
    double getPeakFactor() const override;
    double getTimeIncr() const override { return 1.0; }

protected:
    /// A time that exceeds the last one by no more than this share still counts as that time.
    static constexpr double roundOff = 1e-9;

    /// One of the long records that follow a series' header.
    struct Column {
        const char* name;
        int dbTag;
        Vector& values;
    };

    TabulatedSeries(int tag, int classTag, Vector path, double cFactor, bool useLast);

    /// The numbers of a text file, up to the first other word. Nothing, after a message, when it
    /// cannot be opened or holds none.
    static std::optional<Vector> readNumbers(const std::string& fileName, const char* className);

    /// Warns when there are no values.
    bool hasValues(const char* operation) const;
    double factorAtEnd(bool isPastEnd) const;

    /// Settles the tags that the header carries, and gives the count of values that it states.
    int beginTransfer(Transfer& io);
    int finishTransfer(Transfer& io, int headerResult, int count,
                       std::initializer_list<Column> columns);

    /// Where the values were last stored. A copy of the series has stored nothing.
    struct Stored {
        Stored() = default;
        Stored(const Stored&) {}

        int pathDbTag = 0, timeDbTag = 0;
        int commitTag = -1;
        int channelTag = 0;
    };

    Vector path;
    double cFactor;
    bool useLast;
    Stored stored;
};

} // namespace velmora
