/*
 * Feeds app::parseCommandLine lists of arguments, without a program name in front, and checks the
 * result it returns: an error text beside the options it read. Tests of accepted lines mostly
 * require an empty error first and then compare the options one by one. Lines that must be refused
 * sit in one table, where a piece of the expected error text is looked for in the real one. The
 * tests share no variables, and the accepted lines and the table support each other: a limit
 * accepted in one place is often refused one step further in the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    const auto r = app::parseCommandLine({"--headless", "--screenshot", "out.png", "--scene",
                                          "Sandbox", "--seconds", "2.5", "--save-dir", "/tmp/s",
                                          "--size", "1280x720", "--verbose", "--daily-debug"});
    // Stops the test when the line is refused, before screenshot, scene and saveDir are
    // dereferenced below.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.screenshot->string(), "out.png");
    EXPECT_EQ(*r.options.scene, "Sandbox");
    EXPECT_DOUBLE_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.saveDir->string(), "/tmp/s");
    // The one argument "1280x720" is split at the x: 1280 becomes the width and 720 the height.
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_TRUE(r.options.dailyDebug);
    // A second parse without --daily-debug shows that the option is off unless asked for, so the
    // true above came from the argument.
    EXPECT_FALSE(app::parseCommandLine({"--headless"}).options.dailyDebug);
}

TEST(CommandLine, ReadsTheWindowsMeasuringRun) {
    const auto r = app::parseCommandLine(
        {"--tour", "--resize-storm", "900", "--seed", "3", "--size", "2560x1440", "--stats"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.tour);
    EXPECT_EQ(r.options.resizeStorm, 900);
    EXPECT_TRUE(r.options.stats);
    EXPECT_TRUE(r.options.sizeGiven);
    EXPECT_EQ(r.options.width, 2560);
    // With no arguments sizeGiven stays false, which lets a size that was asked for be told from
    // the width and height the options start with.
    EXPECT_FALSE(app::parseCommandLine({}).options.sizeGiven);
}

TEST(CommandLine, StartTakesARestaurantAndALevelAndTapsAndWaitsComeInOrder) {
    // --start takes the two arguments after it, here 3 as the restaurant and 12 as the level.
    const auto r = app::parseCommandLine({"--headless", "--start", "3", "12", "--tap", "Canvas/A",
                                          "--wait", "2.5", "--tap", "Canvas/B"});
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.options.start);
    EXPECT_EQ(r.options.start->restaurant, 3);
    EXPECT_EQ(r.options.start->level, 12);
    using Step = app::Options::ScriptStep;
    // Taps and waits go into one list in the order given, because a wait means something only
    // between its neighbours. A tap is a path with 0.0 seconds and a wait is an empty path with
    // its seconds, so the wait of 2.5 stands second, between Canvas/A and Canvas/B.
    EXPECT_EQ(r.options.script,
              (std::vector<Step>{{"Canvas/A", 0.0}, {"", 2.5}, {"Canvas/B", 0.0}}));
}

TEST(CommandLine, TakesUpToADayOfSeconds) {
    // Both ends of the range are accepted: 86400 is 24 x 60 x 60, and 0 is the least a wait may
    // be. The table of refusals holds 86400.5 and -1, just outside them.
    const auto r = app::parseCommandLine({"--headless", "--seconds", "86400", "--wait", "0"});
    ASSERT_EQ(r.error, "");
    EXPECT_DOUBLE_EQ(r.options.seconds, 86400.0);
    // A wait of 0 still makes a step of its own and is not dropped from the script.
    EXPECT_EQ(r.options.script, (std::vector<app::Options::ScriptStep>{{"", 0.0}}));
}

TEST(CommandLine, ValidateDataTakesAnOptionalFolder) {
    // Without a folder the option is stored as an empty path, which stands for "asked for, no
    // folder named".
    EXPECT_EQ(app::parseCommandLine({"--validate-data"}).options.validateData,
              std::filesystem::path{});
    EXPECT_EQ(app::parseCommandLine({"--validate-data", "/tmp/d"}).options.validateData,
              std::filesystem::path("/tmp/d"));
    // The argument after --validate-data begins with two dashes, so it is read as the next option
    // and not as the folder: the path stays empty and verbose is still switched on.
    const auto r = app::parseCommandLine({"--validate-data", "--verbose"});
    EXPECT_EQ(r.options.validateData, std::filesystem::path{});
    EXPECT_TRUE(r.options.verbose);
}

TEST(CommandLine, SaveCopiesTakeTheirFileAndAtMostASaveFolder) {
    // The file name holds a space but is a single argument, so it must arrive whole.
    const auto exported =
        app::parseCommandLine({"--export-save", "my save.sqlite3", "--save-dir", "/tmp/s"});
    ASSERT_EQ(exported.error, "");
    EXPECT_EQ(exported.options.exportSave, std::filesystem::path("my save.sqlite3"));
    EXPECT_FALSE(exported.options.importSave);
    // A lone "-" is a value here and not an unknown option, although it starts with a dash; it is
    // kept as the path "-".
    const auto imported = app::parseCommandLine({"--verbose", "--import-save", "-"});
    ASSERT_EQ(imported.error, "");
    EXPECT_EQ(imported.options.importSave, std::filesystem::path("-"));
}

TEST(CommandLine, RefusesWhatItCannotUnderstand) {
    // Each row pairs an argument list with text its error must contain. The rows cover missing
    // values, values out of range or badly formed, and options that cannot go together. Limits are
    // tried from both sides where there are two: --levels is refused at 0 and at 121. The seed
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number can hold.
    // A new rule of the parser needs a row here.
    const struct {
        std::vector<std::string> args;
        // May be just the start of the message: the row for "soon" spells out the range and the
        // bad value, while the one for "-1" stops after "takes a number".
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"},
         "--seconds takes a number of seconds from 0 to 86400, not \"soon\""},
        {{"--seconds", "-1"}, "--seconds takes a number"},
        // Each would overflow the runner's frame count or an int.
        {{"--seconds", "inf"}, "--seconds takes a number"},
        {{"--seconds", "nan"}, "--seconds takes a number"},
        {{"--seconds", "86400.5"}, "--seconds takes a number"},
        {{"--seconds", "4e7"}, "--seconds takes a number"},
        {{"--headless", "--wait", "inf"}, "--wait takes a number"},
        {{"--headless", "--wait", "1e9"}, "--wait takes a number"},
        {{"--frames", "0"}, "--frames takes a whole number above 0"},
        {{"--frames", "99999999999"}, "--frames takes a whole number above 0"},
        {{"--size", "99999999999x64"}, "--size takes WIDTHxHEIGHT"},
        {{"--start", "99999999999", "1"}, "--start takes a restaurant and a level number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--size", "12x"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT"},
        {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
        {{"--start", "1"}, "--start needs a value"},
        {{"--start", "one", "2"}, "--start takes a restaurant and a level number, not \"one 2\""},
        {{"--start", "1", "0"}, "--start takes a restaurant and a level number"},
        {{"--start", "1", "1", "--scene", "Sandbox"}, "--start and --scene cannot go together"},
        {{"--tap", "Canvas/A"}, "--tap and --wait need --headless"},
        {{"--headless", "--wait", "soon"}, "--wait takes a number"},
        {{"--headless", "--autoplay", "1", "1", "--levels", "0"}, "--levels takes a whole number"},
        {{"--headless", "--autoplay", "1", "1", "--levels", "121"}, "--levels takes a whole"},
        {{"--headless", "--levels", "5"}, "--levels goes with --autoplay R L"},
        {{"--headless", "--frame-log", "f.tsv"}, "--frame-log goes with the window"},
        {{"--frame-log"}, "--frame-log needs a value"},
        {{"--campaign"}, "--campaign plays alone and headless"},
        {{"--headless", "--campaign", "--start", "1", "1"}, "--campaign plays alone"},
        {{"--headless", "--campaign", "--policy", "greedy"}, "--policy takes balanced, kitchen"},
        {{"--headless", "--policy", "none"}, "--policy goes with --campaign"},
        {{"--headless", "--upgrades", "Aquarium_1=1"}, "--upgrades goes with --autoplay R L"},
        {{"--headless", "--autoplay", "1", "1", "--upgrades", "Sofa_1=1"}, "--upgrades takes"},
        {{"--headless", "--autoplay", "1", "1", "--upgrades", "Aquarium_5=1"}, "--upgrades takes"},
        {{"--headless", "--autoplay", "1", "1", "--upgrades", "FryUpgrade=4"}, "--upgrades takes"},
        {{"--headless", "--autoplay", "1", "1", "--upgrades", "FryUpgrade"}, "--upgrades takes"},
        {{"--headless", "--autoplay", "1", "1", "--upgrades", "FryUpgrade=2,"}, "--upgrades takes"},
        {{"--headless", "--tour"}, "--tour, --resize-storm and --stats are for the window"},
        {{"--headless", "--stats"}, "--tour, --resize-storm and --stats are for the window"},
        {{"--resize-storm", "0"}, "--resize-storm takes a whole number above 0"},
        {{"--tour", "--start", "1", "1"}, "--tour plays alone"},
        {{"--export-save"}, "--export-save needs a value"},
        {{"--import-save", "a", "--headless"}, "--export-save and --import-save go alone"},
        {{"--export-save", "a", "--autoplay", "1", "1"}, "--export-save and --import-save go"},
        {{"--export-save", "a", "--import-save", "b"}, "--export-save and --import-save go"},
        {{"--replay", "a.replay.jsonl"}, "--replay plays its level alone and headless"},
        {{"--headless", "--replay", "a", "--autoplay", "1", "1"}, "--replay plays its level"},
        {{"--headless", "--replay"}, "--replay needs a value"},
        {{"--headless", "--dump-state", "out.json"}, "--dump-state goes with --replay FILE"},
    };
    for (const auto& c : cases) {
        const auto r = app::parseCommandLine(c.args);
        // A line accepted by mistake fails here too, since its error is empty and no text in the
        // table is. The arguments are printed because every row shares this one check, and the
        // loop goes on after a failure.
        EXPECT_NE(r.error.find(c.error), std::string::npos)
            << testing::PrintToString(c.args) << ": " << r.error;
    }
}

}  // namespace

namespace {

TEST(CommandLine, ReplayTakesAFileAndWhereToWriteTheState) {
    // --headless has to be here: the table above refuses --replay without it, and --dump-state
    // without --replay.
    const auto r = app::parseCommandLine(
        {"--headless", "--replay", "r1-l2.replay.jsonl", "--dump-state", "state.json"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.replay, std::filesystem::path("r1-l2.replay.jsonl"));
    EXPECT_EQ(r.options.dumpState, std::filesystem::path("state.json"));
}

TEST(CommandLine, CampaignTakesASeedAndAPolicy) {
    // "none" is a policy that is accepted, while the table above refuses "greedy"; like a replay,
    // a campaign is refused without --headless.
    const auto r =
        app::parseCommandLine({"--headless", "--campaign", "--seed", "4", "--policy", "none"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.campaign);
    EXPECT_EQ(r.options.seed, 4u);
    EXPECT_EQ(r.options.policy, "none");
}

TEST(CommandLine, UpgradesTakeKitchenAndInteriorKeysWithTheirLevels) {
    // Commas part the entries and an equals sign parts each key from its level, so "Plants_3=0"
    // becomes the pair Plants_3 and 0.
    const auto r = app::parseCommandLine(
        {"--headless", "--autoplay", "3", "4", "--upgrades", "TeaUpgrade=3,Plants_3=0,TV_4=2"});
    ASSERT_EQ(r.error, "");
    // A vector of pairs compares in order, so the entries must come out as they were typed. The
    // level 0 has to survive as an entry and not be taken for "nothing given".
    const std::vector<std::pair<std::string, int>> expected{
        {"TeaUpgrade", 3}, {"Plants_3", 0}, {"TV_4", 2}};
    EXPECT_EQ(r.options.upgrades, expected);
}

TEST(CommandLine, AutoplayAlsoPlaysInAWindowToWatch) {
    const auto r = app::parseCommandLine({"--autoplay", "2", "5", "--seed", "3"});
    ASSERT_EQ(r.error, "");
    // Autoplay is accepted without --headless, where --campaign and --replay are refused.
    EXPECT_FALSE(r.options.headless);
    ASSERT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.autoplay->restaurant, 2);
    EXPECT_EQ(r.options.autoplay->level, 5);
    // Without --levels a single level is played; the parse below shows the count following the
    // option.
    EXPECT_EQ(r.options.levels, 1);
    EXPECT_EQ(app::parseCommandLine({"--headless", "--autoplay", "1", "1", "--levels", "5"})
                  .options.levels,
              5);
}

// A measured session: the bot plays on through the map in a window of a chosen size.
TEST(CommandLine, AWindowedSessionTakesLevelsASizeAndAFrameLog) {
    // The frame log is accepted because --headless is absent; the table above refuses the two
    // together.
    const auto r = app::parseCommandLine({"--autoplay", "1", "1", "--levels", "6", "--size",
                                          "1920x1080", "--frame-log", "frames.tsv"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.levels, 6);
    EXPECT_TRUE(r.options.sizeGiven);
    EXPECT_EQ(r.options.frameLog, "frames.tsv");
    EXPECT_FALSE(app::parseCommandLine({"--autoplay", "1", "1"}).options.sizeGiven)
        << "without --size the window keeps its own start size";
}

}  // namespace
