/*
 * Replays a DrawList with OpenGL into a frame buffer of its own, using one shader program for all
 * effects. Draw sizes the frame, uploads the vertices and indices once, then takes the commands in
 * order; DrawTriangles turns the state of a command into uniforms, stencil, scissor and blending.
 * Commands build on the pixels and stencil values left by earlier ones, so their order matters.
 * Read and Show take the finished picture from the frame and do nothing until a frame exists. The
 * context the objects were made in must be current for each call, destruction included.
 */
#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ObjectCache.h"
#include "engine/render/PixelFilters.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// These offsets are the ones Build gives to glVertexAttribPointer: two floats at 0, two floats at
// 8 and four colour bytes at 16.
static_assert(sizeof(DrawVertex) == 20 && offsetof(DrawVertex, uv) == 8 && offsetof(DrawVertex, color) == 16,
              "vertices are handed to GL as they are laid out");
static_assert(sizeof(Color32) == 4, "pixels are handed to GL as four bytes");

// The text has no #version line because Build puts one in front for desktop or ES. Positions are
// pixels counted from the bottom left: with a width of 800, x = 400 lands at 0 in clip space and x
// = 800 at 1, apart from the small shift.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  // A pixel centre on an edge belongs to the triangle on its left or above, as the rasterizer
  // decides; GL's own rule may differ, so the edges move by one step of GL's sub-pixel grid
  // (1/256 pixel), left and up, and no centre is left on an edge.
  gl_Position = vec4((aPosition + vec2(-1.0 / 256.0, 1.0 / 256.0)) / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uSource: 0 the vertex colour alone, 1 times the texture, 2 times the blurred target behind,
// 3 times the target behind as it is.
// uEffect: 0 none, 1 tint, 2 grey-out, 3 the static blur, 4 the one-direction blur, 5 levels.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform sampler2D uBehind;
uniform int uSource;
uniform int uEffect;
uniform vec4 uTint;
uniform float uAmount;
uniform vec2 uStep;
uniform int uInner;
uniform float uEdge;
uniform float uNorm;
uniform ivec2 uAxis;
uniform ivec2 uLast;
uniform bool uMaskWrite;
uniform vec4 uLevelsIn[3];
uniform vec4 uLevelsOut[3];
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

float Weight(int offset) { return abs(offset) <= uInner ? 1.0 : uEdge; }

float Level(float v, vec4 lin, vec4 lout) {
  float range = lin.z - lin.x;
  float x = range > 1e-6 ? clamp((v - lin.x) / range, 0.0, 1.0) : (v >= lin.z ? 1.0 : 0.0);
  x = x > 0.0 ? pow(x, 1.0 / lin.y) : 0.0;
  return lout.x + x * (lout.z - lout.x);
}

void main() {
  vec4 c = vColor;
  int reach = uEdge > 0.0 ? uInner + 1 : uInner;
  if (uSource == 1) {
    vec4 x = vec4(0.0);
    if (uEffect == 3) {
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) x += texture(uTexture, vUv + vec2(float(i), float(j)) * uStep);
      x /= 9.0;
    } else if (uEffect == 4) {
      for (int i = -reach; i <= reach; ++i) x += Weight(i) * texture(uTexture, vUv + float(i) * uStep);
      x /= uNorm;
    } else {
      x = texture(uTexture, vUv);
    }
    c *= x;
  } else if (uSource == 2) {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 x = vec4(0.0);
    for (int i = -reach; i <= reach; ++i) x += Weight(i) * texelFetch(uBehind, clamp(at + i * uAxis, ivec2(0), uLast), 0);
    // The blurred picture is kept in bytes.
    c *= floor(x / uNorm * 255.0 + 0.5) / 255.0;
  } else if (uSource == 3) {
    c *= texelFetch(uBehind, ivec2(gl_FragCoord.xy), 0);
  }
  // Masks write the stencil only where their shape is visible.
  if (uMaskWrite && c.a < 1.0 / 255.0) discard;
  if (uEffect == 1) {
    c *= uTint;
  } else if (uEffect == 2) {
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(g), clamp(uAmount, 0.0, 1.0));
  } else if (uEffect == 5) {
    c.rgb = vec3(Level(c.r, uLevelsIn[0], uLevelsOut[0]), Level(c.g, uLevelsIn[1], uLevelsOut[1]), Level(c.b, uLevelsIn[2], uLevelsOut[2]));
  }
  oColor = c;
}
)";

