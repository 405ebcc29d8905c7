/*
 * Runs the member list and the page of a single member as scenes on a stack. On reload each makes
 * its contents from a template, poses the menu tween and gives the controller its callbacks; the
 * enter and exit steps play the tween, and the post-enter step sets the header and opens the wipe.
 * The list passes the chosen member on as input, while the page follows the current member of a
 * ring that is reached through static calls.
 */
#include "lumeva/book/BookScenes.h"

#include "engine/SceneObject.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/boot/ResetScene.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Scripts::MemberIllustrate::MemberIllustrateCharaTopRing;
using Scripts::MemberIllustrate::MemberIllustrateTargetGroupSetting;

namespace {
// The screen's contents, made once under the scene from its template.
template <class C>
C* BookSceneContent(Engine::Ref<C>& held, const Engine::Ref<Engine::SceneTemplate>& content, Engine::Transform* parent) {
  // Later reloads reuse the held contents. Without a template the result is null, which the
  // callers have to check.
  if (!held && content) held = content->Instantiate(parent)->template GetComponent<C>();
  return held.Get();
}
// The menu tween of the screen's contents, put in its start pose.
Tarsk::MenuTween* BookSceneMenu(Engine::Ref<Tarsk::MenuTween>& held, Fenlow::FenlowBehaviour* content, bool isForward) {
  if (!held && content) held = content->GetComponent<Tarsk::MenuTween>();
  // The tween is looked up once but posed on every reload, as the direction may differ each time.
  if (held) held->Prepare(isForward);
  return held.Get();
}
// Header of the book's screens: the user status and menu only while the game is playable.
void BookSceneHeader(const char* titleId) {
  const bool playable = LumevaGameUtil::IsGamePlayable();
  Tarsk::MainHeader::SetupByTitleId(true, titleId, playable, playable, false, false, Tarsk::SceneType::SizeOf);
  // Comes after the set-up so that a closed game overrides the menu flag passed there.
  if (LumevaGameUtil::IsGameClosed()) Tarsk::MainHeader::SetMenuButtonActive(false);
}
}  // namespace

void MemberIllustrateListScene::ReloadScene(bool isForward, Action onComplete) {
  auto* controller = BookSceneContent(m_Controller, m_ContentTemplate, transform());
  Tarsk::BAND_CATEGORY first = Tarsk::BAND_CATEGORY::TRUV;
  // Only a return to the list restores the saved group. The pointer form of any_cast gives null
  // for an empty or different value, and then TRUV stays.
  if (!isForward)
    if (const auto* save = std::any_cast<MySave>(&SaveData())) first = save->Category;
  m_MySave.Category = first;
  BookSceneMenu(m_MenuTween, controller, isForward);
  if (controller) {
    controller->Create(first, MemberIllustrateTargetGroupSetting::Default());
    controller->RequestNextScene = [this](const Tarsk::MstPtr<Tarsk::CharacterMst>& member) { OnNextScene(member); };
    controller->ContentsReadyAnimation();
  }
  onComplete.Call();
}

void MemberIllustrateListScene::EnterScene(bool isForward, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  if (m_Controller) m_Controller->ArrowAnimation();
  // Without a tween the step must report completion itself; otherwise the callback is handed over
  // to the tween.
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Enter(isForward, std::move(onComplete));
}

void MemberIllustrateListScene::ExitScene(bool isForward, Action onComplete) {
  if (!m_MenuTween) return onComplete.Call();
  m_MenuTween->Exit(isForward, std::move(onComplete));
}

void MemberIllustrateListScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  // The wipe the leaving screen prepared opens, then the header and the members come in.
  Engine::Ref<MemberIllustrateListScene> self(this);
  WipeSystem::Play(Action([self, onComplete] {
    Tarsk::MainHeader::PlayEnter(true, nullptr);
    // The scene may be gone by the time the wipe calls back, so the reference is tested first, and
    // completion is reported in either case.
    if (!self || !self->m_Controller) return onComplete.Call();
    self->m_Controller->ContentsInAnimation(onComplete);
  }));
}

