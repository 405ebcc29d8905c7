/*
 * Gives each wipe image a material of its own and turns the screen, or one camera's view, into a
 * texture for it. Awake puts the private material on the image, SetTexture writes to that
 * material, and OnDestroy gives it up. The capturer works apart from the images: it waits for the
 * end of the frame, builds a new texture and hands it to the callback, keeping no reference
 * itself.
 */
#include "tarsk/ui/anim/WipeImage.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/ScreenCapture.h"

namespace Lumeva {

void WipeImageBase::Awake() {
  if (!m_image) m_image = sceneObject()->GetComponent<Engine::Image>();
  if (!m_image) return;
  Engine::Material* source = m_image->material();
  // Writing a screenshot into the source material would show it on whatever else uses that
  // material.
  m_material = Engine::IsAlive(source) ? Engine::Material::Copy(source) : Engine::Material::Create("WipeImage");
  m_image->setMaterial(m_material.Get());
}

void WipeImageBase::OnDestroy() {
  if (m_material) Engine::Object::Destroy(m_material.Get());
  m_material = nullptr;
  if (m_image) m_image->setMaterial(nullptr);
}

void WipeImageBase::SetTexture(const std::string& propertyName, Engine::Texture* texture) {
  // Does nothing before Awake or when no Image was found, since there is no material then.
  if (m_material) m_material->SetTexture(propertyName, texture);
}

void WipeImageBase::Show() {
  if (m_image) m_image->setEnabled(true);
}

void WipeImageBase::Hide() {
  if (m_image) m_image->setEnabled(false);
}

namespace {
Engine::Texture2D* RenderCamera(Engine::Camera* camera) {
  const int width = Engine::Screen::width(), height = Engine::Screen::height();
  Engine::RenderTexture* previous = Engine::RenderTexture::active();
  Engine::RenderTexture* own = camera->targetTexture();
  Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(width, height, 24);
  Engine::Texture2D* texture = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGBA32);
  try {
    camera->setTargetTexture(target);
    camera->Render();
    // ReadPixels reads from the active render target, so the target must be active before the
    // copy.
    Engine::RenderTexture::setActive(target);
    texture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
  } catch (...) {
    Engine::RenderTexture::setActive(previous);
    camera->setTargetTexture(own);
    Engine::RenderTexture::ReleaseTemporary(target);
    Engine::Object::DestroyImmediate(texture);
    throw;
  }
  // The same three restoring steps run here and in the catch block; the camera lets go of the
  // temporary target before it is released.
  Engine::RenderTexture::setActive(previous);
  camera->setTargetTexture(own);
  Engine::RenderTexture::ReleaseTemporary(target);
  return texture;
}
}  // namespace

void ScreenCapturer::Capture(Engine::Camera* camera, System::Action<Engine::Texture2D*> onComplete) {
  Engine::Ref<Engine::Camera> target(camera);
  const bool withCamera = camera != nullptr;
  CallWaitForEndOfFrame([target, withCamera, onComplete] {
    // A camera gone by the end of the frame leaves the screen's picture.
    Engine::Texture2D* texture =
        withCamera && target ? RenderCamera(target.Get()) : Engine::ScreenCapture::CaptureScreenshotAsTexture();
    texture->setName("FrameBuffer_" + std::to_string(static_cast<std::uint64_t>(texture->WeakId().index)));
    onComplete.Call(texture);
  });
}

// The copy constructor likewise carries over m_image but not m_material, so a copied component
// makes its own material in Awake.
LUMEVA_COMPONENT_DEFINE(WipeImageBase, "", m_image);
LUMEVA_DERIVED_COMPONENT_DEFINE(WipeBeforeImage, WipeImageBase, "Lumeva.WipeBeforeImage");
LUMEVA_DERIVED_COMPONENT_DEFINE(WipeFrontImage, WipeImageBase, "Lumeva.WipeFrontImage");
LUMEVA_COMPONENT_DEFINE(ScreenCapturer, "Lumeva.ScreenCapturer");

}  // namespace Lumeva
