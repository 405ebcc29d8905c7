#pragma once
// AdvCharacterImageController: the character image of a text window, with named effects put on
// it. Create checks that the character has a master row (onCompleted, else onFailed, once).
// An effect is an object template at "CommonScene/Prefabs/AdvEffect/<name>/0001" (the name
// only as a plain file name), made under the image on first use, on the image's layer, and
// kept by name; SetEffect shows or hides it, loading it first when needed. Clear hides the
// image and destroys every effect (also when the component goes).
//
// AdvEffectUI wraps one effect object: made with a delay, it shows the object when the delay
// has passed (on the scheduler, bound to the controller) if it was asked to be shown;
// ClearEffect hides and destroys it after a delay; Destroy cancels the pending call and
// destroys the object at once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "system/Delegate.h"
#include "tarsk/ui/home/CharacterImagePort.h"

namespace Tarsk {

class AdvEffectUI {
 public:
  // Shows `effectObject` after `delay` seconds when `show`; the pending call runs on `owner`.
  AdvEffectUI(Engine::Behaviour* owner, Engine::RectTransform* root, Engine::SceneObject* effectObject, Engine::Vector2 offset,
              float delay, bool show = true);
  AdvEffectUI(const AdvEffectUI&) = delete;
  AdvEffectUI& operator=(const AdvEffectUI&) = delete;
  ~AdvEffectUI() { m_EffectWaitCoroutineShell.Dispose(); }

  void SetActive(bool flag);
  bool TryGetActiveSelf() const;
  // Stored only; the effect keeps its place.
  void SetOffsetPosition(Engine::Vector2 offset) { m_OffsetPosition = offset; }
  Engine::Vector2 OffsetPosition() const { return m_OffsetPosition; }
  // Cancels the pending call, then hides and destroys the effect after `delay` seconds.
  void ClearEffect(float delay);
  // Cancels the pending call and destroys the object now.
  void Destroy();
  void DoUpdate() { (void)TryGetActiveSelf(); }
  Engine::SceneObject* EffectObject() const { return m_EffectObject.Get(); }
  bool IsWaiting() const { return m_EffectWaitCoroutineShell.IsAlive(); }

 private:
  Engine::Ref<Engine::Behaviour> m_Owner;
  Engine::Ref<Engine::SceneObject> m_EffectObject;
  Engine::Ref<Engine::RectTransform> m_Root;
  Engine::Vector2 m_OffsetPosition;
  Fenlow::CoroutineShell m_EffectWaitCoroutineShell;
};

class AdvCharacterImageController final : public Engine::Behaviour, public ICharacterImagePort {
 public:
  static constexpr const char* EFFECT_PATH = "CommonScene/Prefabs/AdvEffect/{0}/0001";
  using Action = System::Action<>;

  // onCompleted when the character has a master row, otherwise onFailed; once.
  void Create(std::uint32_t characterId, Action onCompleted, Action onFailed) override;
  void Clear() override;

  void SetEffect(const std::string& effectName, bool enable, Action onComplete, Action onFailed);
  void LoadEffect(const std::string& effectName, bool enable, Action onComplete, Action onFailed);
  bool HasEffect(const std::string& name) const { return m_EffectList.contains(name); }
  // Loaded and its object active.
  bool GetActiveEffect(const std::string& name) const;
  void SetActiveEffect(const std::string& name, bool enable);
  AdvEffectUI* Effect(const std::string& name) const;

  Engine::Image* Image() const { return m_Image.Get(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_Image;
  // The effects by name; a copy of the component starts without any.
  struct EffectTable : std::map<std::string, std::unique_ptr<AdvEffectUI>> {
    EffectTable() = default;
    EffectTable(const EffectTable&) : std::map<std::string, std::unique_ptr<AdvEffectUI>>() {}
    EffectTable& operator=(const EffectTable&) { return *this; }
  };
  EffectTable m_EffectList;

 public:
  LUMEVA_COMPONENT_DECLARE(AdvCharacterImageController);
};

}  // namespace Tarsk
