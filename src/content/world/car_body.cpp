#include "content/world/car_body.h"

#include <algorithm>
#include <cmath>

#include "content/world/car_livery.h"
#include "content/world/car_profile.h"
#include "content/world/mesh_writer.h"
#include "content/world/world_textures.h"

namespace {

constexpr float STATION_STEP = 0.2f;  // along the body
constexpr float SHOULDER = 0.62f;     // share of the side's height below the shoulder line
constexpr float TUMBLEHOME = 0.93f;   // width at the beltline over the width at the shoulder
// Width at the sill over the width at the shoulder: the lower body tucks in, so the tyres show
// beside it from behind.
constexpr float TUCK_UNDER = 0.88f;
constexpr float TYRE_PROUD = 0.015f;  // how far a tyre stands out of its arch (units)

std::vector<float> stations(const CarTemplateData& car, const CarProfile& p) {
  std::vector<float> zs;
  for (float z = p.front(); z > p.rear(); z -= STATION_STEP) zs.push_back(z);
  zs.push_back(p.rear());
  // Arch edges and key profile points, so the outline has its corners.
  for (float zc : {car.wheels.frontLeft.z, car.wheels.rearLeft.z})
    for (int k = -6; k <= 6; ++k) zs.push_back(zc + car.shape.wheelArchRadius * static_cast<float>(k) / 6.0f);
  zs.push_back(car.windscreenFootZ());
  zs.push_back(car.rearWindowFootZ());
  std::sort(zs.begin(), zs.end(), std::greater<float>());
  zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return std::fabs(a - b) < 0.02f; }), zs.end());
  zs.front() = p.front();
  zs.back() = p.rear();
  return zs;
}

// One station of the lower body: three points per side (sill, shoulder, belt).
struct Ring {
  float z;
  Vector3 l[3], r[3];
};

Ring ringAt(const CarProfile& p, float z) {
  float hw = p.halfWidth(z), y0 = p.bottom(z), y2 = p.top(z);
  float y1 = y0 + (y2 - y0) * SHOULDER;
  Ring ring{z, {}, {}};
  // Over an arch the tuck fades out, so the arch's lip stays upright over the tyre.
  const float clr = p.car.body.groundClearance, crest = std::max(p.bottom(p.car.wheels.frontLeft.z), clr + 0.01f);
  const float tuck = TUCK_UNDER + (1.0f - TUCK_UNDER) * Mathf::clamp01((y0 - clr) / (crest - clr));
  ring.l[0] = {-hw * tuck, y0, z};
  ring.l[1] = {-hw, y1, z};
  ring.l[2] = {-hw * TUMBLEHOME, y2, z};
  for (int i = 0; i < 3; ++i) ring.r[i] = {-ring.l[i].x, ring.l[i].y, z};
  return ring;
}

void lowerBody(MeshWriter& w, const CarProfile& p, const std::vector<float>& zs) {
  std::vector<Ring> rings;
  for (float z : zs) rings.push_back(ringAt(p, z));
  for (size_t i = 0; i + 1 < rings.size(); ++i) {
    const Ring& a = rings[i];      // ahead
    const Ring& b = rings[i + 1];  // behind
    for (int k = 0; k < 2; ++k) {
      // Right side, seen from +x: bottom-left is behind (smaller z).
      w.quad(b.r[k], b.r[k + 1], a.r[k + 1], a.r[k]);
      // Left side, seen from -x: bottom-left is ahead.
      w.quad(a.l[k], a.l[k + 1], b.l[k + 1], b.l[k]);
    }
    // Top between the belts, seen from above: left-behind, left-ahead, right-ahead, right-behind.
    w.quad(b.l[2], a.l[2], a.r[2], b.r[2]);
    // Underside.
    w.quad(a.l[0], b.l[0], b.r[0], a.r[0]);
  }
  // Nose and tail faces as fans from their middle.
  auto cap = [&](const Ring& ring, bool front) {
    Vector3 pts[6] = {ring.l[0], ring.l[1], ring.l[2], ring.r[2], ring.r[1], ring.r[0]};
    Vector3 mid{0, (ring.l[0].y + ring.l[2].y) * 0.5f, ring.z};
    for (int k = 0; k < 6; ++k) {
      const Vector3& u = pts[k];
      const Vector3& v = pts[(k + 1) % 6];
      if (front)
        w.triangle(mid, v, u);
      else
        w.triangle(mid, u, v);
    }
  };
  cap(rings.front(), true);
  cap(rings.back(), false);
}

