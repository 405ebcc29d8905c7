/*
 * Fills a list of one group's stories, keeps one of them focused and shows that story's summary
 * and pictures on a book that closes and opens. Setup collects the group's stories, SetData
 * filters them for a tab and picks the first focus, Load fetches the pictures and Open shows the
 * result, so they have to run in that order. A focus change travels from the scroll to
 * OnFocusChanged, while a tap on the row already in focus goes out through OnSelect. The flag
 * m_ScrollSetupInProgress separates focus moves made by the code from those made by the player.
 */
#include "lumeva/story/StoryChapterListController.h"

#include <algorithm>
#include <set>


#include "engine/Log.h"
#include "fenlow/scene/SceneObjectExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva::Story {

using Action = System::Action<>;

// --- cell ---

void StoryChapterScrollCell::Awake() {
  Engine::Ref<StoryChapterScrollCell> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      if (!self) return;
      Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
      self->Click();
    });
}

void StoryChapterScrollCell::UpdateContent(const StoryRowPtr& story) {
  // A null row leaves the cell as it was, focus mark included.
  if (!story) return;
  const auto data = Tarsk::MngStoryData::GetStoryData(story->Id());
  Fenlow::SceneObjectExtensions::ChangeActive(m_FocusObj.Get(), IsSelected());
  // Without data for the row, the cell falls back to the master name, a count of "0/0" and no
  // marks.
  if (!data) {
    if (m_TitleText) m_TitleText->SetText(story->Name());
    if (m_StoryCountText) m_StoryCountText->SetText("0/0");
    Fenlow::SceneObjectExtensions::ChangeActive(m_CompletedObj.Get(), false);
    Fenlow::SceneObjectExtensions::ChangeActive(m_NewObj.Get(), false);
    return;
  }
  const auto parts = Tarsk::StoryUtils::CreateStoryPartDataQuery(*data);
  // A null part still counts in the total but not as read: five parts with three read, or with
  // three read and one null, both give "3/5".
  const auto read = std::count_if(parts.begin(), parts.end(), [](const auto& p) { return p && p->IsRead(); });
  if (m_TitleText) m_TitleText->SetText(data->Name());
  if (m_StoryCountText) m_StoryCountText->SetText(std::to_string(read) + "/" + std::to_string(parts.size()));
  const auto& all = data->StoryPartList();
  // all_of is true for an empty range, so the empty check keeps a story without parts from being
  // marked as completed. This test runs over the full part list, while the count above uses the
  // query's parts.
  Fenlow::SceneObjectExtensions::ChangeActive(m_CompletedObj.Get(),
                       !all.empty() && std::all_of(all.begin(), all.end(), [](const auto& p) { return p && p->IsRead(); }));
  Fenlow::SceneObjectExtensions::ChangeActive(m_NewObj.Get(), std::any_of(parts.begin(), parts.end(), [](const auto& p) {
                         return p && p->IsReleased() && p->IsReadable() && !p->IsRead();
                       }));
}

// --- scroll ---

void StoryChapterScroll::UpdateData(std::vector<StoryRowPtr> items) {
  SetItems(std::move(items));
  // Forces the first row into focus. OnFocus fires here only if the selected index was not already
  // 0, which is why SetData calls Setup first to set it to -1. With an empty list the range check
  // in UpdateSelection stops the event.
  SelectCell(0, true);
}

void StoryChapterScroll::OnCellClicked(int index) { SelectCell(index, false); }

// Moves the focus to a row, or chooses the row if it already has the focus. isFirst forces the
// first path, so code that places the focus cannot trigger OnSelect by accident.
void StoryChapterScroll::SelectCell(int index, bool isFirst) {
  if (index != m_Context->SelectedIndex || isFirst) {
    UpdateSelection(index);
    ScrollTo(index, kScrollSeconds);
    return;
  }
  if (index >= 0 && index < Count()) OnSelect.Call(m_Items[static_cast<std::size_t>(index)]);
}

