#include <dlfcn.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "backend/Media.h"

namespace backend {
namespace {

Media& load() {
    const std::optional<std::filesystem::path> folder = AssetRoot::programDirectory();
    if (!folder)
        throw std::runtime_error("cannot find the program's folder to load its media from");
    // Beside the program in a build tree; in its own folder under lib/ once installed.
    const std::filesystem::path beside = *folder / BRASOVA_MEDIA_MODULE;
    const std::filesystem::path installed =
        (*folder / BRASOVA_INSTALLED_MODULE / BRASOVA_MEDIA_MODULE).lexically_normal();
    std::error_code ignored;
    const std::filesystem::path file =
        std::filesystem::exists(beside, ignored) ? beside : installed;
    if (!std::filesystem::exists(file, ignored)) {
        throw std::runtime_error("the media library is missing: neither " + beside.string() +
                                 " nor " + installed.string());
    }
    // Kept loaded for the process: the media objects live until exit. Bound at once, so a
    // library that does not fit this program fails here rather than mid-frame.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(std::string("cannot load the media library ") + dlerror());
    using Entry = Media* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(library, "brasova_media"));
    if (!entry) throw std::runtime_error(file.string() + " has no brasova_media");
    return *entry();
}

}  // namespace

Media& media() {
    static Media& loaded = load();
    return loaded;
}

}  // namespace backend
