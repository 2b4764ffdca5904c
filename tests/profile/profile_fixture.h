#pragma once
// A fresh data directory, an opened store, empty profiles and a recording quality list for
// every test; restart() is a new process on the same directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "profile/data_encryption.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "support/temp_folder.h"

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
    Engine::instance().resetAll();
    QualityLevels::use(&quality);
    ASSERT_TRUE(PlayerPrefs::open(dir));
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
    Debug::setEcho(false);  // the lines are checked through the listener
  }
  void TearDown() override {
    Debug::setEcho(true);
    Debug::removeListener(listener);
    Engine::instance().resetAll();
  }
  // Unsaved values are lost, as when the process ends.
  void restart() {
    ProfileManager::resetForTests();
    ASSERT_TRUE(PlayerPrefs::open(dir));
  }
  static PreferenceStore& store() { return PlayerPrefs::instance(); }
  // Writes a value text under a tag the way the profiles do, bypassing them.
  static void putValueText(std::string_view tag, std::string_view text) {
    store().setString(DataEncryption::Encrypt(tag), DataEncryption::Encrypt(text));
  }
  static std::string storedValueText(std::string_view tag) {
    return DataEncryption::Decrypt(store().getString(DataEncryption::Encrypt(tag)));
  }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir;
  TempFolder tempFolder{"circuitsix-profile"};
  HeadlessQualityLevels quality;
  int listener = 0;
  std::vector<std::string> logLines;
};
