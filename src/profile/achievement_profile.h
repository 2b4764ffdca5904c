#pragma once
// The counters behind the achievements, and the achievements' conditions over them and over
// the live user profile. No achievement is stored as such.
#include <string_view>

#include "profile/profile.h"

class AchievementProfile : public Profile {
 public:
  static constexpr std::string_view REACH_MAX_SPEED = "REACH_MAX_SPEED";
  static constexpr std::string_view WIN_CAREER_WITHOUT_NITRO = "WIN_CAREER_WITHOUT_NITRO";
  static constexpr std::string_view NUMBER_QUICK_RACE_WON = "NUMBER_QUICK_RACE_WON";
  static constexpr std::string_view SHARE_FACEBOOK_TIME = "SHARE_FACEBOOK_TIME";
  static constexpr std::string_view CONNECT_FACEBOOK = "CONNECT_FACEBOOK";

  bool IsReachTopSpeed() const { return isReachTopSpeed; }
  void setIsReachTopSpeed(bool value);
  // True until a career race is won without nitro.
  bool IsNitroUsed() const { return isNitroUsed; }
  void setIsNitroUsed(bool value);
  int NumberQuickRaceWon() const { return numberQuickRaceWon; }
  void setNumberQuickRaceWon(int value);
  int ShareFacebookTime() const { return shareFacebookTime; }
  void setShareFacebookTime(int value);
  bool IsConnectFacebook() const { return isConnectFacebook; }
  void setIsConnectFacebook(bool value);

  // Whether achievement id (0..16) is reached, from this profile's counters and the user
  // profile held by ProfileManager. Any other id, or no user profile yet, is not reached.
  bool isReachAchievement(int id) const;

  void saveDefaultValue() override;
  void load() override;

 private:
  bool isReachTopSpeed = false;
  bool isNitroUsed = false;
  int numberQuickRaceWon = 0;
  int shareFacebookTime = 0;
  bool isConnectFacebook = false;
};
