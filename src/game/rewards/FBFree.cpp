/*
 * Fills the social popup's amounts from GameConstant and pays for the like button. fbLike() uses a
 * stored flag to pay once, then calls openRewardModal() to show what was paid. The labels and the
 * payment read the same constants, so they agree.
 */
#include "game/rewards/FBFree.h"

#include "engine/core/Lookup.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/StoreKeys.h"
#include "game/ui/PopupPresenter.h"
#include "platform/LinkOpener.h"

namespace game {
namespace {

using GC = GameConstant;

// A label that is not set is skipped, so the popup may leave out some of the amounts.
void show(const engine::Handle<engine::Label>& label, int amount) {
    if (engine::Label* text = label.get()) text->text = std::to_string(amount);
}

}  // namespace

void FBFree::start() {
    show(coinsLike, GC::FB_LIKE_COINS);
    show(coinsShare, GC::FB_SHARE_COINS);
    show(coinsLogin, GC::FB_CONNECT_COINS);
    show(coinsInvite, GC::FB_INVITE_COINS);
    show(gemsLike, GC::FB_LIKE_GEMS);
    show(gemsShare, GC::FB_SHARE_GEMS);
    show(gemsLogin, GC::FB_CONNECT_GEMS);
    show(gemsInvite, GC::FB_INVITE_GEMS);
    engine::GameObject* like = LikeBtn.get();
    if (like && world().preferences()->getInt(keys::fbLoggedIn) == 1) {
        if (auto* caption = engine::require<engine::Label>(*like, kLikeCaption)) {
            caption->text = kLiked;
        }
    }
}

void FBFree::fbLike() {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    engine::PreferenceStore& prefs = *w.preferences();
    // Paid for opening the page: nothing can tell whether the player liked it.
    if (prefs.getInt(keys::fbAlreadyLiked) != 1) {
        platform::openLink(GC::text().FB_LINK);
        GlobalFunctions::AddCoins(w, GC::FB_LIKE_COINS);
        GlobalFunctions::AddGems(w, GC::FB_LIKE_GEMS);
        // Display only: the coins and gems were added by the two calls above.
        openRewardModal(GC::FB_LIKE_COINS, GC::FB_LIKE_GEMS);
    }
    // A repeat press skips the link and the payment and only writes the same 1 again.
    prefs.setInt(keys::fbAlreadyLiked, 1);
}

void FBFree::fbLogin() {
    GlobalFunctions::playButtonClick(world());
}

// Adds nothing to the player's balance, so a caller must pay before or after showing it.
void FBFree::openRewardModal(int coins, int gems) {
    engine::World& w = world();
    GlobalFunctions::playButtonClick(w);
    engine::GameObject& popup = GlobalFunctions::openPopup(w, PopupToShow);
    // Both labels are looked up by path under the popup just opened, so the template named by
    // PopupToShow needs children at those paths.
    if (auto* label = engine::require<engine::Label>(popup, kCoinsValue)) {
        label->text = std::to_string(coins);
    }
    if (auto* label = engine::require<engine::Label>(popup, kGemsValue)) {
        label->text = std::to_string(gems);
    }
}

void FBFree::closeFbFree() {
    GlobalFunctions::playButtonClick(world());
    PopupPresenter::close(gameObject());
}

}  // namespace game