// What GL holds for one engine texture. Name 0 means no GL texture has been generated yet, and the
// size of 0 by 0 makes the first upload allocate storage.
struct CachedTexture {
  GLuint name = 0;
  std::uint64_t version = 0;
  int width = 0, height = 0;
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
};

// Returns 0 with the compiler's log in `error` when compiling fails; the shader object is already
// deleted then. The log is cut to fit 1024 bytes.
GLuint Compile(GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("shader: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The pixel box a command's vertices cover, inside its clip and the target.
PixelRect BoundsOf(const DrawCommand& cmd, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, int width,
                   int height) {
  // The box starts inside out, so the first valid vertex sets all four sides.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
  for (std::size_t i = cmd.indexOffset; i < end; ++i) {
    if (indices[i] >= vertices.size()) continue;
    const Vector2 p = vertices[indices[i]].position;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // A command with no valid vertex leaves the box inside out, and the default rectangle is
  // returned for it.
  if (!(x1 >= x0) || !(y1 >= y0)) return {};
  // The limits are applied as floats because converting a float too large for an int is undefined.
  // In a target 800 wide, x from -5000 to 1e12 becomes -1 to 801, and the intersection trims that
  // to 0 to 800. Rounding goes outwards: 10.2 to 20.3 covers 10 to 21.
  return PixelRect{static_cast<int>(std::floor(std::max(x0, -1.0f))), static_cast<int>(std::floor(std::max(y0, -1.0f))),
                   static_cast<int>(std::ceil(std::min(x1, width + 1.0f))), static_cast<int>(std::ceil(std::min(y1, height + 1.0f)))}
      .Intersect(cmd.state.clip)
      .Intersect({0, 0, width, height});
}

}  // namespace

// Owns the GL objects and remembers the sizes their storage was made for. A frame width and height
// of 0 means that no complete frame buffer has been made yet.
struct GlRenderer::Impl {
  std::string description;
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
  GLuint frame = 0, color = 0, stencil = 0;  // the frame buffer and its attachments
  GLuint behind = 0;                          // the copy of the frame a blur behind reads
  int width = 0, height = 0;                  // of the frame
  int behindWidth = 0, behindHeight = 0;
  ObjectCache<CachedTexture> textures;
  std::vector<std::uint32_t> checkedIndices;
  // Build fills this struct by position, so the members must stay in the order of its
  // glGetUniformLocation calls.
  struct {
    GLint size, texture, behind, source, effect, tint, amount, step, inner, edge, norm, axis, last, maskWrite, levelsIn, levelsOut;
  } u{};

  // GL ignores the name 0 in these delete calls, so this also works after a Build that stopped
  // early.
  ~Impl() {
    textures.Clear([](CachedTexture& t) { glDeleteTextures(1, &t.name); });
    glDeleteTextures(1, &behind);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteFramebuffers(1, &frame);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
  }

  bool Build(std::string& error) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // epoxy gives the version as ten times the major number plus the minor: 3.3 is 33.
    if (desktop ? version < 33 : version < 30) {
      error = "OpenGL " + std::to_string(version / 10) + "." + std::to_string(version % 10) + (desktop ? "" : " ES") +
              " is too old (3.3, or ES 3.0, is needed)";
      return false;
    }
    const auto* glVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    description = std::string(desktop ? "OpenGL " : "") + (glVersion != nullptr ? glVersion : "?") + ", " + (glRenderer != nullptr ? glRenderer : "?");
    // GLSL wants #version before any other code, so the header goes in front of both sources. ES
    // also has no default float precision in fragment shaders and needs one stated.
    const std::string header = desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    const GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertexShader, error);
    if (vs == 0) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, header + kFragmentShader, error);
    if (fs == 0) {
      glDeleteShader(vs);
      return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion here and goes away with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
      char log[1024] = {};
      glGetProgramInfoLog(program, sizeof log, nullptr, log);
      error = std::string("shader link: ") + log;
      return false;
    }
    // For the two arrays the plain name gives the location of element 0, from which glUniform4fv
    // fills all three.
    u = {glGetUniformLocation(program, "uSize"),   glGetUniformLocation(program, "uTexture"), glGetUniformLocation(program, "uBehind"),
         glGetUniformLocation(program, "uSource"), glGetUniformLocation(program, "uEffect"),  glGetUniformLocation(program, "uTint"),
         glGetUniformLocation(program, "uAmount"), glGetUniformLocation(program, "uStep"),    glGetUniformLocation(program, "uInner"),
         glGetUniformLocation(program, "uEdge"),   glGetUniformLocation(program, "uNorm"),    glGetUniformLocation(program, "uAxis"),
         glGetUniformLocation(program, "uLast"),   glGetUniformLocation(program, "uMaskWrite"),
         glGetUniformLocation(program, "uLevelsIn"), glGetUniformLocation(program, "uLevelsOut")};
    // glUniform calls act on the program in use. The samplers keep these units for good: unit 0
    // holds a command's own texture and unit 1 the copy of the frame.
    glUseProgram(program);
    glUniform1i(u.texture, 0);
    glUniform1i(u.behind, 1);

    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // The vertex array object records this binding, which is why Draw can fill the index buffer
    // after binding only `vao`.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // Each pointer call also records the buffer bound to GL_ARRAY_BUFFER, so `vbo` must be bound
    // before them.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex), reinterpret_cast<const void*>(offsetof(DrawVertex, color)));

    glGenFramebuffers(1, &frame);
    glGenTextures(1, &color);
    glGenRenderbuffers(1, &stencil);
    glGenTextures(1, &behind);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL keeps an error flag until it is read, so this one query covers the set-up calls above.
    if (glGetError() != GL_NO_ERROR) {
      error = "OpenGL set-up failed";
      return false;
    }
    return true;
  }

  // The frame buffer at the list's size.
  bool EnsureFrame(int w, int h) {
    // With an unchanged size the storage is kept; Draw clears the old contents itself.
    if (w == width && h == height) return true;
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // The size is noted only once the frame buffer is complete, so after a failure the next Draw
    // at that size tries again.
    width = w;
    height = h;
    return true;
  }

  // The texture's GL copy, uploaded again when its pixels, size or sampling changed.
  GLuint TextureFor(const Texture& t) {
    CachedTexture& c = textures.For(t.WeakId());
    if (c.name == 0) glGenTextures(1, &c.name);
    glBindTexture(GL_TEXTURE_2D, c.name);
    // The version tells of changed pixels. A new size needs new storage through glTexImage2D,
    // while the same size only overwrites the pixels in place.
    if (c.version != t.version() || c.width != t.width() || c.height != t.height()) {
      // Rows bottom first, as GL counts them: v = 0 is the bottom row in both.
      if (c.width != t.width() || c.height != t.height())
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
      else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
      c.version = t.version();
      c.width = t.width();
      c.height = t.height();
      // This matches no real filter mode, so the block below must run. A new texture would
      // otherwise keep GL's default minifying filter, which expects mipmaps that are never
      // uploaded, even when its modes equal the defaults in CachedTexture.
      c.filter = static_cast<FilterMode>(-1);
    }
    if (c.filter != t.filterMode() || c.wrap != t.wrapMode()) {
      // Filters other than Point sample linearly, and wrap modes other than Repeat clamp to the
      // edge.
      const GLint filter = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
      const GLint wrap = t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
      c.filter = t.filterMode();
      c.wrap = t.wrapMode();
    }
    return c.name;
  }

  // Textures of destroyed objects are dropped.
  void Sweep() {
    textures.Sweep([](CachedTexture& t) { glDeleteTextures(1, &t.name); });
  }

  // Copies the frame inside `box`, widened by the blur's reach along its axis, for a blur behind.
  void CopyBehind(PixelRect box, bool horizontal, int reach) {
    // A shader may not sample the texture it is drawing into, so effects that read what is behind
    // them work on this copy.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, behind);
    if (behindWidth != width || behindHeight != height) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      // Without a filter that does without mipmaps the texture would count as incomplete, and
      // texelFetch could not be relied on.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      behindWidth = width;
      behindHeight = height;
    }
    // A horizontal blur with reach 3 over x 10 to 20 needs x 7 to 23 of the same rows. The part
    // outside the frame is cut off, and the shader clamps its taps to match.
    const PixelRect r = (horizontal ? PixelRect{box.x0 - reach, box.y0, box.x1 + reach, box.y1}
                                    : PixelRect{box.x0, box.y0 - reach, box.x1, box.y1 + reach})
                            .Intersect({0, 0, width, height});
    glDisable(GL_SCISSOR_TEST);
    // Source and destination positions are the same, so the shader can fetch with gl_FragCoord
    // directly. Pixels outside `r` keep whatever an earlier copy left there.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, r.x0, r.y0, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    glEnable(GL_SCISSOR_TEST);
    // TextureFor binds to the active unit and expects it to be unit 0.
    glActiveTexture(GL_TEXTURE0);
  }

  // The index buffer as GL is to read it: a triangle that names a vertex past the list's is
  // left out, as the rasterizer leaves it out.
  std::span<const std::uint32_t> CheckedIndices(const DrawList& list) {
    const auto indices = list.indices();
    const std::size_t count = list.vertices().size();
    // The usual list has no bad index and is passed on without a copy.
    const bool bad = std::any_of(indices.begin(), indices.end(), [count](std::uint32_t i) { return i >= count; });
    if (!bad) return indices;
    checkedIndices.assign(indices.begin(), indices.end());
    // Bad triangles are overwritten, not removed, because commands find their indices by offset.
    // With 4 vertices, 0 1 2 2 3 9 becomes 0 1 2 0 0 0, and a triangle with three equal corners
    // covers nothing.
    for (std::size_t i = 0; i + 3 <= checkedIndices.size(); i += 3)
      if (checkedIndices[i] >= count || checkedIndices[i + 1] >= count || checkedIndices[i + 2] >= count)
        checkedIndices[i] = checkedIndices[i + 1] = checkedIndices[i + 2] = 0;
    // One or two indices may be left after the last whole triangle; they are zeroed as well.
    for (std::size_t i = checkedIndices.size() / 3 * 3; i < checkedIndices.size(); ++i) checkedIndices[i] = 0;
    return checkedIndices;
  }

  // Draws one command into the frame. It relies on Draw having bound the program, the vertex array
  // and the frame buffer, uploaded the buffers and made texture unit 0 active. It sets scissor,
  // stencil, colour mask and blending anew each time, so nothing carries over from the command
  // before.
  void DrawTriangles(const DrawList& list, const DrawCommand& cmd) {
    const DrawState& s = cmd.state;
    const auto indices = list.indices();
    const std::size_t end = std::min<std::size_t>(cmd.indexOffset + static_cast<std::size_t>(cmd.indexCount), indices.size());
    if (end <= cmd.indexOffset) return;
    // Only whole triangles are drawn: 8 indices give 6.
    const std::size_t count = (end - cmd.indexOffset) / 3 * 3;
    if (count == 0) return;
    const PixelRect clip = s.clip.Intersect({0, 0, width, height});
    if (clip.empty()) return;
    const Texture* tex = cmd.ResolveTexture();
    // A texture without pixels counts as no texture, so the command falls through to the cases
    // below.
    if (tex != nullptr && (tex->pixels().empty() || tex->width() <= 0)) tex = nullptr;

    // The numbers are those of uSource in the fragment shader. A texture comes first; without one,
    // the directional blur and levels work on the frame behind, but only if the command writes
    // colour. Anything else uses the vertex colour alone.
    int source = 0;
    if (tex != nullptr) {
      glBindTexture(GL_TEXTURE_2D, TextureFor(*tex));
      source = 1;
    } else if (s.effect == ShaderEffect::DirectionalBlur && s.colorWrite) {
      // The frame is copied anew for each such command, because earlier commands may have changed
      // it; the box keeps that copy small.
      const PixelRect box = BoundsOf(cmd, list.vertices(), indices, width, height);
      if (box.empty()) return;
      const bool horizontal = PixelFilters::IsHorizontal(s.params.direction);
      const BoxBlurKernel k = BoxBlurKernel::Of(s.params.amount);
      CopyBehind(box, horizontal, k.reach());
      source = 2;
    } else if (s.effect == ShaderEffect::Levels && s.colorWrite) {
      const PixelRect box = BoundsOf(cmd, list.vertices(), indices, width, height);
      if (box.empty()) return;
      // Levels read only the pixel at their own position, so the reach is 0 and the axis makes no
      // difference.
      CopyBehind(box, true, 0);
      source = 3;
    }

    int effect = 0;
    // These numbers must agree with the uEffect tests in the fragment shader. An effect not listed
    // here is shaded plainly and can still differ through its blend mode below.
    switch (s.effect) {
      case ShaderEffect::Tint: effect = 1; break;
      case ShaderEffect::GreyOut: effect = 2; break;
      case ShaderEffect::Blur: effect = 3; break;
      case ShaderEffect::DirectionalBlur: effect = 4; break;
      case ShaderEffect::Levels: effect = 5; break;
      default: break;
    }
    glUniform1i(u.source, source);
    glUniform1i(u.effect, effect);
    glUniform4f(u.tint, s.params.tint.r, s.params.tint.g, s.params.tint.b, s.params.tint.a);
    glUniform1f(u.amount, s.params.amount);
    BoxBlurKernel k = BoxBlurKernel::Of(s.params.amount);
    if (source == 2) {
      // The blur of the picture behind weighs its edge taps in 256ths.
      k.edge = std::round(k.edge * 256.0f) / 256.0f;
      // The sum is worked out again from the rounded edge, so the weights still add up to one.
      // With inner 2 and edge 0.3, the edge becomes 77/256 = 0.30078 and the norm 5 + 2 * 0.30078
      // = 5.60156.
      k.norm = static_cast<float>(2 * k.inner + 1) + 2.0f * k.edge;
      const bool horizontal = PixelFilters::IsHorizontal(s.params.direction);
      glUniform2i(u.axis, horizontal ? 1 : 0, horizontal ? 0 : 1);
      // Taps past the border are clamped to this last pixel or to 0, which repeats the border
      // pixel.
      glUniform2i(u.last, width - 1, height - 1);
    }
    // Inner taps weigh 1, and an edge above 0 adds one weaker tap on each side: inner 2 with edge
    // 0.3 reads offsets -3 to 3, the outer two at 0.3. Effects below 3 take no neighbouring taps
    // and get zeros.
    glUniform1i(u.inner, effect >= 3 || source == 2 ? k.inner : 0);
    glUniform1f(u.edge, effect >= 3 || source == 2 ? k.edge : 0.0f);
    glUniform1f(u.norm, k.norm);
    if (tex != nullptr) {
      const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
      // Steps are turned from texels into texture coordinates: an amount of 2 on a texture 256
      // wide moves by 2/256, which is two texels.
      if (s.effect == ShaderEffect::Blur) glUniform2f(u.step, s.params.amount / w, s.params.amount / h);
      else glUniform2f(u.step, s.params.direction.x / w, s.params.direction.y / h);
    }
    // The shader tests alpha before it applies the effect, so a tint cannot change the shape a
    // mask leaves in the stencil.
    glUniform1i(u.maskWrite, s.stencilOp != StencilOp::Keep ? 1 : 0);
    if (effect == 5) {
      float in[12], out[12];
      // One vector each for red, green and blue. In the shader x and z are the low and high ends
      // and the input's y is the gamma: with an input of 0.2 to 0.8, gamma 1 and an output of 0 to
      // 1, the value 0.5 gives (0.5 - 0.2) / 0.6 = 0.5.
      for (int i = 0; i < 3; ++i) {
        const Vector4 a = s.params.levelsIn[i], b = s.params.levelsOut[i];
        in[i * 4] = a.x, in[i * 4 + 1] = a.y, in[i * 4 + 2] = a.z, in[i * 4 + 3] = a.w;
        out[i * 4] = b.x, out[i * 4 + 1] = b.y, out[i * 4 + 2] = b.z, out[i * 4 + 3] = b.w;
      }
      glUniform4fv(u.levelsIn, 3, in);
      glUniform4fv(u.levelsOut, 3, out);
    }

    glScissor(clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0);
    // A pixel passes only where the stencil equals the reference. A mask drawn with reference 0
    // and Increment leaves 1 inside its shape, content with reference 1 then shows only there, and
    // the same shape with reference 1 and Decrement puts 0 back.
    glStencilFunc(GL_EQUAL, s.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP,
                s.stencilOp == StencilOp::Increment   ? GL_INCR_WRAP
                : s.stencilOp == StencilOp::Decrement ? GL_DECR_WRAP
                                                      : GL_KEEP);
    const GLboolean write = s.colorWrite ? GL_TRUE : GL_FALSE;
    // With colour writes off the stencil operation still runs, so a mask can work without being
    // seen.
    glColorMask(write, write, write, write);
    if (s.opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Colour is weighted by the source alpha, but the alpha channel has its own factors so that
      // coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors
      // would give 0.5. Additive keeps all of what is behind.
      if (ShaderEffects::Info(s.effect).blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
      else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // With an index buffer bound, the pointer argument is a byte offset: indexOffset 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(cmd.indexOffset) * sizeof(std::uint32_t)));
  }

  void Draw(const DrawList& list) {
    // An empty list still gets a frame of at least one pixel, since a frame buffer needs a size
    // above zero.
    const int w = std::max(list.width(), 1), h = std::max(list.height(), 1);
    if (!EnsureFrame(w, h)) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    // glClear obeys the colour mask, the stencil mask and the scissor, so all three are opened up
    // before the whole frame is cleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glScissor(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glUseProgram(program);
    glBindVertexArray(vao);
    glUniform2f(u.size, static_cast<float>(w), static_cast<float>(h));
    const auto vertices = list.vertices();
    const auto indices = CheckedIndices(list);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Allocating anew on each Draw lets the driver hand out fresh memory without waiting for the
    // GPU to finish with the old vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    for (const DrawCommand& cmd : list.commands()) {
      if (cmd.kind == DrawCommand::Kind::Clear) {
        // The command before may have left a narrow scissor or a closed colour mask, so both are
        // set again here. The stencil goes back to 0 in the same area, which drops any mask levels
        // there.
        const PixelRect r = cmd.clearArea.Intersect({0, 0, w, h});
        if (r.empty()) continue;
        // Going through bytes first makes the cleared colour the same 8-bit value as a stored
        // pixel.
        const Color32 c = Color32::From(cmd.clearColor);
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        continue;
      }
      DrawTriangles(list, cmd);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A scissor left on would also cut the blit in Show.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // Done after the commands, when none of them needs a cached texture any more.
    Sweep();
  }
};

GlRenderer::GlRenderer(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  auto impl = std::make_unique<Impl>();
  // When Build fails, leaving here destroys the Impl, which deletes the GL objects made so far.
  if (!impl->Build(error)) return nullptr;
  return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(impl)));
}

