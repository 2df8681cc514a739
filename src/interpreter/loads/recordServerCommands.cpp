/*
 * Makes time series from the records of a server and lets a script search for records by criteria.
 * The two series routines work out whether a tag leads the words, fetch the record and pass it
 * through withRecordVariables, which writes its step and length into script variables. The search
 * command turns option pairs into RecordCriteria and gives the names found as the command's
 * result.
 */
#include "core/http/RecordServer.h"
#include "domain/loads/series/DravikMotion.h"
#include "interpreter/Interpreter.h"
#include "interpreter/loads/SeriesArguments.h"

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

constexpr const char* badTag = "WARNING invalid series tag in Constant tag?\n";

/// Tells the script the step and the length of the record, in variables that it names.
std::unique_ptr<TimeSeries> withRecordVariables(Arguments& args,
                                                std::unique_ptr<DravikMotion> record) {
    // Ends the command when the fetch gave nothing, before the pointer is used.
    args.check(record != nullptr);
    char timeStep[32];
    // Nineteen significant digits are more than the 17 that bring a double back unchanged. The
    // longest number takes 26 characters with its sign and a three-digit exponent, so it fits into
    // 32 with the terminating null.
    std::snprintf(timeStep, sizeof timeStep, "%.18e", record->getDt());
    // An option needs a variable name after it, so a lone last word is left unread. Words that are
    // no option are passed over one at a time without a warning.
    while (args.remaining() > 1) {
        if (args.accept("-dT", "-dt", "-DT"))
            args.interpreter().setVariable(args.word(), timeStep);
        else if (args.accept("-nPts", "-NPTS"))
            args.interpreter().setVariable(args.word(), std::to_string(record->getNumDataPoints()));
        else
            args.skip();
    }
    return record;
}

std::unique_ptr<TimeSeries> VLM_DravikMotion(Arguments& args) {
    args.useApiMessages();
    args.require(
        4, "WARNING: invalid num args DravikMotion <tag?> $eqMotion $station $type $factor\n");
    // Four words are required and up to two option pairs may follow. `7 quake st1 x 1.0` has five
    // words, a surplus of 1, so 7 is the tag; without the 7 the surplus is 0 and so is the tag.
    const int tag = optionalSeriesTag(args, 4, 2, badTag);
    const std::string_view earthquake = args.word();
    const std::string_view station = args.word();
    const std::string_view type = args.word();
    const double factor =
        args.real("WARNING invalid facor in DravikMotion Series with tag?", tag, "\n");
    return withRecordVariables(args, DravikMotion::fetch(tag, earthquake, station, type, factor));
}

std::unique_ptr<TimeSeries> VLM_DravikRQVMotion(Arguments& args) {
    args.useApiMessages();
    args.require(2, "WARNING: invalid num args DravikRQVMotion <tag?> $eqMotion $factor\n");
    // `7 rec 1.0 -dT dt` has five words, three more than required; the odd surplus marks 7 as the
    // tag.
    const int tag = optionalSeriesTag(args, 2, 2, badTag);
    const std::string_view record = args.word();
    const double factor =
        args.real("WARNING invalid shift in dravikRQVMotion with tag?", tag, "\n");
    return withRecordVariables(args, DravikRQVMotion::fetch(tag, record, factor));
}

RecordCriteria readCriteria(Arguments& args) {
    RecordCriteria criteria;
    // Each row holds a reference into `criteria`, so assigning through a row fills the result. The
    // values stay text and are not checked as numbers here.
    const std::pair<std::string_view, std::string&> options[] = {
        {"-fault", criteria.fault},   {"-magLo", criteria.magLo},   {"-magHi", criteria.magHi},
        {"-distLo", criteria.distLo}, {"-distHi", criteria.distHi}, {"-vsLo", criteria.vsLo},
        {"-vsHi", criteria.vsHi},     {"-pgaLo", criteria.pgaLo},   {"-pgaHi", criteria.pgaHi},
        {"-latSW", criteria.latSW},   {"-latNE", criteria.latNE},   {"-lngSW", criteria.lngSW},
        {"-lngNW", criteria.lngNE},
    };
    while (args.remaining() > 1) {
        const std::string_view option = args.peek();
        const std::string_view value = args.peek(1);
        // The earthquake is read but does not narrow the search.
        const bool known =
            option == "-eq" || option == "-soil" ||
            std::ranges::any_of(options, [&](const auto& entry) { return option == entry.first; });
        if (option == "-soil")
            criteria.siteClass = value;
        for (const auto& [name, criterion] : options)
            if (option == name)
                criterion = value;
        // This view ends after the current option and its value, so that an unknown pair is warned
        // of without reaching the words behind it: at position 3 it covers words 3 and 4.
        Arguments pair(args.interpreter(), args.words().first(args.position() + 2),
                       args.position());
        while (!known && pair.more())
            pair.skipUnknown("searchDravikRQV");
        args.skip(2);
    }
    // An option that ends the command has no value.
    if (args.more())
        args.skipUnknown("searchDravikRQV");
    return criteria;
}

void searchDravikRQV(Arguments& args) {
    const auto server = RecordServer::fromEnvironment();
    args.check(server.has_value());
    std::vector<std::string> names;
    const int result = DravikRQV(*server, readCriteria(args), names);
    // A nonzero result is accepted as long as names came with it; a zero result without names
    // leaves the script an empty answer.
    args.check(result == 0 || !names.empty(),
               "WARNING searchDravikRQV - the record server gave no answer\n");
    for (const std::string& name : names)
        args.appendResult(name + " ");
}

} // namespace

std::span<const SeriesType> recordSeriesTypes() {
    static const SeriesType types[] = {
        {{"DravikMotion", "DravikDatabase"}, VLM_DravikMotion},
        {{"DravikRQVMotion", "DravikRQVDatabase"}, VLM_DravikRQVMotion},
    };
    return types;
}

Commands recordServerCommands() {
    static const Command commands[] = {
        {"searchDravikRQV", searchDravikRQV},
    };
    return commands;
}

} // namespace velmora
