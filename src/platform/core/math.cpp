/*
 * Builds rotations from an axis and angle, Euler angles or a view direction, turns them back into
 * Euler angles, blends them, and builds, multiplies and inverts matrices. Matrices act on column
 * vectors, so in a product the right-hand factor applies first, as it does with quaternions. A
 * zero view direction or a near-singular matrix gives the identity instead of a division by zero.
 */
#include "platform/core/math.h"

Quaternion Quaternion::angleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  // A unit quaternion holds the sine and cosine of half the angle: 90 degrees about up gives (0,
  // 0.707, 0, 0.707).
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor turns first, so this is z, then x, then y; eulerAngles depends on this
  // exact order.
  return angleAxis(yDeg, Vector3::up()) * angleAxis(xDeg, Vector3::right()) *
         angleAxis(zDeg, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of euler(): q = Ry * Rx * Rz.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinX = Mathf::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Within about 0.8 degrees of straight up or down, y and z turn about nearly the same axis and
  // cannot be told apart. z is set to 0 and y takes the whole turn: euler(90, 30, 10) reads back
  // as (90, 20, 0).
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  // A tiny negative angle plus 360 rounds to 360 itself, which must come out as 0. An x of -90
  // comes out as 270.
  auto wrap = [](float a) { return Mathf::repeat(a, 360.0f) >= 360.0f ? 0.0f : Mathf::repeat(a, 360.0f); };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// Gives the rotation that takes +z to forward and +y as near to up as it can. It builds three
// perpendicular unit axes and reads the quaternion off the matrix they form.
Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  // normalized() returns zero for a very short vector, so this catches a missing direction.
  if (f.sqrMagnitude() < Mathf::Epsilon) return identity();
  Vector3 r = Vector3::cross(up, f).normalized();
  if (r.sqrMagnitude() < Mathf::Epsilon) {
    // Looking straight along up: any right axis will do.
    r = Vector3::cross(Vector3::forward(), f).normalized();
    // Reached when forward lies along z and so does up.
    if (r.sqrMagnitude() < Mathf::Epsilon) r = Vector3::right();
  }
  // Unit length already, since f and r are perpendicular unit vectors.
  Vector3 u = Vector3::cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  // For a rotation matrix the trace is 4w² - 1, so a positive trace means |w| is above one half.
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves first for a component known to be large, with s four times that component.
  // This keeps s at about 2 or more, so the divisions stay accurate. Looking along (0, 0, -1) has
  // trace -1 and m11 = 1, so the third branch runs with s = 4 and gives (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

// Expects unit quaternions, since their dot product is taken as the cosine of the arc between
// them; t outside 0..1 is clamped.
Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::clamp01(t);
  Quaternion b = bIn;
  float cosTheta = dot(a, b);
  if (cosTheta < 0) {
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sin(theta) is close to 0 and the division below loses accuracy, so
  // a straight blend, brought back to unit length, stands in.
  if (cosTheta > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}.normalized();
  }
  float theta = std::acos(cosTheta);
  float s = std::sin(theta);
  // The weights move along the arc at constant speed. With theta 60 degrees and t 0.5, both are
  // 0.5 / 0.866 = 0.577.
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal. The dot product is the cosine of half the angle,
  // hence the doubling below.
  float d = std::fabs(dot(a.normalized(), b.normalized()));
  // The cut-off makes differences under about 0.16 degrees count as 0, hiding rounding noise
  // between equal rotations.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

Matrix4x4 Matrix4x4::scale(const Vector3& s) {
  Matrix4x4 r;
  r.at(0, 0) = s.x; r.at(1, 1) = s.y; r.at(2, 2) = s.z;
  return r;
}

Matrix4x4 Matrix4x4::translate(const Vector3& t) {
  Matrix4x4 r;
  r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
  return r;
}

Matrix4x4 Matrix4x4::rotate(const Quaternion& q) {
  Matrix4x4 r;
  // The columns of a rotation matrix are the rotated axes; q must be of unit length for them to
  // stay unit and perpendicular.
  Vector3 c0 = q * Vector3::right(), c1 = q * Vector3::up(), c2 = q * Vector3::forward();
  r.at(0, 0) = c0.x; r.at(1, 0) = c0.y; r.at(2, 0) = c0.z;
  r.at(0, 1) = c1.x; r.at(1, 1) = c1.y; r.at(2, 1) = c1.z;
  r.at(0, 2) = c2.x; r.at(1, 2) = c2.y; r.at(2, 2) = c2.z;
  return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  // translate(t) * rotate(r) * scale(s) written out: every transform query builds one per
  // level of its parent chain. Adding 0 keeps the product's zeros positive, as the sums gave.
  const Matrix4x4 rotation = rotate(r);
  const float scales[3] = {s.x, s.y, s.z};
  const float offsets[3] = {t.x, t.y, t.z};
  Matrix4x4 m;
  for (int row = 0; row < 3; ++row) {
    // Scaling whole columns applies s before the rotation, along the object's own axes. The last
    // row keeps the identity's 0, 0, 0, 1.
    for (int col = 0; col < 3; ++col) m.at(row, col) = rotation.at(row, col) * scales[col] + 0.0f;
    m.at(row, 3) = offsets[row] + 0.0f;
  }
  return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  return r;
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // Only a projective matrix gives a w other than 1. A point (2, 4, 6) with w = 2 becomes (1, 2,
  // 3), while a w near 0 leaves the point undivided.
  return std::fabs(w) > Mathf::Epsilon && w != 1.0f ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion of a general 4x4 matrix.
  const float* a = m;
  // Holds the cofactors, already transposed, in the same column-major order as m.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the cofactors above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A near-singular matrix gives the identity. Small scales count too: a uniform scale of 0.00005
  // has determinant 1.25e-13 and falls under the limit.
  if (std::fabs(det) < 1e-12f) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}
