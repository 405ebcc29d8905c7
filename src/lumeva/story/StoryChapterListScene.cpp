/*
 * Runs the story screen of one group, which moves between a chapter list and the part list of a
 * chosen story and starts a part in the adventure scene. A stack of view states, m_Transition,
 * decides which of the two controllers is current; loading, opening, closing and the back button
 * all go through it. Entering turns the input or saved record into a consistent group, tab, story
 * and part, sets up both controllers and loads the current one. Playing a part stores it in
 * m_MySave, and the return reports it as read, then announces rewards and may ask for a store
 * review. Longer changes are built as task steps, each of which must call its done action.
 */
#include "lumeva/story/StoryChapterListScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/scene/SceneObjectExtensions.h"
#include "lumeva/adventure/AdventureScene.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/download/DownloadContentsScene.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/storereview/StoreReviewManager.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/download/DownloadConfirm.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva {

using Tarsk::ChapterType;
using Task = Fenlow::TaskSequence::Task;

namespace {

// Wraps a body as a task. The body receives the action that ends the task and has to call it on
// every path, early returns included.
Task StoryChapterTask(System::Action<System::Action<>> body) { return Task(std::move(body)); }

}  // namespace

void StoryChapterListScene::DoOnDestroy() { m_Transition.clear(); }

void StoryChapterListScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "StoryMainTop", true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<StoryChapterListScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->Back();
  });
}

void StoryChapterListScene::Back() {
  // With a single state on the stack there is no earlier view to return to, so the scene itself is
  // left.
  if (!PopViewState()) PopScene();
}

// An empty stack counts as the chapter list. The answer changes with each push or pop, so callers
// that need the old controller must fetch it beforehand.
Story::IStoryListController* StoryChapterListScene::CurrentController() {
  if (m_Transition.empty() || m_Transition.back() == ViewState::Chapter) return m_ChapterController.Get();
  if (m_Transition.back() == ViewState::Section) return m_StoryController.Get();
  return nullptr;
}

// Replaces the top state, so the number of steps back stays the same unless the stack was empty.
void StoryChapterListScene::ChangeState(ViewState state) {
  if (m_Transition.empty()) m_Transition.push_back(state);
  else m_Transition.back() = state;
}

// Runs the steps one after another between an input lock and its release.
void StoryChapterListScene::RunBetweenLocks(const char* name, std::vector<Task> steps) {
  (void)name;
  // The lock is released in the callback that follows the last step. A step that does not call its
  // done action would leave the input locked.
  auto lock = Tarsk::InputManager::Lock(this);
  Fenlow::StepTask sequence;
  for (auto& step : steps) sequence.Push(std::move(step));
  sequence.Process([lock] { Tarsk::InputManager::Unlock(lock); });
}

// The content's re-open (or re-sign) animation beside `step`, as one task that ends when both have.
Task StoryChapterListScene::BesideContent(bool reopen, Task step) {
  Engine::Ref<StoryChapterListScene> self(this);
  return StoryChapterTask([self, reopen, step](System::Action<> done) {
    // If the scene is gone, the whole task ends here and `step` is not run.
    if (!self) return done.Call();
    Fenlow::ParallelTask parallel;
    parallel.Push(StoryChapterTask([self, reopen](System::Action<> d) {
      if (!self || !self->m_InOutAnimator) return d.Call();
      // The flag picks the direction of the content animation: true brings the content back, false
      // sends it away.
      if (reopen) self->m_InOutAnimator->PlayReOpen(d);
      else self->m_InOutAnimator->PlayReSign(d);
    }));
    parallel.Push(step);
    parallel.Process(done);
  });
}

// Goes one view back and reports whether it could. From Chapter, Section it closes the part list,
// shows the tabs and reopens the chapter list. The stack changes at once, while the animations run
// afterwards.
bool StoryChapterListScene::PopViewState() {
  if (m_Transition.size() < 2) return false;
  // Fetched before the pop, because afterwards CurrentController answers with the view being
  // returned to.
  Story::IStoryListController* leaving = CurrentController();
  m_Transition.pop_back();
  const ViewState now = m_Transition.empty() ? ViewState::Chapter : m_Transition.back();
  Engine::Ref<StoryChapterListScene> self(this);
  auto both = [this](bool reopen, Story::IStoryListController* controller) {
    return BesideContent(reopen, StoryChapterTask([reopen, controller](System::Action<> d) {
                           if (!controller) return d.Call();
                           if (reopen) controller->ReOpen(d);
                           else controller->Close(d);
                         }));
  };
  // The braces are evaluated after the pop, so the last entry already holds the controller of the
  // uncovered view. The tabs are switched between the two animations, when the old content has
  // gone and the new has not yet appeared.
  RunBetweenLocks("PopViewState", {both(false, leaving), StoryChapterTask([self, now](System::Action<> done) {
                                     if (self) self->SetActiveChapterTab(now != ViewState::Section);
                                     done.Call();
                                   }),
                                   both(true, CurrentController())});
  return true;
}

