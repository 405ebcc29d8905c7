/*
 * Takes one still of the finished frame and shows it as the image's texture. Capture finds the
 * camera, sizes the result texture and has Record write a list of blits, which then hangs on the
 * camera or, without one, runs at once on a screenshot. Show follows at the end of the frame,
 * detaching the list and putting the texture on the image. The camera stored by Capture also gives
 * the sizes and is needed by Cleanup to take the list off again.
 */
#include "tarsk/ui/controls/StaticBluredScreen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/render/Shader.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/VertexHelper.h"
#include "fenlow/runtime/CoroutineManager.h"

namespace {
int s_CopyId = 0, s_EffectId1 = 0, s_EffectId2 = 0;

void TakeIds() {
  if (s_CopyId != 0) return;
  s_CopyId = Engine::Shader::PropertyToID("_StaticBluredScreen_ScreenCopyId");
  s_EffectId1 = Engine::Shader::PropertyToID("_StaticBluredScreen_EffectId1");
  s_EffectId2 = Engine::Shader::PropertyToID("_StaticBluredScreen_EffectId2");
}
}  // namespace

void StaticBluredScreen::setBlur(float v) { m_Blur = std::clamp(v, 0.0f, 4.0f); }

// A tie goes to the upper power: 96 lies 32 from both 64 and 128 and gives 128, while 270 gives
// 256. Zero and below give 1, so a tiny frame divided by a large rate still has a valid size.
int StaticBluredScreen::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  int lower = 1;
  while (lower * 2 <= value) lower *= 2;
  const int upper = lower * 2;
  return value - lower < upper - value ? lower : upper;
}

// Uses the camera stored by the last Capture; before the first one the size is the screen's.
void StaticBluredScreen::SourceSize(int& w, int& h) const {
  const Engine::Camera* camera = _camera.Get();
  w = camera != nullptr ? camera->pixelWidth() : Engine::Screen::width();
  h = camera != nullptr ? camera->pixelHeight() : Engine::Screen::height();
}

void StaticBluredScreen::GetDesamplingSize(DesamplingRate rate, int& w, int& h) const {
  SourceSize(w, h);
  const int r = static_cast<int>(rate);
  // None returns the source size unrounded, while x1 still rounds: 800 x 600 stays as it is with
  // None and becomes 1024 x 512 with x1.
  if (r == 0) return;
  w = ClosestPowerOfTwo(w / r);
  h = ClosestPowerOfTwo(h / r);
}

void StaticBluredScreen::Capture() {
  const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
  Engine::Camera* camera = canvas != nullptr ? canvas->worldCamera() : nullptr;
  _camera = camera != nullptr ? camera : Engine::Camera::main();
  TakeIds();
  int w = 0, h = 0;
  GetDesamplingSize(m_DesamplingRate, w, h);
  // The old texture may still be on the image, so a change of size parks it until Show instead of
  // destroying it here.
  if (_rt && (_rt->width() != w || _rt->height() != h)) {
    if (_rtToRelease) Engine::Object::DestroyImmediate(_rtToRelease.Get());
    _rtToRelease = _rt;
    _rt = nullptr;
  }
  if (!_rt) {
    _rt = Engine::RenderTexture::Create(w, h);
    _rt->setFilterMode(m_FilterMode);
  }
  // Show drops the list, so the first capture after it records again with the settings of that
  // time.
  if (!_buffer) Record(w, h);
  if (_camera) {
    _camera->AddCommandBuffer(Engine::CameraEvent::AfterEverything, _buffer.Get());
  } else {
    // Canvases drawn straight onto the screen, with no camera (the desktop client): the
    // frame is the screen as last drawn, through the same list of commands.
    Engine::Texture2D* shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    int sw = 0, sh = 0;
    SourceSize(sw, sh);
    // The list reads its source as the current frame, so the screenshot is copied into a render
    // texture of the source size for Execute to run on.
    Engine::RenderTexture* frame = Engine::RenderTexture::Create(sw, sh);
    Engine::BlitTexture(*shot, *frame, nullptr);
    _buffer->Execute(*frame);
    Engine::Object::DestroyImmediate(frame);
    Engine::Object::DestroyImmediate(shot);
  }
  // The callback can run after this component is destroyed, hence a reference that is tested
  // before Show.
  Engine::Ref<StaticBluredScreen> self(this);
  // Not owned by this component: its object may be inactive while the dialog opens.
  Fenlow::CoroutineManager::CallWaitForEndOfFrame(System::Action<>([self] {
    if (self) self->Show();
  }));
  if (m_KeepCanvasSize) {
    const Engine::Canvas* root = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    if (root != nullptr) {
      const auto* rootRect = static_cast<const Engine::RectTransform*>(root->transform());
      auto* rect = static_cast<Engine::RectTransform*>(transform());
      // Width and height with the anchors kept: the size delta is what the canvas's size
      // exceeds the anchors' span by (zero for a rectangle stretched over a canvas-sized parent).
      const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect->parent());
      const Engine::Vector2 parentSize = parent != nullptr ? parent->rect().size() : Engine::Vector2{};
      const Engine::Vector2 span = rect->anchorMax() - rect->anchorMin();
      const Engine::Vector2 size = rootRect->rect().size();
      rect->setSizeDelta({size.x - parentSize.x * span.x, size.y - parentSize.y * span.y});
    }
  }
}

