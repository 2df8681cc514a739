/*
 * Downloads strong-motion records as text and turns them into path series with a constant time
 * step. Each fetch builds the address of a record, downloads it, reads the number of points and
 * the step from the header, and then reads the values. The two kinds of record differ in their
 * headers: one is searched for labels, the other is read by position. A series is built only after
 * all these steps succeed; otherwise the caller gets null.
 */
#include "domain/loads/series/DravikMotion.h"

#include "core/Words.h"
#include "core/channel/Transfer.h"
#include "core/http/Http.h"
#include "core/http/RecordServer.h"

#include <limits>
#include <sstream>

namespace velmora {
namespace {

constexpr const char* supportAddress = "to the keeper of the record server\n";

// Returns a null pointer so that a fetch can report and leave in one statement.
template <class... Parts>
std::nullptr_t refuse(const Parts&... message) {
    report(message...);
    return nullptr;
}

/// A name may lie in a folder of the server.
std::string encodedName(std::string_view name) {
    return percentEncoded(name, "/");
}

std::optional<std::string> download(const std::string& path, const char* caller) {
    const auto server = RecordServer::fromEnvironment();
    if (!server)
        return std::nullopt;
    auto reply = httpGet(server->host, path, server->port);
    if (!reply)
        report(caller, "could not connect to DRAVIK Database, ");
    else if (!reply->succeeded() || mentions(reply->body, "Page Not Found"))
        report(caller, "could not get Data for record from Database, page: ", path, " missing \n");
    else if (reply->body.empty())
        report(caller, "NO data returned ");
    else
        return std::move(reply->body);
    return std::nullopt;
}

/// Puts the reader just after a label of the header and the separator that follows it.
bool seekAfter(std::istringstream& reader, std::string_view label) {
    const std::size_t position = reader.view().find(label);
    if (position == std::string::npos)
        return false;
    // seekg does nothing on a stream whose last read failed, so the error state is cleared first.
    reader.clear();
    // The search starts at the beginning of the text wherever the reader stands, so labels may
    // come in any order. For "NPTS= 4000" at position 0 the reader goes to 0 + 4 + 1 = 5, just
    // after the equals sign.
    reader.seekg(static_cast<std::streamoff>(position + label.size() + 1));
    return true;
}

void skipLine(std::istream& reader) {
    reader.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

struct Header {
    int numPoints = 0;
    double dT = 0;
};

std::optional<Vector> readValues(std::istream& reader, const Header& header, const char* caller,
                                 const std::string& path) {
    std::vector<double> values;
    // The count is tested before the read, so anything after the last expected value is left
    // unread. A word that is no number ends the loop early, and the record is then reported as too
    // short.
    for (double value = 0; std::ssize(values) < header.numPoints && reader >> value;)
        values.push_back(value);
    // Written as a negation so that a step that is not a number is refused too.
    if (header.numPoints <= 0 || !(header.dT > 0))
        report(caller, "record ", path, " has no points or no positive time step\n");
    else if (std::ssize(values) < header.numPoints)
        report(caller, "record ", path, " ends after ", values.size(), " of ", header.numPoints,
               " values\n");
    else
        return Vector(values);
    return std::nullopt;
}

} // namespace

std::unique_ptr<DravikMotion> DravikMotion::fetch(int tag, std::string_view earthquake,
                                                  std::string_view station, std::string_view type,
                                                  double cFactor) {
    constexpr const char* caller = "DravikMotion::DravikMotion() - ";
    const std::string name = encodedName(earthquake) + "/" + encodedName(station);
    std::string path;
    // The type is settled before the download, so a wrong word costs no request. Earthquake A,
    // station B and -accel give /smcat/data/ath/A/B.AT2.
    if (isOneOf(type, "ACCEL", "-accel", "-ACCEL", "accel", "ATH", "-ATH"))
        path = "/smcat/data/ath/" + name + ".AT2";
    else if (isOneOf(type, "DISP", "-disp", "-DISP", "adisp", "DTH", "-DTH"))
        path = "/smcat/data/dth/" + name + ".DT2";
    else
        return refuse(caller, "not a valid type:", type, " (-DISP or -ACCEL requiured)\n");

    auto text = download(path, caller);
    if (!text)
        return nullptr;
    std::istringstream reader(std::move(*text));
    Header header;
    if (!seekAfter(reader, "NPTS") || !(reader >> header.numPoints))
        return refuse(caller, "could not find nPts in record, send email ", supportAddress);
    std::string unit;
    // seekAfter has skipped one character. In "DT= .005" that was the equals sign; in "DT = .005"
    // it was the space, and the sign is still to be dropped. The word after the step is read as
    // well, so that the values come next.
    if (!(seekAfter(reader, "DT") || seekAfter(reader, "dt")) ||
        !(reader.ignore(reader.peek() == '=' ? 1 : 0) >> header.dT >> unit))
        return refuse(caller, "could not find dt in record, send email ", supportAddress);

    const auto values = readValues(reader, header, caller, path);
    return values ? std::make_unique<DravikMotion>(tag, *values, header.dT, cFactor) : nullptr;
}

std::unique_ptr<TimeSeries> DravikMotion::getCopy() const {
    return std::make_unique<DravikMotion>(*this);
}

void DravikMotion::Print(VLM_Stream& out, int flag) {
    out << "Path Time Series: constant factor: " << cFactor << " dT: " << timeIncr << "\n";
    // The values are printed only for flag 1, as a record can be long.
    if (flag == 1 && path.Size() > 0)
        out << " specified path: " << path;
}

int DravikMotion::transfer(Transfer& io) {
    int count = beginTransfer(io);
    // count and the two tags travel in this first record because finishTransfer needs them for the
    // path values.
    const int result =
        io.vector(getDbTag(), cFactor, timeIncr, count, stored.pathDbTag, stored.commitTag);
    return finishTransfer(io, result, count, {{"Path", stored.pathDbTag, path}});
}

std::unique_ptr<DravikMotion> DravikRQVMotion::fetch(int tag, std::string_view record,
                                                     double cFactor) {
    constexpr const char* caller = "DravikRQVMotion::DravikRQVMotion() - ";
    constexpr int titleLines = 3;
    const std::string path = "/rqv_files/ath/" + encodedName(record) + ".AT2";
    auto text = download(path, caller);
    if (!text)
        return nullptr;

    std::istringstream reader(std::move(*text));
    // If the text has fewer lines, the reader is left at its end and the read of numPoints below
    // fails.
    for (int line = 0; line < titleLines; ++line)
        skipLine(reader);
    Header header;
    if (!(reader >> header.numPoints) || header.numPoints <= 0)
        return refuse("DravikRQVMotion - nodata for record from url: ", path, "\n");
    // Drops the rest of the first word, such as a comma, up to a space. A step that cannot be read
    // leaves dT at 0, which readValues reports.
    reader.ignore(std::numeric_limits<std::streamsize>::max(), ' ') >> header.dT;
    skipLine(reader);

    const auto values = readValues(reader, header, caller, path);
    return values ? std::make_unique<DravikRQVMotion>(tag, *values, header.dT, cFactor) : nullptr;
}

std::unique_ptr<TimeSeries> DravikRQVMotion::getCopy() const {
    // Without this override the copy would be a plain DravikMotion and give another class name.
    return std::make_unique<DravikRQVMotion>(*this);
}

} // namespace velmora
