#pragma once
// An image: a sprite drawn simple, sliced (nine-patch), tiled or filled.

#include <array>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Origins per method: horizontal Left/Right, vertical Bottom/Top, radial 90 the corners
  // BottomLeft, TopLeft, TopRight, BottomRight; radial 180 and 360 the sides Bottom, Left,
  // Top, Right.
  enum OriginHorizontal { Left = 0, Right = 1 };
  enum OriginVertical { Bottom = 0, Top = 1 };
  enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
  enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

  Sprite* sprite() const;
  void setSprite(Sprite* sprite);
  Sprite* overrideSprite() const;
  void setOverrideSprite(Sprite* sprite);
  Type type() const { return m_Type; }
  void setType(Type t) { Set(m_Type, t); }
  bool preserveAspect() const { return m_PreserveAspect; }
  void setPreserveAspect(bool v) { Set(m_PreserveAspect, v); }
  bool fillCenter() const { return m_FillCenter; }
  void setFillCenter(bool v) { Set(m_FillCenter, v); }
  FillMethod fillMethod() const { return m_FillMethod; }
  void setFillMethod(FillMethod m);
  // Clamped to 0..1.
  float fillAmount() const { return m_FillAmount; }
  void setFillAmount(float v);
  bool fillClockwise() const { return m_FillClockwise; }
  void setFillClockwise(bool v) { Set(m_FillClockwise, v); }
  int fillOrigin() const { return m_FillOrigin; }
  void setFillOrigin(int v) { Set(m_FillOrigin, v); }
  float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
  void setPixelsPerUnitMultiplier(float v) { Set(m_PixelsPerUnitMultiplier, v > 0.01f ? v : 0.01f); }
  // Pixels of the sprite per canvas unit (sprite density over the canvas reference).
  float pixelsPerUnit() const;
  bool hasBorder() const;

  Texture* mainTexture() const override;
  // Sizes the rect to the sprite's pixel size over pixelsPerUnit.
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (SetProperty(field, value)) SetVerticesDirty();
  }
  Sprite* activeSprite() const;
  Rect DrawingRect(bool preserve) const;
  void SimpleMesh(VertexHelper& mesh) const;
  void SliceGrid(Rect r, std::array<float, 4>& xs, std::array<float, 4>& ys, std::array<float, 4>& us,
                 std::array<float, 4>& vs) const;
  void SlicedMesh(VertexHelper& mesh, bool withCenter) const;
  void TiledMesh(VertexHelper& mesh) const;
  void FilledMesh(VertexHelper& mesh) const;

  Ref<Sprite> m_Sprite;
  ObjectId m_OverrideSprite;
  Type m_Type = Type::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_FillAmount = 1.0f;
  bool m_FillClockwise = true;
  int m_FillOrigin = 0;
  float m_PixelsPerUnitMultiplier = 1.0f;
  LUMEVA_COMPONENT_DECLARE(Image);
};

// A texture drawn over the rect with a UV rectangle.
class RawImage : public Graphic {
 public:
  Texture* texture() const;
  void setTexture(Texture* texture);
  // In texture coordinates (0..1); (0, 0, 1, 1) shows the whole texture.
  Rect uvRect() const { return m_UVRect; }
  void setUVRect(Rect r);
  Texture* mainTexture() const override { return texture(); }
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;
  Ref<Texture> m_Texture;
  Rect m_UVRect{0, 0, 1, 1};
  LUMEVA_COMPONENT_DECLARE(RawImage);
};

}  // namespace Engine
