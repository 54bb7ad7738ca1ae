#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// Width in pixels of a run of UTF-8 text.
using MeasureText = std::function<int(std::string_view)>;

// The lines of `text`: broken at '\n', and when `maxWidth` > 0 also between words so no
// line is wider than that (a single word wider than the box keeps a line of its own).
std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureText& measure);

}  // namespace backend
