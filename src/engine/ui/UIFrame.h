#pragma once
// The frame's UI step, run after the late callbacks and deferred destroys: the layout pass
// (layout groups), dirty graphics rebuilt, Canvas::willRenderCanvases, then one draw list:
// cameras by depth (each clears as it asks, then draws its camera and world-space canvases),
// then overlay canvases; canvases by sort order, graphics in hierarchy order. Cameras with a
// target texture draw into it on the CPU first; cameras with command lists run them on their
// finished frame.

#include <span>

#include "engine/Object.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RectTransform;

struct DrawnGraphic {
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the sorting canvas it was drawn under
  Ref<Camera> camera;  // none: overlay
  // Where its drawing starts in the screen's list (the index count before it).
  std::uint32_t firstIndex = 0;
};

class UIFrame {
 public:
  // Runs the step (the frame loop calls it; ForceUpdateCanvases too).
  static void Run();
  // The screen's draw list of the last step.
  static const DrawList& drawList();
  // The graphics drawn by the last step, first drawn first.
  static std::span<const DrawnGraphic> drawnGraphics();
  // One screen rectangle per drawn graphic outside which an overlay raycast (no event camera)
  // cannot hit it: its rect with the outward part of its raycast padding. Worked out on the
  // first call after a step or a change to any transform, so raycasts over a screen that
  // stands still test rectangles in a row; a rotated graphic gets the whole plane.
  static std::span<const Rect> drawnHitBounds();

  // The layout pass, run first in each step; set once by the layout code.
  static void SetLayoutPass(void (*pass)());
  // Told when an element's preferred size may have changed; set once by the layout code.
  static void SetLayoutDirtyHandler(void (*handler)(RectTransform*));
  static void MarkLayoutDirty(RectTransform* rect);

  // Registry of enabled canvases (Canvas keeps it).
  static void AddCanvas(Canvas* canvas);
  static void RemoveCanvas(Canvas* canvas);
  // The graphic and masks of each object, kept by those components so that the step finds
  // them without searching every component.
  static void Attach(Component* component);
  static void Detach(Component* component);

  // A new render texture of the screen's size with what the last step's screen list drew
  // before `graphic`: the picture behind it. Null when the last step did not draw it there.
  static RenderTexture* RenderBehind(const Graphic* graphic);

  // Builds the draw list of one camera into `list` (for Camera::Render and captures).
  static void BuildForCamera(Camera* camera, DrawList& list, int width, int height);
};

}  // namespace Engine
