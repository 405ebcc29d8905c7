/*
 * Runs the owned-card screen, which leads on to card detail, practice, skill practice or training
 * according to the mode held in m_PrevSceneType. Entry goes in stages: ReloadScene restores mode,
 * sort and icon size and builds the grid, EnterScene plays the transition, and PostEnterScene sets
 * up the header and lets the grid items enter. Changes of sort, order or icon size go back through
 * SetCharaList, which refills m_cardDataList, m_TrainingList and the scroll m_memberListScroll
 * currently points at. A tap passes one of those lists to the next scene, and leaving records
 * which cards count as viewed.
 */
#include "lumeva/cards/memberlist/MemberListScene.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "lumeva/cards/SortMenuButtons.h"
#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

using Scenes::MemberList::MemberListScroll;

namespace {

// The modes a tap can lead to. The same test decides whether a mode change is accepted and whether
// the header stays up on exit.
bool IsCardScreen(Tarsk::SceneType type) {
  return type == Tarsk::SceneType::CardDetailScene || type == Tarsk::SceneType::PracticeScene || type == Tarsk::SceneType::SkillPracticeScene ||
         type == Tarsk::SceneType::TrainingScene;
}

// Calls `onComplete` once every one of `count` parts has called its continuation.
std::function<System::Action<>()> Join(int count, System::Action<> onComplete) {
  // The counter is shared by the continuations, so they may finish in any order. `count` must
  // match the continuations really called: with 3 expected and 2 called it stops at 1 and
  // onComplete never runs.
  auto left = std::make_shared<int>(count);
  return [left, onComplete] {
    return System::Action<>([left, onComplete] {
      if (--*left == 0) onComplete.Call();
    });
  };
}

}  // namespace

void MemberListScene::DoOnDestroy() {
  // Cleared only while it still points here, so destroying an old scene leaves a newer one
  // registered.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void MemberListScene::BindControls() {
  // A second load must not make another sort dialog.
  if (m_ControlsBound) return;
  m_ControlsBound = true;
  MakeSortDialog(m_memberSortController.Get(), m_SortDialogTemplate.Get(), m_DialogRoot.Get(), transform());
  // The handlers can outlive the scene, so they hold a Ref and test it before each use.
  Engine::Ref<MemberListScene> self(this);
  if (m_memberSortMenu) {
    m_memberSortMenu->OnButtunOnClick = [self](MemberSortMenu::ButtonType type) {
      if (self) self->OnSortMenuButton(type);
    };
    m_memberSortMenu->OnSortDropDown = [self](int index) {
      if (self && self->m_memberSortController) self->m_memberSortController->SaveSortData(index);
    };
  }
  if (m_memberListNavigation)
    m_memberListNavigation->OnSceneTypeChaged = [self](Tarsk::SceneType type) {
      if (self) self->OnChangeMode(type);
    };
  if (m_sizeChange)
    m_sizeChange->OnClickChange = [self] {
      if (self) self->OpenSizeChangeDialog();
    };
}

void MemberListScene::LoadScene(bool isForward, Action onComplete) {
  // Comes first so the sort dialog and the handlers exist before ReloadScene initialises the
  // controller they work with.
  BindControls();
  ReloadScene(isForward, std::move(onComplete));
}

void MemberListScene::OnSortMenuButton(MemberSortMenu::ButtonType type) {
  HandleSortMenuButton(type, m_memberSortController.Get(), m_memberSortMenu.Get(), m_isAscendingOrder, [this](bool ascending) {
    // Changes the record in memory; PreExitScene writes it out with Save(), and ReloadScene reads
    // the order back from it.
    Tarsk::MngSaveData::OptionSaveData().MemberSort().IsAscendingOrder(ascending);
    SetCharaList(false);
  });
}

void MemberListScene::OnChangeMode(Tarsk::SceneType sceneType) {
  if (!IsCardScreen(sceneType)) return;
  // ReloadScene(true) takes the mode from the input, so the new input must be in place before
  // Reenter.
  SetInputData(CreateMyInput(sceneType));
  Reenter(nullptr);
}

