#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "backend/Media.h"

namespace backend {
namespace {

constexpr const char* kLibrary = "libbrasova_media.so";

Media& load() {
    const std::filesystem::path file =
        AssetRoot::programDirectory().value_or(std::filesystem::path()) / kLibrary;
    // Kept loaded for the process: the media objects live until exit.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error(std::string("cannot load ") + dlerror());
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
