#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/JsonRecordReader.h"

namespace game {

// The records of a data file whose document is {"<field>": [record, ...]}, each read by
// `readRecord(value, entry, errors)` with the entry named "<kind> N" ("restaurant 2"). The
// document may hold no other field.
template <class ReadRecord>
auto parseRecordTable(std::string_view jsonText, std::string_view fileName, std::string_view field,
                      std::string_view kind, ReadRecord readRecord) {
    using Record = std::invoke_result_t<ReadRecord&, const nlohmann::json&, const std::string&,
                                        std::vector<std::string>&>;
    LoadedData<std::vector<Record>> loaded;
    const auto document = parseJsonDocument(jsonText, fileName, loaded.errors);
    if (!document) return loaded;
    JsonRecordReader reader(*document, std::string(fileName), loaded.errors);
    const auto& records = reader.array(field);
    for (std::size_t i = 0; i < records.size(); ++i) {
        loaded.data.push_back(readRecord(records[i], entryName("", kind, i), loaded.errors));
    }
    reader.rejectUnknownFields();
    return loaded;
}

// What `parse` makes of the text of `file`, or the line saying why the file cannot be read.
template <class Parse>
auto loadRecordTable(const std::filesystem::path& file, Parse parse) {
    std::invoke_result_t<Parse&, std::string_view> loaded;
    const auto text = readDataFile(file, loaded.errors);
    return text ? parse(*text) : loaded;
}

}  // namespace game
