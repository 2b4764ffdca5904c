#pragma once
// The race display's pictures from the generated art: each picture is named like the display
// field it fills (topMenu, nitroUp, ...), and its pixel size is its size in the layout.
#include <memory>
#include <string>

#include "content/art/image.h"
#include "platform/render/texture_image.h"

namespace art {
class ArtLibrary;
}
class MenuRenderer;

namespace HudTextures {
// A picture as something the GUI draws: clamped, filtered, no mipmaps.
std::shared_ptr<TextureImage> flatImage(std::shared_ptr<Texture> texture);
std::shared_ptr<TextureImage> toImage(const art::Image& image, std::string name);
// Fills every picture field of the display from the library. The minimap is the circuit's
// own picture when one is given (art::drawMinimap), else the library's empty one.
void assign(MenuRenderer& menu, art::ArtLibrary& library, const art::Image* circuitMiniMap = nullptr);
}  // namespace HudTextures
