#pragma once
// The effects a car carries: the nitro flame behind it, sparks where it scrapes or strikes,
// smoke from its rear tyres, and the five-part flash played when it picks something up. Offsets move the template's frame into
// the car root's.
#include "content/data/car_template_data.h"

class GameObject;
class ParticleSystem;
class Scene;
class Transform;

// "nitro": a flame of glowing cones and fast particles; inactive until nitro burns.
GameObject& addNitroFlame(Scene& scene, Transform& car, const CarTemplateData& data, const Vector3& offset);
// "sparkLeft" / "sparkRight": showers of sparks; inactive until the car scrapes a barrier.
GameObject& addSparks(Scene& scene, Transform& car, const char* name, const Vector3& at, float side);
// Bursts of sparks at the points where the car strikes a wall or another car (emitted by
// CarContactEffects).
ParticleSystem& addImpactSparks(Scene& scene, Transform& car);
// Smoke from the tyre at `wheel` (car root frame), emitting while CarContactEffects says so.
ParticleSystem& addTyreSmoke(Scene& scene, Transform& car, const Vector3& wheel);
// "lightBlast": the LightBlastController over "holyBlast", "glow", "ray", "sparkles", "ring".
GameObject& addPickupFlash(Scene& scene, Transform& car, const CarTemplateData& data, const Vector3& offset);
