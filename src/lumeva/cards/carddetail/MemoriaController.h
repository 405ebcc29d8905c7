#pragma once
// The single off-screen stage of the animated card illustrations (memorias). It is made from
// the resources template "Prefabs/UI/MemoriaController": a camera that draws the stage's layer
// into one render texture, and the card data node with the card-memoria node beneath it that
// places the memoria of the card it receives. Every screen that shows a memoria (the card
// detail, level and skill practice, training) fetches the controller when it sets up, installs
// its loaded handler and shows the shared texture in its large card view.

#include "engine/render/Texture.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/cards/CardScreenInputs.h"
#include "system/Delegate.h"
#include "system/Statics.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/nodes/CardMemoria.h"

namespace Lumeva {

class MemoriaController : public Fenlow::FenlowBehaviour {
 public:
  static constexpr const char* kPrefabPath = "Prefabs/UI/MemoriaController";

  // The single controller, made from the template on first use; none when the template is
  // missing (the card views then keep their still pictures).
  static MemoriaController* Create();
  static MemoriaController* Instance() { return m_instance.Get(); }
  // The texture the stage draws into; none without a controller.
  static Engine::RenderTexture* Texture();

  // Raised with the result of every memoria load; one listener, replaced by each screen.
  System::Action<bool> OnMemoriaLoaded;

  // Starts the camera and hands the card to the stage.
  void Setup(const CardPtr& cardData);

  Engine::Camera* MemoriaCamera() const { return m_memoriaCamera.Get(); }
  Tarsk::DataNode::CardMemoria* CardMemoria() const { return m_cardMemoria.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<MemoriaController> m_instance;
  static inline Engine::Ref<Engine::SceneTemplate> m_prefabCache;
  static inline System::StaticReset s_memoriaControllerReset{[] {
    m_instance = nullptr;
    m_prefabCache = nullptr;
  }};

  Engine::Ref<Engine::Camera> m_memoriaCamera;
  Engine::Ref<Tarsk::CardDataNode> m_cardDataNode;
  Engine::Ref<Tarsk::DataNode::CardMemoria> m_cardMemoria;
  // The texture's size comes with the template.
  int m_textureWidth = 512;
  int m_textureHeight = 512;
  Engine::Ref<Engine::RenderTexture> m_renderTexture;

 public:
  LUMEVA_COMPONENT_DECLARE(MemoriaController);
};

}  // namespace Lumeva
