#pragma once
// A race scene's world, everything but its win, lose, pause and loading panels: the city and
// its circuit (look, roads, barriers, ground, scenery, colliders, navigation mesh), the Map
// with paths, grid, destinations and checkpoints, side-path triggers, pick-ups, the
// "GameManager" with its Game, the sounds, the cameras and the display.
//
// The scene builder of "SLevel_<n>" calls buildRaceWorld and then hangs the panels on
// game->CompleteWindow, FailedWindow and PausedWindow. The car templates are registered on
// the way (see car_templates.h), since the race spawns its cars from them.
#include <vector>

class Camera;
class Game;
class GameObject;
class Map;
class Scene;
struct MapData;

struct RaceWorld {
  GameObject* gameManager = nullptr;  // "GameManager", carries game
  Game* game = nullptr;
  Map* map = nullptr;
  Camera* mainCamera = nullptr;
  GameObject* display = nullptr;  // the heads-up display's object
  std::vector<GameObject*> items;
  std::vector<GameObject*> pathChangers;
};

// Map 0..5 from the map files (any other number gives map 0).
RaceWorld buildRaceWorld(Scene& scene, int mapNumber);
// The same from map data of one's own (tests, tools); its static world is not cached.
RaceWorld buildRaceWorld(Scene& scene, const MapData& map);
