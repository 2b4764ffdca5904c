#pragma once
// Every draw call of the race display goes through here on its way to the GUI, so a pass can
// be recorded: headless nothing is painted, and the record is how a test (or a debug tool)
// sees which picture, rectangle and text each pass asked for. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/image_source.h"

struct HudDrawCall {
  enum class Kind { Texture, Button, Label, BeginGroup, EndGroup };
  Kind kind = Kind::Texture;
  Rect position;                       // reference units, relative to the open group
  const ImageSource* image = nullptr;  // Texture and Button
  std::string text;                    // Label
  int fontSize = 0;                    // Label: the label style's size (0: the font's default)
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();        // Label: the GUI's content colour
};

namespace HudDraw {
void texture(const Rect& position, const ImageSource* image);
// Reports a click as GUI::button does.
bool button(const Rect& position, const ImageSource* image, const GUIStyle& style);
// With the GUI's default label style (GUI::skin().label).
void label(const Rect& position, std::string_view text);
void beginGroup(const Rect& position);
void endGroup();

// On a screen wider (or taller) than 800 x 480 the display keeps its shape: spare reference
// units go to the sides. A top-level rectangle on the top bar or in the middle stays centred,
// the rest keeps to its side's edge (and the lower half to the bottom); inside a group nothing
// moves. Zero: no spare room.
void setSpareUnits(Vector2 spare);
// Where a top-level rectangle is drawn once the spare room is shared out.
Rect placed(const Rect& position);

// Appends every following call to `calls`; nullptr stops recording. The caller owns the list
// and must stop recording before it goes.
void record(std::vector<HudDrawCall>* calls);
}  // namespace HudDraw
