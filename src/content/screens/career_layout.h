#pragma once
// Pieces the race-choice and shop screens share: the top bar (back key, title, coin and star
// counters, and the menu buttons), a pop-up window over a dimmed screen, and the animator poses
// of carousel tiles.
#include <string>

#include "content/screens/flow_widgets.h"
#include "race/game_data.h"

class Animator;
class Button;
class MapCarousel;

namespace CareerLayout {

struct TopBar {
  Text* cash = nullptr;
  Text* star = nullptr;
};

// The screen's background picture, then a bar across the top: back ("BACK"), the title, the
// star and coin counters and, with menuButtons, "SHOP", "ACHIVEMENTS" and "SETTING".
TopBar addTopBar(ScreenBuilder& ui, const std::string& background, const std::string& title,
                 const ScreenBuilder::Handler& handler, bool menuButtons);

struct CarouselFrame {
  TopBar bar;
  GameObject* carousel = nullptr;  // the row the tiles go in
};
// A map carousel screen's frame: the top bar with the menu buttons, the tiles' row and the two
// arrows that slide the carousel.
CarouselFrame addCarouselFrame(ScreenBuilder& ui, MapCarousel& screen, const std::string& title,
                               const ScreenBuilder::Handler& handler);

// Left and right on the centre tile's button slide the carousel instead of leaving the tile.
void slideWithArrowKeys(Button& button, MapCarousel& carousel);

struct Window {
  GameObject* window = nullptr;  // hidden; shown and hidden by its screen
  GameObject* panel = nullptr;   // the framed panel: 400 x 260, content from its top-left
  Text* title = nullptr;
};
// A pop-up window over a dimmed screen that catches every press outside its panel; its close
// button sends closeAction and has the focus when it opens, unless the window adds an OK.
Window addWindow(ScreenBuilder& ui, const std::string& name, const std::string& title,
                 const ScreenBuilder::Handler& handler, const std::string& closeAction);
inline constexpr float WINDOW_WIDTH = 400;
inline constexpr float WINDOW_HEIGHT = 260;

// Poses of a carousel tile for the animator's "Index": hidden, left, centre, right, with the
// centre at (0, 0) of the parent's middle and the sides spacing units either side.
void addSlotMotions(Animator& animator, float spacing, float sideScale);

// A hidden carousel tile of the picture's art centred in the carousel, with its animator.
inline constexpr float TILE_WIDTH = 220, TILE_HEIGHT = 300;
GameObject& addCarouselTile(ScreenBuilder& ui, GameObject& carousel, const std::string& name, const std::string& art);

// The city's name as the tiles and the boosts screen show it ("NEW YORK").
const char* cityName(MAP_NAME map);

}  // namespace CareerLayout