void StoryChapterListScene::SetActiveIndexTab(int index, bool isActive, int spriteIndex) {
  if (!m_ChapterTab) return;
  auto* tab = m_ChapterTab->GetTab(index);
  if (!tab) return;
  tab->sceneObject()->SetActive(isActive);
  // A hidden tab keeps its sprite. For a shown tab, an index outside m_TabSprite sets no sprite
  // instead of reading past the end.
  if (isActive)
    tab->SetSprite(spriteIndex >= 0 && spriteIndex < static_cast<int>(m_TabSprite.size()) ? m_TabSprite[spriteIndex].Get() : nullptr);
}

void StoryChapterListScene::SetActiveChapterTab(bool isActive) {
  if (m_ChapterTab) Fenlow::SceneObjectExtensions::ChangeActive(m_ChapterTab->sceneObject(), isActive);
}

// A badge lights up when at least one story behind its tab has a part that is released, readable
// and unread, the same test the chapter cell uses for its new mark. Stories of other types light
// neither badge.
void StoryChapterListScene::UpdateChapterTabNewStoryBadge(std::uint32_t groupId) {
  bool everyday = false, story = false;
  for (const auto& data : Tarsk::MngStoryData::StoryDataList()) {
    if (!data || data->GroupId() != groupId) continue;
    const auto& parts = data->StoryPartList();
    const bool fresh = std::any_of(parts.begin(), parts.end(),
                                   [](const auto& p) { return p && p->IsReleased() && p->IsReadable() && !p->IsRead(); });
    if (!fresh) continue;
    if (data->StoryType() == Tarsk::STORY_TYPE::MAIN) everyday = true;
    if (data->StoryType() == Tarsk::STORY_TYPE::SUB || data->StoryType() == Tarsk::STORY_TYPE::EVENT) story = true;
  }
  if (m_NewBadgeEveryday) m_NewBadgeEveryday->SetActive(everyday);
  if (m_NewBadgeStory) m_NewBadgeStory->SetActive(story);
}

// Records where the player is, for a later return. In the part list this is the story of the
// current part; in the chapter list it is just the tab, with story 0.
void StoryChapterListScene::SaveCurrent() {
  if (!m_Transition.empty() && m_Transition.back() == ViewState::Section) {
    // A story without parts keeps the chapter list's tab and no story.
    const auto& part = m_StoryController ? m_StoryController->CurrentStoryPartData() : nullptr;
    if (part) {
      m_MySave.ChapterType = Tarsk::StoryUtils::StoryTypeToChapterType(part->StoryType());
      m_MySave.StoryId = part->StoryId();
    } else {
      m_MySave.ChapterType = m_ChapterController ? m_ChapterController->CurrentChapterType() : ChapterType::None;
      m_MySave.StoryId = 0;
    }
  } else {
    m_MySave.ChapterType = m_ChapterController ? m_ChapterController->CurrentChapterType() : ChapterType::None;
    m_MySave.StoryId = 0;
  }
  // No part was played on this path, so part and read state are cleared. PlayStory fills them in
  // when one is.
  m_MySave.StoryPartId = 0;
  m_MySave.StoryIsRead = false;
}

void StoryChapterListScene::RequestStoreReview(std::uint32_t storyPartId) {
  if (StoreReviewManager::CheckStoryReview(storyPartId)) StoreReviewManager::OpenReview();
}

// --- loading ---

void StoryChapterListScene::LoadScene(bool isForward, Action onComplete) {
  // Decides whether the background is animated and whether the part list gets the chapter list
  // beneath it. It is set here and not in ReloadScene, so a reload on its own keeps the earlier
  // answer.
  m_IsTransitionFromTop = Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::StoryTopScene;
  ReloadScene(isForward, std::move(onComplete));
}

