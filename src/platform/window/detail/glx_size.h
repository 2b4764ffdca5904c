#pragma once
// Apart from the window's source: the X headers' macros (None, KeyCode...) clash with ours.
#include "platform/window/window_fit.h"

struct SDL_Window;

// The size X itself gives the window's GL drawable; zero when the context is not GLX. Without
// a window manager a full-screen request changes SDL's idea of the size but not the window,
// and drawing at SDL's size would crop the frame.
PixelSize glxDrawableSize(SDL_Window* window);
