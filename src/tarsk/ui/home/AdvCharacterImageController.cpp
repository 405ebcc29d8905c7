/*
 * Loads named effect objects under a character image and shows, hides and destroys them. SetEffect
 * toggles an effect already in m_EffectList or passes on to LoadEffect, which instantiates the
 * template, places it under the image and stores an AdvEffectUI for it. The wrapper's destructor
 * only cancels its pending call, so Destroy has to run before an entry is dropped, as Clear and
 * LoadEffect do. Deferred calls hold Engine::Ref handles and test them, because the objects may be
 * gone by then.
 */
#include "tarsk/ui/home/AdvCharacterImageController.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/PrintableText.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Tarsk {

namespace {
void SetLayerRecursively(Engine::Transform* t, int layer) {
  t->sceneObject()->setLayer(layer);
  for (Engine::Transform* child : t->children()) SetLayerRecursively(child, layer);
}
}  // namespace

AdvEffectUI::AdvEffectUI(Engine::Behaviour* owner, Engine::RectTransform* root, Engine::SceneObject* effectObject,
                         Engine::Vector2 offset, float delay, bool show)
    : m_Owner(owner), m_EffectObject(effectObject), m_Root(root), m_OffsetPosition(offset) {
  if (!show) return;
  // The call captures a handle to the object and not this wrapper, so it does nothing when the
  // object was destroyed during the wait.
  Engine::Ref<Engine::SceneObject> object(effectObject);
  m_EffectWaitCoroutineShell = Fenlow::CoroutineManager::CallWaitForSeconds(owner, delay, System::Action<>([object] {
                                                                               if (object) object->SetActive(true);
                                                                             }));
}

void AdvEffectUI::SetActive(bool flag) {
  if (m_EffectObject) m_EffectObject->SetActive(flag);
}

bool AdvEffectUI::TryGetActiveSelf() const { return m_EffectObject && m_EffectObject->activeSelf(); }

void AdvEffectUI::ClearEffect(float delay) {
  // Without this, a show still waiting could bring the effect up during the clear delay.
  m_EffectWaitCoroutineShell.Dispose();
  Engine::Ref<Engine::SceneObject> object = m_EffectObject;
  auto clear = [object] {
    if (!object) return;
    object->SetActive(false);
    Engine::Object::Destroy(object.Get());
  };
  // Without an owner there is nothing to run a delayed call on, so the effect is cleared at once.
  // A delayed clear needs this wrapper to outlive the delay, because the destructor cancels it.
  if (delay <= 0 || !m_Owner) return clear();
  m_EffectWaitCoroutineShell = Fenlow::CoroutineManager::CallWaitForSeconds(m_Owner.Get(), delay, System::Action<>(clear));
}

void AdvEffectUI::Destroy() {
  m_EffectWaitCoroutineShell.Dispose();
  if (m_EffectObject) Engine::Object::Destroy(m_EffectObject.Get());
  m_EffectObject = nullptr;
}

void AdvCharacterImageController::Create(std::uint32_t characterId, Action onCompleted, Action onFailed) {
  if (!CharacterMstTable::Get(characterId)) return onFailed.Call();
  onCompleted.Call();
}

void AdvCharacterImageController::Clear() {
  if (m_Image) m_Image->sceneObject()->SetActive(false);
  for (auto& [name, effect] : m_EffectList) effect->Destroy();
  m_EffectList.clear();
}

void AdvCharacterImageController::SetEffect(const std::string& effectName, bool enable, Action onComplete, Action onFailed) {
  auto it = m_EffectList.find(effectName);
  if (it == m_EffectList.end()) return LoadEffect(effectName, enable, std::move(onComplete), std::move(onFailed));
  it->second->SetActive(enable);
  onComplete.Call();
}

void AdvCharacterImageController::LoadEffect(const std::string& effectName, bool enable, Action onComplete, Action onFailed) {
  const std::string path = AssetNames::FormatPath(EFFECT_PATH, effectName);
  if (path.empty() || !m_Image) {
    Engine::Log::Warning("character image: no effect \"" + System::PrintableText(effectName, 64) + "\"");
    return onFailed.Call();
  }
  // The template loader answers at once; a load that never answered (the component gone) fails.
  auto answered = std::make_shared<bool>(false);
  Engine::Ref<AdvCharacterImageController> self(this);
  PrefabLoader::LoadPrefab(
      this, path,
      [answered, self, effectName, enable, onComplete, onFailed](Engine::SceneTemplate* found) {
        *answered = true;
        // The controller may be gone when the answer comes; then nothing is instantiated and the
        // load counts as failed.
        Engine::Image* image = self ? self->m_Image.Get() : nullptr;
        Engine::SceneObject* object = image != nullptr ? found->Instantiate() : nullptr;
        if (object == nullptr) return onFailed.Call();
        Engine::Transform* t = object->transform();
        t->SetParent(image->transform(), true);
        // Set after the parenting, so that the values are relative to the image: the effect sits
        // at its origin with scale 1.
        t->setLocalPosition({0, 0, 0});
        t->setLocalScale({1, 1, 1});
        SetLayerRecursively(t, image->sceneObject()->layer());
        object->SetActive(enable);
        // LoadEffect can be called directly for a name already kept. Replacing the entry alone
        // would leave the old object in the scene, so it is destroyed first.
        if (auto old = self->m_EffectList.find(effectName); old != self->m_EffectList.end()) old->second->Destroy();
        self->m_EffectList[effectName] = std::make_unique<AdvEffectUI>(self.Get(), image->rectTransform(), object, Engine::Vector2{0, 0}, 0.0f, enable);
        onComplete.Call();
      },
      [answered, onFailed] {
        *answered = true;
        onFailed.Call();
      });
  if (!*answered) onFailed.Call();
}

bool AdvCharacterImageController::GetActiveEffect(const std::string& name) const {
  const AdvEffectUI* effect = Effect(name);
  return effect != nullptr && effect->TryGetActiveSelf();
}

void AdvCharacterImageController::SetActiveEffect(const std::string& name, bool enable) {
  if (AdvEffectUI* effect = Effect(name)) effect->SetActive(enable);
}

// The list owns the result; the pointer is dead after Clear or after another load of the same
// name.
AdvEffectUI* AdvCharacterImageController::Effect(const std::string& name) const {
  auto it = m_EffectList.find(name);
  return it == m_EffectList.end() ? nullptr : it->second.get();
}

void AdvCharacterImageController::Update() {
  for (auto& [name, effect] : m_EffectList) effect->DoUpdate();
}

// The effects hang under the image, so removing only this component would otherwise leave them in
// the scene.
void AdvCharacterImageController::OnDestroy() { Clear(); }

LUMEVA_COMPONENT_DEFINE(AdvCharacterImageController, "Tarsk.AdvCharacterImageController", m_Image);

}  // namespace Tarsk
