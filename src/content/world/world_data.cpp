/*
 * Holds the game's map and car data in one process-wide Cache, each part loaded when first asked
 * for. A file that is refused is replaced by built-in data, and a flag beside the data remembers
 * which of the two it was. setAssetsDirectory empties the cache and raises the generation, which
 * staticWorld compares to learn that its own worlds are out of date.
 */
#include "content/world/world_data.h"

#include <array>
#include <memory>
#include <optional>

#include "content/data/car_loader.h"
#include "content/data/map_loader.h"
#include "content/data/map_validation.h"
#include "platform/core/log.h"
#include "platform/ui/messages.h"

#ifndef CIRCUITSIX_WORLD_ASSETS_DIR
#define CIRCUITSIX_WORLD_ASSETS_DIR "assets"
#endif

namespace WorldData {
namespace {

struct LoadedMap {
  MapData data;
  bool fromFile = false;
};

struct Cache {
  std::string directory = CIRCUITSIX_WORLD_ASSETS_DIR;
  std::array<std::unique_ptr<LoadedMap>, GameData::MAP_COUNT> maps;
  std::unique_ptr<std::vector<CarTemplateData>> cars;
  bool carsFromFile = false;
  int generation = 0;
};

// A static inside the function is built on the first call, so the cache is ready whenever another
// static's initialiser needs it.
Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

const std::string& assetsDirectory() { return cache().directory; }

void setAssetsDirectory(std::string directory) {
  Cache& c = cache();
  c.directory = std::move(directory);
  Messages::setFile(c.directory + "/messages.tsv");
  // This destroys the data behind references that map and cars returned earlier; callers must
  // fetch them again.
  for (auto& m : c.maps) m.reset();
  c.cars.reset();
  ++c.generation;
}

int generation() { return cache().generation; }

const MapData& map(int mapNumber) {
  // A number out of range reads map 0 and shares its slot.
  if (mapNumber < 0 || mapNumber >= GameData::MAP_COUNT) mapNumber = 0;
  auto& slot = cache().maps[static_cast<size_t>(mapNumber)];
  if (!slot) {
    slot = std::make_unique<LoadedMap>();
    const std::string path = assetsDirectory() + "/maps/" + mapFileName(mapNumber);
    DataResult<MapData> loaded = loadMapData(path);
    // A layout that does not work is refused like a file that does not load: a race on it
    // could never be won, or never end.
    if (loaded.ok()) {
      std::vector<std::string> problems = validateMap(loaded.value());
      // Each problem goes to the log, but only the first becomes the error that the warning below
      // repeats.
      for (const std::string& problem : problems) Debug::log("map check: " + problem);
      if (!problems.empty()) loaded = DataResult<MapData>::failure(problems.front());
    }
    if (loaded.ok()) {
      slot->data = std::move(loaded).value();
      slot->fromFile = true;
    } else {
      Debug::warning("map refused: " + loaded.error() + "; racing on the practice circuit instead");
      slot->data = practiceCircuit();
      // The practice circuit takes the name of the city it replaces, so whatever depends on the
      // name, such as the scenery's seed, still follows the map asked for.
      slot->data.name = GameData::cityName(mapNumber);
    }
  }
  return slot->data;
}

bool mapFromFile(int mapNumber) {
  if (mapNumber < 0 || mapNumber >= GameData::MAP_COUNT) mapNumber = 0;
  // Loads the map if need be, so the slot is filled before its flag is read.
  map(mapNumber);
  return cache().maps[static_cast<size_t>(mapNumber)]->fromFile;
}

const std::vector<CarTemplateData>& cars() {
  Cache& c = cache();
  if (!c.cars) {
    const std::string path = assetsDirectory() + "/cars.json";
    auto loaded = loadCarTemplates(path);
    if (loaded.ok()) {
      c.cars = std::make_unique<std::vector<CarTemplateData>>(std::move(loaded).value());
      c.carsFromFile = true;
    } else {
      Debug::warning("car templates refused: " + loaded.error() + "; every car uses the stand-in body");
      c.cars = std::make_unique<std::vector<CarTemplateData>>();
      const auto& names = carTemplateNames();
      // One body per known template name, in the same order, with the index as its carName.
      for (size_t i = 0; i < names.size(); ++i) c.cars->push_back(standInCar(names[i], static_cast<int>(i)));
      c.carsFromFile = false;
    }
  }
  return *c.cars;
}

bool carsFromFile() {
  // Called for its effect: the flag means nothing until the cars have been loaded.
  cars();
  return cache().carsFromFile;
}

// Fills in a plain body by hand, in units of the car's own space with its front towards positive
// z. Several values depend on each other and should change together, as noted below.
CarTemplateData standInCar(const std::string& name, int carName) {
  CarTemplateData car;
  car.name = name;
  car.carName = carName;
  car.body = {4.5f, 1.9f, 1.3f, 0.14f};
  CarShapeData& s = car.shape;
  s.noseLength = 1.5f;
  s.noseHeight = 0.6f;
  s.bonnetHeight = 0.85f;
  s.windscreenLength = 0.8f;
  s.roofLength = 0.9f;
  s.rearWindowLength = 0.7f;
  s.deckHeight = 0.9f;
  s.tailHeight = 0.85f;
  s.cabinWidth = 1.35f;
  // Leaves 0.08 around the wheel's radius of 0.34.
  s.wheelArchRadius = 0.42f;
  CarWheelsData& w = car.wheels;
  w.radius = 0.34f;
  w.width = 0.26f;
  w.grip = 1.0f;
  // The wheel centres are as high as the radius, so the tyres touch y = 0; the axles lie 2.75
  // apart.
  w.frontLeft = {-0.8f, 0.34f, 1.4f};
  w.frontRight = {0.8f, 0.34f, 1.4f};
  w.rearLeft = {-0.8f, 0.34f, -1.35f};
  w.rearRight = {0.8f, 0.34f, -1.35f};
  car.suspension = {0.2f, 35000.0f, 4500.0f};
  car.mass = 1500;
  car.centerOfMass = {0, 0.35f, 0.05f};
  car.nitro = {0, 0.4f, -2.35f};
  // 0.95 is half the 1.9 given in body, which puts the spark points on the car's flanks.
  car.sparkLeft = {-0.95f, 0.3f, 0};
  car.sparkRight = {0.95f, 0.3f, 0};
  car.labelHeight = 2.2f;
  return car;
}

}  // namespace WorldData
