/*
 * Covers the settings popup: the escaping of its links, its buttons, the volume sliders and the
 * row of text sizes. The popup tests replace the link opener and the audio output with recorders
 * before the map opens, then reach the popup by tapping the gear as a player would. Each change is
 * checked where it should arrive, in the store, in the voices playing or in the world's text
 * scale. A last test reaches the same popup from a paused level, whose music treats a new volume
 * differently from the map's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../map/MapFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/progress/StoreKeys.h"
#include "game/sound/BackgroundMusic.h"
#include "game/sound/SettingSoundMusic.h"
#include "game/sound/Settings.h"
#include "game/sound/SoundGame.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundMap.h"
#include "game/ui/Palette.h"
#include "game/ui/TextSize.h"
#include "platform/LinkOpener.h"
#include "support/LevelSceneTest.h"
#include "support/RecordingAudioOutput.h"

namespace {

using game::Settings;
using testing_support::RecordingAudioOutput;

constexpr const char* kPopup = "Canvas/Settings";
constexpr const char* kSoundSlider = "Canvas/Settings/Panel/SoundRow/SoundSlider";
constexpr const char* kMusicSlider = "Canvas/Settings/Panel/MusicRow/MusicSlider";
constexpr const char* kClick = "Sound/sound_button_click";
constexpr const char* kCash = "Sound/sound_cash";

// One text and its expected escaped form; the name labels the test.
struct Escape {
    const char* name;
    const char* text;
    const char* escaped;
};

void PrintTo(const Escape& e, std::ostream* out) {
    *out << e.name;
}

class EscapeUrl : public testing::TestWithParam<Escape> {};

// A space must become %20 and not a plus sign, and a real plus sign is itself escaped as %2B, so
// the two cannot be confused.
TEST_P(EscapeUrl, PercentEncodesWithSpacesAsPercentTwenty) {
    EXPECT_EQ(Settings::MyEscapeURL(GetParam().text), GetParam().escaped);
}

// Escaping works byte by byte with capital hex digits, so the two UTF-8 bytes C3 A9 of one letter
// give %C3%A9. Letters, digits and the four marks - _ . ~ pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Settings, EscapeUrl,
                         testing::Values(Escape{"Space", "a b", "a%20b"},
                                         Escape{"PlusSign", "a+b", "a%2Bb"},
                                         Escape{"UnreservedStay", "Az09-_.~", "Az09-_.~"},
                                         Escape{"Punctuation", "issues!", "issues%21"},
                                         Escape{"QueryCharacters", "a&b=c?d", "a%26b%3Dc%3Fd"},
                                         Escape{"Utf8Bytes", "caf\xC3\xA9", "caf%C3%A9"},
                                         Escape{"Empty", "", ""}),
                         testing::PrintToStringParamName());

// The address stays as given and only the subject and body are escaped. The finished link must
// also pass the platform's own check, or the button would have nothing it can open.
TEST(SupportMail, SpellsEverySpaceAsPercentTwentyAndHasNoPlus) {
    const std::string link = Settings::supportMail("mailto:help@brasova.example");
    EXPECT_EQ(link,
              "mailto:help@brasova.example?subject=Support%20for%20Brasova%201"
              "&body=Let%20Us%20Know%20if%20you%20encounter%20any%20issues%21");
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_TRUE(platform::isOpenableLink(link));
}

// The settings popup opened from the map's gear, with the links recorded.
class SettingsPopupTest : public map_test::MapTest {
protected:
    // Both pointers only observe: the link opener is owned by the platform layer and the audio
    // output by the world, once SetUp() has handed them over.
    platform::RecordingLinkOpener* links = nullptr;
    RecordingAudioOutput* sounds = nullptr;

    // The raw pointers are taken before the moves, after which the unique pointers are empty. The
    // base set-up comes first, as the world is used here.
    void SetUp() override {
        MapTest::SetUp();
        auto recorder = std::make_unique<platform::RecordingLinkOpener>();
        links = recorder.get();
        platform::setLinkOpener(std::move(recorder));
        auto audio = std::make_unique<RecordingAudioOutput>();
        sounds = audio.get();
        world.setAudioOutput(std::move(audio));
    }

    // A failed ASSERT in here leaves just this helper, not the test that called it, so the test
    // goes on and fails again at its first use of the popup.
    void openSettings() {
        openMap();
        ASSERT_TRUE(run.tap("Canvas/TopMenuMap/Settings"));
        run.frames(1);
        ASSERT_TRUE(world.find(kPopup));
    }

    engine::Slider& slider(const char* path) { return component<engine::Slider>(path); }
};

// The expected links come from the same text settings the game uses, so changing an address there
// needs no change here.
TEST_F(SettingsPopupTest, EachLinkButtonClicksAndOpensItsLink) {
    openSettings();
    const game::TextSettings& text = game::GameConstant::text();
    const std::vector<std::pair<const char*, std::string>> buttons{
        {"Support", Settings::supportMail(text.EMAIL_LINK)},
        {"Privacy", text.PRIVACY_POLICY_LINK},
        {"AdTerms", text.AD_PROVIDER_TERMS_LINK}};
    for (const auto& [button, link] : buttons) {
        // Counted anew for each button, so clicks from opening the popup or from earlier buttons
        // do not matter and exactly one more is required.
        const std::size_t clicks = sounds->count(kClick);
        ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/" + button));
        ASSERT_FALSE(links->opened.empty()) << button;
        EXPECT_EQ(links->opened.back(), link) << button;
        EXPECT_EQ(sounds->count(kClick), clicks + 1) << button;
    }
    // The total shows that no button opened a second link beside its own.
    EXPECT_EQ(links->opened.size(), buttons.size());
    ASSERT_TRUE(run.tap(std::string(kPopup) + "/Panel/Close"));
    run.frames(1);
    EXPECT_FALSE(world.find(kPopup));
}

// The two stored volumes differ, so sliders wired to each other's key would show up at once.
TEST_F(SettingsPopupTest, SlidersShowTheStoredVolumesAndStoreOnlyWhenMoved) {
    prefs().setFloat(game::keys::volumeSound, 0.6f);
    prefs().setFloat(game::keys::volumeMusic, 0.4f);
    openSettings();
    EXPECT_FLOAT_EQ(slider(kSoundSlider).value(), 0.6f);
    EXPECT_FLOAT_EQ(slider(kMusicSlider).value(), 0.4f);

    // A tap lands on the centre of the object, which sets the slider to about 0.5; the tolerance
    // allows for the exact landing point.
    ASSERT_TRUE(run.tap(kMusicSlider));  // the track's middle
    EXPECT_NEAR(prefs().getFloat(game::keys::volumeMusic), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(prefs().getFloat(game::keys::volumeSound), 0.6f) << "the other untouched";
}

TEST_F(SettingsPopupTest, TheTextSizeRowLightsTheStoredSizeAndATapStoresAndAppliesItsOwn) {
    prefs().setInt(game::keys::textSize, 125);
    // The size is stored in percent and applied as a factor, so 125 becomes a scale of 1.25. It is
    // applied before the popup opens, which must then mark the matching box.
    game::textSize::applyStored(world);
    EXPECT_FLOAT_EQ(world.textScale(), 1.25f);
    openSettings();
    const std::string row = std::string(kPopup) + "/Panel/TextSizeRow/Size";
    // The chosen size is recognised by its colour alone, compared exactly with the palette entry.
    // The path is the row's prefix plus the percentage, such as Size125.
    const auto lit = [&](int percent) {
        return component<engine::ColorRect>(row + std::to_string(percent)).color() ==
               game::palette::kCaramel;
    };
    EXPECT_TRUE(lit(125));
    EXPECT_FALSE(lit(100));

    const std::size_t clicks = sounds->count(kClick);
    ASSERT_TRUE(run.tap(row + "150"));
    EXPECT_EQ(prefs().getInt(game::keys::textSize), 150);
    EXPECT_FLOAT_EQ(world.textScale(), 1.5f);
    // The old size must go dark as the new one lights up, so both boxes are checked.
    EXPECT_TRUE(lit(150));
    EXPECT_FALSE(lit(125));
    EXPECT_EQ(sounds->count(kClick), clicks + 1);
}

TEST_F(SettingsPopupTest, AStoredTextSizeNotOfferedReadsAsTheDesignedSizeAndIsNotChosen) {
    // Reading such a value falls back to 100 but does not rewrite the store, so the last one, 200,
    // is still there for the check at the end.
    for (const int stored : {0, 90, 200}) {
        prefs().setInt(game::keys::textSize, stored);
        EXPECT_EQ(game::textSize::stored(world), 100) << stored;
    }
    expectErrorLine("textSize: 175 % is not offered");
    // A scale other than the designed 1.0, so that a refused choice which reset the scale would be
    // noticed too.
    world.setTextScale(1.25f);
    game::textSize::choose(world, 175);
    EXPECT_FLOAT_EQ(world.textScale(), 1.25f);
    EXPECT_EQ(prefs().getInt(game::keys::textSize), 200) << "nothing stored";
}

TEST_F(SettingsPopupTest, EffectsAtZeroSilenceLaterEffectsButNotTheOnePlaying) {
    openSettings();
    game::SoundManager::instance(world)->Sound_cash();
    // A copy of the voice as it was when it started, so its volume can still be compared after the
    // slider has moved.
    const RecordingAudioOutput::Voice cash = sounds->of(kCash).back();
    slider(kSoundSlider).setValue(0.0f);
    EXPECT_TRUE(sounds->isPlaying(cash.id)) << "not cut off";
    EXPECT_FLOAT_EQ(sounds->volumeOf(cash.id), cash.volume);
    EXPECT_FLOAT_EQ(prefs().getFloat(game::keys::volumeSound), 0.0f);
    // Only an effect started after the change takes the new volume; it is still started, but at
    // zero.
    game::SoundManager::instance(world)->Sound_cash();
    EXPECT_FLOAT_EQ(sounds->of(kCash).back().volume, 0.0f);
}

// Unlike the effects, the map's music follows the slider while it plays: the same voice, known by
// its id, changes volume. The static value moves along with it, and it is what a background player
// starts from.
TEST_F(SettingsPopupTest, MusicSliderTurnsTheMapMusicAtOnce) {
    openSettings();
    const RecordingAudioOutput::Voice music = sounds->of(game::SoundMap::kMusic).back();
    slider(kMusicSlider).setValue(0.3f);
    EXPECT_FLOAT_EQ(sounds->volumeOf(music.id), 0.3f);
    EXPECT_FLOAT_EQ(game::SettingSoundMusic::volumMusic, 0.3f);
}

TEST_F(SettingsPopupTest, BackgroundMusicFollowsBothSliders) {
    openSettings();
    // Built by hand beside the open popup: one source as the main music and one in the list of
    // further sources.
    engine::GameObject& room = world.createObject("Room");
    auto& music = room.addComponent<engine::AudioSource>();
    auto& further = room.addComponent<engine::AudioSource>();
    auto& background = room.addComponent<game::BackgroundMusic>();
    background.audioSource = music.handleAs<engine::AudioSource>();
    background.audios = {further.handleAs<engine::AudioSource>()};
    // The player needs a frame to start before the sliders move, otherwise its own start could set
    // the volumes afterwards.
    run.frames(1);
    // The main source follows the music slider and the listed one the sound slider. The values
    // differ so that a mix-up between them fails.
    slider(kSoundSlider).setValue(0.25f);
    slider(kMusicSlider).setValue(0.75f);
    EXPECT_FLOAT_EQ(further.volume(), 0.25f);
    EXPECT_FLOAT_EQ(music.volume(), 0.75f);
}

// In a level, from the pause popup: the level music keeps its volume until the level starts
// again.
class LevelSettingsTest : public testing_support::LevelSceneTest {};

// Runs through a whole cycle: start a level, pause it, change the music volume, then replay. The
// current voice must stay at its old volume and the voice of the replayed level must start at the
// new one.
TEST_F(LevelSettingsTest, PausePopupOpensItAndTheLevelMusicTakesTheNewVolumeAtItsNextStart) {
    auto audio = std::make_unique<RecordingAudioOutput>();
    RecordingAudioOutput& sounds = *audio;
    world.setAudioOutput(std::move(audio));
    openLevel(1, 2);
    closeMission();
    ASSERT_TRUE(run.tap("Canvas/GameTopBar/PauseButton"));
    // Gives the pause popup time to open before its Settings button is tapped.
    run.seconds(0.3f);
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Settings"));
    run.frames(1);
    component<engine::Slider>(kMusicSlider).setValue(0.2f);
    // Taken after the slider has moved, and kept so that its id can be compared with the voice
    // after the replay.
    const RecordingAudioOutput::Voice playing = sounds.of(game::SoundGame::kMusic).back();
    EXPECT_FLOAT_EQ(sounds.volumeOf(playing.id), 1.0f) << "this level's music keeps its volume";

    ASSERT_TRUE(run.tap("Canvas/Settings/Panel/Close"));
    ASSERT_TRUE(run.tap("Canvas/PausePopup/Window/Replay"));
    throughLoadScreen();
    const RecordingAudioOutput::Voice next = sounds.of(game::SoundGame::kMusic).back();
    // A different id proves that the level started its music again, so the new volume belongs to a
    // new voice and not to the old one turned down late.
    EXPECT_NE(next.id, playing.id);
    EXPECT_FLOAT_EQ(sounds.volumeOf(next.id), 0.2f);
}

}  // namespace
