/*
 * Turns generated art into GUI images and hands them to the fields of the race menu. Pictures
 * looked up by library name and pictures given as raw pixels both pass through flatImage, so they
 * share one set of sampling settings.
 */
#include "content/world/hud_textures.h"

#include <string>
#include <utility>

#include "content/art/art_library.h"
#include "content/art/generators.h"
#include "content/world/world_textures.h"
#include "hud/menu_renderer.h"

namespace HudTextures {

// The settings are written into the texture passed in, not into a copy, so another holder of it
// sees them too. It must not be null.
std::shared_ptr<TextureImage> flatImage(std::shared_ptr<Texture> texture) {
  // Drawn once at its own size: no repeat at the edges, no mip chain to build.
  texture->filter = Texture::Filter::Bilinear;
  texture->wrap = Texture::Wrap::Clamp;
  texture->mipmaps = false;
  return std::make_shared<TextureImage>(std::move(texture));
}

std::shared_ptr<TextureImage> toImage(const art::Image& image, std::string name) {
  return flatImage(std::make_shared<Texture>(image.width, image.height, image.pixels, std::move(name)));
}

void assign(MenuRenderer& menu, art::ArtLibrary& library, const art::Image* circuitMiniMap) {
  auto load = [&library](const char* name) { return flatImage(WorldTextures::fromArt(library, name)); };
  menu.miniMap = circuitMiniMap ? toImage(*circuitMiniMap, "miniMap") : load("miniMap");
  menu.enemyIndicator = load("enemyIndicator");
  menu.playerIndicator = load("playerIndicator");
  menu.topMenu = load("topMenu");
  menu.speedMeter = load("speedMeter");
  menu.lapImage = load("lapImage");
  menu.checksImage = load("checksImage");
  menu.posImage = load("posImage");
  menu.nitroBar = load("nitroBar");
  menu.nitroUp = load("nitroUp");
  menu.nitroDown = load("nitroDown");
  menu.brakeUp = load("brakeUp");
  menu.brakeDown = load("brakeDown");
  menu.pauseUp = load("pauseUp");
  menu.pauseDown = load("pauseDown");
  menu.respawnUp = load("respawnUp");
  menu.respawnDown = load("respawnDown");
  menu.wrongWayPlate = load("wrongWayPlate");
  menu.hintPlate = load("hintPlate");
  // The arrows are generated here, not looked up. Slot i holds the picture made for heading i, so
  // playerArrows needs at least HEADINGS entries.
  for (int i = 0; i < MenuRenderer::HEADINGS; ++i)
    menu.playerArrows[static_cast<size_t>(i)] = toImage(art::makePlayerArrow(28, 28, i), "playerArrow" + std::to_string(i));
}

}  // namespace HudTextures
