/*
 * Runs the engine's store copying as a command: a StoreCopyError becomes a line on stderr and exit
 * code 1, success a line on stdout and 0. Any other exception passes through to the caller.
 */
#include "app/SaveTransfer.h"

#include <iostream>

#include "engine/store/StoreCopy.h"

namespace app {

int exportSave(const std::filesystem::path& store, const std::filesystem::path& target) {
    try {
        engine::exportStore(store, target);
    } catch (const engine::StoreCopyError& refused) {
        std::cerr << "brasova: cannot export the save: " << refused.what() << "\n";
        return 1;
    }
    std::cout << "Saved a copy of " << store.string() << " to " << target.string() << "\n";
    return 0;
}

int importSave(const std::filesystem::path& source, const std::filesystem::path& store) {
    // Declared outside the try because the success message needs it; when it is empty, the message
    // names no replaced store.
    std::filesystem::path aside;
    try {
        aside = engine::importStore(source, store);
    } catch (const engine::StoreCopyError& refused) {
        std::cerr << "brasova: cannot import the save: " << refused.what() << "\n";
        return 1;
    }
    std::cout << "Imported " << source.string() << " as the save store " << store.string();
    if (!aside.empty()) std::cout << "; the store it replaced is kept at " << aside.string();
    std::cout << "\n";
    return 0;
}

}  // namespace app
