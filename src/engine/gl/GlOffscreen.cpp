/*
 * Opens an EGL context that needs no window and lets a GlRenderer draw in it. Create hands out an
 * object only after Open has gone through display, API, configuration, context, surface and
 * renderer in that order; a step that fails puts its reason in the error string, and the Impl's
 * destructor releases what was made before it. Render makes the context current, draws the list
 * into the renderer's own frame buffer and copies the pixels out, so the pbuffer never holds the
 * picture.
 */
#include "engine/gl/GlOffscreen.h"

#include <epoxy/egl.h>

#include "engine/gl/GlRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

std::string EglError(const char* what) { return std::string(what) + " failed (EGL error " + std::to_string(eglGetError()) + ")"; }

// The surfaceless display where the driver offers one, else the default display.
EGLDisplay OpenDisplay() {
  // Asked with EGL_NO_DISPLAY, this looks at the client extensions, which can be read before a
  // display exists.
  if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    const EGLDisplay d = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d != EGL_NO_DISPLAY) return d;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

// Each handle keeps its EGL_NO_ value until its step in Open succeeds; the destructor goes by
// these values, so it also cleans up after an Open that stopped half way.
struct GlOffscreen::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  std::unique_ptr<GlRenderer> renderer;

  ~Impl() {
    if (display == EGL_NO_DISPLAY) return;
    // The renderer's GL objects go while its context is current.
    if (context != EGL_NO_CONTEXT) eglMakeCurrent(display, surface, surface, context);
    renderer.reset();
    // EGL puts off destroying a context or surface while it is current, so both are released from
    // the thread first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // The display is one per process, shared by every context on it: it stays initialised
    // (terminating it would unload the driver under the other contexts).
  }

  bool Open(GlApi api, std::string& error) {
    display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
      error = "no EGL display";
      return false;
    }
    EGLint major = 0, minor = 0;
    if (eglInitialize(display, &major, &minor) == EGL_FALSE) {
      error = EglError("eglInitialize");
      // With the display forgotten the destructor returns at once and makes no EGL calls on a
      // display that was not initialised.
      display = EGL_NO_DISPLAY;
      return false;
    }
    const bool desktop = api == GlApi::Desktop;
    // The bound API decides which kind of context eglCreateContext makes, so this has to come
    // before it.
    if (eglBindAPI(desktop ? EGL_OPENGL_API : EGL_OPENGL_ES_API) == EGL_FALSE) {
      error = EglError("eglBindAPI");
      return false;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, desktop ? EGL_OPENGL_BIT : EGL_OPENGL_ES3_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, hence the test of the count.
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) == EGL_FALSE || count < 1) {
      error = std::string("no EGL configuration for ") + (desktop ? "OpenGL" : "OpenGL ES");
      return false;
    }
    const EGLint desktopAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, desktop ? desktopAttributes : esAttributes);
    if (context == EGL_NO_CONTEXT) {
      error = EglError("eglCreateContext");
      return false;
    }
    // Without this extension a context cannot be made current with no surface, so a 1x1 pbuffer
    // stands in; with it, surface stays EGL_NO_SURFACE.
    if (!epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context")) {
      const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, pbuffer);
      if (surface == EGL_NO_SURFACE) {
        error = EglError("eglCreatePbufferSurface");
        return false;
      }
    }
    if (eglMakeCurrent(display, surface, surface, context) == EGL_FALSE) {
      error = EglError("eglMakeCurrent");
      return false;
    }
    // This comes last because the renderer compiles shaders and makes GL objects in whichever
    // context is current.
    renderer = GlRenderer::Create(error);
    return renderer != nullptr;
  }
};

GlOffscreen::GlOffscreen(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
GlOffscreen::~GlOffscreen() = default;

std::unique_ptr<GlOffscreen> GlOffscreen::Create(GlApi api, std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Open(api, error)) return nullptr;
  return std::unique_ptr<GlOffscreen>(new GlOffscreen(std::move(impl)));
}

void GlOffscreen::Render(const DrawList& list, RenderTexture& target) {
  // Another context may have become current on this thread since the last call.
  eglMakeCurrent(m_Impl->display, m_Impl->surface, m_Impl->surface, m_Impl->context);
  m_Impl->renderer->Draw(list);
  m_Impl->renderer->Read(target);
}

GlRenderer& GlOffscreen::renderer() { return *m_Impl->renderer; }

}  // namespace Engine
