#pragma once
// The profile's card selection as an overlay of its own, in the micro scene
// ProfileCardSelectScene: loaded under an input lock the first time and reused while it stays
// loaded; the opener unloads it. The header names it, and its back button leaves it.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/book/ProfileCardSelectView.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class ProfileCardSelectScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  using OnCardClick = ProfileCardSelect::ProfileCardSelectController::OnCardClick;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::ProfileCardSelectScene; }

  // Shows the cards with `cardId` in the look `cardEvolve` selected; a tap reports through
  // `onCardClick`, the header's back button runs `onComplete`. Nothing is shown when the
  // scene could not be loaded.
  static void Open(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick, Action onComplete);
  // Plays the header's exit and hides the overlay; unloading it is the opener's task.
  static void Close();
  static ProfileCardSelectScene* Instance();

  void OpenView(std::uint32_t cardId, bool cardEvolve, OnCardClick onCardClick, Action onComplete);
  ProfileCardSelect::ProfileCardSelectController* Controller() const { return m_controller.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate;
  Engine::Ref<ProfileCardSelect::ProfileCardSelectController> m_controller;

 public:
  LUMEVA_COMPONENT_DECLARE(ProfileCardSelectScene);
};

}  // namespace Lumeva
