/*
 * Holds the process-wide settings of the next race and the fixed tables that turn map, car and
 * paint numbers into names and colours. The lookups take raw numbers and fall back to a default on
 * a bad one, except mapOfCity, which answers -1. The settings are plain statics, so a value set
 * for one race stays until it is overwritten or resetToInitialValues runs.
 */
#include "race/game_data.h"

#include <algorithm>
#include <array>

#include "platform/core/engine.h"

// These seven values are repeated in resetToInitialValues; change both together, or a reset will
// differ from a fresh start.
MAP_NAME GameData::selectedMap = MAP_NAME::TOKYO;
GAME_MODE GameData::selectedMode = GAME_MODE::NORMAL;
int GameData::level = -1;
int GameData::numberRaces = 10;
float GameData::duration = 120;
int GameData::numberCheckpoints = 4;
int GameData::numberEnemies = 5;

namespace {
// Indexed by CAR_NAME value, so the order must match the enum. Raising CAR_COUNT without adding a
// name would leave a null pointer at the end, which getCarName would turn into a std::string.
constexpr std::array<const char*, GameData::CAR_COUNT> kCarNames = {
    "ASTON MARTIN DB9", "AUDI R8",          "BENTLEY V8",        "FERRARI 458 ITALIA",
    "LAMBORHINI LP560", "LAMBORGHINI VENENO", "MARUSSIA B2",     "MASERATI GRAN TURISMO",
    "MERCEDES BENZ SLS", "PORSCHE 911",      "OTO",
};

// Indexed by MAP_NAME value. Entries must be lower case, because mapOfCity lowers only the text it
// is given.
constexpr std::array<const char*, GameData::MAP_COUNT> kCities = {"tokyo", "hanoi", "newyork", "nevada", "china", "paris"};

constexpr std::array<Color, 11> kPaint = {{
    {1, 1, 1, 1},
    {0.318f, 0.318f, 0.318f, 1},
    {0, 0.502f, 0.486f, 1},
    {0.271f, 0.529f, 0, 1},
    {1, 0.973f, 0, 1},
    {1, 0.471f, 0, 1},
    {0.847f, 0.059f, 0.059f, 1},
    {0.361f, 0, 0.302f, 1},
    {0, 0.51f, 0.898f, 1},
    {0, 0, 0, 1},
    {1, 0.973f, 0, 1},
}};
}  // namespace

int GameData::getMapID(MAP_NAME mapName) {
  const int id = static_cast<int>(mapName);
  return id >= 0 && id < MAP_COUNT ? id : 0;
}

std::string GameData::cityName(int mapNumber) {
  if (mapNumber < 0 || mapNumber >= MAP_COUNT) mapNumber = 0;
  return kCities[static_cast<size_t>(mapNumber)];
}

int GameData::mapOfCity(std::string_view city) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < kCities.size(); ++i) {
    const std::string_view name = kCities[i];
    // The size test comes first because this form of std::equal reads as many characters from name
    // as city has. "Hanoi" matches entry 1.
    if (city.size() == name.size() && std::equal(city.begin(), city.end(), name.begin(),
                                                 [&](char a, char b) { return lower(a) == b; }))
      return static_cast<int>(i);
  }
  return -1;
}

std::string GameData::getCarName(int index) {
  if (index < 0 || index >= CAR_COUNT) index = 0;
  return kCarNames[static_cast<size_t>(index)];
}

Color GameData::GetCarColor(int colorId) {
  if (colorId < 0 || colorId >= static_cast<int>(kPaint.size())) return Color::white();
  return kPaint[static_cast<size_t>(colorId)];
}

void GameData::resetItem() {
  isFirstRacer = false;
  isNitroFull = false;
  isDoubleReward = false;
}

std::string_view GameData::modeName(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::NORMAL: return "NORMAL";
    case GAME_MODE::TIME_TRIAL: return "TIME_TRIAL";
    case GAME_MODE::CHECK_POINT: return "CHECK_POINT";
  }
  // Reached only by a value outside the enum.
  return "NORMAL";
}

std::string GameData::raceSceneName(MAP_NAME mapName) { return "SLevel_" + std::to_string(getMapID(mapName)); }

void GameData::resetToInitialValues() {
  selectedMap = MAP_NAME::TOKYO;
  selectedMode = GAME_MODE::NORMAL;
  level = -1;
  resetItem();
  numberRaces = 10;
  duration = 120;
  numberCheckpoints = 4;
  numberEnemies = 5;
}

namespace {
const EngineReset resetRaceConfiguration{[] { GameData::resetToInitialValues(); }};
}  // namespace
