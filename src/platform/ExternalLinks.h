#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Links the game opens outside itself (store page, social page). Nothing is launched here:
// each link is kept, in order, and written to the developer log, so a run shows what a
// device would have opened.
class ExternalLinks {
public:
    void open(std::string_view url);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
