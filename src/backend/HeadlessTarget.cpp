#include "backend/HeadlessTarget.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace backend {

HeadlessTarget::HeadlessTarget(const AssetRoot& assets, int width, int height,
                               SdlRenderer::Budgets budgets)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
    if (!surface_) throw std::runtime_error(std::string("headless surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    painter_ = std::make_unique<SdlRenderer>(*renderer_, assets, budgets);
}

void HeadlessTarget::present(const engine::DrawList& list) {
    painter_->draw(list);
    SDL_RenderPresent(renderer_.get());
}

bool HeadlessTarget::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(surface_.get(), file.c_str()) == 0;
}

std::uint32_t HeadlessTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return 0xFF000000u | (reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu);
}

}  // namespace backend
