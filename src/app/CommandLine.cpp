/*
 * Turns the argument words into an Options value or a single error message, and holds the texts
 * for --help and --version. parseCommandLine reads the words from left to right, each option
 * taking the words it needs after it, and gives up at the first one it cannot read. The small
 * parsers write through an out parameter and return whether the text was good; the caller words
 * the message. Which options go together is checked after the last word, so their order does not
 * matter there.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "backend/AssetRoot.h"
#include "engine/store/PreferenceStore.h"
#include "game/bot/PlayerModel.h"
#include "game/bot/UpgradePolicy.h"
#include "game/core/DataRoot.h"
#include "game/core/GameConstant.h"
#include "game/progress/StoreKeys.h"

namespace app {
namespace {

// A day of play. The headless runner counts frames in an int; no one means a longer run.
constexpr int kLongestSeconds = 24 * 60 * 60;

// Also false for "nan" and "inf", which from_chars reads.
bool parseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text has to be read: "5s" gives 5 but stops at the s. Both limits are good values,
    // 0 and 86400. A nan fails each comparison, so the tests must keep this form; turned round
    // into out < 0.0 || out > kLongestSeconds they would not catch it.
    return ec == std::errc{} && ptr == end && out >= 0.0 && out <= kLongestSeconds;
}

std::string secondsError(const std::string& option, const std::string& text) {
    return option + " takes a number of seconds from 0 to " + std::to_string(kLongestSeconds) +
           ", not \"" + text + "\"";
}

// Every level of the game, played on in one run.
constexpr int kMostLevels = 120;

// "0" and "-3" are read as numbers and then refused by out > 0, so out may already be changed when
// this returns false. A number too big for an int is refused through ec, and from_chars takes no
// leading space or plus sign.
bool parseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && out > 0;
}

// from_chars takes no minus sign for an unsigned type, so "-1" is refused and does not wrap round
// to a huge seed. 0 is a seed like any other here.
bool parseSeed(const std::string& text, std::uint64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // "1280x720" has its x at index 4: the width is the four characters before it, the height the
    // three after. Each read must end where its part ends, which refuses "1280x720x2", and an
    // empty part, as in "x720", fails in from_chars.
    auto first = std::from_chars(begin, begin + x, w);
    auto second = std::from_chars(begin + x + 1, end, h);
    return first.ec == std::errc{} && first.ptr == begin + x && second.ec == std::errc{} &&
           second.ptr == end && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// A kitchen appliance's key or an interior item's ("Aquarium_2").
bool isUpgradeKey(std::string_view key) {
    if (std::ranges::find(game::keys::kitchenUpgrades, key) != game::keys::kitchenUpgrades.end())
        return true;
    for (std::string_view item : game::keys::interiorItems) {
        // Interior keys carry the restaurant's number, so each item has one key per restaurant.
        // Building them with interior() and comparing leaves the form of the key to StoreKeys
        // alone.
        for (int r = 1; r <= game::GameConstant::RestaurantsNumber; ++r) {
            if (key == game::keys::interior(item, r)) return true;
        }
    }
    return false;
}

// "BurgerPanUpgrade=2,Aquarium_1=1": levels 0 to 3.
bool parseUpgrades(const std::string& text, std::vector<std::pair<std::string, int>>& out) {
    std::size_t begin = 0;
    // With <= an empty piece still gets its turn: an empty text, or the nothing after a last
    // comma, comes through as an item without an equals sign and is refused. After the last item
    // begin is size + 1, which ends the loop.
    while (begin <= text.size()) {
        // find gives npos when no comma is left, and min cuts that to the text's end. In the
        // example above the comma is at 18, so the first item is 0 to 18 and the next begins at
        // 19; that one ends at 31, the text's size.
        const std::size_t end = std::min(text.find(',', begin), text.size());
        const std::string_view item(text.data() + begin, end - begin);
        const std::size_t eq = item.find('=');
        if (eq == std::string_view::npos || !isUpgradeKey(item.substr(0, eq))) return false;
        int level = 0;
        const char* last = item.data() + item.size();
        auto [ptr, ec] = std::from_chars(item.data() + eq + 1, last, level);
        if (ec != std::errc{} || ptr != last || level < 0 || level > 3) return false;
        // Items before a bad one are already in out when the function returns false. Nothing is
        // merged: a key given twice is kept twice, in the order given.
        out.emplace_back(std::string(item.substr(0, eq)), level);
        begin = end + 1;
    }
    return true;
}

}  // namespace

// The ranges and defaults in this text are typed out, not taken from the code: 120 has to follow
// kMostLevels, and 1920x1080 the defaults in Options.
std::string usage() {
    return "usage: brasova [options]\n"
           "  --headless              run without a window or audio device\n"
           "  --screenshot FILE       with --headless: render one frame to a PNG and quit\n"
           "  --scene NAME            start in the scene NAME\n"
           "  --start R L             open level L of restaurant R\n"
           "  --autoplay R L          the bot plays level L of restaurant R (headless: prints\n"
           "                          its result as one line of JSON; in a window, to watch)\n"
           "  --levels N              with --autoplay: play on through the result popups for\n"
           "                          N levels (1 to 120); headless, a JSON line each\n"
           "  --campaign              with --headless: the bot plays the whole game from a fresh\n"
           "                          store through the map, a JSON line a level and a summary\n"
           "  --policy NAME           with --campaign: the upgrades it buys (balanced, kitchen,\n"
           "                          none; default balanced)\n"
           "  --upgrades KEY=N,...    with --autoplay: these kitchen and interior levels (0 to\n"
           "                          3, store keys as CokeMachineUpgrade or Aquarium_1) first;\n"
           "                          a fresh store seeds no appliance once one is given\n"
           "  --player NAME           with --autoplay or --campaign: how the bot plays (expert,\n"
           "                          casual, novice; default expert)\n"
           "  --seed N                random numbers start from N (1 for --autoplay without it)\n"
           "  --tap PATH              headless: tap the object at PATH once the scene runs\n"
           "  --wait S                headless: let S seconds pass between taps\n"
           "  --seconds S             simulate S seconds first (headless)\n"
           "  --size WxH              headless output size (default 1920x1080), or the\n"
           "                          window's first size\n"
           "  --tour                  in a window: the bot plays the first level of each\n"
           "                          restaurant, the map between them, then quits\n"
           "  --resize-storm N        in a window: N random window sizes (from --seed), then\n"
           "                          the first size again; quits after unless with --tour\n"
           "  --stats                 in a window: print peak memory and the longest frames\n"
           "                          at the end\n"
           "  --save-dir DIR          keep the save store in DIR\n"
           "  --export-save FILE      write a copy of the save store to FILE and quit\n"
           "  --import-save FILE      check the save in FILE, keep the current store aside\n"
           "                          and put FILE in its place, then quit\n"
           "  --frames N              quit after N frames in the window (start-up timing)\n"
           "  --frame-log FILE        in the window: write each frame's times and events\n"
           "  --validate-data [DIR]   check the game data (in DIR, or the game's own) and quit\n"
           "  --replay FILE           with --headless: play a recorded level again (the window\n"
           "                          records each level into replays/ beside the store)\n"
           "  --dump-state FILE       with --replay: write the final level state and store\n"
           "  --verbose               echo the developer log to stderr\n"
           "  --daily-debug           the daily calendar's clock buttons (+1 day, +1 hour, ...)\n"
           "  --version               the game's version\n"
           "  --help                  this text\n";
}

std::string versionLine() {
    return std::string("brasova ") + BRASOVA_VERSION;
}

std::string folders(const Options& options) {
    const std::filesystem::path saves =
        options.saveDir ? *options.saveDir : engine::PreferenceStore::defaultDirectory();
    return "folders:\n"
           "  saves                   " +
           saves.string() +
           " (--save-dir, $BRASOVA_SAVE_DIR or $XDG_DATA_HOME/brasova)\n"
           "  art                     " +
           backend::AssetRoot::locate().directory().string() +
           " ($BRASOVA_ASSETS)\n"
           "  data                    " +
           game::locateDataDirectory().string() + " ($BRASOVA_DATA)\n";
}

// args must come without the program's name, since the first word is already read as an option. On
// an error the options may be only partly filled, so the caller has to look at error first.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the word it returns, and the loop's own ++i then passes over it: for
        // "--seed 7 --stats", i goes from 0 to 1 here and to 2 in the loop. The next word is taken
        // even if it starts with dashes. With no word left it sets the error itself and returns
        // null, so callers just skip their work.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--daily-debug") {
            o.dailyDebug = true;
        } else if (arg == "--help" || arg == "-h") {
            // Reading goes on after --help, so folders() can show a --save-dir that comes later on
            // the line, and a wrong word after it is still an error.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--validate-data") {
            // The folder is optional: the next word is it unless it is another option.
            const bool hasDir = i + 1 < args.size() && !args[i + 1].starts_with("--");
            // An empty path is not the same as no value: it means the option came without a
            // folder, and GameApp::validateData then looks up the game's own.
            o.validateData = hasDir ? std::filesystem::path(args[++i]) : std::filesystem::path{};
        } else if (arg == "--screenshot") {
            if (const auto* v = value()) o.screenshot = *v;
        } else if (arg == "--scene") {
            if (const auto* v = value()) o.scene = *v;
        } else if (arg == "--start") {
            const std::string* r = value();
            // With "--start 2" alone l is null and the message from value() stands. When l is set
            // r is too, so both can be read below. The numbers only have to be above 0 here;
            // whether there is such a level shows when GameApp starts it.
            const std::string* l = r ? value() : nullptr;
            Options::LevelChoice choice;
            if (l && (!parseCount(*r, choice.restaurant) || !parseCount(*l, choice.level))) {
                result.error =
                    "--start takes a restaurant and a level number, not \"" + *r + " " + *l + "\"";
            }
            o.start = choice;
        } else if (arg == "--autoplay") {
            const std::string* r = value();
            const std::string* l = r ? value() : nullptr;
            Options::LevelChoice choice;
            if (l && (!parseCount(*r, choice.restaurant) || !parseCount(*l, choice.level))) {
                result.error = "--autoplay takes a restaurant and a level number, not \"" + *r +
                               " " + *l + "\"";
            }
            o.autoplay = choice;
        } else if (arg == "--levels") {
            if (const auto* v = value();
                v && (!parseCount(*v, o.levels) || o.levels > kMostLevels)) {
                result.error = "--levels takes a whole number from 1 to " +
                               std::to_string(kMostLevels) + ", not \"" + *v + "\"";
            }
        } else if (arg == "--campaign") {
            o.campaign = true;
        } else if (arg == "--policy") {
            if (const auto* v = value()) {
                o.policy = *v;
                if (!game::upgradePolicyNamed(*v)) {
                    result.error = "--policy takes balanced, kitchen or none, not \"" + *v + "\"";
                }
            }
        } else if (arg == "--upgrades") {
            if (const auto* v = value(); v && !parseUpgrades(*v, o.upgrades)) {
                result.error =
                    "--upgrades takes KEY=LEVEL,... with kitchen or interior keys and "
                    "levels 0 to 3, not \"" +
                    *v + "\"";
            }
        } else if (arg == "--player") {
            if (const auto* v = value()) {
                o.player = *v;
                if (!game::playerKindNamed(*v)) {
                    result.error = "--player takes expert, casual or novice, not \"" + *v + "\"";
                }
            }
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (const auto* v = value(); v && !parseSeed(*v, seed)) {
                result.error = "--seed takes a whole number, not \"" + *v + "\"";
            }
            o.seed = seed;
        } else if (arg == "--tap") {
            // Taps and waits are added to one list, so each use counts and their order is kept. An
            // option such as --scene is overwritten instead, and its last use wins.
            if (const auto* v = value()) o.script.push_back({*v, 0.0});
        } else if (arg == "--wait") {
            double seconds = 0.0;
            if (const auto* v = value(); v && !parseSeconds(*v, seconds)) {
                result.error = secondsError(arg, *v);
            }
            o.script.push_back({"", seconds});
        } else if (arg == "--save-dir") {
            if (const auto* v = value()) o.saveDir = *v;
        } else if (arg == "--export-save") {
            if (const auto* v = value()) o.exportSave = *v;
        } else if (arg == "--import-save") {
            if (const auto* v = value()) o.importSave = *v;
        } else if (arg == "--seconds") {
            if (const auto* v = value(); v && !parseSeconds(*v, o.seconds)) {
                result.error = secondsError(arg, *v);
            }
        } else if (arg == "--frames") {
            if (const auto* v = value(); v && !parseCount(*v, o.quitAfterFrames)) {
                result.error = "--frames takes a whole number above 0, not \"" + *v + "\"";
            }
        } else if (arg == "--size") {
            if (const auto* v = value(); v && !parseSize(*v, o.width, o.height)) {
                result.error = "--size takes WIDTHxHEIGHT (64..8192), not \"" + *v + "\"";
            }
            // Width and height have defaults, so they cannot tell whether a size was given;
            // runWindowed needs to know, as the window has a start size of its own.
            o.sizeGiven = true;
        } else if (arg == "--tour") {
            o.tour = true;
        } else if (arg == "--stats") {
            o.stats = true;
        } else if (arg == "--resize-storm") {
            if (const auto* v = value(); v && !parseCount(*v, o.resizeStorm)) {
                result.error = "--resize-storm takes a whole number above 0, not \"" + *v + "\"";
            }
        } else if (arg == "--frame-log") {
            if (const auto* v = value()) o.frameLog = *v;
        } else if (arg == "--replay") {
            if (const auto* v = value()) o.replay = *v;
        } else if (arg == "--dump-state") {
            if (const auto* v = value()) o.dumpState = *v;
        } else {
            result.error = "unknown option \"" + arg + "\"";
        }
        // Looked at after every option, so the first wrong word is the one reported and the checks
        // below run only on options that were all read.
        if (!result.error.empty()) return result;
    }
    // None of these checks returns, and one that fails replaces the message before it, so the last
    // failing check is the one told. "--tap A --autoplay 1 2" first fails for want of --headless
    // and ends with the --autoplay message.
    if (o.screenshot && !o.headless) result.error = "--screenshot needs --headless";
    if (!o.script.empty() && !o.headless) result.error = "--tap and --wait need --headless";
    if (o.start && o.scene) result.error = "--start and --scene cannot go together";
    if (o.levels > 1 && !o.autoplay) result.error = "--levels goes with --autoplay R L";
    if (o.frameLog && o.headless) result.error = "--frame-log goes with the window, not --headless";
    if (o.campaign &&
        (!o.headless || o.autoplay || o.start || o.scene || o.screenshot || !o.script.empty())) {
        result.error =
            "--campaign plays alone and headless: --headless, no --autoplay, --start, "
            "--scene, --screenshot, --tap or --wait";
    }
    if (o.policy && !o.campaign) result.error = "--policy goes with --campaign";
    if (!o.upgrades.empty() && !o.autoplay) result.error = "--upgrades goes with --autoplay R L";
    if (o.player && !o.campaign && !o.autoplay)
        result.error = "--player goes with --autoplay or --campaign";
    if ((o.tour || o.resizeStorm > 0 || o.stats) && o.headless) {
        result.error = "--tour, --resize-storm and --stats are for the window, not --headless";
    }
    if (o.tour && (o.autoplay || o.start || o.scene)) {
        result.error = "--tour plays alone: no --autoplay, --start or --scene";
    }
    // GameApp::play returns from its autoplay branches before it looks at --start or --scene, so
    // they would be dropped without a word.
    if (o.autoplay && (o.start || o.scene || o.screenshot || !o.script.empty())) {
        result.error =
            "--autoplay plays its level alone: no --start, --scene, --screenshot, --tap or --wait";
    }
    // GameApp::run returns straight after copying a save, before any scene is loaded, so an option
    // that asks for play or a picture beside it would do nothing. Both copies at once are refused
    // too, since run would export and never come to the import.
    const bool playsOrShows = o.headless || o.screenshot || o.scene || o.start || o.autoplay ||
                              o.campaign || o.tour || o.resizeStorm > 0 || o.validateData ||
                              o.replay || !o.script.empty() || o.quitAfterFrames > 0;
    if ((o.exportSave || o.importSave) && (playsOrShows || (o.exportSave && o.importSave))) {
        result.error = "--export-save and --import-save go alone (with --save-dir at most)";
    }
    if (o.dumpState && !o.replay) result.error = "--dump-state goes with --replay FILE";
    // The replay comes before the campaign, autoplay, start and scene branches in GameApp::play,
    // so those options would have no effect beside it.
    if (o.replay && (!o.headless || o.autoplay || o.campaign || o.start || o.scene ||
                     o.screenshot || !o.script.empty())) {
        result.error =
            "--replay plays its level alone and headless: --headless, no --autoplay, "
            "--campaign, --start, --scene, --screenshot, --tap or --wait";
    }
    return result;
}

}  // namespace app