void StoryChapterScroll::UpdateSelection(int index) {
  if (index == m_Context->SelectedIndex || index < 0 || index >= Count()) return;
  // Listeners run before SelectedIndex changes, so the index they could read is still the old one.
  // The cells are refreshed last because their focus mark depends on the new index.
  OnFocus.Call(m_Items[static_cast<std::size_t>(index)]);
  m_Context->SelectedIndex = index;
  RefreshCells();
}

// Passes the index that is already selected, so no focus event is raised and the visible effect is
// the scroll back to that row.
void StoryChapterScroll::RefreshCell() {
  UpdateSelection(m_Context->SelectedIndex);
  ScrollTo(m_Context->SelectedIndex, kScrollSeconds);
}

// --- controller ---

std::vector<Tarsk::STORY_TYPE> StoryChapterListController::ConvertStoryTypes(Tarsk::ChapterType chapterType) {
  // The same split of types decides the badges in the scene's UpdateChapterTabNewStoryBadge;
  // change both together, or a badge will point to a tab that does not list the new story.
  switch (chapterType) {
    case Tarsk::ChapterType::Story:
      return {Tarsk::STORY_TYPE::SUB, Tarsk::STORY_TYPE::EVENT};
    case Tarsk::ChapterType::Everyday:
      return {Tarsk::STORY_TYPE::MAIN};
    default:
      Engine::Log::Error("Not Support Chapter Type : " + std::to_string(static_cast<int>(chapterType)));
      return {Tarsk::STORY_TYPE::NONE};
  }
}

void StoryChapterListController::Awake() {
  Initialize();
  Engine::Ref<StoryChapterListController> self(this);
  if (m_Scroll) {
    m_Scroll->OnSelect = [self](const StoryRowPtr& row) {
      if (self) self->OnSelect.Call(row);
    };
    m_Scroll->OnFocus = [self](const StoryRowPtr& row) {
      if (self) self->OnFocusChanged(row);
    };
  }
}

void StoryChapterListController::OnDestroy() {
  m_StoryDataList.clear();
  m_BeginningStoryData = nullptr;
  m_NoteTexture = m_ChapterTexture = nullptr;
}

void StoryChapterListController::Initialize() {
  m_ScrollSetupInProgress = false;
  // The root stays hidden until Open or ReOpen shows it.
  Fenlow::SceneObjectExtensions::ChangeActive(m_ChapterRoot.Get(), false);
  if (m_Scroll) m_Scroll->Initialize();
}

// Gathers the stories that SetData later filters, so one call serves every tab of the group. The
// summary image and text are touched only when a material is given.
void StoryChapterListController::Setup(std::uint32_t groupId, Engine::Material* summaryMat) {
  m_BandCategory = Tarsk::GroupUtils::GetBandCategory(groupId);
  if (summaryMat) {
    if (m_SummaryImage) m_SummaryImage->setMaterial(summaryMat);
    if (m_Summary) m_Summary->SetEmptyText();
  }
  m_GroupStoryDataList.clear();
  std::set<std::uint32_t> seen;
  // The insert into seen comes last in the condition, so a story that fails an earlier test does
  // not use up its id. Of several usable entries with the same id, the first is kept.
  for (const auto& story : Tarsk::MngStoryData::StoryDataList())
    if (story && story->GroupId() == groupId && story->StoryMst() &&
        Tarsk::IGameMstExtensions::IsAvailable(*story->StoryMst()) && seen.insert(story->StoryId()).second)
      m_GroupStoryDataList.push_back(story);
  // Orders by the numeric value of the story type, then by ascending id. SetData relies on this
  // order when it searches from the back for the latest story.
  std::stable_sort(m_GroupStoryDataList.begin(), m_GroupStoryDataList.end(), [](const auto& a, const auto& b) {
    return a->StoryType() != b->StoryType() ? static_cast<int>(a->StoryType()) < static_cast<int>(b->StoryType())
                                            : a->StoryId() < b->StoryId();
  });
}

