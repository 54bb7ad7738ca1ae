/*
 * Checks how parseRecordTable turns a JSON document into a list of records and a list of error
 * lines. readDay reads one record, parseWeek binds it to the names used in messages, and the tests
 * compare both lists of the result. A bad field costs only that field, while a fault in the
 * document itself leaves no records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/core/RecordTable.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Day {
    std::string entry;
    int coins = 0;

    // Lets ElementsAre compare whole records, the position-based name included.
    bool operator==(const Day&) const = default;
};

Day readDay(const nlohmann::json& value, const std::string& entry,
            std::vector<std::string>& errors) {
    JsonRecordReader reader(value, entryContext("week.json", entry), errors);
    Day day{entry, reader.integer("coins")};
    reader.rejectUnknownFields();
    return day;
}

LoadedData<std::vector<Day>> parseWeek(std::string_view text) {
    return parseRecordTable(text, "week.json", "days", "day", readDay);
}

TEST(RecordTableTest, ReadsEachRecordInOrderNamedByItsPosition) {
    // The "x" in the second record is reported and reads as 0, while its neighbours keep 5 and 7.
    // Positions in names count from 1.
    const auto loaded = parseWeek(R"({"days": [{"coins": 5}, {"coins": "x"}, {"coins": 7}]})");
    EXPECT_THAT(loaded.data, ElementsAre(Day{"day 1", 5}, Day{"day 2", 0}, Day{"day 3", 7}));
    EXPECT_THAT(loaded.errors, ElementsAre("week.json: day 2: coins must be a 32-bit integer"));
}

struct BrokenWeek {
    const char* name;
    const char* text;
    std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test's suffix, so names must hold only letters, digits and underscores.
void PrintTo(const BrokenWeek& week, std::ostream* out) {
    *out << week.name;
}

class BrokenWeekTest : public testing::TestWithParam<BrokenWeek> {};

TEST_P(BrokenWeekTest, GivesItsLinesAndNoRecords) {
    const auto loaded = parseWeek(GetParam().text);
    EXPECT_THAT(loaded.data, IsEmpty());
    EXPECT_EQ(loaded.errors, GetParam().errors);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenWeekTest,
    testing::Values(BrokenWeek{"notAnObject", "[]", {"week.json: must be a JSON object"}},
                    BrokenWeek{"tableNotAnArray",
                               R"({"days": {"coins": 5}})",
                               {"week.json: days must be an array"}},
                    BrokenWeek{"fieldBesideTheTable",
                               R"({"days": [], "weeks": []})",
                               {"week.json: unknown field \"weeks\""}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace game
