/*
 * Turns control points into evenly spaced road samples and answers position queries on them.
 * Building runs a spline into a fine polyline, sums its length, cuts it into equal steps and
 * finally smooths the banking. The queries depend on that even spacing: they read the step from
 * the first two samples and find an index by division. Projection searches the segments for the
 * nearest one, then goes through the same interpolation as any other lookup, so the two agree.
 * Refused input yields a line with no samples and zero length, a case the queries handle.
 */
#include "content/data/centreline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Doubles while building the curve, so a 4 km lap sums its length without drift.
struct Point4 {
  double x = 0, y = 0, z = 0, bank = 0;
};

Point4 lerp4(const Point4& a, const Point4& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
          a.bank + (b.bank - a.bank) * t};
}

// Bank is left out because it is an angle and adds nothing to the length.
double distance3(const Point4& a, const Point4& b) {
  double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Banking eases in and out over about 40 units: a bank that turns within a few units throws a
// fast car off its wheels.
constexpr double BANK_EASE_HALF_LENGTH = 20.0;

void smoothBanking(Centreline& line, int halfWindow) {
  const int n = static_cast<int>(line.samples.size());
  if (halfWindow < 1 || n < 3) return;
  // The average reads from this copy; reading the samples directly would mix in values already
  // smoothed.
  std::vector<float> banks(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) banks[static_cast<std::size_t>(i)] = line.samples[static_cast<std::size_t>(i)].bankDegrees;
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    int used = 0;
    for (int k = -halfWindow; k <= halfWindow; ++k) {
      int j = i + k;
      // C++ remainders keep the sign, hence the added n: with 100 samples, -3 becomes 97. An open
      // road drops neighbours beyond its ends instead, so the sum is divided by the number
      // actually used.
      if (line.closed)
        j = ((j % n) + n) % n;
      else if (j < 0 || j >= n)
        continue;
      sum += banks[static_cast<std::size_t>(j)];
      used++;
    }
    line.samples[static_cast<std::size_t>(i)].bankDegrees = static_cast<float>(sum / used);
  }
}

Point4 toPoint(const ControlPoint& c) { return {c.x, c.y, c.z, c.bankDegrees}; }

// Mix of two points by knot position: the building block of the Barry-Goldman evaluation.
Point4 knotMix(const Point4& a, const Point4& b, double ta, double tb, double t) {
  // t may lie outside ta..tb, and the line is then extended past its ends; the first and third
  // mixes of the spline depend on this.
  return lerp4(a, b, (t - ta) / (tb - ta));
}

// Centripetal Catmull-Rom between p1 and p2 at u in [0, 1]. Bank eases with a smoothstep
// instead of following the spline, so it never overshoots its control values.
Point4 catmullRom(const Point4& p0, const Point4& p1, const Point4& p2, const Point4& p3, double u) {
  // Coincident control points would otherwise give equal knots and a division by zero in knotMix.
  constexpr double minKnot = 1e-4;
  double t0 = 0;
  // Knots are spaced by the square root of the distance, which is what makes the spline
  // centripetal: gaps of 4 and 100 units become 2 and 10.
  double t1 = t0 + std::max(std::sqrt(distance3(p0, p1)), minKnot);
  double t2 = t1 + std::max(std::sqrt(distance3(p1, p2)), minKnot);
  double t3 = t2 + std::max(std::sqrt(distance3(p2, p3)), minKnot);
  double t = t1 + (t2 - t1) * u;
  Point4 a1 = knotMix(p0, p1, t0, t1, t);
  Point4 a2 = knotMix(p1, p2, t1, t2, t);
  Point4 a3 = knotMix(p2, p3, t2, t3, t);
  Point4 b1 = knotMix(a1, a2, t0, t2, t);
  Point4 b2 = knotMix(a2, a3, t1, t3, t);
  Point4 c = knotMix(b1, b2, t1, t2, t);
  double ease = u * u * (3 - 2 * u);
  // Replaces the bank the mixes produced. From 0 to 8 degrees, u = 0.25 gives an ease of 0.156 and
  // a bank of 1.25 degrees.
  c.bank = p1.bank + (p2.bank - p1.bank) * ease;
  return c;
}

