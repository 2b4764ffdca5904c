// The live profiles: first-run defaults, loading after a restart, what init does a second time,
// the rules of the user profile, and a store with damaged or foreign entries.
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/crypto/base64.h"
#include "profile_fixture.h"

namespace {
using ProfileManagerTest = ProfileFixture;

// The value is kept as text whatever its stored type, so an integer 0 compares as "0"; valueType
// still tells the two apart.
struct StoreRow {
  std::string key;
  std::string valueType;
  std::string value;
};

// Reads prefs.sqlite through a second, read-only connection that bypasses the store, so it shows
// what reached the file and not what is still pending. If opening or preparing fails the list is
// empty, so a caller must check the size before looping, or its loop would check nothing.
std::vector<StoreRow> fileRows(const std::filesystem::path& dir) {
  std::vector<StoreRow> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so it is closed on this path too.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // The text SQLite returns is valid only until the next step, so each column is copied into a
      // string at once. An integer is converted to text here, but typeof(value) was worked out in
      // the query and still names the stored type.
      auto column = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))); };
      rows.push_back({column(0), column(1), column(2)});
    }
  }
  // The statement has to go before the connection, because sqlite3_close refuses while a statement
  // is open. After a failed prepare the pointer is null, which sqlite3_finalize accepts.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Checks the shape of a cipher text without deciphering it. Valid Base64 alone is not enough: a
// plain "cash" decodes too, but to 3 bytes, which is no whole block. The empty case needs its own
// test because 0 % 16 is 0.
bool isBase64OfWholeBlocks(const std::string& text) {
  auto decoded = Crypto::base64Decode(text);
  return decoded.ok() && !decoded.bytes.empty() && decoded.bytes.size() % 16 == 0;
}

TEST_F(ProfileManagerTest, FirstLaunchWritesEveryDefault) {
  ProfileManager::init();
  const Settings& settings = *ProfileManager::setttings;
  EXPECT_EQ(settings.SoundVolume(), 100.0f);
  EXPECT_EQ(settings.MusicVolume(), 100.0f);
  EXPECT_EQ(settings.Sensitivity(), 100.0f);
  EXPECT_EQ(settings.GraphicsQualitiy(), 1);
  EXPECT_TRUE(settings.IsVibrate());

  const UserProfile& user = *ProfileManager::userProfile;
  EXPECT_EQ(user.Cash(), 0);
  EXPECT_EQ(user.Star(), 0);
  EXPECT_EQ(user.SelectedCar(), 0);
  EXPECT_EQ(user.SelectedMap(), 0);
  ASSERT_EQ(user.CarProfile().size(), 10u);
  ASSERT_EQ(user.MapProfile().size(), 36u);
  for (int i = 0; i < 10; ++i) {
    const CarProfile& car = user.CarProfile()[static_cast<std::size_t>(i)];
    EXPECT_EQ(car.IsBought(), i == 0) << i;
    // Cars 1 to 9 start with the colour of their own index; car 0 is the exception and starts with
    // 9, the same as car 9.
    EXPECT_EQ(car.Color(), i == 0 ? 9 : i) << i;
    EXPECT_EQ(car.Acceleration() + car.Speed() + car.Handling() + car.Nitro(), 0) << i;
  }
  for (const auto& level : user.MapProfile()) EXPECT_EQ(level.LastReward(), 0);

  const AchievementProfile& achievements = *ProfileManager::achievementProfile;
  EXPECT_FALSE(achievements.IsReachTopSpeed());
  // This flag runs the other way round from its neighbours: true is the state in which the
  // achievement is not reached.
  EXPECT_TRUE(achievements.IsNitroUsed());
  EXPECT_EQ(achievements.NumberQuickRaceWon(), 0);
  EXPECT_EQ(achievements.ShareFacebookTime(), 0);
  EXPECT_FALSE(achievements.IsConnectFacebook());

  EXPECT_FALSE(Profile::isFirstTime());
  EXPECT_EQ(store().pendingCount(), 0u) << "a first run saves everything";
  EXPECT_EQ(quality.selections(), std::vector<int>{1}) << "medium quality applies \"Simple\"";
  EXPECT_TRUE(quality.lastAppliedExpensiveChanges());
}

