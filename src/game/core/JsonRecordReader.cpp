/*
 * Reads data files and turns their JSON into typed values, adding problems as text lines to an
 * error list the caller owns. readDataFile fetches the bytes, parseJsonDocument builds the tree
 * and turns away repeated keys, and a JsonRecordReader then hands out the fields of one object
 * with their types checked. A missing or mistyped field yields zero, false or an empty value, so
 * that reading goes on and one run can list several problems. The caller must therefore look at
 * the error list before relying on any value.
 */
#include "game/core/JsonRecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <system_error>

namespace game {
namespace {

// nlohmann keeps parsed non-negative integers as unsigned, and these are compared unsigned: read
// as a signed 64-bit number, 18446744073709551615 would become -1 and pass. Here 3000000000 fails
// against 2147483647, and 5.0 fails because it is stored as a floating-point number.
bool isInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() &&
           n <= std::numeric_limits<std::int32_t>::max();
}

// Integers are accepted too. The bound matters because 1e39 is finite as a double but beyond the
// largest float, about 3.4e38, and converting it would be undefined.
bool isFloat(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double n = value.get<double>();
    return std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max();
}

std::string systemError(int number) {
    return std::error_code(number, std::generic_category()).message();
}

// Why a file of this kind is not read, or empty for a regular file.
std::string kindProblem(const struct stat& info) {
    const mode_t mode = info.st_mode;
    if (S_ISREG(mode)) return {};
    const char* kind = S_ISDIR(mode)                    ? "a directory"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    return std::string("it is ") + kind + ", not a regular file";
}

// The shift by 20 divides by 1048576 to give whole MiB, so a limit that is not a multiple of that
// is rounded down in the message.
std::string sizeProblem(std::uint64_t bytes) {
    return "it holds " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(kMaxDataFileBytes >> 20) + " MiB a data file may hold";
}

// Owns a descriptor so that every way out of readRegularFile closes it. Copying is off because two
// owners would close the same number twice. A negative value from a failed open is held but not
// closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// The bytes of `file`, or nullopt with `reason` set.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& reason) {
    // Looked at before opening, so that no FIFO or device is ever opened ...
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file is accepted.
    if (::stat(file.c_str(), &info) != 0) {
        reason = systemError(errno);
        return std::nullopt;
    }
    if (reason = kindProblem(info); !reason.empty()) return std::nullopt;
    // ... and opened without waiting, should the name change kind in between.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // fstat refills info from the opened file itself, so the kind and size checks below concern
    // what will be read, whatever the name points to by now.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        reason = systemError(errno);
        return std::nullopt;
    }
    if (reason = kindProblem(info); !reason.empty()) return std::nullopt;
    if (static_cast<std::uint64_t>(info.st_size) > kMaxDataFileBytes) {
        reason = sizeProblem(static_cast<std::uint64_t>(info.st_size));
        return std::nullopt;
    }
    std::string bytes;
    // The size is just a hint that saves regrowing the string; the loop reads up to the end of the
    // file, wherever that is by then.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 64 * 1024> chunk{};
    while (true) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        // A signal arrived before any byte was read; nothing is lost, so the read is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = "read error: " + systemError(errno);
            return std::nullopt;
        }
        // Zero bytes mean the end of the file. A read shorter than the chunk does not, and simply
        // leads to another round.
        if (got == 0) return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        // The file may grow while it is read.
        if (bytes.size() > kMaxDataFileBytes) {
            // This is the amount read so far, at most one 65536-byte chunk over the limit, and not
            // necessarily the size of the whole file.
            reason = sizeProblem(bytes.size());
            return std::nullopt;
        }
    }
}

// JSON pointer text of one step: "~" and "/" escaped.
std::string pointerStep(std::string_view token) {
    // Going character by character keeps an escape's own "~" from being escaped again: the key
    // a/b~c becomes /a~1b~0c.
    std::string step = "/";
    for (const char c : token) {
        if (c == '~') {
            step += "~0";
        } else if (c == '/') {
            step += "~1";
        } else {
            step += c;
        }
    }
    return step;
}

