#pragma once
// Base of the stored profiles. The helpers turn a typed value into text and keep it in the
// preference store with both the tag and the text enciphered; only "isFirstTime" is plain.
// Setters never save the store: the caller decides when. Getters never fail: a missing or
// damaged entry is logged and reads as false, 0, 0.0 or the empty text.
#include <string>
#include <string_view>

class Profile {
 public:
  static constexpr std::string_view FIRST_TIME_TAG = "isFirstTime";

  virtual ~Profile() = default;
  // Gives every value its first-run default and writes it.
  virtual void saveDefaultValue() = 0;
  // Reads every value from the store.
  virtual void load() = 0;

  // True when the store was never written (or says 1).
  static bool isFirstTime();
  // Sets the plain flag and saves the store.
  static void saveFirstTime(bool isFirstTime);
  // The store holds an entry besides the first-run flag: some profile was written to it.
  static bool hasStoredProfile();
  // The first-run flag holds exactly 0, as a completed first run leaves it.
  static bool isFirstRunComplete();

  // While one lives, load() writes the first-run value of every missing entry and reads that
  // value: the profile of a store whose first-run flag was lost is completed, never reset.
  class RepairMissing {
   public:
    RepairMissing();
    ~RepairMissing();
    RepairMissing(const RepairMissing&) = delete;
    RepairMissing& operator=(const RepairMissing&) = delete;
  };

 protected:
  Profile() = default;
  Profile(const Profile&) = default;
  Profile& operator=(const Profile&) = default;

  static bool getBool(std::string_view tag);
  static void setBool(std::string_view tag, bool value);
  static int getInt(std::string_view tag);
  static void setInt(std::string_view tag, int value);
  static float getFloat(std::string_view tag);
  static void setFloat(std::string_view tag, float value);
  static std::string getString(std::string_view tag);
  static void setString(std::string_view tag, std::string_view value);

  // Reads for load(). A value outside min..max, or a float that is not finite, reads as
  // firstRun and is logged with its tag; damaged entries read as the getters above read them.
  static bool loadBool(std::string_view tag, bool firstRun);
  static int loadInt(std::string_view tag, int min, int max, int firstRun);
  static float loadFloat(std::string_view tag, float min, float max, float firstRun);
  // Flushes the store; a failure is logged by the store and the values stay pending.
  static void saveStore();
};
