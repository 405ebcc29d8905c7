/*
 * Shows the parts of one story as a scrolling list next to an animated album, and turns the
 * album's pages as the focus moves through the list. Setup, SetData, Load and Open have to run in
 * that order, because each reads what the one before left in the controller: the part list, the
 * focused part, then its textures. Selecting another row only moves the focus and turns a page,
 * while selecting the focused row again hands its part to RequestReadStoryPart. Loads and
 * animations finish through callbacks, which test their Ref to the controller before touching it.
 */
#include "lumeva/story/StoryListController.h"

#include <algorithm>

#include "fenlow/scene/SceneObjectExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Lumeva::Story {

using Action = System::Action<>;

// --- cell ---

void StoryListScrollCell::Awake() {
  Engine::Ref<StoryListScrollCell> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      if (self) self->Click();
    });
}

// Exactly one of the read, unread and lock icons ends up active. A part that is released but not
// yet readable counts as locked, whatever its read flag says.
void StoryListScrollCell::UpdateContent(const StoryPartPtr& part) {
  if (!part) return;
  const bool open = part->IsReleased() && part->IsReadable();
  if (m_TitleText) m_TitleText->SetText(part->Title());
  Fenlow::SceneObjectExtensions::ChangeActive(m_DLObj.Get(), false);
  Fenlow::SceneObjectExtensions::ChangeActive(m_AlreadyReadIconObj.Get(), open && part->IsRead());
  Fenlow::SceneObjectExtensions::ChangeActive(m_UnreadIconObj.Get(), open && !part->IsRead());
  Fenlow::SceneObjectExtensions::ChangeActive(m_LockIconObj.Get(), !open);
  Fenlow::SceneObjectExtensions::ChangeActive(m_FocusObj.Get(), IsSelected());
  Tarsk::MstPtr<Tarsk::StoryRewardMst> row;
  // Only the first non-null reward row is used; further rows under the same id are not shown.
  for (const auto& r : *Tarsk::StoryRewardMstTable::GetMstListForId(part->StoryRewardId()))
    if (r) {
      row = r;
      break;
    }
  // The reward disappears once an open part has been read. A locked part keeps its icon, greyed
  // out, even if it is marked as read.
  const bool showReward = row && !(open && part->IsRead()) && Tarsk::RewardTypeExtensions::IsRewardView(row->Type());
  if (m_RewardIcon) {
    m_RewardIcon->sceneObject()->SetActive(showReward);
    if (showReward) {
      Engine::Ref<StoryListScrollCell> self(this);
      // The grey-out is applied in the load's callback, so it acts on the icon after its content
      // has arrived.
      m_RewardIcon->Load(*row, Tarsk::RewardIcon::Visibility::All, [self, open] {
        if (self && self->m_RewardIcon) self->m_RewardIcon->SetGrayout(!open);
      });
    }
  }
  if (m_Bg) m_Bg->setColor(open ? m_EnableColor : m_DisableColor);
}

// --- scroll ---

void StoryListScroll::Clear() {
  SetItems({});
  m_Context->SelectedIndex = 0;
}

void StoryListScroll::UpdateData(std::vector<StoryPartPtr> items) {
  SetItems(std::move(items));
  SelectCell(0, true);
}

// Works as focus first, decide second. With row 2 focused, selecting row 4 moves the focus and
// scrolls there; selecting row 4 again fires OnSelect. With isFirst set it only places the focus
// and never decides, even when the index equals the current one.
void StoryListScroll::SelectCell(int index, bool isFirst) {
  if (index != m_Context->SelectedIndex || isFirst) {
    UpdateSelection(index, isFirst);
    ScrollTo(index, kScrollSeconds);
    return;
  }
  if (index < 0 || index >= Count()) return;
  OnSelect.Call(m_Items[index]);
  Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Decide00));
}

// A negative or already focused index changes nothing. The new index is stored before OnForcus and
// RefreshCells run, so both see the new focus. An initial placement passes isFirst on to the
// listener and stays silent.
void StoryListScroll::UpdateSelection(int index, bool isFirst) {
  if (index < 0 || index == m_Context->SelectedIndex) return;
  m_Context->SelectedIndex = index;
  if (!m_Items.empty() && index < Count()) {
    OnForcus.Call(m_Items[index], isFirst);
    if (!isFirst) Tarsk::UiSound::PlaySe(kListScrollSe);
  }
  RefreshCells();
}

