#pragma once
// The start-up scene and the main menu and settings screens, registered by name:
//   "Startup"  the splash, which loads "MainMenu" after two seconds
//   "MainMenu" the hub of the menus, with the quit dialog
//   "Setting"  music, sound, sensitivity, vibration, graphics quality, window, language
// Every menu scene also holds the loading panel (addLoadingPanel in flow_widgets.h).
class Scene;

// Registers the three scenes with SceneManager.
void registerFlowScreens();

void buildStartupScene(Scene& scene);
void buildMainMenuScene(Scene& scene);
void buildSettingScene(Scene& scene);
