/*
 * Sends messages through the shared error stream and checks their number format, their copy in a
 * log file and their echo, which ErrorCapture collects.
 */
#include "support/Compare.h"
#include "support/ErrorCapture.h"

#include <fstream>

namespace velmora {
namespace {

TEST(StandardStream, WritesIntegersInFullAndDoublesToSixDigits) {
    ErrorCapture errors;
    report(12345678, ' ', 12345678.0, ' ', Vector{1, 2.5}, ID{4});
    EXPECT_EQ(errors.text(), "12345678 1.23457e+07 1 2.5 \n4 \n");
}

TEST(StandardStream, LogsToAFileWithOrWithoutEcho) {
    ErrorCapture errors;
    theErrorStream.setFile("messages.log");
    report("a");
    // Without echo, b reaches only the file, so the capture holds a alone, while appending leaves
    // both in the log.
    theErrorStream.setFile("messages.log", OpenMode::Append, false);
    report("b");
    EXPECT_EQ(errors.take(), "a");
    EXPECT_EQ(theErrorStream.setFile("missing/messages.log"), -1);
    EXPECT_TRUE(errors.contains("could not open file missing/messages.log"));

    std::string logged;
    std::getline(std::ifstream("messages.log"), logged);
    EXPECT_EQ(logged, "ab");
}

} // namespace
} // namespace velmora
