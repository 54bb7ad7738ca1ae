/*
 * Keeps template builders by path in an ordered map and gives each of the two asset catalogues the
 * placeholder it hands out when nothing loads.
 */
#include "engine/resources/Resources.h"

namespace engine {

Resources::Resources()
    : sprites_("sprite", std::make_shared<SpriteAsset>(SpriteAsset{"", {64, 64}, true})),
      clips_("sound clip", std::make_shared<ClipAsset>()) {}

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view path) const {
    return templates_.contains(path);
}

std::vector<std::string> Resources::templatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : templates_) paths.push_back(path);
    return paths;
}

const TemplateBuilder* Resources::findTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return &it->second;
    // The insert succeeds once per path, so a missing template asked for again and again logs a
    // single error.
    if (missingTemplatesReported_.emplace(path).second) {
        log().error("Resources: no template at \"" + std::string(path) +
                    "\"; using an empty placeholder");
    }
    return nullptr;
}

}  // namespace engine