// --- controller ---

void StoryListController::Awake() { Fenlow::SceneObjectExtensions::ChangeActive(m_StoryRoot.Get(), false); }

void StoryListController::OnDestroy() {
  RequestReadStoryPart = nullptr;
  m_StoryList.clear();
  m_StoryPartDataList.clear();
  m_StoryMst = nullptr;
  m_CurrentStoryPartData = nullptr;
  m_NoteTexture = m_ChapterTexture = m_StoryTitleTexture = m_StampTexture = nullptr;
}

void StoryListController::Initialize() {
  m_IsInOutAnimation = false;
  Fenlow::SceneObjectExtensions::ChangeActive(m_StoryRoot.Get(), false);
  if (m_Scroll) m_Scroll->Initialize();
}

// isDirect decides whether this visit includes the whole book: Load then also fetches the note and
// chapter pictures, and the book animator takes part in opening and closing. The focused part is
// not touched here, so SetData has to follow.
void StoryListController::Setup(std::uint32_t groupId, Tarsk::MstPtr<Tarsk::StoryMst> storyMst, bool isDirect) {
  m_StoryList.clear();
  if (storyMst) {
    // Id and type must both match, so stories of different types that share an id stay apart.
    for (const auto& story : Tarsk::MngStoryData::StoryDataList())
      if (story && story->StoryId() == storyMst->Id() && story->StoryType() == storyMst->Type()) m_StoryList.push_back(story);
    // Sorted by season, then chapter: season 1 chapter 5 comes before season 2 chapter 1. Only the
    // first story after the sort supplies the part list.
    std::stable_sort(m_StoryList.begin(), m_StoryList.end(), [](const auto& a, const auto& b) {
      return a->SeasonNumber() != b->SeasonNumber() ? a->SeasonNumber() < b->SeasonNumber() : a->ChapterNumber() < b->ChapterNumber();
    });
  }
  m_BandCategory = Tarsk::GroupUtils::GetBandCategory(groupId);
  SetupStoryPartData(m_StoryList.empty() ? nullptr : m_StoryList.front());
  m_IsInOutAnimation = isDirect;
  // storyMst is moved from here, so the title below has to read the member.
  m_StoryMst = std::move(storyMst);
  if (m_StoryTitle) m_StoryTitle->SetText(m_StoryMst ? m_StoryMst->Name() : std::string());
}

void StoryListController::SetupStoryPartData(const std::shared_ptr<Tarsk::StoryData>& storyData) {
  m_StoryPartDataList.clear();
  if (storyData) m_StoryPartDataList = Tarsk::StoryUtils::CreateStoryPartDataQuery(*storyData);
}

void StoryListController::SetData(std::uint32_t storyPartMstId) {
  m_CurrentStoryPartData =
      m_StoryPartDataList.empty() ? nullptr : m_StoryPartDataList[static_cast<std::size_t>(GetFocusStoryPartIndex(storyPartMstId))];
}

// Finds the row to focus. Say four parts have ids 11 to 14 and only the first two are open: id 0
// gives index 1, the last open part; id 13 gives index 2 although it is locked; an unknown id
// falls back to 1. With no open part the fallback is 0.
int StoryListController::GetFocusStoryPartIndex(std::uint32_t focusStoryPartId) const {
  if (m_StoryPartDataList.empty()) return 0;
  int fallback = 0;
  for (int i = static_cast<int>(m_StoryPartDataList.size()) - 1; i >= 0; --i) {
    const auto& part = m_StoryPartDataList[static_cast<std::size_t>(i)];
    if (part && part->IsReadable() && part->IsReleased()) {
      fallback = i;
      break;
    }
  }
  if (focusStoryPartId == 0) return fallback;
  for (std::size_t i = 0; i < m_StoryPartDataList.size(); ++i)
    if (m_StoryPartDataList[i] && m_StoryPartDataList[i]->StoryPartId() == focusStoryPartId) return static_cast<int>(i);
  return fallback;
}

