/*
 * Runs the card detail screen: it takes a card list from the scene input or saved data, pages
 * through it and passes the current card to the layout, the navigation and the memoria stage.
 * LoadScene wires the navigation once and then shares ReloadScene with later reloads. The screen's
 * contents are filled in the background movie's callback, which also reports that loading is done.
 * Each transition step must pass on or call its completion action, even when an optional part is
 * absent.
 */
#include "lumeva/cards/carddetail/CardDetailScene.h"

#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

using Tarsk::SceneType;

void CardDetailScene::DoOnDestroy() {
  // Cleared only if it still refers to this scene, so destroying an older one does not drop a
  // newer one's registration.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void CardDetailScene::LoadScene(bool isForward, Action onComplete) {
  Engine::Ref<CardDetailScene> self(this);
  if (m_navigation) {
    m_navigation->OnButtonTypeChaged = [self](MemberNavigation::ButtonType type) {
      if (self) self->OnNavigation(type);
    };
    m_navigation->OnShortMessage = [self](MemberNavigation::ButtonType) {
      if (self) self->ShowMessage(Tarsk::TextMstTable::GetText("Training_AwakenedMaxShortMessage"));
    };
  }
  ReloadScene(isForward, std::move(onComplete));
}

void CardDetailScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_navigation) m_navigation->CurrentButtonType(MemberNavigation::ButtonType::CardDetail);
  Engine::Ref<CardDetailScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
  // The input counts only when entering forward; otherwise the members keep their values, apart
  // from what the saved data restores next.
  if (const auto* input = std::any_cast<MyInput>(&InputData()); isForward && input) {
    m_MemberList = input->MemberList;
    m_isEnableSkill = input->SkillPracticeEnable;
    m_isEnableLevel = input->LevelPracticeEnable;
    m_isEnableEpisode = input->EpisodeEnable;
    m_isEnableRecommend = input->RecommendEnable;
    m_isEnableMovieUse = input->MovieUseEnable;
    m_isEnableSendIllustChange = input->SendIllustChangeEnable;
    m_prevTargetSceneType = input->PrevTargetSceneType;
    m_isFriend = input->IsFriend;
  }
  // Read after the input, so where both are present the saved list and return target win.
  if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    m_MemberList = save->MemberList;
    m_prevTargetSceneType = save->PrevTargetSceneType;
  }
  // SizeOf stands for "no scene given" here, and the previous scene takes its place.
  if (m_prevTargetSceneType == SceneType::SizeOf) m_prevTargetSceneType = Tarsk::SceneController::PrevSceneType();
  m_currentCardData = m_MemberList.GetCurrent();
  // Outside friend mode only the player's own cards are paged.
  std::optional<CardList> cards;
  // Without a list `cards` stays empty as an optional, which is different from a list that holds
  // no cards.
  if (const auto& list = m_MemberList.CardList()) {
    if (m_isFriend) {
      cards = list;
    } else {
      // The list exists even if the filter drops every entry. Of three cards with one sample among
      // them, two are paged.
      cards.emplace();
      for (const auto& card : *list)
        if (card && !card->IsSampleCard()) cards->push_back(card);
    }
  }
  m_CurrentMemberList = MemberListData(m_currentCardData, cards);
  // A card filtered out of its own list (a card not owned, opened outside friend mode) is
  // shown alone rather than leaving the screen without a card.
  if (!m_CurrentMemberList.GetCurrent() && m_currentCardData) m_CurrentMemberList = MemberListData(m_currentCardData, std::nullopt);
  // The shared memoria stage, when the content has one; without it the still pictures stay.
  m_memoriaController = MemoriaController::Create();
  if (MemoriaController* memoria = m_memoriaController.Get())
    memoria->OnMemoriaLoaded = [self](bool flag) {
      if (self && self->m_cardDetailLayout) self->m_cardDetailLayout->SetMemoriaLoaded(flag);
    };
  if (auto* layout = m_cardDetailLayout.Get()) {
    // Paging replaces the current card before UpdateCard, which reads it from the member. The
    // memoria is not touched here; it follows OnCardChange.
    layout->OnMoveCard = [self](CardPtr card) {
      if (!self) return;
      self->m_currentCardData = std::move(card);
      self->UpdateCard();
    };
    layout->OnCardChange = [self](CardPtr card) {
      if (self && self->m_memoriaController) self->m_memoriaController->Setup(card);
    };
  }
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // Hidden until the callback below activates it, so the layout is not seen before its card is
  // set.
  if (m_cardDetailLayout) m_cardDetailLayout->sceneObject()->SetActive(false);
  const bool animate = isForward && !MemberTransitionExtensions::IsBetweenMember(RecentSceneType(), true);
  Lumeva::CommonBgMovieScene::PlayKey("Common_Member", [self, animate, onComplete] {
    if (self) {
      if (auto* layout = self->m_cardDetailLayout.Get()) {
        layout->sceneObject()->SetActive(true);
        if (self->m_CurrentMemberList.GetCurrent()) layout->Setup(animate, self->m_CurrentMemberList, self->m_isFriend, nullptr);
      }
      self->UpdateCard();
      if (self->m_memoriaController && self->m_currentCardData) self->m_memoriaController->Setup(self->m_currentCardData);
    }
    // Called outside the `self` check, so loading completes even if the screen has gone in the
    // meantime.
    onComplete.Call();
  }, !Lumeva::WipeSystem::IsActive());
}

