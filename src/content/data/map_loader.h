#pragma once
// Map files: the file of a map number, and loading one into MapData.
#include <string>
#include <string_view>

#include "content/data/data_result.h"
#include "content/data/map_data.h"
#include "race/game_data.h"

// "tokyo.json" ...: the file under assets/maps/ of a map number (GameData::cityName).
std::string mapFileName(int mapNumber);

// Reads and checks the structure of a map file: every required field present and of the
// right kind, counts (two waypoints a path, six grid points, three destinations) and ids in
// range. Whether the layout works (things on the road, paths joining) is validateMap's job.
DataResult<MapData> loadMapData(const std::string& path);
// The same from text already in memory; sourceName stands for the file in messages.
DataResult<MapData> parseMapData(std::string_view jsonText, const std::string& sourceName);
