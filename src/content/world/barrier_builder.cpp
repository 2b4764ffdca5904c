// Barriers along the road edges, in the map's style. The collider is a plain upright slab of
// the barrier's footprint whatever the style, so a car never slips under a rail.
#include <algorithm>
#include <cmath>

#include "content/data/road_geometry.h"
#include "content/world/road_builder.h"

namespace {

constexpr int POINT_STEP = 2;          // every other centreline sample: 4 m segments
// Taller than any rail: a car glancing off a barrier at speed must not be thrown over it.
constexpr float MIN_COLLIDER_HEIGHT = 2.5f;
constexpr float POST_SPACING = 4.0f;

struct Frame {
  Vector3 foot;   // centre of the foot
  Vector3 right;  // horizontal, across the barrier
  float s = 0;    // distance along the run
};

std::vector<Frame> framesOf(const BarrierRun& run) {
  std::vector<Vector3> pts;
  for (size_t i = 0; i < run.points.size(); i += POINT_STEP) pts.push_back(run.points[i]);
  if (!run.closed && (run.points.size() - 1) % POINT_STEP != 0) pts.push_back(run.points.back());
  std::vector<Frame> frames;
  const size_t n = pts.size();
  float s = 0;
  for (size_t i = 0; i < n; ++i) {
    size_t prev = i == 0 ? (run.closed ? n - 1 : 0) : i - 1;
    size_t next = i + 1 == n ? (run.closed ? 0 : n - 1) : i + 1;
    Vector3 t = pts[next] - pts[prev];
    Vector3 right = Vector3::cross(Vector3::up(), Vector3{t.x, 0, t.z}).normalized();
    if (i > 0) s += Vector3::distance(pts[i], pts[i - 1]);
    frames.push_back({pts[i], right, s});
  }
  if (run.closed && n > 1) frames.push_back({frames.front().foot, frames.front().right, s + Vector3::distance(pts[0], pts[n - 1])});
  return frames;
}

// A cross-section point: across (to the frame's right) and up.
struct Corner {
  float across, up;
};

// Sweeps the closed outline (listed clockwise seen along the run, from the left foot) from
// frame a to frame b.
void sweep(MeshWriter& w, const Frame& a, const Frame& b, const std::vector<Corner>& outline, float uScale) {
  auto at = [](const Frame& f, const Corner& c) { return f.foot + f.right * c.across + Vector3{0, c.up, 0}; };
  for (size_t k = 0; k + 1 < outline.size(); ++k) {
    const Corner& c0 = outline[k];
    const Corner& c1 = outline[k + 1];
    // The outline runs clockwise seen along the run, so b's c0, b's c1, a's c1, a's c0 is
    // clockwise seen from outside the face.
    Vector3 p0 = at(a, c0), p1 = at(a, c1), p2 = at(b, c1), p3 = at(b, c0);
    float uA = a.s * uScale, uB = b.s * uScale;
    w.quad(p3, p2, p1, p0, {uB, c0.up}, {uB, c1.up}, {uA, c1.up}, {uA, c0.up});
  }
}

void endCap(MeshWriter& w, const Frame& f, const std::vector<Corner>& outline, bool front) {
  auto at = [&](const Corner& c) { return f.foot + f.right * c.across + Vector3{0, c.up, 0}; };
  Vector3 centre{};
  for (const Corner& c : outline) centre += at(c);
  centre = centre / static_cast<float>(outline.size());
  for (size_t k = 0; k + 1 < outline.size(); ++k) {
    if (front)
      w.triangle(centre, at(outline[k + 1]), at(outline[k]));
    else
      w.triangle(centre, at(outline[k]), at(outline[k + 1]));
  }
}

}  // namespace

