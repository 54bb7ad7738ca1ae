/*
 * Chooses where a test world's pictures come from: real files through a cache shared by every
 * world in the process, or made-up squares that need no file.
 */
#include "support/TestSprites.h"

#include <map>
#include <memory>
#include <string>

#include "backend/AssetRoot.h"
#include "backend/SpriteLoader.h"

namespace testing_support {
namespace {

// Reading an SVG's size costs a parse: each file is read once per process, not per test.
std::shared_ptr<const engine::SpriteAsset> gameSprite(std::string_view path) {
    static const auto readFile = backend::makeSpriteLoader(backend::AssetRoot::locate());
    // The transparent std::less<> lets find take the string_view without building a string first.
    static std::map<std::string, std::shared_ptr<const engine::SpriteAsset>, std::less<>> known;
    if (auto it = known.find(path); it != known.end()) return it->second;
    // The file is read before anything is inserted, so a read that throws leaves no entry and the
    // next request tries again.
    return known.emplace(std::string(path), readFile(path)).first->second;
}

}  // namespace

engine::World& useGameSprites(engine::World& world) {
    world.resources().sprites().setLoader(gameSprite);
    return world;
}

void useStandInSprites(engine::World& world) {
    world.resources().sprites().setLoader([](std::string_view path) {
        return std::make_shared<const engine::SpriteAsset>(
            engine::SpriteAsset{std::string(path), {100, 100}, false});
    });
}

std::filesystem::path gameAssetDirectory() {
    return backend::AssetRoot::locate().directory();
}

}  // namespace testing_support
