/*
 * Keeps the fixed list of template names, where a name's position is its number, and works out the
 * nose angle from the side profile.
 */
#include "content/data/car_template_data.h"

#include <cmath>

float CarShapeData::noseSlopeDegrees() const {
  // A rise of 0.2 over a run of 1.6 gives about 7.1 degrees.
  return noseLength > 0 ? std::atan2(bonnetHeight - noseHeight, noseLength) * Mathf::Rad2Deg : 0.0f;
}

const std::vector<std::string>& carTemplateNames() {
  // Built on the first call and kept afterwards, so the returned reference stays valid.
  static const std::vector<std::string> names = {
      "Aston_Martin_DB9", "Audi_R8",         "Bentley_V8",       "Ferrari_458", "Lamborghini_LP560", "Lamborghini_Veneno",
      "Marussia_B2",      "Maserati_GranTurismo", "Mercedes_Benz_SLS", "Porsche_911", "OTO"};
  return names;
}

std::string carTemplateName(int carName) {
  const auto& names = carTemplateNames();
  if (carName < 0 || carName >= static_cast<int>(names.size())) return "Bentley_V8";
  return names[static_cast<std::size_t>(carName)];
}
