/*
 * Checks that TextSettings::load fills its settings from a JSON file or refuses the file with one
 * clear error line. The tests start from the shipped file, edit a parsed copy, write it to a
 * scratch directory and load it back. Many of them walk TextSettings::fields(), the table that
 * ties a group and key in the file to a member, so a new row in the table is covered without a new
 * test. The ad network group is not part of that table walk and has its own tests and error cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "game/core/DataRoot.h"
#include "game/core/TextSettings.h"

namespace game {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

std::string dottedName(const TextSettings::Field& field) {
    return std::string(field.group) + "." + std::string(field.key);
}

// As messages quote it; appended, since GCC 12 sees a false overlap in "\"" + string.
std::string quotedName(const TextSettings::Field& field) {
    return std::string(1, '"').append(dottedName(field)).append(1, '"');
}

// Gives each test a scratch directory of its own, named after the test, and helpers to write a
// file there and load it.
class TextSettingsTest : public testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "TextSettingsTest" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        // Cleared before the test rather than after it, so files of an earlier run cannot leak in
        // and those of a failed run stay for inspection.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    static std::filesystem::path shippedPath() {
        return locateDataDirectory() / TextSettings::fileName;
    }

    // Parses the file anew on every call, so a test may edit its copy without touching another's.
    static json shipped() {
        std::ifstream in(shippedPath());
        return json::parse(in);
    }

    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto path = dir / name;
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before a caller loads the file.
        std::ofstream(path) << text;
        return path;
    }

    // Loads `text` written to a file named `name`, expecting a failure; returns the file and
    // the error line.
    std::pair<std::filesystem::path, std::string> loadBroken(const std::string& name,
                                                             const std::string& text) const {
        const auto path = write(name, text);
        std::string error;
        // An EXPECT, because the fatal ASSERT macros need a function returning void. If the load
        // succeeds, the test fails here and goes on with whatever `error` holds.
        EXPECT_FALSE(TextSettings::load(path, error).has_value());
        return {path, error};
    }
};

TEST_F(TextSettingsTest, ShippedFileFillsEverySetting) {
    std::string error;
    const auto settings = TextSettings::load(shippedPath(), error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_TRUE(error.empty());
    // `member` is a pointer to a string member of the settings, so one loop reaches every field in
    // the table.
    for (const auto& field : TextSettings::fields()) {
        EXPECT_FALSE(((*settings).*field.member).empty()) << dottedName(field);
    }
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(settings->EMAIL_LINK.rfind("mailto:", 0), 0u) << "the support link opens mail";
    // Players get our sponsor cards, filled after a short wait, with no consent step.
    EXPECT_TRUE(settings->adNetwork.fill);
    EXPECT_TRUE(settings->adNetwork.sponsorCards);
    EXPECT_FALSE(settings->adNetwork.consentRequired);
    EXPECT_FALSE(settings->adNetwork.consentFails);
    EXPECT_FALSE(settings->adNetwork.failToShow);
    EXPECT_GT(settings->adNetwork.latencySeconds, 0.0);
    EXPECT_LE(settings->adNetwork.latencySeconds, 1.0);
}

TEST_F(TextSettingsTest, AdNetworkAnswersComeFromTheirOwnEntries) {
    json root = shipped();
    // Replaces the whole group. Each value differs from what the shipped file is held to above:
    // the flags are reversed and 2.5 lies beyond the limit of 1.0. A value that did not come from
    // this entry would therefore show.
    root["adNetwork"] = {{"fill", false},        {"latencySeconds", 2.5},
                         {"failToShow", true},   {"consentRequired", true},
                         {"consentFails", true}, {"sponsorCards", false}};
    std::string error;
    const auto settings = TextSettings::load(write("answers.json", root.dump()), error);
    ASSERT_TRUE(settings.has_value()) << error;
    EXPECT_EQ(settings->adNetwork, (platform::ads::AdNetworkSettings{.fill = false,
                                                                     .latencySeconds = 2.5,
                                                                     .failToShow = true,
                                                                     .consentRequired = true,
                                                                     .consentFails = true,
                                                                     .sponsorCards = false}));
}

TEST_F(TextSettingsTest, FieldTableNamesEachSettingOnce) {
    const auto fields = TextSettings::fields();
    std::set<std::string> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // insert reports false in `second` when the name is already in the set, so a repeated
        // group and key fails here.
        EXPECT_TRUE(names.insert(dottedName(fields[i])).second) << dottedName(fields[i]);
        // Compares each row with the ones before it. Two rows sharing a member would make one
        // setting overwrite the other, even with different names.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(fields[i].member, fields[j].member)
                << dottedName(fields[i]) << " and " << dottedName(fields[j]) << " share a member";
        }
    }
    // Six links, fifteen product ids, six ad units.
    EXPECT_EQ(fields.size(), 27u);
}

TEST_F(TextSettingsTest, EachSettingComesFromItsOwnEntry) {
    json root = shipped();
    for (const auto& field : TextSettings::fields()) {
        // Puts the field's own name into its value, so no two settings hold the same text and a
        // mix-up between entries shows.
        root[std::string(field.group)][std::string(field.key)] = "value of " + dottedName(field);
    }
    std::string error;
    const auto settings = TextSettings::load(write("unique.json", root.dump()), error);
    ASSERT_TRUE(settings.has_value()) << error;
    // These four name the member directly and so check the table's pairing from outside. The loop
    // below reaches the members through the table itself.
    EXPECT_EQ(settings->EMAIL_LINK, "value of links.EMAIL_LINK");
    EXPECT_EQ(settings->FB_GAME_SHARE_LINK, "value of links.FB_GAME_SHARE_LINK");
    EXPECT_EQ(settings->IAP_MEGACHEF_PACK, "value of products.IAP_MEGACHEF_PACK");
    EXPECT_EQ(settings->androidEcpmAdId, "value of adUnits.androidEcpmAdId");
    for (const auto& field : TextSettings::fields()) {
        EXPECT_EQ((*settings).*field.member, "value of " + dottedName(field));
    }
}

TEST_F(TextSettingsTest, MissingSettingIsNamedWithItsFile) {
    // One key is removed at a time from a fresh copy, so the error can only be about that field.
    for (const auto& field : TextSettings::fields()) {
        json root = shipped();
        root[std::string(field.group)].erase(std::string(field.key));
        const auto [path, error] = loadBroken(std::string(field.key) + ".json", root.dump());
        EXPECT_THAT(error, AllOf(HasSubstr(path.string()), HasSubstr(quotedName(field)),
                                 HasSubstr("missing")));
    }
}

TEST_F(TextSettingsTest, BrokenCopiesGiveAClearError) {
    // `text` is a function, so the shipped file is read and edited only when its case runs.
    // `expected` is a fragment of the error line, not the whole of it.
    struct Case {
        std::string name;
        std::function<std::string()> text;
        std::string expected;
    };
    // Turns an edit into a function that gives the edited file as text. The edit is moved into the
    // returned lambda, since the parameter itself is gone once this call ends.
    const auto edited = [](std::function<void(json&)> edit) {
        return [edit = std::move(edit)] {
            json root = shipped();
            edit(root);
            return root.dump();
        };
    };
    // Most cases change one thing in an otherwise good file. The repeated key and the truncated
    // text are written out by hand, because a parsed json object can hold neither. The latencies
    // -1 and 60 fall on either side of the accepted range of 0 to 10.
    const Case cases[] = {
        {"number", edited([](json& r) { r["products"]["IAP_GEMS2"] = 5; }),
         "field \"products.IAP_GEMS2\" is not a string"},
        {"empty", edited([](json& r) { r["adUnits"]["androidNativeId"] = ""; }),
         "field \"adUnits.androidNativeId\" is empty"},
        {"no-group", edited([](json& r) { r.erase("adUnits"); }), "group \"adUnits\" is missing"},
        {"group-array", edited([](json& r) { r["links"] = json::array(); }),
         "group \"links\" is not an object"},
        {"top-array", [] { return std::string("[1, 2]"); }, "the top level is not an object"},
        {"no-ad-network", edited([](json& r) { r.erase("adNetwork"); }),
         "group \"adNetwork\" is missing"},
        {"ad-answer-missing", edited([](json& r) { r["adNetwork"].erase("sponsorCards"); }),
         "group \"adNetwork\": sponsorCards is missing"},
        {"ad-answer-text", edited([](json& r) { r["adNetwork"]["fill"] = "yes"; }),
         "group \"adNetwork\": fill must be true or false"},
        {"ad-answer-misspelt", edited([](json& r) { r["adNetwork"]["sponsorCard"] = true; }),
         "group \"adNetwork\": unknown field \"sponsorCard\""},
        {"ad-latency-negative", edited([](json& r) { r["adNetwork"]["latencySeconds"] = -1; }),
         "latencySeconds must be from 0 to 10 seconds"},
        {"ad-latency-long", edited([](json& r) { r["adNetwork"]["latencySeconds"] = 60; }),
         "latencySeconds must be from 0 to 10 seconds"},
        {"repeated-key",
         [] { return std::string(R"({"links": {"FB_LINK": "a", "FB_LINK": "b"}})"); },
         "/links: key \"FB_LINK\" is given more than once"},
        {"truncated", [] { return std::string(R"({ "links": { "EMAIL_LINK": )"); },
         "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [path, error] = loadBroken(c.name + ".json", c.text());
        // The full path must be in the line as well, so that the reader knows which file to mend.
        EXPECT_THAT(error, AllOf(HasSubstr(path.string()), HasSubstr(c.expected)));
    }
}

TEST_F(TextSettingsTest, AbsentFileIsNamed) {
    const auto path = dir / "nowhere.json";
    std::string error;
    EXPECT_FALSE(TextSettings::load(path, error).has_value());
    // Compared whole: the bare file name first, then the full path, then the system's own reason.
    EXPECT_EQ(error,
              "nowhere.json: cannot be read from " + path.string() + ": No such file or directory");
}

// A FIFO would wait for a writer for ever; a directory used to abort the game.
TEST_F(TextSettingsTest, ANameThatIsNoRegularFileIsRefusedWithoutWaiting) {
    // A directory that itself bears the settings file's name. It sits one level down because the
    // FIFO below takes the same name in `dir`.
    const auto folder = dir / "folder" / TextSettings::fileName;
    std::filesystem::create_directories(folder);
    const auto fifo = dir / TextSettings::fileName;
    // Opening a FIFO to read blocks until a writer comes and none does here, so a load that opened
    // it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& [path, kind] : {std::pair{folder, "a directory"}, std::pair{fifo, "a FIFO"}}) {
        std::string error;
        EXPECT_FALSE(TextSettings::load(path, error).has_value());
        EXPECT_EQ(error, "settings.json: cannot be read from " + path.string() + ": it is " + kind +
                             ", not a regular file");
    }
}

}  // namespace
}  // namespace game
