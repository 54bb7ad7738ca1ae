/*
 * Filters links by scheme and passes the accepted ones to a replaceable opener. openLink asks
 * isOpenableLink first and then calls launch on the installed opener; the desktop one starts
 * xdg-open as a child process. One process-wide slot owns the opener, and replacing it destroys
 * the old one, which ends references taken from linkOpener.
 */
#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace platform {
namespace {

std::unique_ptr<LinkOpener>& installed() {
    static std::unique_ptr<LinkOpener> opener = std::make_unique<RecordingLinkOpener>();
    return opener;
}

std::string lowerScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // The empty result matches none of the accepted schemes, so "page" and ":x" are both refused.
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    // tolower is defined for unsigned char values and EOF, so a negative char must be converted
    // first.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

}  // namespace

LinkOpener& linkOpener() {
    return *installed();
}

void setLinkOpener(std::unique_ptr<LinkOpener> opener) {
    // A null opener is ignored, which keeps the dereference in linkOpener valid.
    if (opener) installed() = std::move(opener);
}

bool isOpenableLink(std::string_view url) {
    const std::string scheme = lowerScheme(url);
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool openLink(std::string_view url) {
    if (!isOpenableLink(url)) {
        engine::log().info("LinkOpener: refused \"" + std::string(url) +
                           "\": only http, https and mailto links are opened");
        return false;
    }
    linkOpener().launch(std::string(url));
    return true;
}

void DesktopLinkOpener::launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = url;
    // The argument vector takes mutable char pointers, hence the local copies; the null entry ends
    // the list.
    std::array<char*, 3> argv{program.data(), link.data(), nullptr};
    pid_t child = 0;
    const int failed =
        posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not read.
    if (failed != 0) {
        engine::log().error("LinkOpener: could not start xdg-open: " +
                            std::string(std::strerror(failed)));
        return;
    }
    // xdg-open hands the link on and ends; a waiter reaps it so it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
