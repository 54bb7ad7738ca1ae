#include "game/GameSetup.h"

#include <algorithm>
#include <future>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/GameData.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/GameConstant.h"
#include "game/kitchen/FoodStages.h"
#include "game/progress/GlobalFunctions.h"
#include "game/scenes/SceneCatalog.h"
#include "game/templates/AdTemplates.h"
#include "game/templates/CustomerTemplates.h"
#include "game/templates/InteriorUpgradeTemplate.h"
#include "game/templates/KitchenTemplates.h"
#include "game/templates/KitchenUpgradesTemplate.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/LivesTemplates.h"
#include "game/templates/LoadingTemplates.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/MissionPopupTemplate.h"
#include "game/templates/PrePlayTemplate.h"
#include "game/templates/ProgressTemplates.h"
#include "game/templates/RateUsTemplate.h"
#include "game/templates/UnlockRestaurantTemplates.h"
#include "game/ui/SaveNotice.h"
#include "platform/ads/AdNetwork.h"

namespace game {
namespace {

using ClipPtr = std::shared_ptr<const engine::ClipAsset>;
using Preloads =
    std::map<std::string, std::shared_future<std::optional<engine::AudioClipData>>, std::less<>>;

// Synthesis is pure, so each clip may be made on its own thread.
std::shared_ptr<Preloads> preload(const std::vector<std::string>& paths) {
    auto preloads = std::make_shared<Preloads>();
    for (const std::string& path : paths) {
        (*preloads)[path] =
            std::async(std::launch::async, [path] { return synthesizeClip(path); }).share();
    }
    return preloads;
}

bool isMusic(std::string_view path) {
    const auto catalogue = synthesizedClipCatalogue();
    return std::any_of(catalogue.begin(), catalogue.end(), [path](const SynthesizedClip& clip) {
        return clip.path == path && clip.kind == ClipKind::Music;
    });
}

// Clips are synthesised on first use, so start-up pays for none of them; the same path always
// gives the same bytes, in any world. Effects are small and asked for again and again: kept for
// the process. A music loop is megabytes and belongs to a scene: kept while something holds
// it, made again when a later scene asks.
engine::AssetCatalog<engine::ClipAsset>::Loader synthesizingLoader(
    const std::vector<std::string>& preloadClips) {
    return [preloads = preload(preloadClips)](std::string_view path) -> ClipPtr {
        static std::map<std::string, ClipPtr, std::less<>> effects;
        static std::map<std::string, std::weak_ptr<const engine::ClipAsset>, std::less<>> music;
        if (auto it = effects.find(path); it != effects.end()) return it->second;
        if (auto it = music.find(path); it != music.end()) {
            if (ClipPtr held = it->second.lock()) return held;
        }
        std::optional<engine::AudioClipData> pcm;
        if (auto it = preloads->find(path); it != preloads->end()) {
            pcm = it->second.get();
            preloads->erase(it);  // its copy would outlive the clip
        } else {
            pcm = synthesizeClip(path);
        }
        if (!pcm) return nullptr;
        const double seconds = pcm->durationSeconds();
        auto clip = std::make_shared<engine::ClipAsset>(
            engine::ClipAsset{std::string(path), seconds, std::move(*pcm)});
        if (isMusic(path)) {
            music[std::string(path)] = clip;
        } else {
            effects.emplace(std::string(path), clip);
        }
        return clip;
    };
}

ClipPtr silentClip(std::string_view path) {
    const std::optional<double> seconds = synthesizedClipSeconds(path);
    if (!seconds) return nullptr;
    return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), *seconds, {}});
}

}  // namespace

void installGame(engine::World& world, SetupOptions options) {
    registerScenes(world);
    registerProgressTemplates(world);
    registerLevelTemplates(world);
    registerLivesTemplates(world);
    registerLoadingTemplates(world);
    registerMapTemplates(world);
    registerKitchenTemplates(world);
    registerCustomerTemplates(world);
    registerMissionPopupTemplate(world);
    registerKitchenUpgradesTemplate(world);
    registerInteriorUpgradeTemplate(world);
    registerRateUsTemplate(world);
    registerPrePlayTemplate(world);
    registerUnlockRestaurantTemplates(world);
    registerAdTemplates(world);
    if (options.withSamples) {
        world.resources().clips().setLoader(synthesizingLoader(options.preloadClips));
    } else {
        world.resources().clips().setLoader(silentClip);
    }
}

void startGame(engine::World& world, GameData data) {
    GameConstant::setText(std::move(data.text));
    engine::GameObject& global = world.createObject("GlobalFunctions");
    global.addComponent<engine::AudioSource>();  // its effects: the level-up's gem sound
    global.addComponent<GlobalFunctions>();

    engine::GameObject& levels = world.createObject("GameLevelsDB");
    levels.addComponent<GameLevelsDB>().restaurantDB = std::move(data.levels);
    world.dontDestroyOnLoad(levels);
    // Every level scene reads the one catalogue.
    engine::GameObject& recipes = world.createObject("FoodStages");
    recipes.addComponent<FoodStages>().Restaurants = std::move(data.recipes);
    world.dontDestroyOnLoad(recipes);
    // The interior table keeps itself for the run.
    world.createObject("InteriorUpgradeDB").addComponent<InteriorUpgradeDB>().InteriorUpgrade =
        std::move(data.interior);
    // So does the kitchen upgrade table.
    world.createObject("KitchenUpgradesLevels")
        .addComponent<KitchenUpgradesLevels>()
        .KitchenUpgradeDB = std::move(data.kitchenUpgrades);
    platform::ads::AdNetwork::install(world, GameConstant::text().adNetwork);
    AdsManager::install(world);
    // Made last, so that it is drawn over everything else.
    SaveNotice::create(world);
}

}  // namespace game
