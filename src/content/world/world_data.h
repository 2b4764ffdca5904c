#pragma once
// The data the race world is built from: the six map files and the car file under the assets
// folder, read once per process. A file that cannot be used is logged (naming the file and
// the field) and replaced by a built-in stand-in, so a damaged install still races.
#include <string>
#include <vector>

#include "content/data/car_template_data.h"
#include "content/data/map_data.h"

namespace WorldData {

// The folder holding maps/ and cars.json; the build's assets folder unless set.
const std::string& assetsDirectory();
// Also forgets what was read from the old folder.
void setAssetsDirectory(std::string directory);

// Map 0..5 (any other number gives map 0). Layout problems found by the map checks are logged
// once and the map is used as it is; a file that does not load gives the practice circuit.
const MapData& map(int mapNumber);
// Whether map(mapNumber) came from its file (false: the practice circuit stands in).
bool mapFromFile(int mapNumber);

// The eleven car templates in CAR_NAME order; a file that does not load gives the stand-in
// car under every name.
const std::vector<CarTemplateData>& cars();
bool carsFromFile();

// Bumped whenever the folder changes, so caches built from the old data know to go.
int generation();

// The built-in stand-ins, also used by tests.
MapData practiceCircuit();
CarTemplateData standInCar(const std::string& name, int carName);

}  // namespace WorldData
