#include "content/world/car_livery.h"

#include <algorithm>
#include <cmath>

#include "content/world/car_profile.h"
#include "content/world/mesh_writer.h"

namespace {

constexpr float LIFT = 0.008f;  // livery off the paint (units): over the sheen, under nothing

// Each template's stripes: colour, where they sit across the car (share of the half width)
// and whether they run twin or single.
struct Stripes {
  Color color;
  float inner, outer;
  bool twin;
};

Stripes stripesOf(int carName) {
  static const Stripes styles[] = {
      {{0.95f, 0.95f, 0.92f, 1}, 0.12f, 0.3f, true},   // twin white
      {{0.08f, 0.08f, 0.09f, 1}, 0.0f, 0.22f, false},  // one black band
      {{0.95f, 0.72f, 0.12f, 1}, 0.14f, 0.26f, true},  // thin gold pair
      {{0.95f, 0.95f, 0.92f, 1}, 0.0f, 0.3f, false},   // a wide white band
      {{0.85f, 0.08f, 0.08f, 1}, 0.1f, 0.28f, true},   // twin red
  };
  return styles[static_cast<size_t>(std::abs(carName)) % (sizeof styles / sizeof styles[0])];
}

// Seven-segment digit in the plane spanned by right and up from its lower-left corner.
void digit(MeshWriter& w, int d, const Vector3& corner, const Vector3& right, const Vector3& up, float height) {
  // Segments a..g as bits: top, top right, bottom right, bottom, bottom left, top left, middle.
  static const unsigned masks[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const unsigned m = masks[std::clamp(d, 0, 9)];
  const float wid = height * 0.55f, t = height * 0.14f;
  auto bar = [&](float x0, float y0, float x1, float y1) {
    Vector3 a = corner + right * x0 + up * y0, b = corner + right * x0 + up * y1;
    Vector3 c = corner + right * x1 + up * y1, e = corner + right * x1 + up * y0;
    w.quad(a, b, c, e);
  };
  const float h = height, mid = height * 0.5f;
  if (m & 0x01) bar(0, h - t, wid, h);
  if (m & 0x02) bar(wid - t, mid, wid, h);
  if (m & 0x04) bar(wid - t, 0, wid, mid);
  if (m & 0x08) bar(0, 0, wid, t);
  if (m & 0x10) bar(0, 0, t, mid);
  if (m & 0x20) bar(0, mid, t, h);
  if (m & 0x40) bar(0, mid - t * 0.5f, wid, mid + t * 0.5f);
}

// A white disc with the car's number, on a plane facing along normal.
void roundel(MeshWriter& w, const Vector3& centre, const Vector3& right, const Vector3& up, float radius, int number,
             const Vector3& normal) {
  w.setColor({0.96f, 0.96f, 0.94f, 1});
  constexpr int sides = 12;
  for (int i = 0; i < sides; ++i) {
    float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / sides, a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / sides;
    Vector3 p0 = centre + right * (std::cos(a0) * radius) + up * (std::sin(a0) * radius);
    Vector3 p1 = centre + right * (std::cos(a1) * radius) + up * (std::sin(a1) * radius);
    // Winding seen from the normal's side.
    if (Vector3::dot(Vector3::cross(p0 - centre, p1 - centre), normal) > 0) w.triangle(centre, p0, p1);
    else w.triangle(centre, p1, p0);
  }
  w.setColor({0.06f, 0.06f, 0.07f, 1});
  const float h = radius * 1.1f, lift = 0.004f;
  const int tens = number / 10, ones = number % 10;
  const float digitW = h * 0.55f, gap = h * 0.2f;
  const float total = tens > 0 ? digitW * 2 + gap : digitW;
  Vector3 start = centre + normal * lift - right * (total * 0.5f) - up * (h * 0.5f);
  // right and up are as seen from the normal's side (cross(up, right) = normal), so the
  // digits read the right way round and face out.
  if (tens > 0) {
    digit(w, tens, start, right, up, h);
    start += right * (digitW + gap);
  }
  digit(w, ones, start, right, up, h);
}

}  // namespace

std::shared_ptr<Mesh> makeLiveryMesh(const CarTemplateData& car) {
  const CarProfile p{car};
  const Stripes style = stripesOf(car.carName);
  MeshData d;
  MeshWriter w(d);
  w.setColor(style.color);
  const float zf = car.windscreenFootZ(), zb = car.rearWindowFootZ();
  const float ct = car.shape.cabinWidth * 0.5f;
  auto band = [&](float x0, float x1) {
    // Bonnet and deck: along the beltline top, which is flat across.
    for (float z = p.front(); z > p.rear() + 0.01f; z -= 0.2f) {
      float z1 = std::max(z - 0.2f, p.rear());
      if (z1 < zf && z > zb) continue;  // the cabin is over it
      float za = std::min(z, p.front()), zc = std::max(z1, p.rear());
      if (za > zf && zc < zf) zc = zf;
      if (za > zb && zc < zb) za = zb;
      if (za - zc < 0.01f) continue;
      float ya = p.top(za) + LIFT, yc = p.top(zc) + LIFT;
      float ka = p.halfWidth(za), kc = p.halfWidth(zc);
      w.quad({x0 * kc, yc, zc}, {x0 * ka, ya, za}, {x1 * ka, ya, za}, {x1 * kc, yc, zc});
    }
    // Roof.
    const float H = car.body.height + LIFT, hw = ct;
    w.quad({x0 * hw, H, car.roofRearZ()}, {x0 * hw, H, car.roofFrontZ()}, {x1 * hw, H, car.roofFrontZ()},
           {x1 * hw, H, car.roofRearZ()});
  };
  if (style.twin) {
    band(-style.outer, -style.inner);
    band(style.inner, style.outer);
  } else {
    band(-style.outer, style.outer);
  }
  // The number on both doors, between the wheels.
  const int number = car.carName + 1;
  const float zDoor = (car.wheels.frontLeft.z + car.wheels.rearLeft.z) * 0.5f;
  const float yDoor = (p.bottom(zDoor) + p.top(zDoor)) * 0.5f;
  const float r = std::min(0.28f, (p.top(zDoor) - p.bottom(zDoor)) * 0.42f);
  const float xDoor = p.halfWidth(zDoor) + 0.01f;
  roundel(w, {xDoor, yDoor, zDoor}, {0, 0, 1}, {0, 1, 0}, r, number, {1, 0, 0});
  roundel(w, {-xDoor, yDoor, zDoor}, {0, 0, -1}, {0, 1, 0}, r, number, {-1, 0, 0});
  return std::make_shared<Mesh>(std::move(d));
}

std::shared_ptr<Mesh> makeBrakeLightMesh(const CarTemplateData& car) {
  // Over the tail lamps, a little larger, so the lit lamps read from the chase camera.
  const CarProfile p{car};
  const CarShapeData& s = car.shape;
  const float clr = car.body.groundClearance, zR = p.rear() - 0.02f, hwR = p.halfWidth(p.rear());
  const float tTop = s.tailHeight - 0.01f, tBottom = std::max(clr + 0.08f, s.tailHeight - 0.18f);
  MeshData d;
  MeshWriter w(d);
  w.setColor({1.0f, 0.22f, 0.16f, 1});
  for (float side : {-1.0f, 1.0f}) {
    float a = std::min(side * hwR * 0.48f, side * hwR * 0.95f), b = std::max(side * hwR * 0.48f, side * hwR * 0.95f);
    w.quad({a, tBottom, zR}, {a, tTop, zR}, {b, tTop, zR}, {b, tBottom, zR});
  }
  return std::make_shared<Mesh>(std::move(d));
}

std::shared_ptr<Mesh> makeShadowMesh(const CarTemplateData& car) {
  // A soft dark patch under the body on the ground plane of the car's frame; the picture
  // fades it out to its edges.
  const float hx = car.body.width * 0.44f, hz = car.body.length * 0.6f, y = 0.05f;
  MeshData d;
  MeshWriter w(d);
  w.quad({-hx, y, -hz}, {-hx, y, hz}, {hx, y, hz}, {hx, y, -hz}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  return std::make_shared<Mesh>(std::move(d));
}
