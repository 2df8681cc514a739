#include "persistence/FileDatastore.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace velmora {

/// Keeps the files of all commit tags open for one save or restore. What has not been written out
/// by its end is dropped.
class FileDatastore::WholeState {
public:
    explicit WholeState(FileDatastore& store) : store(store) {
        store.closeFiles();
        store.withinState = true;
    }
    WholeState(const WholeState&) = delete;
    WholeState& operator=(const WholeState&) = delete;

    ~WholeState() {
        // Objects remember having sent their unchanging records to this channel; they must forget.
        for (const auto& [key, file] : store.files)
            if (file.isChanged())
                store.renewTag();
        store.files.clear();
        store.withinState = false;
    }

private:
    FileDatastore& store;
};

FileDatastore::FileDatastore(std::string dbName, Domain& domain, FEM_ObjectBroker& broker)
    : FE_Datastore(domain, broker), dbName(std::move(dbName)) {
    // A script may change its directory between two saves.
    std::error_code error;
    if (const auto directory = std::filesystem::current_path(error); !error)
        this->dbName = directory / this->dbName;
}

FileDatastore::~FileDatastore() {
    closeFiles();
}

int FileDatastore::commitState(int commitTag) {
    const WholeState state(*this);
    const int result = FE_Datastore::commitState(commitTag);
    return result < 0 || closeFiles() ? result : -1;
}

int FileDatastore::restoreState(int commitTag) {
    const WholeState state(*this);
    return FE_Datastore::restoreState(commitTag);
}

bool FileDatastore::holdsStates() {
    std::error_code error;
    return std::filesystem::exists(fileName(Kind::ID, 1, counterCommitTag), error);
}

std::string FileDatastore::fileName(Kind kind, std::size_t count, int commitTag) const {
    const char* kindName = kind == Kind::ID ? ".IDs." : kind == Kind::Matrix ? ".MATs." : ".VECs.";
    return dbName + kindName + std::to_string(count) + "." + std::to_string(commitTag);
}

FileDatastoreOutputFile* FileDatastore::openFile(Kind kind, std::size_t count, int commitTag) {
    if (!withinState && std::exchange(currentCommitTag, commitTag) != commitTag && !closeFiles())
        return nullptr;
    const std::tuple key(commitTag, kind, count);
    if (const auto found = files.find(key); found != files.end())
        return &found->second;

    const std::string name = fileName(kind, count, commitTag);
    auto file = FileDatastoreOutputFile::load(
        name, count * (kind == Kind::ID ? sizeof(int) : sizeof(double)));
    if (!file)
        return nullptr;
    if (file->isUnchecked() && !std::exchange(reportedUnchecked, true))
        report("WARNING - FileDatastore - the store ", dbName,
               " was written without digests and cannot be checked; the first such file is ", name,
               "\n");
    return &files.emplace(key, std::move(*file)).first->second;
}

bool FileDatastore::closeFiles() {
    const auto forEachChanged = [this](bool (FileDatastoreOutputFile::*step)() const) {
        for (const auto& [key, file] : files) {
            if (file.isChanged() && !(file.*step)()) {
                report("FileDatastore - error writing to file ", file.getName(), "\n");
                return false;
            }
        }
        return true;
    };
    const bool written = forEachChanged(&FileDatastoreOutputFile::writeDraft) &&
                         forEachChanged(&FileDatastoreOutputFile::adoptDraft);
    if (!written) {
        for (const auto& [key, file] : files)
            file.removeDraft();
        renewTag();
    }
    files.clear();
    return written;
}

template <class T>
int FileDatastore::send(Kind kind, int dbTag, int commitTag, std::span<const T> values,
                        const char* operation) {
    FileDatastoreOutputFile* file = openFile(kind, values.size(), commitTag);
    if (!file)
        return fail(-1, "FileDatastore::", operation, "() - could not open file\n");
    file->write(dbTag, std::as_bytes(values));
    return 0;
}

template <class T>
int FileDatastore::receive(Kind kind, int dbTag, int commitTag, std::span<T> values,
                           const char* operation) {
    FileDatastoreOutputFile* file = openFile(kind, values.size(), commitTag);
    if (!file)
        return fail(-1, "FileDatastore::", kind == Kind::Vector ? "recvVectrix" : operation,
                    "() - could not open file\n");
    if (!file->read(dbTag, std::as_writable_bytes(values)))
        return fail(-1, "FileDatastore::", operation, "() - failed\n");
    return 0;
}

int FileDatastore::sendID(int dbTag, int commitTag, const ID& id) {
    return send<int>(Kind::ID, dbTag, commitTag, id, "sendID");
}

int FileDatastore::recvID(int dbTag, int commitTag, ID& id) {
    return receive<int>(Kind::ID, dbTag, commitTag, id, "recvID");
}

int FileDatastore::sendVector(int dbTag, int commitTag, const Vector& vector) {
    return send<double>(Kind::Vector, dbTag, commitTag, vector, "sendVector");
}

int FileDatastore::recvVector(int dbTag, int commitTag, Vector& vector) {
    return receive<double>(Kind::Vector, dbTag, commitTag, vector, "recvVector");
}

int FileDatastore::sendMatrix(int dbTag, int commitTag, const Matrix& matrix) {
    return send<double>(Kind::Matrix, dbTag, commitTag, matrix, "sendMatrix");
}

int FileDatastore::recvMatrix(int dbTag, int commitTag, Matrix& matrix) {
    return receive<double>(Kind::Matrix, dbTag, commitTag, matrix, "recvMatrix");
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
    return static_cast<bool>(table.flush());
}

} // namespace

std::string FileDatastore::tableFileName(const std::string& table) const {
    return dbName + "." + table;
}

int FileDatastore::createTable(const std::string& table, const std::vector<std::string>& columns) {
    closeTable(table);
    const std::string name = tableFileName(table);
    std::ofstream header(name, std::ios::trunc);
    if (!header)
        return fail(-1, "FileDatastore::createTable - failed to open file: ", name, "\n");
    if (!writeLine(header, columns))
        return fail(-1, "FileDatastore::createTable - error writing to file: ", name, "\n");
    return 0;
}

int FileDatastore::insertData(const std::string& table, const std::vector<std::string>&, int,
                              const Vector& row) {
    auto kept = tables.find(table);
    if (kept == tables.end()) {
        const std::string name = tableFileName(table);
        std::ofstream rows(name, std::ios::app);
        if (!rows)
            return fail(-1, "FileDatastore::insertData - failed to open file: ", name, "\n");
        rows << std::scientific;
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
    tables.erase(table);
}

} // namespace velmora