// A part that is null or not in the list gives 0, the first row, so the result is not proof that
// the part was found.
int StoryListController::IndexOf(const StoryPartPtr& part) const {
  const auto it = std::find(m_StoryPartDataList.begin(), m_StoryPartDataList.end(), part);
  return it == m_StoryPartDataList.end() ? 0 : static_cast<int>(it - m_StoryPartDataList.begin());
}

void StoryListController::Load(Action onComplete) {
  // Dropped first, so a load that yields no sprite leaves an empty picture instead of the previous
  // part's.
  m_NoteTexture = m_ChapterTexture = m_StoryTitleTexture = m_StampTexture = nullptr;
  Engine::Ref<StoryListController> self(this);
  Fenlow::ParallelTask tasks;
  // Skipped when the book itself is not animated; Open then leaves the album's note and chapter
  // pictures as they are.
  if (m_IsInOutAnimation) {
    const auto chapterType = m_StoryMst ? Tarsk::StoryUtils::StoryTypeToChapterType(m_StoryMst->Type()) : Tarsk::ChapterType::None;
    const auto band = m_BandCategory;
    tasks.Push(Fenlow::TaskSequence::Task([self, chapterType, band](Action done) {
      if (!self) return done.Call();
      StoryAlbumLoader::LoadNoteImage(self.Get(), chapterType, band, [self, done](Engine::Sprite* s) {
        if (self && s) self->m_NoteTexture = TextureOf(s);
        done.Call();
      });
    }));
    auto story = m_StoryMst;
    tasks.Push(Fenlow::TaskSequence::Task([self, story](Action done) {
      if (!self) return done.Call();
      StoryAlbumLoader::LoadChapterTitleImage(self.Get(), story.get(), [self, done](Engine::Sprite* s) {
        if (self && s) self->m_ChapterTexture = TextureOf(s);
        done.Call();
      });
    }));
  }
  // The focused part is copied, so the title and stamp loads both work on the same part even if
  // the focus changes meanwhile.
  auto focused = m_CurrentStoryPartData;
  tasks.Push(Fenlow::TaskSequence::Task([self, focused](Action done) {
    if (!self) return done.Call();
    StoryAlbumLoader::LoadStoryTitleImage(self.Get(), focused ? focused->StoryPartMst().get() : nullptr,
                                          [self, done](Engine::Sprite* s) {
                                            if (self && s) self->m_StoryTitleTexture = TextureOf(s);
                                            done.Call();
                                          });
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, focused](Action done) {
    if (!self) return done.Call();
    const std::uint32_t character = focused && focused->StoryPartMst() ? focused->StoryPartMst()->StampCharacterId() : 0;
    StoryAlbumLoader::LoadStampImage(self.Get(), character, [self, done](Engine::Sprite* s) {
      if (self && s) self->m_StampTexture = TextureOf(s);
      done.Call();
    });
  }));
  tasks.Process(std::move(onComplete));
}

void StoryListController::Open(Action onComplete) {
  const int focusIndex = IndexOf(m_CurrentStoryPartData);
  Fenlow::SceneObjectExtensions::ChangeActive(m_StoryRoot.Get(), true);
  if (m_StoryAlbum) {
    if (m_IsInOutAnimation) {
      m_StoryAlbum->SetNoteImage(m_NoteTexture.Get());
      m_StoryAlbum->SetChapterImage(m_ChapterTexture.Get());
    }
    m_StoryAlbum->SetStoryImage(m_StoryTitleTexture.Get());
    // Front and lying page start with the same pictures; PlayBook makes them differ only for the
    // length of a page turn.
    m_StoryAlbum->SetStoryFrontImage(m_StoryTitleTexture.Get());
    m_StoryAlbum->SetStampImage(m_StampTexture.Get());
    m_StoryAlbum->SetStampFrontImage(m_StampTexture.Get());
  }
  Engine::Ref<StoryListController> self(this);
  // The scroll is built before the book opens, because PlayBookOpen reads the selected index to
  // tell whether the first page is showing.
  CreateScroll(focusIndex, [self, onComplete] {
    if (!self) return onComplete.Call();
    Tarsk::UiSound::PlaySe(kListInSe);
    self->PlayBookOpen(onComplete);
  });
}

