#pragma once
// How a surface looks: a main colour, a texture, emission, and named properties that game
// code animates (the paint's "_Color", the scrolling "_EnvTimer"). A material is shared by
// every renderer that holds it: changing it changes all of them.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

class Material {
 public:
  // Well-known property names. "_Color" is the main colour, "_EmissionColor" the light the
  // surface gives off whatever the lighting (lit windows, neon), "_EnvTimer" the distance
  // the texture has scrolled, in texture repeats along scrollDirection.
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kEnvTimer = "_EnvTimer";
  // Strength 0..1 of the sun's highlight on lit surfaces (car paint, glass).
  static constexpr std::string_view kGlossiness = "_Glossiness";

  enum class Blend {
    Opaque,       // depth-written, drawn first
    Transparent,  // alpha blended, drawn after the opaque surfaces, far to near
    Additive,     // light added on top (glows, flares)
  };

  explicit Material(std::string name = "", Color color = Color::white());

  const std::string& name() const { return name_; }

  // Colour properties by name; an unknown name reads as white.
  void setColor(std::string_view property, Color color);
  Color getColor(std::string_view property) const;
  // Float properties by name; an unknown name reads as 0.
  void setFloat(std::string_view property, float value);
  float getFloat(std::string_view property) const;
  bool hasProperty(std::string_view property) const;

  // Shorthands for "_Color" and "_EmissionColor".
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  Color emission() const { return emission_; }
  void setEmission(Color color) { emission_ = color; }

  std::shared_ptr<Texture> mainTexture;
  Vector2 textureScale{1, 1};   // repeats of the texture per uv unit
  Vector2 textureOffset{0, 0};  // in repeats
  // Direction the texture moves per unit of "_EnvTimer".
  Vector2 scrollDirection{0, 1};

  // Unlit surfaces show colour x texture as is (sky boxes, signs, screens); lit ones take the
  // sun, the ambient light and emission.
  bool unlit = false;
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  // Whether distance fog applies (off for far sky props).
  bool fog = true;

  // Stable sort key of the material kind, so draws of one state come together.
  int stateKey() const;

 private:
  std::string name_;
  Color color_;
  Color emission_ = Color::black();
  float envTimer_ = 0;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
};
