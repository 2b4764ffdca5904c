// Building the line: the waypoint loop is resampled, the free road measured on both sides of
// every sample, and each sample then moved sideways so that its curvature becomes the average
// of its neighbours' (weighted by distance), coarse spacings first, finer ones after. That
// spreads every bend over as much road as there is, which is what lets a car carry speed.
#include "race/racing_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Flat {
  float x = 0, z = 0;
};
Flat operator+(Flat a, Flat b) { return {a.x + b.x, a.z + b.z}; }
Flat operator-(Flat a, Flat b) { return {a.x - b.x, a.z - b.z}; }
Flat operator*(Flat a, float k) { return {a.x * k, a.z * k}; }
float norm(Flat a) { return std::sqrt(a.x * a.x + a.z * a.z); }
Flat flat(const Vector3& v) { return {v.x, v.z}; }

// Signed curvature of the circle through a, b, c: positive turning right (world is
// left-handed, y up, so a right turn has a positive y in (b - a) x (c - b)).
float curvature(Flat a, Flat b, Flat c) {
  Flat u = b - a, v = c - b;
  float crossY = u.z * v.x - u.x * v.z;
  float d = norm(u) * norm(v) * norm(c - a);
  return d > 1e-9f ? 2 * crossY / d : 0.0f;
}

// The loop resampled at an even spacing (horizontal distance); heights interpolated.
std::vector<Vector3> resample(const std::vector<Vector3>& loop, float spacing) {
  const size_t n = loop.size();
  std::vector<float> at(n + 1, 0);
  for (size_t i = 0; i < n; ++i) at[i + 1] = at[i] + norm(flat(loop[(i + 1) % n]) - flat(loop[i]));
  const float total = at[n];
  const long count = std::lround(total / spacing);
  std::vector<Vector3> out;
  if (count < 4) return out;
  out.reserve(static_cast<size_t>(count));
  size_t segment = 0;
  for (long k = 0; k < count; ++k) {
    const float s = total * static_cast<float>(k) / static_cast<float>(count);
    while (segment + 1 < n && at[segment + 1] < s) ++segment;
    const float span = at[segment + 1] - at[segment];
    const float t = span > 0 ? (s - at[segment]) / span : 0.0f;
    out.push_back(Vector3::lerp(loop[segment], loop[(segment + 1) % n], t));
  }
  return out;
}

// The sideways adjustment over reference points ref with unit normals (to the right) and
// allowed offsets lo..hi; returns the offsets.
std::vector<float> spreadBends(const std::vector<Flat>& ref, const std::vector<Flat>& normal, const std::vector<float>& lo,
                               const std::vector<float>& hi, int passes) {
  const int n = static_cast<int>(ref.size());
  std::vector<float> offset(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) offset[static_cast<size_t>(i)] = std::clamp(0.0f, lo[static_cast<size_t>(i)], hi[static_cast<size_t>(i)]);
  auto wrap = [n](int i) { return static_cast<size_t>(((i % n) + n) % n); };
  auto at = [&](int i) { size_t k = wrap(i); return ref[k] + normal[k] * offset[k]; };

  int step = 1;
  while (step * 8 < n) step *= 2;
  for (; step >= 1; step /= 2) {
    for (int pass = 0; pass < passes; ++pass) {
      for (int i = 0; i + step / 2 < n; i += step) {
        const Flat before2 = at(i - 2 * step), before = at(i - step), here = at(i), after = at(i + step), after2 = at(i + 2 * step);
        const float k0 = curvature(before2, before, here), k1 = curvature(here, after, after2);
        const float l0 = norm(here - before), l1 = norm(after - here);
        if (l0 + l1 <= 0) continue;
        const float target = (l1 * k0 + l0 * k1) / (l0 + l1);
        // Curvature through (before, here, after) is near linear in a small sideways shift.
        const size_t k = wrap(i);
        const float old = offset[k];
        constexpr float kProbe = 0.01f;
        const float c0 = curvature(before, here, after);
        const float c1 = curvature(before, here + normal[k] * kProbe, after);
        if (std::fabs(c1 - c0) < 1e-12f) continue;
        offset[k] = std::clamp(old + (target - c0) * kProbe / (c1 - c0), lo[k], hi[k]);
      }
    }
    // The points between this level's ones start the next level on a straight blend.
    if (step > 1) {
      for (int i = 0; i < n; i += step) {
        const int j = std::min(i + step, n);
        const float a = offset[wrap(i)], b = offset[wrap(j)];
        for (int m = i + 1; m < j; ++m) {
          const float t = static_cast<float>(m - i) / static_cast<float>(j - i);
          offset[wrap(m)] = std::clamp(a + (b - a) * t, lo[wrap(m)], hi[wrap(m)]);
        }
      }
    }
  }
  return offset;
}

}  // namespace

