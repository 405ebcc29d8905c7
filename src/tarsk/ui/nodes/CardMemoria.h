#pragma once
// The animated illustration of a card: for an animated, evolved card the node places one
// copy of the memoria template under its root and reports through OnLoaded whether it is
// shown. MemoriaUI is the component at the top of such a template.

#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Lumeva {

class MemoriaUI : public Fenlow::FenlowBehaviour {
 public:
  // Hides the listed objects the template marks for hiding.
  void SetHideObject();
  int SortingOrder() const { return m_sortingOrder; }
  void setSortingOrder(int order) { m_sortingOrder = order; }
  // Adds the sorting order to the drawing order of every listed sprite renderer, particle
  // renderer and sorting group, and to both orders of every listed sprite mask.
  void SetupCard();
  // Gathers the four lists from the object's children, and as hide objects the objects of the
  // particle renderers named by m_hideStrings (an authoring step; run time uses the lists the
  // template carries).
  void SetComponent();

 private:
  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_spriteRenderers;
  std::vector<Engine::Ref<Engine::SpriteMask>> m_spriteMasks;
  std::vector<Engine::Ref<Engine::ParticleSystemRenderer>> m_particleSystemRenderers;
  std::vector<Engine::Ref<Engine::SortingGroup>> m_sortingGroups;
  std::vector<Engine::Ref<Engine::SceneObject>> m_hideObjects;
  int m_sortingOrder = 0;
  std::vector<std::string> m_hideStrings{"Bg_Blur", "Eff_Exclude"};

 public:
  LUMEVA_COMPONENT_DECLARE(MemoriaUI);
};

}  // namespace Lumeva

namespace Tarsk::DataNode {

class CardMemoria final : public UINodeBase,
                          public Fenlow::IDataReceiverNode<MstPtr<CardMst>>,
                          public Fenlow::IDataReceiverNode<DataRef<CardData>> {
 public:
  void OnReceive(const MstPtr<CardMst>& cardMst, Done onComplete) override {
    OnReceiveImpl(cardMst.get(), false, std::move(onComplete));
  }
  void OnReceive(const DataRef<CardData>& cardData, Done onComplete) override {
    OnReceiveImpl(cardData ? &cardData->CardMst() : nullptr, cardData && cardData->IsAnimationCard(), std::move(onComplete));
  }
  void OnReceiveImpl(const CardMst* cardMst, bool isAnimation, Done onComplete);

  const System::Action<bool>& OnLoaded() const { return m_OnLoaded; }
  void setOnLoaded(System::Action<bool> onLoaded) { m_OnLoaded = std::move(onLoaded); }
  void SetMemoriaRoot(Engine::SceneObject* root) { m_memoriaRoot = root; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  const std::string& IllustId() const { return m_illustId; }

 protected:
  void OnDisable() override { m_illustId.clear(); }
  void OnDestroy() override { m_OnLoaded = nullptr; }

 private:
  Engine::Ref<Engine::SceneObject> m_memoriaRoot;
  int m_sortingOrder = 0;
  std::string m_illustId;
  System::Action<bool> m_OnLoaded;

 public:
  LUMEVA_COMPONENT_DECLARE(CardMemoria);
};

}  // namespace Tarsk::DataNode
