/*
 * Turns a restaurant number into its art folder and customer order, and hangs its wall decor.
 * buildDecor takes both the folder and the list of pieces from the number that lookOf has clamped,
 * so the two always belong to the same restaurant. Each piece then goes through place, which turns
 * canvas pixels into a position from the centre and starts an endless swing or flicker where the
 * entry asks for one.
 */
#include "game/scenes/restaurant/RestaurantLook.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "game/ui/WidgetFactory.h"

namespace game::restaurant {
namespace {

using engine::Vec2;

// Decor is authored by its top-left corner on the canvas; a swinging piece names its hinge
// in the sprite's own pixels.
struct Decor {
    // Serves twice: as the sprite's name inside the restaurant's folder and as the first part of
    // the object's name.
    const char* file;
    Vec2 size;
    Vec2 topLeft;
    // Without a hinge the piece does not swing.
    std::optional<Vec2> hinge;
    bool flickers = false;
};

// The swing runs from minus this angle to plus this angle, 7 degrees in all.
constexpr float kSwingDegrees = 3.5f;
// Time for one way, not for there and back. Each step in the list adds 0.3, so the piece at index
// 1 takes 2.7 seconds and the one at index 2 takes 3.0.
constexpr float kSwingSeconds = 2.4f;

Decor still(const char* file, Vec2 size, Vec2 topLeft) {
    return {file, size, topLeft, std::nullopt, false};
}
Decor swinging(const char* file, Vec2 size, Vec2 topLeft, Vec2 hinge) {
    return {file, size, topLeft, hinge, false};
}

std::vector<Decor> decorOf(int number) {
    switch (number) {
        case 1:
            // Written out in full because still() and swinging() both leave the flicker off.
            return {{"neon_sign", {340, 200}, {790, 120}, std::nullopt, true},
                    swinging("pendant_lamp", {120, 130}, {260, 112}, {60, 2}),
                    swinging("pendant_lamp", {120, 130}, {1540, 112}, {60, 2}),
                    still("jukebox", {200, 300}, {1700, 176})};
        case 2:
            return {still("bread_shelf", {300, 176}, {40, 136}),
                    still("bread_shelf", {300, 176}, {810, 136}),
                    still("chalkboard_menu", {220, 300}, {1660, 172})};
        case 3:
            return {swinging("paper_fan", {220, 134}, {850, 160}, {110, 118}),
                    still("bamboo", {144, 316}, {110, 160}),
                    still("bamboo", {144, 316}, {1690, 160}),
                    swinging("lantern", {100, 172}, {270, 146}, {50, 2}),
                    swinging("lantern", {100, 172}, {1550, 146}, {50, 2})};
        // Restaurant 4 lands here; lookOf has already brought other numbers into 1 to 4.
        default:
            return {still("bunting", {960, 110}, {0, 112}),
                    still("bunting", {960, 110}, {960, 112}),
                    swinging("hanging_plant", {120, 200}, {40, 120}, {60, 4}),
                    swinging("hanging_plant", {120, 200}, {1760, 120}, {60, 4}),
                    still("pancake_sign", {240, 232}, {840, 130})};
    }
}

// Moves the origin from the canvas's top-left corner to its centre. The neon sign's centre at
// {960, 220} becomes {0, -320}.
Vec2 fromCanvas(Vec2 canvasPx) {
    return canvasPx - Vec2{960, 540};
}

void place(engine::GameObject& parent, const std::string& folder, const Decor& decor, int index) {
    engine::World& world = parent.world();
    const Vec2 centre = decor.topLeft + decor.size * 0.5f;
    // The index keeps names distinct when a picture repeats: the two lamps become pendant_lamp1
    // and pendant_lamp2.
    engine::Image& image = widgets::makeImage(parent, decor.file + std::to_string(index),
                                              folder + decor.file, fromCanvas(centre), decor.size);
    image.raycastTarget = false;
    engine::GameObject& object = image.gameObject();
    if (decor.hinge) {
        engine::Transform& t = object.transform();
        // The pivot is a fraction of the size with y counted from the bottom, while the hinge is
        // in pixels from the top, hence the flip. The lamp's {60, 2} in 120 by 130 gives about
        // {0.5, 0.985}.
        t.setPivot({decor.hinge->x / decor.size.x, 1.0f - decor.hinge->y / decor.size.y});
        // The position now refers to the pivot, so the piece is placed again by its hinge. Left at
        // the centre's position, it would hang too low.
        engine::setPixelRect(t, fromCanvas(decor.topLeft + *decor.hinge), decor.size);
        // Starting at one extreme makes the back-and-forth tween even on both sides of upright.
        t.setLocalRotation(-kSwingDegrees);
        // Neighbours swing out of step, so the room does not rock as one.
        world.tweens()
            .rotate(object, kSwingDegrees, kSwingSeconds + 0.3f * static_cast<float>(index))
            .setEase(engine::Ease::InOutSine)
            .setRepeat(-1)
            .setPingPong();
    }
    if (decor.flickers) {
        world.tweens()
            .fade(object, 0.82f, 0.9f)
            .setEase(engine::Ease::InOutSine)
            .setRepeat(-1)
            .setPingPong();
    }
}

}  // namespace

RestaurantLook lookOf(int number) {
    RestaurantLook look;
    // Out-of-range numbers take the nearest restaurant: 0 becomes 1 and 9 becomes 4.
    look.number = std::clamp(number, 1, kRestaurants);
    look.artFolder = "Graphics/Restaurants/Restaurant" + std::to_string(look.number) + "/";
    // Every restaurant sees all four looks, each starting the round with another one.
    for (int i = 0; i < 4; ++i) {
        // The list wraps round after 4: restaurant 3 gets customers 3, 4, 1, 2.
        const int customer = (look.number - 1 + i) % 4 + 1;
        look.customers.push_back("Game/Customers/Customer" + std::to_string(customer));
    }
    return look;
}

void buildDecor(engine::GameObject& canvas, int number) {
    const RestaurantLook look = lookOf(number);
    engine::GameObject& decor = widgets::makeNode(canvas, "Decor", {0, 0});
    int index = 0;
    for (const Decor& item : decorOf(look.number)) place(decor, look.artFolder, item, index++);
}

}  // namespace game::restaurant
