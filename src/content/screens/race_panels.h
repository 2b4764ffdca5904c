#pragma once
// The win, lose and pause panels and the loading panel of a race scene. Call after the race
// world is built: the panels reach the race controller through its display root and are hung
// on game.CompleteWindow, FailedWindow and PausedWindow, all hidden.
class Game;
class GameObject;
class Scene;

struct RacePanels {
  GameObject* complete = nullptr;  // LevelComplete
  GameObject* failed = nullptr;    // GameOverMenu
  GameObject* paused = nullptr;    // PauseMenu
  GameObject* loading = nullptr;   // LoadingScreen
};

RacePanels buildRacePanels(Scene& scene, Game& game);
