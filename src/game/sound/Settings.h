#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// The settings popup's buttons: the support mail, the privacy pages and close. Every one
// plays the button click first. The addresses are the "links" settings.
class Settings : public engine::Component {
public:
    static constexpr const char* kTemplate = "Game/Settings";
    static constexpr const char* kMailSubject = "Support for Brasova 1";
    static constexpr const char* kMailBody = "Let Us Know if you encounter any issues!";

    // The click, then the popup over the scene.
    static void show(engine::World& world);

    void SendEmail();
    void closePopup();
    void openPrivacyForgeAds();
    void openMyPrivacy();

    // Percent-encoded UTF-8 for a link, a space written "%20" (never "+", which some mail
    // programs show as it stands).
    static std::string MyEscapeURL(std::string_view url);
    // The support address's mailto link with the subject and body.
    static std::string supportMail(std::string_view mailtoAddress);

private:
    void open(std::string_view link);
};

}  // namespace game
