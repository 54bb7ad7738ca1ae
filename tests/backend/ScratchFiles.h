#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace backend_test {

// A fresh, empty folder of the test scratch area, one per running test: CTest runs tests
// side by side in separate processes.
inline std::filesystem::path freshScratch(std::string_view name) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(BRASOVA_TEST_SCRATCH) / "backend" /
                                      name /
                                      (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void writeFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// An SVG of `width` x `height` design pixels filled with the given body.
inline std::string svg(int width, int height, std::string_view body) {
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
           "\" viewBox=\"0 0 " + w + " " + h + "\">" + std::string(body) + "</svg>";
}

}  // namespace backend_test
