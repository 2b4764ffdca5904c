#include "content/world/world_materials.h"

#include <algorithm>

#include "content/world/world_textures.h"

namespace {

std::shared_ptr<Material> lit(const std::string& name, std::shared_ptr<Texture> texture, Color color = Color::white()) {
  auto m = std::make_shared<Material>(name, color);
  m->mainTexture = std::move(texture);
  return m;
}

// A tint that brings a picture's average to the wanted colour (kept within reason so the
// picture's own contrast survives).
Color tintToward(std::string_view artName, const Color& wanted) {
  Color avg = WorldTextures::averageOfArt(artName);
  auto ratio = [](float want, float have) { return std::clamp(want / std::max(have, 0.05f), 0.2f, 2.5f); };
  return {ratio(wanted.r, avg.r), ratio(wanted.g, avg.g), ratio(wanted.b, avg.b), 1};
}

}  // namespace

WorldMaterials makeWorldMaterials(const MapData& map) {
  const MapLook& look = map.look;
  WorldMaterials m;
  m.road = lit("road", WorldTextures::asphalt(look.road, look.roadMarking, true));
  m.road->setFloat(Material::kGlossiness, look.night ? 0.25f : 0.08f);
  m.sideRoad = lit("sideRoad", WorldTextures::asphalt(look.road, look.roadMarking, false));
  m.kerb = lit("kerb", WorldTextures::kerb(look.kerbA, look.kerbB));

  auto pavement = WorldTextures::art("sidewalk");
  Color pavementTint = look.night ? Color{0.35f, 0.35f, 0.4f, 1} : Color{0.85f, 0.84f, 0.82f, 1};
  m.verge = lit("verge", pavement, pavementTint);

  auto groundTexture = WorldTextures::art(look.groundPicture);
  m.ground = lit("ground", groundTexture, tintToward(look.groundPicture, look.ground));

  m.barrier = lit("barrier", WorldTextures::art("barrier"));
  m.painted = lit("painted", WorldTextures::white());
  m.glow = lit("glow", WorldTextures::white());
  m.glow->unlit = true;
  m.glass = lit("glass", WorldTextures::white());
  m.glass->setFloat(Material::kGlossiness, 0.8f);
  m.roof = lit("roof", WorldTextures::white());

  for (const std::string& picture : look.buildings.facades) {
    const std::string name = picture + (look.night ? "Night" : "Day");
    auto f = lit("facade_" + name, WorldTextures::art(name));
    if (look.night) {
      // Lit windows: the night pictures are dark walls with bright panes, so emission lights
      // the panes and leaves the walls alone.
      const Color& w = look.buildings.windowColor;
      f->setEmission({w.r * 0.9f, w.g * 0.9f, w.b * 0.9f, 1});
    }
    m.facades.push_back(f);
  }

  if (!look.rivers.empty()) {
    Color tint = tintToward("water", look.rivers[0].color);
    // Never brighter than the picture: the crests stay white only where the water is light.
    tint = {std::min(tint.r, 1.0f), std::min(tint.g, 1.0f), std::min(tint.b, 1.0f), 1};
    m.water = lit("water", WorldTextures::art("water"), tint);
    m.water->setFloat(Material::kGlossiness, 0.6f);
    m.water->scrollDirection = {0.3f, 1.0f};
  }
  return m;
}
