/*
 * Loads the settings file into a TextSettings, or gives back one line saying why it cannot. The
 * string settings are driven by a table that pairs a group and key with a pointer to the member to
 * fill, while the ad network group has its own typed reader. The steps run from the outside in:
 * read the bytes, parse them, check that the top level is an object, fill the strings, then read
 * the ad network. The first failure ends the load, so a caller never receives partly filled
 * settings.
 */
#include "game/core/TextSettings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/core/JsonRecordReader.h"

namespace game {
namespace {

using Field = TextSettings::Field;

// Loading and `fields()` both work from this table. A string member without a row here would stay
// empty after a load with no error, so a new setting needs its member and its row together. Row
// order also decides which of several faults is reported.
constexpr std::array kFields{
    Field{"links", "EMAIL_LINK", &TextSettings::EMAIL_LINK},
    Field{"links", "RATING_LINK", &TextSettings::RATING_LINK},
    Field{"links", "FB_LINK", &TextSettings::FB_LINK},
    Field{"links", "FB_GAME_SHARE_LINK", &TextSettings::FB_GAME_SHARE_LINK},
    Field{"links", "PRIVACY_POLICY_LINK", &TextSettings::PRIVACY_POLICY_LINK},
    Field{"links", "AD_PROVIDER_TERMS_LINK", &TextSettings::AD_PROVIDER_TERMS_LINK},
    Field{"products", "IAP_GEMS1", &TextSettings::IAP_GEMS1},
    Field{"products", "IAP_GEMS2", &TextSettings::IAP_GEMS2},
    Field{"products", "IAP_GEMS3", &TextSettings::IAP_GEMS3},
    Field{"products", "IAP_COINS1", &TextSettings::IAP_COINS1},
    Field{"products", "IAP_COINS2", &TextSettings::IAP_COINS2},
    Field{"products", "IAP_COINS3", &TextSettings::IAP_COINS3},
    Field{"products", "IAP_KITCHEN_PACK", &TextSettings::IAP_KITCHEN_PACK},
    Field{"products", "IAP_RESTAURANT_PACK", &TextSettings::IAP_RESTAURANT_PACK},
    Field{"products", "IAP_MEGACHEF_PACK", &TextSettings::IAP_MEGACHEF_PACK},
    Field{"products", "IAP_BEGINNER_PACK", &TextSettings::IAP_BEGINNER_PACK},
    Field{"products", "IAP_SOUSCHEF_PACK", &TextSettings::IAP_SOUSCHEF_PACK},
    Field{"products", "IAP_WEEKEND_PACK", &TextSettings::IAP_WEEKEND_PACK},
    Field{"products", "IAP_MASTER_CHEF", &TextSettings::IAP_MASTER_CHEF},
    Field{"products", "IAP_CHEF_FOR_LIFE", &TextSettings::IAP_CHEF_FOR_LIFE},
    Field{"products", "IAP_FORTUNE_WHEEL", &TextSettings::IAP_FORTUNE_WHEEL},
    Field{"adUnits", "androidAdUnitIdBanner", &TextSettings::androidAdUnitIdBanner},
    Field{"adUnits", "androidEcpmAdId", &TextSettings::androidEcpmAdId},
    Field{"adUnits", "androidRewarded", &TextSettings::androidRewarded},
    Field{"adUnits", "androidRewardedInterstitial", &TextSettings::androidRewardedInterstitial},
    Field{"adUnits", "androidAppOpen", &TextSettings::androidAppOpen},
    Field{"adUnits", "androidNativeId", &TextSettings::androidNativeId},
};

// Appended piece by piece: GCC 12 sees a false overlap (-Wrestrict) in "\"" + string.
std::string quoted(std::string_view group, std::string_view key = {}) {
    std::string name(1, '"');
    name.append(group);
    // The dot goes inside the quotes: group links with key FB_LINK gives "links.FB_LINK", and the
    // group alone gives "links".
    if (!key.empty()) name.append(1, '.').append(key);
    name.push_back('"');
    return name;
}

// The reason `field` cannot be read from `root`, or empty when it can.
std::string fieldProblem(const nlohmann::json& root, const Field& field) {
    const std::string group(field.group);
    const auto groupIt = root.find(group);
    if (groupIt == root.end()) return "group " + quoted(field.group) + " is missing";
    if (!groupIt->is_object()) return "group " + quoted(field.group) + " is not an object";
    const auto valueIt = groupIt->find(std::string(field.key));
    const std::string name = quoted(field.group, field.key);
    if (valueIt == groupIt->end()) return "field " + name + " is missing";
    if (!valueIt->is_string()) return "field " + name + " is not a string";
    // get_ref throws on a value of another type, so the string test has to come first. Only a
    // zero-length text counts as empty; one made of spaces passes.
    if (valueIt->get_ref<const std::string&>().empty()) return "field " + name + " is empty";
    return {};
}

// Reads the "adNetwork" group into `out`; false after adding its faults to `errors`.
bool readAdNetwork(const nlohmann::json& root, const std::string& where,
                   platform::ads::AdNetworkSettings& out, std::vector<std::string>& errors) {
    const auto groupIt = root.find(std::string(TextSettings::adNetworkGroup));
    // The reader puts this before each of its messages, so a fault reads as path, group
    // "adNetwork", then the field.
    const std::string context = where + "group " + game::quoted(TextSettings::adNetworkGroup);
    if (groupIt == root.end()) {
        errors.push_back(context + " is missing");
        return false;
    }
    // Success is judged by growth of the list, so entries that were there before the call do not
    // count as faults of this group.
    const std::size_t before = errors.size();
    // Only absence is tested above; a group that is not an object is reported by the reader.
    JsonRecordReader reader(*groupIt, context, errors);
    out.fill = reader.boolean("fill");
    out.latencySeconds = reader.number("latencySeconds");
    out.failToShow = reader.boolean("failToShow");
    out.consentRequired = reader.boolean("consentRequired");
    out.consentFails = reader.boolean("consentFails");
    out.sponsorCards = reader.boolean("sponsorCards");
    reader.rejectUnknownFields();
    // The range is checked only when the fields were read without a fault, so a bad field does not
    // bring a second message about the delay. Both ends are allowed: 0 and 10 pass, 10.5 is
    // reported. The cast to int makes the message say 10 rather than 10.000000.
    if (errors.size() == before &&
        (out.latencySeconds < 0.0 || out.latencySeconds > TextSettings::kMaxAdLatencySeconds)) {
        errors.push_back(context + ": latencySeconds must be from 0 to " +
                         std::to_string(static_cast<int>(TextSettings::kMaxAdLatencySeconds)) +
                         " seconds");
    }
    return errors.size() == before;
}

}  // namespace

std::span<const Field> TextSettings::fields() {
    // The span views a table with static storage, so it stays valid for the whole run.
    return kFields;
}

std::optional<TextSettings> TextSettings::load(const std::filesystem::path& path,
                                               std::string& error) {
    const std::string where = path.string() + ": ";
    std::vector<std::string> errors;
    const auto text = readDataFile(path, errors);
    // An unreadable file skips the parse. Either failure has added at least one line, which is
    // what makes errors.front() valid below.
    const auto document = text ? parseJsonDocument(*text, path.string(), errors) : std::nullopt;
    if (!document) {
        error = errors.front();
        return std::nullopt;
    }
    const nlohmann::json& root = *document;
    // Without this test, a top level that is an array would be reported as a missing group.
    if (!root.is_object()) {
        error = where + "the top level is not an object";
        return std::nullopt;
    }
    TextSettings settings;
    for (const Field& field : kFields) {
        if (std::string problem = fieldProblem(root, field); !problem.empty()) {
            error = where + problem;
            return std::nullopt;
        }
        // fieldProblem has just confirmed that the group, the key and the string type are there,
        // so neither at() nor get() throws here.
        settings.*field.member =
            root.at(std::string(field.group)).at(std::string(field.key)).get<std::string>();
    }
    // This group may add several faults, of which the caller gets the first.
    if (!readAdNetwork(root, where, settings.adNetwork, errors)) {
        error = errors.front();
        return std::nullopt;
    }
    return settings;
}

}  // namespace game