// The 111 rows are 5 settings, 4 user values, 10 cars with 6 values each (60), 36 levels, 5
// achievement values and the first-run flag. Adding or dropping a stored value changes this
// number.
TEST_F(ProfileManagerTest, FirstRunLeaves111RowsAllEncipheredButTheFlag) {
  ProfileManager::init();
  std::vector<StoreRow> rows = fileRows(dir);
  ASSERT_EQ(rows.size(), 111u);
  int flags = 0;
  for (const auto& row : rows) {
    // The flag is stored under a plain key as an integer, so it would fail the cipher text checks
    // below. Counting it shows that the skip was taken exactly once.
    if (row.key == "isFirstTime") {
      ++flags;
      EXPECT_EQ(row.valueType, "integer");
      EXPECT_EQ(row.value, "0");
      continue;
    }
    EXPECT_EQ(row.valueType, "text") << row.key;
    EXPECT_TRUE(isBase64OfWholeBlocks(row.key)) << row.key;
    EXPECT_TRUE(isBase64OfWholeBlocks(row.value)) << row.key << " = " << row.value;
  }
  EXPECT_EQ(flags, 1);
}

TEST_F(ProfileManagerTest, TagsCarryTheCarAndLevelIndex) {
  // Enciphering has to be off before init writes the defaults, so that the rows can be looked up
  // by their plain tags.
  DataEncryption::setNeedEncryptionForTests(false);
  ProfileManager::init();
  EXPECT_EQ(store().getString("color_0"), "9");
  EXPECT_EQ(store().getString("isBought_3"), "0");
  EXPECT_EQ(store().getString("LastReward_35"), "0");
  EXPECT_EQ(store().getString("sound"), "100");
  EXPECT_EQ(store().getString("WIN_CAREER_WITHOUT_NITRO"), "1");
  EXPECT_EQ(store().getString("selectedMap"), "0");
}

TEST_F(ProfileManagerTest, SecondInitKeepsTheLiveProfiles) {
  ProfileManager::init();
  const UserProfile* first = ProfileManager::userProfile.get();
  // Cash is changed in the store behind the live profile's back. A reload into the same object
  // would keep the pointer equal but show 500, so the cash check catches what the pointer check
  // cannot.
  putValueText("cash", "500");
  ASSERT_TRUE(store().save());
  ProfileManager::init();
  EXPECT_EQ(ProfileManager::userProfile.get(), first);
  EXPECT_EQ(ProfileManager::userProfile->Cash(), 0) << "a second init must not reload";
  EXPECT_EQ(quality.selections().size(), 1u) << "nor apply the quality again";
}

