/*
 * Builds a native ad's panel and fills it in once an ad arrives. buildPanel() makes the widgets
 * and stores handles to them in the screen. adArrived() only stores the ad and raises a flag; the
 * next update() lowers the flag and draws. Drawing fills the widgets, shows the panel and then
 * ties each widget to the ad.
 */
#include "game/ads/NativeAdScreen.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdsManager.h"
#include "game/ui/Palette.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCocoa;

namespace w = widgets;
using platform::ads::NativeAdPart;

constexpr engine::Vec2 kPanelSize{820, 150};

engine::RawImage& makePicture(engine::GameObject& parent, std::string name, engine::Vec2 centre,
                              engine::Vec2 size) {
    return w::makeNode(parent, std::move(name), centre, size).addComponent<engine::RawImage>();
}

engine::Label& makeLeftLabel(engine::GameObject& parent, std::string name, float fontSize,
                             engine::Vec2 centre, engine::Vec2 size) {
    engine::Label& label = w::makeLabel(parent, std::move(name), "", fontSize, centre, size);
    label.hAlign = engine::HAlign::Left;
    return label;
}

}  // namespace

// Stores a handle to each part drawAd() needs; with one of them unset, drawAd() draws nothing. The
// texts start empty and the panel inactive, so nothing shows before the first ad.
engine::GameObject& NativeAdScreen::buildPanel(engine::GameObject& parent, NativeAdScreen& screen,
                                               engine::Vec2 centre) {
    engine::GameObject& panel = w::makeNode(parent, kPanel, centre, kPanelSize);
    w::makeImage(panel, "Back", "UI/panel_small", {0, 0}, kPanelSize).raycastTarget = false;
    screen.adIcon = makePicture(panel, "Icon", {-324, 0}, {96, 96}).handleAs<engine::RawImage>();
    screen.adChoices =
        makePicture(panel, "AdChoices", {378, -46}, {40, 40}).handleAs<engine::RawImage>();
    // The headline is 440 wide around -60, so it ends at 160, just short of the button, whose left
    // edge is at 270 - 105 = 165.
    engine::Label& headline = makeLeftLabel(panel, "Headline", 30, {-60, -20}, {440, 72});
    headline.wrap = true;
    screen.adHeadline = headline.handleAs<engine::Label>();
    engine::Label& advertiser = makeLeftLabel(panel, "Advertiser", 24, {-60, 40}, {440, 30});
    advertiser.setColor(kCocoa);
    advertiser.outlineWidth = 0.0f;
    screen.adAdvertiser = advertiser.handleAs<engine::Label>();
    engine::Image& action = w::makeImage(panel, "Action", "UI/button_green", {270, 6}, {210, 90});
    action.raycastTarget = false;
    screen.adCallToAction =
        w::makeLabel(action.gameObject(), "CallToAction", "", 34, {0, -6}, {180, 56})
            .handleAs<engine::Label>();
    screen.adNativePanel = panel.handle();
    panel.setActive(false);
    return panel;
}

// An override has to call this one, or the panel is not hidden here and adsManager is not looked
// up.
void NativeAdScreen::awake() {
    hidePanel();
    adsManager = AdsManager::instance;
}

void NativeAdScreen::adArrived(std::shared_ptr<platform::ads::NativeAd> ad) {
    // An empty answer raises the flag as well, but update() tests the pointer first and draws
    // nothing. Of two ads arriving before one update, only the later is drawn.
    nativeAd = std::move(ad);
    nativeAdLoaded = true;
}

void NativeAdScreen::hidePanel() {
    if (engine::GameObject* panel = adNativePanel.get()) panel->setActive(false);
}

void NativeAdScreen::update() {
    if (!nativeAd || !nativeAdLoaded) return;
    // Lowered before drawing, so a panel with a missing part logs its error once per ad, not every
    // frame.
    nativeAdLoaded = false;
    drawAd(*nativeAd);
}

void NativeAdScreen::drawAd(const platform::ads::NativeAd& ad) {
    engine::RawImage* icon = adIcon.get();
    engine::RawImage* logo = adChoices.get();
    engine::Label* headline = adHeadline.get();
    engine::Label* action = adCallToAction.get();
    engine::Label* advertiser = adAdvertiser.get();
    engine::GameObject* panel = adNativePanel.get();
    // Checked before anything is changed, so that an ad is never half drawn.
    if (!icon || !logo || !headline || !action || !advertiser || !panel) {
        engine::log().error("NativeAdScreen: the panel of " + gameObject().name() +
                            " is missing a part");
        return;
    }
    icon->setTexture(ad.iconPicture());
    logo->setTexture(ad.adChoicesPicture());
    headline->text = ad.headline();
    advertiser->text = ad.advertiser();
    action->text = ad.callToAction();
    panel->setActive(true);

    const std::array<std::pair<NativeAdPart, engine::Component*>, 5> parts{{
        {NativeAdPart::Icon, icon},
        {NativeAdPart::AdChoices, logo},
        {NativeAdPart::Headline, headline},
        {NativeAdPart::CallToAction, action},
        {NativeAdPart::Advertiser, advertiser},
    }};
    // Matched to `parts` by index, so both arrays must keep the same order. A refused part is only
    // logged: the rest are still tried and the panel stays up.
    constexpr std::array<const char*, 5> kNotRegistered{
        "icon not reg", "adcgoice not reg", "headline not reg", "call to action not reg",
        "advertiser not reg"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!ad.registerPart(parts[i].first, parts[i].second->gameObject())) {
            engine::log().info(kNotRegistered[i]);
        }
    }
}

}  // namespace game
