/*
 * Runs the phases of one frame in a fixed order around the shared Engine, skipping any hook or
 * view step left empty.
 */
#include "platform/core/frame.h"

#include "platform/core/engine.h"

void runFrame(const FrameHooks& hooks, float dtSeconds, const FrameView& view) {
  Engine& engine = Engine::instance();
  if (hooks.beginInput) hooks.beginInput();
  engine.simulate(dtSeconds);
  if (view.render) view.render();
  if (hooks.beginGui) hooks.beginGui(view.width, view.height);
  engine.guiPass();
  if (hooks.endGui) hooks.endGui();
  if (view.present) view.present();
  if (hooks.advanceAudio) hooks.advanceAudio(dtSeconds);
  if (hooks.deliverCallbacks) hooks.deliverCallbacks();
  // Read just before endFrame, so sceneReplaced does not report a load made earlier in the frame.
  const int loadsBefore = engine.sceneLoadCount();
  engine.endFrame();
  if (hooks.endFrame) hooks.endFrame();
  if (hooks.sceneReplaced && engine.sceneLoadCount() != loadsBefore) hooks.sceneReplaced();
}
