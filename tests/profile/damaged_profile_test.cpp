// One bad entry costs the player that one value, never the rest of the profile: a lost
// first-run flag, and stored values that are missing, not numbers or outside their range.
#include <sqlite3.h>

#include <map>
#include <optional>

#include "profile/value_text.h"
#include "profile_fixture.h"

namespace {
// Every stored value of the live profiles, by tag.
std::map<std::string, double> liveValues() {
  std::map<std::string, double> values;
  const Settings& s = *ProfileManager::setttings;
  values["sound"] = s.SoundVolume();
  values["music"] = s.MusicVolume();
  values["sensitivity"] = s.Sensitivity();
  values["graphics"] = s.GraphicsQualitiy();
  values["vibrate"] = s.IsVibrate();
  const UserProfile& u = *ProfileManager::userProfile;
  values["star"] = u.Star();
  values["cash"] = u.Cash();
  values["selectedCar"] = u.SelectedCar();
  values["selectedMap"] = u.SelectedMap();
  for (const CarProfile& car : u.CarProfile()) {
    values[car.tagOf("isBought")] = car.IsBought();
    values[car.tagOf("acceleration")] = car.Acceleration();
    values[car.tagOf("speed")] = car.Speed();
    values[car.tagOf("handling")] = car.Handling();
    values[car.tagOf("nitro")] = car.Nitro();
    values[car.tagOf("color")] = car.Color();
  }
  for (const MapProfile& level : u.MapProfile()) values[level.tag()] = level.LastReward();
  const AchievementProfile& a = *ProfileManager::achievementProfile;
  values["REACH_MAX_SPEED"] = a.IsReachTopSpeed();
  values["WIN_CAREER_WITHOUT_NITRO"] = a.IsNitroUsed();
  values["NUMBER_QUICK_RACE_WON"] = a.NumberQuickRaceWon();
  values["SHARE_FACEBOOK_TIME"] = a.ShareFacebookTime();
  values["CONNECT_FACEBOOK"] = a.IsConnectFacebook();
  return values;
}

class DamagedProfileTest : public ProfileFixture {
 protected:
  // A played profile: nothing in it is a first-run value.
  void savePlayedProfile() {
    ProfileManager::init();
    Settings& s = *ProfileManager::setttings;
    s.setSoundVolume(40);
    s.setMusicVolume(60);
    s.setSensitivity(70);
    s.setGraphicsQualitiy(2);
    s.setIsVibrate(false);
    UserProfile& u = *ProfileManager::userProfile;
    u.setCash(1300);
    u.setSelectedMap(12);
    for (CarProfile& car : u.CarProfile()) {
      car.setIsBought(car.id() % 3 == 0);
      car.setAcceleration(3);
      car.setSpeed(2);
      car.setHandling(4);
      car.setNitro(1);
      car.setColor(5);
    }
    u.setSelectedCar(3);
    for (MapProfile& level : u.MapProfile()) level.setLastReward(level.id() % 3 + 1);
    u.calculateStar();
    AchievementProfile& a = *ProfileManager::achievementProfile;
    a.setIsReachTopSpeed(true);
    a.setIsNitroUsed(false);
    a.setNumberQuickRaceWon(4);
    ASSERT_TRUE(store().save());
    played = liveValues();
  }
  // Removes a saved entry the way a damaged file or another program would.
  void deleteEntry(std::string_view key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &statement, nullptr), SQLITE_OK);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
  std::map<std::string, double> played;
};

struct FlagCase {
  const char* name;
  std::optional<std::string> text;  // nothing: the entry is gone
  std::optional<int> number;
};

TEST_F(DamagedProfileTest, LostOrDamagedFirstRunFlagKeepsTheWholeProfile) {
  const FlagCase cases[] = {
      {"missing", std::nullopt, std::nullopt},
      {"text", "zero", std::nullopt},
      {"first run", std::nullopt, 1},
      {"out of range", std::nullopt, 7},
      {"negative", std::nullopt, -1},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    savePlayedProfile();
    if (c.text) store().setString(Profile::FIRST_TIME_TAG, *c.text);
    if (c.number) store().setInt(Profile::FIRST_TIME_TAG, *c.number);
    ASSERT_TRUE(store().save());
    if (!c.text && !c.number) deleteEntry(Profile::FIRST_TIME_TAG);

    restart();
    logLines.clear();
    ProfileManager::init();
    EXPECT_EQ(liveValues(), played) << "the profile was reset";
    EXPECT_EQ(ProfileManager::userProfile->Cash(), 1300);
    EXPECT_EQ(store().getInt(Profile::FIRST_TIME_TAG, -1), 0) << "the flag is repaired";
    EXPECT_EQ(store().pendingCount(), 0u) << "and saved";
    EXPECT_TRUE(logged("first-run flag is missing or damaged"));

    restart();
    ProfileManager::init();
    EXPECT_EQ(liveValues(), played) << "still there after the repair";
  }
}

