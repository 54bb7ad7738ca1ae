/*
 * Builds the customers and the chef out of part tables. buildRig turns each row into an image node
 * under its parent part, and retarget rewrites the stock humanoid motions so that their channels
 * find those nodes by path. The part names in the tables and the paths in retarget therefore have
 * to change together. Both public builders make the rig first, then add the animations to a
 * skeleton on its root and start the idle one.
 */
#include "game/characters/CharacterRig.h"

#include <map>
#include <span>
#include <string>

#include "engine/anim/HumanoidMotions.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Lookup.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace game::characters {
namespace {

using engine::Vec2;

// One row of a rig table: sizes and joints in design pixels as the art gives them.
struct Part {
    const char* name;
    const char* file;    // below the character's folder; "../" reaches the shared ones
    const char* parent;  // a part drawn before it, or "" for the root
    // Also the divisor for the pivot, so neither side may be 0.
    Vec2 size;
    Vec2 pivotInFile;  // from the file's top-left, y down
    Vec2 joint;        // from the parent's joint (or the feet), y up
    // Flips the part left to right about its joint, which lets both brows share one picture.
    bool mirrored = false;
};

// In drawing order; a child comes after its parent.
constexpr Part kCustomerParts[] = {
    {"Shadow", "../Shadow", "", {160, 36}, {80, 18}, {0, 0}},
    {"LegLeft", "LegLeft", "", {52, 98}, {26, 17}, {-21, 76}},
    {"LegRight", "LegRight", "", {52, 98}, {26, 17}, {21, 76}},
    {"Body", "Body", "", {132, 168}, {66, 124}, {0, 76}},
    {"ArmLeft", "ArmLeft", "Body", {46, 102}, {23, 17}, {-47, 84}},
    {"ArmRight", "ArmRight", "Body", {46, 102}, {23, 17}, {47, 84}},
    {"Head", "Head", "Body", {184, 180}, {92, 152}, {0, 106}},
    {"Eyes", "EyesOpen", "Body/Head", {72, 26}, {36, 13}, {0, 46}},
    {"Mouth", "MouthHappy", "Body/Head", {44, 28}, {22, 14}, {0, 20}},
    {"BrowLeft", "Brows", "Body/Head", {30, 14}, {15, 7}, {-23, 68}},
    {"BrowRight", "Brows", "Body/Head", {30, 14}, {15, 7}, {23, 68}, true},
};

// The right arm comes last, after the head and hat, so it is drawn over them, while the left arm
// stays behind the head.
constexpr Part kChefParts[] = {
    {"Shadow", "../Shadow", "", {160, 36}, {80, 18}, {0, 0}},
    {"LegLeft", "LegLeft", "", {56, 100}, {24, 17}, {-16, 79}},
    {"LegRight", "LegRight", "", {56, 100}, {24, 17}, {20, 79}},
    {"Body", "Body", "", {144, 176}, {72, 125}, {2, 79}},
    {"ArmLeft", "ArmLeft", "Body", {48, 110}, {24, 18}, {-52, 81}},
    {"Head", "Head", "Body", {184, 170}, {88, 152}, {0, 111}},
    {"Eyes", "EyesOpen", "Body/Head", {72, 26}, {36, 13}, {18, 50}},
    {"Mouth", "Mouth", "Body/Head", {44, 28}, {22, 14}, {28, 1}},
    {"Hat", "Hat", "Body/Head", {150, 112}, {75, 94}, {6, 96}},
    {"ArmRight", "ArmRight", "Body", {48, 110}, {24, 18}, {52, 81}},
};

engine::GameObject& buildRig(engine::GameObject& parent, const std::string& name,
                             const std::string& folder, std::span<const Part> parts, Vec2 feet,
                             float scale) {
    engine::World& world = parent.world();
    engine::GameObject& root = world.createObject(name, &parent);
    engine::setPixelRect(root.transform(), feet, {});
    root.transform().setLocalScale(scale);
    for (const Part& part : parts) {
        // The parent is looked up by its path from the root, such as "Body/Head", so its row must
        // already have been built.
        engine::GameObject* holder = *part.parent ? engine::require(root, part.parent) : &root;
        engine::GameObject& node = world.createObject(part.name, holder);
        engine::Transform& t = node.transform();
        t.setLocalPosition(
            {engine::space::pixels(part.joint.x), engine::space::pixels(part.joint.y)});
        t.setSize({engine::space::pixels(part.size.x), engine::space::pixels(part.size.y)});
        // The pivot is a share of the size measured from the bottom, hence the flip of y: a joint
        // at {26, 17} in a 52 by 98 file gives {0.5, 0.83}.
        t.setPivot({part.pivotInFile.x / part.size.x, 1.0f - part.pivotInFile.y / part.size.y});
        if (part.mirrored) t.setLocalScale(Vec2{-1, 1});
        auto& image = node.addComponent<engine::Image>();
        image.setSprite(folder + part.file);
        // The parts take no taps themselves, so a finger on the figure is not caught by an arm or
        // a leg.
        image.raycastTarget = false;
    }
    return root;
}

// The stock motions use flat part names; our rigs hang the arms and head under the body.
engine::RigAnimation retarget(engine::RigAnimation animation) {
    namespace h = engine::humanoid;
    // Stock part name to path in our rigs; an empty path marks a channel to drop. Parts not
    // listed, such as the legs, keep their names.
    static const std::map<std::string, std::string> kPaths = {
        {h::kArmLeft, "Body/ArmLeft"},
        {h::kArmRight, "Body/ArmRight"},
        {h::kHead, "Body/Head"},
        {h::kEyeLeft, "Body/Head/Eyes"},
        {h::kEyeRight, ""},  // one pair of eyes blinks once
    };
    // Dropping comes before renaming because it looks the channels up under their stock names.
    std::erase_if(animation.channels, [](const engine::MotionChannel& c) {
        auto it = kPaths.find(c.part);
        return it != kPaths.end() && it->second.empty();
    });
    for (auto& c : animation.channels) {
        if (auto it = kPaths.find(c.part); it != kPaths.end()) c.part = it->second;
    }
    return animation;
}

}  // namespace

