#pragma once
// Reads the "look" object of a map file (used by the map loader only).
#include "content/data/json_reader.h"
#include "content/data/map_data.h"

MapLook readMapLook(const JsonReader& look);
