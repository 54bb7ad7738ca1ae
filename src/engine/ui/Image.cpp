/*
 * Turns the image widgets into draw commands, taking the place from the transform and the colour
 * from tinted(), so the context's alpha fades them. Image and RawImage look a path up when it is
 * set, not when drawn. Without a sprite they add nothing to the list.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/World.h"
#include "engine/render/DrawCollector.h"

namespace engine {

void Image::setSprite(std::string_view path) {
    sprite_ = world().resources().sprites().get(path);
    path_ = path;
}

void Image::setSprite(std::shared_ptr<const SpriteAsset> sprite) {
    // The path is read before the pointer is moved from; a null sprite clears both.
    path_ = sprite ? sprite->path : std::string();
    sprite_ = std::move(sprite);
}

void Image::setNativeSize() {
    if (sprite_) transform().setSize(sprite_->size / space::kPixelsPerUnit);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::draw(DrawList& out, const DrawContext& context) const {
    if (!sprite_) return;
    SpriteDraw d;
    d.sprite = sprite_;
    d.place = placementOf(transform());
    if (preserveAspect && sprite_->size.x > 0 && sprite_->size.y > 0) {
        // The smaller ratio fits both sides: a 200 by 100 sprite in a 4 by 4 rectangle gives k =
        // 0.02 and is drawn 4 by 2.
        const float k =
            std::min(d.place.size.x / sprite_->size.x, d.place.size.y / sprite_->size.y);
        d.place.size = sprite_->size * k;
    }
    d.color = tinted(context);
    d.fill = fillMethod;
    d.fillAmount = fillAmount_;
    d.fillOrigin = fillOrigin;
    d.fillClockwise = fillClockwise;
    // A fill of zero adds no command, but with FillMethod::None the amount does not hide the
    // image.
    if (d.fill != FillMethod::None && d.fillAmount <= 0.0f) return;
    out.add(std::move(d));
}

void RawImage::setTexture(std::string_view path) {
    texture_ = world().resources().sprites().get(path);
}

void RawImage::draw(DrawList& out, const DrawContext& context) const {
    if (!texture_) return;
    SpriteDraw d;
    d.sprite = texture_;
    d.place = placementOf(transform());
    d.color = tinted(context);
    d.uvMin = uvMin;
    d.uvMax = uvMax;
    out.add(std::move(d));
}

void ColorRect::draw(DrawList& out, const DrawContext& context) const {
    out.add(RectDraw{placementOf(transform()), tinted(context), cornerRadius});
}

}  // namespace engine
