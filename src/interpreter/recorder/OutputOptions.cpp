/*
 * Reads the options that say where and how a recorder writes, and then opens the stream for them.
 * `read` is offered one option at a time and stores what it finds, and no stream is opened until
 * `open` is called, so a later destination on the same line replaces an earlier one. Before a file
 * is opened it is compared with those that other recorders write, links included. Which options
 * are known depends on the family of the recorder.
 */
#include "interpreter/recorder/OutputOptions.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "core/stream/DatabaseStream.h"
#include "core/stream/TCP_Stream.h"
#include "core/stream/file/BinaryFileStream.h"
#include "core/stream/file/XmlFileStream.h"
#include "domain/Domain.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/database/DatabaseState.h"

#include <filesystem>
#include <vector>

namespace velmora {
namespace {

// TCP port numbers have 16 bits.
constexpr int largestPort = 65535;

// Null when no database is open. The pointer is shared, so a stream that is given it can keep the
// store alive.
std::shared_ptr<TableStore> currentDatastore(Arguments& args) {
    return args.interpreter().state<DatabaseState>().theDatabase;
}

/// The path with every symbolic link along it followed, also one whose target does not exist yet,
/// so that a link made before its file names that file.
std::filesystem::path resolved(const std::filesystem::path& given) {
    namespace fs = std::filesystem;
    // Ends the walk when links form a circle, such as a to b and back to a; the path reached by
    // then is returned.
    constexpr int mostLinks = 40;
    std::error_code ignored;
    // Made absolute first, since weakly_canonical can leave a relative path relative when nothing
    // of it exists, and two spellings of one file would then differ.
    fs::path path = fs::weakly_canonical(fs::absolute(given, ignored), ignored);
    // weakly_canonical has already followed the links whose targets exist, so what is left here is
    // a link to a file not yet made. symlink_status looks at the link itself, where status would
    // follow it.
    for (int hop = 0; hop < mostLinks && fs::is_symlink(fs::symlink_status(path, ignored)); ++hop) {
        const fs::path target = fs::read_symlink(path, ignored);
        if (target.empty())
            break;
        path = fs::weakly_canonical(path.parent_path() / target, ignored);
    }
    return path;
}

/// Whether two names name one file: the same device and inode where both exist, which a hard
/// link shares, or else the same path once links are followed.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    std::error_code ignored;
    // equivalent needs existing files, so a name whose file is still to be made is compared by
    // path.
    if (std::filesystem::exists(first, ignored) && std::filesystem::exists(second, ignored))
        return std::filesystem::equivalent(first, second, ignored);
    return resolved(first) == resolved(second);
}

} // namespace

void checkFileIsFree(Arguments& args, std::string_view fileName) {
    // Recorders belong either to the domain or to the solution algorithm, and both lists are
    // searched. Without an algorithm only the first is. The spans refer to the lists and copy
    // nothing.
    std::vector<std::span<const std::unique_ptr<Recorder>>> owners{args.domain().getRecorders()};
    if (const EquiSolnAlgo* algorithm = args.interpreter().state<AnalysisState>().getAlgorithm())
        owners.push_back(algorithm->getRecorders());
    for (const auto recorders : owners)
        for (const auto& recorder : recorders)
            if (recorder && !recorder->writtenFile().empty() &&
                sameFile(recorder->writtenFile(), fileName))
                args.fail("WARNING recorder ", args[1], " - the file ", fileName,
                          " is written by recorder ", recorder->getTag(),
                          " already, and the two would write over each other's rows\n");
}

// Opens the stream and hands its ownership on, so a stream that failed to open does not reach a
// recorder.
std::unique_ptr<VLM_Stream> opened(Arguments& args, std::unique_ptr<FileOutputStream> stream) {
    args.check(stream->open() == 0);
    return stream;
}

// A missing database is only a warning: the caller goes on with a file in its place.
bool checkDatastore(Arguments& args, std::string_view shownName) {
    if (currentDatastore(args))
        return true;
    report("WARNING recorder Node .. -database ", shownName,
           " - NO CURRENT DATABASE, results to File instead\n");
    return false;
}

// False means that the word is not an option of this family and is still unread, so the caller may
// try it otherwise. For Drift, the tests of isDrift come before accept, so words such as -buffer
// and -load are not used up. The number after -buffer is read and dropped.
bool OutputOptions::read(Arguments& args) {
    const bool isDrift = family == Family::Drift;
    if (args.accept("-precision"))
        format.precision = args.integer();
    else if (args.accept("-scientific"))
        format.scientific = true;
    else if (args.accept("-closeOnWrite"))
        format.closeAfterRow = true;
    else if (!isDrift && args.accept("-buffer", "-bufferSize"))
        args.integer();
    else if (args.accept("-time") || (!isDrift && args.accept("-load")))
        echoTime = true;
    else if (args.accept("-dT"))
        deltaT = args.real();
    else
        return readDestination(args);
    return true;
}

