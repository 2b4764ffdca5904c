#pragma once
// A few menu labels in English or Vietnamese, class-wide for the whole run. Until one of the
// two operations is called the labels hold their initial texts (FREECOIN starts empty).
// Vietnamese labels are UTF-8 in precomposed form (one code point per accented letter).
// Every other text of the screens comes from the message catalogue (platform/ui/messages.h).
#include <string>

class Language {
 public:
  Language() = delete;

  static inline std::string BACK = "BACK";
  static inline std::string QUICKRACE = "QUICK RACE";
  static inline std::string CAREERMODE = "CAREER MODE";
  static inline std::string SETTING = "SETTING";
  static inline std::string ACHIEVEMENT = "ACHIEVEMENT";
  static inline std::string SHOP = "SHOP";
  static inline std::string FREECOIN;
  static inline std::string MOREGAME = "MORE GAME";
  static inline std::string FACEBOOK = "FACEBOOK";
  static inline std::string CREDIT = "CREDITS";

  // Both also switch the message catalogue, so every screen built afterwards speaks it.
  static void ChangeLangToEn();
  static void ChangeLangToVn();

  // The player's saved choice (settings.ini "language=en|vi"), else on a first run the
  // system's locale (LC_ALL, LC_MESSAGES, then LANG: "vi..." gives Vietnamese). Does nothing
  // once a language has been chosen in this run.
  static void applySaved();
  // Writes the current choice to settings.ini; false (logged) when it cannot.
  static bool save();
  // Forgets that a language was chosen in this run (a new process, for tests).
  static void resetForTests() { chosen = false; }
  // Whether the labels hold the Vietnamese column.
  static bool isVietnamese() { return vietnamese; }

 private:
  static bool vietnamese;  // defined beside their reset in the .cpp
  static bool chosen;
};
