#pragma once

#include "backend/AssetRoot.h"
#include "engine/resources/Resources.h"

namespace backend {

// Loads sprites from the SVG files under `root`: the natural size is the file's own, read
// from its root element where that is plain (the picture itself is parsed only when drawn).
// A missing file, or one whose size only librsvg can tell and cannot, gives nullptr, so the
// catalogue falls back to its placeholder.
engine::AssetCatalog<engine::SpriteAsset>::Loader makeSpriteLoader(const AssetRoot& root);

}  // namespace backend