// Takes its start values from the input when going forward and from the saved record when coming
// back. If neither holds the expected type, the default group is used with no story or part.
void StoryChapterListScene::ReloadScene(bool isForward, Action onComplete) {
  std::uint32_t group = kDefaultGroupId, storyId = 0, partId = 0;
  ChapterType chapterType = ChapterType::None;
  bool storyIsRead = false, hasRead = false;
  if (isForward) {
    if (const auto* input = std::any_cast<MyInput>(&InputData())) {
      group = input->GroupId;
      chapterType = input->ChapterType;
      storyId = input->StoryId;
      partId = input->StoryPartId;
    }
  } else if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    group = save->GroupId;
    chapterType = save->ChapterType;
    storyId = save->StoryId;
    // Part 42 played again after it had been read returns as 42 and keeps the focus. After a first
    // read it becomes 0 here, while savedPart below still holds 42 for the report.
    partId = save->StoryIsRead ? save->StoryPartId : 0;
    storyIsRead = save->StoryIsRead;
    hasRead = save->HasRead;
  }
  m_MySave.GroupId = group;
  m_MySave.ChapterType = chapterType;
  m_MySave.StoryIsRead = false;
  // Reset so that the next forward exit stores the current view; while it is true, PreExitScene
  // leaves the record untouched.
  m_MySave.HasRead = false;
  m_ExistsReward = false;
  m_ReviewStoryPartId = 0;
  if (m_ChapterController) m_ChapterController->Initialize();
  if (m_StoryController) m_StoryController->Initialize();

  const Tarsk::BAND_CATEGORY band = Tarsk::GroupUtils::GetBandCategory(group);
  Engine::Material* summaryMaterial = nullptr;
  Engine::Sprite* background = nullptr;
  // The first set for the group's band is used. Without a match both pointers stay null, so the
  // background sprite is cleared and the controller keeps its summary material.
  for (const auto& set : m_GroupImageSet)
    if (set.category == band) {
      summaryMaterial = set.material.Get();
      background = set.background.Get();
      break;
    }
  if (m_Background) {
    m_Background->setSprite(background);
    // Hidden while loading; PostEnterScene shows it again together with its opening animation.
    if (m_IsTransitionFromTop) m_Background->sceneObject()->SetActive(false);
  }
  // The part started from here comes back as read; a first read drops the part so that the
  // next one gets the focus.
  const std::uint32_t savedStory = storyId, savedPart = std::any_cast<MySave>(&SaveData()) && !isForward
                                                             ? std::any_cast<MySave>(&SaveData())->StoryPartId
                                                             : 0;
  Engine::Ref<StoryChapterListScene> self(this);
  // The order matters: missions are fetched first, then the finished part is reported, and only
  // then is the view chosen. Choosing it earlier would still find the part just played among the
  // unread ones.
  Fenlow::StepTask steps;
  steps.Push(StoryChapterTask([](System::Action<> done) {
    // Both callbacks end the step, so the scene goes on loading whatever result code the second
    // one brings.
    Tarsk::MngMissionData::SendGetMissionList(done, [done](Tarsk::RESULT_CODE) { done.Call(); });
  }));
  // Holds only after a return from PlayStory, which sets HasRead; other returns have nothing to
  // report.
  if (hasRead)
    steps.Push(StoryChapterTask([self, savedStory, savedPart, storyIsRead](System::Action<> done) {
      if (!self) return done.Call();
      self->SendStoryRead(savedStory, savedPart, storyIsRead, done);
    }));
  // Shared so that SetupViewState can correct the values through references and SetupScene sees
  // the corrected ones. Plain captures would be const inside the lambda.
  auto state = std::make_shared<std::tuple<ChapterType, std::uint32_t, std::uint32_t>>(chapterType, storyId, partId);
  steps.Push(StoryChapterTask([self, group, state, summaryMaterial](System::Action<> done) {
    if (!self) return done.Call();
    auto& [type, story, part] = *state;
    self->SetupViewState(group, type, story, part);
    self->SetupScene(group, type, story, part, summaryMaterial, done);
  }));
  steps.Push(StoryChapterTask([self](System::Action<> done) {
    // Looked up when the step runs, since the step before it has just rebuilt the view stack.
    Story::IStoryListController* current = self ? self->CurrentController() : nullptr;
    if (!current) return done.Call();
    current->Load(done);
  }));
  steps.Process(std::move(onComplete));
}

