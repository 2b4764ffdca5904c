#include "menus/language.h"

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
}
