/*
 * Registers the builders of three scenes by name and lays out the splash: a full-screen picture,
 * two shadowed texts and a progress bar, with a SplashScript on the splash object that is given
 * the bar.
 */
#include "content/screens/flow_screens.h"

#include "content/screens/flow_widgets.h"
#include "menus/splash_script.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"

void registerFlowScreens() {
  SceneManager::registerScene("Startup", buildStartupScene);
  SceneManager::registerScene("MainMenu", buildMainMenuScene);
  SceneManager::registerScene("Setting", buildSettingScene);
}

void buildStartupScene(Scene& scene) {
  ScreenBuilder ui(scene, "Canvas");
  GameObject& splash = ui.fullScreen("Splash");
  splash.addComponent<Image>().sprite = FlowArt::picture("splash");
  ui.shadowedText("Title", {0, 52, 800, 72}, "CIRCUIT SIX", 60, TextAnchor::MiddleCenter, FlowColors::title, &splash);
  ui.shadowedText("Tagline", {0, 124, 800, 30}, "SIX CITIES  \xC2\xB7  ONE CHAMPION", 22, TextAnchor::MiddleCenter,
                  FlowColors::text, &splash);
  ui.picture("BarBack", {200, 448, 400, 20}, "loadingBarBack", &splash);
  Image& bar = ui.picture("Bar", {200, 448, 400, 20}, "loadingBarFill", &splash);
  // With the Filled type, fillAmount decides how much of the picture is drawn; at 0 only the bar's
  // back shows.
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0;
  SplashScript& script = splash.addComponent<SplashScript>();
  script.bar = &bar;
}
