#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Hands a link to whatever shows it: the desktop's opener in a window, a recording stand-in
// headless and in tests.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void launch(const std::string& url) = 0;
};

// Keeps the links it was given and opens nothing.
class RecordingLinkOpener final : public LinkOpener {
public:
    void launch(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// xdg-open, started straight from an argument vector (no shell reads the link).
class DesktopLinkOpener final : public LinkOpener {
public:
    void launch(const std::string& url) override;
};

// The run's opener: a RecordingLinkOpener until the app installs another.
LinkOpener& linkOpener();
void setLinkOpener(std::unique_ptr<LinkOpener> opener);

// True for http, https and mailto links (the scheme in any case), the only ones opened.
bool isOpenableLink(std::string_view url);
// Opens an openable link and says true; anything else is refused with a log line.
bool openLink(std::string_view url);

}  // namespace platform
