#pragma once
// Textures of the race world: the art library's pictures, uploaded once per process, and the
// few the world paints itself from a map's colours (road markings, kerb stripes).
#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace art {
class ArtLibrary;
}

namespace WorldTextures {

// The art library the race display's pictures come from (one per process, main thread only).
art::ArtLibrary& artLibrary();

// A new texture of the library's picture. Headless runs never draw, so they get the picture's
// size only and the picture is never drawn (nor kept in the library).
std::shared_ptr<Texture> fromArt(art::ArtLibrary& library, std::string_view name);
// A new texture of the named picture, drawn now and kept only in the texture (a library would
// hold a second copy for the process); headless, its size only, as fromArt.
std::shared_ptr<Texture> drawArt(std::string_view name);

// The art library's picture of that name, made into a texture the first time it is asked for
// and shared afterwards. An unknown name gives the art library's stand-in chequer.
std::shared_ptr<Texture> art(std::string_view name);

// Tarmac across the road's width (u 0..1 from the left edge), one repeat along v: fine grain
// in the road colour, solid edge lines and, with centreLine, a dashed centre line.
std::shared_ptr<Texture> asphalt(const Color& road, const Color& marking, bool centreLine);
// Kerb stripes along u: two blocks, a then b, with a worn edge.
std::shared_ptr<Texture> kerb(const Color& a, const Color& b);
// A plain white texel, for surfaces coloured by their vertices.
std::shared_ptr<Texture> white();

// Average colour of the pixels of art(name) (tinting a ground picture to a map's ground
// colour), taken when the texture was made: a windowed run drops a texture's pixels once
// uploaded. White when there are no pixels (headless).
Color averageOfArt(std::string_view name);

}  // namespace WorldTextures