// Replays load, enter and post-enter on the living scene, without an exit. If the scene goes away
// between stages, onComplete is still called so the caller isn't left waiting.
void MemberListScene::Reenter(Action onComplete) {
  Engine::Ref<MemberListScene> self(this);
  ReloadScene(true, [self, onComplete] {
    if (!self) return onComplete.Call();
    self->EnterScene(false, [self, onComplete] {
      if (!self) return onComplete.Call();
      self->PostEnterScene(true, onComplete);
    });
  });
}

void MemberListScene::ReloadScene(bool isForward, Action onComplete) {
  const auto input = MyInput::From(InputData());
  // With neither an input nor, on the way back, a MySave to read, mode and card keep their present
  // values.
  if (isForward) {
    if (input) {
      m_PrevSceneType = input->SceneType;
      m_currentCardData = input->RecommendCardData;
    }
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    // A card screen going back names the card it ended on; else the one last tapped.
    if (input) {
      m_PrevSceneType = input->SceneType;
      m_currentCardData = input->RecommendCardData;
    } else {
      m_PrevSceneType = save->SceneType;
      m_currentCardData = save->RecommendCardData;
    }
  }
  if (m_memberListNavigation) m_memberListNavigation->CurrentSceneType(m_PrevSceneType);
  // m_EventData keeps the event for as long as the list shows it, since the controller and the
  // grid receive only a bare pointer.
  m_EventData = Tarsk::MngEventData::FindInSessionEventData();
  m_ShowEventBonus = m_EventData && Tarsk::EventTypeExtensions::IsEventBonusShown(m_EventData->EventType());
  if (MemberSortController* controller = m_memberSortController.Get()) {
    controller->Init(m_EventData.get());
    controller->LoadSortSaveData();
    Engine::Ref<MemberListScene> self(this);
    controller->OnChangeSort = [self] {
      if (!self || !self->m_memberSortController) return;
      // SetCharaList sorts by m_SortType, so the new type has to be copied before the rebuild.
      self->m_SortType = self->m_memberSortController->SelectSortType();
      self->SetCharaList(false);
    };
    if (m_memberSortMenu) m_memberSortMenu->SetUp(controller->GetSortTypeNameArray(), controller->GetNowSortTypeName());
  }
  auto& record = Tarsk::MngSaveData::OptionSaveData().MemberSort();
  m_isAscendingOrder = record.IsAscendingOrder();
  m_SortType = m_memberSortController ? m_memberSortController->getValidSortType(static_cast<MemberSortController::SortType>(record.SelectSortType()))
                                      : MemberSortController::SortType::Rarity;
  // Must precede SetCharaList, which fills only the scroll chosen here.
  ChangeScroll(Tarsk::MngSaveData::DialogSaveData().MemberListThumbnailSizeIndex() == 0);
  // Both are emptied because only the active one is rebuilt; the hidden one would otherwise keep
  // items of an earlier list.
  for (auto* scroll : {m_memberListScrollSmall.Get(), m_memberListScrollLarge.Get()})
    if (scroll) scroll->Clear();
  // The grid builds its items a frame later; the screen enters once they are there, so their
  // entry finds them.
  auto part = Join(3, std::move(onComplete));
  SetCharaList(true, part());
  Lumeva::CommonBgMovieScene::PlayKey("Common_Member", part(), false);
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  m_isAllViewSave = true;
  if (m_AnimatorPlayer) {
    // State 0 is started and then held until PostEnterScene resumes it. If it was already playing,
    // it runs on without the pause.
    const bool entering = m_AnimatorPlayer->IsSamePlayingStateIndex(0);
    m_AnimatorPlayer->Play(0);
    if (!entering) m_AnimatorPlayer->Pause();
  }
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  // The third part stands for this method itself: even if the grid and the movie finish at once,
  // onComplete waits until everything above has run.
  part().Call();
}