bool OutputOptions::readDestination(Arguments& args) {
    const bool isDrift = family == Family::Drift;
    if (args.accept("-file")) {
        readFile(args, Kind::Data);
        // Must follow the file name at once. In an element's `-file a.out -xml` the last word
        // changes the format of a.out; left to the next call of read, -xml would take the word
        // after it as a new file name.
        readWordAfterFile(args);
    } else if (!isDrift && args.accept("-fileAdd")) {
        readFile(args, Kind::DataAdd);
    } else if (args.accept("-fileCSV") || (family == Family::Element && args.accept("-csv"))) {
        readFile(args, Kind::Csv);
    } else if (args.accept("-xml", "-palvon")) {
        readFile(args, Kind::Xml);
    } else if (args.accept("-binary")) {
        readFile(args, Kind::Binary);
    } else if (args.accept("-database")) {
        readTable(args);
    } else if (!isDrift && args.accept("-tcp", "-TCP")) {
        kind = Kind::Tcp;
        name = args.word();
        port = args.count(largestPort);
    } else {
        return false;
    }
    return true;
}

void OutputOptions::readFile(Arguments& args, Kind fileKind) {
    kind = fileKind;
    name = args.word();
    // Tells the interpreter of the name as soon as it is read, before the file is opened.
    args.interpreter().recordOutputFile(name);
}

// For a node nothing is read here, so its next word is handled as an option of its own. -headings
// is used up without any effect.
void OutputOptions::readWordAfterFile(Arguments& args) {
    if (family == Family::Node)
        return;
    if (args.accept("-xml"))
        kind = Kind::Xml;
    else if (family == Family::Element && args.accept("-fileAdd"))
        kind = Kind::DataAdd;
    else
        args.accept("-headings");
}

void OutputOptions::readTable(Arguments& args) {
    name = args.word();
    const bool hasDatastore = family == Family::Element
                                  ? checkDatastore(args, std::string(name) + " ")
                                  : checkDatastore(args);
    if (hasDatastore) {
        // Tested while the options are read, before any stream exists. An empty name means that
        // the table does not share a file with the database's saved states.
        const std::string ownFile = currentDatastore(args)->ownFileOfTable(std::string(name));
        args.check(ownFile.empty(), "WARNING recorder -database ", name,
                   " - the table would write over ", ownFile,
                   ", a file the database keeps its saved states in\n");
    }
    // Without a database the table's name becomes a file name: `-database disp` then writes a
    // plain data file called disp.
    kind = hasDatastore ? Kind::Database : Kind::Data;
}

RecorderOutput OutputOptions::open(Arguments& args) const {
    RecorderOutput output{openStream(args), deltaT, echoTime};
    // Set on the stream of every kind, as some of them, such as the XML and binary ones, are made
    // without the format.
    output.stream->setPrecision(format.precision);
    return output;
}

std::unique_ptr<VLM_Stream> OutputOptions::openStream(Arguments& args) const {
    // Has to come before the switch, which opens files for overwriting and could destroy the rows
    // of another recorder. The three kinds left out do not write to a file called `name` by
    // themselves.
    if (kind != Kind::Database && kind != Kind::Tcp && kind != Kind::Standard)
        checkFileIsFree(args, name);
    // A copy, since this method is const and the commas follow from the kind, not from an option:
    // Csv is a data file with this flag set.
    DataFileFormat dataFormat = format;
    dataFormat.commaSeparated = kind == Kind::Csv;
    switch (kind) {
    case Kind::Data:
    case Kind::Csv:
        return opened(args,
                      std::make_unique<DataFileStream>(name, OpenMode::Overwrite, dataFormat));
    case Kind::DataAdd:
        return opened(args,
                      std::make_unique<DataFileStreamAdd>(name, OpenMode::Overwrite, dataFormat));
    case Kind::Xml: return opened(args, std::make_unique<XmlFileStream>(name));
    case Kind::Binary: return opened(args, std::make_unique<BinaryFileStream>(name));
    case Kind::Database: return std::make_unique<DatabaseStream>(currentDatastore(args), name);
    case Kind::Tcp: {
        auto stream = std::make_unique<TCP_Stream>(port, name);
        // The connection has been attempted by the time the stream is constructed, so it is tested
        // here and not through `opened`.
        args.check(stream->isConnected());
        return stream;
    }
    case Kind::Standard: break;
    }
    return std::make_unique<StandardStream>();
}

} // namespace velmora
