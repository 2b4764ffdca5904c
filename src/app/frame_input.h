#pragma once
// The pointers of an input frame, as the GUI and the UI read them.
#include "platform/gui/pointer.h"
#include "platform/input/input.h"

PointerFrame pointerFrameFrom(const InputFrame& input);

// Keyboard and pad focus on the retained UI: arrows, d-pad or stick move it, Enter or A press.
// Call after Input::beginFrame.
void feedUiFocus();