void CardDetailScene::UpdateCard() {
  // A missing card is treated like a sample, which also hides the navigation.
  const bool sample = !m_currentCardData || m_currentCardData->IsSampleCard();
  // A card the player does not own turns the growth tabs off for the rest of the screen's life.
  if (sample) {
    m_isEnableSkill = m_isEnableLevel = m_isEnableEpisode = m_isEnableRecommend = m_isEnableMovieUse = m_isEnableSendIllustChange = false;
  }
  if (m_navigation) {
    // One of the two growth flags is enough: level off and skill on still shows the navigation for
    // an owned card.
    m_navigation->sceneObject()->SetActive(!sample && (m_isEnableLevel || m_isEnableSkill));
    m_navigation->UpdateCardData(m_currentCardData.get());
  }
  if (m_cardGet) m_cardGet->Setup(m_currentCardData);
}

void CardDetailScene::OnNavigation(MemberNavigation::ButtonType type) {
  // Hands over the list as it was received, not m_CurrentMemberList, so the target also gets the
  // entries that paging filtered out.
  MemberNavigation::Jump(type, m_currentCardData, m_MemberList.CardList(), m_prevTargetSceneType);
}

void CardDetailScene::ShowMessage(const std::string& text) {
  m_ShownMessages.push_back(text);
  Tarsk::ShellPorts::ShowShortMessage(m_ShortMessageDialog, text);
}

void CardDetailScene::OnBack() {
  // Checked first, so coming from the gacha result returns there whatever the growth flags and
  // return target say.
  if (Tarsk::SceneController::PrevSceneType() == SceneType::GachaResultScene) return PopScene();
  // The jump back to the target needs that scene to be stashed still; if it is not, the plain pop
  // at the end is used.
  if ((m_isEnableLevel || m_isEnableSkill) && Tarsk::SceneController::IsExistStashSceneType(m_prevTargetSceneType)) {
    // The input stays empty unless the target is the member list, which is given the current card,
    // including one reached by paging.
    std::any input;
    if (m_prevTargetSceneType == SceneType::MemberListScene)
      input = MemberListSceneInput::CreateMyInputWithCardData(SceneType::CardDetailScene, m_currentCardData);
    return PopToFirstSceneSingle(m_prevTargetSceneType, std::move(input));
  }
  PopScene();
}

void CardDetailScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "CardDetail", true, true, false, false, SceneType::SizeOf);
}

void CardDetailScene::EnterScene(bool isForward, Action onComplete) {
  if (m_cardDetailLayout) m_cardDetailLayout->ArrowAniamtion(isForward);
  // Without a tween the completion is called at once, as nothing else would report the end of this
  // step.
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

void CardDetailScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // The header and the wipe finish independently, so they share a counter: it goes from 2 to 1 on
  // the first and to 0 on the second, and only then does the step complete, in whichever order
  // they end.
  auto left = std::make_shared<int>(2);
  auto part = [left, onComplete] {
    if (--*left == 0) onComplete.Call();
  };
  Tarsk::MainHeader::PlayEnter(isForward, part);
  Lumeva::WipeSystem::Play(part);
}

void CardDetailScene::PreExitScene(bool isForward, Action onComplete) {
  // Removed before the header's exit is played, so a back press during it no longer reaches
  // OnBack. ReloadScene sets the action again.
  Tarsk::MainHeader::ClearBackButtonAction();
  MemberTransitionExtensions::PlayHeaderExit(isForward, std::move(onComplete));
}

void CardDetailScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(CardDetailScene, "Lumeva.CardDetailScene", m_MenuTween, m_cardDetailLayout, m_navigation, m_cardGet);

}  // namespace Lumeva
