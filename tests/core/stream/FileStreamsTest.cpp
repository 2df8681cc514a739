/*
 * Writes small files, in-memory tables and queued messages through each kind of output stream,
 * then compares the exact text or bytes that come out. The single-stream tests go through tags,
 * attributes and rows, and check which failures are reported. The shared-file tests pair a primary
 * stream with a copy over two connected channels, where whatever the copy sends has to be queued
 * before the primary reads it. Files are written under fixed relative names in the working
 * directory.
 */
#include "core/stream/DatabaseStream.h"
#include "core/stream/TableStore.h"
#include "core/stream/file/BinaryFileStream.h"
#include "core/stream/file/DataFileStream.h"
#include "core/stream/file/FileStream.h"
#include "core/stream/file/XmlFileStream.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "support/ErrorCapture.h"
#include "support/QueueChannel.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <bit>

namespace velmora {
namespace {

/// What follows the four header lines.
std::string xmlBody(const std::string& name) {
    // The marker ends the last header line, and 7 is its length with the newline, so the body
    // starts at the first character of the next line.
    const std::string text = readFile(name);
    return text.substr(text.find(".xsd\">\n") + 7);
}

// The old content is gone once the file is set, while the write after close() adds to the
// description instead of replacing it. Fixed notation also applies to an integer sent with <<, so
// 42 becomes 42.000000, whereas the attribute keeps all eight digits of 12345678.
TEST(FileStream, IndentsItsDescriptionAndAppendsAfterClosing) {
    writeFile("text.out", "old");
    FileStream stream;
    stream.setFile("text.out");
    stream.tag("Node");
    stream.attr("tag", 12345678);
    stream.tag("Disp");
    stream.attr("dof", 1);
    stream.endTag();
    stream.endTag();
    stream.close();
    EXPECT_EQ(stream.write(Vector{1, 2.5}), 0);
    stream.setFloatField(FloatField::Fixed);
    stream << 42 << "\n";
    EXPECT_EQ(readFile("text.out"), "Node\ntag = 12345678\nDisp\n  dof = 1\n1 2.5 \n\n42.000000\n");
}

// The tag and the empty row leave nothing in the file. Precision counts significant digits in the
// general format, so 3 gives 3.14, but digits after the point in the scientific one, so 1 gives
// 3.1e+00.
TEST(DataFileStream, WritesRowsInItsFormat) {
    const std::pair<DataFileFormat, const char*> cases[] = {
        {{}, "3.14159 0.5\n1\n"},
        {{.commaSeparated = true, .precision = 3}, "3.14,0.5\n1\n"},
        {{.closeAfterRow = true, .precision = 1, .scientific = true}, "3.1e+00 5.0e-01\n1.0e+00\n"},
    };
    for (const auto& [format, expected] : cases) {
        DataFileStream stream("data.out", OpenMode::Overwrite, format);
        stream.tag("Data");
        for (const Vector& row : {Vector{3.14159265, 0.5}, Vector(), Vector{1}})
            EXPECT_EQ(stream.write(row), 0);
        // Rows may still sit in the stream's buffer here, as the stream is open. With
        // closeAfterRow they must be in the file without a flush, so that case is read directly.
        if (!format.closeAfterRow)
            FileOutputStream::flushAll();
        EXPECT_EQ(readFile("data.out"), expected);
    }
}

TEST(FileStreams, AnUnwritableFileFailsWithOneMessage) {
    // The first name cannot be opened, since its directory is missing. On Linux /dev/full does
    // open, and fails only when bytes are actually written to it.
    for (const char* name : {"no/such/directory", "/dev/full"}) {
        FileStream text;
        DataFileStream data;
        XmlFileStream xml;
        BinaryFileStream binary;
        for (FileOutputStream* stream :
             std::array<FileOutputStream*, 4>{&text, &data, &xml, &binary}) {
            ErrorCapture errors;
            stream->setFile(name);
            // A short row could stay in the buffer and fail only at a later flush. Ten thousand
            // values are meant to overflow it, so that this very write returns -1.
            const Vector longerThanTheBuffer(10000);
            EXPECT_EQ(stream->write(longerThanTheBuffer), -1);
            EXPECT_EQ(stream->write(Vector{1}), -1);
            stream->close();
            EXPECT_TRUE(errors.contains(name));
            // Two failed writes and a close follow the one setFile, yet a single newline is
            // captured: the failure is told once and later calls fail silently.
            EXPECT_EQ(std::ranges::count(errors.text(), '\n'), 1) << errors.text();
        }
    }
}

TEST(XmlFileStream, NestsEscapesAndCompletesTheDocument) {
    {
        XmlFileStream xml("a.xml");
        xml.tag("NodeOutput");
        xml.attr("nodeTag", 1);
        xml.attr("note", "\"a\" & b");
        // A tag given with text is complete at once and needs no endTag(). Only NodeOutput and Cut
        // are open below, so the third endTag() has nothing to close and returns -1.
        xml.tag("ResponseType", "U<X>");
        xml.tag("Cut");
        xml << "<\n";
        xml.endTag();
        xml.endTag();
        EXPECT_EQ(xml.endTag(), -1);
        // Data is left open on purpose: the end of the scope destroys the stream, which has to
        // close both Data and the root element before the file is read.
        xml.tag("Data");
        xml.write(Vector{0.1, 0.002});
        xml.write(Vector{0.2, 0.004});
    }
    EXPECT_EQ(xmlBody("a.xml"), "    <NodeOutput nodeTag=\"1\" note=\"&quot;a&quot; &amp; b\">\n"
                                "        <ResponseType>U&lt;X&gt;</ResponseType>\n"
                                "        <Cut/>\n&lt;\n"
                                "    </NodeOutput>\n"
                                "    <Data>\n"
                                "        0.1 0.002 \n"
                                "        0.2 0.004 \n"
                                "        </Data>\n"
                                "</Velmora>\n");
}

TEST(BinaryFileStream, ConvertsToTextAndBack) {
    // The first byte of this value is that of a row end.
    const double awkward = std::bit_cast<double>(0x3FF000000000000AULL);
    // Text other than a row end is dropped, and a number takes eight bytes, lowest first. Two
    // numbers and the newline make 17 bytes, a length that must be passed explicitly because the
    // expected string holds zeros.
    BinaryFileStream stream("rows.bin");
    stream << "dropped" << 1.0 << 2.0 << "\n";
    EXPECT_EQ(readFile("rows.bin"), std::string("\0\0\0\0\0\0\xF0\x3F\0\0\0\0\0\0\0\x40\n", 17));
    // A reader that looked for newline bytes would cut this row inside its first number, so the
    // conversion must step over whole eight-byte values before it looks for a row end.
    stream.write(Vector{awkward, awkward});
    stream.write(Vector{0.123456789, -1e-20});

    const std::string text = "1 2\n1 1\n0.123457 -1e-20\n";
    ASSERT_EQ(binaryToText("rows.bin", "rows.txt"), 0);
    EXPECT_EQ(readFile("rows.txt"), text);

    // Commas, tabs, repeated blanks, a plus sign, CRLF endings, blank lines and a missing last
    // newline are all accepted. The blank lines make no rows, so the same three rows come back.
    writeFile("loose.txt", "1,2\r\n\n \r\n+1\t1.0\n0.123457,  -1e-20");
    ASSERT_EQ(textToBinary("loose.txt", "loose.bin"), 0);
    ASSERT_EQ(binaryToText("loose.bin", "loose.txt"), 0);
    EXPECT_EQ(readFile("loose.txt"), text);
}

TEST(BinaryFileStream, UnfitInputLeavesTheOutputAlone) {
    ErrorCapture errors;
    writeFile("kept", "kept");
    writeFile("words.txt", "1 2\n3 abc\n");
    // One whole value and its row end, then three bytes that are too few for another value.
    writeFile("cut.bin", std::string(8, 'x') + "\nxxx");
    EXPECT_EQ(textToBinary("missing", "kept"), -1);
    EXPECT_EQ(binaryToText("missing", "kept"), -1);
    EXPECT_EQ(textToBinary("words.txt", "kept"), -1);
    EXPECT_EQ(binaryToText("cut.bin", "kept"), -1);
    // Input and output are the same file here, which must be refused before the output is opened
    // for writing, or the input would be lost.
    EXPECT_EQ(binaryToText("kept", "kept"), -1);
    EXPECT_EQ(readFile("kept"), "kept");
    EXPECT_TRUE(errors.contains("abc is not a number, in line 2"));
}

// Keeps what a DatabaseStream stores in memory. The table name is ignored, so a second table's
// columns replace the first's, and a row stored under a record number already used replaces the
// earlier one.
struct Table final : TableStore {
    int createTable(const std::string&, const std::vector<std::string>& names) override {
        columns = names;
        return 0;
    }
    int insertData(const std::string&, const std::vector<std::string>&, int record,
                   const Vector& row) override {
        rows[record] = row;
        return 0;
    }
    std::vector<std::string> columns;
    std::map<int, Vector> rows;
};

TEST(DatabaseStream, TakesItsColumnsFromTheFirstRow) {
    const auto table = std::make_shared<Table>();
    DatabaseStream described(table, "t");
    described.tag("ResponseType", "time");
    described.tag("ResponseType", "N");
    EXPECT_EQ(described.write(Vector{1, 2}), 0);
    EXPECT_EQ(described.write(Vector{3, 4}), 0);
    EXPECT_EQ(table->columns, (std::vector<std::string>{"time", "N"}));
    // Records count from 0, so the second row is record 1.
    EXPECT_EQ(table->rows.at(1), (Vector{3, 4}));

    ErrorCapture errors;
    EXPECT_EQ(described.write(Vector{1}), -1);
    EXPECT_TRUE(errors.contains("\n2 1\n"));
    // With no tags to name them, columns are named by their position, counting from 1.
    EXPECT_EQ(DatabaseStream(table, "u").write(Vector{1}), 0);
    EXPECT_EQ(table->columns, std::vector<std::string>{"column1"});
}

/// A primary and one copy. The copy always goes first, since nothing here can wait.
template <class Stream>
struct TwoProcesses {
    // The primary sends itself first, so that its message is already queued when the copy
    // receives. Each side uses the channel named after the other.
    explicit TwoProcesses(const char* name) : primary(name) {
        toCopy.connect(toPrimary);
        EXPECT_EQ(primary.sendSelf(0, toCopy), 0);
        EXPECT_EQ(copy.recvSelf(0, toPrimary, theBroker()), 0);
    }
    void setOrders(const ID& primaryOrder, const ID& copyOrder) {
        EXPECT_EQ(copy.setOrder(copyOrder), 0);
        EXPECT_EQ(primary.setOrder(primaryOrder), 0);
    }
    void write(const Vector& primaryRow, const Vector& copyRow) {
        EXPECT_EQ(copy.write(copyRow), 0);
        EXPECT_EQ(primary.write(primaryRow), 0);
        primary.close();
    }
    // Declared before the streams, so the channels are destroyed after the streams that were given
    // them.
    QueueChannel toCopy, toPrimary;
    Stream primary, copy;
};

TEST(SharedFileStream, MergesRowsByColumnGroup) {
    TwoProcesses<DataFileStream> data("merged.out");
    // Columns come out by ascending number. Column 1 is in both orders and the copy's 20 replaces
    // the primary's 2, while the primary's two entries for column 4 are both kept.
    data.setOrders({0, 1, 4, 4}, {1, 2});
    data.write({1, 2, 3, 4}, {20, 30});
    EXPECT_EQ(readFile("merged.out"), "1 20 30 3 4 \n");

    TwoProcesses<DataFileStreamAdd> sum("summed.out");
    // Here shared columns are added: 1 + 10 in column 0 and 3 + 30 in column 3, while column 1 has
    // only the primary's 2.
    sum.setOrders({0, 1, 3}, {0, 3});
    sum.write({1, 2, 3}, {10, 30});
    EXPECT_EQ(readFile("summed.out"), "11 2 33 \n");

    ErrorCapture errors;
    TwoProcesses<BinaryFileStream> binary("merged.bin");
    binary.setOrders({1}, {0});
    binary.write({1}, {2});
    binaryToText("merged.bin", "merged.txt");
    EXPECT_EQ(readFile("merged.txt"), "2 1\n");

    // The negative column travels with the copy's order, and it is the primary that fails on
    // reading it, naming process 1.
    binary.copy.setOrder({2, -1});
    EXPECT_EQ(binary.primary.setOrder({0}), -1);
    EXPECT_TRUE(errors.contains("failed to recv column data for process: 1"));
}

TEST(SharedFileStream, MergesXmlDescriptions) {
    TwoProcesses<XmlFileStream> xml("merged.xml");
    xml.setOrders({0, 2}, {0, 1});
    const auto describe = [](VLM_Stream& stream, const char* node) {
        stream.tag("Time", node);
        stream.tag("Node");
        stream.tag("Name", node);
        stream.endTag();
    };
    describe(xml.primary, "two");
    describe(xml.copy, "one");
    // The orders are given again once both sides have described their columns. Descriptions then
    // merge like rows: one Time for shared column 0, the copy's Node for column 1, and the
    // primary's for column 2.
    xml.setOrders({0, 2}, {0, 1});
    xml.primary.tag("Data");
    xml.write({0.5, 2}, {0.5, 1});
    EXPECT_EQ(xmlBody("merged.xml"), "    <Time>two</Time>\n"
                                     "<Node>\n    <Name>one</Name>\n</Node>\n"
                                     "    <Node>\n        <Name>two</Name>\n    </Node>\n"
                                     "    <Data>\n        0.5 1 2 \n        </Data>\n</Velmora>\n");
    EXPECT_NE(readFile("merged.xml.1"), "");
}

} // namespace
} // namespace velmora
