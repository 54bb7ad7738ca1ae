/*
 * Builds three empty star sockets, each with a hidden full star inside, and later pops the full
 * ones in one after another. The builder hands back handles in left-to-right order, and a
 * coroutine, begun by the component's start or through revealStars, walks them from the first. Its
 * waits and the scale tween run on unscaled time.
 */
#include "game/ui/StarReveal.h"

#include <string>

#include "engine/core/World.h"
#include "game/progress/GlobalFunctions.h"
#include "game/ui/WidgetFactory.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr const char* kStarSound = "Sound/sound_clickCoin";

struct StarPlace {
    engine::Vec2 offset;  // from the banner's centre, design pixels
    float size;
    float tilt;  // degrees
};

// Where the banner art leaves room for its stars (Graphics/Banners/banner_win).
constexpr std::array<StarPlace, 3> kStarPlaces{{
    {{-158, -64}, 122, 16},
    {{0, -94}, 160, 0},
    {{158, -64}, 122, -16},
}};

// The handles come in by value, so the coroutine keeps its own copy across the waits whatever
// happens to the caller's array.
engine::Coroutine revealAfter(StarSlots stars, int count, float delaySeconds, float gapSeconds) {
    if (delaySeconds > 0.0f) co_await engine::WaitForSecondsRealtime(delaySeconds);
    // A count above 3 stops at the last slot, and zero or less pops nothing. With count 2, delay 1
    // and gap 0.3 the stars pop at about 1.0 and 1.3 seconds.
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i) {
        if (i > 0) co_await engine::WaitForSecondsRealtime(gapSeconds);
        // A star destroyed during a wait is skipped, though its gap has still been spent.
        if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].get()) popStar(*star);
    }
}

}  // namespace

StarSlots makeWonStars(engine::GameObject& parent, engine::Vec2 centre) {
    StarSlots stars;
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        const StarPlace& place = kStarPlaces[i];
        const std::string number = std::to_string(i + 1);
        engine::GameObject& socket =
            widgets::makeImage(parent, "Socket" + number, "Graphics/INGAME Top GUI/star_empty",
                               centre + place.offset, {place.size, place.size})
                .gameObject();
        socket.transform().setLocalRotation(place.tilt);
        // As a child of the socket the star sits exactly on it and shares its tilt.
        engine::GameObject& star =
            widgets::makeImage(socket, "Star" + number, "Graphics/INGAME Top GUI/star_full", {0, 0},
                               {place.size, place.size})
                .gameObject();
        star.setActive(false);
        stars[i] = star.handle();
    }
    return stars;
}

void popStar(engine::GameObject& star) {
    engine::World& world = star.world();
    star.setActive(true);
    // The tween runs from the current scale, so it has to be zero first.
    star.transform().setLocalScale(0.0f);
    world.tweens()
        .scale(star, {1.0f, 1.0f}, kPopSeconds)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
    // The sparkle is the star's sibling, not its child; otherwise it would grow from nothing along
    // with the star.
    engine::GameObject& sparkle = world.instantiate("Game/StarParticles", star.parent());
    sparkle.transform().setLocalPosition(star.transform().localPosition());
    sparkle.setActive(true);
    GlobalFunctions::playEffect(world, kStarSound);
}

engine::Coroutine revealStars(StarSlots stars, int count, float gapSeconds) {
    return revealAfter(std::move(stars), count, 0.0f, gapSeconds);
}

void StarReveal::start() {
    startCoroutine(revealAfter(Star, count, delaySeconds, gapSeconds));
}

}  // namespace game
