/*
 * Binds the hooks of a frame to the game's input, GUI, audio, ad and scene systems.
 */
#include "app/game_frame.h"

#include <utility>

#include "app/frame_input.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/pointer.h"
#include "platform/scene/scene_manager.h"

FrameHooks gameFrameHooks(std::function<InputFrame()> nextInput) {
  FrameHooks hooks;
  hooks.beginInput = [nextInput = std::move(nextInput)] {
    // This comes first because the pointers are made from Input::current(), which it sets, and
    // feedUiFocus reads the same input; in another order they would see the previous frame's.
    Input::beginFrame(nextInput());
    Pointer::beginFrame(pointerFrameFrom(Input::current()));
    feedUiFocus();
  };
  hooks.beginGui = [](int width, int height) { Gui::beginFrame(width, height); };
  hooks.endGui = [] { Gui::endFrame(); };
  hooks.advanceAudio = [](float seconds) { AudioMixer::instance().advance(seconds); };
  hooks.deliverCallbacks = [] { Ads::dispatchCallbacks(); };
  hooks.endFrame = [] { SceneManager::endFrame(); };
  hooks.sceneReplaced = [] { Pointer::reset(); };
  return hooks;
}
