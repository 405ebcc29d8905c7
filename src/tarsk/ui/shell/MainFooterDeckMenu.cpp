/*
 * Turns a tap in the small member menu into one scene push. Start resolves the buttons' scene
 * types and wires each button to OnClickButton, which locks input, prepares the wipe and does the
 * rest in its callback: unlock, close the menu, choose scene and input, push. The callback may run
 * after the menu is destroyed, so it holds a Ref and checks it.
 */
#include "tarsk/ui/shell/MainFooterDeckMenu.h"

#include "engine/Log.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"

namespace Lumeva {

using Tarsk::SceneType;

void MainFooterDeckMenu::Initilize() {
  if (m_FooterButtonSelect) m_FooterButtonSelect->Initialized();
}

void MainFooterDeckMenu::Close() {
  if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

void MainFooterDeckMenu::Start() {
  Engine::Ref<MainFooterDeckMenu> self(this);
  if (m_CloseButton) m_CloseButton->SetOnClick(System::Action<>([self] {
    if (self) self->Close();
  }));
  // The close button is wired before this return, so the menu can be closed even without a button
  // group.
  if (!m_FooterButtonSelect) return;
  // The scene's binding of the buttons' scene types.
  Initilize();
  for (const auto& button : m_FooterButtonSelect->ToggleList()) {
    if (!button) continue;
    Engine::Ref<Tarsk::MainFooterButton> target = button;
    button->OnClick = System::Action<>([self, target] {
      if (self && target) self->OnClickButton(target->GetSceneType());
    });
  }
}

void MainFooterDeckMenu::Push(SceneType sceneType, std::any input) {
  Tarsk::SceneController::CleanPushSceneSingle(sceneType, std::move(input));
}

void MainFooterDeckMenu::OnClickButton(SceneType sceneType) {
  Engine::Log::Message("OnClickButton " + Tarsk::SceneName::GetSceneName(sceneType));
  if (m_SubMenuDialog && m_SubMenuDialog->sceneObject()->activeInHierarchy()) m_SubMenuDialog->DialogClose();
  Engine::Ref<MainFooterDeckMenu> menu(this);
  auto lock = Tarsk::InputManager::Lock(this);
  WipeSystem::PreparePlay(System::Action<>([self = menu, lock, sceneType] {
    // Unlocking comes before the check of self; if the menu is gone, input must still be freed.
    Tarsk::InputManager::Unlock(lock);
    if (!self) return;
    // Closes first, because each case below returns directly.
    self->Close();
    switch (sceneType) {
      case SceneType::DeckEditScene:
        self->m_PlayVoice.Call(false, SceneType::DeckEditScene);
        return self->Push(SceneType::DeckEditScene, std::any(SceneType::DeckEditScene));
      // The member list (which builds on the shell) takes the screen a chosen member opens as
      // its input, without a recommended card.
      case SceneType::MemberListScene:
        self->m_PlayVoice.Call(false, SceneType::MemberListScene);
        return self->Push(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
      case SceneType::PracticeScene:
      case SceneType::SkillPracticeScene:
      // These three all open the member list and differ only in its input: a tap on TrainingScene
      // pushes MemberListScene with TrainingScene as the screen to go on to.
      case SceneType::TrainingScene: return self->Push(SceneType::MemberListScene, std::any(sceneType));
      default: return;
    }
  }));
}

LUMEVA_COMPONENT_DEFINE(MainFooterDeckMenu, "Lumeva.MainFooterDeckMenu", m_FooterButtonSelect, m_SubMenuDialog, m_CloseButton);

}  // namespace Lumeva
