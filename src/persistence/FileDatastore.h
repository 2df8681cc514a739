#pragma once

#include "persistence/FE_Datastore.h"
#include "persistence/FileDatastoreOutputFile.h"

#include <fstream>
#include <map>
#include <tuple>

namespace velmora {

/// A datastore of binary files, one for each kind of record, size and commit tag: under the name
/// "model", an ID of 3 entries with commit tag 5 is kept in "model.IDs.3.5". A table is the text
/// file "model.<table>", which stays open for adding rows from its first row to its close; each row
/// reaches the file before `insertData` returns.
///
/// A save changes the files only once all of its records have been written, and reading changes
/// none. Each data file has its digest beside it; a file that does not match it is refused, so that
/// a damaged store is never read as good.
class FileDatastore final : public FE_Datastore {
public:
    FileDatastore(std::string dbName, Domain& domain, FEM_ObjectBroker& broker);
    ~FileDatastore() override;

    int commitState(int commitTag) override;
    int restoreState(int commitTag) override;

    int sendID(int dbTag, int commitTag, const ID& id) override;
    int recvID(int dbTag, int commitTag, ID& id) override;
    int sendVector(int dbTag, int commitTag, const Vector& vector) override;
    int recvVector(int dbTag, int commitTag, Vector& vector) override;
    int sendMatrix(int dbTag, int commitTag, const Matrix& matrix) override;
    int recvMatrix(int dbTag, int commitTag, Matrix& matrix) override;
    int sendMsg(int dbTag, int commitTag, const Message& message) override;
    int recvMsg(int dbTag, int commitTag, Message& message) override;
    int recvMsgUnknownSize(int dbTag, int commitTag, Message& message) override;

    int createTable(const std::string& table, const std::vector<std::string>& columns) override;
    int insertData(const std::string& table, const std::vector<std::string>& columns, int commitTag,
                   const Vector& row) override;
    void closeTable(const std::string& table) override;
    int getData(const std::string&, int, Vector&) override { return 0; }

private:
    enum class Kind { ID, Matrix, Vector };
    class WholeState;

    bool holdsStates() override;
    std::string fileName(Kind kind, std::size_t count, int commitTag) const;
    std::string tableFileName(const std::string& table) const;
    FileDatastoreOutputFile* openFile(Kind kind, std::size_t count, int commitTag);
    bool closeFiles();
    template <class T>
    int send(Kind kind, int dbTag, int commitTag, std::span<const T> values, const char* operation);
    template <class T>
    int receive(Kind kind, int dbTag, int commitTag, std::span<T> values, const char* operation);

    std::string dbName;
    /// By commit tag first, so that the counter of database tags is the first to reach the disk.
    std::map<std::tuple<int, Kind, std::size_t>, FileDatastoreOutputFile> files;
    int currentCommitTag = -1;
    bool withinState = false;
    /// Whether a file without a digest has been found, and reported.
    bool reportedUnchecked = false;
    /// The tables that rows are being added to, by name.
    std::map<std::string, std::ofstream> tables;
};

} // namespace velmora