TEST_F(DamagedProfileTest, StoreWithSomeEntriesAndNoFlagIsCompletedNotReset) {
  // A first run cut short, or a file that lost rows: what is there stays, the rest gets the
  // first-run value, and the store ends whole.
  putValueText("cash", "1300");
  putValueText("isBought_4", "1");
  putValueText("sound", "25");
  ASSERT_TRUE(store().save());
  restart();
  ProfileManager::init();
  const UserProfile& u = *ProfileManager::userProfile;
  EXPECT_EQ(u.Cash(), 1300);
  EXPECT_TRUE(u.CarProfile()[4].IsBought());
  EXPECT_EQ(ProfileManager::setttings->SoundVolume(), 25.0f);
  EXPECT_TRUE(u.CarProfile()[0].IsBought()) << "car 0 is owned from the first run";
  EXPECT_EQ(u.CarProfile()[0].Color(), 9);
  EXPECT_EQ(ProfileManager::setttings->MusicVolume(), 100.0f);
  EXPECT_TRUE(ProfileManager::achievementProfile->IsNitroUsed()) << "no achievement is reached by a missing row";
  EXPECT_EQ(store().keys().size(), 111u);
  EXPECT_EQ(storedValueText("isBought_0"), "1");
}

struct DamagedEntry {
  const char* tag;
  std::optional<std::string> text;  // nothing: the entry is gone
  double reads;                     // what the value reads as after the restart
};

TEST_F(DamagedProfileTest, OneBadEntryChangesThatValueAndNothingElse) {
  constexpr auto MISSING = std::nullopt;
  const DamagedEntry cases[] = {
      // Counts: never negative, never a number of stars the levels cannot hold.
      {"cash", "-5", 0},
      {"cash", "lots", 0},
      {"cash", MISSING, 0},
      {"star", "1000004", 0},
      {"NUMBER_QUICK_RACE_WON", "-3", 0},
      {"LastReward_0", "1000000", 0},
      {"LastReward_0", "nan", 0},
      {"LastReward_0", "-1", 0},
      // Volumes and sensitivity: 0..100 and finite; out of range reads as the first-run 100.
      {"sound", "nan", 100},
      {"sound", "inf", 100},
      {"sound", "-1", 100},
      {"sound", "loud", 0},
      {"sound", MISSING, 0},
      {"music", "1e9", 100},
      {"sensitivity", "nan", 100},
      {"sensitivity", "-inf", 100},
      // Levels of a table: graphics quality, selected level and car, upgrades, colours.
      {"graphics", "99", 1},
      {"graphics", "-1", 1},
      {"selectedMap", "-7", 0},
      {"selectedMap", "999", 0},
      {"selectedCar", "10", 0},
      {"acceleration_0", "-1000", 0},
      {"acceleration_0", "30000000", 0},
      {"nitro_9", "6", 0},
      {"color_2", "11", 2},
      {"color_0", "-1", 9},
      {"color_2", MISSING, 0},
      // Flags: any integer reads as a flag; text does not.
      {"isBought_3", "7", 1},
      {"isBought_3", "yes", 0},
      {"WIN_CAREER_WITHOUT_NITRO", "nan", 0},
  };
  savePlayedProfile();
  for (const DamagedEntry& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " = " + c.text.value_or("(missing)"));
    if (c.text) {
      putValueText(c.tag, *c.text);
      ASSERT_TRUE(store().save());
    } else {
      deleteEntry(DataEncryption::Encrypt(c.tag));
    }
    restart();
    logLines.clear();
    ProfileManager::init();
    std::map<std::string, double> expected = played;
    expected[c.tag] = c.reads;
    if (std::string_view(c.tag).starts_with("LastReward")) expected["star"] = played["star"];  // recounted only by a win
    EXPECT_EQ(liveValues(), expected);
    if (c.reads != played[c.tag]) {
      EXPECT_TRUE(logged("'" + std::string(c.tag) + "'")) << "the log names the entry";
    }
    EXPECT_EQ(ProfileManager::userProfile->Cash(), std::string_view(c.tag) == "cash" ? c.reads : 1300);

    // Mend the entry for the next case, as the game's own setter would.
    restart();
    ProfileManager::init();
    putValueText(c.tag, ValueText::fromFloat(static_cast<float>(played[c.tag])));
    ASSERT_TRUE(store().save());
    restart();
  }
}
}  // namespace
