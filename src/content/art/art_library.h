#pragma once
// Every generated picture of the game by name, with its pixel size. Pictures are pure CPU
// work (no engine, no GPU): the renderer and the UI upload them as textures. The race
// display's names are its texture fields' names (topMenu, nitroUp, ...), and their sizes are
// its layout, in reference units of the 800 x 480 display.
//
// Everything is deterministic: a name gives the same pixels on every run. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/image.h"

namespace art {

enum class TextureGroup { Hud, Menu, CityPicture, Surface, Effect };

struct TextureInfo {
  std::string name;
  ImageSize size;
  TextureGroup group;
};

// All pictures, in a fixed order.
const std::vector<TextureInfo>& textureCatalogue();
std::vector<std::string> textureNames();
std::optional<TextureInfo> findTexture(std::string_view name);
// Draws the named picture; an unknown name is logged and gives nothing.
std::optional<Image> generateTexture(std::string_view name);

// The boost screen's picture names by map index, as the screen's fields are named:
// tokyo, hanoi, newyork, nevada, china, france; any other index gives newyork.
std::string cityPictureName(int mapIndex);
// The world's sky strip by map index: skyTokyo ... skyParis.
std::string skyStripName(int mapIndex);
// achievement0 ... achievement16.
std::string achievementIconName(int id);

// A cache over generateTexture: each picture is drawn the first time it is asked for.
class ArtLibrary {
 public:
  // The named picture. An unknown name is logged once and gives a small magenta-and-black
  // chequer, so a missing picture shows on screen instead of crashing.
  const Image& texture(std::string_view name);
  bool has(std::string_view name) const { return findTexture(name).has_value(); }
  size_t cachedCount() const { return cache_.size(); }

 private:
  std::map<std::string, Image, std::less<>> cache_;
};

// The stand-in for a missing picture.
Image missingTexture();

}  // namespace art