// Rebuilds both card lists and the active grid from the owned cards. isEnter is true only for a
// scene load; a re-sort or size change passes false.
void MemberListScene::SetCharaList(bool isEnter, Action onBuilt) {
  MemberSortController* controller = m_memberSortController.Get();
  CardList owned;
  for (const auto& card : Tarsk::MngCardData::CardDataList()) owned.push_back(card);
  // Null unless the event shows a bonus, so the sort gets no event in that case.
  const Tarsk::EventData* event = m_ShowEventBonus ? m_EventData.get() : nullptr;
  CardList sorted = controller ? controller->GetSortCardDataList(owned, m_SortType, m_isAscendingOrder, nullptr, 0, event, 0,
                                                                 Tarsk::CARD_TYPE::NONE)
                               : owned;
  const bool training = m_PrevSceneType == Tarsk::SceneType::TrainingScene;
  if (training) {
    CardList shown;
    for (const auto& card : sorted)
      if (!card->IsMaxEvolved() && card->IsTrainable()) shown.push_back(card);
    // Moves cards ready for training to the front while keeping the sort order within each group:
    // A, B ready, C, D ready becomes B, D, A, C.
    std::stable_partition(shown.begin(), shown.end(), [](const CardPtr& c) { return c->IsReadyTraining(); });
    m_cardDataList = std::move(shown);
  } else {
    // Copied, not moved, because `sorted` is still needed for m_TrainingList below.
    m_cardDataList = sorted;
  }
  // Training gets every card that passed the filter, not only the ones shown.
  m_TrainingList = std::move(sorted);
  // Index of the card to return to, matched by id; -1 when there is none or the filter dropped it.
  int focus = -1;
  if (m_currentCardData) {
    for (std::size_t i = 0; i < m_cardDataList.size(); ++i) {
      if (m_cardDataList[i]->CardId() == m_currentCardData->CardId()) {
        focus = static_cast<int>(i);
        break;
      }
    }
  }
  // The focus serves one build only. After a return to the card at index 7, the next re-sort finds
  // no card, gets -1 and resets the scroll position.
  m_currentCardData = nullptr;
  m_LastFocusIndex = focus;
  if (MemberListScroll* scroll = m_memberListScroll.Get()) {
    scroll->SetEmptyDataText(Tarsk::TextMstTable::GetText(training ? "Training_EmptyChara" : "MemberList_EmptyText"));
    if (Tarsk::TextMeshUI* empty = scroll->EmptyDataText()) empty->sceneObject()->SetActive(m_cardDataList.empty());
    Engine::Ref<MemberListScene> self(this);
    Engine::Ref<MemberListScroll> scrollRef(scroll);
    const auto open = System::Action<CardPtr>([self](CardPtr card) {
      if (self) self->OnClickCard(card);
    });
    // Tap and long press share one handler, so both open the card.
    scroll->Create(m_cardDataList, controller, focus, false, m_PrevSceneType == Tarsk::SceneType::CardDetailScene, isEnter, training,
                   m_EventData.get(), m_ShowEventBonus, open, open, [scrollRef, focus, onBuilt] {
                     if (scrollRef && focus == -1) scrollRef->SetVerticalNormalizedPosition(1.0f);
                     onBuilt.Call();
                   });
  } else {
    // Without a grid the part must still be reported, or the load would never complete.
    onBuilt.Call();
  }
  if (m_memberSortMenu && controller) m_memberSortMenu->SetSortButton(controller->CheckDefaultFilter());
}

void MemberListScene::OnClickCard(const CardPtr& card) {
  if (!card || !IsCardScreen(m_PrevSceneType)) return;
  Tarsk::MngCardData::SaveViewCardId(card->CardId());
  Tarsk::MngSaveData::CardSaveData().Save();
  // Opening a card marks just that one as viewed; this stops ExitScene from marking the whole
  // list. ReloadScene sets the flag again.
  m_isAllViewSave = false;
  m_currentCardData = card;
  std::any input;
  switch (m_PrevSceneType) {
    case Tarsk::SceneType::CardDetailScene:
      input = CardDetailSceneInput::CreateMyInputWithUseButton(card, m_cardDataList, true, true, true, true, true, true,
                                                               Tarsk::SceneType::MemberListScene, false);
      break;
    case Tarsk::SceneType::PracticeScene:
    case Tarsk::SceneType::SkillPracticeScene:
      input = PracticeSceneInput::CreateInput(card, m_cardDataList, Tarsk::SceneType::MemberListScene);
      break;
    case Tarsk::SceneType::TrainingScene:
      // Uses m_TrainingList, which also holds the cards the training grid leaves out, unlike the
      // other modes.
      input = TrainingSceneInput::CreateInput(Tarsk::SceneType::MemberListScene, card, m_TrainingList, Tarsk::SceneType::MemberListScene);
      break;
    default: return;
  }
  PushSceneAdditive(m_PrevSceneType, std::move(input));
}

