/*
 * Finds an SVG's size from its root tag alone, without a full parse by librsvg. The start of the
 * file is read, the prolog skipped and the root's attributes collected as views into that buffer,
 * from which width and height, or else the viewBox, are turned into numbers. Whatever cannot be
 * read plainly gives nothing rather than a guess, so a caller must be ready to find the size
 * another way.
 */
#include "backend/SvgSize.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <string>

namespace backend {
namespace {

// The root element sits after at most an XML declaration and a comment or two.
constexpr std::size_t kHeadBytes = 4096;

// The cast matters: std::isspace is undefined for negative values, which bytes of non-ASCII text
// can be where char is signed.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A whole number or decimal, nothing after it.
std::optional<float> number(std::string_view text) {
    text = trimmed(text);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the whole text to be used up is what refuses "50%" or "12em", where parsing stops
    // at the unit.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A length in user units: "120" or "120px".
std::optional<float> pixels(std::string_view text) {
    text = trimmed(text);
    if (text.ends_with("px")) text.remove_suffix(2);
    return number(text);
}

// Views into the document passed to rootAttributes(), valid only as long as its text.
struct RootAttributes {
    std::optional<std::string_view> width, height, viewBox;
};

// Skips what may stand before the root element: a byte-order mark, white space, the XML
// declaration and comments. A doctype may declare entities, so it is left to librsvg.
std::optional<std::string_view> afterProlog(std::string_view document) {
    if (document.starts_with("\xEF\xBB\xBF")) document.remove_prefix(3);
    for (;;) {
        document = trimmed(document);
        std::string_view end;
        if (document.starts_with("<?")) {
            end = "?>";
        } else if (document.starts_with("<!--")) {
            end = "-->";
        } else {
            return document;
        }
        const std::size_t at = document.find(end);
        // The declaration or comment does not end within the text given.
        if (at == std::string_view::npos) return std::nullopt;
        document.remove_prefix(at + end.size());
    }
}

// The attributes of the root <svg ...> tag; nothing when the tag cannot be read plainly.
std::optional<RootAttributes> rootAttributes(std::string_view document) {
    const std::optional<std::string_view> root = afterProlog(document);
    // The size check guards the index 4, and the white space there rules out longer element names
    // that begin with "svg". A bare "<svg>" is refused too, having no attributes to offer.
    if (!root || !root->starts_with("<svg") || root->size() < 5 || !isSpace((*root)[4])) {
        return std::nullopt;
    }
    std::string_view tag = root->substr(4);
    RootAttributes found;
    for (;;) {
        tag = trimmed(tag);
        if (tag.empty()) return std::nullopt;  // the tag runs past what was read
        if (tag.front() == '>' || tag.starts_with("/>")) return found;
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view name = trimmed(tag.substr(0, equals));
        // Catches an attribute without a value: in `a b="1"` the text before the equals sign is "a
        // b", which is no name.
        if (name.empty() || name.find_first_of(" \t\r\n<>\"'") != std::string_view::npos) {
            return std::nullopt;
        }
        tag = trimmed(tag.substr(equals + 1));
        if (tag.empty() || (tag.front() != '"' && tag.front() != '\'')) return std::nullopt;
        // Looks for the same quote that opened the value, so the other kind may stand inside it,
        // as may '>'.
        const std::size_t close = tag.find(tag.front(), 1);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view value = tag.substr(1, close - 1);
        tag.remove_prefix(close + 1);
        if (!tag.empty() && !isSpace(tag.front()) && tag.front() != '>' && tag.front() != '/') {
            return std::nullopt;
        }
        if (name == "width") found.width = value;
        if (name == "height") found.height = value;
        if (name == "viewBox") found.viewBox = value;
    }
}

// "minX minY width height", separated by spaces or commas.
std::optional<engine::Vec2> viewBoxSize(std::string_view text) {
    std::array<float, 4> values{};
    for (float& value : values) {
        text = trimmed(text);
        const std::size_t end = text.find_first_of(" \t\r\n,");
        const std::optional<float> parsed = number(text.substr(0, end));
        if (!parsed) return std::nullopt;
        value = *parsed;
        // Drops one separator; spaces after it go in the next round's trim, so "0 0, 24 24" is
        // read as four numbers. A doubled comma or a missing value leaves an empty piece, which
        // number() refuses.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (!trimmed(text).empty()) return std::nullopt;
    // The origin had to parse but plays no part in the size.
    return engine::Vec2{values[2], values[3]};
}

bool positive(engine::Vec2 size) {
    return size.x > 0.0f && size.y > 0.0f;
}

}  // namespace

// Falls back on the viewBox only when both width and height are absent. With just one of them, or
// with one in another unit such as "100%", the answer is nothing even if there is a viewBox.
std::optional<engine::Vec2> svgSizeFromRoot(std::string_view document) {
    const std::optional<RootAttributes> root = rootAttributes(document);
    if (!root) return std::nullopt;
    std::optional<engine::Vec2> size;
    if (root->width && root->height) {
        const std::optional<float> width = pixels(*root->width);
        const std::optional<float> height = pixels(*root->height);
        if (width && height) size = engine::Vec2{*width, *height};
    } else if (!root->width && !root->height && root->viewBox) {
        size = viewBoxSize(*root->viewBox);
    }
    if (!size || !positive(*size)) return std::nullopt;
    return size;
}

// A file that cannot be opened reads as zero bytes and so gives nothing, like one whose root tag
// does not end within the first kHeadBytes. The result is held by value, so it outlives the
// buffer.
std::optional<engine::Vec2> svgSizeOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return svgSizeFromRoot(std::string_view(head));
}

}  // namespace backend
