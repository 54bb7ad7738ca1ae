#include "game/ui/SaveNotice.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

// A dark pill at the bottom of the canvas, clear of the top bar and of the worktops.
constexpr engine::Vec2 kCentreCanvasPx{engine::space::kCanvasWidth * 0.5f,
                                       engine::space::kCanvasHeight - 44.0f};
constexpr engine::Vec2 kSize{860, 60};
constexpr engine::Color kBackground = engine::Color::hex(0x4A2A1A, 0.85f);
constexpr float kFontSize = 34.0f;

}  // namespace

SaveNotice& SaveNotice::create(engine::World& world) {
    engine::GameObject& root = world.createObject(kObjectName);
    world.dontDestroyOnLoad(root);
    engine::ColorRect& pill =
        widgets::makeRect(root, kBannerName, kBackground, {}, kSize, kSize.y * 0.5f);
    engine::setCanvasRect(pill.transform(), kCentreCanvasPx, kSize);
    // It only tells: taps go through to whatever lies beneath.
    pill.raycastTarget = false;
    widgets::makeLabel(pill.gameObject(), "Label", kText, kFontSize, {},
                       kSize - engine::Vec2{40, 8});
    pill.gameObject().setActive(false);
    auto& notice = root.addComponent<SaveNotice>();
    notice.banner = pill.gameObject().handle();
    return notice;
}

void SaveNotice::start() {
    follow();
}

void SaveNotice::update() {
    sinceLook_ += world().time().unscaledDeltaTime();
    if (sinceLook_ < kPollSeconds) return;
    sinceLook_ = 0.0f;
    follow();
}

void SaveNotice::follow() {
    engine::GameObject* shown = banner.get();
    if (!shown) {
        engine::log().error(std::string("SaveNotice: no banner at ") + kObjectName + "/" +
                            kBannerName);
        setEnabled(false);
        return;
    }
    const engine::PreferenceStore* store = world().preferences();
    // Without a store nothing is kept either.
    shown->setActive(!store || !store->isSaving());
}

}  // namespace game
