#pragma once
// The animated illustration of a card: for an animated, evolved card the node places one
// copy of the memoria template under its root and reports through OnLoaded whether it is
// shown. MemoriaUI is the component at the top of such a template.

#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/ui/nodes/CardNodes.h"

namespace Lumeva {

class MemoriaUI : public Fenlow::FenlowBehaviour {
 public:
  // Hides the objects the template marks for hiding.
  void SetHideObject();
  int SortingOrder() const { return m_SortingOrder; }
  void setSortingOrder(int order) { m_SortingOrder = order; }
  // Applies the sorting order to the template's renderers (kept here until sorting groups
  // exist in the engine).
  void SetupCard() { m_AppliedSortingOrder = m_SortingOrder; }
  int AppliedSortingOrder() const { return m_AppliedSortingOrder; }

 private:
  std::vector<Engine::Ref<Engine::SceneObject>> m_HideObjects;
  int m_SortingOrder = 0;
  int m_AppliedSortingOrder = 0;

 public:
  LUMEVA_COMPONENT_FIELDS(MemoriaUI, "Lumeva.MemoriaUI", m_HideObjects, m_SortingOrder);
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
  LUMEVA_COMPONENT_FIELDS(CardMemoria, "Tarsk.DataNode.CardMemoria", m_memoriaRoot, m_sortingOrder);
};

}  // namespace Tarsk::DataNode