void MemberListScene::OpenSizeChangeDialog() {
  // Made on first use and reused afterwards; without a template nothing opens.
  if (!m_sizeChangeDialog && m_SizeDialogTemplate) {
    Engine::SceneObject* made = m_SizeDialogTemplate->Instantiate(m_DialogRoot ? m_DialogRoot.Get() : transform());
    m_sizeChangeDialog = made->GetComponent<MemberList::MemberListSizeChangeDialog>();
  }
  if (!m_sizeChangeDialog) return;
  const bool small = Tarsk::MngSaveData::DialogSaveData().MemberListThumbnailSizeIndex() == 0;
  Engine::Ref<MemberListScene> self(this);
  // The first listed card serves as the sample, or null when the list is empty.
  m_sizeChangeDialog->Open(m_cardDataList.empty() ? nullptr : m_cardDataList.front(), small, [self](std::uint32_t index) {
    if (!self) return;
    // Index 1 gives ChangeScroll(false), the large grid. The switch comes before SetCharaList so
    // that the newly shown grid is the one filled.
    self->ChangeScroll(index == 0);
    self->SetCharaList(false);
    Tarsk::MngSaveData::DialogSaveData().MemberListThumbnailSizeIndex(index);
    Tarsk::MngSaveData::DialogSaveData().Save();
    if (self->m_sizeChangeDialog) self->m_sizeChangeDialog->Close();
  });
}

void MemberListScene::ChangeScroll(bool small) {
  if (m_sizeChange) m_sizeChange->Setup(small);
  m_memberListScroll = small ? m_memberListScrollSmall : m_memberListScrollLarge;
  if (m_memberListScrollSmall) m_memberListScrollSmall->sceneObject()->SetActive(small);
  if (m_memberListScrollLarge) m_memberListScrollLarge->sceneObject()->SetActive(!small);
}

void MemberListScene::EnterScene(bool isForward, Action onComplete) {
  const bool fade = !Lumeva::WipeSystem::IsActive();
  // The count follows the branches below: menu and wipe make 2, and the fade, used only when no
  // wipe is active, makes 3.
  auto part = Join(fade ? 3 : 2, std::move(onComplete));
  if (fade) Tarsk::Fade::FadeIn(part());
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, part());
  else
    part().Call();
  Lumeva::WipeSystem::Play(part());
}

void MemberListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "MemberList", true, true, false, false, Tarsk::SceneType::SizeOf);
  Tarsk::MainHeader::PlayEnter(true, nullptr);
}

void MemberListScene::OnBack() {
  if (Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::GachaResultScene) return PopScene();
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<MemberListScene> self(this);
  Lumeva::WipeSystem::PreparePlay([self, lock] {
    // Unlocks before testing the scene, so input comes back even if the scene is gone by then.
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PopScene();
  });
}

void MemberListScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  if (m_AnimatorPlayer) m_AnimatorPlayer->Resume();
  Engine::Ref<MemberListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
  if (m_memberListScroll)
    m_memberListScroll->EnterListItem(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

void MemberListScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MngSaveData::OptionSaveData().Save();
  Tarsk::MainHeader::ClearBackButtonAction();
  const Tarsk::SceneType top = Tarsk::SceneController::TopSceneType();
  // The header stays in place when the scene on top is a card screen or this list, and plays its
  // exit otherwise.
  if (IsCardScreen(top) || top == Tarsk::SceneType::MemberListScene)
    onComplete.Call();
  else
    Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
  if (m_AnimatorPlayer) m_AnimatorPlayer->Play(1);
}

void MemberListScene::ExitScene(bool isForward, Action onComplete) {
  // Still true when no card was opened since the last load; the whole shown list then counts as
  // viewed.
  if (m_isAllViewSave) {
    for (const auto& card : m_cardDataList) Tarsk::MngCardData::SaveViewCardId(card->CardId());
    Tarsk::MngSaveData::CardSaveData().Save();
  }
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(MemberListScene, "Lumeva.MemberListScene", m_MenuTween, m_memberListScrollSmall, m_memberListScrollLarge,
                        m_memberSortController, m_memberListNavigation, m_memberSortMenu, m_sizeChange, m_AnimatorPlayer,
                        m_SortDialogTemplate, m_SizeDialogTemplate, m_DialogRoot);

}  // namespace Lumeva
