/*
 * Keeps the records of a domain in files grouped by kind, length and commit tag, and the rows of
 * tables in text files beside them. Sends and receives work on open files in `files`, and
 * `closeFiles` brings the changed ones to disk. A save also writes a manifest of its records and
 * puts the manifest's identity into the counter's file; a restore compares these with the files
 * before the domain reads anything. `WholeState` spans either operation, so that files of several
 * commit tags stay open together and are written as one.
 */
#include "persistence/FileDatastore.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "persistence/StoreFiles.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <utility>

namespace velmora {

namespace {

/// Reports that the store is not as a save left it.
template <class... Parts>
void damaged(const Parts&... parts) {
    report("FileDatastore - ", parts..., "; the store is damaged\n");
}

/// What the folder of a store holds besides the files of one commit tag.
struct Neighbours {
    bool otherManifest = false;
    bool dataFilesOfTag = false;
};

// Looks at file names only. For a store `dir/run` and commit tag 5, `run.save.4` sets
// `otherManifest` and `run.IDs.3.5` sets `dataFilesOfTag`, while files with another prefix are
// skipped.
Neighbours neighboursOf(const std::string& dbName, int commitTag, const std::string& counterName) {
    static const std::regex manifest(R"(save\.([0-9]+))");
    static const std::regex dataFile(R"((IDs|MATs|VECs)\.[0-9]+\.([0-9]+))");
    const std::filesystem::path store(dbName);
    const std::string prefix = store.filename().string() + ".";
    const std::string tag = std::to_string(commitTag);
    Neighbours found;
    std::error_code error;
    // A folder that cannot be opened gives no entries, so both flags stay false.
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string rest = name.substr(prefix.size());
        std::smatch match;
        if (std::regex_match(rest, match, manifest) && match[1] != tag)
            found.otherManifest = true;
        else if (std::regex_match(rest, match, dataFile) && match[2] == tag &&
                 entry.path() != std::filesystem::path(counterName))
            found.dataFilesOfTag = true;
    }
    return found;
}

} // namespace

/// Keeps the files of all commit tags open for one save or restore. What has not been written out
/// by its end is dropped.
class FileDatastore::WholeState {
public:
    // Writes out what single sends left pending before `withinState` is set. From then on
    // `openFile` no longer closes files when the commit tag changes, which happens within every
    // save because the counter has a commit tag of its own.
    explicit WholeState(FileDatastore& store) : store(store) {
        store.closeFiles();
        store.withinState = true;
    }
    WholeState(const WholeState&) = delete;
    WholeState& operator=(const WholeState&) = delete;

    // Runs on each way out of a save or restore. After a successful save `closeFiles` has already
    // emptied `files`, so a changed file found here belongs to a save that failed.
    ~WholeState() {
        // Objects remember having sent their unchanging records to this channel; they must forget.
        for (const auto& [key, file] : store.files)
            if (file.isChanged())
                store.renewTag();
        store.files.clear();
        store.withinState = false;
        store.checkedSave.reset();
    }

private:
    FileDatastore& store;
};

FileDatastore::FileDatastore(std::string dbName, Domain& domain, FEM_ObjectBroker& broker)
    : FE_Datastore(domain, broker), dbName(std::move(dbName)) {
    // A script may change its directory between two saves.
    std::error_code error;
    // Joining with `/` makes a relative name absolute, `run` in `/work` becoming `/work/run`, and
    // leaves an absolute one as it is. If the directory cannot be found out, the name stays as
    // given.
    if (const auto directory = std::filesystem::current_path(error); !error)
        this->dbName = directory / this->dbName;
}

// Writes what sends outside a whole save left pending; a failure is reported by `closeFiles`
// itself.
FileDatastore::~FileDatastore() {
    closeFiles();
}

