/*
 * Runs the settings popup's buttons and builds the support mail link. The link buttons go through
 * open, which clicks and hands the address to the platform; SendEmail first has supportMail join
 * the address with an escaped subject and body. Escaping works in two passes: formEncode writes
 * spaces as "+", then MyEscapeURL turns those into "%20".
 */
#include "game/sound/Settings.h"

#include <array>

#include "engine/core/World.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "platform/LinkOpener.h"

namespace game {
namespace {

// Letters are compared as ASCII ranges, so the result does not depend on the locale and the bytes
// of accented letters get encoded.
bool staysAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Form encoding: a space is "+", every other byte but the unreserved ones "%XX".
std::string formEncode(std::string_view text) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string encoded;
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and the shift below would
        // index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (staysAsItIs(c)) {
            encoded += ch;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            // The high half of the byte comes first: "!" is 0x21 and becomes "%21".
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

std::string Settings::MyEscapeURL(std::string_view url) {
    std::string escaped;
    // A plus sign in the input is already "%2B" by now, so each "+" met here stands for a space:
    // "a+b c" becomes "a%2Bb+c", then "a%2Bb%20c".
    for (const char c : formEncode(url)) {
        if (c == '+') {
            escaped += "%20";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// The address is used as given, and must not carry a query of its own because "?subject=" is added
// to it.
std::string Settings::supportMail(std::string_view mailtoAddress) {
    return std::string(mailtoAddress) + "?subject=" + MyEscapeURL(kMailSubject) +
           "&body=" + MyEscapeURL(kMailBody);
}

void Settings::show(engine::World& world) {
    GlobalFunctions::playButtonClick(world);
    GlobalFunctions::openPopup(world, kTemplate);
}

void Settings::open(std::string_view link) {
    GlobalFunctions::playButtonClick(world());
    platform::openLink(link);
}

void Settings::SendEmail() {
    // The temporary string lives until open returns, so the view passed to it stays valid for the
    // call.
    open(supportMail(GameConstant::text().EMAIL_LINK));
}

void Settings::openPrivacyForgeAds() {
    open(GameConstant::text().AD_PROVIDER_TERMS_LINK);
}

void Settings::openMyPrivacy() {
    open(GameConstant::text().PRIVACY_POLICY_LINK);
}

void Settings::closePopup() {
    GlobalFunctions::playButtonClick(world());
    // Destroying the popup comes last, as the click still needs the world this component belongs
    // to.
    world().destroy(gameObject());
}

}  // namespace game