// The root is hidden only after the closing animation has ended. Without an album that happens at
// once.
void StoryListController::Close(Action onComplete) {
  Engine::Ref<StoryListController> self(this);
  PlayBookClose([self, onComplete] {
    if (self) Fenlow::SceneObjectExtensions::ChangeActive(self->m_StoryRoot.Get(), false);
    onComplete.Call();
  });
}

void StoryListController::ReOpen(Action onComplete) {
  Fenlow::SceneObjectExtensions::ChangeActive(m_StoryRoot.Get(), true);
  onComplete.Call();
}

// Hides the list without animation and keeps the scroll, textures and focused part, so ReOpen only
// has to switch the root on again.
void StoryListController::Resign(Action onComplete) {
  Fenlow::SceneObjectExtensions::ChangeActive(m_StoryRoot.Get(), false);
  onComplete.Call();
}

void StoryListController::CreateScroll(int focusIndex, Action onComplete) {
  if (!m_Scroll) return onComplete.Call();
  m_Scroll->Clear();
  Engine::Ref<StoryListController> self(this);
  // The initial placement turns no page, since Open has already given the album the focused part's
  // pictures.
  m_Scroll->OnForcus = [self](const StoryPartPtr& part, bool isFirst) {
    if (self && !isFirst) self->PlayBook(part);
  };
  m_Scroll->OnSelect = [self](const StoryPartPtr& part) {
    if (self) self->RequestReadStoryPart.Call(part, true);
  };
  m_Scroll->SetItems(m_StoryPartDataList);
  m_Scroll->ResetPosition();
  // Clear left the selection at 0. A focus index of 3 therefore reports a focus change with
  // isFirst set, while 0 reports none; in both cases the part chosen by SetData stays current.
  m_Scroll->SelectCell(focusIndex, true);
  onComplete.Call();
}

void StoryListController::PlayBookOpen(Action onComplete) {
  if (!m_StoryAlbum) return onComplete.Call();
  m_StoryAlbum->ResetAnimation();
  const bool firstPage = m_Scroll && m_Scroll->SelectedIndex() == 0;
  Engine::Ref<StoryListController> self(this);
  Fenlow::StepTask steps;
  // The book opens before the album's page does; PlayBookClose runs the same two steps in reverse.
  if (m_IsInOutAnimation && m_BookAnimator)
    steps.Push(Fenlow::TaskSequence::Task([self](Action done) {
      if (!self || !self->m_BookAnimator) return done.Call();
      self->m_BookAnimator->PlayOpen(done);
    }));
  steps.Push(Fenlow::TaskSequence::Task([self, firstPage](Action done) {
    if (!self || !self->m_StoryAlbum) return done.Call();
    self->m_StoryAlbum->PlayOpen(firstPage, done);
  }));
  steps.Process(std::move(onComplete));
}

void StoryListController::PlayBookClose(Action onComplete) {
  if (!m_StoryAlbum) return onComplete.Call();
  m_StoryAlbum->ResetAnimation();
  const bool firstPage = m_Scroll && m_Scroll->SelectedIndex() == 0;
  Engine::Ref<StoryListController> self(this);
  Fenlow::StepTask steps;
  steps.Push(Fenlow::TaskSequence::Task([self, firstPage](Action done) {
    if (!self || !self->m_StoryAlbum) return done.Call();
    self->m_StoryAlbum->PlayClose(firstPage, done);
  }));
  if (m_IsInOutAnimation && m_BookAnimator)
    steps.Push(Fenlow::TaskSequence::Task([self](Action done) {
      if (!self || !self->m_BookAnimator) return done.Call();
      self->m_BookAnimator->PlayClose(done);
    }));
  steps.Process(std::move(onComplete));
}

