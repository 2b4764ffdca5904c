#pragma once
// Building blocks of the menu scenes and race panels laid out in the 800 x 480 reference
// canvas: pictures from the generated art, texts, buttons bound to a screen's handler, toggles,
// sliders with a filled bar, coin and star counters, and the loading panel.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/gui_style.h"

class AudioSource;
class Button;
class GameObject;
class Image;
class ImageSource;
class LoadingScreen;
class Scene;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
struct AudioClip;

namespace FlowArt {
// The generated picture of that name as the UI draws it, made on first use and kept for the
// process (main thread only). An unknown name gives the art library's stand-in chequer.
const ImageSource* picture(std::string_view name);
// A generated music loop or sound, kept for the process; null for an unknown name.
std::shared_ptr<const AudioClip> sound(std::string_view name);
}  // namespace FlowArt

// Colours shared by the screens.
namespace FlowColors {
inline const Color title{1.0f, 0.86f, 0.35f, 1};
inline const Color text{0.93f, 0.95f, 1.0f, 1};
inline const Color dim{0.72f, 0.78f, 0.9f, 1};
inline const Color shadow{0, 0, 0, 0.7f};
inline const Color backdrop{0.0f, 0.0f, 0.04f, 0.62f};
inline const Color panel{0.05f, 0.07f, 0.14f, 0.82f};
}  // namespace FlowColors

// Adds UI objects under one canvas; every rectangle is from the parent's top-left corner, on
// the 800 x 480 design. On a window of another shape the design keeps its shape and what is
// near an edge keeps to it (UIRect::setRectPinned); pinX moves something that belongs with
// the things at an edge (a counter beside the one in the corner) to that edge.
class ScreenBuilder {
 public:
  using Handler = std::function<void(const std::string&)>;

  // A new root canvas object.
  ScreenBuilder(Scene& scene, const std::string& canvasName, int sortingOrder = 0);
  // Continues under an existing object of a canvas.
  ScreenBuilder(Scene& scene, GameObject& root);

  Scene& scene() const { return scene_; }
  GameObject& root() const { return root_; }

  GameObject& box(const std::string& name, const Rect& rect, GameObject* parent = nullptr);
  // Keeps the outermost box holding o at 0 the left edge, 0.5 the centre or 1 the right edge
  // of the screen as the window widens (a counter by its number text, a row by its picture).
  static void pinX(Component& o, float anchor) { pinX(o.gameObject(), anchor); }
  static void pinX(GameObject& o, float anchor);
  // Fills the parent (a full-screen picture or backdrop).
  GameObject& fullScreen(const std::string& name, GameObject* parent = nullptr);
  Image& picture(const std::string& name, const Rect& rect, std::string_view art, GameObject* parent = nullptr);
  Image& fill(const std::string& name, const Rect& rect, const Color& color, GameObject* parent = nullptr);
  Text& text(const std::string& name, const Rect& rect, const std::string& value, int size,
             TextAnchor alignment = TextAnchor::MiddleLeft, GameObject* parent = nullptr);
  // A text with a dark copy under it, for titles over pictures; returns the front text.
  Text& shadowedText(const std::string& name, const Rect& rect, const std::string& value, int size,
                     TextAnchor alignment, const Color& color, GameObject* parent = nullptr);
  // A picture button calling handler(action) when clicked; with a caption when label is set.
  Button& button(const std::string& name, const Rect& rect, std::string_view art, const Handler& handler,
                 const std::string& action, const std::string& label = "", int labelSize = 22,
                 GameObject* parent = nullptr);
  // A switch (toggleOff with toggleOn shown while on) or a check box (checkboxOff/On).
  Toggle& toggleSwitch(const std::string& name, const Rect& rect, GameObject* parent = nullptr);
  Toggle& checkBox(const std::string& name, const Rect& rect, ToggleGroup* group, GameObject* parent = nullptr);
  // A 0..100 whole-number slider over a track; fillBar (named barName) is the filled image
  // over the track that follows the value.
  Slider& slider(const std::string& name, const Rect& rect, const std::string& barName, Image*& fillBar,
                 GameObject* parent = nullptr);
  // A counter box with the coin or star icon; returns its number text.
  Text& counter(const std::string& name, const Rect& rect, std::string_view icon, GameObject* parent = nullptr);
  // Looping music at full volume, not yet playing.
  AudioSource& music(std::string_view clip);

 private:
  Scene& scene_;
  GameObject& root_;
};

// The loading panel on a canvas of its own over everything else, hidden.
LoadingScreen& addLoadingPanel(Scene& scene);
