#pragma once
// A desktop window on SDL2: its size is the Screen, mouse and keyboard go to the input queue,
// closing it asks the player to quit, and it draws the frame's draw list. It draws with OpenGL
// (GlRenderer: every layer, mask and effect, as the rasterizer) when a context can be made;
// otherwise, saying so once in the log, with the SDL renderer's geometry call, which has no
// stencil and only alpha and additive blending: there masks clip to their bounds only, the
// grey-out and blur effects draw unfiltered (tints are applied) and the blur of what lies
// behind a graphic is left out. SDL stays inside this module. Showing a frame waits for the
// display's vertical sync where the driver offers it (the frame loop sleeps to the target rate
// otherwise), and a frame whose draw list draws what is already shown is not drawn again.

#include <memory>
#include <string>

namespace Engine {

class DrawList;
class Texture2D;

class SdlWindow {
 public:
  // Opens a window of this size; null with `error` set when there is no display.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles pending window events: resizes, input, focus, close; minimizing or hiding the
  // window pauses the application and restoring or showing it resumes it (each once).
  void PumpEvents();
  // Draws `list` and shows it; false (nothing drawn) when it draws the frame already shown.
  bool Present(const DrawList& list);
  // Whether showing a frame waits for the vertical sync.
  bool vsync() const;
  // Keeps the pixels of the next Present (read back from the renderer before showing).
  void CaptureNextFrame();
  // The pixels kept by the last captured Present (null before one).
  Texture2D* ReadPixels();

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace Engine