// The spline as a fine polyline (about half a unit per step); a closed road ends with its
// first point again.
std::vector<Point4> densePolyline(const std::vector<ControlPoint>& points, bool closed) {
  const std::size_t n = points.size();
  // The spline needs a neighbour on each side of a segment, so indices from -1 to n + 1 are
  // accepted. A closed road wraps them; an open one makes up a point, for example -10 ahead of
  // points at 0 and 10. That takes at least two points, which sampleCentreline checks.
  auto at = [&](long i) -> Point4 {
    if (closed) return toPoint(points[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))]);
    if (i < 0) {  // mirror the first stretch so the open end leaves straight
      Point4 a = toPoint(points[0]), b = toPoint(points[1]);
      return {2 * a.x - b.x, 2 * a.y - b.y, 2 * a.z - b.z, a.bank};
    }
    if (i >= static_cast<long>(n)) {
      Point4 a = toPoint(points[n - 1]), b = toPoint(points[n - 2]);
      return {2 * a.x - b.x, 2 * a.y - b.y, 2 * a.z - b.z, a.bank};
    }
    return toPoint(points[static_cast<std::size_t>(i)]);
  };
  // A closed road has one segment more, joining the last point to the first.
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  std::vector<Point4> dense;
  for (long i = 0; i < segments; ++i) {
    Point4 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    int steps = std::max(2, static_cast<int>(std::ceil(distance3(p1, p2) / 0.5)));
    // Stops short of the segment's end, because the next segment starts with that point; the very
    // last one is added after the loop.
    for (int j = 0; j < steps; ++j) dense.push_back(catmullRom(p0, p1, p2, p3, static_cast<double>(j) / steps));
  }
  dense.push_back(closed ? toPoint(points[0]) : toPoint(points[n - 1]));
  return dense;
}

Vector3 horizontalRight(const Vector3& tangent) {
  // Dropping the tangent's y keeps this vector level on slopes. A road heading along +z gets +x as
  // its right.
  Vector3 r = Vector3::cross(Vector3::up(), Vector3{tangent.x, 0, tangent.z});
  return r.normalized();
}

float sampleStep(const Centreline& line) {
  if (line.samples.size() < 2) return 0;
  return line.samples[1].s - line.samples[0].s;
}

}  // namespace

Centreline sampleCentreline(const std::vector<ControlPoint>& points, bool closed, float spacing) {
  Centreline line;
  line.closed = closed;
  // Written as a negated comparison so that a NaN spacing is refused as well.
  if (points.size() < (closed ? 3u : 2u) || !(spacing > 0)) return line;
  // Refuse absurd input rather than allocate for it: no circuit comes near this.
  double rough = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const ControlPoint& a = points[i];
    const ControlPoint& b = points[(i + 1) % points.size()];
    rough += distance3(toPoint(a), toPoint(b));
  }
  // Runs on the straight legs before the dense polyline is allocated. The negated test also
  // refuses NaN and infinite coordinates.
  if (!(rough < MAX_CENTRELINE_LENGTH) || rough / spacing > MAX_CENTRELINE_SAMPLES) return line;

  std::vector<Point4> dense = densePolyline(points, closed);
  std::vector<double> cumulative(dense.size(), 0.0);
  for (std::size_t i = 1; i < dense.size(); ++i) cumulative[i] = cumulative[i - 1] + distance3(dense[i - 1], dense[i]);
  const double total = cumulative.back();
  // Zero when all the points coincide, which leaves no direction to follow.
  if (!(total > 0)) return line;

  const long minCount = closed ? 3 : 1;
  const long count = std::max(minCount, std::lround(total / spacing));
  // The spacing is adjusted to divide the road evenly: 1003 units at 2 give 502 steps of about
  // 1.998.
  const double step = total / static_cast<double>(count);
  // On a closed road the gap from the last sample back to the first is itself one step, so the
  // start is not repeated. An open road needs one more sample to mark its end.
  const long sampleCount = closed ? count : count + 1;

  line.length = static_cast<float>(total);
  line.samples.reserve(static_cast<std::size_t>(sampleCount));
  // Only moves forward, since s grows with k, so resampling takes a single pass over the polyline.
  std::size_t seg = 0;
  for (long k = 0; k < sampleCount; ++k) {
    double s = std::min(step * static_cast<double>(k), total);
    while (seg + 2 < dense.size() && cumulative[seg + 1] < s) ++seg;
    double segLength = cumulative[seg + 1] - cumulative[seg];
    double t = segLength > 0 ? (s - cumulative[seg]) / segLength : 0.0;
    Point4 p = lerp4(dense[seg], dense[seg + 1], std::clamp(t, 0.0, 1.0));
    Vector3 dir{static_cast<float>(dense[seg + 1].x - dense[seg].x), static_cast<float>(dense[seg + 1].y - dense[seg].y),
                static_cast<float>(dense[seg + 1].z - dense[seg].z)};
    RoadSample sample;
    sample.position = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
    sample.tangent = dir.normalized();
    sample.right = horizontalRight(sample.tangent);
    sample.s = static_cast<float>(s);
    sample.bankDegrees = static_cast<float>(p.bank);
    line.samples.push_back(sample);
  }
  // Converts the half length into samples: a step of 2 gives 10 on each side. It comes last
  // because it needs the whole list.
  smoothBanking(line, static_cast<int>(std::lround(BANK_EASE_HALF_LENGTH / step)));
  return line;
}

float wrapDistance(const Centreline& line, float s) {
  if (!(line.length > 0)) return 0;
  if (!line.closed) return Mathf::clamp(s, 0.0f, line.length);
  float w = std::fmod(s, line.length);
  if (w < 0) w += line.length;
  // Adding the length to a tiny negative remainder can round up to the length itself; returning 0
  // keeps a closed result below the length.
  return w >= line.length ? 0.0f : w;
}