// Walks a parsed document and lists every key given twice in one object, which the parsed
// tree would silently fold into its last value. Each is named with the JSON pointer of its
// object.
class RepeatedKeyFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    // The name is kept as a view, so its characters must outlive the finder.
    explicit RepeatedKeyFinder(std::string_view fileName) : fileName_(fileName) {}

    std::vector<std::string> take() { return std::move(lines_); }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        // Must run before the push: while the surrounding array is still innermost, this object is
        // counted as its next element.
        value();
        open_.push_back({true});
        return true;
    }
    bool key(string_t& name) override {
        Container& object = open_.back();
        object.step = name;
        // Reporting at exactly the second occurrence gives one line for a key, even if it is given
        // three times or more.
        if (++object.keys[name] == 2) {
            const std::string where = pointer();
            lines_.push_back(std::string(fileName_) + ": " + (where.empty() ? "" : where + ": ") +
                             "key " + quotedValue(name) + " is given more than once");
        }
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        value();
        open_.push_back({false});
        return true;
    }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;  // the document parsed already
    }

private:
    // One object or array that is still open, kept as a stack entry. Objects use keys, arrays use
    // elements, and step serves both.
    struct Container {
        bool object;
        std::map<std::string, int, std::less<>> keys{};
        std::string step{};  // the key or index of the value being read
        std::size_t elements = 0;
    };

    // A value begins: in an array it is the next element.
    bool value() {
        if (!open_.empty() && !open_.back().object) {
            // Indices count from 0 as JSON pointers do, unlike entryName, which counts from 1. In
            // an object, step was already set by key() and is left alone.
            open_.back().step = std::to_string(open_.back().elements++);
        }
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    // Where the innermost open object is.
    std::string pointer() const {
        std::string path;
        // The innermost step is left out because it is the repeated key itself. In
        // {"a":[{},{"b":1,"b":2}]} the steps are a, 1 and b, which gives /a/1. A repeat in the
        // outermost object gives an empty path.
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) path += pointerStep(open_[i].step);
        return shortenedText(path);
    }

    std::string_view fileName_;
    std::vector<Container> open_;
    std::vector<std::string> lines_;
};

// nlohmann's message ends with the token it stopped at, which may be a whole huge string.
std::string parseErrorText(const std::string& message) {
    constexpr std::string_view kLastRead = "; last read: '";
    const std::size_t start = message.find(kLastRead);
    if (start == std::string::npos) return message;
    const std::size_t tokenStart = start + kLastRead.size();
    // Searched from the end, since the token itself may contain the same text and the message's
    // own "expected" part comes last.
    const std::size_t expected = message.rfind("'; expected ");
    const std::size_t tokenEnd =
        expected != std::string::npos && expected >= tokenStart ? expected : message.size() - 1;
    // Without an "expected" part the token is taken to end before the last character, the closing
    // quote. If the message stops right after the marker, that end lies before the start, and the
    // length below would wrap around.
    if (tokenEnd < tokenStart) return message;
    return message.substr(0, tokenStart) +
           shortenedText(std::string_view(message).substr(tokenStart, tokenEnd - tokenStart)) +
           message.substr(tokenEnd);
}

}  // namespace

std::string shortenedText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A byte 10xxxxxx continues a UTF-8 character; cuts fall between characters only.
        const bool continues = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        // The count goes up after the comparison, so the cut falls at the first character beyond
        // the limit. If the limit were 3, "abc" would come back whole and "abcd" as "abc" plus the
        // ellipsis.
        if (!continues && characters++ == kEchoedCharacters) {
            return std::string(text.substr(0, at)) + "…";
        }
    }
    return std::string(text);
}

std::string quotedValue(std::string_view text) {
    // Appended piece by piece: GCC 12 sees a false overlap (-Wrestrict) in "\"" + string.
    std::string quoted(1, '"');
    quoted.append(shortenedText(text)).push_back('"');
    return quoted;
}

// Turns a 0-based index into a 1-based label and chains it to the parent: "restaurant 2", "level"
// and 13 give "restaurant 2, level 14". An empty parent adds no comma.
std::string entryName(std::string_view parent, std::string_view kind, std::size_t index) {
    return std::string(parent) + (parent.empty() ? "" : ", ") + std::string(kind) + " " +
           std::to_string(index + 1);
}

