/*
 * Creates the UI objects that the screens are assembled from, and caches the generated pictures
 * they show. The picture, fill, text and button helpers go through ScreenBuilder::box, which picks
 * the parent and decides whether the rectangle is pinned to the edges of a growing parent or fixed
 * inside its box. The larger widgets are put together from these helpers and refreshed once their
 * parts are attached. The constructor that makes a new canvas also applies the saved language,
 * sound and key settings, so the texts added after it are already translated.
 */
#include "content/screens/flow_widgets.h"

#include <map>

#include "content/world/sound_clips.h"
#include "content/world/world_textures.h"
#include "menus/control_bindings_file.h"
#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/sound_settings.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/gui/gui_screen.h"
#include "platform/render/texture_image.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace FlowArt {
const ImageSource* picture(std::string_view name) {
  // The map owns the images through unique_ptr, so a pointer handed out earlier stays valid while
  // the map grows. The transparent comparator lets find take the string_view without making a
  // string first.
  static std::map<std::string, std::unique_ptr<TextureImage>, std::less<>> made;
  auto it = made.find(name);
  if (it == made.end()) {
    auto texture = WorldTextures::drawArt(name);
    // Drawn at about its own size: no repeats at the edges, no mip chain.
    texture->filter = Texture::Filter::Bilinear;
    texture->wrap = Texture::Wrap::Clamp;
    texture->mipmaps = false;
    it = made.emplace(std::string(name), std::make_unique<TextureImage>(std::move(texture))).first;
  }
  return it->second.get();
}

std::shared_ptr<const AudioClip> sound(std::string_view name) { return soundClip(name); }
}  // namespace FlowArt

namespace {
GameObject& makeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& root = scene.createObject(name);
  root.addComponent<Canvas>().sortingOrder = sortingOrder;
  return root;
}
}  // namespace

ScreenBuilder::ScreenBuilder(Scene& scene, const std::string& canvasName, int sortingOrder)
    : scene_(scene), root_(makeCanvas(scene, canvasName, sortingOrder)) {
  // The first screen of a run already speaks the player's language and has its volume.
  Language::applySaved();
  SoundSettings::applySaved();
  ControlBindingsFile::applySaved();
  // A scene can have several builders, one for each canvas, yet gets one MuteKey: later builders
  // find the first and add none.
  if (!scene.findComponent<MuteKey>()) scene.createObject("MuteKey").addComponent<MuteKey>();
}

// Adds no canvas and applies no saved settings; the object passed in becomes the default parent of
// whatever this builder makes.
ScreenBuilder::ScreenBuilder(Scene& scene, GameObject& root) : scene_(scene), root_(root) {}

namespace {
const Rect kDesign{0, 0, GuiScreen::kReferenceWidth, GuiScreen::kReferenceHeight};

// Where an object lies on the 800 x 480 design the screens are drawn for.
Rect designRectOf(GameObject& o) {
  const UIRect* r = o.getComponent<UIRect>();
  Transform* parent = o.transform().parent();
  // The recursion ends here: a canvas, or an object without a UIRect or a parent, counts as the
  // whole design area.
  if (o.getComponent<Canvas>() || !r || !parent) return kDesign;
  return r->rectIn(designRectOf(parent->gameObject()));
}

// The canvas, or a box that grows with it one way or both.
bool growsWithTheWindow(GameObject& o) {
  // The canvas is tested first because its object need not have a UIRect. For the rest, anchors
  // that differ on an axis mean the size on that axis follows the parent.
  if (o.getComponent<Canvas>()) return true;
  const UIRect* r = o.getComponent<UIRect>();
  return r && (r->anchorMin.x != r->anchorMax.x || r->anchorMin.y != r->anchorMax.y);
}
}  // namespace

GameObject& ScreenBuilder::box(const std::string& name, const Rect& rect, GameObject* parent) {
  GameObject& holder = parent ? *parent : root_;
  GameObject& o = scene_.createObject(name, &holder.transform());
  // On a wider (or taller) window what sits near an edge stays there; what sits in a fixed
  // box moves with it.
  if (growsWithTheWindow(holder)) {
    // Pinning needs the holder's size on the design, not its present size in the window. A
    // full-screen holder directly under the canvas gives 800 x 480 here.
    const Rect d = designRectOf(holder);
    o.addComponent<UIRect>().setRectPinned(rect, {d.width, d.height});
  } else {
    o.addComponent<UIRect>().setRect(rect);
  }
  return o;
}