TEST_F(ProfileManagerTest, RestartReadsBackEveryValue) {
  ProfileManager::init();
  Settings& settings = *ProfileManager::setttings;
  settings.setSoundVolume(37.5f);
  settings.setMusicVolume(0.1f);
  settings.setSensitivity(0);
  settings.setGraphicsQualitiy(2);
  settings.setIsVibrate(false);
  UserProfile& user = *ProfileManager::userProfile;
  user.setCash(1234567);
  user.setSelectedMap(35);
  for (int i = 0; i < 10; ++i) {
    CarProfile& car = user.CarProfile()[static_cast<std::size_t>(i)];
    car.setIsBought(i % 2 == 0);
    // Each upgrade is shifted by one from the one before, so car 0 gets 0, 1, 2, 3 and car 4 gets
    // 4, 5, 0, 1. No car has two equal upgrades, and mixed-up tags would show after the restart.
    car.setAcceleration(i % 6);
    car.setSpeed((i + 1) % 6);
    car.setHandling((i + 2) % 6);
    car.setNitro((i + 3) % 6);
    car.setColor(10 - i);
  }
  // Car 8 has an even index and so is one of the bought cars, which makes it a valid selection.
  user.setSelectedCar(8);
  for (int i = 0; i < 36; ++i) user.MapProfile()[static_cast<std::size_t>(i)].setLastReward(i % 4);
  // The star total is an entry of its own, so it has to be counted after the rewards are set and
  // before the save.
  user.calculateStar();
  AchievementProfile& achievements = *ProfileManager::achievementProfile;
  achievements.setIsReachTopSpeed(true);
  achievements.setIsNitroUsed(false);
  achievements.setNumberQuickRaceWon(101);
  achievements.setShareFacebookTime(3);
  achievements.setIsConnectFacebook(true);
  ASSERT_TRUE(store().save());

  restart();
  ProfileManager::init();
  const Settings& s = *ProfileManager::setttings;
  EXPECT_EQ(s.SoundVolume(), 37.5f);
  EXPECT_EQ(s.MusicVolume(), 0.1f);
  EXPECT_EQ(s.Sensitivity(), 0.0f);
  EXPECT_EQ(s.GraphicsQualitiy(), 2);
  EXPECT_FALSE(s.IsVibrate());
  const UserProfile& u = *ProfileManager::userProfile;
  EXPECT_EQ(u.Cash(), 1234567);
  EXPECT_EQ(u.SelectedMap(), 35);
  EXPECT_EQ(u.SelectedCar(), 8);
  EXPECT_EQ(u.Star(), 54);  // 9 levels of each of 0, 1, 2, 3 stars
  for (int i = 0; i < 10; ++i) {
    const CarProfile& car = u.CarProfile()[static_cast<std::size_t>(i)];
    EXPECT_EQ(car.IsBought(), i % 2 == 0) << i;
    EXPECT_EQ(car.Acceleration(), i % 6) << i;
    EXPECT_EQ(car.Speed(), (i + 1) % 6) << i;
    EXPECT_EQ(car.Handling(), (i + 2) % 6) << i;
    EXPECT_EQ(car.Nitro(), (i + 3) % 6) << i;
    EXPECT_EQ(car.Color(), 10 - i) << i;
  }
  for (int i = 0; i < 36; ++i) EXPECT_EQ(u.MapProfile()[static_cast<std::size_t>(i)].LastReward(), i % 4) << i;
  const AchievementProfile& a = *ProfileManager::achievementProfile;
  EXPECT_TRUE(a.IsReachTopSpeed());
  EXPECT_FALSE(a.IsNitroUsed());
  EXPECT_EQ(a.NumberQuickRaceWon(), 101);
  EXPECT_EQ(a.ShareFacebookTime(), 3);
  EXPECT_TRUE(a.IsConnectFacebook());
  // The recording list belongs to the fixture and outlasts restart(), so it still holds the 1 from
  // the first init; only the last entry tells what this load applied.
  EXPECT_EQ(quality.selections().back(), 2) << "high quality applies \"Fantastic\"";
}

TEST_F(ProfileManagerTest, UnsavedChangesAreLostOnRestart) {
  ProfileManager::init();
  ProfileManager::userProfile->setCash(900);
  restart();
  ProfileManager::init();
  EXPECT_EQ(ProfileManager::userProfile->Cash(), 0);
}

TEST_F(ProfileManagerTest, LastRewardOnlyRises) {
  ProfileManager::init();
  MapProfile& level = ProfileManager::userProfile->MapProfile()[4];
  level.setLastReward(2);
  EXPECT_EQ(storedValueText("LastReward_4"), "2");
  // Saving here brings the pending count to 0, so the later count of 0 proves that neither the
  // lower reward 1 nor the equal reward 2 was written.
  ASSERT_TRUE(store().save());
  level.setLastReward(1);
  level.setLastReward(2);
  EXPECT_EQ(level.LastReward(), 2);
  EXPECT_EQ(store().pendingCount(), 0u) << "a value not above the stars writes nothing";
  level.setLastReward(3);
  EXPECT_EQ(level.LastReward(), 3);
  EXPECT_EQ(storedValueText("LastReward_4"), "3");
}

TEST_F(ProfileManagerTest, CalculateStarAddsEveryLevelWithoutSaving) {
  ProfileManager::init();
  UserProfile& user = *ProfileManager::userProfile;
  // The first, a middle and the last level are used, so a count that misses either end would not
  // reach 3 + 2 + 1 = 6.
  user.MapProfile()[0].setLastReward(3);
  user.MapProfile()[17].setLastReward(2);
  user.MapProfile()[35].setLastReward(1);
  ASSERT_TRUE(store().save());
  user.calculateStar();
  EXPECT_EQ(user.Star(), 6);
  EXPECT_EQ(storedValueText("star"), "6");
  // The rewards were saved before the count, so the one pending entry is the star total itself.
  EXPECT_EQ(store().pendingCount(), 1u);
}

