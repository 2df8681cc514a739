#pragma once

#include "persistence/FE_Datastore.h"
#include "persistence/FileDatastoreOutputFile.h"
#include "persistence/SaveManifest.h"

#include <fstream>
#include <map>
#include <optional>

namespace velmora {

/// A datastore of binary files, one for each kind of record, size and commit tag: under the name
/// "model", an ID of 3 entries with commit tag 5 is kept in "model.IDs.3.5". A table is the text
/// file "model.<table>", which stays open for adding rows from its first row to its close; each row
/// reaches the file before `insertData` returns.
///
/// A save changes the files only once all of its records have been written, and reading changes
/// none. Each data file has its digest beside it; a file that does not match it is refused, so that
/// a damaged store is never read as good.
///
/// A save writes every record that its restore reads, and then, last, its manifest "model.save.5",
/// which lists those records file by file with their CRC-32 (see `SaveManifest`). The file of the
/// counter of database tags keeps the identity of the last save under each commit tag c, as the
/// record of the database tag -1 - c. A restore refuses a file that does not hold the records of
/// its manifest, a file that the manifest does not list, and a manifest that is missing or not that
/// of the last save: the files of two saves are never read as one. Where any save of the store has
/// a manifest, or its identity, every save must have one. A commit tag of which a store without
/// them keeps no identity and no manifest was saved before manifests; it is read unchecked, with a
/// warning.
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
    /// A table named as a data file, a digest, a manifest or a draft of one would write over it,
    /// and a name that climbs out of its folder could reach any of them.
    std::string ownFileOfTable(const std::string& table) const override;
    int getData(const std::string&, int, Vector&) override { return 0; }

private:
    class WholeState;

    static constexpr StoreFileKey counterFile{counterCommitTag, RecordKind::ID, 1};
    /// The records of the counter file that are the store's own: the counter and the identities.
    static bool isStoreRecord(const StoreFileKey& file, int dbTag) {
        return file == counterFile && dbTag <= counterDbTag;
    }
    static int identityDbTag(int commitTag) { return -1 - commitTag; }

    bool holdsStates() override;
    void reportUnreadableCounter(const char* operation, int commitTag) override;
    std::string fileName(const StoreFileKey& file) const;
    std::string manifestName(int commitTag) const;
    std::string tableFileName(const std::string& table) const;
    FileDatastoreOutputFile* openFile(const StoreFileKey& file);
    /// Writes what has changed, and the manifest of a save if there is one.
    bool closeFiles(const SaveManifest* manifest = nullptr);
    /// The manifest of the records that the save under way has written.
    SaveManifest manifestOfSave(int commitTag) const;
    /// A save that cannot be checked is either from before manifests, or one of which the store
    /// holds no file.
    enum class SaveCheck { refused, checked, unchecked, absent };
    /// Loads the files of the save under the commit tag, each checked against its manifest; a
    /// save without one, from before manifests, is not checked.
    SaveCheck loadSave(int commitTag);
    template <class... Parts>
    static SaveCheck refused(const Parts&... parts);
    template <class T>
    int send(RecordKind kind, int dbTag, int commitTag, std::span<const T> values,
             const char* operation);
    template <class T>
    int receive(RecordKind kind, int dbTag, int commitTag, std::span<T> values,
                const char* operation);

    std::string dbName;
    std::map<StoreFileKey, FileDatastoreOutputFile> files;
    int currentCommitTag = -1;
    bool withinState = false;
    /// While a save is restored whose files were checked against its manifest, its commit tag: a
    /// file that the manifest does not list is not read.
    std::optional<int> checkedSave;
    /// While a save is restored, its commit tag, and whether its first record was found.
    std::optional<int> restoredSave;
    std::optional<bool> foundFirstRecord;
    /// Whether a file without a digest, and a save without a manifest, have been found and
    /// reported.
    bool reportedUnchecked = false;
    bool reportedUnlisted = false;
    /// The tables that rows are being added to, by name.
    std::map<std::string, std::ofstream> tables;
};

} // namespace velmora
