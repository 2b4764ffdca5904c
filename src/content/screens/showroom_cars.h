#pragma once
// The garage's 3D set: the turning stand with the ten car models on it, the floor, the
// backdrop, the camera and the light. The cars are the race's car templates when they are
// registered; otherwise each is a simple stand-in body of its own paint.
#include <vector>

class GameObject;
class Material;
class Scene;

struct ShowroomSet {
  GameObject* stand = nullptr;    // turns; carries the cars
  std::vector<GameObject*> cars;  // by car index, all hidden
  std::vector<Material*> paints;  // each car's paint material, by car index
};

// Builds the set in scene, which must be the engine's current scene (templates are made there).
ShowroomSet buildShowroomSet(Scene& scene, int carCount);