void GlRenderer::Draw(const DrawList& list) { m_Impl->Draw(list); }

// Blocks until the GPU has carried out the commands given so far; Draw by itself may return
// earlier.
void GlRenderer::Finish() { glFinish(); }

void GlRenderer::Show(unsigned framebuffer, int width, int height) {
  const Impl& m = *m_Impl;
  if (m.width <= 0 || m.height <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // The whole picture is stretched to the given size. Equal sizes copy pixel for pixel, others are
  // smoothed.
  glBlitFramebuffer(0, 0, m.width, m.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                    width == m.width && height == m.height ? GL_NEAREST : GL_LINEAR);
  // Leaves the given frame buffer bound for both reading and drawing, so later GL calls do not
  // land in the renderer's own frame.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderer::Read(RenderTexture& target) {
  const Impl& m = *m_Impl;
  if (m.width <= 0 || m.height <= 0) return;
  target.EnsureCreated();
  // Only the part both sizes share is read, from the bottom left; target pixels outside it are not
  // written.
  const int w = std::min(m.width, target.width()), h = std::min(m.height, target.height());
  if (w <= 0 || h <= 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frame);
  // Rows bottom first, as the engine keeps them.
  glPixelStorei(GL_PACK_ROW_LENGTH, target.width());
  // The row length set above places rows by the target's width: reading a frame 640 wide into a
  // target 800 wide starts each row 800 pixels after the last. It is context state, so it goes
  // back to 0 afterwards.
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, target.mutablePixels().data());
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  target.MarkChanged();
}

const std::string& GlRenderer::description() const { return m_Impl->description; }

}  // namespace Engine
