#include "game/core/JsonRecordReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace game {
namespace {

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

bool isFloat(const nlohmann::json& value) {
    if (!value.is_number()) return false;
    const double n = value.get<double>();
    return std::isfinite(n) && std::fabs(n) <= std::numeric_limits<float>::max();
}

}  // namespace

std::string entryName(std::string_view parent, std::string_view kind, std::size_t index) {
    return std::string(parent) + (parent.empty() ? "" : ", ") + std::string(kind) + " " +
           std::to_string(index + 1);
}

std::string entryContext(std::string_view fileName, std::string_view entry) {
    return std::string(fileName) + ": " + std::string(entry);
}

std::optional<nlohmann::json> parseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        errors.push_back(std::string(fileName) + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> readDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& errors) {
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        errors.push_back(file.filename().string() + ": cannot be read from " + file.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

JsonRecordReader::JsonRecordReader(const nlohmann::json& value, std::string context,
                                   std::vector<std::string>& errors)
    : context_(std::move(context)), errors_(errors) {
    if (value.is_object()) {
        object_ = value.get_ptr<const nlohmann::json::object_t*>();
    } else {
        errors_.push_back(context_ + ": must be a JSON object");
    }
}

template <class Accepts>
const nlohmann::json* JsonRecordReader::find(std::string_view field, std::string_view expected,
                                             Accepts accepts) {
    if (!object_) return nullptr;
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
    static const nlohmann::json::array_t kEmpty;
    const auto* value = find(field, "an array", [](const auto& v) { return v.is_array(); });
    return value ? *value->get_ptr<const nlohmann::json::array_t*>() : kEmpty;
}

void JsonRecordReader::rejectUnknownFields() {
    if (!object_) return;
    for (const auto& [name, value] : *object_) {
        if (std::find(fieldsRead_.begin(), fieldsRead_.end(), name) == fieldsRead_.end()) {
            report("unknown field \"" + name + "\"");
        }
    }
}

void JsonRecordReader::report(std::string_view message) {
    errors_.push_back(context_ + ": " + std::string(message));
}

}  // namespace game
