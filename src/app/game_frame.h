#pragma once
// The game's frame hooks (runFrame): the input frame nextInput gives, with the pointers and
// the UI focus made from it; the GUI backend's frame; the null mixer's clock; ad callbacks;
// scene loading's end of frame; and a replaced scene forgets the pointers. Both drivers and
// the tests that run whole scenes use them.
#include <functional>

#include "platform/core/frame.h"
#include "platform/input/input.h"

FrameHooks gameFrameHooks(std::function<InputFrame()> nextInput);