RacingLine RacingLine::build(const std::vector<Vector3>& loop, const FreeRoadProbe& probe, const Settings& settings) {
  RacingLine line;
  if (loop.size() < 3 || !(settings.spacing > 0)) return line;
  const std::vector<Vector3> ref3 = resample(loop, settings.spacing);
  const int n = static_cast<int>(ref3.size());
  if (n < 4) return line;
  auto wrap = [n](int i) { return static_cast<size_t>(((i % n) + n) % n); };

  std::vector<Flat> ref(static_cast<size_t>(n)), normal(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    ref[wrap(i)] = flat(ref3[wrap(i)]);
    Flat t = flat(ref3[wrap(i + 1)]) - flat(ref3[wrap(i - 1)]);
    float l = norm(t);
    t = l > 0 ? t * (1 / l) : Flat{0, 1};
    normal[wrap(i)] = {t.z, -t.x};  // up x tangent: to the right
  }

  // Free road each side; a gap in a wall (a side road's mouth) is bridged by taking the least
  // over the neighbouring points.
  std::vector<float> left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Flat nr = normal[wrap(i)];
    FreeRoad free = probe ? probe(ref3[wrap(i)], Vector3{nr.x, 0, nr.z}) : FreeRoad{};
    left[wrap(i)] = std::clamp(free.left, 0.0f, settings.maxShift + settings.wallMargin);
    right[wrap(i)] = std::clamp(free.right, 0.0f, settings.maxShift + settings.wallMargin);
  }
  std::vector<float> lo(static_cast<size_t>(n)), hi(static_cast<size_t>(n));
  const int w = std::max(settings.smoothingWindow, 0);
  for (int i = 0; i < n; ++i) {
    float l = std::numeric_limits<float>::infinity(), r = l;
    for (int j = -w; j <= w; ++j) {
      l = std::min(l, left[wrap(i + j)]);
      r = std::min(r, right[wrap(i + j)]);
    }
    float a = -(l - settings.wallMargin), b = r - settings.wallMargin;
    if (a > b) a = b = (a + b) * 0.5f;  // narrower than the car with its margins: the middle
    lo[wrap(i)] = a;
    hi[wrap(i)] = b;
  }

  const std::vector<float> offset = spreadBends(ref, normal, lo, hi, settings.passes);

  line.points_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Point& p = line.points_[wrap(i)];
    const Flat q = ref[wrap(i)] + normal[wrap(i)] * offset[wrap(i)];
    p.position = {q.x, ref3[wrap(i)].y, q.z};
    p.roomLeft = std::max(0.0f, offset[wrap(i)] - lo[wrap(i)]);
    p.roomRight = std::max(0.0f, hi[wrap(i)] - offset[wrap(i)]);
  }
  float s = 0;
  for (int i = 0; i < n; ++i) {
    Point& p = line.points_[wrap(i)];
    p.s = s;
    const Vector3 t = line.points_[wrap(i + 1)].position - line.points_[wrap(i - 1)].position;
    p.tangent = Vector3{t.x, 0, t.z}.normalized();
    s += norm(flat(line.points_[wrap(i + 1)].position) - flat(p.position));
  }
  line.length_ = s;
  // Curvature over a chord of about 12 units, so one sample's roughness does not show.
  const int span = std::max(1, static_cast<int>(std::lround(6.0f / settings.spacing)));
  std::vector<float> raw(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    raw[wrap(i)] = curvature(flat(line.points_[wrap(i - span)].position), flat(line.points_[wrap(i)].position),
                             flat(line.points_[wrap(i + span)].position));
  for (int i = 0; i < n; ++i) line.points_[wrap(i)].curvature = (raw[wrap(i - 1)] + raw[wrap(i)] + raw[wrap(i + 1)]) / 3;
  // Heights change over longer stretches than bends do: a chord of about 30 units, smoothed.
  const int vertical = std::max(1, static_cast<int>(std::lround(15.0f / settings.spacing)));
  const float chord = settings.spacing * static_cast<float>(vertical);
  for (int i = 0; i < n; ++i) {
    const float y0 = line.points_[wrap(i - vertical)].position.y, y1 = line.points_[wrap(i)].position.y,
                y2 = line.points_[wrap(i + vertical)].position.y;
    raw[wrap(i)] = (y0 - 2 * y1 + y2) / (chord * chord);
  }
  for (int i = 0; i < n; ++i) {
    float sum = 0;
    for (int j = -vertical; j <= vertical; ++j) sum += raw[wrap(i + j)];
    line.points_[wrap(i)].rise = sum / static_cast<float>(2 * vertical + 1);
  }
  line.planSpeeds(settings.lateralAcceleration, settings.brakingDeceleration);
  return line;
}

