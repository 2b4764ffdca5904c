#pragma once
// Whether a loaded map's layout works in a race: paths on the road and joining where their
// trigger ids say, the grid behind the line facing it, destinations, checkpoints and items on
// the road, roads clear of each other and of the river, everything inside the minimap.
#include <string>
#include <vector>

#include "content/data/map_data.h"

// Each problem reads "file: field: what is wrong"; none means the map works.
std::vector<std::string> validateMap(const MapData& map);

// Average distance between consecutive waypoints of a path, closing stretch included.
float averageWaypointSpacing(const PathData& path);
// Length of a path's closed loop of waypoints (what the race measures a lap by).
float pathLoopLength(const PathData& path);