int FileDatastore::commitState(int commitTag) {
    const WholeState state(*this);
    const int result = FE_Datastore::commitState(commitTag);
    if (result < 0)
        return result;
    // The manifest is made while the files are still open, since it is computed from the records
    // written to them. Its identity then goes into the counter's file, and only `closeFiles` puts
    // all of it on disk together. An earlier failure leaves the pending files to the destructor of
    // `state`, which drops them.
    const SaveManifest manifest = manifestOfSave(commitTag);
    if (sendID(identityDbTag(commitTag), counterCommitTag,
               ID{std::bit_cast<int>(manifest.getIdentity())}) < 0 ||
        !closeFiles(&manifest))
        return -1;
    return result;
}

int FileDatastore::restoreState(int commitTag) {
    if (commitTag < 0)
        return fail(-1, "FE_Datastore::restoreState - the commit tag must not be negative\n");
    const WholeState state(*this);
    const SaveCheck check = loadSave(commitTag);
    // Only a refused save stops here. An absent one goes on, so that the failure comes from the
    // first record read, and an unchecked one is read without a manifest.
    if (check == SaveCheck::refused)
        return -1;
    // These two fields make `receive` note whether the first record of the domain was found.
    restoredSave = commitTag;
    foundFirstRecord.reset();
    const int result = FE_Datastore::restoreState(commitTag);
    restoredSave.reset();
    // A save that is not there fails at its first record, with the message of a record.
    if (result < 0 && check != SaveCheck::checked && foundFirstRecord == false)
        report("FileDatastore - the store ", dbName, " holds no save under commit tag ", commitTag,
               "\n");
    // Only once the state has been read: a commit tag never saved has no manifest either.
    if (result >= 0 && check == SaveCheck::unchecked && !std::exchange(reportedUnlisted, true))
        report("WARNING - FileDatastore - the store ", dbName,
               " was saved without manifests and cannot be checked to hold the files of one save; "
               "the first such save is that under commit tag ",
               commitTag, "\n");
    return result;
}

// Goes by the presence of the file, not by whether it can be read. A damaged counter therefore
// stops the next save instead of passing for a new store.
bool FileDatastore::holdsStates() {
    std::error_code error;
    return std::filesystem::exists(fileName(counterFile), error);
}

void FileDatastore::reportUnreadableCounter(const char* operation, int commitTag) {
    const std::string name = fileName(counterFile);
    std::error_code error;
    if (!std::filesystem::exists(name, error))
        report("FileDatastore - the store ", dbName, " holds no save under commit tag ", commitTag,
               ": it has no file ", name, " of the counter of database tags\n");
    else
        damaged("the file ", name,
                " holds no counter of database tags that a save writes, without which the ",
                std::string_view(operation) == "commitState" ? "save" : "restore",
                " under commit tag ", commitTag, " cannot go on");
}

// All records of one kind, length and commit tag share a file: vectors of 6 entries under commit
// tag 3 of the store `run` are in `run.VECs.6.3`.
std::string FileDatastore::fileName(const StoreFileKey& file) const {
    const char* kindName = file.kind == RecordKind::ID       ? ".IDs."
                           : file.kind == RecordKind::Matrix ? ".MATs."
                                                             : ".VECs.";
    return dbName + kindName + std::to_string(file.count) + "." + std::to_string(file.commitTag);
}

std::string FileDatastore::manifestName(int commitTag) const {
    return dbName + ".save." + std::to_string(commitTag);
}

