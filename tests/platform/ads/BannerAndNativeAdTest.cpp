/*
 * Covers the two ad formats that sit inside a screen: the banner strip and the native ad, whose
 * parts the game draws itself. Both ask the network first and are answered by callback after its
 * latency, so tests set the callbacks, call load, then let the time run with awaitAnswer. Settings
 * changed through answers decide whether a request is filled. Native part registration needs no
 * request, so it is tested on an ad built straight from sponsor content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "platform/ads/AdNetworkFixture.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/NativeAd.h"
#include "support/Lookups.h"

namespace {

using platform::ads::BannerView;
using platform::ads::NativeAd;
using platform::ads::NativeAdLoader;
using platform::ads::NativeAdPart;
using testing_support::mustFind;

using BannerTest = testing_support::AdNetworkFixture;

TEST_F(BannerTest, LoadedBannerShowsAtTheTopUntilDestroyed) {
    auto banner = BannerView::createAtTop(*network, "brasova-banner");
    int loadedCount = 0;
    banner->onLoaded = [&] { ++loadedCount; };
    banner->load();
    // A single frame is too short for the latency, so the banner must still be absent here. It may
    // appear only with the answer.
    run.frames(1);
    EXPECT_FALSE(banner->isShowing());
    awaitAnswer();
    EXPECT_EQ(loadedCount, 1);
    ASSERT_TRUE(banner->isShowing());
    const engine::GameObject& strip = mustFind(world, "AdNetwork/TopBanner");
    const engine::Vec2 centre = engine::canvasCentreOf(strip);
    EXPECT_NEAR(centre.x, 960, 1);
    EXPECT_LT(centre.y, BannerView::kSize.y);
    EXPECT_NE(world.find("AdNetwork/TopBanner/Sponsor"), nullptr) << "marked as ours";

    banner->destroy();
    run.frames(1);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_EQ(world.find("AdNetwork/TopBanner"), nullptr);
}

TEST_F(BannerTest, ABannerDestroyedOrUnfilledDrawsNothing) {
    auto early = BannerView::createAtTop(*network, "brasova-banner");
    int answered = 0;
    early->onLoaded = [&] { ++answered; };
    early->load();
    // Destroyed while its request is still under way, so onLoaded must stay silent when the wait
    // below is over.
    early->destroy();

    answers([](auto& s) { s.fill = false; });
    auto unfilled = BannerView::createAtTop(*network, "brasova-banner");
    std::optional<platform::ads::AdError> error;
    unfilled->onFailedToLoad = [&](const platform::ads::AdError& e) { error = e; };
    unfilled->load();
    // One wait serves both banners, as both requests were made before it.
    awaitAnswer();

    EXPECT_EQ(answered, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "no fill");
    EXPECT_EQ(world.find("AdNetwork/TopBanner"), nullptr);
}

class NativeAdTest : public testing_support::AdNetworkFixture {
protected:
    struct Answers {
        std::vector<std::shared_ptr<NativeAd>> ads;
        std::vector<std::string> errors;
    };
    // The callbacks hold a share of this rather than a pointer to a loader or the fixture, so an
    // answer has somewhere to go even after its loader is destroyed.
    std::shared_ptr<Answers> answered = std::make_shared<Answers>();

    // Callbacks are set before load so that no answer can come ahead of them. Calling it again on
    // the same loader replaces them with equal ones and adds to the same lists.
    void request(NativeAdLoader& loader) {
        loader.onLoaded = [a = answered](std::shared_ptr<NativeAd> ad) {
            a->ads.push_back(std::move(ad));
        };
        loader.onFailedToLoad = [a = answered](const platform::ads::AdError& e) {
            a->errors.push_back(e.message);
        };
        loader.load();
    }

    // Gives the object a size but nothing that draws. The test adds an image or a label, or leaves
    // it out to get a part that must be turned away.
    engine::GameObject& part(const char* name) {
        engine::GameObject& object = world.createObject(name);
        engine::setPixelRect(object.transform(), {0, 0}, {200, 80});
        return object;
    }
};

TEST_F(NativeAdTest, LoadedAdGivesThePartsOfOurOwnPromotion) {
    NativeAdLoader loader(*network, "brasova-native");
    request(loader);
    awaitAnswer();
    ASSERT_EQ(answered->ads.size(), 1u);
    const NativeAd& ad = *answered->ads.front();
    // The network is new for each test, so its first ad carries the first promotion, number 0.
    EXPECT_EQ(ad.headline(), platform::ads::sponsorContent(0).headline);
    EXPECT_EQ(ad.callToAction(), "Upgrade");
    EXPECT_EQ(ad.advertiser(), "Brasova");
    EXPECT_EQ(ad.iconPicture(), platform::ads::sponsorContent(0).picture);
    EXPECT_EQ(ad.adChoicesPicture(), "UI/icon_sponsor");
}

TEST_F(NativeAdTest, OnlyPartsDrawnAsWhatTheyAreRegister) {
    const NativeAd ad(platform::ads::sponsorContent(1));
    engine::GameObject& icon = part("Icon");
    icon.addComponent<engine::Image>().setSprite(ad.iconPicture());
    engine::GameObject& logo = part("AdChoices");
    logo.addComponent<engine::RawImage>().setTexture(ad.adChoicesPicture());
    engine::GameObject& headline = part("Headline");
    headline.addComponent<engine::Label>().text = ad.headline();
    // It has the label a text part needs, so being inactive is the one reason left for refusing
    // it.
    engine::GameObject& hidden = part("Hidden");
    hidden.addComponent<engine::Label>();
    hidden.setActive(false);
    // Active and of the same size as the others, but without a label, so it has no text to
    // register.
    engine::GameObject& blank = part("Blank");

    EXPECT_TRUE(ad.registerPart(NativeAdPart::Icon, icon));
    EXPECT_TRUE(ad.registerPart(NativeAdPart::AdChoices, logo));
    EXPECT_TRUE(ad.registerPart(NativeAdPart::Headline, headline));
    EXPECT_FALSE(ad.registerPart(NativeAdPart::Icon, headline)) << "an icon is a picture";
    EXPECT_FALSE(ad.registerPart(NativeAdPart::CallToAction, icon)) << "a text is a label";
    EXPECT_FALSE(ad.registerPart(NativeAdPart::Advertiser, hidden)) << "not on screen";
    EXPECT_FALSE(ad.registerPart(NativeAdPart::Advertiser, blank));
}

// The inner block destroys the first loader before the latency has passed. Its answer must arrive
// all the same, which makes two ads for two requests.
TEST_F(NativeAdTest, EveryRequestIsAnsweredAlsoWhenItsLoaderIsGone) {
    {
        NativeAdLoader first(*network, "brasova-native");
        request(first);
    }
    NativeAdLoader second(*network, "brasova-native");
    request(second);
    awaitAnswer();
    EXPECT_EQ(answered->ads.size(), 2u);

    // Unlike a rewarded ad, a native ad has nothing to give without sponsor content, so the
    // request ends in an error.
    answers([](auto& s) { s.sponsorCards = false; });
    request(second);
    awaitAnswer();
    EXPECT_EQ(answered->errors, std::vector<std::string>{"no fill: sponsor cards are off"});
}

}  // namespace
