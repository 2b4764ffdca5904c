#pragma once
// A few menu labels in English or Vietnamese, class-wide for the whole run. Until one of the
// two operations is called the labels hold their initial texts (FREECOIN starts empty).
// Vietnamese labels are UTF-8 in precomposed form (one code point per accented letter).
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

  static void ChangeLangToEn();
  static void ChangeLangToVn();
  // Whether the labels hold the Vietnamese column.
  static bool isVietnamese() { return vietnamese; }

 private:
  static inline bool vietnamese = false;
};
