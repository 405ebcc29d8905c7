#pragma once
// Images inside a wipe cover that can show a screenshot through a private copy of their
// material ("_ScreenshotTex"), and the capturer that takes the screenshot.

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Lumeva {

class WipeImageBase : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kScreenshotProperty = "_ScreenshotTex";
  void SetTexture(const std::string& propertyName, Engine::Texture* texture);
  virtual void SetScreenshot(Engine::Texture* texture) = 0;
  void Show();
  void Hide();
  Engine::Material* MaterialCopy() const { return m_material.Get(); }

 protected:
  WipeImageBase() = default;
  WipeImageBase(const WipeImageBase& other) : Fenlow::FenlowBehaviour(other), m_image(other.m_image) {}
  void Awake() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Image> m_image;
  Engine::Ref<Engine::Material> m_material;

 public:
  LUMEVA_COMPONENT_DECLARE(WipeImageBase);
};

class WipeBeforeImage final : public WipeImageBase {
 public:
  void SetScreenshot(Engine::Texture* texture) override { SetTexture(kScreenshotProperty, texture); }
  LUMEVA_COMPONENT_DECLARE(WipeBeforeImage);
};

class WipeFrontImage final : public WipeImageBase {
 public:
  void SetScreenshot(Engine::Texture* texture) override { SetTexture(kScreenshotProperty, texture); }
  LUMEVA_COMPONENT_DECLARE(WipeFrontImage);
};

// Takes the screen's picture at the end of the frame; with a camera, what that camera draws
// (rendered once more into a screen-sized temporary target, its own target kept).
class ScreenCapturer final : public Fenlow::FenlowBehaviour {
 public:
  void Capture(System::Action<Engine::Texture2D*> onComplete) { Capture(nullptr, std::move(onComplete)); }
  void Capture(Engine::Camera* camera, System::Action<Engine::Texture2D*> onComplete);
  LUMEVA_COMPONENT_DECLARE(ScreenCapturer);
};

}  // namespace Lumeva