void cabin(MeshWriter& paint, MeshWriter& glass, const CarProfile& p) {
  const CarTemplateData& car = p.car;
  const float ct = car.shape.cabinWidth * 0.5f;
  auto baseHalf = [&](float z) { return std::min(p.halfWidth(z) * TUMBLEHOME * 0.97f, std::max(ct * 1.18f, ct + 0.1f)); };
  const float zf = car.windscreenFootZ(), zrf = car.roofFrontZ(), zrr = car.roofRearZ(), zb = car.rearWindowFootZ();
  const float H = car.body.height;
  Vector3 fl{-baseHalf(zf), p.top(zf), zf}, fr{baseHalf(zf), p.top(zf), zf};
  Vector3 bl{-baseHalf(zb), p.top(zb), zb}, br{baseHalf(zb), p.top(zb), zb};
  Vector3 tfl{-ct, H, zrf}, tfr{ct, H, zrf}, trl{-ct, H, zrr}, trr{ct, H, zrr};
  // Windscreen, seen from ahead and above: bottom-left is the car's right.
  glass.quad(fr, tfr, tfl, fl);
  paint.quad(trl, tfl, tfr, trr);  // roof, seen from above: left-behind first
  glass.quad(bl, trl, trr, br);    // rear window, seen from behind: bottom-left is the car's left
  glass.quad(fl, tfl, trl, bl);    // left windows, seen from -x: bottom-left is ahead
  glass.quad(br, trr, tfr, fr);    // right windows, seen from +x: bottom-left is behind
}

void details(MeshWriter& trim, MeshWriter& lamps, MeshWriter& paint, const CarProfile& p) {
  const CarTemplateData& car = p.car;
  const CarShapeData& s = car.shape;
  const float zF = p.front() + 0.012f, zR = p.rear() - 0.012f;
  const float clr = car.body.groundClearance;
  const float hwF = p.halfWidth(p.front()), hwR = p.halfWidth(p.rear());
  // Grille and lower intake, seen from ahead (bottom-left on the car's right).
  trim.setColor({0.05f, 0.05f, 0.06f, 1});
  float gTop = clr + (s.noseHeight - clr) * 0.55f;
  trim.quad({hwF * 0.45f, clr + 0.06f, zF}, {hwF * 0.45f, gTop, zF}, {-hwF * 0.45f, gTop, zF}, {-hwF * 0.45f, clr + 0.06f, zF});
  // Rear diffuser and number plate, seen from behind.
  float dTop = clr + (s.tailHeight - clr) * 0.3f;
  trim.quad({-hwR * 0.7f, clr + 0.03f, zR}, {-hwR * 0.7f, dTop, zR}, {hwR * 0.7f, dTop, zR}, {hwR * 0.7f, clr + 0.03f, zR});
  trim.setColor({0.85f, 0.85f, 0.82f, 1});
  float plate = clr + (s.tailHeight - clr) * 0.5f;
  trim.quad({-0.26f, plate, zR - 0.002f}, {-0.26f, plate + 0.12f, zR - 0.002f}, {0.26f, plate + 0.12f, zR - 0.002f},
            {0.26f, plate, zR - 0.002f});
  // Exhausts.
  trim.setColor({0.3f, 0.3f, 0.32f, 1});
  trim.box({-hwR * 0.45f, clr + 0.08f, p.rear() + 0.02f}, {0.14f, 0.1f, 0.12f});
  trim.box({hwR * 0.45f, clr + 0.08f, p.rear() + 0.02f}, {0.14f, 0.1f, 0.12f});

  // Head lamps high on the nose, tail lamps across the top of the tail.
  float hTop = s.noseHeight - 0.02f, hBottom = std::max(clr + 0.08f, s.noseHeight - 0.14f);
  lamps.setColor({1.0f, 0.97f, 0.85f, 1});
  for (float side : {-1.0f, 1.0f}) {
    float x0 = side * hwF * 0.55f, x1 = side * hwF * 0.92f;
    float a = std::min(x0, x1), b = std::max(x0, x1);
    lamps.quad({b, hBottom, zF + 0.003f}, {b, hTop, zF + 0.003f}, {a, hTop, zF + 0.003f}, {a, hBottom, zF + 0.003f});
  }
  float tTop = s.tailHeight - 0.03f, tBottom = std::max(clr + 0.1f, s.tailHeight - 0.15f);
  // Dim until the brake lights over them come on.
  lamps.setColor({0.55f, 0.04f, 0.03f, 1});
  for (float side : {-1.0f, 1.0f}) {
    float x0 = side * hwR * 0.5f, x1 = side * hwR * 0.93f;
    float a = std::min(x0, x1), b = std::max(x0, x1);
    lamps.quad({a, tBottom, zR - 0.003f}, {a, tTop, zR - 0.003f}, {b, tTop, zR - 0.003f}, {b, tBottom, zR - 0.003f});
  }

  // Mirrors on the doors, at the windscreen's foot.
  const float ct = s.cabinWidth * 0.5f;
  float zm = car.windscreenFootZ() - 0.15f;
  float xm = std::min(p.halfWidth(zm), ct * 1.18f + 0.12f);
  paint.box({-xm, p.top(zm) + 0.1f, zm}, {0.16f, 0.1f, 0.22f});
  paint.box({xm, p.top(zm) + 0.1f, zm}, {0.16f, 0.1f, 0.22f});

  if (s.spoiler) {
    // A wing over the tail on two struts.
    trim.setColor({0.06f, 0.06f, 0.07f, 1});
    float z0 = p.rear() + 0.08f, z1 = z0 + s.spoilerChord;
    float deck = p.top((z0 + z1) * 0.5f);
    float y = std::max(deck, s.deckHeight) + s.spoilerHeight;
    float half = car.body.width * 0.44f;
    trim.box({0, y, (z0 + z1) * 0.5f}, {half * 2, 0.05f, s.spoilerChord});
    for (float side : {-1.0f, 1.0f}) {
      trim.box({side * half * 0.6f, (deck + y) * 0.5f, (z0 + z1) * 0.5f}, {0.05f, y - deck, s.spoilerChord * 0.5f});
      trim.box({side * half, y + 0.06f, (z0 + z1) * 0.5f}, {0.03f, 0.16f, s.spoilerChord});
    }
  }
}

