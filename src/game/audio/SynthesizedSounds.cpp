/*
 * Maps resource paths to the functions that synthesise their audio. One constant table holds the
 * path, kind, length and generator of each clip, and the lookups and listings here all read from
 * it. Asking for a clip runs its generator, while asking for its duration reads only the stored
 * length, so the two agree only as long as the table matches what the generators produce.
 */
#include "game/audio/SynthesizedSounds.h"

#include <algorithm>
#include <array>

#include "game/audio/CustomerSounds.h"
#include "game/audio/InterfaceSounds.h"
#include "game/audio/KitchenSounds.h"
#include "game/audio/MusicLoops.h"

namespace game {
namespace {

// A row's frame count has to be updated whenever its generator's length changes, since durations
// are computed from it without running the generator. For example, sound_cooking at 88200 frames
// is reported as twice as long as sound_move at 44100. The music rows take theirs from loopFrames,
// so a new tempo or bar count in the form carries over. Paths must stay unique, because lookup
// stops at the first match.
constexpr std::array kCatalogue{
    SynthesizedClip{"Sound/sound_tap_food", ClipKind::Effect, 2691, tapFoodSound},
    SynthesizedClip{"Sound/sound_button_click", ClipKind::Effect, 3132, buttonClickSound},
    SynthesizedClip{"Sound/sound_cash", ClipKind::Effect, 39294, cashSound},
    SynthesizedClip{"Sound/sound_doneDrink", ClipKind::Effect, 39522, doneDrinkSound},
    SynthesizedClip{"Sound/sound_RecycleBin", ClipKind::Effect, 25182, recycleBinSound},
    SynthesizedClip{"Sound/sound_meat", ClipKind::Effect, 44009, meatSound},
    SynthesizedClip{"Sound/sound_cheese", ClipKind::Effect, 5866, cheeseSound},
    SynthesizedClip{"Sound/sound_salad", ClipKind::Effect, 5733, saladSound},
    SynthesizedClip{"Sound/sound_tomato", ClipKind::Effect, 7145, tomatoSound},
    SynthesizedClip{"Sound/sound_materialOther", ClipKind::Effect, 4499, materialOtherSound},
    SynthesizedClip{"Sound/sound_iap", ClipKind::Effect, 66239, purchaseFanfareSound},
    SynthesizedClip{"Sound/sound_buyTime", ClipKind::Effect, 42866, buyTimeSound},
    SynthesizedClip{"Sound/sound_clickCoin", ClipKind::Effect, 14378, clickCoinSound},
    SynthesizedClip{"Sound/sound_dish", ClipKind::Effect, 11070, dishSound},
    SynthesizedClip{"Sound/sound_circleTutorial", ClipKind::Effect, 9482, circleTutorialSound},
    SynthesizedClip{"Sound/sound_button_play", ClipKind::Effect, 30959, buttonPlaySound},
    SynthesizedClip{"Sound/soundCollectGem", ClipKind::Effect, 59624, collectGemSound},
    SynthesizedClip{"Sound/meat_burn", ClipKind::Effect, 59535, meatBurnSound},
    SynthesizedClip{"Sound/burn_warning", ClipKind::Effect, 8512, burnWarningSound},
    SynthesizedClip{"Sound/sound_cooking", ClipKind::LoopingEffect, 88200, cookingSizzleLoop},
    SynthesizedClip{"Sound/sound_cooking_drink", ClipKind::Effect, 84222, drinkMachineFillSound},
    SynthesizedClip{"Sound/sound_done", ClipKind::Effect, 53009, cookingDoneSound},
    SynthesizedClip{"Sound/sound_move", ClipKind::LoopingEffect, 44100, footstepsLoop},
    SynthesizedClip{"Sound/sound_hello1", ClipKind::Effect, 15435, helloSound},
    SynthesizedClip{"Sound/sound_eatFood", ClipKind::Effect, 18964, eatFoodSound},
    SynthesizedClip{"Sound/sound_drink", ClipKind::Effect, 30429, drinkSound},
    SynthesizedClip{"Sound/sound_angry1", ClipKind::Effect, 21169, angrySound},
    SynthesizedClip{"Sound/sound_levelWon", ClipKind::Effect, 74618, levelWonJingle},
    SynthesizedClip{"Sound/sound_levelLost", ClipKind::Effect, 72324, levelLostJingle},
    SynthesizedClip{"Sound/menu_music", ClipKind::Music, loopFrames(kMenuMusicForm), menuMusic},
    SynthesizedClip{"Sound/gameplay_music_1", ClipKind::Music, loopFrames(kGameplayMusicForm),
                    gameplayMusic},
};

// Matches the whole path, case included: "Sound/sound_cash" is found, "sound_cash" is not. The
// pointer refers into the constant table, so it stays valid for the life of the program.
const SynthesizedClip* findClip(std::string_view path) {
    const auto* found =
        std::find_if(kCatalogue.begin(), kCatalogue.end(),
                     [path](const SynthesizedClip& clip) { return clip.path == path; });
    return found == kCatalogue.end() ? nullptr : found;
}

}  // namespace

// A view of the table itself, in row order; callers need not copy it to keep it.
std::span<const SynthesizedClip> synthesizedClipCatalogue() {
    return kCatalogue;
}

const std::vector<std::string>& synthesizedClipPaths() {
    // Built on the first call and kept, so later calls return the same vector and references to it
    // stay valid.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        // Builds an owned string from each view; emplace_back is needed because that conversion is
        // explicit.
        for (const SynthesizedClip& clip : kCatalogue) all.emplace_back(clip.path);
        return all;
    }();
    return paths;
}

std::optional<engine::AudioClipData> synthesizeClip(std::string_view path) {
    const SynthesizedClip* clip = findClip(path);
    if (!clip) return std::nullopt;
    // Runs the generator on each call and keeps nothing, so a caller that plays a clip often
    // should hold on to the result.
    return clip->synthesize();
}

std::optional<double> synthesizedClipSeconds(std::string_view path) {
    const SynthesizedClip* clip = findClip(path);
    if (!clip) return std::nullopt;
    // Converted to double before dividing, so a clip shorter than a second keeps its fraction
    // instead of risking a whole-number division.
    return static_cast<double>(clip->frames) / engine::kAudioSampleRate;
}

}  // namespace game