void MemberIllustrateListScene::SetMainHeader() {
  BookSceneHeader("MemberIllustrateList");
  Engine::Ref<MemberIllustrateListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    // Input stays locked while the wipe runs, so a second press cannot start another return. The
    // callback unlocks before it tests the scene, which releases the lock even when the scene is
    // gone.
    auto lock = Tarsk::InputManager::Lock();
    WipeSystem::PreparePlay(Action([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      // When the game is not playable, going back restarts the application instead of returning to
      // the scene below.
      if (!LumevaGameUtil::IsGamePlayable()) return ResetScene::ResetApplication();
      if (self) self->PopScene();
    }));
  }));
}

void MemberIllustrateListScene::OnNextScene(const Tarsk::MstPtr<Tarsk::CharacterMst>& member) {
  if (!member) return;
  // The page reads its input only while the ring has no node, so the clear has to come before the
  // push.
  MemberIllustrateCharaTopScene::ClearCharacterNode();
  // Saves the chosen member's group, so that the list reopens on it when the player comes back.
  m_MySave.Category = member->Category();
  PushSceneAdditive(Tarsk::SceneType::MemberIllustrateCharaTopScene, MemberIllustrateCharaTopScene::CreateMyInput(member));
}

void MemberIllustrateListScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  onComplete.Call();
}

void MemberIllustrateCharaTopScene::ReloadScene(bool isForward, Action onComplete) {
  auto* controller = BookSceneContent(m_Controller, m_ContentTemplate, transform());
  // With a node present the ring already knows the member, so input and save are left unread.
  // Otherwise the save is read after the input and wins when both hold a member.
  if (!MemberIllustrateCharaTopRing::HasNode()) {
    if (const auto* input = std::any_cast<MyInput>(&InputData()); input && input->CharaMst) m_CharacterMst = input->CharaMst;
    if (const auto* save = std::any_cast<MySave>(&SaveData()); save && save->CharaMst) m_CharacterMst = save->CharaMst;
  }
  BookSceneMenu(m_MenuTween, controller, isForward);
  // Must come before Current() is read below, which supplies the member the page is filled with.
  if (!MemberIllustrateCharaTopRing::HasNode()) MemberIllustrateCharaTopRing::Open(m_CharacterMst);
  if (!controller) return onComplete.Call();
  // The handlers capture nothing: the ring does the walk and returns its result to the controller.
  controller->OnClickNext = [] { return MemberIllustrateCharaTopRing::ChangeCharacter(true, MemberIllustrateTargetGroupSetting::Default()); };
  controller->OnClickPrev = [] { return MemberIllustrateCharaTopRing::ChangeCharacter(false, MemberIllustrateTargetGroupSetting::Default()); };
  // The scene stack waits until the member's tabs are filled and her pictures have reported.
  controller->Initialize(MemberIllustrateCharaTopRing::Current(), std::move(onComplete));
}

// The page's menu comes in and goes out without holding the scene stack.
void MemberIllustrateCharaTopScene::EnterScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->Enter(isForward, nullptr);
  onComplete.Call();
}

void MemberIllustrateCharaTopScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween) m_MenuTween->Exit(isForward, nullptr);
  onComplete.Call();
}

void MemberIllustrateCharaTopScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  // The wipe opens, then the header and the contents come in.
  Engine::Ref<MemberIllustrateCharaTopScene> self(this);
  WipeSystem::Play(Action([self, onComplete] {
    Tarsk::MainHeader::PlayEnter(true, nullptr);
    if (self && self->m_Controller) self->m_Controller->ContentsAnimation(0);
    onComplete.Call();
  }));
}

void MemberIllustrateCharaTopScene::SetMainHeader() {
  BookSceneHeader("MemberCharaTop");
  Engine::Ref<MemberIllustrateCharaTopScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, Action([self] {
    // Pops at once, without the input lock, the wipe or the playable check of the list's back
    // button.
    if (self) self->PopScene();
  }));
}

void MemberIllustrateCharaTopScene::PreExitScene(bool isForward, Action onComplete) {
  // Clears the action before the header plays out, so it no longer refers to the scene being left.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(MemberIllustrateListScene, "Lumeva.MemberIllustrateListScene", m_ContentTemplate);
LUMEVA_COMPONENT_DEFINE(MemberIllustrateCharaTopScene, "Lumeva.MemberIllustrateCharaTopScene", m_ContentTemplate);

}  // namespace Lumeva
