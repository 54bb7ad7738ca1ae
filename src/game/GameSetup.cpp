/*
 * Prepares a world in two steps. installGame registers the scenes and templates and chooses the
 * clip loader. startGame takes the loaded data, moves each table into a component on its own
 * object, then sets up ads, the stored text size and the two notices. The text settings go in
 * first because a later step reads them back through GameConstant.
 */
#include "game/GameSetup.h"

#include "engine/core/World.h"
#include "game/GameData.h"
#include "game/ads/AdsManager.h"
#include "game/audio/ClipSynthesis.h"
#include "game/audio/SynthesizedSounds.h"
#include "game/core/GameConstant.h"
#include "game/kitchen/FoodStages.h"
#include "game/progress/GlobalFunctions.h"
#include "game/rewards/DailyRewardTable.h"
#include "game/scenes/SceneCatalog.h"
#include "game/templates/AchievementsTemplate.h"
#include "game/templates/AdTemplates.h"
#include "game/templates/CustomerTemplates.h"
#include "game/templates/DailyRewardsTemplate.h"
#include "game/templates/FortuneWheelTemplate.h"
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
#include "game/templates/ShopTemplates.h"
#include "game/templates/SoundTemplates.h"
#include "game/templates/UnlockRestaurantTemplates.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/TextSize.h"
#include "game/ui/TurnDeviceCard.h"
#include "platform/ads/AdNetwork.h"

namespace game {
namespace {

using ClipPtr = std::shared_ptr<const engine::ClipAsset>;

// Builds a clip with a path and a length but no samples, for runs where nothing is heard. A path
// that has no synthesized length gives null, not a clip of zero length.
ClipPtr silentClip(std::string_view path) {
    const std::optional<double> seconds = synthesizedClipSeconds(path);
    if (!seconds) return nullptr;
    return std::make_shared<engine::ClipAsset>(engine::ClipAsset{std::string(path), *seconds, {}});
}

}  // namespace

void installGame(engine::World& world, SetupOptions options) {
    registerScenes(world);
    registerProgressTemplates(world);
    registerAchievementsTemplate(world);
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
    registerSoundTemplates(world);
    registerPrePlayTemplate(world);
    registerUnlockRestaurantTemplates(world);
    registerAdTemplates(world);
    registerShopTemplates(world);
    registerFortuneWheelTemplate(world);
    registerDailyRewardsTemplate(world, options.dailyRewardsDebug);
    // Both branches set a loader, so clips can be asked for either way. Copies of the lambda share
    // one ClipSynthesis through the pointer, and firstMusic is used only in this branch.
    if (options.withSamples) {
        // The loader holds the workers: they go with the world.
        world.resources().clips().setLoader(
            [synthesis = std::make_shared<ClipSynthesis>(options.firstMusic)](
                std::string_view path) { return synthesis->clip(path); });
    } else {
        world.resources().clips().setLoader(silentClip);
    }
}

// Takes the data by value so that each table can be moved into its component instead of copied. A
// caller that still needs its own GameData afterwards must pass a copy, not move it in.
void startGame(engine::World& world, GameData data) {
    // Must stay ahead of AdNetwork::install below, whose argument comes from these settings.
    GameConstant::setText(std::move(data.text));
    engine::GameObject& global = world.createObject("GlobalFunctions");
    global.addComponent<GlobalFunctions>();

    engine::GameObject& levels = world.createObject("GameLevelsDB");
    // The table is assigned after addComponent returns, so the component's constructor cannot read
    // it. The same holds for the other tables filled below.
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
    // And the daily calendar's days.
    world.createObject("DailyRewardTable").addComponent<DailyRewardTable>().rewards =
        std::move(data.dailyRewards);
    // data.text has been moved from by now, so the setting is read through GameConstant.
    platform::ads::AdNetwork::install(world, GameConstant::text().adNetwork);
    AdsManager::install(world);
    textSize::applyStored(world);
    // Made last, so that they are drawn over everything else (the card over the notice too).
    SaveNotice::create(world);
    TurnDeviceCard::create(world);
}

}  // namespace game
