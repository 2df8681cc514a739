#include "core/Words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace velmora {
namespace {

TEST(WordsTest, AWholeNumberIsReadAsUsersWriteIt) {
    const struct {
        std::string_view word;
        std::optional<int> value;
    } cases[] = {
        {"3", 3},
        {" 3", 3},
        {"\t3 ", 3},
        {"+3", 3},
        {" -3", -3},
        {"3.0", 3},
        {"3.", 3},
        {"-0.00", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"3x", std::nullopt},
        {"3 4", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {".0", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"- 3", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"2147483648.0", std::nullopt},
        {"-2147483649", std::nullopt},
    };
    for (const auto& [word, value] : cases)
        EXPECT_EQ(toInt(word), value) << '"' << word << '"';
}

TEST(WordsTest, ANumberIsReadWholeBetweenBlanks) {
    EXPECT_EQ(toDouble(" +1.5 "), 1.5);
    EXPECT_EQ(toDouble("-2e3"), -2000.0);
    EXPECT_EQ(toDouble("1.5x"), std::nullopt);
    EXPECT_EQ(toDouble(""), std::nullopt);
}

TEST(WordsTest, TheSecondPartOfAWordIsWhatFollowsItsFirstBlanks) {
    const struct {
        std::string_view word, part;
    } cases[] = {
        {"stressSensitivity 3", "3"}, {"stressSensitivity   3x  ", "3x"}, {" strain\t2 4", "2"},
        {"stressSensitivity", ""},    {"stressSensitivity ", ""},         {"", ""},
    };
    for (const auto& [word, part] : cases)
        EXPECT_EQ(secondPart(word), part) << '"' << word << '"';
}

TEST(WordsTest, AListOfTagsStopsAtAWordThatBeginsAsANumberOnlyForABadTag) {
    for (std::string_view word : {"3x", "2147483648", "-1.5", "+7", ".5"})
        EXPECT_TRUE(beginsAsNumber(word)) << word;
    for (std::string_view word : {"", "-", "abc", "-node", "all", "E"})
        EXPECT_FALSE(beginsAsNumber(word)) << word;
}

} // namespace
} // namespace velmora
