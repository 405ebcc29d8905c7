/*
 * Turns a press on a footer button into a scene change that runs with a wipe. Start gives the
 * buttons in the toggle list a click handler that passes on their scene type. OnClickButton locks
 * input and prepares the wipe, whose callback unlocks input and pushes the scene for that type.
 * Push shows a short message instead when the scene has no registered screen.
 */
#include "lumeva/home/MainFooterDeckMenu.h"

#include "engine/Log.h"
#include "lumeva/home/HomeScene.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace Lumeva {

using Tarsk::SceneType;

void MainFooterDeckMenu::Initilize() {
  if (m_FooterButtonSelect) m_FooterButtonSelect->Initialized();
}

void MainFooterDeckMenu::Start() {
  if (!m_FooterButtonSelect) return;
  Engine::Ref<MainFooterDeckMenu> self(this);
  for (const auto& button : m_FooterButtonSelect->ToggleList()) {
    if (!button) continue;
    Engine::Ref<Tarsk::MainFooterButton> target = button;
    button->OnClick = System::Action<>([self, target] {
      if (self && target) self->OnClickButton(target->GetSceneType());
    });
  }
}

void MainFooterDeckMenu::Push(SceneType sceneType, std::any input) {
  if (!Tarsk::SceneRegistry::HasScreen(sceneType)) {
    Engine::Log::Message("home: the " + Tarsk::SceneName::GetSceneName(sceneType) + " screen is not built yet");
    Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, Tarsk::TextMstTable::GetText(HomeScene::kNotReadyTextId));
    return;
  }
  Tarsk::SceneController::CleanPushSceneSingle(sceneType, std::move(input));
}

void MainFooterDeckMenu::OnClickButton(SceneType sceneType) {
  Engine::Log::Message("OnClickButton " + Tarsk::SceneName::GetSceneName(sceneType));
  if (m_SubMenuDialog && m_SubMenuDialog->sceneObject()->activeInHierarchy()) m_SubMenuDialog->DialogClose();
  // Input is held until the wipe's callback runs, so a second press cannot start another change
  // meanwhile.
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<MainFooterDeckMenu> self(this);
  WipeSystem::PreparePlay(System::Action<>([self, lock, sceneType] {
    // Released before the check of self, since input would stay locked if the menu were gone by
    // then.
    Tarsk::InputManager::Unlock(lock);
    if (!self) return;
    switch (sceneType) {
      case SceneType::DeckEditScene:
        self->m_PlayVoice.Call(false, SceneType::DeckEditScene);
        return self->Push(SceneType::DeckEditScene, std::any(SceneType::DeckEditScene));
      case SceneType::MemberListScene:
        self->m_PlayVoice.Call(false, SceneType::MemberListScene);
        return self->Push(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
      case SceneType::PracticeScene:
      case SceneType::SkillPracticeScene:
      // The member list opens for these types and gets the wanted scene as its input:
      // PracticeScene pushes MemberListScene with PracticeScene.
      case SceneType::TrainingScene: return self->Push(SceneType::MemberListScene, std::any(sceneType));
      default: return;
    }
  }));
}

LUMEVA_COMPONENT_DEFINE(MainFooterDeckMenu, "Lumeva.MainFooterDeckMenu", m_FooterButtonSelect, m_SubMenuDialog);

}  // namespace Lumeva