// Tyre and rim on one hub: the tread around the x axis, and both faces showing the wheel picture.
std::shared_ptr<Mesh> wheelMesh(float radius, float width) {
  MeshData d;
  MeshWriter w(d);
  constexpr int segments = 14;
  const float hx = width * 0.5f;
  auto at = [&](int i, float x) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
    return Vector3{x, std::cos(a) * radius, std::sin(a) * radius};
  };
  auto face = [&](int i) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / segments;
    return Vector2{0.5f + std::sin(a) * 0.5f, 0.5f - std::cos(a) * 0.5f};
  };
  const Vector2 rubber{0.5f, 0.03f};
  for (int i = 0; i < segments; ++i) {
    // Tread, seen from outside.
    w.quad(at(i + 1, -hx), at(i + 1, hx), at(i, hx), at(i, -hx), rubber, rubber, rubber, rubber);
    // Outer (+x) and inner (-x) faces.
    w.triangle({hx, 0, 0}, at(i, hx), at(i + 1, hx), {0.5f, 0.5f}, face(i), face(i + 1));
    w.triangle({-hx, 0, 0}, at(i + 1, -hx), at(i, -hx), {0.5f, 0.5f}, face(i + 1), face(i));
  }
  return std::make_shared<Mesh>(std::move(d));
}

// The paint's faces lifted a few millimetres off it, each vertex shaded by which way its face
// looks: skyward faces brightest, sides less, nose and tail a little less again, the
// underside not at all. Drawn additively over the paint (CarPaints::sheen), it keeps the
// form of a dark car readable where the sun's highlight misses it.
std::shared_ptr<Mesh> sheenMesh(const MeshData& paint) {
  constexpr float LIFT = 0.004f;  // units off the paint
  MeshData d = paint;
  for (size_t i = 0; i < d.vertices.size(); ++i) {
    const Vector3 n = d.normals[i];
    d.vertices[i] += n * LIFT;
    const float up = std::max(n.y, 0.0f), down = std::max(-n.y, 0.0f);
    const float k = std::clamp(0.45f + 0.55f * up - 0.2f * std::fabs(n.z) * (1.0f - up) - 0.45f * down, 0.0f, 1.0f);
    d.colors[i] = {k, k, k, 1};
  }
  return std::make_shared<Mesh>(std::move(d));
}

