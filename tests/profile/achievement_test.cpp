// Which achievements a profile state reaches, and their texts.
#include <functional>
#include <set>

#include "profile/achievement_list.h"
#include "profile_fixture.h"

namespace {
// A table pairs a change to a fresh profile with the exact set of achievement ids it should reach.
// For each row the test rebuilds the profiles from an empty store, applies the change to the live
// objects and asks about each id in the list. Comparing whole sets catches an achievement reached
// too early as well as one that is missed. The remaining tests cover ids outside the list, a
// profile that is not attached, and the texts.
struct AchievementCase {
  const char* state;
  std::function<void(UserProfile&, AchievementProfile&)> apply;
  std::set<int> reached;
};

// Acceleration, speed and handling go to 5, and the nitro level can be lowered to leave a car one
// step short, as the 5/5/5/4 case does with 4.
void upgradeFully(CarProfile& car, int nitro = 5) {
  car.setAcceleration(5);
  car.setSpeed(5);
  car.setHandling(5);
  car.setNitro(nitro);
}

// Cars are taken from index 0 upwards, so count must not exceed the number of cars in the profile.
void ownCars(UserProfile& user, int count) {
  for (int i = 0; i < count; ++i) user.CarProfile()[static_cast<std::size_t>(i)].setIsBought(true);
}

// This sets upgrade levels without buying the cars, so the cases built on it show that upgrades
// count whether or not a car is owned.
void fullyUpgradeCars(UserProfile& user, int count) {
  for (int i = 0; i < count; ++i) upgradeFully(user.CarProfile()[static_cast<std::size_t>(i)]);
}

const std::vector<AchievementCase>& cases() {
  // The list is built once, on the first call, and stays alive for the returned reference. Rows
  // come in pairs around a limit where there is one: 4 and 5 cars, 9 and 10 quick races, 2 and 3
  // shares. Limits add up, so 100 quick races reach 8, 9 and 10 together.
  static const std::vector<AchievementCase> all = {
      {"fresh profile", [](UserProfile&, AchievementProfile&) {}, {}},
      {"car 1 bought", [](UserProfile& u, AchievementProfile&) { u.CarProfile()[1].setIsBought(true); }, {1}},
      {"car 0 not owned, car 9 bought",
       [](UserProfile& u, AchievementProfile&) {
         // Giving up car 0 leaves car 9 as the one bought here, so achievement 1 cannot depend on
         // car 0 or on the cars being bought in order.
         u.CarProfile()[0].setIsBought(false);
         u.CarProfile()[9].setIsBought(true);
       },
       {1}},
      {"4 cars", [](UserProfile& u, AchievementProfile&) { ownCars(u, 4); }, {1}},
      {"5 cars", [](UserProfile& u, AchievementProfile&) { ownCars(u, 5); }, {1, 2}},
      {"9 cars", [](UserProfile& u, AchievementProfile&) { ownCars(u, 9); }, {1, 2}},
      {"10 cars", [](UserProfile& u, AchievementProfile&) { ownCars(u, 10); }, {1, 2, 3}},
      {"one level 1 star", [](UserProfile& u, AchievementProfile&) { u.MapProfile()[20].setLastReward(1); }, {0}},
      {"all levels 3 stars",
       [](UserProfile& u, AchievementProfile&) {
         // Three stars on each level also count as a win, so this reaches 0 along with 4.
         for (auto& level : u.MapProfile()) level.setLastReward(3);
       },
       {0, 4}},
      {"35 levels 3 stars, one 2",
       [](UserProfile& u, AchievementProfile&) {
         // A single level with 2 stars is enough to hold back 4, while 0 needs just one rewarded
         // level and still stands.
         for (auto& level : u.MapProfile()) level.setLastReward(level.id() == 7 ? 2 : 3);
       },
       {0}},
      {"top speed", [](UserProfile&, AchievementProfile& a) { a.setIsReachTopSpeed(true); }, {5}},
      {"one handling upgrade", [](UserProfile& u, AchievementProfile&) { u.CarProfile()[6].setHandling(1); }, {6}},
      {"one nitro upgrade on an unowned car", [](UserProfile& u, AchievementProfile&) { u.CarProfile()[3].setNitro(1); }, {6}},
      {"one car 5/5/5/4", [](UserProfile& u, AchievementProfile&) { upgradeFully(u.CarProfile()[0], 4); }, {6}},
      {"one car fully upgraded", [](UserProfile& u, AchievementProfile&) { fullyUpgradeCars(u, 1); }, {6, 7}},
      {"two cars fully upgraded", [](UserProfile& u, AchievementProfile&) { fullyUpgradeCars(u, 2); }, {6, 7, 14}},
      {"four cars fully upgraded", [](UserProfile& u, AchievementProfile&) { fullyUpgradeCars(u, 4); }, {6, 7, 14}},
      {"five cars fully upgraded", [](UserProfile& u, AchievementProfile&) { fullyUpgradeCars(u, 5); }, {6, 7, 14, 15}},
      {"ten cars fully upgraded", [](UserProfile& u, AchievementProfile&) { fullyUpgradeCars(u, 10); }, {6, 7, 14, 15, 16}},
      {"9 quick races", [](UserProfile&, AchievementProfile& a) { a.setNumberQuickRaceWon(9); }, {}},
      {"10 quick races", [](UserProfile&, AchievementProfile& a) { a.setNumberQuickRaceWon(10); }, {8}},
      {"49 quick races", [](UserProfile&, AchievementProfile& a) { a.setNumberQuickRaceWon(49); }, {8}},
      {"50 quick races", [](UserProfile&, AchievementProfile& a) { a.setNumberQuickRaceWon(50); }, {8, 9}},
      {"100 quick races", [](UserProfile&, AchievementProfile& a) { a.setNumberQuickRaceWon(100); }, {8, 9, 10}},
      {"shared twice", [](UserProfile&, AchievementProfile& a) { a.setShareFacebookTime(2); }, {}},
      {"shared 3 times", [](UserProfile&, AchievementProfile& a) { a.setShareFacebookTime(3); }, {11}},
      {"career won without nitro", [](UserProfile&, AchievementProfile& a) { a.setIsNitroUsed(false); }, {12}},
      {"connected", [](UserProfile&, AchievementProfile& a) { a.setIsConnectFacebook(true); }, {13}},
  };
  return all;
}

class AchievementTest : public ProfileFixture {};

TEST_F(AchievementTest, ProfileStatesReachTheirAchievements) {
  for (const auto& c : cases()) {
    // The profiles are dropped before the store is closed and rebuilt after it; without both steps
    // a row would start with the cars and flags of the row before.
    ProfileManager::resetForTests();
    PlayerPrefs::close();  // a fresh in-memory store: a first run each time
    ProfileManager::init();
    c.apply(*ProfileManager::userProfile, *ProfileManager::achievementProfile);
    std::set<int> reached;
    // Every id is asked about, not just the expected ones, so an extra achievement fails the row
    // too.
    for (int id = 0; id < AchievementList::COUNT; ++id)
      if (ProfileManager::achievementProfile->isReachAchievement(id)) reached.insert(id);
    EXPECT_EQ(reached, c.reached) << c.state;
  }
}

TEST_F(AchievementTest, IdsOutsideTheListAreNeverReachedAndHaveNoText) {
  ProfileManager::init();
  UserProfile& user = *ProfileManager::userProfile;
  // The profile is filled up first, so that a refusal below comes from the id and not from a
  // profile that has earned little.
  ownCars(user, 10);
  fullyUpgradeCars(user, 10);
  for (auto& level : user.MapProfile()) level.setLastReward(3);
  // These are one below the first id, one past the last (16), and one far outside.
  for (int id : {-1, 17, 1000}) {
    EXPECT_FALSE(ProfileManager::achievementProfile->isReachAchievement(id)) << id;
    EXPECT_EQ(AchievementList::getAchievementName(id), "") << id;
    EXPECT_EQ(AchievementList::getAchievementDescription(id), "") << id;
  }
}

TEST_F(AchievementTest, EvaluatingWithoutLiveProfilesReachesNothing) {
  // This object is made directly and init is not called here. Its own flag would satisfy
  // achievement 5, so the false result comes from the missing live profiles.
  AchievementProfile unattached;
  unattached.setIsReachTopSpeed(true);
  EXPECT_FALSE(unattached.isReachAchievement(5));
}

TEST_F(AchievementTest, EveryAchievementHasItsNameAndDescription) {
  EXPECT_EQ(AchievementList::getAchievementName(0), "FIRST BLOOD");
  EXPECT_EQ(AchievementList::getAchievementDescription(0), "WIN 1 ROUND IN CAREER MODE");
  EXPECT_EQ(AchievementList::getAchievementName(5), "BLAZIN' FAST");
  EXPECT_EQ(AchievementList::getAchievementDescription(5), "REACH A TOP SPEED OVER 300KM/H");
  EXPECT_EQ(AchievementList::getAchievementName(12), "SLOW AND STEADY");
  EXPECT_EQ(AchievementList::getAchievementDescription(12), "WIN A CAREER MODE WITHOUT USING NITRO");
  EXPECT_EQ(AchievementList::getAchievementName(16), "ULTIMATE UPGRADE");
  EXPECT_EQ(AchievementList::getAchievementDescription(16), "FULLY UPGRADE 10 CAR");
  // A set drops repeats, so a size of 17 proves both the number of achievements and that no two
  // share a name.
  std::set<std::string> names;
  for (int id = 0; id < AchievementList::COUNT; ++id) {
    names.insert(AchievementList::getAchievementName(id));
    EXPECT_FALSE(AchievementList::getAchievementDescription(id).empty()) << id;
  }
  EXPECT_EQ(names.size(), 17u);
}
}  // namespace
