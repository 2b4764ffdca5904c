#pragma once
// How much game time a headless run without --frames or --seconds may use before it is
// stopped as a timeout: long enough for any race the command line can ask for to reach its
// verdict, short enough that an autopilot that never finishes a lap race does not run for ever.
#include "app/command_line.h"

// Seconds of game time.
float headlessGameTimeCap(const Options& options);
