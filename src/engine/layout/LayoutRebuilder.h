#pragma once
// Rebuilds dirty layouts before drawing. A change that affects layout marks the layout root
// above it (the top-most rectangle of an unbroken chain of parents with layout groups); the
// layout pass rebuilds each marked root: horizontal inputs children first, widths parents
// first, then the same for heights. Enabled groups and fitters are also watched for changes
// that no setter reports (children added, removed, activated or resized; the own size).

#include <cstdint>

namespace Engine {

class Behaviour;
class ContentSizeFitter;
class LayoutGroup;
class RectTransform;

class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Lays out the tree under `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // The layout pass: rebuilds every marked root. The UI step runs it before building meshes.
  static void RebuildDirty();
  static bool HasDirty();

  static void Watch(LayoutGroup* group);
  static void Watch(ContentSizeFitter* fitter);
  static void Unwatch(Behaviour* controller);
};

}  // namespace Engine
