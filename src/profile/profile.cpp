#include "profile/profile.h"

#include <exception>
#include <optional>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "profile/data_encryption.h"
#include "profile/value_text.h"

namespace {
void logFailure(std::string_view tag, std::string_view description) {
  Debug::log("Profile: cannot read '" + std::string(tag) + "': " + std::string(description));
}

// A damaged value can decipher to any bytes; the log gets a short, printable form of it.
std::string shown(std::string_view text) {
  constexpr std::size_t MAX_SHOWN = 40;
  std::string out = "'";
  for (char c : text.substr(0, MAX_SHOWN)) out += (c >= 32 && c < 127) ? c : '?';
  return out + (text.size() > MAX_SHOWN ? "...'" : "'");
}

std::string storedText(std::string_view tag) {
  return DataEncryption::Decrypt(PlayerPrefs::instance().getString(DataEncryption::Encrypt(tag)));
}

void storeText(std::string_view tag, std::string_view text) {
  PlayerPrefs::instance().setString(DataEncryption::Encrypt(tag), DataEncryption::Encrypt(text));
}

// The stored integer, or nothing (logged) when the entry is missing or damaged.
std::optional<int> storedInt(std::string_view tag) {
  try {
    std::string text = storedText(tag);
    if (auto value = ValueText::toInt(text)) return value;
    logFailure(tag, text.empty() ? "no stored value" : shown(text) + " is not an integer");
  } catch (const std::exception& failure) {
    logFailure(tag, failure.what());
  }
  return std::nullopt;
}
}  // namespace

bool Profile::isFirstTime() { return PlayerPrefs::instance().getInt(FIRST_TIME_TAG, 1) == 1; }

void Profile::saveFirstTime(bool isFirstTime) {
  PlayerPrefs::instance().setInt(FIRST_TIME_TAG, isFirstTime ? 1 : 0);
  saveStore();
}

bool Profile::getBool(std::string_view tag) { return storedInt(tag).value_or(0) != 0; }

void Profile::setBool(std::string_view tag, bool value) { storeText(tag, value ? "1" : "0"); }

int Profile::getInt(std::string_view tag) { return storedInt(tag).value_or(0); }

void Profile::setInt(std::string_view tag, int value) { storeText(tag, ValueText::fromInt(value)); }

float Profile::getFloat(std::string_view tag) {
  try {
    std::string text = storedText(tag);
    if (auto value = ValueText::toFloat(text)) return *value;
    logFailure(tag, text.empty() ? "no stored value" : shown(text) + " is not a number");
  } catch (const std::exception& failure) {
    logFailure(tag, failure.what());
  }
  return 0.0f;
}

void Profile::setFloat(std::string_view tag, float value) { storeText(tag, ValueText::fromFloat(value)); }

std::string Profile::getString(std::string_view tag) {
  try {
    return storedText(tag);
  } catch (const std::exception& failure) {
    logFailure(tag, failure.what());
  }
  return {};
}

void Profile::setString(std::string_view tag, std::string_view value) { storeText(tag, value); }

void Profile::saveStore() { PlayerPrefs::instance().save(); }