// Brings tab, story and part into agreement and decides which view to start in. The part outranks
// the story and the story outranks the tab: a part of story 5 sets the story to 5 and the tab to
// that of its type, whatever was passed in.
void StoryChapterListScene::SetupViewState(std::uint32_t group, ChapterType& chapterType, std::uint32_t& storyId,
                                           std::uint32_t& storyPartId) {
  std::vector<Tarsk::MstPtr<Tarsk::StoryMst>> stories;
  for (const auto& row : Tarsk::StoryMstTable::Items())
    if (row && row->MasterGroupId() == group) stories.push_back(row);
  auto ofGroup = [&stories](std::uint32_t id) -> Tarsk::MstPtr<Tarsk::StoryMst> {
    for (const auto& row : stories)
      if (row->Id() == id) return row;
    return nullptr;
  };
  Tarsk::MstPtr<Tarsk::StoryPartMst> partRow = Tarsk::StoryPartMstTable::Get(storyPartId);
  if (partRow && ofGroup(partRow->MasterStoryId())) {
    storyId = partRow->MasterStoryId();
  } else {
    // A part that is unknown or belongs to a story of another group is dropped, and the story id
    // that was passed in is tried instead.
    storyPartId = 0;
    partRow = nullptr;
  }
  if (const auto storyRow = ofGroup(storyId)) {
    chapterType = Tarsk::StoryUtils::StoryTypeToChapterType(storyRow->Type());
    // Looks for the first unread part that can be played. If part 51 is read and 52 is open and
    // unread, 52 is found.
    if (!partRow) {
      std::shared_ptr<Tarsk::StoryData> latest;
      for (const auto& data : Tarsk::MngStoryData::StoryDataList())
        if (data && data->StoryId() == storyId && data->ExistsNewStoryPart()) latest = data;
      if (latest)
        for (const auto& p : latest->StoryPartList())
          if (p && p->IsReleased() && p->IsReadable() && !p->IsRead()) {
            partRow = p->StoryPartMst();
            break;
          }
    }
    // With nothing new to read, the last part row of the story in table order is taken. A story
    // with no part rows at all leads to the chapter list.
    if (!partRow)
      for (const auto& row : Tarsk::StoryPartMstTable::Items())
        if (row && row->MasterStoryId() == storyId) partRow = row;
  }
  m_Transition.assign(1, ViewState::Chapter);
  // The row found above decides only whether the part list opens. storyPartId is not changed by
  // that search, so it can still be 0 when it reaches the part list.
  if (!partRow) return;
  // Coming from the top scene the stack is Chapter, Section, so back leads to the chapter list.
  // Otherwise Section stands alone and back leaves the scene.
  if (!m_IsTransitionFromTop) m_Transition.clear();
  m_Transition.push_back(ViewState::Section);
  SetActiveChapterTab(false);
}

// Connects the tabs and both controllers to the scene and fills them, using the values settled by
// SetupViewState. Both controllers are prepared whenever there is a story id, but loading their
// pictures is a later step.
void StoryChapterListScene::SetupScene(std::uint32_t group, ChapterType chapterType, std::uint32_t storyId,
                                       std::uint32_t storyPartId, Engine::Material* summaryMaterial, Action onComplete) {
  std::vector<Tarsk::MstPtr<Tarsk::StoryMst>> groupStories;
  for (const auto& row : Tarsk::StoryMstTable::Items())
    if (row && row->MasterGroupId() == group && Tarsk::IGameMstExtensions::IsAvailable(*row)) groupStories.push_back(row);
  const bool anyMain = std::any_of(groupStories.begin(), groupStories.end(),
                                   [](const auto& r) { return r->Type() == Tarsk::STORY_TYPE::MAIN; });
  const bool any = !groupStories.empty();
  UpdateChapterTabNewStoryBadge(group);
  Engine::Ref<StoryChapterListScene> self(this);
  if (m_ChapterTab) {
    // The tab index is the integer value of the chapter type, and OnTabSelected casts it back, so
    // the tabs must stand in the order of the enum.
    m_ChapterTab->SetSelectTab(static_cast<int>(chapterType));
    m_ChapterTab->OnSelected = [self](int index) {
      if (self) self->OnTabSelected(index);
    };
  }
  // With main stories both tabs appear and use sprite 0. Without them the first tab stands alone
  // with sprite 1. A group with no available stories shows neither tab.
  const int spriteIndex = anyMain && any ? 0 : 1;
  SetActiveIndexTab(0, any, spriteIndex);
  SetActiveIndexTab(1, anyMain, spriteIndex);
  if (m_ChapterController) {
    m_ChapterController->OnSelect = [self](const Story::StoryRowPtr& story) {
      if (self) self->OnChapterSelected(story);
    };
    m_ChapterController->Setup(group, summaryMaterial);
    m_ChapterController->SetData(storyId, chapterType);
  }
  if (m_StoryController) {
    m_StoryController->RequestReadStoryPart = [self](const Story::StoryPartPtr& part, bool isConfirm) {
      if (self) self->OnRequestReadStoryPart(part, isConfirm);
    };
    if (storyId != 0) {
      Tarsk::MstPtr<Tarsk::StoryMst> storyRow;
      for (const auto& row : groupStories)
        if (row->Id() == storyId) storyRow = row;
      // The first search covers available stories only. This one also accepts a story of the group
      // that is not available, so that a story asked for directly still gets its row.
      if (!storyRow)
        for (const auto& row : Tarsk::StoryMstTable::Items())
          if (row && row->MasterGroupId() == group && row->Id() == storyId) storyRow = row;
      m_StoryController->Setup(group, storyRow, !m_IsTransitionFromTop);
      m_StoryController->SetData(storyPartId);
    }
  }
  onComplete.Call();
}

