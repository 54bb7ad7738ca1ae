/*
 * Runs the game's window: opens it with a renderer and a painter, turns SDL events into input for
 * the world, and shows draw lists. pumpEvents drains the queue, handles quitting and fullscreen
 * itself, and ends by telling the world the output size. present paints a list and then puts it on
 * the screen. A failure to set up video, window or renderer throws, while a failed fullscreen
 * switch is just logged.
 */
#include "backend/SdlWindow.h"

#include <stdexcept>

#include "backend/Overloaded.h"
#include "engine/Log.h"
#include "engine/core/World.h"

namespace backend {
namespace {

std::runtime_error sdlFailure(const std::string& what) {
    // Call this straight after the failed SDL call, as a later one may overwrite the error text.
    return std::runtime_error(what + ": " + SDL_GetError());
}

RendererPtr makeRenderer(SDL_Window& window) {
    RendererPtr renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        // Logged before the second attempt, which could replace the error. The software renderer
        // is made without vsync, so pacedByDisplay can differ between the two.
        engine::log().info(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                           "); drawing in software");
        renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) throw sdlFailure("renderer");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        engine::log().info(std::string("Window: renderer ") + info.name);
    }
    return renderer;
}

}  // namespace

SdlWindow::VideoSubsystem::VideoSubsystem() {
    // Touches come as finger events and the mouse stays a mouse; the Android back button
    // arrives as a key.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlFailure("video");
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SdlWindow::SdlWindow(const AssetRoot& assets, const std::string& title, int width, int height)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) throw sdlFailure("window");
    renderer_ = makeRenderer(*window_);
    SdlRenderer::Budgets budgets;
    // Limits each frame's fresh rasterising by time; left null, the budget would be a count of
    // pixels.
    budgets.raster = std::make_unique<TimedRasterBudget>(kWindowRasterTimePerFrame);
    painter_ = std::make_unique<SdlRenderer>(*renderer_, assets, std::move(budgets));
}

void SdlWindow::resize(int width, int height) {
    SDL_SetWindowSize(window_.get(), width, height);
}

SdlWindow::~SdlWindow() = default;

bool SdlWindow::pumpEvents(engine::World& world) {
    bool open = true;
    const Overloaded applyToWindow{
        [&](QuitRequest) { open = false; },
        [&](FullscreenToggle) { toggleFullscreen(); },
        [](const auto&) {},
    };
    SDL_Event event;
    // A quit request does not end the loop: the events queued behind it are still handled, and the
    // result tells the caller to close.
    while (SDL_PollEvent(&event)) {
        int windowWidth = 0;
        int windowHeight = 0;
        int outputWidth = 0;
        int outputHeight = 0;
        // Measured for each event, since handling the one before may have switched fullscreen. On
        // a high-DPI display the two sizes differ, such as a 1280x720 window with a 2560x1440
        // output.
        SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
        SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
        const engine::Vec2 windowSize{static_cast<float>(windowWidth),
                                      static_cast<float>(windowHeight)};
        const WindowInput input = translator_.translate(
            event, Letterbox(outputWidth, outputHeight, world.viewport()), windowSize);
        std::visit(applyToWindow, input);
        sendToWorld(input, world);
    }
    // Read again after the loop, so the world gets the current size even when no event came.
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
    world.setScreenSize({static_cast<float>(outputWidth), static_cast<float>(outputHeight)});
    return open;
}

void SdlWindow::present(const engine::DrawList& list) {
    painter_->draw(list);
    SDL_RenderPresent(renderer_.get());
}

bool SdlWindow::pacedByDisplay() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool SdlWindow::fullscreen() const {
    // The desktop flag (0x1001) contains the plain fullscreen bit (0x1), so testing for non-zero
    // would also match plain fullscreen.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) !=
        0) {
        engine::log().error(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
    }
}

}  // namespace backend
