/*
 * Swaps the illustration template under a card node's root and fits the copy into the node's place
 * in the scene. OnReceiveImpl answers at once when there is nothing to load; otherwise it starts a
 * load whose callback instantiates the prefab, copies the node's layer onto it, and lets the
 * copy's MemoriaUI hide its marked objects and shift its drawing orders. m_illustId carries the
 * last requested illustration from one delivery to the next. MemoriaUI works only on the lists it
 * holds, so a renderer missing from them keeps its order.
 */
#include "tarsk/ui/nodes/CardMemoria.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Lumeva {

void MemoriaUI::SetHideObject() {
  for (const auto& object : m_hideObjects)
    if (Engine::SceneObject* o = object.Get()) o->SetActive(false);
}

// Adds to the present values, so a second call on the same copy shifts it again: with
// m_sortingOrder 10, an order of 3 becomes 13, then 23. One common offset keeps the relative order
// inside the template.
void MemoriaUI::SetupCard() {
  for (const auto& r : m_spriteRenderers)
    if (Engine::SpriteRenderer* renderer = r.Get()) renderer->setSortingOrder(renderer->sortingOrder() + m_sortingOrder);
  for (const auto& r : m_particleSystemRenderers)
    if (Engine::ParticleSystemRenderer* renderer = r.Get()) renderer->setSortingOrder(renderer->sortingOrder() + m_sortingOrder);
  for (const auto& g : m_sortingGroups)
    if (Engine::SortingGroup* group = g.Get()) group->setSortingOrder(group->sortingOrder() + m_sortingOrder);
  for (const auto& m : m_spriteMasks) {
    if (Engine::SpriteMask* mask = m.Get()) {
      mask->setFrontSortingOrder(mask->frontSortingOrder() + m_sortingOrder);
      mask->setBackSortingOrder(mask->backSortingOrder() + m_sortingOrder);
    }
  }
}

namespace {
template <class T>
std::vector<Engine::Ref<T>> ChildrenWith(Engine::SceneObject* root) {
  std::vector<Engine::Ref<T>> list;
  for (T* c : root->GetComponentsInChildren<T>(true)) list.emplace_back(c);
  return list;
}
}  // namespace

void MemoriaUI::SetComponent() {
  m_spriteRenderers = ChildrenWith<Engine::SpriteRenderer>(sceneObject());
  m_spriteMasks = ChildrenWith<Engine::SpriteMask>(sceneObject());
  m_particleSystemRenderers = ChildrenWith<Engine::ParticleSystemRenderer>(sceneObject());
  m_sortingGroups = ChildrenWith<Engine::SortingGroup>(sceneObject());
  // This list is appended to, not assigned, so it is emptied first. The loop reads
  // m_particleSystemRenderers and must follow its refill.
  m_hideObjects.clear();
  for (const auto& r : m_particleSystemRenderers) {
    Engine::SceneObject* o = r->sceneObject();
    if (std::find(m_hideStrings.begin(), m_hideStrings.end(), o->name()) != m_hideStrings.end()) m_hideObjects.emplace_back(o);
  }
}

}  // namespace Lumeva

namespace Tarsk::DataNode {

void CardMemoria::OnReceiveImpl(const CardMst* cardMst, bool isAnimation, Done onComplete) {
  Engine::SceneObject* root = m_memoriaRoot.Get();
  if (root == nullptr) {
    onComplete.Call();
    return;
  }
  if (!isAnimation || cardMst == nullptr) {
    root->SetActive(false);
    onComplete.Call();
    return;
  }
  const std::string illustId = cardMst->EvolveIllustId();
  // The id is stored when a load starts, so a repeated id starts no second load and adds no second
  // copy. OnDisable clears it, which makes the next delivery load again.
  if (illustId == m_illustId) {
    m_OnLoaded.Call(true);
    onComplete.Call();
    return;
  }
  root->SetActive(false);
  if (root->transform()->childCount() > 0) Engine::Object::Destroy(root->transform()->GetChild(0)->sceneObject());
  m_illustId = illustId;
  // Holds the node through a Ref: if the node is gone, m_OnLoaded is skipped but onComplete still
  // runs.
  auto report = [self = Engine::Ref<CardMemoria>(this), onComplete](bool result) {
    if (CardMemoria* node = self.Get()) node->m_OnLoaded.Call(result);
    onComplete.Call();
  };
  MemoriaLoader::LoadPrefab(
      this, illustId,
      [this, report](Engine::SceneTemplate* prefab) {
        Engine::SceneObject* parent = m_memoriaRoot.Get();
        // A failed load returns before the root is switched back on.
        if (prefab == nullptr || parent == nullptr) {
          report(false);
          return;
        }
        parent->SetActive(true);
        Engine::SceneObject* instance = prefab->Instantiate(parent->transform());
        const int layer = sceneObject()->layer();
        instance->ForEachInTree([layer](Engine::SceneObject* o) { o->setLayer(layer); }, true);
        if (auto* memoria = instance->GetComponent<Lumeva::MemoriaUI>()) {
          memoria->SetHideObject();
          // SetupCard reads the order stored just before it. Zero or less leaves the template's
          // own orders.
          if (m_sortingOrder > 0) {
            memoria->setSortingOrder(m_sortingOrder);
            memoria->SetupCard();
          }
        }
        report(true);
      },
      [report] { report(false); });
}

}  // namespace Tarsk::DataNode

namespace Lumeva {

LUMEVA_COMPONENT_DEFINE(MemoriaUI, "Lumeva.MemoriaUI", m_spriteRenderers, m_spriteMasks, m_particleSystemRenderers,
                        m_sortingGroups, m_hideObjects, m_sortingOrder, m_hideStrings);

}  // namespace Lumeva

namespace Tarsk::DataNode {

LUMEVA_COMPONENT_DEFINE(CardMemoria, "Tarsk.DataNode.CardMemoria", m_memoriaRoot, m_sortingOrder);

}  // namespace Tarsk::DataNode