// Returns the open file for the key, loading it on first use, or null after a failure. The pointer
// is good until `closeFiles`. `loadSave` holds the counter's file while it opens others, so the
// elements of `files` must not move when one is added.
FileDatastoreOutputFile* FileDatastore::openFile(const StoreFileKey& key) {
    // Outside a whole save or restore, a change of commit tag first writes out the files of the
    // former one.
    if (!withinState && std::exchange(currentCommitTag, key.commitTag) != key.commitTag &&
        !closeFiles())
        return nullptr;
    if (const auto found = files.find(key); found != files.end())
        return &found->second;

    const std::string name = fileName(key);
    std::error_code error;
    // By the time `checkedSave` is set, `loadSave` has opened each file that the manifest lists. A
    // file that exists but is not open yet is therefore foreign to the save, while one that does
    // not exist goes on to `load`.
    if (checkedSave && std::filesystem::exists(name, error)) {
        damaged("the file ", name, " is not one of the save under commit tag ", *checkedSave,
                ": its manifest ", manifestName(*checkedSave), " does not list it");
        return nullptr;
    }
    // The second argument is the length of a record in bytes: with doubles of 8 bytes, a vector of
    // 6 entries takes 48.
    auto file = FileDatastoreOutputFile::load(
        name, key.count * (key.kind == RecordKind::ID ? sizeof(int) : sizeof(double)));
    if (!file)
        return nullptr;
    if (file->isUnchecked() && !std::exchange(reportedUnchecked, true))
        report("WARNING - FileDatastore - the store ", dbName,
               " was written without digests and cannot be checked; the first such file is ", name,
               "\n");
    return &files.emplace(key, std::move(*file)).first->second;
}

// Lists, for each open file, the records written during this save, with a checksum over just
// those. Files that were only read, or that hold only records of the store itself, get no entry.
SaveManifest FileDatastore::manifestOfSave(int commitTag) const {
    std::vector<SaveManifest::Entry> entries;
    for (const auto& [key, file] : files) {
        std::vector<std::size_t> records = file.writtenRecords();
        // The store's own records, such as the counter, are rewritten by later saves under other
        // commit tags. Listed here, they would make the checksum of an older save fail.
        std::erase_if(records,
                      [&](std::size_t record) { return isStoreRecord(key, file.tagOf(record)); });
        if (records.empty())
            continue;
        auto runs = SaveManifest::runsOf(records);
        // Computed before `runs` is moved into the entry.
        const std::uint32_t crc = file.crc32Of(runs);
        entries.push_back({key, std::move(runs), crc});
    }
    return SaveManifest(commitTag, std::move(entries));
}

template <class... Parts>
FileDatastore::SaveCheck FileDatastore::refused(const Parts&... parts) {
    damaged(parts...);
    return SaveCheck::refused;
}

