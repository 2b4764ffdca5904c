#pragma once
// A car's look made from its template's numbers: the body side profile (nose, bonnet,
// windscreen, roof, rear window, deck, tail) lofted across its width with wheel arches cut in,
// the glasshouse, bumpers and grille, lamps, an optional wing, and a wheel with tyre and rim.
// Meshes are in the car's frame (x right, y up, z forward, origin on the ground under the
// middle) and shared by every car of the template.
#include <memory>
#include <vector>

#include "content/data/car_template_data.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

struct CarMeshes {
  std::shared_ptr<Mesh> paint;  // takes the template's paint
  std::shared_ptr<Mesh> sheen;  // just over the paint, shaded by facing: takes CarPaints::sheen
  std::shared_ptr<Mesh> glass;
  std::shared_ptr<Mesh> trim;   // black and grey parts, coloured by vertex
  std::shared_ptr<Mesh> lamps;  // head and tail lights, coloured by vertex
  std::shared_ptr<Mesh> wheel;  // centred on its hub, axle along x
  std::shared_ptr<Mesh> livery;       // stripes and number, coloured by vertex
  std::shared_ptr<Mesh> brakeLights;  // shown while the car slows
  std::shared_ptr<Mesh> shadow;       // the soft patch on the ground under it
  std::vector<Vector3> hull;    // points of the body's convex collider
  // How far outboard of its template centre an axle's visible wheels sit so their outer faces
  // stand just proud of the body's sides (units, >= 0): a tyre sunk inside the body is hidden
  // by it from the chase camera.
  float frontWheelOutset = 0, rearWheelOutset = 0;
};

CarMeshes makeCarMeshes(const CarTemplateData& car);

// Materials every car shares (the paint is per template: CarPaints).
struct CarMaterials {
  std::shared_ptr<Material> glass, trim, lamps, wheel, flame, livery, shadow;
};
const CarMaterials& carMaterials();
