#pragma once
// Map files: which city is which map number, and loading one into MapData.
#include <string>
#include <string_view>

#include "content/data/data_result.h"
#include "content/data/map_data.h"

inline constexpr int MAP_COUNT = 6;

// "tokyo", "hanoi", "newyork", "nevada", "china", "paris" for map numbers 0..5; any other
// number gives map 0's name, like every catalogue lookup of the game.
std::string mapCityName(int mapNumber);
// "tokyo.json" ...: the file under assets/maps/.
std::string mapFileName(int mapNumber);
// The map number of a city name as above, or -1 when there is no such city.
int mapNumberOfCity(std::string_view city);

// Reads and checks the structure of a map file: every required field present and of the
// right kind, counts (two waypoints a path, six grid points, three destinations) and ids in
// range. Whether the layout works (things on the road, paths joining) is validateMap's job.
DataResult<MapData> loadMapData(const std::string& path);
// The same from text already in memory; sourceName stands for the file in messages.
DataResult<MapData> parseMapData(std::string_view jsonText, const std::string& sourceName);