std::vector<Vector3> hullPoints(const CarProfile& p) {
  const CarTemplateData& car = p.car;
  std::vector<Vector3> pts;
  const float clr = car.body.groundClearance + 0.04f;
  for (float z : {p.front(), car.wheels.frontLeft.z, car.windscreenFootZ(), car.rearWindowFootZ(), car.wheels.rearLeft.z, p.rear()}) {
    float hw = p.halfWidth(z);
    pts.push_back({-hw, clr, z});
    pts.push_back({hw, clr, z});
    pts.push_back({-hw * TUMBLEHOME, p.top(z), z});
    pts.push_back({hw * TUMBLEHOME, p.top(z), z});
  }
  const float ct = car.shape.cabinWidth * 0.5f, H = car.body.height;
  for (float z : {car.roofFrontZ(), car.roofRearZ()}) {
    pts.push_back({-ct, H, z});
    pts.push_back({ct, H, z});
  }
  return pts;
}

}  // namespace

CarMeshes makeCarMeshes(const CarTemplateData& car) {
  const CarProfile profile{car};
  MeshData paint, glass, trim, lamps;
  MeshWriter pw(paint), gw(glass), tw(trim), lw(lamps);
  gw.setColor({0.12f, 0.15f, 0.2f, 1});
  lowerBody(pw, profile, stations(car, profile));
  cabin(pw, gw, profile);
  details(tw, lw, pw, profile);
  CarMeshes meshes;
  meshes.sheen = sheenMesh(paint);
  meshes.paint = std::make_shared<Mesh>(std::move(paint));
  meshes.glass = std::make_shared<Mesh>(std::move(glass));
  meshes.trim = std::make_shared<Mesh>(std::move(trim));
  meshes.lamps = std::make_shared<Mesh>(std::move(lamps));
  meshes.wheel = wheelMesh(car.wheels.radius, car.wheels.width);
  meshes.livery = makeLiveryMesh(car);
  meshes.brakeLights = makeBrakeLightMesh(car);
  meshes.shadow = makeShadowMesh(car);
  meshes.hull = hullPoints(profile);
  // The templates keep their tracks for the physics; the drawn tyres fill their arches.
  auto outset = [&](const Vector3& wheel) {
    return std::max(0.0f, profile.halfWidth(wheel.z) + TYRE_PROUD - (std::fabs(wheel.x) + car.wheels.width * 0.5f));
  };
  meshes.frontWheelOutset = outset(car.wheels.frontLeft);
  meshes.rearWheelOutset = outset(car.wheels.rearLeft);
  return meshes;
}

const CarMaterials& carMaterials() {
  static const CarMaterials materials = [] {
    CarMaterials m;
    m.glass = std::make_shared<Material>("carGlass");
    m.glass->mainTexture = WorldTextures::white();
    m.glass->setFloat(Material::kGlossiness, 1.0f);
    m.trim = std::make_shared<Material>("carTrim");
    m.trim->mainTexture = WorldTextures::white();
    m.lamps = std::make_shared<Material>("carLamps");
    m.lamps->mainTexture = WorldTextures::white();
    m.lamps->unlit = true;
    m.wheel = std::make_shared<Material>("carWheel");
    m.wheel->mainTexture = WorldTextures::art("wheel");
    m.wheel->setFloat(Material::kGlossiness, 0.3f);
    m.flame = std::make_shared<Material>("nitroFlame", Color{1, 1, 1, 0.9f});
    m.flame->mainTexture = WorldTextures::art("particleGlow");
    m.flame->unlit = true;
    m.flame->blend = Material::Blend::Additive;
    m.flame->doubleSided = true;
    m.livery = std::make_shared<Material>("carLivery");
    m.livery->mainTexture = WorldTextures::white();
    m.livery->setFloat(Material::kGlossiness, 0.6f);
    m.shadow = std::make_shared<Material>("carShadow", Color{0, 0, 0, 0.6f});
    m.shadow->mainTexture = WorldTextures::art("blobShadow");
    m.shadow->unlit = true;
    m.shadow->blend = Material::Blend::Transparent;
    return m;
  }();
  return materials;
}