// Decides how far a save can be relied on before the domain reads it. `checked` means that
// manifest, identity and files agree, `unchecked` that the store shows no sign of manifests,
// `absent` that nothing of this save was found although others have manifests, and `refused` that
// something contradicts, which has then been reported.
FileDatastore::SaveCheck FileDatastore::loadSave(int commitTag) {
    FileDatastoreOutputFile* counter = openFile(counterFile);
    if (!counter)
        return SaveCheck::refused;
    ID identity(1);
    const bool identified =
        counter->read(identityDbTag(commitTag), std::as_writable_bytes(std::span(identity)));

    const std::string manifestFile = manifestName(commitTag);
    std::string text;
    const storeFiles::Found found = storeFiles::readWhole(manifestFile, text);
    if (found == storeFiles::Found::Unreadable) {
        report("FATAL - FileDatastore::openFile() - could not open file ", manifestFile, "\n");
        return SaveCheck::refused;
    }
    if (found == storeFiles::Found::Missing) {
        // An identity is recorded only by a save that also writes a manifest, so its presence
        // proves that the manifest was lost.
        if (identified)
            return refused("the manifest ", manifestFile, " of the save under commit tag ",
                           commitTag, " is missing");
        // A store that has manifests has had them since its first save, or since it was saved
        // again over its saves from before them.
        const Neighbours neighbours = neighboursOf(dbName, commitTag, fileName(counterFile));
        bool otherIdentity = false;
        for (std::size_t record = 0; record < counter->recordCount(); ++record) {
            const int tag = counter->tagOf(record);
            // Identities have tags below that of the counter, so a negative tag other than the one
            // for this save shows that another save had a manifest.
            otherIdentity =
                otherIdentity || (tag < counterDbTag && tag != identityDbTag(commitTag));
        }
        if (!neighbours.otherManifest && !otherIdentity)
            return SaveCheck::unchecked;
        if (neighbours.dataFilesOfTag)
            return refused("the manifest ", manifestFile, " of the save under commit tag ",
                           commitTag, " is missing, where other saves of the store have theirs");
        return SaveCheck::absent;
    }
    const std::optional<SaveManifest> manifest = SaveManifest::parse(text);
    if (!manifest)
        return refused("the manifest ", manifestFile, " does not match its digest");
    // Catches a manifest file that was copied or renamed from another commit tag.
    if (manifest->getCommitTag() != commitTag)
        return refused("the manifest ", manifestFile, " is that of the save under commit tag ",
                       manifest->getCommitTag());
    // Tested ahead of the identity, which a missing file could not hold either, so that the
    // message names the real cause.
    if (counter->isMissing())
        return refused("the file ", fileName(counterFile),
                       ", which keeps the identities of the saves, is missing");
    // The identity went through `bit_cast` when it was saved, so it is compared as the same bits,
    // whatever sign they give as an `int`.
    if (!identified || identity(0) != std::bit_cast<int>(manifest->getIdentity()))
        return refused("the manifest ", manifestFile, " and the file ", fileName(counterFile),
                       " are of different saves");

    for (const SaveManifest::Entry& entry : manifest->getEntries()) {
        FileDatastoreOutputFile* file = openFile(entry.file);
        if (!file)
            return SaveCheck::refused;
        if (file->isMissing())
            return refused("the file ", fileName(entry.file), " of the save under commit tag ",
                           commitTag, " is missing");
        // Records count from zero: a file of 4 records ends at record 3, so an entry whose last
        // record is 4 is refused. This has to precede the checksum, which reads the listed
        // records.
        if (entry.lastRecord() >= file->recordCount())
            return refused("the file ", fileName(entry.file),
                           " holds fewer records than the save under commit tag ", commitTag,
                           " wrote to it");
        if (file->crc32Of(entry.runs) != entry.crc)
            return refused("the file ", fileName(entry.file),
                           " does not hold the records that the save under commit tag ", commitTag,
                           " wrote, which its manifest ", manifestFile, " lists");
        // A file may also hold records that this save did not write; from here on only the listed
        // ones can be read.
        file->keepReadsTo(entry.records());
    }
    std::vector<std::size_t> readable;
    // The counter's file is listed only if the save wrote one-entry IDs of its own under the
    // counter's commit tag. The store's own records are added in either case, because the restore
    // still has to read the counter.
    if (const SaveManifest::Entry* entry = manifest->find(counterFile))
        readable = entry->records();
    for (std::size_t record = 0; record < counter->recordCount(); ++record)
        if (isStoreRecord(counterFile, counter->tagOf(record)))
            readable.push_back(record);
    counter->keepReadsTo(readable);
    // Set last, because `openFile` refuses any existing file that is not open yet once this has a
    // value, and would refuse the manifest's own files during the loop above.
    checkedSave = commitTag;
    return SaveCheck::checked;
}

