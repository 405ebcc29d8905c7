#pragma once
// EventDeckEditScene: the multi-player event deck's screen (its logic is
// EventDeckEditController), pushed by the event top with the event and the scene its live
// button leads to. Left for the member select it keeps the shared edits; every exit sends the
// changed deck first.

#include <any>
#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "lumeva/deckedit/DeckEditController.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class EventDeckEditScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MyInput {
    Tarsk::SceneType NextSceneType = Tarsk::SceneType::SizeOf;
    std::uint32_t EventId = 0;
  };
  struct MySave {
    Scenes::DeckEdit::DeckEditDataController DeckEditDataController;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventDeckEditScene; }
  static EventDeckEditScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  void SetMainHeader() override;
  bool IsCachable() const override { return false; }

  void OnBack();
  void PopSceneByBackKey();
  Scenes::DeckEdit::EventDeckEditController* Controller() const { return m_DeckEditController.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void OnLive();

  static inline Engine::Ref<EventDeckEditScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Scenes::DeckEdit::EventDeckEditController> m_DeckEditController;
  MyInput m_Input;
  bool m_HasInput = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EventDeckEditScene);
};

}  // namespace Lumeva