// Picks the focus in three steps: the requested story, else the last listed one with a new part,
// else the last one. With stories 11, 12 and 13 and a request for 20, a new part in 12 gives 12,
// and no new part gives 13. The pictures are not loaded here; Load does that for the story chosen.
void StoryChapterListController::SetData(std::uint32_t storyMstId, Tarsk::ChapterType chapterType) {
  m_CurrentChapterType = chapterType;
  const auto types = ConvertStoryTypes(chapterType);
  const bool listsMain = std::find(types.begin(), types.end(), Tarsk::STORY_TYPE::MAIN) != types.end();
  m_StoryDataList.clear();
  for (const auto& story : m_GroupStoryDataList) {
    if (std::find(types.begin(), types.end(), story->StoryType()) == types.end()) continue;
    // Sub and event stories without a released part are not listed; main stories always are.
    if (!listsMain) {
      const auto& parts = story->StoryPartList();
      if (std::none_of(parts.begin(), parts.end(), [](const auto& p) { return p && p->IsReleased(); })) continue;
    }
    m_StoryDataList.push_back(story);
  }
  StoryDataPtr focus;
  for (const auto& story : m_StoryDataList)
    if (story->StoryId() == storyMstId) {
      focus = story;
      break;
    }
  if (!focus)
    for (auto it = m_StoryDataList.rbegin(); it != m_StoryDataList.rend(); ++it)
      if ((*it)->ExistsNewStoryPart()) {
        focus = *it;
        break;
      }
  if (!focus && !m_StoryDataList.empty()) focus = m_StoryDataList.back();
  m_BeginningStoryData = focus;
  std::vector<StoryRowPtr> items;
  // One row per listed story in the same order, so an index into the scroll is also an index into
  // m_StoryDataList, as BeginningIndex assumes.
  for (const auto& story : m_StoryDataList) items.push_back(story->StoryMst());
  // UpdateData focuses row 0 and SelectCell may then focus another row. While the flag is set,
  // these events just write the summary and start no book animation or picture load.
  m_ScrollSetupInProgress = true;
  if (m_Scroll) {
    m_Scroll->Setup();
    m_Scroll->UpdateData(std::move(items));
    m_Scroll->ResetPosition();
    m_Scroll->SelectCell(BeginningIndex(), true);
  }
  m_ScrollSetupInProgress = false;
}

// Gives the place of the story SetData chose, not of a row focused later. Returns 0 if there is no
// such story, including for an empty list.
int StoryChapterListController::BeginningIndex() const {
  const auto it = std::find(m_StoryDataList.begin(), m_StoryDataList.end(), m_BeginningStoryData);
  return it == m_StoryDataList.end() ? 0 : static_cast<int>(it - m_StoryDataList.begin());
}

void StoryChapterListController::OnFocusChanged(const StoryRowPtr& row) {
  if (!row) return;
  if (m_ScrollSetupInProgress) {
    if (m_Summary) m_Summary->SetText(row->Summary());
    return;
  }
  // Input stays locked until the book is open again. Each way out of the final callback has to
  // unlock, also when the controller or the animator is gone.
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<StoryChapterListController> self(this);
  if (m_Summary) m_Summary->SetEmptyText();
  // Closing the book and loading the picture run side by side, and the final callback waits for
  // both. The pictures are therefore swapped while the book is closed, however long the load
  // takes.
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (!self || !self->m_BookAnimator) return done.Call();
    self->m_BookAnimator->PlayClose(done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, row](Action done) {
    if (!self) return done.Call();
    self->LoadChapterImage(row, done);
  }));
  tasks.Process([self, row, lock] {
    if (!self) return Tarsk::InputManager::Unlock(lock);
    if (self->m_Summary) self->m_Summary->SetText(row->Summary());
    if (self->m_StoryAlbum) {
      self->m_StoryAlbum->SetNoteImage(self->m_NoteTexture.Get());
      self->m_StoryAlbum->SetChapterImage(self->m_ChapterTexture.Get());
    }
    if (!self->m_BookAnimator) return Tarsk::InputManager::Unlock(lock);
    self->m_BookAnimator->PlayOpen([lock] { Tarsk::InputManager::Unlock(lock); });
  });
}