void RacingLine::planSpeeds(float lateralAcceleration, float brakingDeceleration) {
  const int n = size();
  if (n == 0) return;
  constexpr float kStraight = 1000;  // units/s: no bend to speak of
  constexpr float kCrestWeight = 1.0f / 3;  // share of the weight a crest must leave on the wheels
  for (Point& p : points_) {
    // Over a crest of rise r the wheels carry g + r v² of each unit of mass: the grip for the
    // bend, lateral (1 + r v² / g), must cover v² |curvature|.
    const float crest = std::max(-p.rise, 0.0f);
    const float need = std::fabs(p.curvature) + lateralAcceleration * crest / GRAVITY;
    p.cornerSpeed = need > lateralAcceleration / (kStraight * kStraight) ? std::sqrt(lateralAcceleration / need) : kStraight;
    if (crest > 0) p.cornerSpeed = std::min(p.cornerSpeed, std::sqrt((1 - kCrestWeight) * GRAVITY / crest));
    p.speed = p.cornerSpeed;
  }
  // Braking into each slower point, backwards round the loop; twice covers the wrap.
  const float brake = std::max(brakingDeceleration, 0.1f);
  for (int round = 0; round < 2; ++round) {
    for (int i = n - 1; i >= 0; --i) {
      Point& p = points_[static_cast<size_t>(i)];
      const Point& next = at(i + 1);
      const float ds = norm(flat(next.position) - flat(p.position));
      p.speed = std::min(p.speed, std::sqrt(next.speed * next.speed + 2 * brake * ds));
    }
  }
}

int RacingLine::wrap(int index) const {
  const int n = size();
  return n == 0 ? 0 : ((index % n) + n) % n;
}

const RacingLine::Point& RacingLine::at(int index) const { return points_[static_cast<size_t>(wrap(index))]; }

int RacingLine::nearest(const Vector3& position, int hint) const {
  const int n = size();
  if (n == 0) return 0;
  const Flat p = flat(position);
  auto search = [&](int from, int count, float& best) {
    int bestIndex = wrap(from);
    best = std::numeric_limits<float>::infinity();
    for (int k = 0; k < count; ++k) {
      const int i = wrap(from + k);
      const Flat d = flat(points_[static_cast<size_t>(i)].position) - p;
      const float dd = d.x * d.x + d.z * d.z;
      if (dd < best) {
        best = dd;
        bestIndex = i;
      }
    }
    return bestIndex;
  };
  // Near enough to the hint is near enough: a lap later the line passes close by again.
  constexpr float kNear = 15;
  float best = 0;
  if (hint >= 0) {
    const int index = search(hint - 10, std::min(n, 80), best);
    if (best < kNear * kNear) return index;
  }
  return search(0, n, best);
}

Vector3 RacingLine::pointAhead(int index, float distance) const {
  const int n = size();
  if (n == 0) return {};
  int i = wrap(index);
  for (int k = 0; k < n; ++k) {
    const Vector3& a = at(i).position;
    const Vector3& b = at(i + 1).position;
    const float l = norm(flat(b) - flat(a));
    if (l >= distance) return Vector3::lerp(a, b, l > 0 ? distance / l : 0.0f);
    distance -= l;
    i = wrap(i + 1);
  }
  return at(i).position;
}

float RacingLine::runAhead(int index, float speed, float horizon) const {
  const int n = size();
  float along = 0;
  for (int k = 0; k < n && along < horizon; ++k) {
    if (at(index + k).speed < speed) return along;
    along += norm(flat(at(index + k + 1).position) - flat(at(index + k).position));
  }
  return horizon;
}

float RacingLine::distanceAlong(int a, int b) const {
  if (empty()) return 0;
  const float d = at(b).s - at(a).s;
  return d >= 0 ? d : d + length_;
}

float RacingLine::offsetFrom(int index, const Vector3& position) const {
  if (empty()) return 0;
  const Point& p = at(index);
  const Flat d = flat(position) - flat(p.position);
  // The tangent's right in a left-handed, y-up world is (z, -x).
  return d.x * p.tangent.z - d.z * p.tangent.x;
}
