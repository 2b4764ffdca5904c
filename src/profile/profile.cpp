/*
 * Moves typed values between the profiles and the preference store, as enciphered text under
 * enciphered tags. Setters format the value and pass it to storeText; getters go through
 * storedText, parse the result and turn a failure into a log line and a neutral value. The load
 * helpers add range checks on top of the getters and, while a RepairMissing lives, write first-run
 * values for absent entries. Written values wait in the store until saveStore or saveFirstTime
 * flushes them.
 */
#include "profile/profile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <type_traits>
#include <vector>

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
  // The tag is enciphered again for each lookup, which finds the entry because equal text always
  // enciphers alike.
  return DataEncryption::Decrypt(PlayerPrefs::instance().getString(DataEncryption::Encrypt(tag)));
}

void storeText(std::string_view tag, std::string_view text) {
  PlayerPrefs::instance().setString(DataEncryption::Encrypt(tag), DataEncryption::Encrypt(text));
}

// Shared by all profiles. It is a flag and not a count, so RepairMissing objects must not nest:
// the end of the inner one would end the repair for the outer one too.
bool repairingMissing = false;

// During a repair, an entry that is not there (or holds no text) gets its first-run value.
bool repairsMissing(std::string_view tag) {
  if (!repairingMissing) return false;
  // Tests the raw stored text before any deciphering, so a damaged entry does not count as missing
  // and is not overwritten.
  if (!PlayerPrefs::instance().getString(DataEncryption::Encrypt(tag)).empty()) return false;
  Debug::log("Profile: '" + std::string(tag) + "' is missing; its first-run value is written");
  return true;
}

template <typename T>
void logOutOfRange(std::string_view tag, T stored, T min, T max, T firstRun) {
  auto text = [](T value) {
    if constexpr (std::is_same_v<T, float>)
      return ValueText::fromFloat(value);
    else
      return ValueText::fromInt(value);
  };
  Debug::log("Profile: stored '" + std::string(tag) + "' " + text(stored) + " is outside " + text(min) + ".." + text(max) +
             "; " + text(firstRun) + " is used");
}

// The stored integer, or nothing (logged) when the entry is missing or damaged.
std::optional<int> storedInt(std::string_view tag) {
  // Decrypt throws on text that is not cipher text; catching it here keeps one damaged entry from
  // stopping the load of a whole profile.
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

bool Profile::hasStoredProfile() {
  std::vector<std::string> keys = PlayerPrefs::instance().keys();
  // Keys can be compared as stored because the flag's tag is not enciphered. A single other key is
  // enough.
  return std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return key != FIRST_TIME_TAG; });
}

// Not simply the opposite of isFirstTime: a flag holding 5 is neither a first time nor a completed
// run. An absent flag reads as 1, so it is not complete either.
bool Profile::isFirstRunComplete() { return PlayerPrefs::instance().getInt(FIRST_TIME_TAG, 1) == 0; }

Profile::RepairMissing::RepairMissing() { repairingMissing = true; }
Profile::RepairMissing::~RepairMissing() { repairingMissing = false; }

bool Profile::isFirstTime() { return PlayerPrefs::instance().getInt(FIRST_TIME_TAG, 1) == 1; }

void Profile::saveFirstTime(bool isFirstTime) {
  PlayerPrefs::instance().setInt(FIRST_TIME_TAG, isFirstTime ? 1 : 0);
  // Flushes the whole store, including values that earlier setters left pending.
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

bool Profile::loadBool(std::string_view tag, bool firstRun) {
  if (repairsMissing(tag)) {
    setBool(tag, firstRun);
    return firstRun;
  }
  return getBool(tag);
}

int Profile::loadInt(std::string_view tag, int min, int max, int firstRun) {
  // Must come before getInt, which reads a missing entry as 0. For car 0's colour, 0 lies within
  // 0..10 and would be accepted in place of the first-run 9.
  if (repairsMissing(tag)) {
    setInt(tag, firstRun);
    return firstRun;
  }
  int value = getInt(tag);
  if (value >= min && value <= max) return value;
  logOutOfRange(tag, value, min, max, firstRun);
  // Only the returned value is replaced; the stored text stays as it was until a setter writes the
  // tag.
  return firstRun;
}

float Profile::loadFloat(std::string_view tag, float min, float max, float firstRun) {
  if (repairsMissing(tag)) {
    setFloat(tag, firstRun);
    return firstRun;
  }
  float value = getFloat(tag);
  // The comparisons alone reject NaN, but an infinity would pass if a limit were itself infinite.
  if (std::isfinite(value) && value >= min && value <= max) return value;
  logOutOfRange(tag, value, min, max, firstRun);
  return firstRun;
}

void Profile::saveStore() { PlayerPrefs::instance().save(); }
