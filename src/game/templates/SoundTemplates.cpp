/*
 * Builds the sound manager object and the settings popup, and makes the gear button that opens
 * that popup. The builders add the components, create the widgets and then hand the components
 * handles to the parts they work with: the audio source and clips, the two sliders, and the text
 * size pills. Clicks go back to the component methods through listeners.
 */
#include "game/templates/SoundTemplates.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/sound/SettingSoundMusic.h"
#include "game/sound/Settings.h"
#include "game/sound/SoundManager.h"
#include "game/ui/Palette.h"
#include "game/ui/TextSize.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

using palette::kCocoa;
using palette::kCreamDeep;
using palette::kShade;

using engine::GameObject;
namespace w = widgets;

constexpr engine::Vec2 kPanelSize{900, 860};
constexpr engine::Vec2 kTrackSize{430, 40};
constexpr engine::Vec2 kRoundButtonSize{110, 110};

void buildSoundManager(GameObject& root) {
    auto& player = root.addComponent<engine::AudioSource>();
    auto& manager = root.addComponent<SoundManager>();
    // Player and manager live on the same object, and the manager reaches the player through this
    // handle.
    manager.audio = player.handleAs<engine::AudioSource>();
    // A catalogue entry pairs a clip path with a pointer to the SoundManager field it belongs in.
    // A clip added to kCatalogue is thus loaded here with no change to the loop.
    for (const SoundManager::CatalogueClip& clip : SoundManager::kCatalogue) {
        manager.*clip.field = root.world().resources().clips().get(clip.path);
    }
}

// A volume row in its cream well: the icon, the caption, and the slider over a track that
// fills up to the value, the knob riding on it.
engine::Slider& makeVolumeRow(GameObject& panel, const std::string& name, const char* icon,
                              const char* caption, float y) {
    GameObject& row = w::makeNode(panel, name + "Row", {0, y}, {760, 110});
    w::makeRect(row, "Well", kCreamDeep, {0, 0}, {760, 110}, 36).raycastTarget = false;
    w::makeImage(row, "Icon", icon, {-310, 0}, {96, 96}).raycastTarget = false;
    engine::Label& label = w::makeLabel(row, "Caption", caption, 44, {-165, 0}, {170, 60});
    label.setColor(kCocoa);
    label.outlineWidth = 0.0f;
    // The track object carries the Slider, with fill and knob as its children. Both have raycasts
    // switched off so that they don't take the pointer from the track beneath them.
    GameObject& track =
        w::makeImage(row, name + "Slider", "UI/slider_track", {140, 0}, kTrackSize).gameObject();
    engine::Image& fill = w::makeImage(track, "Fill", "UI/slider_fill", {0, 0}, kTrackSize);
    fill.raycastTarget = false;
    engine::Image& knob = w::makeImage(track, "Knob", "UI/slider_knob", {0, 0}, {72, 72});
    knob.raycastTarget = false;
    auto& slider = track.addComponent<engine::Slider>();
    // The slider gets handles to the two objects, not to their Image components, so it can move or
    // resize them.
    slider.fill = fill.gameObject().handle();
    slider.handle = knob.gameObject().handle();
    return slider;
}

// The text sizes offered, as pills in a well like the volume rows'.
void makeTextSizeRow(GameObject& panel, float y) {
    GameObject& row = w::makeNode(panel, "TextSizeRow", {0, y}, {760, 110});
    w::makeRect(row, "Well", kCreamDeep, {0, 0}, {760, 110}, 36).raycastTarget = false;
    engine::Label& label = w::makeLabel(row, "Caption", "Text", 44, {-280, 0}, {170, 60});
    label.setColor(kCocoa);
    label.outlineWidth = 0.0f;
    auto& options = row.addComponent<TextSizeOptions>();
    // The index ties things together: entry i of kPercents becomes pill i and fills slot i of
    // options.options, so the slots keep the order of the percentages.
    for (std::size_t i = 0; i < textSize::kPercents.size(); ++i) {
        const int percent = textSize::kPercents[i];
        const std::string caption = std::to_string(percent) + " %";
        // Pills are 150 wide and 170 apart, which leaves gaps of 20. They start at -60, then 110;
        // a third at 280 ends at 355 and is the last that fits in the row's half width of 380.
        engine::ColorRect& pill =
            w::makeRect(row, "Size" + std::to_string(percent), palette::kCream,
                        {-60 + 170 * static_cast<float>(i), 0}, {150, 96}, 48);
        engine::Label& text =
            w::makeLabel(pill.gameObject(), "Label", caption, 38, {0, 0}, {130, 60});
        text.setColor(kCocoa);
        text.outlineWidth = 0.0f;
        // The percentage is captured by value because the loop variable is gone when the click
        // comes. The component is held by handle and checked before use.
        pill.gameObject().addComponent<engine::Button>().addListener(
            [self = options.handleAs<TextSizeOptions>(), percent] {
                if (TextSizeOptions* sizes = self.get()) sizes->choose(percent);
            });
        options.options[i] = pill.gameObject().handle();
    }
}

void buildSettings(GameObject& popup) {
    // Made before the panel so that it lies behind it, and sized to cover the space around it.
    w::makeRect(popup, "Backdrop", kShade, {0, 0}, engine::space::kCoverSize);
    GameObject& panel = w::makeTitledPanel(popup, "Panel", kPanelSize, "Settings").panel;
    auto& volumes = popup.addComponent<SettingSoundMusic>();
    // The three rows are 110 high and sit 115 apart, at -180, -65 and 50, so a gap of 5 remains
    // between wells. Moving one means moving the others.
    volumes.sliderSound =
        makeVolumeRow(panel, "Sound", "UI/icon_sound", "Sound", -180).handleAs<engine::Slider>();
    volumes.sliderMusic =
        makeVolumeRow(panel, "Music", "UI/icon_music", "Music", -65).handleAs<engine::Slider>();
    makeTextSizeRow(panel, 50);

    // Has to exist before the buttons below, whose listeners are bound to it.
    auto& settings = popup.addComponent<Settings>();
    w::makeButton(panel, "Support", "UI/button_green", "Support", {0, 172},
                  w::calls(settings, &Settings::SendEmail));
    w::makeButton(panel, "Privacy", "UI/button_blue", "Privacy", {-190, 297},
                  w::calls(settings, &Settings::openMyPrivacy));
    w::makeButton(panel, "AdTerms", "UI/button_orange", "Ad terms", {190, 297},
                  w::calls(settings, &Settings::openPrivacyForgeAds));
    w::makeImage(panel, "Close", "UI/button_round_close", {385, -370}, kRoundButtonSize)
        .gameObject()
        .addComponent<engine::Button>()
        .addListener(w::calls(settings, &Settings::closePopup));
}

}  // namespace

void registerSoundTemplates(engine::World& world) {
    world.resources().registerTemplate(SoundManager::kTemplate, buildSoundManager);
    world.resources().registerTemplate(Settings::kTemplate, buildSettings);
}

engine::Button& makeSettingsButton(GameObject& parent, engine::Vec2 centre) {
    auto& button = w::makeImage(parent, "Settings", "UI/icon_settings", centre, kRoundButtonSize)
                       .gameObject()
                       .addComponent<engine::Button>();
    // The reference is bound to the world itself and not to `parent`, so the listener relies on
    // the world outliving the button but not on the parent parameter.
    button.addListener([&world = parent.world()] { Settings::show(world); });
    return button;
}

}  // namespace game
