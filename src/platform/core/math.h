/*
 * Supplies the small value types that positions, rotations, colours, screen rectangles and
 * matrices are passed around in, with the scalar helpers they share. Operations return new values,
 * apart from the compound assignments of Vector3 and the writable at() of Matrix4x4. Short
 * operations are inline here, and the longer quaternion and matrix ones are defined in math.cpp.
 * Comparisons with == are exact, so computed values are better compared by distance or angle.
 */
#pragma once
// Vectors, rotations and colours of the game world. The world is left-handed like the scenes
// were authored: x right, y up, z forward; angles are in degrees unless a name says otherwise.
#include <algorithm>
#include <cmath>

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Compared with plain lengths in some places and squared lengths in others, so as a length it
// means 1e-6 or 1e-3.
inline constexpr float Epsilon = 1e-6f;

// NaN fails both comparisons and passes through unchanged.
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
// Stays between the ends: lerp(10, 20, 1.5) is 20, where lerpUnclamped gives 25.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Zero counts as positive, so the result is never 0.
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float moveTowards(float current, float target, float maxDelta) {
  // Landing on the target exactly prevents overshoot and jitter: in steps of 3, 0 goes to 3, 6, 9
  // and then 10. A negative maxDelta moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
// Wraps t into [0, length).
inline float repeat(float t, float length) {
  // floor rounds down for negatives too, so repeat(-30, 360) is -30 + 360 = 330. The clamp catches
  // rounding just outside the range; length must not be 0.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  return d > 180.0f ? d - 360.0f : d;
}
// Turns the short way but does not wrap the result: halfway from 350 to 10 is 360, not 0.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

// Serves as point, direction, scale and Euler angles alike; nothing in the type tells these apart,
// and the default is zero.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  bool operator==(const Vector3&) const = default;

  // Avoids the square root, enough for comparing lengths or testing for zero.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // Vectors of length 1e-5 or less become zero instead of dividing by almost nothing. Callers
    // such as lookRotation test for that zero, so the result is not sure to have length 1.
    return m > 1e-5f ? *this / m : zero();
  }

  static float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 cross(const Vector3& a, const Vector3& b) {
    // Order matters, as swapping a and b flips the sign. right x up gives forward, and up x
    // forward gives right.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::clamp01(t);
    return a + (b - a) * t;
  }
  static Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unsigned angle in degrees between two directions.
  static float angle(const Vector3& a, const Vector3& b) {
    // One root of the product replaces two separate lengths.
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // With a zero-length input no angle is defined, and 0 is returned.
    if (d < 1e-15f) return 0.0f;
    // Rounding can take the cosine of parallel vectors just past 1, outside the domain of acos.
    return std::acos(Mathf::clamp(dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  static Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // The second test also keeps the division below away from a zero distance, even with a
    // negative maxDelta.
    if (m <= maxDelta || m < Mathf::Epsilon) return target;
    return current + d / m * maxDelta;
  }
};
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

// A rotation as (axis * sin(half angle), cos(half angle)), by default none. Turning vectors
// expects unit length, which the constructor does not enforce; after many products, normalized()
// removes the drift.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // a * b turns by b first and then by a, so the factors cannot be swapped.
  Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Vector3 operator*(const Vector3& v) const {
    Vector3 u{x, y, z};
    // A short form of q * v * inverse(q) for unit q, with two cross products and no quaternion
    // products. A 90 degree turn about up takes forward to right.
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
  }
  bool operator==(const Quaternion&) const = default;

  Quaternion inverse() const {
    float n = x * x + y * y + z * z + w * w;
    if (n < Mathf::Epsilon) return identity();
    // Dividing by the squared length makes this right for non-unit quaternions too; at unit length
    // it only negates x, y and z.
    return {-x / n, -y / n, -z / n, w / n};
  }
  Quaternion normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length holds no rotation, so it becomes the identity.
    if (n < Mathf::Epsilon) return identity();
    return {x / n, y / n, z / n, w / n};
  }

  static Quaternion angleAxis(float degrees, const Vector3& axis);
  // Rotation by z, then x, then y degrees, the order the scenes' Euler angles use.
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(const Vector3& e) { return euler(e.x, e.y, e.z); }
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  // up only settles the roll about forward, and need not be perpendicular to it.
  static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
  // For unit quaternions this is the cosine of half the angle between the rotations, negative when
  // they have opposite signs; slerp and angle both handle that case.
  static float dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float angle(const Quaternion& a, const Quaternion& b);
};

// Channels run from 0 to 1 but are not clamped. The default is opaque white, which leaves a colour
// unchanged when multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Maps 0..255 to 0..1: 51 becomes 0.2, and alpha is opaque unless given.
  static Color fromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Scales alpha along with the colour, so halving also makes it more transparent.
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;
};

// A rectangle from its top-left corner (x, y), y downwards, as the display space measures.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The left and top edges are inside, the right and bottom ones outside, so a point on the border
  // of two touching rectangles belongs to one only. With x 0 and width 10, 0 is in and 10 is out.
  bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix, as GL reads it.
struct Matrix4x4 {
  // Starts as the identity, so scale and translate only write the elements that differ. The
  // translation sits in m[12] to m[14].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Takes the row first although columns are stored together: at(0, 3) is m[12]. Indices are not
  // checked.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 scale(const Vector3& s);
  static Matrix4x4 translate(const Vector3& t);
  static Matrix4x4 rotate(const Quaternion& q);
  // Scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  Matrix4x4 operator*(const Matrix4x4& o) const;
  // Includes the translation, so it suits positions; a direction would be shifted by it.
  Vector3 multiplyPoint(const Vector3& p) const;
  // Works for any invertible matrix, projections included; a near-singular one gives the identity
  // with no other sign of failure.
  Matrix4x4 inverse() const;
};
