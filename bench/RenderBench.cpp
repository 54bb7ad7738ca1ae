// Cost of updating and painting a busy frame at 1280x720 in software: 400 sprites, 60
// outlined labels, 30 radial fills and 200 particles, with warm caches. The sprites alone are also
// drawn by a bare loop of SDL_RenderCopy calls of ready textures of the same sizes, in the same
// run, to show what the renderer adds on top of the copies themselves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/HeadlessTarget.h"
#include "backend/OutputQuad.h"
#include "backend/SpriteLoader.h"
#include "backend/SpriteTextures.h"
#include "backend/SvgRasterizer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

const char* const kSpritePaths[] = {
    "UI/button_green",   "Graphics/INGAME Top GUI/coin",      "Graphics/INGAME Top GUI/clock1",
    "Particles/sparkle", "Graphics/INGAME Top GUI/star_full", "UI/toggle_on"};
constexpr float kScales[] = {0.5f, 0.75f, 1.0f};
const char* const kWords[] = {"Play", "Level 12", "x3",    "Yummy!", "1,250",
                              "Shop", "Next",     "00:45", "Tasty",  "+25"};

// Spread over the canvas by a fixed stride, so the scene is the same every run.
Vec2 spot(int i, int stride) {
    return {static_cast<float>((i * stride) % 1800 + 60),
            static_cast<float>((i * stride * 7) % 960 + 60)};
}

// The stress scene as a real world: objects with images, labels, fills and a particle
// effect, updated and collected every frame like the game's.
struct StressWorld {
    engine::World world;
    engine::DrawList list;

    StressWorld(const backend::AssetRoot& root, bool spritesOnly) {
        world.resources().sprites().setLoader(backend::makeSpriteLoader(root));
        engine::GameObject& canvas = world.createObject("Canvas");
        for (int i = 0; i < 400; ++i) {
            auto& image = world.createObject("Sprite", &canvas).addComponent<engine::Image>();
            image.setSprite(kSpritePaths[i % 6]);
            engine::setCanvasRect(image.transform(), spot(i, 37),
                                  image.sprite()->size * kScales[(i / 6) % 3]);
        }
        if (!spritesOnly) addTheRest(canvas);
        for (int warm = 0; warm < 3; ++warm) world.step(1.0f / 60.0f);
    }

    void addTheRest(engine::GameObject& canvas) {
        for (int i = 0; i < 30; ++i) {
            auto& fill = world.createObject("Clock", &canvas).addComponent<engine::Image>();
            fill.setSprite("Graphics/INGAME Top GUI/clock1_full");
            engine::setCanvasRect(fill.transform(), spot(i, 53), fill.sprite()->size);
            fill.fillMethod = engine::FillMethod::Radial360;
            fill.setFillAmount(static_cast<float>(i + 1) / 31.0f);
        }
        for (int i = 0; i < 60; ++i) {
            auto& label = world.createObject("Label", &canvas).addComponent<engine::Label>();
            engine::setCanvasRect(label.transform(), spot(i, 71), {260, 70});
            label.text = kWords[i % 10];
            label.fontSize = i % 2 ? 36.0f : 48.0f;
            label.outlineColor = Color::hex(0x4A2A1A);
            label.outlineWidth = 4;
        }
        auto& particles =
            world.createObject("Sparks", &canvas).addComponent<engine::ParticleSystem>();
        auto& p = particles.settings;
        p.maxParticles = 200;
        p.ratePerSecond = 400;
        p.startLifetime = {0.5f, 0.5f};
        p.startSize = {0.08f, 0.08f};
        p.startSpeed = {2, 6};
        p.spread = 360;
        p.startColor = Color::hex(0xFFC83D, 0.8f);
    }

    void frame(backend::HeadlessTarget& target) {
        world.step(1.0f / 60.0f);
        list.clear();
        engine::collectDrawList(world, list);
        target.present(list);
    }
};

// The sprites of the scene as ready textures and where they go, drawn with nothing else.
// Sprites of one picture at one size share a texture, as in the renderer's cache.
class BareCopies {
public:
    BareCopies(SDL_Renderer& renderer, const backend::AssetRoot& root,
               const engine::DrawList& sprites)
        : renderer_(renderer) {
        const backend::Letterbox letterbox(kWidth, kHeight);
        std::map<std::string, SDL_Texture*> made;
        for (const engine::DrawCommand& command : sprites.commands()) {
            const auto& d = std::get<engine::SpriteDraw>(command);
            const backend::PixelRect box = backend::OutputQuad(d.place, letterbox).box();
            const std::string key =
                d.sprite->path + "@" + std::to_string(box.w) + "x" + std::to_string(box.h);
            auto [it, fresh] = made.try_emplace(key, nullptr);
            if (fresh) {
                std::string error;
                const auto svg =
                    backend::SvgRasterizer::open(root.spriteFile(d.sprite->path), error);
                if (!svg) throw std::runtime_error("bench sprite " + d.sprite->path + ": " + error);
                textures_.push_back(backend::uploadTexture(renderer, svg->rasterize(box.w, box.h)));
                it->second = textures_.back().get();
            }
            copies_.push_back({it->second, {box.x, box.y, box.w, box.h}});
        }
    }

    void draw() {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
        SDL_RenderClear(&renderer_);
        for (const Copy& copy : copies_) {
            SDL_RenderCopy(&renderer_, copy.texture, nullptr, &copy.destination);
        }
        SDL_RenderPresent(&renderer_);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect destination;
    };
    SDL_Renderer& renderer_;
    std::vector<backend::TexturePtr> textures_;
    std::vector<Copy> copies_;
};

template <class Draw>
double secondsOf(Draw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StressFrameAgainstBareCopies(benchmark::State& state) {
    const backend::AssetRoot root = backend::AssetRoot::locate();
    StressWorld scene(root, false);
    StressWorld sprites(root, true);
    backend::HeadlessTarget ours(root, kWidth, kHeight);
    backend::HeadlessTarget bare(root, kWidth, kHeight);
    sprites.frame(ours);
    BareCopies copies(bare.renderer(), root, sprites.list);
    for (int warm = 0; warm < 3; ++warm) {
        scene.frame(ours);
        sprites.frame(ours);
        copies.draw();
    }
    double frameSeconds = 0;
    double spriteSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        frameSeconds += secondsOf([&] { scene.frame(ours); });
        spriteSeconds += secondsOf([&] { sprites.frame(ours); });
        bareSeconds += secondsOf([&] { copies.draw(); });
    }
    const auto perFrameMs = [](double seconds) {
        return benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
    };
    // frame: update and paint of the whole stress scene; sprites: the same for the 400
    // sprites alone, against the bare copies of exactly those sprites.
    state.counters["frame_ms"] = perFrameMs(frameSeconds);
    state.counters["sprites_ms"] = perFrameMs(spriteSeconds);
    state.counters["bare_copies_ms"] = perFrameMs(bareSeconds);
    state.counters["sprites_vs_bare"] = bareSeconds > 0 ? spriteSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_StressFrameAgainstBareCopies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
