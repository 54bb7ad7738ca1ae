/*
 * Gives each sprite path an asset holding its path and size, trying a direct read of the file
 * first and asking media() only when that yields nothing.
 */
#include "backend/SpriteLoader.h"

#include <stdexcept>
#include <system_error>

#include "backend/Media.h"
#include "backend/SvgSize.h"

namespace backend {

engine::AssetCatalog<engine::SpriteAsset>::Loader makeSpriteLoader(const AssetRoot& root) {
    // The loader keeps its own copy of the root, since it is called after this function has
    // returned.
    return [root](std::string_view path) -> std::shared_ptr<const engine::SpriteAsset> {
        const std::filesystem::path file = root.spriteFile(path);
        // With an error code the check does not throw: a path that cannot be examined counts as
        // missing, without a log line.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
        // Layout needs only the size: the picture is parsed when something draws it.
        std::optional<engine::Vec2> size = svgSizeOfFile(file);
        if (!size) {
            std::string error;
            // An empty size and a thrown std::runtime_error both end in the one log line and null
            // below.
            try {
                size = media().svgSize(file, error);
            } catch (const std::runtime_error& e) {
                error = e.what();
            }
            if (!size) {
                engine::log().error("Sprites: cannot read " + file.string() + ": " + error);
                return nullptr;
            }
        }
        return std::make_shared<engine::SpriteAsset>(
            engine::SpriteAsset{std::string(path), *size, false});
    };
}

}  // namespace backend