void StaticBluredScreen::Record(int w, int h) {
  Engine::Material* material = m_EffectMaterial.Get();
  _buffer = Engine::CommandBuffer::Create(material != nullptr ? material->name() : "noeffect");
  Engine::CommandBuffer& b = *_buffer;
  int sourceWidth = 0, sourceHeight = 0;
  SourceSize(sourceWidth, sourceHeight);
  b.GetTemporaryRT(s_CopyId, sourceWidth, sourceHeight, 0, m_FilterMode);
  b.Blit(Engine::RenderTargetIdentifier::CurrentFrame(), s_CopyId);
  b.SetGlobalVector("_EffectFactor", {0, 0, m_Blur, 1});
  if (material == nullptr) {
    b.Blit(s_CopyId, _rt.Get());
    b.ReleaseTemporaryRT(s_CopyId);
    _capturedIterations = 1;
    return;
  }
  int w2 = 0, h2 = 0;
  GetDesamplingSize(m_ReductionRate, w2, h2);
  b.GetTemporaryRT(s_EffectId1, w2, h2, 0, m_FilterMode);
  b.Blit(s_CopyId, s_EffectId1, material);
  b.ReleaseTemporaryRT(s_CopyId);
  b.SetGlobalVector("_EffectFactor", {0, 0, m_Blur, 0});
  if (m_Iterations >= 2) {
    b.GetTemporaryRT(s_EffectId2, w2, h2, 0, m_FilterMode);
    // The first pass has already filled texture 1, so this loop adds the remaining ones, swapping
    // source and target each time. With 3 iterations it goes 1 to 2, then 2 to 1; an even count
    // ends in texture 2, which the final blit allows for.
    for (int i = 1; i < m_Iterations; ++i) {
      if (i % 2 == 1) {
        b.Blit(s_EffectId1, s_EffectId2, material);
      } else {
        b.Blit(s_EffectId2, s_EffectId1, material);
      }
    }
  }
  b.Blit(m_Iterations >= 2 && m_Iterations % 2 == 0 ? s_EffectId2 : s_EffectId1, _rt.Get());
  b.ReleaseTemporaryRT(s_EffectId1);
  if (m_Iterations >= 2) b.ReleaseTemporaryRT(s_EffectId2);
  _capturedIterations = std::max(1, m_Iterations);
  (void)w;
  (void)h;
}

// Taking the list off the camera is what keeps the picture still, as it would otherwise run again
// on later frames. If Release came between Capture and Show, the result texture is empty and the
// image stays undrawn.
void StaticBluredScreen::Show() {
  Cleanup(false);
  setTexture(_rt.Get());
}

// With releaseRT the image lets go of the texture before it is destroyed. Without it the result
// survives, and just the list and a parked older texture go.
void StaticBluredScreen::Cleanup(bool releaseRT) {
  if (releaseRT) {
    setTexture(nullptr);
    if (_rt) Engine::Object::DestroyImmediate(_rt.Get());
    _rt = nullptr;
  }
  if (_buffer) {
    if (_camera) _camera->RemoveCommandBuffer(Engine::CameraEvent::AfterEverything, _buffer.Get());
    Engine::Object::DestroyImmediate(_buffer.Get());
    _buffer = nullptr;
  }
  if (_rtToRelease) {
    Engine::Object::DestroyImmediate(_rtToRelease.Get());
    _rtToRelease = nullptr;
  }
}

bool StaticBluredScreen::Hidden() const {
  constexpr float kClear = 1.0f / 255.0f;
  if (texture() == nullptr || color().a < kClear) return true;
  const Engine::CanvasRenderer* renderer = canvasRenderer();
  return renderer != nullptr && renderer->GetAlpha() < kClear;
}

void StaticBluredScreen::OnPopulateMesh(Engine::VertexHelper& mesh) {
  // Stored before the early return because MeshIsStale compares against it; a fade back to visible
  // is noticed through this value.
  m_BuiltHidden = Hidden();
  if (m_BuiltHidden) {
    mesh.Clear();
    return;
  }
  Engine::RawImage::OnPopulateMesh(mesh);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(StaticBluredScreen, Engine::RawImage, "StaticBluredScreen", m_Blur, m_BlurMode,
                                m_DesamplingRate, m_ReductionRate, m_FilterMode, m_EffectMaterial, m_Iterations,
                                m_KeepCanvasSize);
