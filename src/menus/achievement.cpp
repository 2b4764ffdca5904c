/*
 * Fills the achievements screen from the player's profile when it starts, then waits for the way
 * back. Names and descriptions pass through the translation, and one colour per row shows whether
 * it was reached. The back key and a click both go through OnClick.
 */
#include "menus/achievement.h"

#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "profile/achievement_list.h"
#include "profile/profile_manager.h"

std::string Achievement::getAchievementName(int id) { return AchievementList::getAchievementName(id); }

std::string Achievement::getAchievementDescription(int id) { return AchievementList::getAchievementDescription(id); }

void Achievement::start() {
  // Has to come first: the settings, user and achievement profiles are read below.
  ProfileManager::init();
  if (audioSource) {
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  const auto& user = ProfileManager::userProfile;
  if (m_TxtCash) m_TxtCash->text = std::to_string(user->Cash());
  if (m_TxtStar) m_TxtStar->text = std::to_string(user->Star());

  // The row index is the achievement id. A title or text list shorter than the icon list leaves
  // those parts out.
  for (size_t i = 0; i < aIcon.size(); ++i) {
    const int id = static_cast<int>(i);
    Text* title = i < aTitle.size() ? aTitle[i] : nullptr;
    Text* text = i < aText.size() ? aText[i] : nullptr;
    if (title) title->text = Messages::tr(getAchievementName(id));
    if (text) text->text = Messages::tr(getAchievementDescription(id));
    const Color c = ProfileManager::achievementProfile->isReachAchievement(id) ? REACHED_COLOR : NOT_REACHED_COLOR;
    if (aIcon[i]) aIcon[i]->color = c;
    if (title) title->color = c;
    if (text) text->color = c;
  }
}

void Achievement::update() {
  if (MenuFocus::takeBack()) OnClick("BACK");
}

void Achievement::OnClick(const std::string& action) {
  if (action != "BACK") return;
  // Set before the window is activated, so the target scene is in place when it appears.
  LoadingScreen::sceneName = "MainMenu";
  if (LoadingWindow) LoadingWindow->setActive(true);
}
