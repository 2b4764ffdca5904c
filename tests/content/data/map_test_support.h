/*
 * Finds the shipped map files under the assets folder set at build time, loads them, and gives
 * tests a place to write altered copies. A test either takes a ready MapData from loadCity, or
 * reads the raw text, changes it and loads the copy it wrote through a ScratchDir. A failed load
 * is recorded as a test failure and yields an empty map, so callers check for roads before
 * indexing.
 */
#pragma once
// Shared by the map tests: the real map files and a scratch folder for broken copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "content/data/map_loader.h"

inline std::string mapPath(int mapNumber) {
  return std::string(CIRCUITSIX_ASSETS_DIR) + "/maps/" + mapFileName(mapNumber);
}

inline std::string carsPath() { return std::string(CIRCUITSIX_ASSETS_DIR) + "/cars.json"; }

inline MapData loadCity(int mapNumber) {
  auto result = loadMapData(mapPath(mapNumber));
  if (!result.ok()) ADD_FAILURE() << result.error();
  return result.ok() ? std::move(result).value() : MapData{};
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of its own per test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    // Null outside a running test, so create a ScratchDir inside a test body or fixture.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("circuitsix-data-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
             std::to_string(::getpid()));
    // Clears what a crashed run with the same process number may have left.
    std::filesystem::remove_all(path_);
    // Parameterised test names contain slashes, so this path can be several folders deep.
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string write(const std::string& name, const std::string& text) const {
    std::string file = (path_ / name).string();
    // The temporary stream closes at the semicolon, so the text is on disk before the path is
    // returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  std::filesystem::path path_;
};
