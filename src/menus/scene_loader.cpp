/*
 * Starts loading the next scene as soon as the component starts and paints a picture until the
 * load ends.
 */
#include "menus/scene_loader.h"

#include "platform/gui/gui.h"
#include "platform/gui/gui_screen.h"
#include "platform/scene/scene_manager.h"
#include "profile/profile_manager.h"

void SceneLoader::start() {
  SceneManager::loadScene(scene);
  SceneManager::setBackgroundLoadingPriority(HIGH_PRIORITY);
  GUI::setUseGUILayout(false);
  ProfileManager::init();
}

void SceneLoader::onGUI() {
  if (!SceneManager::isLoading()) return;
  // Each axis has its own factor: 1600 x 1200 pixels gives 2 and 2.5, so the picture is stretched
  // to fill.
  GUI::setMatrix(GUI::scaleMatrix(static_cast<float>(GuiScreen::width()) / 800.0f,
                                  static_cast<float>(GuiScreen::height()) / 480.0f));
  GUI::drawTexture({0, 0, 800, 480}, loading);
}
