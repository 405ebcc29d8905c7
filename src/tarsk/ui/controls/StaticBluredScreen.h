#pragma once
// StaticBluredScreen: a raw image that, when asked, grabs the camera's finished frame once
// (the screen as last drawn where the canvases have no camera), runs it through a blur
// material a number of times at a reduced size and shows the result as a still texture.
// Sizes are powers of two.
//
// Without a material the still is a sharp copy. The data transfer screen, its issue screen and
// the live restart selection name no blur material for now, so their backdrops are sharp
// stills: a template naming a material that is not in the resources fails to instantiate, and
// the screen test fixtures that open those screens copy their content folder by folder
// without one. Naming "UI/Controls/StaticBlur.json" there needs those fixtures to carry it and
// the stored pictures of those screens drawn again.

#include <string>

#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

class StaticBluredScreen : public Engine::RawImage {
 public:
  FENLOW_NESTED_ENUM(BlurMode, int, None = 0, Fast = 1, Medium = 2, Detail = 3);
  FENLOW_NESTED_ENUM(DesamplingRate, int, None = 0, x1 = 1, x2 = 2, x4 = 4, x8 = 8);
  static constexpr const char* shaderName = "Hidden/StaticBlur";

  // Records the capture; the result shows at the end of the frame.
  void Capture();
  void Release() { Cleanup(true); }
  // The camera's pixel size (the screen's without a camera), each divided by `rate` and taken
  // to the closest power of two.
  void GetDesamplingSize(DesamplingRate rate, int& w, int& h) const;
  static int ClosestPowerOfTwo(int value);

  float blur() const { return m_Blur; }
  void setBlur(float v);
  // Kept with the screen's settings; the capture does not read it.
  BlurMode blurMode() const { return m_BlurMode; }
  void setBlurMode(BlurMode mode) { m_BlurMode = mode; }
  int iterations() const { return m_Iterations; }
  void setIterations(int v) { m_Iterations = v; }
  DesamplingRate desamplingRate() const { return m_DesamplingRate; }
  void setDesamplingRate(DesamplingRate r) { m_DesamplingRate = r; }
  DesamplingRate reductionRate() const { return m_ReductionRate; }
  void setReductionRate(DesamplingRate r) { m_ReductionRate = r; }
  // The filtering of the result texture and of the temporary textures of a capture.
  Engine::FilterMode filterMode() const { return m_FilterMode; }
  void setFilterMode(Engine::FilterMode mode) { m_FilterMode = mode; }
  // Resize to the root canvas after a capture.
  bool keepCanvasSize() const { return m_KeepCanvasSize; }
  void setKeepCanvasSize(bool keep) { m_KeepCanvasSize = keep; }
  Engine::Material* effectMaterial() const { return m_EffectMaterial.Get(); }
  void setEffectMaterial(Engine::Material* m) { m_EffectMaterial = m; }
  Engine::RenderTexture* capturedTexture() const { return _rt.Get(); }
  int capturedIterations() const { return _capturedIterations; }
  Engine::CommandBuffer* commandBuffer() const { return _buffer.Get(); }

 protected:
  void OnDestroy() override { Cleanup(true); }
  void OnPopulateMesh(Engine::VertexHelper& mesh) override;
  // The canvas renderer's alpha changes without marking the mesh dirty.
  bool MeshIsStale() const override { return Hidden() != m_BuiltHidden; }

 private:
  void Cleanup(bool releaseRT);
  // The frame's size: the camera's pixels, or the screen's without a camera.
  void SourceSize(int& w, int& h) const;
  void Record(int w, int h);
  void Show();
  // Nothing is drawn without a texture or while the colour or the canvas renderer is clear.
  bool Hidden() const;

  float m_Blur = 1;
  BlurMode m_BlurMode = BlurMode::Medium;
  DesamplingRate m_DesamplingRate = DesamplingRate::x1;
  DesamplingRate m_ReductionRate = DesamplingRate::x1;
  Engine::FilterMode m_FilterMode = Engine::FilterMode::Bilinear;
  Engine::Ref<Engine::Material> m_EffectMaterial;
  int m_Iterations = 1;
  bool m_KeepCanvasSize = true;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::RenderTexture> _rt;
  Engine::Ref<Engine::RenderTexture> _rtToRelease;
  Engine::Ref<Engine::CommandBuffer> _buffer;
  int _capturedIterations = 1;
  bool m_BuiltHidden = false;  // whether the mesh was last built empty

 public:
  LUMEVA_COMPONENT_DECLARE(StaticBluredScreen);
};
