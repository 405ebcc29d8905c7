#include "tarsk/ui/anim/WipeImage.h"

#include "engine/SceneObject.h"
#include "engine/ui/ScreenCapture.h"

namespace Lumeva {

void WipeImageBase::Awake() {
  if (!m_image) m_image = sceneObject()->GetComponent<Engine::Image>();
  if (!m_image) return;
  Engine::Material* source = m_image->material();
  m_material = Engine::IsAlive(source) ? Engine::Material::Copy(source) : Engine::Material::Create("WipeImage");
  m_image->setMaterial(m_material.Get());
}

void WipeImageBase::OnDestroy() {
  if (m_material) Engine::Object::Destroy(m_material.Get());
  m_material = nullptr;
  if (m_image) m_image->setMaterial(nullptr);
}

void WipeImageBase::SetTexture(const std::string& propertyName, Engine::Texture* texture) {
  if (m_material) m_material->SetTexture(propertyName, texture);
}

void WipeImageBase::Show() {
  if (m_image) m_image->setEnabled(true);
}

void WipeImageBase::Hide() {
  if (m_image) m_image->setEnabled(false);
}

void ScreenCapturer::Capture(System::Action<Engine::Texture2D*> onComplete) {
  CallWaitForEndOfFrame([onComplete] {
    Engine::Texture2D* texture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    texture->setName("FrameBuffer_" + std::to_string(static_cast<std::uint64_t>(texture->WeakId().index)));
    onComplete.Call(texture);
  });
}

LUMEVA_COMPONENT_DEFINE(WipeImageBase, "", m_image);
LUMEVA_DERIVED_COMPONENT_DEFINE(WipeBeforeImage, WipeImageBase, "Lumeva.WipeBeforeImage");
LUMEVA_DERIVED_COMPONENT_DEFINE(WipeFrontImage, WipeImageBase, "Lumeva.WipeFrontImage");
LUMEVA_COMPONENT_DEFINE(ScreenCapturer, "Lumeva.ScreenCapturer");

}  // namespace Lumeva
