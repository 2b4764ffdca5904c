/*
 * Hands the canvas to its scene's UiSystem, whose draw each canvas's onGUI calls.
 */
#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_system.h"

void Canvas::awake() { gameObject().scene().system<UiSystem>().addCanvas(*this); }

void Canvas::onGUI() { gameObject().scene().system<UiSystem>().draw(); }
