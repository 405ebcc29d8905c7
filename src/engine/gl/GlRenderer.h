#pragma once
// Draws a draw list with OpenGL (3.3 core or OpenGL ES 3), into a frame buffer of its own at
// the list's size: the same pixels the software rasterizer draws, to rounding. Every state of
// the list is drawn: clip rectangles, the stencil (masks push and pop a level), the blends,
// every shader effect (tint, grey-out, the static and one-direction blurs, levels, and the blur
// or levels of what lies behind a graphic without a texture), and any texture the list names: pictures, render
// textures and movie frames are uploaded again whenever their pixels change.
//
// The context must be current on the calling thread while the renderer exists; functions are
// loaded by libepoxy. GL stays inside this module.

#include <memory>
#include <string>

namespace Engine {

class DrawList;
class RenderTexture;

class GlRenderer {
 public:
  // A renderer for the current context; null with `error` set when the context cannot draw
  // the list (too old a version, a shader that does not compile).
  static std::unique_ptr<GlRenderer> Create(std::string& error);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Draws `list` into the renderer's frame, which starts transparent black with a clear stencil.
  void Draw(const DrawList& list);
  // Waits until the frame's drawing has ended.
  void Finish();
  // Copies the last frame drawn to the frame buffer `framebuffer` (0: the window's), scaled to
  // `width` x `height`.
  void Show(unsigned framebuffer, int width, int height);
  // Copies the last frame drawn into `target`, from the lower-left corner as far as both reach.
  void Read(RenderTexture& target);
  // The GL version and renderer, as the driver names them.
  const std::string& description() const;

 private:
  struct Impl;
  explicit GlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