engine::GameObject& buildCustomer(engine::GameObject& parent, int look, Vec2 feet, float scale) {
    // A look out of range is pulled to the nearest one: 0 becomes 1 and 9 becomes 4. The object's
    // name carries the clamped number too.
    const int clamped = std::clamp(look, 1, kCustomerLooks);
    const std::string folder = "Graphics/Characters/Customer" + std::to_string(clamped) + "/";
    engine::GameObject& root =
        buildRig(parent, "Customer" + std::to_string(clamped), folder, kCustomerParts, feet, scale);
    auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
    skeleton.addAnimation(retarget(engine::humanoid::walking("walking")));
    skeleton.addAnimation(retarget(engine::humanoid::idle("idle")));
    skeleton.addAnimation(retarget(engine::humanoid::angry("angry")));
    // The customers' name is "idle" in lower case, while the chef's is "Idle"; callers must use
    // the spelling given to addAnimation.
    skeleton.setAnimation(0, "idle", true);
    return root;
}

engine::GameObject& buildChef(engine::GameObject& parent, Vec2 feet, float scale) {
    engine::GameObject& root =
        buildRig(parent, kChefName, "Graphics/Characters/Chef/", kChefParts, feet, scale);
    namespace h = engine::humanoid;
    auto& skeleton = root.addComponent<engine::SkeletonAnimation>();
    skeleton.addAnimation(retarget(h::idle("Idle")));
    skeleton.addAnimation(retarget(h::walking("walking")));
    // The strings given here are the names to play the poses by: "OneHand" is the left hand, and
    // only the right one says its side.
    skeleton.addAnimation(retarget(h::holdBothHands("BothHands")));
    skeleton.addAnimation(retarget(h::holdOneHand("OneHand", h::Side::Left)));
    skeleton.addAnimation(retarget(h::holdOneHand("OneHandRight", h::Side::Right)));
    skeleton.setAnimation(0, "Idle", true);
    return root;
}

}  // namespace game::characters
