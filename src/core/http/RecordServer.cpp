/*
 * Turns search criteria into a query to a web database and scrapes the answers for file names.
 * DravikRQV fetches the search page, linkedRecords picks the record identifiers out of it, and
 * each record page is then fetched, tested for its site class and mined for names. Both kinds of
 * page go through dravikGET, whose code becomes the result. The pages are matched as plain text,
 * so the literals searched for must agree with what the server writes.
 */
#include "core/http/RecordServer.h"

#include "core/Error.h"
#include "core/Words.h"
#include "core/http/Http.h"

#include <cstdlib>
#include <iostream>

namespace velmora {
namespace {

constexpr auto notFound = std::string::npos;
constexpr std::string_view recordPagePath = "/rqv/data?doi=";

// The site class is not among the fields sent; matchesSiteClass tests it later, on each record's
// page. Empty criteria still go out, as in "&fault=&mag_lo=".
std::string searchPath(const RecordCriteria& criteria) {
    const RecordCriteria anywhere;
    // Without latNE all four coordinates are sent empty, even if the other three are set.
    const RecordCriteria& region = criteria.latNE.empty() ? anywhere : criteria;
    const std::pair<const char*, std::string_view> fields[] = {
        {"fault", criteria.fault},
        {"mag_lo", criteria.magLo},
        {"mag_hi", criteria.magHi},
        {"dist_lo", criteria.distLo},
        {"dist_hi", criteria.distHi},
        {"vs30_lo", criteria.vsLo},
        {"vs30_hi", criteria.vsHi},
        {"pga_lo", criteria.pgaLo},
        {"pga_hi", criteria.pgaHi},
        {"loc", ""},
        {"format", ""},
        {"latSW", region.latSW},
        {"latNE", region.latNE},
        {"lngSW", region.lngSW},
        {"lngNE", region.lngNE},
    };
    std::string path = "/rqv/search?qid=";
    for (const auto& [name, value] : fields)
        path += std::string("&") + name + "=" + percentEncoded(value);
    return path;
}

/// The identifiers of the records that a search page links to.
std::vector<std::string_view> linkedRecords(std::string_view page, const RecordServer& server) {
    // A link counts only when this server's origin, with or without the port, stands right before
    // its path.
    const std::string origin = "http://" + server.host;
    const std::string originWithPort = origin + ":" + std::to_string(server.port);
    std::vector<std::string_view> identifiers;
    for (auto link = page.find(recordPagePath); link != notFound;
         link = page.find(recordPagePath, link + 1)) {
        const std::string_view before = page.substr(0, link);
        if (!before.ends_with(origin) && !before.ends_with(originWithPort))
            continue;
        // Moves on to the identifier itself, which runs to the end of the line, or of the page if
        // no line break follows. The views returned point into the page, so its text must outlive
        // them unchanged.
        link = page.find("RQV", link);
        if (link == notFound)
            break;
        identifiers.push_back(page.substr(link, page.find_first_of("\r\n", link) - link));
    }
    return identifiers;
}

bool matchesSiteClass(std::string_view page, const std::optional<std::string>& siteClass) {
    constexpr std::size_t classOffset = 15;
    const std::size_t label = page.find("Geomatrix 3:");
    // With no class asked for, or no label on the page, the record is kept.
    if (!siteClass || label == notFound)
        return true;
    // Only the first letter of the class is compared. The label has 12 characters, so a label at
    // 100 is tested against the character at 115, the fourth after the colon.
    return label + classOffset < page.size() && siteClass->starts_with(page[label + classOffset]);
}

/// A name keeps the slash that ends the folder's name.
void appendFileNames(std::string_view page, std::vector<std::string>& names) {
    constexpr std::string_view folder = "/rqv_files/ath/";
    constexpr int filesPerRecord = 2;
    for (int file = 0; file < filesPerRecord; ++file) {
        const std::size_t start = page.find(folder);
        if (start == notFound)
            return;
        // Cuts the page just before the folder's last slash, so "/rqv_files/ath/AB/C1.AT2" yields
        // "/AB/C1". The cut also makes the next round find a later file.
        page.remove_prefix(start + folder.size() - 1);
        if (const std::size_t end = page.find(".AT2"); end != notFound)
            names.emplace_back(page.substr(0, end));
    }
}

} // namespace

std::optional<RecordServer> RecordServer::fromEnvironment() {
    const char* setting = std::getenv("VELMORA_RECORD_SERVER");
    const std::string_view address = setting ? setting : "";
    const std::size_t colon = address.find(':');
    RecordServer server{std::string(address.substr(0, colon))};
    // A port that cannot be read becomes 0, which the test below rejects; without a colon the
    // default of 80 stays.
    if (colon != notFound)
        server.port = toInt(address.substr(colon + 1)).value_or(0);
    if (!server.host.empty() && server.port != 0)
        return server;
    report("WARNING no record server - set the environment variable VELMORA_RECORD_SERVER to its "
           "host or host:port\n");
    return std::nullopt;
}

int dravikGET(const RecordServer& server, std::string_view path, std::string& text) {
    text.clear();
    auto reply = httpGet(server.host, path, server.port);
    // Only a missing reply is tried again; an error status is an answer and is not.
    if (!reply)
        reply = httpGet(server.host, path, server.port);
    if (!reply) {
        std::cerr << "ERROR: dravikGET - no data\n";
        return -1;
    }
    // The body is handed over before the status is judged, so the caller gets the text of an error
    // page too.
    text = std::move(reply->body);
    if (reply->succeeded())
        return 0;

    enum Status { Unauthorized = 401, NotFound = 404, Gone = 410 };
    std::cerr << "ERROR: dravikGET\n";
    switch (reply->status) {
    case Unauthorized: return -2;
    case NotFound: return -3;
    case Gone: return -4;
    default: return -1;
    }
}

int DravikRQV(const RecordServer& server, const RecordCriteria& criteria,
              std::vector<std::string>& names) {
    std::cerr << "DravikRQV - 1\n";
    std::string searchPage;
    int result = dravikGET(server, searchPath(criteria), searchPage);
    if (result == 0) {
        if (searchPage.find("No matching records were found") != notFound) {
            std::cerr << "DravikRQV - no records found\n";
            // Finding nothing counts as success, and names stays as it was.
            return 0;
        }
        for (const std::string_view identifier : linkedRecords(searchPage, server)) {
            const std::string path = std::string(recordPagePath) + percentEncoded(identifier, "/");
            std::cerr << "DravikRQV - " << path << "\n";
            // A string of its own for each record leaves searchPage, which the identifiers point
            // into, untouched.
            std::string recordPage;
            result = dravikGET(server, path, recordPage);
            // A record whose page fails adds no names, and the loop goes on to the next.
            if (result == 0 && matchesSiteClass(recordPage, criteria.siteClass))
                appendFileNames(recordPage, names);
        }
    }
    std::cerr << "DravikRQV - DONE\n";
    return result;
}

} // namespace velmora
