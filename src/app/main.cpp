#include <malloc.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    // Pictures and their textures are megabytes each and come and go with sizes and scenes:
    // from their own mappings they go back to the system when freed. glibc would otherwise
    // raise the threshold after the first such free and keep them in a fragmented heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "brasova: " << parsed.error << "\n\n" << app::usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::usage() << '\n' << app::folders(parsed.options);
        return 0;
    }
    if (parsed.options.version) {
        std::cout << app::versionLine() << '\n';
        return 0;
    }
    app::GameApp game(std::move(parsed.options));
    return game.run();
}
