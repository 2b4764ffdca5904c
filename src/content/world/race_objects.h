#pragma once
// The race's own objects from a map's data: the Map with its paths, grid, destinations and
// checkpoint gates (layer 15), the side-path triggers with their PathChangingController, the
// item pick-ups (layer 12) and the camera's fly-through path.
#include <vector>

#include "content/data/map_data.h"

class GameObject;
class Map;
class Path;
class Scene;

namespace RaceLayers {
inline constexpr int ITEM = 12;
inline constexpr int CHECK_POINT = 15;
}  // namespace RaceLayers

// Grid points are lifted by the highest car root (see car_templates.h), so every template's
// wheels start above the road and it drops the last bit onto them.
float gridLift();

Map& buildMapObjects(Scene& scene, const MapData& data);
std::vector<GameObject*> buildPathChangers(Scene& scene, const MapData& data);
std::vector<GameObject*> buildItems(Scene& scene, const MapData& data);
Path& buildCameraPath(Scene& scene, const MapData& data);
