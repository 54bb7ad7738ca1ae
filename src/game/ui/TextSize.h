#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {

// The reader's text size, a percentage of the designed size, kept in the store
// (keys::textSize) and shown by every label through the world's text scale.
namespace textSize {

inline constexpr std::array<int, 3> kPercents{100, 125, 150};

// What the store holds; the designed size without a store or for a value not offered.
int stored(engine::World& world);
// Stores `percent` (one of kPercents) and applies it.
void choose(engine::World& world, int percent);
// Applies what the store holds, at start-up.
void applyStored(engine::World& world);

}  // namespace textSize

// The settings popup's text-size row: one button per size, the chosen one lit.
class TextSizeOptions : public engine::Component {
public:
    // In the order of textSize::kPercents.
    std::array<engine::Handle<engine::GameObject>, textSize::kPercents.size()> options;

    void choose(int percent);

protected:
    void start() override;

private:
    void light(int percent);
};

}  // namespace game
