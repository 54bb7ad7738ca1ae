#include "game/audio/SynthesizedSounds.h"

#include <algorithm>
#include <array>

#include "game/audio/CustomerSounds.h"
#include "game/audio/InterfaceSounds.h"
#include "game/audio/KitchenSounds.h"
#include "game/audio/MusicLoops.h"

namespace game {
namespace {

constexpr std::array kCatalogue{
    SynthesizedClip{"Sound/sound_tap_food", ClipKind::Effect, tapFoodSound},
    SynthesizedClip{"Sound/sound_button_click", ClipKind::Effect, buttonClickSound},
    SynthesizedClip{"Sound/sound_cash", ClipKind::Effect, cashSound},
    SynthesizedClip{"Sound/sound_doneDrink", ClipKind::Effect, doneDrinkSound},
    SynthesizedClip{"Sound/sound_RecycleBin", ClipKind::Effect, recycleBinSound},
    SynthesizedClip{"Sound/sound_meat", ClipKind::Effect, meatSound},
    SynthesizedClip{"Sound/sound_cheese", ClipKind::Effect, cheeseSound},
    SynthesizedClip{"Sound/sound_salad", ClipKind::Effect, saladSound},
    SynthesizedClip{"Sound/sound_tomato", ClipKind::Effect, tomatoSound},
    SynthesizedClip{"Sound/sound_materialOther", ClipKind::Effect, materialOtherSound},
    SynthesizedClip{"Sound/sound_iap", ClipKind::Effect, purchaseFanfareSound},
    SynthesizedClip{"Sound/sound_buyTime", ClipKind::Effect, buyTimeSound},
    SynthesizedClip{"Sound/sound_clickCoin", ClipKind::Effect, clickCoinSound},
    SynthesizedClip{"Sound/sound_dish", ClipKind::Effect, dishSound},
    SynthesizedClip{"Sound/sound_circleTutorial", ClipKind::Effect, circleTutorialSound},
    SynthesizedClip{"Sound/sound_button_play", ClipKind::Effect, buttonPlaySound},
    SynthesizedClip{"Sound/soundCollectGem", ClipKind::Effect, collectGemSound},
    SynthesizedClip{"Sound/meat_burn", ClipKind::Effect, meatBurnSound},
    SynthesizedClip{"Sound/sound_cooking", ClipKind::LoopingEffect, cookingSizzleLoop},
    SynthesizedClip{"Sound/sound_cooking_drink", ClipKind::Effect, drinkMachineFillSound},
    SynthesizedClip{"Sound/sound_done", ClipKind::Effect, cookingDoneSound},
    SynthesizedClip{"Sound/sound_move", ClipKind::LoopingEffect, footstepsLoop},
    SynthesizedClip{"Sound/sound_hello1", ClipKind::Effect, helloSound},
    SynthesizedClip{"Sound/sound_eatFood", ClipKind::Effect, eatFoodSound},
    SynthesizedClip{"Sound/sound_drink", ClipKind::Effect, drinkSound},
    SynthesizedClip{"Sound/sound_angry1", ClipKind::Effect, angrySound},
    SynthesizedClip{"Sound/sound_levelWon", ClipKind::Effect, levelWonJingle},
    SynthesizedClip{"Sound/sound_levelLost", ClipKind::Effect, levelLostJingle},
    SynthesizedClip{"Sound/menu_music", ClipKind::Music, menuMusic},
    SynthesizedClip{"Sound/gameplay_music_1", ClipKind::Music, gameplayMusic},
};

}  // namespace

std::span<const SynthesizedClip> synthesizedClipCatalogue() {
    return kCatalogue;
}

const std::vector<std::string>& synthesizedClipPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (const SynthesizedClip& clip : kCatalogue) all.emplace_back(clip.path);
        return all;
    }();
    return paths;
}

std::optional<engine::AudioClipData> synthesizeClip(std::string_view path) {
    const auto* found =
        std::find_if(kCatalogue.begin(), kCatalogue.end(),
                     [path](const SynthesizedClip& clip) { return clip.path == path; });
    if (found == kCatalogue.end()) return std::nullopt;
    return found->synthesize();
}

}  // namespace game