std::string entryContext(std::string_view fileName, std::string_view entry) {
    return std::string(fileName) + ": " + std::string(entry);
}

// Returns nullopt exactly when it has added lines to errors.
std::optional<nlohmann::json> parseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(std::string(fileName) + ": not valid JSON: " + parseErrorText(e.what()));
        return std::nullopt;
    }
    // The tree has already merged repeated keys, so the text is walked a second time to find them.
    // A repeat rejects the whole document, as there is no telling which value was meant.
    RepeatedKeyFinder finder(fileName);
    nlohmann::json::sax_parse(text.begin(), text.end(), &finder);
    std::vector<std::string> repeated = finder.take();
    if (repeated.empty()) return document;
    errors.insert(errors.end(), std::make_move_iterator(repeated.begin()),
                  std::make_move_iterator(repeated.end()));
    return std::nullopt;
}

// An empty file is a successful read that returns an empty string; it fails later, as JSON.
std::optional<std::string> readDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& errors) {
    std::string reason;
    auto bytes = readRegularFile(file, reason);
    if (!bytes) {
        errors.push_back(file.filename().string() + ": cannot be read from " + file.string() +
                         ": " + reason);
    }
    return bytes;
}

// Keeps a pointer into value and a reference to errors, so both must outlive the reader. A value
// that is no object costs one line here; the getters then return their defaults without a line for
// each field.
JsonRecordReader::JsonRecordReader(const nlohmann::json& value, std::string context,
                                   std::vector<std::string>& errors)
    : context_(std::move(context)), errors_(errors) {
    if (value.is_object()) {
        object_ = value.get_ptr<const nlohmann::json::object_t*>();
    } else {
        errors_.push_back(context_ + ": must be a JSON object");
    }
}

// The typed getters all go through here. The result points into the document, or is null once the
// problem has been reported.
template <class Accepts>
const nlohmann::json* JsonRecordReader::find(std::string_view field, std::string_view expected,
                                             Accepts accepts) {
    if (!object_) return nullptr;
    // Noted before the lookup, so that a field of the wrong type is not reported again as unknown.
    fieldsRead_.emplace_back(field);
    const auto it = object_->find(std::string(field));
    if (it == object_->end()) {
        report(std::string(field) + " is missing");
        return nullptr;
    }
    if (!accepts(it->second)) {
        report(std::string(field) + " must be " + std::string(expected));
        return nullptr;
    }
    return &it->second;
}

int JsonRecordReader::integer(std::string_view field) {
    const auto* value = find(field, "a 32-bit integer", isInt32);
    return value ? value->get<int>() : 0;
}

float JsonRecordReader::number(std::string_view field) {
    const auto* value = find(field, "a number", isFloat);
    return value ? static_cast<float>(value->get<double>()) : 0.0f;
}

bool JsonRecordReader::boolean(std::string_view field) {
    const auto* value = find(field, "true or false", [](const auto& v) { return v.is_boolean(); });
    return value && value->get<bool>();
}

std::string JsonRecordReader::text(std::string_view field) {
    const auto* value = find(field, "a string", [](const auto& v) { return v.is_string(); });
    return value ? value->get<std::string>() : std::string{};
}

const nlohmann::json::array_t& JsonRecordReader::array(std::string_view field) {
    // Static because the method returns a reference, which a local array would leave dangling.
    static const nlohmann::json::array_t kEmpty;
    const auto* value = find(field, "an array", [](const auto& v) { return v.is_array(); });
    return value ? *value->get_ptr<const nlohmann::json::array_t*>() : kEmpty;
}

// Call it after the last getter: a field counts as known once it has been asked for, so one read
// later would be reported here.
void JsonRecordReader::rejectUnknownFields() {
    if (!object_) return;
    for (const auto& [name, value] : *object_) {
        if (std::find(fieldsRead_.begin(), fieldsRead_.end(), name) == fieldsRead_.end()) {
            report("unknown field " + quotedValue(name));
        }
    }
}

void JsonRecordReader::report(std::string_view message) {
    errors_.push_back(context_ + ": " + std::string(message));
}

}  // namespace game