// Swaps the tab's content behind the animations: close, refill, load, open. The refill waits until
// the old list is closed, and loading has to follow it because the pictures depend on the new tab
// and its first story.
void StoryChapterListScene::OnTabSelected(int index) {
  Engine::Ref<StoryChapterListScene> self(this);
  auto animate = [this, self](bool reopen) {
    return BesideContent(reopen, StoryChapterTask([self, reopen](System::Action<> d) {
                           auto* controller = self ? self->CurrentController() : nullptr;
                           if (!controller) return d.Call();
                           if (reopen) controller->Open(d);
                           else controller->Close(d);
                         }));
  };
  RunBetweenLocks("SetupScene", {animate(false), StoryChapterTask([self, index](System::Action<> done) {
                                   if (self && self->m_ChapterController)
                                     self->m_ChapterController->SetData(0, static_cast<ChapterType>(index));
                                   done.Call();
                                 }),
                                 StoryChapterTask([self](System::Action<> done) {
                                   auto* controller = self ? self->CurrentController() : nullptr;
                                   if (!controller) return done.Call();
                                   controller->Load(done);
                                 }),
                                 animate(true)});
}

void StoryChapterListScene::OnChapterSelected(const Story::StoryRowPtr& story) {
  if (!m_StoryController) return;
  // The group comes from m_MySave, where ReloadScene put it, so this view stays in the group the
  // scene was loaded with.
  m_StoryController->Setup(m_MySave.GroupId, story, false);
  m_StoryController->SetData(0);
  // Fetched before the push, because the chapter list must be resigned later and is then no longer
  // the current controller.
  Story::IStoryListController* chapter = CurrentController();
  PushViewState(ViewState::Section);
  Engine::Ref<StoryChapterListScene> self(this);
  auto pair = [this, self](bool reopen) {
    return BesideContent(reopen, StoryChapterTask([self, reopen](System::Action<> d) {
                           if (!self || !self->m_StoryController) return d.Call();
                           // The same pairing serves both ends: the part list loads while the old
                           // content leaves, and opens while the new content comes in.
                           if (reopen) self->m_StoryController->Open(d);
                           else self->m_StoryController->Load(d);
                         }));
  };
  // The chapter list is hidden only after the part list has loaded, and the tabs go before the
  // part list opens. Resign is used instead of Close, so the book does not play a second closing
  // animation.
  RunBetweenLocks("SetupScene", {pair(false), StoryChapterTask([chapter, self](System::Action<> done) {
                                   if (!self || !chapter) return done.Call();
                                   chapter->Resign(done);
                                 }),
                                 StoryChapterTask([self](System::Action<> done) {
                                   if (self) self->SetActiveChapterTab(false);
                                   done.Call();
                                 }),
                                 pair(true)});
}

// --- entering and leaving ---

void StoryChapterListScene::EnterScene(bool isForward, Action onComplete) {
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  WipeSystem::Play(std::move(onComplete));
}

// Opens the current controller, the content and, when coming from the top scene, the background in
// parallel. The scene counts as entered when the slowest of them has finished.
void StoryChapterListScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<StoryChapterListScene> self(this);
  SetMainHeader();
  Tarsk::MainHeader::PlayEnter(isForward, nullptr);
  Fenlow::ParallelTask parallel;
  parallel.Push(StoryChapterTask([self](System::Action<> d) {
    auto* controller = self ? self->CurrentController() : nullptr;
    if (!controller) return d.Call();
    controller->Open(d);
  }));
  parallel.Push(StoryChapterTask([self, isForward](System::Action<> d) {
    if (!self || !self->m_InOutAnimator) return d.Call();
    if (isForward) self->m_InOutAnimator->PlayOpen(d);
    else self->m_InOutAnimator->PlayReOpen(d);
  }));
  if (m_IsTransitionFromTop) {
    if (m_Background) m_Background->sceneObject()->SetActive(true);
    parallel.Push(StoryChapterTask([self, isForward](System::Action<> d) {
      if (!self || !self->m_BackgroundInOutAnimator) return d.Call();
      if (isForward) self->m_BackgroundInOutAnimator->PlayOpen(d);
      else self->m_BackgroundInOutAnimator->PlayReOpen(d);
    }));
  }
  parallel.Process([self, isForward, onComplete] {
    // The caller is told first, even if the scene is already gone. Rewards, review and guide
    // follow and need the scene.
    onComplete.Call();
    if (!self) return;
    if (!isForward) self->AfterReturn();
    Tarsk::Navigation::PlayNavigation(kGuideId, nullptr);
  });
}