// Writes all changed files as drafts first and only then lets them take their places, so a full
// disk shows while the old files are still whole. Without a manifest its two steps count as done.
// Success or not, no file stays open afterwards.
bool FileDatastore::closeFiles(const SaveManifest* manifest) {
    const auto forEachChanged = [this](bool (FileDatastoreOutputFile::*step)() const) {
        for (const auto& [key, file] : files) {
            if (file.isChanged() && !(file.*step)()) {
                report("FileDatastore - error writing to file ", file.getName(), "\n");
                return false;
            }
        }
        return true;
    };
    // The manifest is written with the drafts, where it may find the disk full, and takes its
    // place last, so that a save cut off before then is refused.
    const std::string manifestFile = manifest ? manifestName(manifest->getCommitTag()) : "";
    const std::string manifestDraft = storeFiles::draftName(manifestFile);
    const auto manifestStep = [&](auto step) {
        return !manifest || step() ||
               fail(false, "FileDatastore - error writing to file ", manifestFile, "\n");
    };
    // Each step runs only if the one before succeeded. If the process stops after the counter's
    // file was replaced but before the final rename, the store has the new identity beside an old
    // manifest or none, and `loadSave` refuses the save.
    const bool written =
        forEachChanged(&FileDatastoreOutputFile::writeDraft) &&
        manifestStep([&] { return storeFiles::writeWhole(manifestDraft, manifest->text()); }) &&
        forEachChanged(&FileDatastoreOutputFile::adoptDraft) &&
        manifestStep([&] { return std::rename(manifestDraft.c_str(), manifestFile.c_str()) == 0; });
    // Drafts are removed and the changes dropped. `renewTag` makes objects send their unchanging
    // records again, as they would otherwise count the lost ones as stored.
    if (!written) {
        for (const auto& [key, file] : files)
            file.removeDraft();
        if (manifest)
            std::remove(manifestDraft.c_str());
        renewTag();
    }
    files.clear();
    return written;
}

template <class T>
int FileDatastore::send(RecordKind kind, int dbTag, int commitTag, std::span<const T> values,
                        const char* operation) {
    // The number of values is part of the key, so records of different lengths go to different
    // files.
    FileDatastoreOutputFile* file = openFile({commitTag, kind, values.size()});
    if (!file)
        return fail(-1, "FileDatastore::", operation, "() - could not open file\n");
    // Success means that the open file took the record; errors of the disk show up later, in
    // `closeFiles`.
    file->write(dbTag, std::as_bytes(values));
    return 0;
}

template <class T>
int FileDatastore::receive(RecordKind kind, int dbTag, int commitTag, std::span<T> values,
                           const char* operation) {
    // A record can only be found with the length it was sent with, since the length selects the
    // file.
    FileDatastoreOutputFile* file = openFile({commitTag, kind, values.size()});
    if (!file)
        return fail(-1, "FileDatastore::", kind == RecordKind::Vector ? "recvVectrix" : operation,
                    "() - could not open file\n");
    const bool found = file->read(dbTag, std::as_writable_bytes(values));
    // `!foundFirstRecord` asks whether the optional is still empty, not whether it holds false, so
    // only the first record counts. The store's own records are passed over, because the counter
    // is read before the domain and may be there without the save.
    if (restoredSave == commitTag && !isStoreRecord({commitTag, kind, values.size()}, dbTag) &&
        !foundFirstRecord)
        foundFirstRecord = found;
    if (!found)
        return fail(-1, "FileDatastore::", operation, "() - failed\n");
    return 0;
}

int FileDatastore::sendID(int dbTag, int commitTag, const ID& id) {
    return send<int>(RecordKind::ID, dbTag, commitTag, id, "sendID");
}

int FileDatastore::recvID(int dbTag, int commitTag, ID& id) {
    return receive<int>(RecordKind::ID, dbTag, commitTag, id, "recvID");
}

int FileDatastore::sendVector(int dbTag, int commitTag, const Vector& vector) {
    return send<double>(RecordKind::Vector, dbTag, commitTag, vector, "sendVector");
}

int FileDatastore::recvVector(int dbTag, int commitTag, Vector& vector) {
    return receive<double>(RecordKind::Vector, dbTag, commitTag, vector, "recvVector");
}

int FileDatastore::sendMatrix(int dbTag, int commitTag, const Matrix& matrix) {
    return send<double>(RecordKind::Matrix, dbTag, commitTag, matrix, "sendMatrix");
}

int FileDatastore::recvMatrix(int dbTag, int commitTag, Matrix& matrix) {
    return receive<double>(RecordKind::Matrix, dbTag, commitTag, matrix, "recvMatrix");
}

int FileDatastore::sendMsg(int, int, const Message&) {
    return fail(-1, "FileDatastore::sendMsg() - not yet implemented\n");
}