void ScreenBuilder::pinX(GameObject& o, float anchor) {
  GameObject* box = &o;
  // Climbs until the parent is one that grows with the window, since moving an inner part would
  // only shift it within its fixed box. For a counter's number text on the canvas this steps up
  // once, to the counter's box.
  while (box->transform().parent() && !growsWithTheWindow(box->transform().parent()->gameObject()))
    box = &box->transform().parent()->gameObject();
  Transform* parent = box->transform().parent();
  UIRect* r = box->getComponent<UIRect>();
  // Without a parent or a UIRect there is nothing to pin, and the call does nothing.
  if (!parent || !r) return;
  const Rect d = designRectOf(parent->gameObject());
  r->pinX(anchor, {d.width, d.height});
}

GameObject& ScreenBuilder::fullScreen(const std::string& name, GameObject* parent) {
  GameObject& o = scene_.createObject(name, &(parent ? parent : &root_)->transform());
  // Stretched anchors make this object count as growing, so boxes added under it are pinned to its
  // edges.
  o.addComponent<UIRect>().stretch();
  return o;
}

Image& ScreenBuilder::picture(const std::string& name, const Rect& rect, std::string_view art, GameObject* parent) {
  Image& image = box(name, rect, parent).addComponent<Image>();
  image.sprite = FlowArt::picture(art);
  return image;
}

Image& ScreenBuilder::fill(const std::string& name, const Rect& rect, const Color& color, GameObject* parent) {
  Image& image = box(name, rect, parent).addComponent<Image>();
  image.color = color;
  return image;
}

Text& ScreenBuilder::text(const std::string& name, const Rect& rect, const std::string& value, int size,
                          TextAnchor alignment, GameObject* parent) {
  Text& t = box(name, rect, parent).addComponent<Text>();
  // Catalogue messages show in the player's language and follow a change of it.
  if (!Messages::textIn(value, "en").empty()) t.message = value;
  // The translated text is set at once whether or not message was set; a value with no English
  // catalogue entry leaves message alone.
  t.text = Messages::tr(value);
  t.fontSize = size;
  t.alignment = alignment;
  t.color = FlowColors::text;
  t.wrap = false;
  return t;
}

Text& ScreenBuilder::shadowedText(const std::string& name, const Rect& rect, const std::string& value, int size,
                                  TextAnchor alignment, const Color& color, GameObject* parent) {
  // The shadow's shift grows with the font: size 60 gives 3.75 units right and down, size 16 gives
  // 1.
  const float offset = static_cast<float>(size) / 16.0f;
  // The shadow is made before the front text so that it lies underneath. The two are separate
  // objects, so setting the text of the returned one later leaves the shadow as it was.
  Text& back = text(name + "Shadow", {rect.x + offset, rect.y + offset, rect.width, rect.height}, value, size,
                    alignment, parent);
  back.color = FlowColors::shadow;
  back.fontStyle = FontStyle::Bold;
  Text& front = text(name, rect, value, size, alignment, parent);
  front.color = color;
  front.fontStyle = FontStyle::Bold;
  return front;
}

Button& ScreenBuilder::button(const std::string& name, const Rect& rect, std::string_view art, const Handler& handler,
                              const std::string& action, const std::string& label, int labelSize, GameObject* parent) {
  GameObject& o = box(name, rect, parent);
  o.addComponent<Image>().sprite = FlowArt::picture(art);
  Button& b = o.addComponent<Button>();
  b.bindAction(handler, action);
  if (!label.empty()) {
    // The caption is a child covering the whole button, so its rectangle starts at 0, 0 and it
    // moves with the button.
    Text& caption = text(name + "Label", {0, 0, rect.width, rect.height}, label, labelSize, TextAnchor::MiddleCenter, &o);
    caption.fontStyle = FontStyle::Bold;
  }
  return b;
}

Toggle& ScreenBuilder::toggleSwitch(const std::string& name, const Rect& rect, GameObject* parent) {
  GameObject& o = box(name, rect, parent);
  o.addComponent<Image>().sprite = FlowArt::picture("toggleOff");
  Toggle& t = o.addComponent<Toggle>();
  // The "on" picture has the same size as the "off" one below it and hides it while shown.
  t.graphic = &picture("On", {0, 0, rect.width, rect.height}, "toggleOn", &o);
  // Called after graphic is set, so that the picture matches the toggle's state from the start.
  t.refresh();
  return t;
}