void StoryChapterListScene::PreExitScene(bool isForward, Action onComplete) {
  // After PlayStory the record already names the part being played; saving the current view over
  // it would lose the part that has to be reported on return.
  if (isForward && !m_MySave.HasRead) SaveCurrent();
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  Engine::Ref<StoryChapterListScene> self(this);
  Fenlow::ParallelTask parallel;
  parallel.Push(StoryChapterTask([self](System::Action<> d) {
    // Still the controller on screen at this point, because the stack is not cleared until
    // ExitScene.
    auto* controller = self ? self->CurrentController() : nullptr;
    if (!controller) return d.Call();
    controller->Close(d);
  }));
  parallel.Push(StoryChapterTask([self, isForward](System::Action<> d) {
    if (!self || !self->m_InOutAnimator) return d.Call();
    // Going forward plays the re-sign animation, which the re-open on return matches; going back
    // plays the final close.
    if (isForward) self->m_InOutAnimator->PlayReSign(d);
    else self->m_InOutAnimator->PlayClose(d);
  }));
  parallel.Process(std::move(onComplete));
}

void StoryChapterListScene::ExitScene(bool isForward, Action onComplete) {
  m_Transition.clear();
  if (m_IsTransitionFromTop && m_BackgroundInOutAnimator) {
    // Started without a callback, so leaving the scene does not wait for the background.
    if (isForward) m_BackgroundInOutAnimator->PlayReSign(nullptr);
    else m_BackgroundInOutAnimator->PlayClose(nullptr);
  }
  onComplete.Call();
}

// --- playing a part ---

void StoryChapterListScene::OnRequestReadStoryPart(const Story::StoryPartPtr& part, bool isConfirm) {
  (void)isConfirm;
  if (!part) return;
  // Both conditions are needed to play. A released part that is not yet readable gets the message
  // as well.
  if (part->IsReleased() && part->IsReadable()) OpenPlayStoryDialog(part);
  else OnNotReleaseStoryMessage(part);
}

// Builds the reason why a part is closed, starting from a general text that more exact ones
// replace. Earlier parts are looked at first and the part's own release condition after that, so a
// matching mission text wins over the hint to read an earlier part.
std::string StoryChapterListScene::NotReleaseMessage(const Tarsk::IStoryPartData& part) {
  std::string text = Tarsk::TextMstTable::GetText("StoryPart_NotRelease");
  auto prev = Tarsk::MngStoryData::GetStoryPartData(part.PreviousStoryPartMst().get());
  // The hint applies only if the previous part is released and unread. One that is read or itself
  // unreleased leaves the general text in place.
  if (prev && prev->IsReleased() && !prev->IsRead()) {
    if (prev->IsReadable()) {
      text = Tarsk::TextMstTable::GetText("StoryPart_NotRelease_ReadPrevious");
    } else {
      // Back through the earlier parts, at most once each.
      std::size_t guard = Tarsk::StoryPartMstTable::Items().Count() + 1;
      for (prev = Tarsk::MngStoryData::GetStoryPartData(prev->PreviousStoryPartMst().get()); prev && guard-- > 0;
           prev = Tarsk::MngStoryData::GetStoryPartData(prev->PreviousStoryPartMst().get()))
        if (prev->IsReleased() && prev->IsReadable() && !prev->IsRead()) {
          text = Tarsk::TextMstTable::GetText("StoryPart_NotRelease_ReadPrevious");
          break;
        }
    }
  }
  const auto& release = part.StoryReleaseMst();
  if (!release) return text;
  const auto* eventPart = dynamic_cast<const Tarsk::EventStoryPartData*>(&part);
  if (eventPart) {
    const auto mission = Tarsk::MngMissionData::GetMissionData(release->MasterMissionId());
    if (mission && !mission->IsAchieved()) {
      // While the event runs, a mission that counts event points gets the event text and other
      // missions keep the text found so far. Once it is over, the general text replaces even a
      // hint to read an earlier part.
      if (Tarsk::MngEventData::IsInSession(eventPart->EventId())) {
        const auto type = mission->ConditionType();
        if (type == Tarsk::MISSION_CONDITION_TYPE::STEALTH_EVENT_POINT_COUNT || type == Tarsk::MISSION_CONDITION_TYPE::EVENT_POINT_COUNT)
          text = Tarsk::TextMstTable::GetText("StoryPart_NotRelease_EventStory");
      } else {
        text = Tarsk::TextMstTable::GetText("StoryPart_NotRelease");
      }
    }
    // Event parts end here, so the song and group texts below are for the other stories.
    return text;
  }
  if (release->MasterMissionId() == 0) return text;
  const auto mission = Tarsk::MngMissionData::GetMissionData(release->MasterMissionId());
  if (!mission || mission->IsAchieved()) return text;
  const auto values = mission->ConditionValues();
  // Its meaning depends on the condition type: it is used as the key of a live for a song count
  // and as a band category for a group count.
  const std::uint32_t first = values.empty() ? 0 : values.front();
  // With a target of 10 and a progress of 7, the message names 3. Achieved missions have already
  // returned above.
  const std::int32_t remaining = mission->ConditionNumber() - mission->Progress();
  if (mission->ConditionType() == Tarsk::MISSION_CONDITION_TYPE::LIVE_CLEAR_MUSIC_COUNT) {
    // Without data for the song there is no name to show, so the earlier text stays.
    if (const auto live = Tarsk::MngLiveData::GetLiveData(first))
      text = Tarsk::TextMstTable::GetText("StoryPart_NotLiveClearMusicCount", live->MusicName(), remaining);
  } else if (mission->ConditionType() == Tarsk::MISSION_CONDITION_TYPE::LIVE_CLEAR_GROUP_MUSIC_COUNT) {
    text = Tarsk::TextMstTable::GetText("StoryPart_NotLiveClearGroupMusicCount",
                                        Tarsk::GroupUtils::GetSeriesName(static_cast<Tarsk::BAND_CATEGORY>(first)), remaining);
  }
  return text;
}