void buildBarriers(const MapData& map, const WorldMaterials& materials, WorldBatch& batch, RoadSurfaces& out) {
  const BarrierData& b = map.barriers;
  const float h = b.height, t = b.thickness;
  const std::string& style = b.style;
  // Outlines from the left foot over the top to the right foot.
  std::vector<Corner> outline;
  if (style == "concrete" || style == "neon")
    outline = {{-t * 0.5f, 0}, {-t * 0.5f, h * 0.25f}, {-t * 0.22f, h}, {t * 0.22f, h}, {t * 0.5f, h * 0.25f}, {t * 0.5f, 0}};
  else if (style == "stone")
    outline = {{-t * 0.5f, 0}, {-t * 0.5f, h * 0.85f}, {-t * 0.6f, h * 0.85f}, {-t * 0.6f, h}, {t * 0.6f, h},
               {t * 0.6f, h * 0.85f}, {t * 0.5f, h * 0.85f}, {t * 0.5f, 0}};
  else if (style == "guardrail")
    outline = {{-0.06f, h * 0.45f}, {-0.06f, h}, {0.06f, h}, {0.06f, h * 0.45f}, {-0.06f, h * 0.45f}};
  else  // "wall" and anything else
    outline = {{-t * 0.5f, 0}, {-t * 0.5f, h}, {t * 0.5f, h}, {t * 0.5f, 0}};

  const bool striped = style == "concrete";
  const auto& material = striped ? materials.barrier : materials.painted;
  const Color tint = striped ? Color::white() : b.color;
  const float uScale = 1.0f / std::max(4.0f * h, 0.5f);
  const float colliderHeight = std::max(h, MIN_COLLIDER_HEIGHT);
  const float ct = std::max(t, 0.3f) * 0.5f;

  for (const BarrierRun& run : barrierRuns(map)) {
    std::vector<Frame> frames = framesOf(run);
    float nextPost = 0;
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
      const Frame& fa = frames[i];
      const Frame& fb = frames[i + 1];
      MeshWriter w = batch.at(material, fa.foot);
      w.setColor(tint);
      sweep(w, fa, fb, outline, uScale);
      if (style == "neon") {
        MeshWriter g = batch.at(materials.glow, fa.foot);
        g.setColor(b.color);
        std::vector<Corner> strip = {{-t * 0.12f, h + 0.01f}, {t * 0.12f, h + 0.01f}};
        sweep(g, fa, fb, strip, uScale);
        std::vector<Corner> sideLine = {{-t * 0.45f, h * 0.45f}, {-t * 0.4f, h * 0.6f}};
        std::vector<Corner> otherLine = {{t * 0.4f, h * 0.6f}, {t * 0.45f, h * 0.45f}};
        sweep(g, fa, fb, sideLine, uScale);
        sweep(g, fa, fb, otherLine, uScale);
      }
      if (style == "guardrail") {
        while (nextPost <= fb.s) {
          float k = fb.s > fa.s ? (nextPost - fa.s) / (fb.s - fa.s) : 0;
          Vector3 foot = Vector3::lerp(fa.foot, fb.foot, k);
          MeshWriter p = batch.at(materials.painted, foot);
          p.setColor({b.color.r * 0.7f, b.color.g * 0.7f, b.color.b * 0.7f, 1});
          p.box(foot + Vector3{0, h * 0.5f - 0.1f, 0} - fa.right * 0.1f, {0.14f, h + 0.2f, 0.14f});
          nextPost += POST_SPACING;
        }
      }
      // Collider slab: both faces and the top.
      auto at = [](const Frame& f, float across, float up) { return f.foot + f.right * across + Vector3{0, up, 0}; };
      const float down = -0.3f;
      out.barriers.quad(at(fa, -ct, down), at(fa, -ct, colliderHeight), at(fb, -ct, colliderHeight), at(fb, -ct, down));
      out.barriers.quad(at(fb, ct, down), at(fb, ct, colliderHeight), at(fa, ct, colliderHeight), at(fa, ct, down));
      out.barriers.quad(at(fa, -ct, colliderHeight), at(fa, ct, colliderHeight), at(fb, ct, colliderHeight),
                        at(fb, -ct, colliderHeight));
    }
    if (!run.closed && frames.size() >= 2 && style != "guardrail") {
      MeshWriter w = batch.at(material, frames.front().foot);
      w.setColor(tint);
      endCap(w, frames.front(), outline, false);
      endCap(w, frames.back(), outline, true);
    }
  }
}
