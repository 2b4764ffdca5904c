/*
 * Stores a surface's named properties and packs its render state into a sort key. The main colour,
 * the emission and the scroll timer have their own members, other names go into short lists
 * searched in order, and the setters and getters must agree on which names are special.
 */
#include "platform/render/material.h"

#include <algorithm>

Material::Material(std::string name, Color color) : name_(std::move(name)), color_(color) {}

void Material::setColor(std::string_view property, Color color) {
  if (property == kColor) {
    color_ = color;
  } else if (property == kEmissionColor) {
    emission_ = color;
  } else {
    // An existing entry is overwritten, so each name occurs once in the list.
    auto it = std::find_if(colors_.begin(), colors_.end(), [&](auto& p) { return p.first == property; });
    if (it != colors_.end())
      it->second = color;
    else
      colors_.emplace_back(std::string(property), color);
  }
}

Color Material::getColor(std::string_view property) const {
  if (property == kColor) return color_;
  if (property == kEmissionColor) return emission_;
  for (auto& p : colors_)
    if (p.first == property) return p.second;
  return Color::white();
}

void Material::setFloat(std::string_view property, float value) {
  if (property == kEnvTimer) {
    envTimer_ = value;
    return;
  }
  auto it = std::find_if(floats_.begin(), floats_.end(), [&](auto& p) { return p.first == property; });
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace_back(std::string(property), value);
}

float Material::getFloat(std::string_view property) const {
  if (property == kEnvTimer) return envTimer_;
  for (auto& p : floats_)
    if (p.first == property) return p.second;
  return 0.0f;
}

bool Material::hasProperty(std::string_view property) const {
  // The three built-in names count as present even if never set.
  if (property == kColor || property == kEmissionColor || property == kEnvTimer) return true;
  return std::any_of(colors_.begin(), colors_.end(), [&](auto& p) { return p.first == property; }) ||
         std::any_of(floats_.begin(), floats_.end(), [&](auto& p) { return p.first == property; });
}

int Material::stateKey() const {
  // The flags fill the bits below the blend mode, so opaque keys (0 to 7) sort before transparent
  // ones. Transparent, unlit and fogged gives 8 + 4 + 1 = 13.
  return static_cast<int>(blend) * 8 + (unlit ? 4 : 0) + (doubleSided ? 2 : 0) + (fog ? 1 : 0);
}