void StoryChapterListScene::OnNotReleaseStoryMessage(const Story::StoryPartPtr& part) { OpenShortMessage(NotReleaseMessage(*part)); }

void StoryChapterListScene::OpenShortMessage(const std::string& text) {
  // The dialog is created on first use and then kept, so later messages refill the same one. If it
  // cannot be opened, the message is dropped.
  if (!m_ShortMessageDialog) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    m_ShortMessageDialog = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  }
  if (!m_ShortMessageDialog) return;
  m_ShortMessageDialog->Initialize(text, kShortMessageSeconds);
  m_ShortMessageDialog->Open();
}

// Asks before playing, with a download question when movies are missing and a plain one otherwise.
// Both ways record the movies and call PlayStory only after the player agrees.
void StoryChapterListScene::OpenPlayStoryDialog(const Story::StoryPartPtr& part) {
  auto contents = std::make_shared<DownloadContents::ContentsMovie>(part->MovieIds());
  // Each movie of the part goes into the view history once the player chose to play it.
  auto registerViews = [contents] {
    if (contents->MovieMstDatas().empty()) return;
    auto& save = Tarsk::MngSaveData::MovieSaveData();
    // Under the movie's storage key, as the login's clean-up of old movies reads them.
    for (const auto& movie : contents->MovieMstDatas())
      save.RegisterMovieViewHistory(DownloadContents::ContentsMovie::MovieKey(*movie), movie->Id());
    // Saved once after the loop, so several movies cost one write. A part without movies has
    // already returned and writes nothing.
    save.Save();
  };
  // The master name is preferred; the title stands in when the part has no master row.
  const std::string name = part->StoryPartMst() ? part->StoryPartMst()->Name() : part->Title();
  Engine::Ref<StoryChapterListScene> self(this);
  if (contents->IsDownloadRequired()) {
    auto confirm = std::make_shared<Tarsk::DLCConfirm>("StoryPlayAfterDownload", contents->DownloadSize());
    confirm->Play(nullptr, {name},
                  System::Action<Tarsk::DownloadConfirm::Result>([self, part, contents, registerViews](Tarsk::DownloadConfirm::Result result) {
                    if (!result.isAccept || !self) return;
                    // Recorded on acceptance, before the download begins. The part itself starts
                    // from the download scene's callback.
                    registerViews();
                    DownloadContentsScene::Open(contents, System::Action<>([self, part] {
                      if (self) self->PlayStory(part);
                    }));
                  }));
    return;
  }
  Tarsk::TextDialog::Create(this, "StoryPlay", {});
  Tarsk::TextDialog::SetMessageParameters({name});
  Tarsk::TextDialog::SetOnClosedOnce([self, part, registerViews](Tarsk::DialogResultCode code) {
    // Only this result counts as a yes; any other way of closing the dialog changes nothing.
    if (code != Tarsk::DialogResultCode::Append_0 || !self) return;
    registerViews();
    self->PlayStory(part);
  });
  Tarsk::TextDialog::Open();
}

std::any StoryChapterListScene::CreateAdventureInput(const Tarsk::IStoryPartData& part) {
  using namespace Tarsk::Scenes::Adventure;
  CommandList commands;
  // A scenario id of 0 means there is no script, so the part is played as a list of movie
  // commands. With a scenario the list stays empty.
  if (part.ScenarioId() == 0) {
    const auto& movies = part.MovieIds();
    // The number is the movie's place plus one, with gaps for zeros: ids 7, 0, 9 give command 1
    // for 7 and command 3 for 9.
    for (std::size_t i = 0; i < movies.size(); ++i)
      if (movies[i] != 0)
        commands.push_back(std::make_shared<NormalCommandData>(static_cast<std::int32_t>(i + 1), CommandType::ShowMovie,
                                                               std::vector<CommandParam>{static_cast<std::int64_t>(movies[i])}));
  }
  const auto type = part.StoryType() == Tarsk::STORY_TYPE::EVENT ? Tarsk::ADV_SCENARIO_TYPE::EVENT
                    : part.StoryType() == Tarsk::STORY_TYPE::SUB ? Tarsk::ADV_SCENARIO_TYPE::SUB
                                                                 : Tarsk::ADV_SCENARIO_TYPE::MAIN;
  return AdventureScene::CreateInput(part.ScenarioId(), AdventureScene::AdventureMode::Normal, type, nullptr, std::move(commands));
}

