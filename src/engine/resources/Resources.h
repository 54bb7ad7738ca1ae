#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClipData.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Fills a fresh root object (and its children) for a template copy.
using TemplateBuilder = std::function<void(GameObject& root)>;

// Shared assets looked up by path, loaded on first use and cached. A path nothing can load
// gives the catalogue's placeholder and logs one error for that path, however often it is
// asked for.
template <class Asset>
class AssetCatalog {
public:
    using Loader = std::function<std::shared_ptr<const Asset>(std::string_view path)>;

    AssetCatalog(std::string kind, std::shared_ptr<const Asset> placeholder)
        : kind_(std::move(kind)), placeholder_(std::move(placeholder)) {}

    void setLoader(Loader loader) {
        loader_ = std::move(loader);
        cache_.clear();
        reported_.clear();
    }
    // An asset no loader makes: kept for the catalogue's life.
    void add(std::string path, std::shared_ptr<const Asset> asset) {
        added_[std::move(path)] = std::move(asset);
    }

    std::shared_ptr<const Asset> get(std::string_view path) {
        if (auto it = added_.find(path); it != added_.end()) return it->second;
        if (auto it = cache_.find(path); it != cache_.end()) return it->second;
        std::shared_ptr<const Asset> loaded = loader_ ? loader_(path) : nullptr;
        if (!loaded) {
            if (reported_.emplace(path).second) {
                log().error("Resources: no " + kind_ + " at \"" + std::string(path) +
                            "\"; using a placeholder");
            }
            return placeholder_;
        }
        cache_.emplace(std::string(path), loaded);
        return loaded;
    }
    bool isPlaceholder(const std::shared_ptr<const Asset>& asset) const {
        return asset == placeholder_;
    }
    // Forgets the loaded assets nothing else holds (after a scene change): asked for again,
    // they come from the loader, which decides what it keeps.
    void releaseUnshared() {
        std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    std::size_t loadedCount() const { return cache_.size(); }

private:
    std::string kind_;
    std::shared_ptr<const Asset> placeholder_;
    Loader loader_;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> added_;
    std::map<std::string, std::shared_ptr<const Asset>, std::less<>> cache_;  // from the loader
    std::set<std::string, std::less<>> reported_;
};

// A picture by resource path ("Graphics/INGAME Top GUI/clock1"). `size` is its natural
// size in design-canvas pixels; how it is drawn is the backend's business.
struct SpriteAsset {
    std::string path;
    Vec2 size;
    bool placeholder = false;
};

// A sound by resource path ("Sound/meat_burn"). Where it is heard its samples are made on a
// worker thread and come later; where nothing is heard (headless runs, tests) a clip comes
// without samples: its length alone keeps time.
struct ClipAsset {
    std::string path;
    double seconds = 0.0;  // the length, with samples or without
    // Not valid where nothing is heard.
    std::shared_future<AudioClipData> samples{};

    // The samples once they are made; nullptr before, where nothing is heard, and for samples
    // that never came (their worker went first).
    const AudioClipData* readySamples() const {
        if (!samples.valid() ||
            samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return nullptr;
        try {
            return &samples.get();
        } catch (const std::future_error&) {
            return nullptr;
        }
    }
};

class Resources {
public:
    Resources();

    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    // Every path a template is registered at, in order (for walks over every screen).
    std::vector<std::string> templatePaths() const;
    // The builder at `path`, or nullptr after logging one error for that path.
    const TemplateBuilder* findTemplate(std::string_view path);

    AssetCatalog<SpriteAsset>& sprites() { return sprites_; }
    AssetCatalog<ClipAsset>& clips() { return clips_; }

private:
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::set<std::string, std::less<>> missingTemplatesReported_;
    AssetCatalog<SpriteAsset> sprites_;
    AssetCatalog<ClipAsset> clips_;
};

}  // namespace engine