// On a closed 1000 unit lap, 950 to 20 is 70, never negative. An open road gives a signed
// difference, negative when sTo lies behind.
float forwardDistance(const Centreline& line, float sFrom, float sTo) {
  if (!line.closed) return wrapDistance(line, sTo) - wrapDistance(line, sFrom);
  return wrapDistance(line, sTo - sFrom);
}

RoadSample sampleAt(const Centreline& line, float s) {
  if (line.samples.empty()) return {};
  if (line.samples.size() == 1) return line.samples[0];
  const float step = sampleStep(line);
  const float w = wrapDistance(line, s);
  const std::size_t count = line.samples.size();
  // Rounding in the division could step past the end, so k is limited. On a closed road the last
  // sample is allowed, as its successor is sample 0.
  std::size_t k = std::min(static_cast<std::size_t>(w / step), line.closed ? count - 1 : count - 2);
  std::size_t next = (k + 1) % count;
  // Divides by the step and not by the difference in s, which would be wrong across the seam where
  // s starts again at 0.
  float t = Mathf::clamp01((w - line.samples[k].s) / step);
  const RoadSample& a = line.samples[k];
  const RoadSample& b = line.samples[next];
  RoadSample r;
  r.position = a.position + (b.position - a.position) * t;
  r.tangent = (a.tangent + (b.tangent - a.tangent) * t).normalized();
  // Opposite tangents can cancel out halfway; the earlier one then stands in, so the heading stays
  // defined.
  if (r.tangent == Vector3::zero()) r.tangent = a.tangent;
  r.right = horizontalRight(r.tangent);
  r.s = w;
  r.bankDegrees = a.bankDegrees + (b.bankDegrees - a.bankDegrees) * t;
  return r;
}

Vector3 surfacePoint(const RoadSample& sample, float offset, float height) {
  // A positive bank lowers the right side: 5 units to the right at 6 degrees drops about 0.53. The
  // offset is measured level, not along the slope.
  float drop = offset * std::tan(sample.bankDegrees * Mathf::Deg2Rad);
  return sample.position + sample.right * offset + Vector3{0, height - drop, 0};
}

CrossSection crossSection(const RoadSample& sample, float halfWidth) {
  return {surfacePoint(sample, -halfWidth), surfacePoint(sample, halfWidth)};
}

float headingYawDegrees(const RoadSample& sample) {
  // Swapping the usual atan2 order makes +z read 0 degrees and +x read 90.
  return std::atan2(sample.tangent.x, sample.tangent.z) * Mathf::Rad2Deg;
}

RoadProjection projectOntoRoad(const Centreline& line, const Vector3& point) {
  RoadProjection best;
  const std::size_t count = line.samples.size();
  if (count == 0) return best;
  if (count == 1) {
    const RoadSample& only = line.samples[0];
    best.distance = Vector2{point.x - only.position.x, point.z - only.position.z}.magnitude();
    best.surfaceHeight = only.position.y;
    best.beyondEnd = true;
    return best;
  }
  const float step = sampleStep(line);
  const std::size_t segments = line.closed ? count : count - 1;
  float bestDistSq = 0, bestT = 0, bestRawT = 0;
  std::size_t bestSeg = 0;
  // Tests every segment in the horizontal plane, so height plays no part in which one is nearest.
  // On a tie the earlier segment wins.
  for (std::size_t i = 0; i < segments; ++i) {
    const Vector3& a = line.samples[i].position;
    const Vector3& b = line.samples[(i + 1) % count].position;
    float abx = b.x - a.x, abz = b.z - a.z;
    float apx = point.x - a.x, apz = point.z - a.z;
    float lenSq = abx * abx + abz * abz;
    // The unclamped value is kept beside t, because only it shows that the point lies past an end
    // of the segment.
    float rawT = lenSq > 0 ? (apx * abx + apz * abz) / lenSq : 0;
    float t = Mathf::clamp01(rawT);
    float dx = apx - abx * t, dz = apz - abz * t;
    float distSq = dx * dx + dz * dz;
    if (i == 0 || distSq < bestDistSq) {
      bestDistSq = distSq;
      bestSeg = i;
      bestT = t;
      bestRawT = rawT;
    }
  }
  // On the closing segment s may reach the full length, which sampleAt wraps back to 0.
  RoadSample at = sampleAt(line, line.samples[bestSeg].s + bestT * step);
  Vector3 toPoint{point.x - at.position.x, 0, point.z - at.position.z};
  best.s = at.s;
  best.distance = std::sqrt(bestDistSq);
  // Signed, positive to the right of the road, whereas distance has no sign.
  best.offset = Vector3::dot(toPoint, at.right);
  best.surfaceHeight = at.position.y - best.offset * std::tan(at.bankDegrees * Mathf::Deg2Rad);
  // Only an open road has ends, and the point must fall before the first segment or past the last
  // one.
  best.beyondEnd = !line.closed && ((bestSeg == 0 && bestRawT < 0) || (bestSeg == segments - 1 && bestRawT > 1));
  return best;
}
