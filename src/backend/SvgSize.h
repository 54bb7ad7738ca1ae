#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace backend {

// The natural size of an SVG read from its root element alone, without parsing the picture:
// width and height in plain pixels, or, when neither is given, the viewBox. Nothing when the
// root says anything else (other units, percentages, one of the two); librsvg decides those.
std::optional<engine::Vec2> svgSizeFromRoot(std::string_view document);

// The same for a file, reading only its first few kilobytes.
std::optional<engine::Vec2> svgSizeOfFile(const std::filesystem::path& file);

}  // namespace backend