TEST_F(ProfileManagerTest, UnownedSelectedCarFallsBackToCarZeroAndSaves) {
  ProfileManager::init();
  UserProfile& user = *ProfileManager::userProfile;
  user.setSelectedCar(4);
  user.calculateCarUnlocked();
  EXPECT_EQ(user.SelectedCar(), 0);
  // Nothing pending means the fallback was saved as well, not just changed in memory.
  EXPECT_EQ(store().pendingCount(), 0u);
  EXPECT_EQ(storedValueText("selectedCar"), "0");

  user.CarProfile()[4].setIsBought(true);
  user.setSelectedCar(4);
  ASSERT_TRUE(store().save());
  user.calculateCarUnlocked();
  EXPECT_EQ(user.SelectedCar(), 4);
  EXPECT_EQ(store().pendingCount(), 0u);

  // Only indexes 0 to 9 have a car profile, so index 10 must be turned away before it is used to
  // look up ownership.
  user.setSelectedCar(10);  // the catalogue's eleventh car has no profile
  user.calculateCarUnlocked();
  EXPECT_EQ(user.SelectedCar(), 0);
}

TEST_F(ProfileManagerTest, DamagedOrForeignEntriesLoadAsDefaults) {
  ProfileManager::init();
  // Saving 5000 first makes the later 0 meaningful: it comes from the damaged entry, not from the
  // first-run value.
  ProfileManager::userProfile->setCash(5000);
  ASSERT_TRUE(store().save());
  store().setString(DataEncryption::Encrypt("cash"), "garbage!");
  // The cipher text of this 10-byte tag is one block, 24 Base64 characters. Cut to 20 characters
  // it decodes to 15 bytes, which is no whole block and cannot be deciphered.
  store().setString(DataEncryption::Encrypt("isBought_0"), DataEncryption::Encrypt("isBought_0").substr(0, 20));
  putValueText("selectedCar", "42");
  putValueText("sound", "loud");
  putValueText("nitro_2", "");
  store().setString("c3RyYW5nZXI=", "c3RyYW5nZXI=");  // a foreign entry nothing reads
  ASSERT_TRUE(store().save());

  restart();
  ProfileManager::init();
  const UserProfile& user = *ProfileManager::userProfile;
  EXPECT_EQ(user.Cash(), 0);
  // A damaged flag reads as false, not as its first-run value, so even car 0 loses its ownership
  // here.
  EXPECT_FALSE(user.CarProfile()[0].IsBought());
  EXPECT_EQ(user.SelectedCar(), 0) << "a selected car outside 0..9 must not index the cars";
  EXPECT_EQ(user.CarProfile()[2].Nitro(), 0);
  EXPECT_EQ(ProfileManager::setttings->SoundVolume(), 0.0f);
  EXPECT_EQ(ProfileManager::setttings->MusicVolume(), 100.0f) << "undamaged values still load";
  EXPECT_TRUE(logged("'cash'"));
  EXPECT_TRUE(logged("'isBought_0'"));
  EXPECT_TRUE(logged("'sound': 'loud' is not a number"));
  EXPECT_TRUE(logged("'selectedCar' 42 is outside 0..9"));
  // Car 0 reads as not bought at this point, yet it is still the fallback, so the selection stays
  // on a valid index.
  ProfileManager::userProfile->calculateCarUnlocked();
  EXPECT_EQ(ProfileManager::userProfile->SelectedCar(), 0);
}

TEST_F(ProfileManagerTest, DamagedStoreFileStillStartsTheGameAndIsKept) {
  PlayerPrefs::close();
  std::string garbage(8192, '\x7F');
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the store opens it.
  std::ofstream(dir / "prefs.sqlite", std::ios::binary) << garbage;
  EXPECT_FALSE(PlayerPrefs::open(dir));
  ProfileManager::init();
  EXPECT_EQ(ProfileManager::userProfile->CarProfile()[0].IsBought(), true);
  // Although open failed, the store object still takes values, so the game can run; it is the save
  // that reports the damage.
  ProfileManager::userProfile->setCash(10);
  EXPECT_FALSE(store().save());
  EXPECT_EQ(store().lastSaveProblem(), SaveProblem::DAMAGED_FILE);
  // Closing first means the comparison also covers anything the store might write while closing.
  PlayerPrefs::close();
  std::ifstream in(dir / "prefs.sqlite", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}
}  // namespace
