#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Where the database of strong-motion records is served.
struct RecordServer {
    std::string host;
    unsigned port = 80;

    /// The server that the environment variable VELMORA_RECORD_SERVER names as "host" or
    /// "host:port"; nothing, after a message, when it is unset or malformed.
    static std::optional<RecordServer> fromEnvironment();
};

/// What a record must satisfy to be found; an empty text sets no condition. The coordinates count
/// only when `latNE` is given.
struct RecordCriteria {
    std::optional<std::string> siteClass;
    std::string fault;
    std::string magLo, magHi;
    std::string distLo, distHi;
    std::string vsLo, vsHi;
    std::string pgaLo, pgaHi;
    std::string latSW, latNE, lngSW, lngNE;
};

/// Fetches a page, trying twice. Gives 0, or -1 (no reply, or any other error status), -2
/// (unauthorized), -3 (not found) or -4 (gone).
int dravikGET(const RecordServer& server, std::string_view path, std::string& text);

/// Appends the names of the record files that match, at most two a record. Gives the result of
/// the last page fetched.
int DravikRQV(const RecordServer& server, const RecordCriteria& criteria,
              std::vector<std::string>& names);

} // namespace velmora
