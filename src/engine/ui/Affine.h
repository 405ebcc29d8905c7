#pragma once
// A 3D affine transform (3 x 3 linear part and a translation) for walking UI trees.

#include "engine/Math.h"

namespace Engine {

struct Affine {
  // Columns of the linear part, and the translation.
  Vector3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, t{0, 0, 0};

  static Affine Identity() { return {}; }
  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Affine TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Affine a;
    a.cx = rotation * Vector3{scale.x, 0, 0};
    a.cy = rotation * Vector3{0, scale.y, 0};
    a.cz = rotation * Vector3{0, 0, scale.z};
    a.t = position;
    return a;
  }
  static Affine ScaleTranslate(float scale, Vector2 offset) {
    Affine a;
    a.cx = {scale, 0, 0};
    a.cy = {0, scale, 0};
    a.cz = {0, 0, scale};
    a.t = {offset.x, offset.y, 0};
    return a;
  }
  Vector3 Point(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
  friend Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    r.cx = a.cx * b.cx.x + a.cy * b.cx.y + a.cz * b.cx.z;
    r.cy = a.cx * b.cy.x + a.cy * b.cy.y + a.cz * b.cy.z;
    r.cz = a.cx * b.cz.x + a.cy * b.cz.y + a.cz * b.cz.z;
    r.t = a.Point(b.t);
    return r;
  }
};

}  // namespace Engine
