#pragma once
// CharacterRenderTexture: the component of a story display block's camera. The camera looks at
// one character's model and draws it into the block's render texture, which the character's
// display image shows.
//
// The camera component itself stays disabled, so the frame's camera pass never draws it: this
// component draws it in the frame's UI step, after the meshes are built, and only when its
// drawing differs from the one last drawn (a pose, skin, morph or colour of the model changed)
// or the texture is new (a new target, or the display image took another size), and not
// while the display image is hidden or fully transparent. A character that stands still costs
// the building of its draw list and a comparison, not a fill of its texture. The texture has
// the texels the display image covers on the screen (at most its rectangle's size): the view
// is the image's rectangle, spread over them.
//
// Drawn over a clear texture, the model's half-covered texels come out with their colour
// already multiplied by their alpha; they are turned back to straight alpha after each fill,
// so the display image blends them as any other picture (once, not twice).

#include "engine/Behaviour.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

namespace Lumeva {

class CharacterRenderTexture : public Engine::Behaviour {
 public:
  // Makes the render texture of width x height (no depth, 32-bit colour); false when one exists.
  bool Initialize(int width, int height);
  // Shows the texture in `image` (its texture and its material's main texture) and lets the
  // camera draw into it; none stops the camera's output (the texture is kept). False without a
  // texture or without a camera on this object.
  bool setRenderTarget(Engine::RawImage* image);
  Engine::RawImage* RenderTarget() const { return m_RenderTarget.Get(); }
  // Drops the target, clears the camera's target and destroys the texture (also on destroy).
  void Finalize();

  Engine::RenderTexture* RenderTexture() const { return m_RenderTexture.Get(); }
  Engine::Camera* RenderCamera() const;
  // The times the texture was drawn.
  int RenderCount() const { return m_RenderCount; }

  // Whether two lists draw the same: the same size, commands, vertices and indices.
  static bool SameDrawing(const Engine::DrawList& a, const Engine::DrawList& b);
  // The texels `image` needs: its rectangle at the screen pixels it covers, at most the
  // rectangle's own size (the rectangle's size on a world-space canvas).
  static Engine::Vector2 ShownSize(const Engine::RawImage& image);
  // Divides each partly transparent texel's colour by its alpha (rounded, at most 255).
  static void ToStraightAlpha(Engine::Texture& texture);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RenderIfChanged();
  // Remakes the texture at the target's size when that differs; true when it was remade.
  bool FollowTargetSize();
  void Attach(Engine::RenderTexture* texture);

  Engine::Ref<Engine::RenderTexture> m_RenderTexture;
  Engine::Ref<Engine::RawImage> m_RenderTarget;
  Engine::DrawList m_Drawn, m_Next;
  // The texture holds nothing drawn for the current target yet.
  bool m_Stale = true;
  int m_RenderCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(CharacterRenderTexture);
};

}  // namespace Lumeva
