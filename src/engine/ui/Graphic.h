#pragma once
// Base of the drawn UI elements: colour, material, raycast target, and a mesh built in the
// element's own space. The mesh is rebuilt in the frame's UI step when marked dirty or when
// the rectangle changed; components implementing IMeshModifier on the same object rewrite it
// after each build.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
 public:
  Color color() const { return m_Color; }
  void setColor(Color c);
  // The material set on this graphic; none means the default UI material.
  Material* material() const;
  void setMaterial(Material* material);
  // What is drawn with: the material, or none for the default.
  virtual Material* materialForRendering() const { return material(); }
  // The texture drawn (none: plain colour).
  virtual Texture* mainTexture() const { return nullptr; }
  bool raycastTarget() const { return m_RaycastTarget; }
  void setRaycastTarget(bool v) { m_RaycastTarget = v; }
  // Extra margin around the rect for hits: left, bottom, right, top (positive shrinks).
  Vector4 raycastPadding() const { return m_RaycastPadding; }
  void setRaycastPadding(Vector4 v);

  RectTransform* rectTransform() const;
  // The nearest enabled canvas above (null: not drawn).
  Canvas* canvas() const;
  // The object's canvas renderer (added with the graphic): its colour multiplies the drawing.
  CanvasRenderer* canvasRenderer() const;
  // Position in the last frame's drawing order (0 first), -1 when not drawn.
  int depth() const { return m_Depth; }
  void SetDrawDepth(int depth) { m_Depth = depth; }

  void SetAllDirty();
  void SetVerticesDirty() { m_VerticesDirty = true; }
  void SetMaterialDirty() { m_MaterialDirty = true; }
  // Tells the layout pass that this element's preferred size may have changed.
  void SetLayoutDirty();
  bool verticesDirty() const { return m_VerticesDirty; }

  // Builds the mesh now (OnPopulateMesh, then the mesh modifiers) when dirty or resized.
  void Rebuild();
  // Whether the built mesh refers to something that changed since without marking it dirty;
  // Rebuild builds it again then.
  virtual bool MeshIsStale() const { return false; }
  // The mesh as last built (editable until the next build). The frame step draws a mesh anew
  // only after a build or a call of the editable mesh(): a reference kept from before a step
  // is no way to edit it.
  VertexHelper& mesh() {
    ++m_MeshVersion;
    return m_Mesh;
  }
  const VertexHelper& mesh() const { return m_Mesh; }
  // Moves on with every build and every call of the editable mesh().
  std::uint64_t meshVersion() const { return m_MeshVersion; }

  // Whether `screenPoint` (pixels) hits this graphic as `eventCamera` sees it (null for an
  // overlay canvas): inside the padded rect, and accepted by every raycast filter above
  // (masks, rect masks, canvas groups that block) up to the canvas.
  virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

  // The rect in the graphic's own space.
  Rect GetPixelAdjustedRect() const;
  // Fades the canvas renderer's colour (or only its alpha) to `target` over `duration`
  // seconds of (unscaled when asked) time; zero duration sets it at once.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  // Advances a running fade (the frame step calls it).
  void UpdateCrossFade();
  // The graphic's own size (sprite or texture size); zero when it has none.
  virtual void SetNativeSize() {}

 protected:
  Graphic() = default;
  Graphic(const Graphic& other);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Stores `value` in `field`; true when it differed (the caller marks what changed).
  template <class T>
  static bool SetProperty(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
  }

  // Writes the mesh in the graphic's own space; the default is one quad over the rect in
  // the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& mesh);
  Color32 vertexColor() const { return Color32::From(m_Color); }

  Color m_Color = Color::white();
  Ref<Material> m_Material;
  bool m_RaycastTarget = true;
  Vector4 m_RaycastPadding;
  LUMEVA_COMPONENT_DECLARE(Graphic);

 protected:

 private:
  friend class UIFrame;
  VertexHelper m_Mesh;
  std::uint64_t m_MeshVersion = 0;
  Rect m_BuiltRect{0, 0, -1, -1};
  // The transform version under which the rect last equalled m_BuiltRect.
  std::uint64_t m_RectVersion = 0;
  bool m_VerticesDirty = true;
  bool m_MaterialDirty = true;
  int m_Depth = -1;
  mutable ObjectId m_CanvasRenderer;
  struct Fade {
    bool running = false;
    bool ignoreTimeScale = false;
    bool alphaOnly = false;
    Color from, to;
    float duration = 0, elapsed = 0;
  } m_Fade;
};

}  // namespace Engine
