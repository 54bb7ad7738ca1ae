#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the object's rectangle, optionally revealed in part (cooking
// clocks, progress bars and rings fill with `fillAmount`).
class Image : public Graphic {
public:
    // Looks the sprite up by resource path ("Graphics/INGAME Top GUI/clock1"); a missing one
    // draws as the placeholder.
    void setSprite(std::string_view path);
    void setSprite(std::shared_ptr<const SpriteAsset> sprite);
    const std::shared_ptr<const SpriteAsset>& sprite() const { return sprite_; }
    // The path asked for, also when it fell back to the placeholder.
    const std::string& spritePath() const { return path_; }
    // Sizes the rectangle to the sprite's natural size in design pixels.
    void setNativeSize();

    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Top;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    void draw(DrawList& out, const DrawContext& context) const override;

private:
    std::shared_ptr<const SpriteAsset> sprite_;
    std::string path_;
    float fillAmount_ = 1.0f;
};

// A picture shown as it is, with the part of it to show (`uvMin`..`uvMax`).
class RawImage : public Graphic {
public:
    void setTexture(std::string_view path);
    const std::shared_ptr<const SpriteAsset>& texture() const { return texture_; }
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};

    void draw(DrawList& out, const DrawContext& context) const override;

private:
    std::shared_ptr<const SpriteAsset> texture_;
};

// A plain coloured rectangle, optionally rounded.
class ColorRect : public Graphic {
public:
    float cornerRadius = 0.0f;  // canvas pixels
    void draw(DrawList& out, const DrawContext& context) const override;
};

}  // namespace engine
