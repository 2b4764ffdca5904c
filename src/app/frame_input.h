#pragma once
// The pointers of an input frame, as the GUI and the UI read them.
#include "platform/gui/pointer.h"
#include "platform/input/input.h"

PointerFrame pointerFrameFrom(const InputFrame& input);
