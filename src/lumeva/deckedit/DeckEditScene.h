#pragma once
// DeckEditScene: the deck edit screen (its logic is DeckEditController). Reached singly from
// the footer's deck entries and mission shortcuts; it reads no input. Left for the member
// select it keeps the shown deck and the shared edits, and takes the edits back only when it
// returns from there; every exit sends the changed decks first.

#include <any>

#include "engine/templates/ComponentFields.h"
#include "lumeva/deckedit/DeckEditController.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class DeckEditScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  struct MySave {
    int FocusTab = 0;
    Scenes::DeckEdit::DeckEditDataController DeckEditDataController;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::DeckEditScene; }
  static DeckEditScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override;
  void SetMainHeader() override;
  bool IsCachable() const override { return false; }

  // The header's back button: the changed decks are sent, then the screen pops (a failed
  // update keeps the edits and the screen).
  void OnBack();
  Scenes::DeckEdit::DeckEditController* Controller() const { return m_DeckEditController.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }
  void DoOnDestroy() override;

 private:
  void SendAndPop();

  static inline Engine::Ref<DeckEditScene> ms_Instance;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Scenes::DeckEdit::DeckEditController> m_DeckEditController;
  bool m_Leaving = false;

 public:
  LUMEVA_COMPONENT_DECLARE(DeckEditScene);
};

}  // namespace Lumeva
