#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/meta/InteriorUpgradeDB.h"

namespace game {

class OrderPlace;

// The one controller of a level scene, on the object tagged "Canvas": loads the level, opens
// the mission popup, releases customers one after another onto the four order places, runs
// the combo timer, decides after every relevant event whether the level is won or lost and
// hands over to the banners and result popups.
class RestaurantManager : public engine::Component {
public:
    static constexpr int kOrderPlaces = 4;
    static constexpr float kRetrySeconds = 1.0f;       // a release attempt that found no room
    static constexpr int kTutorialReleaseSeconds = 1;  // the pace while a tutorial runs
    static constexpr float kBannerSeconds = 1.5f;      // pre-win / pre-lose banner before the popup
    // A full combo's bonus ("+6") stays up this long after its combo ends, to be read.
    static constexpr float kComboGoldSeconds = 1.5f;

    // The controller of the running level.
    static inline engine::Handle<RestaurantManager> instance;
    // Tutorial gate: while set, no further customer is released; the tutorial clears it.
    static inline bool firstCusHasMoved = false;

    // Scene data, set by the level's builder.
    std::array<engine::Handle<engine::GameObject>, kOrderPlaces> OrderPlace;  // with `OrderPlace`
    std::array<engine::Handle<engine::GameObject>, 2> Spawnpoints;
    std::vector<std::string> Customers;  // template paths of the customer looks
    engine::Handle<engine::GameObject> _gameWin;
    engine::Handle<engine::GameObject> _gameLose;
    engine::Handle<engine::GameObject> _gameMission;  // while active no customer is released
    engine::Handle<engine::GameObject> _CusBuyTime;
    engine::Handle<engine::GameObject> popupPause;
    engine::Handle<engine::GameObject> CustomerParent;
    engine::Handle<engine::GameObject> ComboTimerContainer;

    int randomCustomerNbr = 0;  // the next customer look
    int idSpawnpoint = 0;
    int idOrderPlace = 0;
    int CountCus = 0;  // customers released so far
    // The mission popup copy opened at level start; empty once it is closed.
    engine::Handle<engine::GameObject> MissionPopup;
    // Customers who have walked off, served or not.
    int CustomersLeftTableNbr = 0;
    // The coin piles found by the last level check.
    std::vector<engine::Handle<engine::GameObject>> Coins;
    InteriorUpgradeInfo customerWaitTimeInfo;  // "Plants" of the restaurant
    // What the restaurant's dish upgrades add to each dish of their kind, read at level start.
    std::vector<std::pair<std::string, int>> dishUpgradeBonus;
    int dishUpgradeCoinsFor(std::string_view dishName) const;
    engine::Handle<engine::GameObject> PreLose;
    engine::Handle<engine::GameObject> PreWin;

    // One customer-release attempt; each attempt releases a customer or schedules the next.
    void InitChar();
    // Adds the interior patience bonus to the level's patience.
    void AddWaitingTimeBonus();
    // Lets the combo run out: 4 s after its last dish, or the frame after its sixth.
    void comboCounter();
    // The pause button; a level frozen behind a popup or already decided is not paused.
    void PauseGame();
    // The extra time's fresh start of the customer release: no attempt left from before.
    void restartCustomerRelease();
    // The attempt counts as lost (a final loss, or a level given up): one life, once a level.
    void spendLife();
    // Decides the level after a customer left, the clock ran out, food burned or an offer
    // was declined.
    void checkGameWinGameLose();
    void showGameLosePopup();
    void showGameWinPopup();
    void showPreLose();
    void showLosePopup();
    void showPreWin();
    void showWinPopup();
    // Removes every customer (objects tagged "Player").
    void destroyCustomers();
    // Shows an interstitial when an ad manager is there (none yet).
    void ShowSpot();
    bool checkCustomerReadyForTutorial() const { return true; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    // Losing focus, minimised or in the background: the pause popup opens as the button
    // opens it.
    void onApplicationPause(bool paused) override;

private:
    // False when the level is not in play (frozen behind a popup, or decided).
    bool openPausePopup();
    void scheduleNextRelease();
    void readDishUpgrades();
    void releaseCustomer(game::OrderPlace& place, const engine::GameObject& spawnPoint);
    bool anyPlaceFree() const;
    void collectPendingCoins();
    void resetComboDisplay();
    void hideComboGold();
    void advanceCustomerLook();
    engine::GameObject& showBanner(const char* templatePath);

    bool lifeSpent_ = false;
};

}  // namespace game
