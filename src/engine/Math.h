/*
 * Supplies the arithmetic that positions, rotations, rectangles and colours are built on, as plain
 * values that own nothing and share no state. Small operations are inline here, and the longer
 * quaternion ones are only declared. Quaternion rotates vectors through Vector3::Cross, and its
 * Euler conversions rely on the Mathf constants and Repeat360. Equality is exact on all the types,
 * so computed floats call for Mathf::Approximately or Quaternion::Angle instead.
 */
#pragma once
// Small value types of the engine: vectors, quaternion, colour. Angles are in degrees where
// the engine's interface takes Euler angles; a full turn is 360.

#include <cmath>
#include <numbers>

namespace Engine {

struct Vector2 {
  float x = 0.0f, y = 0.0f;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 b) { x += b.x; y += b.y; return *this; }
  Vector2& operator-=(Vector2 b) { x -= b.x; y -= b.y; return *this; }
  friend constexpr bool operator==(Vector2, Vector2) = default;
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not limited, unlike in Mathf::Lerp: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector2Int {
  int x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

// An axis-aligned rectangle: position (x, y) of its minimum corner, width and height.
struct Rect {
  // width and height may be negative; (x, y) is then the maximum edge on that axis, and position()
  // and size() return the raw values.
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  // Compares the stored fields, not the area covered: Rect(10, 0, -4, 2) and Rect(6, 0, 4, 2) span
  // the same region but are unequal.
  friend constexpr bool operator==(Rect, Rect) = default;
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // The four edge functions sort out negative sizes, so min() never exceeds max(): Rect(10, 0, -4,
  // 2) runs from x = 6 to x = 10. Contains builds on them, and a rectangle of zero width or height
  // contains no point.
  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }
  // Minimum edges inclusive, maximum edges exclusive.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
};

struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed wherever a Vector3 is expected; the way back is explicit
  // because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: as the engine converts
  constexpr explicit operator Vector2() const { return {x, y}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 b) { x += b.x; y += b.y; z += b.z; return *this; }
  Vector3& operator-=(Vector3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
  friend constexpr bool operator==(Vector3, Vector3) = default;
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The operand order sets the sign: Cross(up, forward) is right, and swapping them gives the
  // opposite direction. LookRotation depends on this.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const {
    const float m = magnitude();
    // Vectors no longer than 1e-5 become zero instead of being divided by a tiny length.
    // LookRotation tests for that zero result to detect a missing direction or parallel axes.
    return m > 1e-5f ? *this / m : zero();
  }
};

struct Vector4 {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  friend constexpr bool operator==(Vector4, Vector4) = default;
  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
};

struct Quaternion {
  // w starts at 1, so a default Quaternion is the identity rotation and not an all-zero value.
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // q and -q turn a vector the same way but compare unequal here; Angle treats them as equal.
  friend constexpr bool operator==(Quaternion, Quaternion) = default;

  // a * b applies b first and then a, so the order matters. Euler uses this to turn by z, x and y
  // with the z factor written last.
  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates v without building a matrix, and needs a unit q, as nothing here divides by its
  // length. For 90 degrees about up and v = (0, 0, 1), t is (1.414, 0, 0), t * q.w is (1, 0, 0)
  // and Cross(u, t) is (0, 0, -1), so the result is (1, 0, 0).
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Dividing by the squared length makes this the true inverse for non-unit quaternions too; for a
  // unit one it only flips x, y and z. An all-zero quaternion yields identity.
  Quaternion Inverse() const {
    const float n = x * x + y * y + z * z + w * w;
    return n > 0 ? Quaternion{-x / n, -y / n, -z / n, w / n} : identity();
  }
  // Rotation by z, then x, then y degrees (the engine's Euler order).
  static Quaternion Euler(float ex, float ey, float ez);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // For unit quaternions this is the cosine of half the rotation between them. It is negative when
  // b is the farther of the two signs of the same rotation, which is what Slerp tests.
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc; t is limited to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
};

struct Color {
  // A default Color is transparent and equals clear(), while the three-value constructor is
  // opaque: Color(0, 0, 0) equals black().
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(Color, Color) = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // The arithmetic covers alpha too and does not limit the result: white() + white() has 2 in all
  // four channels.
  friend constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  friend constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  friend constexpr Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  friend constexpr Color operator*(float s, Color a) { return a * s; }
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

namespace Mathf {
inline constexpr float Deg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float Rad2Deg = 180.0f / std::numbers::pi_v<float>;
// NaN fails both comparisons and is returned unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance grows with the larger value but never drops below about 9.5e-7, so values near
// zero can still match. Around 1000 it is 0.001; below about 0.95 the fixed floor takes over.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
// Angle in [0, 360).
inline float Repeat360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle such as -1e-6 rounds to exactly 360 when the turn is added; this brings
  // it to 0 and keeps the upper bound exclusive.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace Mathf

}  // namespace Engine
