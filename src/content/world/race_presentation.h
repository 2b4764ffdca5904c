#pragma once
// The race scene's view and sound: the main camera with its chase controller, glow and motion
// blur, the finishing-view camera, the skid trails, the four race sounds and the music.
#include "content/data/map_data.h"

class AudioSource;
class Camera;
class Game;
class GameObject;
class Path;
class Scene;
class SoundManager;

struct RacePresentation {
  Camera* mainCamera = nullptr;
  GameObject* cameraCube = nullptr;  // inactive; carries the finishing-view camera
  GameObject* leftTrail = nullptr;
  GameObject* rightTrail = nullptr;
  SoundManager* sounds = nullptr;
  AudioSource* music = nullptr;
};

RacePresentation buildPresentation(Scene& scene, const MapData& data, Game& game, Path& cameraPath);
