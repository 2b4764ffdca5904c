#pragma once
// What a car wears over its paint, and what it casts: each template's stripes and racing
// number, the brake lights shown while it slows, and the soft shadow under it. Meshes are in
// the car's frame like the body's (origin on the ground under the middle).
#include <memory>

#include "content/data/car_template_data.h"
#include "platform/render/mesh.h"

std::shared_ptr<Mesh> makeLiveryMesh(const CarTemplateData& car);
std::shared_ptr<Mesh> makeBrakeLightMesh(const CarTemplateData& car);
std::shared_ptr<Mesh> makeShadowMesh(const CarTemplateData& car);
