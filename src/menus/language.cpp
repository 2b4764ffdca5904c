/*
 * Picks English or Vietnamese for the menu labels and the message catalogue. applySaved weighs the
 * saved entry against the system locale and ends in one of the two ChangeLang functions, which
 * fill the labels and set both flags. save writes back whatever the vietnamese flag holds.
 */
#include "menus/language.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "menus/settings_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/messages.h"

bool Language::vietnamese = false;
bool Language::chosen = false;

namespace {
constexpr const char* kKey = "language";

// The first variable that is set and not empty decides: LC_ALL=en_US with LANG=vi_VN gives false.
bool systemAsksForVietnamese() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (v && *v) return std::string_view(v).substr(0, 2) == "vi";
  }
  return false;
}
}  // namespace

void Language::applySaved() {
  if (chosen) return;
  std::optional<std::string> saved;
  if (auto entries = SettingsFile::read(SettingsFile::directory())) saved = SettingsFile::value(*entries, kKey);
  bool vi = systemAsksForVietnamese();
  if (saved) {
    // Only the exact values count; "VI" is logged and the locale's answer stands.
    if (*saved == "vi" || *saved == "en")
      vi = *saved == "vi";
    else
      Debug::log("settings.ini: language '" + *saved + "' is not en or vi, keeping the system's");
  }
  if (vi)
    ChangeLangToVn();
  else
    ChangeLangToEn();
}

bool Language::save() {
  return SettingsFile::write(SettingsFile::directory(), {{kKey, vietnamese ? "vi" : "en"}});
}

// Assigns the same ten labels as ChangeLangToVn, so switching leaves no mixed texts; a new label
// belongs in both.
void Language::ChangeLangToEn() {
  BACK = "BACK";
  QUICKRACE = "QUICK RACE";
  CAREERMODE = "CAREER MODE";
  SETTING = "SETTING";
  ACHIEVEMENT = "ACHIEVEMENT";
  SHOP = "SHOP";
  FREECOIN = "FREE";
  MOREGAME = "MORE GAME";
  FACEBOOK = "FACEBOOK";
  CREDIT = "CREDITS";
  vietnamese = false;
  chosen = true;
  Messages::setLanguage("en");
}

void Language::ChangeLangToVn() {
  // Escapes keep the precomposed letters exact whatever the editor does to the file.
  BACK = "TR\u01AF\u1EDAC";            // TRƯỚC
  QUICKRACE = "QUICK RACE";
  CAREERMODE = "CAREER MODE";
  SETTING = "C\u00C0I \u0110\u1EB6T";  // CÀI ĐẶT
  ACHIEVEMENT = "DANH HI\u1EC6U";      // DANH HIỆU
  SHOP = "H\u00C0NG";                  // HÀNG
  FREECOIN = "FREE";
  MOREGAME = "MORE GAME";
  FACEBOOK = "FACEBOOK";
  CREDIT = "CREDITS";
  vietnamese = true;
  chosen = true;
  Messages::setLanguage("vi");
}

namespace {
const EngineReset resetLanguage{[] {
  // ChangeLangToEn sets chosen, so the flag has to be cleared after it.
  Language::ChangeLangToEn();
  Language::resetForTests();
}};
}  // namespace
