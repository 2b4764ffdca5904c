#pragma once
// The next race's configuration, written by the menus before a race scene loads and only read
// by the race, and the catalogue the screens share. Class-wide for the life of the process;
// never stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "vehicles/race_boosts.h"

enum class MAP_NAME : int32_t { TOKYO = 0, HANOI = 1, NEWYORK = 2, NEVADA = 3, CHINA = 4, PARIS = 5 };

enum class GAME_MODE : int32_t {
  NORMAL = 0,       // ends when the player has driven all laps
  TIME_TRIAL = 1,   // ends when the race clock reaches duration
  CHECK_POINT = 2,  // as TIME_TRIAL, and the player must have passed numberCheckpoints
};

// Cars 0..9 can be owned; OTO (10) has no car profile.
enum class CAR_NAME : int32_t {
  ASTON_MARTIN_DB9 = 0,
  AUDI_R8 = 1,
  BENTLEY_V8 = 2,
  FERRARI_458_ITALIA = 3,
  LAMBORHINI_LP560 = 4,
  LAMBORGHINI_VENENO = 5,
  MARUSSIA_B2 = 6,
  MASERATI_GRAN_TURISMO = 7,
  MERCEDES_BENZ_SLS = 8,
  PORSCHE_911 = 9,
  OTO = 10,
};

// The boosts isFirstRacer, isNitroFull and isDoubleReward come from RaceBoosts.
class GameData : public RaceBoosts {
 public:
  GameData() = delete;

  static constexpr int MAP_COUNT = 6;
  static constexpr int CAR_COUNT = 11;

  // The race configuration (initial values are a quick NORMAL race on TOKYO). Defined beside
  // its reset in the .cpp.
  static MAP_NAME selectedMap;
  static GAME_MODE selectedMode;
  static int level;              // career level 0..35, or -1 for a quick race
  static int numberRaces;        // laps (NORMAL)
  static float duration;         // seconds (TIME_TRIAL, CHECK_POINT)
  static int numberCheckpoints;  // needed in CHECK_POINT
  static int numberEnemies;      // opponents, at most 10

  // 0..5; any other value gives 0. The race scene is "SLevel_" + this number.
  static int getMapID(MAP_NAME mapName);
  // Display name of a CAR_NAME value; outside 0..10 gives "ASTON MARTIN DB9".
  static std::string getCarName(int index);
  // Paint colour of a colour id; unknown ids (negative included) give white.
  static Color GetCarColor(int colorId);
  // Clears the three boost flags.
  static void resetItem();

  // "NORMAL", "TIME_TRIAL", "CHECK_POINT" (the enumeration's own names, for the debug log).
  static std::string_view modeName(GAME_MODE mode);
  // The city of a map number in lower case, as map files and the command line name it:
  // "tokyo", "hanoi", "newyork", "nevada", "china", "paris"; any other number gives "tokyo".
  static std::string cityName(int mapNumber);
  // The map number of a city name in any case, or -1 when there is no such city.
  static int mapOfCity(std::string_view city);
  // "SLevel_" + getMapID(mapName).
  static std::string raceSceneName(MAP_NAME mapName);
  // Back to the values a fresh process starts with (tests, and the app's flags).
  static void resetToInitialValues();
};
