#pragma once
// An OpenGL context without a window, on EGL (a surfaceless display where the driver has one,
// else a one-pixel pbuffer): the GL backend drawing off screen, for tests and benchmarks.
// Mesa draws it in software on a machine without a GPU.

#include <memory>
#include <string>

namespace Engine {

class DrawList;
class RenderTexture;
class GlRenderer;

enum class GlApi : unsigned char { Desktop, Es };

class GlOffscreen {
 public:
  // A current context of `api` (3.3 core, or ES 3) with its renderer; null with `error` set
  // when none can be made.
  static std::unique_ptr<GlOffscreen> Create(GlApi api, std::string& error);
  ~GlOffscreen();
  GlOffscreen(const GlOffscreen&) = delete;
  GlOffscreen& operator=(const GlOffscreen&) = delete;

  // Draws `list` and reads the pixels into `target`, as SoftwareRasterizer::Render draws it
  // into a new target.
  void Render(const DrawList& list, RenderTexture& target);
  GlRenderer& renderer();

 private:
  struct Impl;
  explicit GlOffscreen(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
