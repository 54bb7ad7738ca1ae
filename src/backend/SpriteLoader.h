#pragma once

#include "backend/AssetRoot.h"
#include "engine/resources/Resources.h"

namespace backend {

// Loads sprites from the SVG files under `root`: the natural size is the file's own.
// A missing or unreadable file gives nullptr, so the catalogue falls back to its placeholder.
engine::AssetCatalog<engine::SpriteAsset>::Loader makeSpriteLoader(const AssetRoot& root);

}  // namespace backend
