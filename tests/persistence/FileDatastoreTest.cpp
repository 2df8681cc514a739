/*
 * Tests a datastore that keeps records in files named by kind, size and commit tag, with a digest
 * beside each, and the manifest that lists the files of one save. The tests compare raw bytes
 * after sending, then plant old, damaged or altered files and expect reading and restoring to
 * accept or refuse them. Refused reads must leave the caller's values as they were. All fixture
 * tests share the directory "store", which is emptied for each.
 */
#include "persistence/FileDatastore.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "persistence/SaveManifest.h"
#include "persistence/StoreFiles.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/TextFiles.h"

#include <bit>
#include <cstdio>
#include <filesystem>

namespace velmora {
namespace {

template <class... Numbers>
std::string bytesOf(Numbers... numbers) {
    // Numbers are laid end to end in the machine's own byte order and sizes, without padding. The
    // fold has no starting value, so at least one argument is needed.
    return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
}

class FileDatastoreTest : public testing::Test {
protected:
    FileDatastoreTest() {
        std::filesystem::remove_all("store");
        std::filesystem::create_directory("store");
    }

    // Members are built in this order and before the constructor's body, so the capture already
    // listens while the store is made, and the store exists before its directory is emptied.
    ErrorCapture errors;
    Domain domain;
    FileDatastore store{"store/model", domain, theBroker()};
};

TEST_F(FileDatastoreTest, LaysOutItsFilesAsTagsAndPayloads) {
    store.sendID(9, 5, ID{0, 0});
    store.sendID(4, 5, ID{3, 4});
    store.sendID(9, 5, ID{1, 2});
    store.sendMatrix(2, 5, Matrix{{1, 2}, {3, 4}});
    store.sendVector(2, 6, Vector{0.5});
    // The first number is the highest tag in the file, 9; then come records of a tag and its
    // values. Sending tag 9 again replaced its record in place, which is why it still precedes tag
    // 4. Seven ints make the 28 bytes that the digest file states.
    EXPECT_EQ(readFile("store/model.IDs.2.5"), bytesOf(9, 9, 1, 2, 4, 3, 4));
    // Matrix values are stored column by column: 1, 3, 2, 4. Two ints and four doubles make 40
    // bytes.
    EXPECT_EQ(readFile("store/model.MATs.4.5"), bytesOf(2, 2, 1.0, 3.0, 2.0, 4.0));
    // Beside each, the CRC-32 of its bytes and their number.
    EXPECT_EQ(readFile("store/model.IDs.2.5.crc32"), "crc32 3f6e8e6b 28\n");
    EXPECT_EQ(readFile("store/model.MATs.4.5.crc32"), "crc32 8ce5696b 40\n");

    store.createTable("drift", {"time", "top"});
    store.insertData("drift", {}, 0, Vector{1, -0.25});
    EXPECT_EQ(readFile("store/model.drift"),
              "time\ttop\t\n1.0000000000000000e+00\t-2.5000000000000000e-01\t\n");
}

TEST_F(FileDatastoreTest, EveryRowReachesItsTableBeforeTheNextBegins) {
    const auto row = [this](const char* table, double value) {
        return store.insertData(table, {}, 0, Vector{value});
    };
    const std::string one = "1.0000000000000000e+00\t\n";
    const std::string two = "2.0000000000000000e+00\t\n";
    store.createTable("t", {"x"});
    EXPECT_EQ(row("t", 1), 0);
    EXPECT_EQ(readFile("store/model.t"), "x\t\n" + one);
    EXPECT_EQ(row("t", 2), 0);
    EXPECT_EQ(readFile("store/model.t"), "x\t\n" + one + two);

    // A table made again starts over; a closed one is found again, or made without a header.
    store.createTable("t", {"y"});
    EXPECT_EQ(row("t", 1), 0);
    EXPECT_EQ(readFile("store/model.t"), "y\t\n" + one);
    store.closeTable("t");
    std::filesystem::remove("store/model.t");
    EXPECT_EQ(row("t", 2), 0);
    EXPECT_EQ(readFile("store/model.t"), two);

    // Writes to this Linux device fail for want of space, so the table stands for a full disk. The
    // failure must be reported at the insert itself and must not disturb the other table.
    std::filesystem::create_symlink("/dev/full", "store/model.full");
    EXPECT_EQ(row("full", 1), -1);
    EXPECT_TRUE(errors.contains("FileDatastore::insertData - error writing to file: "));
    EXPECT_TRUE(errors.contains("store/model.full\n"));
    EXPECT_EQ(row("full", 2), -1);
    EXPECT_EQ(row("t", 1), 0);
    EXPECT_EQ(readFile("store/model.t"), two + one);
}

TEST_F(FileDatastoreTest, ReadsAFileWithoutADigestWhenItCouldHaveBeenWrittenSo) {
    // A stale header and two records.
    writeFile("store/model.IDs.2.1", bytesOf(0, 7, 1, 2, 8, 3, 4));
    ID values(2);
    EXPECT_EQ(store.recvID(8, 1, values), 0);
    EXPECT_EQ(store.recvID(9, 1, values), -1);
    EXPECT_EQ(values, (ID{3, 4}));
    // Writing one record also mends the header, from the stale 0 to 8, the highest tag present,
    // and keeps the other record.
    store.sendID(7, 1, ID{5, 6});
    EXPECT_TRUE(errors.contains("was written without digests and cannot be checked"));

    EXPECT_EQ(store.recvID(8, 2, values), -1);
    EXPECT_EQ(store.restoreState(2), -1);
    EXPECT_EQ(readFile("store/model.IDs.2.1"), bytesOf(8, 7, 5, 6, 8, 3, 4));
    // The count would also reveal a file created by the failed reads under commit tag 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("store"), {}), 2);

    // An incomplete record, two records of one tag, a header above every tag.
    int commitTag = 3;
    for (const std::string& damaged :
         {bytesOf(8, 7, 1, 2, 8, 3), bytesOf(7, 7, 1, 2, 7, 3, 4), bytesOf(9, 7, 1, 2, 8, 3, 4)}) {
        const std::string name = "store/model.IDs.2." + std::to_string(++commitTag);
        writeFile(name, damaged);
        // The record with tag 7 is complete in all three files, yet the read must fail, since
        // damage anywhere condemns the file. A header below the highest tag was accepted earlier;
        // one above it is not.
        EXPECT_EQ(store.recvID(7, commitTag, values), -1);
        EXPECT_TRUE(errors.contains("FileDatastore - the file "));
        EXPECT_TRUE(errors.contains(name));
        EXPECT_TRUE(errors.contains("; the store is damaged\n"));
        EXPECT_EQ(values, (ID{3, 4}));
    }
}

TEST_F(FileDatastoreTest, NeverHandsOutATagThatTheStoreMayHold) {
    const int stored = store.getDbTag() + 1000;
    // The file is planted after the store has already handed out a tag, so the commit has to take
    // account of what is on disk.
    writeFile("store/model.IDs.1.0", bytesOf(0, 0, stored));
    domain.addNode(std::make_unique<Node>(1, 1, 0.0));
    ASSERT_EQ(store.commitState(3), 3);
    EXPECT_GT(domain.getNode(1)->getDbTag(), stored);

    const int handedOut = store.getDbTag();
    ASSERT_EQ(store.restoreState(3), 0);
    // Restoring an older state must not wind the tag counter back, or new objects could overwrite
    // records in use.
    EXPECT_GT(store.getDbTag(), handedOut);
}

TEST_F(FileDatastoreTest, RefusesAFileThatTheManifestOfTheSaveDoesNotList) {
    domain.addNode(std::make_unique<Node>(1, 1, 0.0));
    ASSERT_EQ(store.commitState(1), 1);
    // Restoring first shows that the save is sound, so the later refusal comes from the changed
    // manifest.
    ASSERT_EQ(store.restoreState(1), 0);

    // A manifest without the last file, under the identity that the store keeps.
    auto entries = SaveManifest::parse(readFile("store/model.save.1"))->getEntries();
    ASSERT_GT(entries.size(), 1u);
    entries.pop_back();
    const SaveManifest shorter(1, entries);
    writeFile("store/model.save.1", shorter.text());
    // A second datastore on the same files records the identity, cast bit for bit because an ID
    // holds signed ints.
    FileDatastore("store/model", domain, theBroker())
        .sendID(-2, 0, ID{std::bit_cast<int>(shorter.getIdentity())});

    EXPECT_LT(store.restoreState(1), 0);
    EXPECT_TRUE(errors.contains(" is not one of the save under commit tag 1: its manifest "));
    EXPECT_TRUE(errors.contains("store/model.save.1 does not list it; the store is damaged\n"));
}

TEST(SaveManifestTest, ReadsBackWhatItWritesAndNothingElse) {
    // Record ranges include both ends: {0, 0} and {2, 5} are written as 0,2-5, and {0, 9} gives
    // ten records.
    const SaveManifest manifest(3, {{{0, RecordKind::ID, 1}, {{0, 0}, {2, 5}}, 0x12ab},
                                    {{3, RecordKind::Vector, 6}, {{0, 9}}, 0xffffffff}});
    const std::string text = manifest.text();
    EXPECT_TRUE(text.starts_with("manifest 1\ncommit 3\nfile IDs 1 0 0,2-5 000012ab\n"
                                 "file VECs 6 3 0-9 ffffffff\nsave "));
    const auto read = SaveManifest::parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(), text);
    EXPECT_EQ(read->getIdentity(), manifest.getIdentity());
    EXPECT_EQ(read->find({3, RecordKind::Vector, 6})->records().size(), 10u);
    EXPECT_EQ(read->find({3, RecordKind::Vector, 7}), nullptr);

