#pragma once
// The race scene's heads-up display object: "MenuRenderer" with the display's pictures and
// the circuit's own minimap. Without the display library the object is made bare.
struct MapData;
class Game;
class GameObject;
class Scene;

GameObject* buildRaceDisplay(Scene& scene, const MapData& data, Game& game);
