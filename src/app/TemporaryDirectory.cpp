#include "app/TemporaryDirectory.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace app {

TemporaryDirectory::TemporaryDirectory() {
    std::random_device entropy;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int tries = 0; tries < 16; ++tries) {
        const std::filesystem::path candidate = base / ("brasova-" + std::to_string(entropy()));
        // create_directory is false for a folder already there: only a new one is ours.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder under " + base.string());
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;  // a folder that cannot be removed is left behind, not fatal
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
