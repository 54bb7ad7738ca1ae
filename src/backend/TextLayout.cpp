#include "backend/TextLayout.h"

#include <algorithm>

namespace backend {
namespace {

void wrapParagraph(std::string_view paragraph, int maxWidth, const MeasureText& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
        if (!line.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(line));
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view paragraph =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        if (maxWidth > 0) {
            wrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return lines;
}

}  // namespace backend
