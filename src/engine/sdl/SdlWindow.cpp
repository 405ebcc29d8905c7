/*
 * Opens an SDL window, feeds its events to the input queue, the player and the screen, and shows
 * draw lists in it. Open tries an OpenGL context first and falls back to the SDL renderer, and
 * Present follows whichever was made. The engine counts y and pixel rows from the bottom while SDL
 * counts from the top, so positions, rectangles and rows are turned over on the way through.
 * Present skips a frame equal to the one on show unless a capture is waiting. To read pixels, call
 * CaptureNextFrame, then Present, then ReadPixels.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/gl/GlRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/ObjectCache.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// The SDL copy of an engine texture, with the size and version it was made from. Engine versions
// start at 1, so version 0 means nothing has been uploaded yet.
struct CachedTexture {
  SDL_Texture* texture = nullptr;
  std::uint64_t version = 0;
  int width = 0, height = 0;
};

// Returns the engine's key number, or -1 for a key it has no number for, which PumpEvents drops.
// The letter a is 97 in both; F1 is far above 127 in SDL and gives -1.
int KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return static_cast<int>(KeyCode::UpArrow);
    case SDLK_DOWN: return static_cast<int>(KeyCode::DownArrow);
    case SDLK_RIGHT: return static_cast<int>(KeyCode::RightArrow);
    case SDLK_LEFT: return static_cast<int>(KeyCode::LeftArrow);
    case SDLK_HOME: return static_cast<int>(KeyCode::Home);
    case SDLK_END: return static_cast<int>(KeyCode::End);
    case SDLK_PAGEUP: return static_cast<int>(KeyCode::PageUp);
    case SDLK_PAGEDOWN: return static_cast<int>(KeyCode::PageDown);
    case SDLK_INSERT: return static_cast<int>(KeyCode::Insert);
    default:
      // Printable keys, backspace, tab, return, escape and delete share their ASCII values.
      return key >= 0 && key < 128 ? static_cast<int>(key) : -1;
  }
}

}  // namespace

// Everything the window owns. After a successful Open either `gl` or `renderer` is set, not both,
// and the methods branch on `gl`.
struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  // GL when a context could be made, else the SDL renderer.
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlRenderer> gl;
  SDL_Renderer* renderer = nullptr;
  // Used by the SDL renderer path only; entries are found by the engine texture's weak id.
  ObjectCache<CachedTexture> textures;
  // Scratch space, like `upload`: kept between frames so that drawing need not allocate each time.
  std::vector<SDL_Vertex> vertices;
  std::vector<std::uint8_t> upload;
  bool captureNext = false;
  bool vsync = false;
  // Minimized or hidden: the application is paused (reminders set, timers stopped) until the
  // window comes back.
  bool paused = false;
  // Remembers the frame on show, so that Present can tell when a list would draw the same. It must
  // be told to forget whenever the window's contents may be lost.
  ShownFrame shown;
  // The last captured frame, four bytes per pixel, top row first; empty when there is none.
  std::vector<std::uint8_t> captured;
  int capturedWidth = 0, capturedHeight = 0;

  // The order matters: textures belong to the renderer, and renderer and context belong to the
  // window, so each goes before its owner. An early return from Open also ends here, with some
  // members still null. The last call pairs with the SDL_InitSubSystem in Open.
  ~Impl() {
    textures.Clear(DestroyTexture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    CloseGl();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void CloseGl() {
    if (context == nullptr) return;
    // `gl` has to be destroyed while its context exists and is current, so that what it frees is
    // freed in the right context.
    SDL_GL_MakeCurrent(window, context);
    gl.reset();
    SDL_GL_DeleteContext(context);
    context = nullptr;
  }

  // A GL context on a window made for it (3.3 core, else ES 3) and its renderer; false with
  // `error` set, the window closed, when there is none.
  bool OpenGl(const std::string& title, int width, int height, std::string& error) {
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL);
    if (window == nullptr) {
      error = SDL_GetError();
      return false;
    }
    // Tried in this order. SDL reads the attributes when the context is created, so they are set
    // again before each attempt.
    const int versions[2][3] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};
    for (const auto& v : versions) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, v[0]);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, v[1]);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, v[2]);
      context = SDL_GL_CreateContext(window);
      if (context != nullptr) break;
      error = SDL_GetError();
    }
    // SDL_GL_CreateContext has made the new context current, so the renderer can be set up at
    // once.
    if (context != nullptr) gl = GlRenderer::Create(error);
    // Covers both failures: no context at all, and a context the renderer could not work with. The
    // attributes are reset so that they do not carry over to the plain window Open makes next.
    if (gl == nullptr) {
      CloseGl();
      SDL_DestroyWindow(window);
      window = nullptr;
      SDL_GL_ResetAttributes();
      return false;
    }
    return true;
  }

  void OutputSize(int& w, int& h) const {
    // Zero stays in place if SDL reports nothing, so callers check for it or raise it to 1.
    w = h = 0;
    if (gl != nullptr) SDL_GL_GetDrawableSize(window, &w, &h);
    else SDL_GetRendererOutputSize(renderer, &w, &h);
  }

  int height() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return h;
  }

  // Draws with GL and shows the frame, keeping its pixels when asked.
  void PresentGl(const DrawList& list) {
    gl->Draw(list);
    int w = 0, h = 0;
    OutputSize(w, h);
    if (captureNext) {
      captureNext = false;
      // Sized by the draw list, not by the window, and at least 1 each way because Create refuses
      // 0.
      RenderTexture* frame = RenderTexture::Create(std::max(list.width(), 1), std::max(list.height(), 1));
      // Read between drawing and the swap, as the back buffer is undefined after a swap.
      gl->Read(*frame);
      // Kept top row first, as the SDL renderer reads them back.
      const int fw = frame->width(), fh = frame->height();
      captured.resize(static_cast<std::size_t>(fw) * fh * 4);
      const auto* px = reinterpret_cast<const std::uint8_t*>(frame->pixels().data());
      for (int y = 0; y < fh; ++y)
        std::copy_n(px + static_cast<std::size_t>(fh - 1 - y) * fw * 4, static_cast<std::size_t>(fw) * 4, captured.data() + static_cast<std::size_t>(y) * fw * 4);
      capturedWidth = fw;
      capturedHeight = fh;
      // The frame was only a carrier for the pixels; without this each capture would leave a
      // render target behind.
      Object::DestroyImmediate(frame);
    }
    gl->Show(0, w, h);
    SDL_GL_SwapWindow(window);
  }

  // Returns the SDL texture holding the current pixels of `t`, or null when there is nothing to
  // show, in which case the geometry is drawn in its vertex colours alone. A new size needs a new
  // SDL texture; a new version only needs an upload.
  SDL_Texture* TextureFor(const Texture* t) {
    if (t == nullptr || t->pixels().empty()) return nullptr;
    CachedTexture& c = textures.For(t->WeakId());
    if (c.texture != nullptr && (c.width != t->width() || c.height != t->height())) {
      SDL_DestroyTexture(c.texture);
      c.texture = nullptr;
    }
    if (c.texture == nullptr) {
      // On a little-endian machine ABGR8888 lies in memory as the bytes r, g, b, a, the order the
      // engine's pixels are copied in.
      c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
      if (c.texture == nullptr) return nullptr;
      SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      c.width = t->width();
      c.height = t->height();
      // No engine texture has version 0, so the new texture is filled just below.
      c.version = 0;
    }
    if (c.version != t->version()) {
      // Rows bottom first in the engine, top first in SDL.
      const std::size_t row = static_cast<std::size_t>(t->width()) * 4;
      upload.resize(row * t->height());
      const auto* src = reinterpret_cast<const std::uint8_t*>(t->pixels().data());
      for (int y = 0; y < t->height(); ++y)
        std::copy_n(src + row * y, row, upload.data() + row * (t->height() - 1 - y));
      SDL_UpdateTexture(c.texture, nullptr, upload.data(), static_cast<int>(row));
      // The filter mode is taken over together with the pixels, as part of an upload.
      SDL_SetTextureScaleMode(c.texture, t->filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      c.version = t->version();
    }
    return c.texture;
  }

  // Textures of destroyed objects are dropped.
  void Sweep() { textures.Sweep(DestroyTexture); }

  static void DestroyTexture(CachedTexture& c) {
    if (c.texture != nullptr) SDL_DestroyTexture(c.texture);
  }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
SdlWindow::~SdlWindow() = default;

// Returns null with `error` set only when both ways of drawing fail. Returning early destroys
// `impl`, which closes whatever had been opened so far.
std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // Kept apart from `error`: when the fallback works, the GL failure is only logged.
  std::string glError;
  if (impl->OpenGl(title, width, height, glError)) {
    Log::Message("The window draws with " + impl->gl->description());
    // Shown at the display's vertical sync where the driver offers a swap interval.
    impl->vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
  } else {
    Log::Warning("The window draws with the SDL renderer, without stencil masks, grey-out or blur: no OpenGL context (" + glError + ")");
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (impl->window == nullptr) {
      error = SDL_GetError();
      return nullptr;
    }
    // First a renderer with vertical sync, then one without any demands.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (impl->renderer == nullptr) impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (impl->renderer == nullptr) {
      error = SDL_GetError();
      return nullptr;
    }
    SDL_RendererInfo info{};
    // Asks what the renderer really does, since the second attempt did not request vertical sync.
    impl->vsync = SDL_GetRendererInfo(impl->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  int w = width, h = height;
  impl->OutputSize(w, h);
  // The size of the drawing surface, which need not be the size asked for; at least 1, so that a
  // size reported as 0 is not passed on.
  Screen::SetResolution(std::max(w, 1), std::max(h, 1));
  // The display's dots per inch, for the distances measured on the screen (drag and flick
  // thresholds); a display that reports none keeps the headless default.
  float ddpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(impl->window);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && std::isfinite(ddpi) && ddpi > 0.0f)
    Screen::SetDpi(ddpi);
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

// Empties SDL's event queue; call it once per frame, before the input is used.
void SdlWindow::PumpEvents() {
  auto& queue = Input::queue();
  // For turning mouse positions over: with a height of 600, SDL's y of 10 becomes 590.
  const float h = static_cast<float>(m_Impl->height());
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        Player::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          // The system may have lost the window's contents, so the next Present must draw even an
          // unchanged list.
          m_Impl->shown.Forget();
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          m_Impl->shown.Forget();
          int w = 0, hh = 0;
          m_Impl->OutputSize(w, hh);
          // A size of 0 is ignored and the last usable resolution stays.
          if (w > 0 && hh > 0) Screen::SetResolution(w, hh);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Player::SetFocus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
          // Once per change: a restore after a maximize, or the first showing, is no resume.
          const bool paused = e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN;
          if (paused != m_Impl->paused) {
            m_Impl->paused = paused;
            Player::SetPause(paused);
          }
        }
        break;
      case SDL_MOUSEMOTION:
        queue.PushMouseMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // 0 is left, 1 is right, and every other button counts as 2.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        queue.PushMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                              {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
        break;
      }
      case SDL_MOUSEWHEEL:
        queue.PushMouseWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const int key = KeyOf(e.key.keysym.sym);
        // The repeat flag goes along, so that a held key can be told from a new press.
        if (key >= 0) queue.PushKey(static_cast<KeyCode>(key), e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
      }
      case SDL_TEXTINPUT:
        queue.PushText(e.text.text);
        break;
      default:
        break;
    }
  }
}

bool SdlWindow::vsync() const { return m_Impl->vsync; }

// Returns whether a frame was drawn; false means that the one on show still stands. With the SDL
// renderer the commands are drawn in list order, each with its own clip, blend mode and texture.
bool SdlWindow::Present(const DrawList& list) {
  Impl& m = *m_Impl;
  // The window keeps showing the last frame: one that draws the same is not drawn again.
  if (m.shown.Unchanged(list) && !m.captureNext) return false;
  if (m.gl != nullptr) {
    m.PresentGl(list);
    return true;
  }
  SDL_Renderer* r = m.renderer;
  const float h = static_cast<float>(m.height());
  const auto src = list.vertices();
  // Grows but does not shrink. Converted vertices keep their index from the list, so the list's
  // indices can be used unchanged.
  m.vertices.resize(std::max(m.vertices.size(), src.size()));
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderClear(r);
  const auto indices = list.indices();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.kind == DrawCommand::Kind::Clear) {
      const PixelRect a = cmd.clearArea;
      // The top edge in SDL is the height minus the upper edge: with a height of 600, y from 100
      // to 300 becomes a rectangle at 300, 200 high.
      const SDL_Rect rect{a.x0, static_cast<int>(h) - a.y1, a.x1 - a.x0, a.y1 - a.y0};
      const Color32 c = Color32::From(cmd.clearColor);
      SDL_RenderSetClipRect(r, nullptr);
      // A clear replaces what is there, alpha included, instead of blending over it. The clip of
      // the command before is lifted first, as it would cut the fill short.
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(r, &rect);
      continue;
    }
    if (!cmd.state.colorWrite || cmd.indexCount == 0) continue;
    const DrawState& s = cmd.state;
    const PixelRect clip = s.clip.Intersect(list.fullRect());
    // Nothing would be visible, so the texture upload and vertex conversion are saved.
    if (clip.empty()) continue;
    const SDL_Rect c{clip.x0, static_cast<int>(h) - clip.y1, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(r, &c);
    // The window cannot read back what it drew: a blur or grading of what lies behind is left out.
    if ((s.effect == ShaderEffect::DirectionalBlur || s.effect == ShaderEffect::Levels) && cmd.ResolveTexture() == nullptr) continue;
    SDL_Texture* tex = m.TextureFor(cmd.ResolveTexture());
    // Opaque wins over the effect's own blend mode.
    const SDL_BlendMode blend = s.opaque ? SDL_BLENDMODE_NONE
                                : ShaderEffects::Info(s.effect).blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                                             : SDL_BLENDMODE_BLEND;
    // SDL_RenderGeometry takes the blend mode from the texture if there is one, else from the
    // renderer, so both are set. A cached texture may still have the mode of an earlier command.
    if (tex != nullptr) SDL_SetTextureBlendMode(tex, blend);
    // Convert the vertices this command uses (y down, v down), tinting for the tint effect.
    std::uint32_t lo = UINT32_MAX, hi = 0;
    // Cut off at the end of the index array, so a command cannot read past it.
    const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
    for (std::size_t i = cmd.indexOffset; i < end; ++i) {
      lo = std::min(lo, indices[i]);
      hi = std::max(hi, indices[i]);
    }
    // An index beyond the list's vertices drops the whole command.
    if (hi >= src.size()) continue;
    const Color tint = s.effect == ShaderEffect::Tint ? s.params.tint : Color::white();
    for (std::uint32_t i = lo; i <= hi; ++i) {
      const DrawVertex& v = src[i];
      // The tint scales each channel: a byte of 200 with a tint of 0.5 gives about 100. v is
      // turned over because TextureFor uploads the rows top first: 0.25 becomes 0.75.
      m.vertices[i] = SDL_Vertex{{v.position.x, h - v.position.y},
                                 {Color32::ToByte(v.color.r / 255.0f * tint.r), Color32::ToByte(v.color.g / 255.0f * tint.g),
                                  Color32::ToByte(v.color.b / 255.0f * tint.b), Color32::ToByte(v.color.a / 255.0f * tint.a)},
                                 {v.uv.x, 1.0f - v.uv.y}};
    }
    SDL_SetRenderDrawBlendMode(r, blend);
    // The vertex count is hi + 1, not hi - lo + 1, because the indices count from the start of the
    // array.
    SDL_RenderGeometry(r, tex, m.vertices.data(), static_cast<int>(hi + 1),
                       reinterpret_cast<const int*>(indices.data() + cmd.indexOffset), static_cast<int>(end - cmd.indexOffset));
  }
  SDL_RenderSetClipRect(r, nullptr);
  if (m.captureNext) {
    m.captureNext = false;
    int w = 0, hh = 0;
    SDL_GetRendererOutputSize(r, &w, &hh);
    m.captured.assign(static_cast<std::size_t>(w) * hh * 4, 0);
    // Read before SDL_RenderPresent, after which the back buffer's contents are undefined.
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, m.captured.data(), w * 4) == 0) {
      m.capturedWidth = w;
      m.capturedHeight = hh;
    } else {
      Log::Warning(std::string("Window read-back failed: ") + SDL_GetError());
      // An empty buffer makes ReadPixels return null instead of an older frame's size with blank
      // pixels.
      m.captured.clear();
    }
  }
  SDL_RenderPresent(r);
  // After drawing, when no command needs the textures of destroyed objects any more.
  m.Sweep();
  return true;
}

// Takes effect at the next Present, which then draws even an unchanged list.
void SdlWindow::CaptureNextFrame() { m_Impl->captureNext = true; }

// Makes a new texture from the last capture, or returns null when there is none. The capture is
// kept, so a second call gives the same picture again.
Texture2D* SdlWindow::ReadPixels() {
  const Impl& m = *m_Impl;
  const int w = m.capturedWidth, h = m.capturedHeight;
  if (m.captured.empty() || w <= 0 || h <= 0) return nullptr;
  Texture2D* out = Texture2D::Create(w, h);
  auto& px = out->mutablePixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = m.captured.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      // Back to bottom row first: row 0 of the capture goes to row h - 1.
      px[static_cast<std::size_t>(h - 1 - y) * w + x] = {p[0], p[1], p[2], p[3]};
    }
  out->Apply();
  return out;
}

}  // namespace Engine
