/*
 * Hands every caller the same controller and draws its stage into one texture. Create loads the
 * template once and instantiates it, Awake makes the texture with the camera still off, and Setup
 * turns the camera on and broadcasts the card. The result of the load comes back through
 * OnMemoriaLoaded. OnDestroy drops the texture and the shared statics, so a later Create starts
 * afresh.
 */
#include "lumeva/cards/carddetail/MemoriaController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Exceptions.h"

namespace Lumeva {

MemoriaController* MemoriaController::Create() {
  if (!m_prefabCache) {
    try {
      m_prefabCache = Engine::SceneTemplate::Load(kPrefabPath);
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("MemoriaController: ") + e.what());
      return nullptr;
    }
  }
  if (!m_instance) {
    Engine::SceneObject* root = m_prefabCache->Instantiate();
    MemoriaController* controller = root ? root->GetComponentInChildren<MemoriaController>(true) : nullptr;
    if (controller == nullptr) {
      Engine::Log::Warning(std::string(kPrefabPath) + ": the template has no MemoriaController");
      // A copy without the controller would stay in the scene unused. The loaded template is kept,
      // so the next call instantiates again without loading.
      if (root) Engine::Object::Destroy(root);
      return nullptr;
    }
    m_instance = controller;
  }
  return m_instance.Get();
}

Engine::RenderTexture* MemoriaController::Texture() {
  MemoriaController* controller = m_instance.Get();
  return controller ? controller->m_renderTexture.Get() : nullptr;
}

void MemoriaController::Awake() {
  // Each side falls back on its own: 1024 by 0 becomes 1024 by 512.
  const int width = m_textureWidth > 0 ? m_textureWidth : 512;
  const int height = m_textureHeight > 0 ? m_textureHeight : 512;
  m_renderTexture = Engine::RenderTexture::Create(width, height);
  m_renderTexture->setName("MemoriaTexture");
  // Off until the first card: an idle stage draws nothing.
  if (Engine::Camera* camera = m_memoriaCamera.Get()) camera->setEnabled(false);
}

void MemoriaController::Setup(const CardPtr& cardData) {
  if (Engine::Camera* camera = m_memoriaCamera.Get()) {
    // The target is set before the camera is enabled, and OnDestroy undoes the two in reverse.
    camera->setTargetTexture(m_renderTexture.Get());
    camera->setEnabled(true);
  }
  // The handler holds a Ref instead of this, because a load may end after the controller is gone.
  // It is installed before the Broadcast that hands over the card, so that card's result finds it.
  Engine::Ref<MemoriaController> self(this);
  if (Tarsk::DataNode::CardMemoria* memoria = m_cardMemoria.Get())
    memoria->setOnLoaded([self](bool flag) {
      if (MemoriaController* controller = self.Get()) controller->OnMemoriaLoaded.Call(flag);
    });
  if (Tarsk::CardDataNode* node = m_cardDataNode.Get()) node->Broadcast(cardData, nullptr);
}

void MemoriaController::OnDestroy() {
  // A second controller that is destroyed while another one is registered must leave the statics
  // alone.
  if (m_instance.Get() == this || !m_instance) {
    m_instance = nullptr;
    m_prefabCache = nullptr;
  }
  OnMemoriaLoaded = nullptr;
  if (Engine::Camera* camera = m_memoriaCamera.Get()) {
    camera->setEnabled(false);
    camera->setTargetTexture(nullptr);
  }
  if (Engine::RenderTexture* texture = m_renderTexture.Get()) texture->Release();
  m_renderTexture = nullptr;
}

LUMEVA_COMPONENT_DEFINE(MemoriaController, "Lumeva.MemoriaController", m_memoriaCamera, m_cardDataNode, m_cardMemoria,
                        m_textureWidth, m_textureHeight);

}  // namespace Lumeva