    // A line of a file that no save writes, in a manifest whose identity and digest match.
    const auto withFile = [](const std::string& line) {
        // The identity covers only the file lines, while the digest covers everything before it.
        // Both are computed afresh, so a refusal can only be due to the line under test.
        const std::string files = line + "\n";
        char identity[16];
        std::snprintf(
            identity, sizeof identity, "%08lx",
            static_cast<unsigned long>(storeFiles::crc32Of(std::as_bytes(std::span(files)))));
        const std::string lines = "manifest 1\ncommit 0\n" + files + "save " + identity + "\n";
        return SaveManifest::parse(lines + storeFiles::digestOf(std::as_bytes(std::span(lines))));
    };
    // A well-formed line must pass, or the refusals below would prove nothing.
    EXPECT_TRUE(withFile("file IDs 1 0 0 000012ab"));
    // Ranges must ascend without reversal or repetition, numbers must fit a non-negative int
    // (2147483648 is one too many), and the checksum needs all eight digits.
    for (const char* line :
         {"file IDs 1 0 2-5,0 000012ab", "file IDs 1 0 5-2 000012ab", "file IDs 1 0 0,0 000012ab",
          "file IDs 2147483648 0 0 000012ab", "file IDs 1 0 -1 000012ab", "file IDs 1 0  000012ab",
          "file IDs 1 0 0 12ab", "file BITs 1 0 0 000012ab", "file IDs 1 -1 0 000012ab",
          "file IDs 1 0 0 000012ab extra"})
        EXPECT_FALSE(withFile(line)) << line;
    std::string changed = text;
    // The result, 3-5, is still a valid range, so only the checksums can reveal the change.
    changed[text.find("2-5")] = '3';
    EXPECT_FALSE(SaveManifest::parse(changed));
    EXPECT_FALSE(SaveManifest::parse(text.substr(0, text.size() - 1)));
}

} // namespace
} // namespace velmora
