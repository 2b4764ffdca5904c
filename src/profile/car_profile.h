#pragma once
// One car of the garage: owned or not, four upgrade levels 0..5 and a paint colour index.
// Tags carry the car's index: car 3's bought flag is "isBought_3".
#include <string>
#include <string_view>

#include "profile/profile.h"

class CarProfile : public Profile {
 public:
  static constexpr std::string_view BOUGHT_TAG = "isBought";
  static constexpr std::string_view ACCELERATION_TAG = "acceleration";
  static constexpr std::string_view SPEED_TAG = "speed";
  static constexpr std::string_view HANDLING_TAG = "handling";
  static constexpr std::string_view NITRO_TAG = "nitro";
  static constexpr std::string_view COLOR_TAG = "color";
  // The top upgrade level the garage sells.
  static constexpr int MAX_UPGRADE_LEVEL = 5;

  explicit CarProfile(int id) : ID(id) {}

  int id() const { return ID; }
  // The stored tag of one of the tag texts above for this car, e.g. "color_0".
  std::string tagOf(std::string_view tagText) const;

  bool IsBought() const { return isBought; }
  void setIsBought(bool value);
  int Acceleration() const { return acceleration; }
  void setAcceleration(int value);
  int Speed() const { return speed; }
  void setSpeed(int value);
  int Handling() const { return handling; }
  void setHandling(int value);
  int Nitro() const { return nitro; }
  void setNitro(int value);
  int Color() const { return color; }
  void setColor(int value);

  // All four upgrades at the top level.
  bool isFullyUpgraded() const;

  // Car 0 is owned and black (9); car i is not owned and has colour i; no upgrades. Not saved.
  void saveDefaultValue() override;
  void load() override;

 private:
  bool firstRunIsBought() const;
  int firstRunColor() const;

  int ID;
  bool isBought = false;
  int acceleration = 0;
  int speed = 0;
  int handling = 0;
  int nitro = 0;
  int color = 0;
};
