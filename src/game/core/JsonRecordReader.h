#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a data file gave: the records, or the reasons it could not give them. Each reason is
// one line naming the file, the entry and the field.
template <class T>
struct LoadedData {
    T data{};
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }
};

// Entries of data files are named by position, counted from 1, and nested with commas:
// entryName("restaurant 2", "level", 13) is "restaurant 2, level 14".
std::string entryName(std::string_view parent, std::string_view kind, std::size_t index);
// The prefix of every message about an entry: "levels.json: restaurant 2, level 14".
std::string entryContext(std::string_view fileName, std::string_view entry);

// How messages echo a text of a data file: cut after kEchoedCharacters characters with an
// ellipsis, so that a huge value cannot flood the report. quotedValue adds the quotes.
inline constexpr std::size_t kEchoedCharacters = 60;
std::string shortenedText(std::string_view text);
std::string quotedValue(std::string_view text);

// The document in `text`, or nullopt with one line "<file>: not valid JSON: ..." added, or
// one line per key that an object gives more than once, naming the object by its JSON
// pointer: "<file>: /restaurantDB/1/levelDB/13: key "star1" is given more than once".
std::optional<nlohmann::json> parseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors);

// What a data file may weigh at most; the shipped ones are some tens of KB.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;

// The bytes of `file`, which must be a regular file of at most kMaxDataFileBytes, or nullopt
// with one line "<file name>: cannot be read from <path>: <reason>". Never waits: a FIFO or
// device under the name is refused without being read.
std::optional<std::string> readDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& errors);

// Reads the fields of one JSON object of a data file, checking each field's presence and
// type, and reports what is wrong as "<context>: <field> ...", for example
// "levels.json: restaurant 2, level 14: star2 must be an integer". A value that is not an
// object is reported once; its fields then read as empty without further reports.
class JsonRecordReader {
public:
    JsonRecordReader(const nlohmann::json& value, std::string context,
                     std::vector<std::string>& errors);

    int integer(std::string_view field);   // a whole number within 32 bits
    float number(std::string_view field);  // any finite number within float range
    bool boolean(std::string_view field);
    std::string text(std::string_view field);
    // The elements of an array field; empty when the field is missing or not an array.
    const nlohmann::json::array_t& array(std::string_view field);

    // Reports every field of the object that was not read: a misspelt name is caught here
    // rather than silently read as a default. Call after reading all fields.
    void rejectUnknownFields();

private:
    // The field's value when present and accepted by `accepts`, else nullptr after a report
    // "<field> is missing" or "<field> must be <expected>".
    template <class Accepts>
    const nlohmann::json* find(std::string_view field, std::string_view expected, Accepts accepts);
    void report(std::string_view message);

    const nlohmann::json::object_t* object_ = nullptr;
    std::string context_;
    std::vector<std::string>& errors_;
    std::vector<std::string> fieldsRead_;
};

}  // namespace game