int FileDatastore::recvMsg(int, int, Message&) {
    return fail(-1, "FileDatastore::recvMsg() - not yet implemented\n");
}

int FileDatastore::recvMsgUnknownSize(int, int, Message&) {
    return fail(-1, "FileDatastore::recvMsgUnknownSize() - not yet implemented\n");
}

namespace {

/// Writes one line of a table, each cell followed by a tab, and hands it to the file system.
template <class Cells>
bool writeLine(std::ofstream& table, const Cells& cells) {
    for (const auto& cell : cells)
        table << cell << '\t';
    table << '\n';
    // Flushing after each line makes a full disk show at the row that caused it.
    return static_cast<bool>(table.flush());
}

} // namespace

// Tables share the store's prefix, which is why a table's name can collide with a file of records.
std::string FileDatastore::tableFileName(const std::string& table) const {
    return dbName + "." + table;
}

// Gives the name of the file that a table must not use, or an empty string if the table may be
// written. In the store `run`, a table `IDs.3.5` would be `run.IDs.3.5`, the file of three-entry
// IDs under commit tag 5.
std::string FileDatastore::ownFileOfTable(const std::string& table) const {
    static const std::regex storeFile(
        R"(((IDs|MATs|VECs)\.-?[0-9]+\.-?[0-9]+|save\.-?[0-9]+)(\.crc32)?(\.new)?)");
    // Matches `..` only as a whole part of a path, which could lead back to a store file by a
    // detour: `a/../b` matches, `a..b` does not.
    static const std::regex climbing(R"((^|.*[/\\])\.\.([/\\].*|$))");
    if (std::regex_match(table, storeFile) || std::regex_match(table, climbing))
        return tableFileName(table);
    return {};
}

int FileDatastore::createTable(const std::string& table, const std::vector<std::string>& columns) {
    // Drops the stream kept for earlier rows, so that the next row opens the new file behind its
    // header.
    closeTable(table);
    const std::string name = tableFileName(table);
    // Must come before the file is opened, since opening with `trunc` empties it at once.
    if (!ownFileOfTable(table).empty())
        return fail(-1, "FileDatastore::createTable - the table ", table,
                    " would write over the database's own file ", name, "\n");
    std::ofstream header(name, std::ios::trunc);
    if (!header)
        return fail(-1, "FileDatastore::createTable - failed to open file: ", name, "\n");
    if (!writeLine(header, columns))
        return fail(-1, "FileDatastore::createTable - error writing to file: ", name, "\n");
    return 0;
}

int FileDatastore::insertData(const std::string& table, const std::vector<std::string>&, int,
                              const Vector& row) {
    // The first row of a table opens its file and keeps the stream in `tables` for the rows that
    // follow. Column names and commit tag are not written.
    auto kept = tables.find(table);
    if (kept == tables.end()) {
        const std::string name = tableFileName(table);
        if (!ownFileOfTable(table).empty())
            return fail(-1, "FileDatastore::insertData - the table ", table,
                        " would write over the database's own file ", name, "\n");
        // Appending keeps the header from `createTable` and any rows already there.
        std::ofstream rows(name, std::ios::app);
        if (!rows)
            return fail(-1, "FileDatastore::insertData - failed to open file: ", name, "\n");
        rows << std::scientific;
        // With one digit before the point this makes 17 significant digits, enough to read the
        // same double back: 0.1 is written as 1.0000000000000001e-01.
        rows.precision(16);
        kept = tables.emplace(table, std::move(rows)).first;
    }
    if (!writeLine(kept->second, row)) {
        // Opened again by the next row, which may find room.
        tables.erase(kept);
        return fail(-1, "FileDatastore::insertData - error writing to file: ", tableFileName(table),
                    "\n");
    }
    return 0;
}

void FileDatastore::closeTable(const std::string& table) {
    // Erasing destroys the stream, which closes the file; a table that is not open is left alone.
    tables.erase(table);
}

} // namespace velmora