// Stores the part before the scene changes, since ReloadScene rebuilds its view from this record
// and sends the read report from it.
void StoryChapterListScene::PlayStory(const Story::StoryPartPtr& part) {
  m_MySave.ChapterType = Tarsk::StoryUtils::StoryTypeToChapterType(part->StoryType());
  m_MySave.StoryId = part->StoryId();
  m_MySave.StoryPartId = part->StoryPartId();
  // The state before playing. It later tells a first read from a repeat, which decides about
  // rewards, review and the next focus.
  m_MySave.StoryIsRead = part->IsRead();
  m_MySave.HasRead = true;
  Engine::Ref<StoryChapterListScene> self(this);
  // The wipe has to be ready before the adventure scene is pushed, so the push waits in a second
  // step.
  RunBetweenLocks("PlayStory", {StoryChapterTask([](System::Action<> done) { WipeSystem::PreparePlay(done); }),
                                StoryChapterTask([self, part](System::Action<> done) {
                                  if (self) self->PushSceneAdditive(Tarsk::SceneType::AdventureScene, CreateAdventureInput(*part));
                                  done.Call();
                                })});
}

// Reports the part and keeps the outcome for AfterReturn, because the screen is still loading when
// the answer comes. A repeat sets no reward and review part 0.
void StoryChapterListScene::SendStoryRead(std::uint32_t storyId, std::uint32_t storyPartId, bool storyIsRead, Action onComplete) {
  // A band's encounter story read for the first time opens its chat chapter; decided before
  // the reading marks the part read.
  const auto partData = Tarsk::MngStoryData::GetStoryPartData(storyPartId);
  // A part without data counts as unread, so an encounter story still opens its chat chapter.
  const bool firstEncounter = Tarsk::TutorialSettings::IsEncountStory(storyPartId) && (!partData || !partData->IsRead());
  Engine::Ref<StoryChapterListScene> self(this);
  Tarsk::MngStoryData::SendStoryRead(storyId, storyPartId, [self, storyPartId, storyIsRead, firstEncounter, onComplete](
                                                               const std::vector<Tarsk::ProtocolData::Reward>& rewards) {
    if (self) {
      self->m_ExistsReward = !storyIsRead && !rewards.empty();
      self->m_ReviewStoryPartId = storyIsRead ? 0 : storyPartId;
    }
    // Outside the check on self, as the notice does not use this scene.
    if (firstEncounter) PushEncounterChatNotice(storyPartId);
    onComplete.Call();
  });
}

void StoryChapterListScene::PushEncounterChatNotice(std::uint32_t storyPartId) {
  const auto chapter = Tarsk::TutorialSettings::GetEncountAfterChatChapter(storyPartId);
  // No notice without a matching chapter, nor for one that is already released.
  if (!chapter || Lumeva::Chat::MngChatData::IsReleased(chapter->ChapterId())) return;
  Tarsk::NoticeManager::Push(Tarsk::NoticeChannelName::ChatNotice,
                             Tarsk::Notice::ChatNoticeChannel::CreateInput(Tarsk::Notice::ChapterList{chapter}));
}

// Runs after the opening animations of a return. Rewards come first and the store review waits
// until they have been announced; without rewards the review check follows directly.
void StoryChapterListScene::AfterReturn() {
  const auto* save = std::any_cast<MySave>(&SaveData());
  if (!m_ExistsReward || !save) return StoreReviewCheck();
  // Cleared before the announcement starts, so the same rewards are not announced again.
  m_ExistsReward = false;
  // The part's reward set, and its song when it names one, announced as received.
  RewardAnnouncer announcer(Tarsk::REWARD_SCENE::STORY);
  announcer.PushReadStoryPart(save->StoryPartId);
  Engine::Ref<StoryChapterListScene> self(this);
  announcer.Process(this, System::Action<>([self] {
    if (self) self->StoreReviewCheck();
  }));
}

void StoryChapterListScene::StoreReviewCheck() {
  // The id is 0 unless this return brought a part read for the first time.
  if (StoreReviewManager::CheckStoryReview(m_ReviewStoryPartId)) StoreReviewManager::OpenReview();
}

LUMEVA_COMPONENT_DEFINE(StoryChapterListScene, "Lumeva.StoryChapterListScene", m_InOutAnimator, m_BackgroundInOutAnimator,
                        m_ChapterController, m_StoryController, m_ChapterTab, m_TabSprite, m_NewBadgeEveryday, m_NewBadgeStory,
                        m_Background, m_GroupImageSet);

}  // namespace Lumeva
