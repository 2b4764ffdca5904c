/*
 * Requests the resolution once, at start; nothing here applies it again later.
 */
#include "vehicles/fix_cam.h"

#include "platform/render/screen.h"

void FixCam::start() { Screen::setResolution(800, 480, true); }