// Fetches both pictures into members without showing them; Open hands them to the album. It
// depends on the tab, band and first story set by Setup and SetData.
void StoryChapterListController::Load(Action onComplete) {
  Engine::Ref<StoryChapterListController> self(this);
  StoryRowPtr first = m_BeginningStoryData ? m_BeginningStoryData->StoryMst() : nullptr;
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (!self) return done.Call();
    self->LoadNoteImage(done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, first](Action done) {
    if (!self) return done.Call();
    self->LoadChapterImage(first, done);
  }));
  tasks.Process(std::move(onComplete));
}

void StoryChapterListController::LoadNoteImage(Action onComplete) {
  m_NoteTexture = nullptr;
  Engine::Ref<StoryChapterListController> self(this);
  StoryAlbumLoader::LoadNoteImage(this, m_CurrentChapterType, m_BandCategory, [self, onComplete](Engine::Sprite* s) {
    if (self && s) self->m_NoteTexture = TextureOf(s);
    onComplete.Call();
  });
}

void StoryChapterListController::LoadChapterImage(const StoryRowPtr& storyMst, Action onComplete) {
  // Cleared before loading, so a failed load leaves no picture instead of the previous chapter's.
  // onComplete is called in any case, since the waiting task would otherwise not end.
  m_ChapterTexture = nullptr;
  Engine::Ref<StoryChapterListController> self(this);
  StoryAlbumLoader::LoadChapterTitleImage(this, storyMst.get(), [self, onComplete](Engine::Sprite* s) {
    if (self && s) self->m_ChapterTexture = TextureOf(s);
    onComplete.Call();
  });
}

void StoryChapterListController::Open(Action onComplete) {
  const int focus = BeginningIndex();
  Fenlow::SceneObjectExtensions::ChangeActive(m_ChapterRoot.Get(), true);
  if (m_StoryAlbum) {
    m_StoryAlbum->SetNoteImage(m_NoteTexture.Get());
    m_StoryAlbum->SetChapterImage(m_ChapterTexture.Get());
  }
  // Guarded like the set-up in SetData: if the selection has to move, the summary follows, but the
  // book is not closed and reopened while Open is starting it.
  m_ScrollSetupInProgress = true;
  if (m_Scroll) m_Scroll->SelectCell(focus, true);
  m_ScrollSetupInProgress = false;
  if (!m_BookAnimator) return onComplete.Call();
  m_BookAnimator->PlayOpen(std::move(onComplete));
}

void StoryChapterListController::Close(Action onComplete) {
  Engine::Ref<StoryChapterListController> self(this);
  // The root is hidden after the closing animation, or at once when there is no animator.
  auto hide = [self, onComplete] {
    if (self) Fenlow::SceneObjectExtensions::ChangeActive(self->m_ChapterRoot.Get(), false);
    onComplete.Call();
  };
  if (!m_BookAnimator) return hide();
  m_BookAnimator->PlayClose(hide);
}

// Counterpart of Resign: shows the list again with its present selection and pictures, without a
// book animation.
void StoryChapterListController::ReOpen(Action onComplete) {
  Fenlow::SceneObjectExtensions::ChangeActive(m_ChapterRoot.Get(), true);
  if (m_Scroll) m_Scroll->RefreshCell();
  onComplete.Call();
}

void StoryChapterListController::Resign(Action onComplete) {
  Fenlow::SceneObjectExtensions::ChangeActive(m_ChapterRoot.Get(), false);
  onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(StoryChapterScrollCell, "Lumeva.StoryChapterScrollCell", m_Step, m_Horizontal, m_Button, m_TitleText,
                        m_StoryCountText, m_CompletedObj, m_NewObj, m_FocusObj);
LUMEVA_COMPONENT_DEFINE(StoryChapterScroll, "Lumeva.StoryChapterScroll", m_Scroller, m_CellPrefab, m_EmptyObj);
// Names the object references; the story lists, the set-up flag and the textures are run-time
// state and are left out.
LUMEVA_COMPONENT_DEFINE(StoryChapterListController, "Lumeva.StoryChapterListController", m_Scroll, m_StoryAlbum, m_BookAnimator,
                        m_Summary, m_SummaryImage, m_ChapterRoot);

}  // namespace Lumeva::Story
