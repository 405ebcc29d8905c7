/*
 * Builds, blends and measures rotations held as quaternions. Euler multiplies three AngleAxis
 * results and eulerAngles takes such a product apart again, while LookRotation goes through a
 * rotation matrix. Angle and eulerAngles do not normalise their input, so they expect unit
 * quaternions.
 */
#include "engine/Math.h"

#include <algorithm>

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  // The rotation formula applies the quaternion twice, so it holds half the angle: 90 degrees
  // about up gives (0, 0.707, 0, 0.707).
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // Applied in the order z, x, y: q = qy * qx * qz.
  return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.magnitude() < 1e-5f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // An up parallel to f leaves no cross product to normalise. With the default up, looking
  // straight up takes this path and gives r = (0, 0, 1).
  if (r.magnitude() < 1e-5f) r = Vector3::Cross(Vector3::right(), f).normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches pick a component that is well away from zero, since s is four times that
  // component and divides the others. Facing (0, 0, -1) has trace -1 and m11 = 1, so the y branch
  // runs with s = 4 and gives (0, 1, 0, 0).
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from pushing
  // acos out of its domain. Angles below about 0.16 degrees come out as 0.
  const float dot = std::min(std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f);
  return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {  // the shorter way round
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa, wb;
  // sin(angle) nears zero here and would make the divisions below unstable.
  if (cosine > 0.9995f) {
    wa = 1.0f - t;  // nearly equal: linear blend, normalised below
    wb = t;
  } else {
    const float angle = std::acos(cosine);
    const float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  const float n = std::sqrt(Dot(q, q));
  return n > 0.0f ? Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : identity();
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix entries of q = qy * qx * qz.
  const float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // With x at 90 or -90 degrees, y and z turn about the same axis, so the whole turn goes to y:
  // Euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
    ez = 0.0f;
  } else {
    // asin yields -90 to 90 only, so a rotation can come back as another triple: Euler(100, 0, 0)
    // reads as (80, 180, 180).
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {Mathf::Repeat360(ex), Mathf::Repeat360(ey), Mathf::Repeat360(ez)};
}

}  // namespace Engine
