#pragma once
// A car body's shape as functions of z (along the car, +z ahead) in the template's frame: the
// beltline's height, the sill or arch under it and the half width in plan. The body mesh, the
// livery and the hull all follow it.
#include <algorithm>
#include <cmath>

#include "content/data/car_template_data.h"

struct CarProfile {
  const CarTemplateData& car;
  float front() const { return car.body.length * 0.5f; }
  float rear() const { return -car.body.length * 0.5f; }

  // Height of the beltline (top of the lower body) at z.
  float top(float z) const {
    const CarShapeData& s = car.shape;
    const float zs[] = {front(), car.windscreenFootZ(), car.rearWindowFootZ(), rear()};
    const float ys[] = {s.noseHeight, s.bonnetHeight, s.deckHeight, s.tailHeight};
    for (int i = 0; i < 3; ++i)
      if (z <= zs[i] && z >= zs[i + 1]) {
        float t = (zs[i] - z) / std::max(zs[i] - zs[i + 1], 1e-4f);
        // The nose rounds over rather than rising as a flat ramp.
        if (i == 0) t = std::sqrt(t);
        return ys[i] + (ys[i + 1] - ys[i]) * t;
      }
    return z > zs[0] ? ys[0] : ys[3];
  }
  // Bottom of the side at z: the sill, or the arch over a wheel.
  float bottom(float z) const {
    float y = car.body.groundClearance;
    const float r = car.shape.wheelArchRadius;
    for (float zc : {car.wheels.frontLeft.z, car.wheels.rearLeft.z}) {
      float dz = z - zc;
      if (std::fabs(dz) < r) y = std::max(y, car.wheels.radius + std::sqrt(r * r - dz * dz) * 0.92f);
    }
    return std::min(y, top(z) - 0.05f);
  }
  // Half width at z: the body narrows toward the nose and tail in plan.
  float halfWidth(float z) const {
    const float w = car.body.width * 0.5f;
    const float len = car.body.length;
    float fromFront = (front() - z) / (len * 0.14f), fromRear = (z - rear()) / (len * 0.09f);
    float k = 1.0f;
    if (fromFront < 1) k = std::min(k, 0.84f + 0.16f * std::sqrt(std::max(fromFront, 0.0f)));
    if (fromRear < 1) k = std::min(k, 0.9f + 0.1f * std::sqrt(std::max(fromRear, 0.0f)));
    return w * k;
  }
};
