#include "backend/HeadlessTarget.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace backend {
namespace {

std::string lastSystemError() {
    return std::generic_category().message(errno);
}

// Empty when every byte reached the file, closing included; else the system's reason.
// A failed close goes unchecked only on the way out of an error already reported.
std::string writeFile(const std::filesystem::path& file, const std::vector<char>& bytes) {
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> out(std::fopen(file.c_str(), "wb"));
    if (!out) return lastSystemError();
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) {
        return lastSystemError();
    }
    if (std::fclose(out.release()) != 0) return lastSystemError();
    return {};
}

}  // namespace

HeadlessTarget::HeadlessTarget(const AssetRoot& assets, int width, int height,
                               SdlRenderer::Budgets budgets)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
    if (!surface_) throw std::runtime_error(std::string("headless surface: ") + SDL_GetError());
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    painter_ = std::make_unique<SdlRenderer>(*renderer_, assets, std::move(budgets));
}

void HeadlessTarget::present(const engine::DrawList& list) {
    painter_->draw(list);
    SDL_RenderPresent(renderer_.get());
}

std::string HeadlessTarget::savePng(const std::filesystem::path& file) const {
    // SDL's file stream reports no reason and misses an error on close (a full disk takes the
    // buffered bytes at first), so the PNG is made in memory and the file written here.
    std::vector<char> png;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
        auto& bytes = *static_cast<std::vector<char>*>(stream->hidden.unknown.data1);
        const auto* first = static_cast<const char*>(data);
        bytes.insert(bytes.end(), first, first + size * count);
        return count;
    };
    if (IMG_SavePNG_RW(surface_.get(), &sink, 0) != 0) {
        return std::string("cannot encode the PNG: ") + IMG_GetError();
    }
    return writeFile(file, png);
}

std::uint32_t HeadlessTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                      static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return 0xFF000000u | (reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu);
}

}  // namespace backend
