#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/AssetRoot.h"
#include "backend/FillGeometry.h"
#include "backend/Letterbox.h"
#include "backend/OutputQuad.h"
#include "backend/RasterBudget.h"
#include "backend/ResizeSettling.h"
#include "backend/SpriteTextures.h"
#include "backend/TextRenderer.h"
#include "engine/render/DrawList.h"

namespace backend {

// Paints an engine draw list onto an SDL renderer, the design canvas letter-boxed into
// whatever output size the renderer has at the time. Sprites are rasterised at the exact
// pixel size they are shown at and copied unscaled.
class SdlRenderer {
public:
    struct Budgets {
        // Sprite textures of this many screens of the output's size, at least
        // `leastSpriteBytes`: a busy level shows about one and a half with its many small
        // parts, the map a screen of its worlds' tiles and a tile's width about it. On an
        // output of another shape than the canvas the strips extending a backdrop show too,
        // each from a copy of its picture mirrored: a level's backdrop then holds two screens.
        double spriteScreens = 3.0;
        std::size_t leastSpriteBytes = 16u << 20;
        std::size_t textBytes = 6u << 20;
        // Fresh rasterising a frame may do; nullptr for a count of pixels, the same on every run.
        std::unique_ptr<RasterBudget> raster;
    };
    // Frames a new output size holds before the textures of the old size are let go.
    static constexpr std::uint64_t kResizeSettleFrames = 30;
    // Colour of the bars beside a canvas that does not fill the output.
    static constexpr SDL_Color kBarColor{18, 11, 8, 255};

    SdlRenderer(SDL_Renderer& renderer, const AssetRoot& assets, Budgets budgets);
    SdlRenderer(SDL_Renderer& renderer, const AssetRoot& assets)
        : SdlRenderer(renderer, assets, Budgets{}) {}

    // Clears the output to the bars' colour and paints the list; presenting is the caller's.
    void draw(const engine::DrawList& list);
    // After the first frame of a new scene: lets go of every texture that frame did not draw
    // and of the parsed pictures.
    void releaseUnshown();

    const SpriteTextures& sprites() const { return sprites_; }
    const TextRenderer& text() const { return text_; }

private:
    // The list starts with an opaque upright picture over the whole output, so clearing
    // first would only be painted over.
    bool firstDrawHidesOutput(const engine::DrawList& list, int width, int height);
    SDL_Texture* spriteTexture(const engine::SpriteDraw& sprite, const OutputQuad& quad,
                               SpriteTextures::Mirror mirror);
    void drawSprite(const engine::SpriteDraw& sprite);
    // Once a new output size has settled, drops what only the old one used.
    void followOutputSize(int width, int height);
    // Copies the picture's turned raster when there is one (or one may be made this frame).
    bool drawTurnedRaster(const engine::SpriteDraw& sprite, const OutputQuad& quad,
                          const QuantisedTurn& turn);
    // Copies the picture's tinted copy when there is one (or one may be made this frame).
    bool drawTinted(const std::string& path, const OutputQuad& quad, SpriteTextures::Mirror mirror,
                    SDL_Color color);
    // The part `drawn` (in output pixels) of a large upright picture whole at `box`, mirrored
    // as asked: the tiles the clip shows, and made ahead those near them; a tile not made yet
    // is drawn from the picture's preview.
    void drawTiled(const std::string& path, const PixelRect& box, const PixelRect& drawn,
                   SpriteTextures::Mirror mirror, SDL_Color color);
    // Copies a modulated texture (or its `source` part) upright and unflipped.
    void copyUpright(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& destination,
                     SDL_Color color);
    // Copies a see-through texture at its own size, its rows without a see-through pixel
    // unblended (in software a copy of rows, several times cheaper than blending).
    void copyInBands(SDL_Texture* texture, const SDL_Rect& destination);
    // Tints and fades `texture`; it is copied unblended when it and the tint are opaque and
    // the copy has no see-through corners.
    void setModulation(SDL_Texture* texture, SDL_Color color, bool seeThroughCorners);
    void drawRect(const engine::RectDraw& rect);
    void drawUprightRoundedRect(const OutputQuad& quad, float radius, SDL_Color color);
    void pushClip(const engine::ClipPush& clip);
    void popClip();
    void applyClip();
    void drawTriangles(SDL_Texture* texture, const std::vector<FillVertex>& triangles,
                       const OutputQuad& quad, SDL_Color color);
    SDL_Texture* placeholder();

    SDL_Renderer& renderer_;
    SpriteTextures sprites_;
    TextRenderer text_;
    TexturePtr placeholder_;
    int longestRasterSide_;
    Letterbox letterbox_{1920, 1080};
    ResizeSettling settling_{kResizeSettleFrames};
    bool firstFrame_ = true;
    double spriteScreens_;
    std::size_t leastSpriteBytes_;
    std::vector<PixelRect> clips_;       // the canvas first, then each open ClipPush
    std::vector<FillVertex> triangles_;  // reused between draws, like vertices_
    std::vector<SDL_Vertex> vertices_;   // reused between draws
    std::vector<SDL_Rect> rows_;         // reused between draws
};

}  // namespace backend
