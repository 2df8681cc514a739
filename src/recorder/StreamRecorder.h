#pragma once

#include "core/Error.h"
#include "core/Vector.h"
#include "core/stream/VLM_Stream.h"
#include "domain/response/Recorder.h"
#include "recorder/Envelope.h"
#include "recorder/RecordingInterval.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

/// Where a recorder writes, and how often.
struct RecorderOutput {
    std::unique_ptr<VLM_Stream> stream;
    /// 0 records at every call.
    double deltaT = 0.0;
    bool echoTime = false;
};

/// The entry at `index`, or 0 where the vector has none.
inline double entryOrZero(const Vector& vector, int index) {
    return index >= 0 && index < vector.Size() ? vector(index) : 0.0;
}

/// Names for a message, the first few of a long list followed by how many more there are.
std::string listed(std::span<const std::string> names);
std::string tagList(std::span<const int> tags);

/// The base of the recorders that write rows of values to a stream: either the history, a row for
/// each recorded step, or the envelope, three rows when the recorder is destroyed.
///
/// The first call finds what is watched and describes the columns. From then on the columns are
/// fixed; those of something that fails to answer read 0. Those of a node or an element that has
/// left the domain read 0 in a history, and an envelope leaves them out; each is named once.
class StreamRecorder : public Recorder {
public:
    ~StreamRecorder() override;

    int record(int commitTag, double timeStamp) override;
    int restart() override;
    int setDomain(Domain& newDomain) override;
    std::string writtenFile() const override;

protected:
    enum class Rows { History, Envelope };

    /// What sets one class of recorder apart from its siblings.
    struct Kind {
        int classTag;
        const char* name;
        Rows rows;
    };

    // Results of `describeColumns` after which nothing is recorded.
    static constexpr int nothingToRecord = -1;
    static constexpr int cannotRecord = -2;

    StreamRecorder(const Kind& kind, Domain* domain, RecorderOutput output);

    /// Describes the columns on the stream and gives the number of values, times not counted.
    virtual int describeColumns() = 0;
    /// Fills `values` and has them stored; negative on failure.
    virtual int sample(double time) = 0;

    int initialize();
    /// Names what the recorder was asked to record and does not find. Only the first description
    /// of the columns warns, so that a recorder warns of each thing once.
    template <class... Parts>
    void warnOfMissing(const Parts&... parts) const {
        if (!describedBefore)
            report("WARNING ", kind.name, "::initialize() - ", parts..., "\n");
    }
    /// Writes the values as a row, or takes them into the envelope.
    int store(double time);
    /// Marks `count` values from `first` as those of `what`, which has left the domain.
    void markLeft(int first, int count, const std::string& what);

    bool isEnvelope() const { return kind.rows == Rows::Envelope; }
    /// Opens an element that stays open to the end.
    void openTag(std::string_view name);
    void describeTime();
    /// The start of a list for `setOrder`: group 0 when the time has a column of its own.
    ID startOrder() const;

    // Parts of `transfer`; each reports its own failure.
    int beginTransfer(Transfer& io, const char* receiveVerb = "send");
    int streamClassTag() const { return output ? output->getClassTag() : 0; }
    int transferStream(Transfer& io, int streamClass);
    int transferFailed(Transfer& io, const char* whenSending, const char* whenReceiving) const;

    const Kind kind;
    Domain* domain;
    std::unique_ptr<VLM_Stream> output;
    RecordingInterval interval;
    bool echoTime;
    /// Set once the recorder is one of several that write the same file from different processes.
    bool writeColumnOrder = false;
    /// Keeps its entries from one call to the next.
    std::span<double> values;

private:
    enum class Stage { Undescribed, Recording, Idle };

    int flushOutput() override;
    void closeTags();
    /// The columns of some values as the rows hold them, from 1.
    std::string columnsOf(int first, int count) const;
    void reportLeft(double time);

    struct Departure {
        std::string what;
        int first, count;
    };

    Stage stage = Stage::Undescribed;
    bool describedBefore = false;
    Vector row;
    std::optional<Envelope> envelope;
    int numOpenTags = 0;
    std::vector<bool> leftColumns;
    /// What has left the domain since the last row.
    std::vector<Departure> newlyLeft;
};

} // namespace velmora
