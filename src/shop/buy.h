#pragma once
// The pre-race boosts screen ("Buy"): the chosen race's map picture, goal, opponents and laps
// or time limit, and three one-race boosts for coins (start in front, full nitro, double
// reward). "PLAY" loads the race scene of the chosen map.
#include <string>

#include "shop/coin_shop_screen.h"

class AudioSource;
class Button;
class GameObject;
class Image;
class ImageSource;
class Text;

class Buy : public CoinShopScreen {
 public:
  static constexpr int FIRST_POS_PRICE = 1500;
  static constexpr int FULL_NITRO_PRICE = 1800;
  static constexpr int DOUBLE_REWARD_PRICE = 2000;
  static constexpr int FREE_CASH = 1000;

  Image* image = nullptr;  // shows the picture of the chosen map
  const ImageSource* tokyo = nullptr;
  const ImageSource* china = nullptr;
  const ImageSource* hanoi = nullptr;
  const ImageSource* nevada = nullptr;
  const ImageSource* newyork = nullptr;
  const ImageSource* france = nullptr;

  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  Text* m_TxtOpponent = nullptr;
  Text* m_TxtLap_Time = nullptr;
  Text* m_TxtGoal = nullptr;
  Text* m_Txt1stPosPrice = nullptr;
  Text* m_TxtNitroPrice = nullptr;
  Text* m_Txt2XPrice = nullptr;

  Button* btnFullNitro = nullptr;
  Button* btnFirstPos = nullptr;
  Button* btnX2 = nullptr;

  GameObject* LoadingWindow = nullptr;
  AudioSource* audioSource = nullptr;

  // "BUY_1ST_POS", "BUY_FULL_NITRO", "BUY_2X_REWARD", "PLAY", "BACK", "FREE_COINS", "IAP",
  // "CLOSE", "WATCH", "IAP_P", "IAP_S", "IAP_C".
  void OnClick(const std::string& action);

  void HandelFreeCashSuccess();

  void start() override;
  void update() override;

  // The picture of a map (MAP_NAME value); newyork for any other value.
  const ImageSource* pictureOf(int map) const;

 private:
  void ShowInfo();
  void buyBoost(int price, bool& flag);
  void leaveFor(const std::string& sceneName);
};