Toggle& ScreenBuilder::checkBox(const std::string& name, const Rect& rect, ToggleGroup* group, GameObject* parent) {
  GameObject& o = box(name, rect, parent);
  o.addComponent<Image>().sprite = FlowArt::picture("checkboxOff");
  Toggle& t = o.addComponent<Toggle>();
  t.group = group;
  t.graphic = &picture("On", {0, 0, rect.width, rect.height}, "checkboxOn", &o);
  t.refresh();
  return t;
}

Slider& ScreenBuilder::slider(const std::string& name, const Rect& rect, const std::string& barName, Image*& fillBar,
                              GameObject* parent) {
  GameObject& o = box(name, rect, parent);
  // A clear area taller than the track: the whole row takes presses and drags.
  Image& hit = o.addComponent<Image>();
  hit.color = Color::clear();
  Slider& s = o.addComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 100;
  s.wholeNumbers = true;
  const float trackHeight = 16;
  // Centres the 16-high track in the row: a row 40 high puts it at (40 - 16) / 2 = 12.
  const Rect track{0, (rect.height - trackHeight) / 2, rect.width, trackHeight};
  picture("Track", track, "sliderTrack", &o);
  fillBar = &picture(barName, track, "sliderFill", &o);
  fillBar->type = Image::Type::Filled;
  GameObject& knob = box("Knob", {0, 0, 32, 32}, &o);
  UIRect& knobRect = *knob.getComponent<UIRect>();
  // Replaces the placement made by box. Both anchors sit at the left middle and the pivot is the
  // knob's centre, so the zero position puts that centre on the left end of the track.
  knobRect.anchorMin = knobRect.anchorMax = {0, 0.5f};
  knobRect.pivot = {0.5f, 0.5f};
  knobRect.anchoredPosition = {0, 0};
  knobRect.sizeDelta = {32, 32};
  Image& knobImage = knob.addComponent<Image>();
  knobImage.sprite = FlowArt::picture("sliderKnob");
  s.handleRect = &knobRect;
  // The slider's state shows on the knob, because the image on its own object is clear.
  s.targetGraphic = &knobImage;
  // The range, the handle and the target graphic are all in place by now, so the refresh works on
  // a complete slider.
  s.refresh();
  return s;
}

Text& ScreenBuilder::counter(const std::string& name, const Rect& rect, std::string_view icon, GameObject* parent) {
  GameObject& o = box(name + "Box", rect, parent);
  Image& back = o.addComponent<Image>();
  back.sprite = FlowArt::picture("counterBox");
  // The box and its icon are decoration and must not take presses from what lies beneath.
  back.raycastTarget = false;
  Image& mark = picture(name + "Icon", {6, (rect.height - 28) / 2, 28, 28}, icon, &o);
  mark.raycastTarget = false;
  // The number starts at 40, past the icon that ends at 34, and keeps 12 free at the right: a box
  // 160 wide gives a text 108 wide. The plain name goes to this text, while the box and the icon
  // get suffixes.
  Text& number = text(name, {40, 0, rect.width - 52, rect.height}, "0", 22, TextAnchor::MiddleRight, &o);
  number.fontStyle = FontStyle::Bold;
  return number;
}

AudioSource& ScreenBuilder::music(std::string_view clip) {
  AudioSource& source = scene_.createObject("Music").addComponent<AudioSource>();
  source.setClip(FlowArt::sound(clip));
  source.setLoop(true);
  return source;
}

LoadingScreen& addLoadingPanel(Scene& scene) {
  // Over every other canvas: a screen's windows and the race's panels stay under it.
  constexpr int kOverEverything = 100;
  GameObject& panel = scene.createObject("LoadingWindow");
  // Switched off before its parts are added, so the panel is never active while half built.
  panel.setActive(false);
  panel.addComponent<Canvas>().sortingOrder = kOverEverything;
  // Uses the constructor for an existing object, because the canvas and the LoadingScreen must
  // share the object that is switched on and off.
  ScreenBuilder ui(scene, panel);
  ui.picture("Picture", {0, 0, 800, 480}, "loading");
  ui.shadowedText("Caption", {200, 368, 400, 36}, "LOADING...", 26, TextAnchor::MiddleCenter, FlowColors::text);
  ui.picture("BarBack", {200, 412, 400, 20}, "loadingBarBack");
  Image& bar = ui.picture("Bar", {200, 412, 400, 20}, "loadingBarFill");
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0;
  LoadingScreen& loading = panel.addComponent<LoadingScreen>();
  loading.bar = &bar;
  return loading;
}