void StoryListController::PlayBook(const StoryPartPtr& data) {
  // The current part is updated even when no page can be turned, so the next turn starts from the
  // right part.
  StoryPartPtr prev = m_CurrentStoryPartData;
  m_CurrentStoryPartData = data;
  if (!prev || !data || !m_StoryAlbum) return;
  // Input stays locked through both loads and the page animation, so every branch of the
  // completion below has to end in unlock.
  auto lock = Tarsk::InputManager::Lock(this);
  struct Pictures {
    Engine::Ref<Engine::Texture> title, stamp;
  };
  // Shared by both loads and the completion, which runs when both pictures have reported back.
  auto pictures = std::make_shared<Pictures>();
  Engine::Ref<StoryListController> self(this);
  Fenlow::ParallelTask loads;
  loads.Push(Fenlow::TaskSequence::Task([self, data, pictures](Action done) {
    if (!self) return done.Call();
    StoryAlbumLoader::LoadStoryTitleImage(self.Get(), data->StoryPartMst().get(), [pictures, done](Engine::Sprite* s) {
      pictures->title = TextureOf(s);
      done.Call();
    });
  }));
  loads.Push(Fenlow::TaskSequence::Task([self, data, pictures](Action done) {
    if (!self) return done.Call();
    const std::uint32_t character = data->StoryPartMst() ? data->StoryPartMst()->StampCharacterId() : 0;
    StoryAlbumLoader::LoadStampImage(self.Get(), character, [pictures, done](Engine::Sprite* s) {
      pictures->stamp = TextureOf(s);
      done.Call();
    });
  }));
  const std::uint32_t from = prev->PartNumber(), to = data->PartNumber();
  loads.Process([self, pictures, from, to, lock] {
    auto unlock = [lock] { Tarsk::InputManager::Unlock(lock); };
    if (!self || !self->m_StoryAlbum) return unlock();
    StoryAlbum* album = self->m_StoryAlbum.Get();
    Engine::Texture* title = pictures->title.Get();
    Engine::Texture* stamp = pictures->stamp.Get();
    // The lying page shows the new part after the turn; the turning page carries what turns.
    auto showNewBelow = [album, title, stamp] {
      album->SetStoryImage(title);
      album->SetStampImage(stamp);
    };
    // Leaving part 1, or going back to a part other than 1, puts the new pictures on the turning
    // page. The lying page keeps the old ones until the turn ends. From 4 to 2 this is one
    // backward turn, not two.
    if (from == 1 || (to != 1 && to < from)) {
      album->SetStoryFrontImage(title);
      album->SetStampFrontImage(stamp);
      auto after = [self, showNewBelow, unlock] {
        if (self && self->m_StoryAlbum) showNewBelow();
        unlock();
      };
      if (from == 1) album->PlayNextPage(true, after);
      else album->PlayPrevPage(false, after);
    } else if (to == 1 || to > from) {
      // Going forward from a later part, or back to part 1, the turning page carries the old
      // pictures away. They must be copied to the front before showNewBelow overwrites them. From
      // 2 to 5 is a single forward turn, from 3 to 1 a backward turn onto the first page.
      album->SetStoryFrontImage(album->GetStoryImage());
      album->SetStampFrontImage(album->GetStampImage());
      showNewBelow();
      if (to == 1) album->PlayPrevPage(true, unlock);
      else album->PlayNextPage(false, unlock);
    } else {
      // Reached when both parts have the same number, other than 1: no page turns and the album
      // keeps its pictures.
      unlock();
    }
  });
}

LUMEVA_COMPONENT_DEFINE(StoryListScrollCell, "Lumeva.StoryListScrollCell", m_Step, m_Horizontal, m_Button, m_TitleText, m_DLObj,
                        m_AlreadyReadIconObj, m_UnreadIconObj, m_LockIconObj, m_FocusObj, m_RewardIcon, m_Bg, m_EnableColor,
                        m_DisableColor);
LUMEVA_COMPONENT_DEFINE(StoryListScroll, "Lumeva.StoryListScroll", m_Scroller, m_CellPrefab, m_EmptyObj);
LUMEVA_COMPONENT_DEFINE(StoryListController, "Lumeva.StoryListController", m_Scroll, m_StoryAlbum, m_BookAnimator, m_StoryRoot,
                        m_StoryTitle);

}  // namespace Lumeva::Story
