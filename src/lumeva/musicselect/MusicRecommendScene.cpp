/*
 * Shows the recommendation lists as rows, each with a strip of songs moved by arrow buttons, and
 * returns to the music selection with the chosen list. CreateRecommendRows turns the master data
 * into plain rows, which ReloadScene hands to the vertical list, and each row cell passes its
 * songs on to its own strip. A choice travels the other way: the cell reports its index,
 * MusicRecommendScroll turns that into a list id, and the scene checks the id and changes scene.
 * Loading also reports the missions that ask for a look at the recommendations.
 */
#include "lumeva/musicselect/MusicRecommendScene.h"

#include "fenlow/text/Format.h"
#include "lumeva/musicselect/SideScreenTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/enums/MISSION_CONDITION_TYPE.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/LiveRecommendMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/widgets/TextScroll.h"

namespace Lumeva {

namespace {

}  // namespace

std::vector<MusicRecommendVerticalScrollItemData> CreateRecommendRows() {
  std::vector<Tarsk::MstPtr<Tarsk::LiveRecommendMst>> lists;
  for (const auto& row : Tarsk::LiveRecommendMstTable::Items())
    if (row && Tarsk::IGameMstExtensions::IsAvailable(*row)) lists.push_back(row);
  // Higher priority comes first and the stable sort keeps table order among equals: priorities 1,
  // 5, 5 become the two fives as the table has them, then the 1.
  std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
  std::vector<MusicRecommendVerticalScrollItemData> rows;
  rows.reserve(lists.size());
  for (const auto& list : lists) {
    MusicRecommendVerticalScrollItemData row;
    row.Id = list->Id();
    row.Name = list->Name();
    // Songs keep the order of the table. Number is only copied and does not sort them. A list
    // whose entries are all unavailable still gives a row, with an empty strip.
    for (const auto& entry : Tarsk::LiveRecommendListMstTable::Items()) {
      if (!entry || entry->MasterLiveRecommendId() != list->Id() || !Tarsk::IGameMstExtensions::IsAvailable(*entry)) continue;
      MusicRecommendHorizontalScrollItemData item;
      item.Number = entry->Number();
      // An entry whose live has no data is still added, with its number and empty texts, so the
      // strip keeps a place for it.
      if (const auto live = Tarsk::MngLiveData::GetLiveData(entry->MasterLiveId())) {
        item.MusicName = live->MusicName();
        item.ArtistName = live->MusicMst().Artist();
        item.BandCategory = live->BandCategory();
        item.JacketImageName = live->JacketImageName();
      }
      row.RecommendList.push_back(std::move(item));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// ---- a song cell ----

void MusicRecommendHorizontalScrollCell::UpdateContent(const MusicRecommendHorizontalScrollItemData& item) {
  Tarsk::TextScrollUtils::Restart(this, item.MusicName, m_MusicNameText.Get(), m_MusicNameTextMask.Get(), m_MusicNameTextTween,
                                  &m_coroutineShell, kNameScrollWaitSeconds);
  if (m_MusicArtistText) m_MusicArtistText->SetText(item.ArtistName);
  if (m_MusicNameColor) m_MusicNameColor->setColor(LumevaColorUtil::ToMstTextColor(item.BandCategory));
  // The same jacket is not loaded again. This matters because a strip refills its cells at each
  // step, and neighbouring songs can share a picture name.
  if (!m_Jacket || item.JacketImageName == m_ShownJacket) return;
  m_ShownJacket = item.JacketImageName;
  // Switched off before the new load starts, so the old picture never stands beside the new song.
  // It stays off when the name is refused or no sprite comes.
  m_Jacket->setEnabled(false);
  // The name becomes part of an asset path, so anything but a plain name stops here.
  if (!Tarsk::AssetNames::IsPlainName(item.JacketImageName)) return;
  const std::string path = Fenlow::StringExtensions::AsFormat(imagePath, item.JacketImageName);
  Engine::Ref<MusicRecommendHorizontalScrollCell> self(this);
  const std::string wanted = item.JacketImageName;
  Tarsk::SpriteLoader::TryLoadSprite(this, path, [self, wanted](Engine::Sprite* sprite) {
    // A late picture of a song the cell no longer shows is dropped.
    if (!self || !sprite || !self->m_Jacket || self->m_ShownJacket != wanted) return;
    self->m_Jacket->setSprite(sprite);
    self->m_Jacket->setEnabled(true);
  });
}

void MusicRecommendHorizontalScrollCell::OnDisable() { Tarsk::TextScrollUtils::StopTextMove(m_MusicNameTextTween.Get(), &m_coroutineShell); }
void MusicRecommendHorizontalScrollCell::OnDestroy() { m_coroutineShell.Dispose(); }

// ---- a strip ----

void MusicRecommendHorizontalScroll::Start() {
  m_PrevViewPosition = 0;
  // The strip moves only by the arrow buttons. UpdateData turns dragging off as well, so this
  // holds whichever of the two runs first.
  if (m_Scroller) m_Scroller->setDraggable(false);
}

void MusicRecommendHorizontalScroll::UpdateData(std::vector<MusicRecommendHorizontalScrollItemData> items) {
  m_Items = std::move(items);
  m_ItemCount = static_cast<int>(m_Items.size());
  m_PrevViewPosition = 0;
  // A value Layout does not leave behind for a strip at rest, so the old layout does not count as
  // current for the new songs.
  m_LaidOutPosition = -1;
  // Without this a slot that showed index 0 before and shows index 0 again would keep the old
  // list's song, since Layout refills a slot only when its index differs.
  std::fill(m_PoolIndex.begin(), m_PoolIndex.end(), -1);
  if (m_Scroller) {
    m_Scroller->setDraggable(false);
    m_Scroller->SetTotalCount(m_ItemCount);
    m_Scroller->JumpTo(0);
  }
  Layout();
  // Called by hand because Update reports only changes, and the previous position was just set to
  // 0. The row's arrows get their first state from this call.
  OnPositionChanged.Call(0.0f);
}

void MusicRecommendHorizontalScroll::RightJumpScroll() {
  if (m_ItemCount == 0 || !m_Scroller) return;
  // The jump starts from the nearest whole cell, so a press during a movement still aims at a cell
  // edge: at 2.6 with a step of 2 the target is 5.
  m_Scroller->ScrollTo(static_cast<int>(std::lround(m_Scroller->Position())) + m_ScrollPosition, 1.0f);
}

void MusicRecommendHorizontalScroll::LeftJumpScroll() {
  if (m_ItemCount == 0 || !m_Scroller) return;
  // Mirrors the right jump: at 2.6 with a step of 2 the position rounds to 3 and the target is 1.
  m_Scroller->ScrollTo(static_cast<int>(std::lround(m_Scroller->Position())) - m_ScrollPosition, 1.0f);
}

void MusicRecommendHorizontalScroll::Update() {
  const float position = Position();
  // Two different tests: listeners hear only of a change since the last frame above a small
  // tolerance, while the cells are laid out again on any difference, so they follow the slowest
  // movement.
  if (std::fabs(position - m_PrevViewPosition) > 0.00001f) OnPositionChanged.Call(position);
  m_PrevViewPosition = position;
  if (position != m_LaidOutPosition) Layout();
}

// Cell i stands at (i - position) cells from the strip's left edge; the pool holds the cells in
// view and one on each side, refilled only when the index they show changes.
void MusicRecommendHorizontalScroll::Layout() {
  const float position = Position();
  m_LaidOutPosition = position;
  const std::size_t poolSize = static_cast<std::size_t>(m_VisibleCount + 2);
  // The pool only grows, and both vectors get their entry together, so m_PoolIndex[k] always
  // belongs to m_Pool[k]. A copy without the cell component ends the loop, which could otherwise
  // never reach its size.
  while (m_CellPrefab && m_Pool.size() < poolSize) {
    auto* copy = Engine::SceneObject::Instantiate(m_CellPrefab->sceneObject(), m_CellPrefab->transform()->parent());
    auto* cell = copy ? copy->GetComponent<MusicRecommendHorizontalScrollCell>() : nullptr;
    if (!cell) break;
    m_Pool.emplace_back(cell);
    m_PoolIndex.push_back(-1);
  }
  if (m_CellPrefab) m_CellPrefab->sceneObject()->SetActive(false);
  // At position 2.25 with 3 visible cells, first is 1 and the five slots take 1 to 5: cells 2 to 5
  // are at least partly in view and 1 waits on the left.
  const int first = static_cast<int>(std::floor(position)) - 1;
  for (std::size_t k = 0; k < m_Pool.size(); ++k) {
    auto* cell = m_Pool[k].Get();
    if (!cell) continue;
    const int index = first + static_cast<int>(k);
    const bool shown = index >= 0 && index < m_ItemCount;
    cell->sceneObject()->SetActive(shown);
    if (!shown) {
      // Forgetting the index makes the slot fill itself again when it comes back into range.
      m_PoolIndex[k] = -1;
      continue;
    }
    // Slot k shows first + k, so within one cell of movement nothing is refilled, but crossing a
    // whole number shifts every slot by one and refills those in range.
    if (m_PoolIndex[k] != index) {
      m_PoolIndex[k] = index;
      cell->UpdateContent(m_Items[static_cast<std::size_t>(index)]);
    }
    // The half cell moves the point to the middle of the cell: at position 2.25, cell 2 stands at
    // 0.25 cell sizes and cell 3 at 1.25.
    cell->setAnchoredPosition({(static_cast<float>(index) - position + 0.5f) * cellSize, 0.0f});
  }
}

std::vector<std::pair<int, MusicRecommendHorizontalScrollCell*>> MusicRecommendHorizontalScroll::VisibleCells() const {
  std::vector<std::pair<int, MusicRecommendHorizontalScrollCell*>> out;
  for (std::size_t k = 0; k < m_Pool.size(); ++k)
    if (m_Pool[k] && m_Pool[k]->sceneObject()->activeSelf()) out.emplace_back(m_PoolIndex[k], m_Pool[k].Get());
  // Pool order need not be relied on by the caller: pairs compare by index first, so the result
  // runs from left to right.
  std::sort(out.begin(), out.end());
  return out;
}

// ---- a list row ----

void MusicRecommendVerticalScrollCell::Awake() {
  Engine::Ref<MusicRecommendVerticalScrollCell> self(this);
  if (m_RightArrow) m_RightArrow->SetOnClick([self] { if (self && self->m_ScrollView) self->m_ScrollView->RightJumpScroll(); });
  if (m_LeftArrow) m_LeftArrow->SetOnClick([self] { if (self && self->m_ScrollView) self->m_ScrollView->LeftJumpScroll(); });
  // The button reports the row's index at the time of the press, so a cell reused for another row
  // reports the right one without being wired again.
  if (m_UseListButton) m_UseListButton->SetOnClick([self] { if (self) self->OnUseList.Call(self->Index()); });
  if (m_ScrollView)
    m_ScrollView->OnPositionChanged = [self](float position) {
      if (!self || !self->m_ScrollView) return;
      // With 5 songs last is 4: at position 0 only the right arrow shows, at 4 only the left, and
      // in between both. With one song or none, neither has anywhere to go.
      const float last = static_cast<float>(self->m_ScrollView->ItemCount() - 1);
      if (self->m_LeftArrow) self->m_LeftArrow->sceneObject()->SetActive(position > SCROLL_ARROW_TOLERANCE);
      if (self->m_RightArrow) self->m_RightArrow->sceneObject()->SetActive(position < last - SCROLL_ARROW_TOLERANCE);
    };
}

void MusicRecommendVerticalScrollCell::UpdateContent(const MusicRecommendVerticalScrollItemData& row) {
  if (m_ScrollView) {
    // The strip receives a copy of the songs, so the row keeps its own and can fill a cell again
    // after scrolling. This call also sets the arrows, through the handler bound in Awake.
    m_ScrollView->UpdateData(row.RecommendList);
    m_ScrollView->rectTransform()->setLocalPosition({0, 0, 0});
  }
  Tarsk::TextScrollUtils::Restart(this, row.Name, m_RecommendListName.Get(), m_ListNameTextMask.Get(), m_ListNameTextTween,
                                  &m_coroutineShell, kNameScrollWaitSeconds);
}

void MusicRecommendVerticalScrollCell::OnDisable() {
  // The name's movement is stopped before the base class handles the disable. Restart begins it
  // again at the next fill.
  Tarsk::TextScrollUtils::StopTextMove(m_ListNameTextTween.Get(), &m_coroutineShell);
  ScrollItemBase::OnDisable();
}
void MusicRecommendVerticalScrollCell::OnDestroy() {
  m_coroutineShell.Dispose();
  ScrollItemBase::OnDestroy();
}

// ---- the list of lists ----

void MusicRecommendScroll::UpdateData(std::vector<MusicRecommendVerticalScrollItemData> rows, System::Action<> onComplete) {
  // Rows first, then the callback, then Create: the callback reads m_Rows as cells are set up, so
  // it must not meet the previous rows.
  m_Rows = std::move(rows);
  Engine::Ref<MusicRecommendScroll> self(this);
  OnInitializeItem = System::Action<MusicRecommendVerticalScrollCell*>([self](MusicRecommendVerticalScrollCell* cell) {
    if (!self || !cell) return;
    if (std::find(self->m_Cells.begin(), self->m_Cells.end(), Engine::Ref<MusicRecommendVerticalScrollCell>(cell)) == self->m_Cells.end())
      self->m_Cells.emplace_back(cell);
    // The index is turned into a list id only when the button is pressed, against the rows held at
    // that moment, and an index outside them is ignored.
    cell->OnUseList = [self](int index) {
      if (self && index >= 0 && index < static_cast<int>(self->m_Rows.size()))
        self->OnSelect.Call(self->m_Rows[static_cast<std::size_t>(index)].Id);
    };
    const int index = cell->Index();
    if (index >= 0 && index < static_cast<int>(self->m_Rows.size())) cell->UpdateContent(self->m_Rows[static_cast<std::size_t>(index)]);
  });
  Create(static_cast<int>(m_Rows.size()), 0, std::move(onComplete), false);
}

// Only a cell active in the hierarchy counts, because a cell put aside can still carry the index
// of a row it showed earlier. Null means that no active cell shows the row.
MusicRecommendVerticalScrollCell* MusicRecommendScroll::CellOf(int index) const {
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell.Get();
  return nullptr;
}

// ---- the scene ----

MusicRecommendScene::MyInput MusicRecommendScene::CreateInput(std::string liveName, Tarsk::CARD_TYPE cardType,
                                                              Tarsk::LIVE_TYPE liveType, std::uint32_t liveId,
                                                              Tarsk::LIVE_LEVEL liveLevel, std::uint32_t liveTypeValue,
                                                              std::uint32_t recommendId) {
  // liveTypeValue and recommendId are neighbours of the same type in the parameter list, so their
  // order at the call needs care. RecommendId is the list the back button returns with.
  MyInput input;
  input.LiveName = std::move(liveName);
  input.CardType = cardType;
  input.LiveType = liveType;
  input.LiveTypeValue = liveTypeValue;
  input.LiveId = liveId;
  input.LiveLevel = liveLevel;
  input.RecommendId = recommendId;
  return input;
}

void MusicRecommendScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "MusicRecommend", true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<MusicRecommendScene> self(this);
  // Back opens the music selection with the list id this scene was entered with, so leaving
  // without a choice keeps the earlier list. It does not go through the availability check of
  // OnSelectList.
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->MoveMusicSelectScene(self->m_MySave.RecommendId);
  });
}

void MusicRecommendScene::ReloadScene(bool isForward, Action onComplete) {
  SideScreenTransition::BeginLoad(m_CanvasGroup.Get(), blur.Get());
  // Forward takes the input and back takes the saved state. If the stored value has another type,
  // the pointer cast gives null and m_MySave stays as it is.
  if (const auto* input = isForward ? std::any_cast<MyInput>(&InputData()) : nullptr) m_MySave = *input;
  else if (const auto* saved = !isForward ? std::any_cast<MySave>(&SaveData()) : nullptr) m_MySave = *saved;
  const auto live = Tarsk::LiveMstTable::Get(m_MySave.LiveId);
  const auto music = live ? Tarsk::MusicMstTable::Get(live->MasterMusicId()) : nullptr;
  if (music && Tarsk::SoundManager::IsInitialize())
    Tarsk::SoundManager::PlayBgmForceLoop(Tarsk::Sound::SoundId::Create(music->PreviewMasterBgmId()));
  Engine::Ref<MusicRecommendScene> self(this);
  // Bound before the tasks build the list, so a row's button has its receiver as soon as the row
  // exists.
  if (m_ScrollView) m_ScrollView->OnSelect = [self](std::uint32_t id) { if (self) self->OnSelectList(id); };

  // Three tasks run side by side: the background, the list and the mission report. Loading
  // completes only when each has called done, so every early return in them calls it too.
  Fenlow::ParallelTask tasks;
  tasks.Push(SideScreenTransition::CaptureBackground(this, blur.Get(), isForward));
  tasks.Push(Fenlow::TaskSequence::Task([self](Action done) {
    if (!self || !self->m_ScrollView) return done.Call();
    // The rows are built anew at each load, so a list that has started or ended since the last
    // visit appears or drops out here.
    self->m_ScrollView->UpdateData(CreateRecommendRows(), done);
    self->m_ScrollView->rectTransform()->setLocalPosition({0, 0, 0});
  }));
  // Looking at the recommendations clears its missions. A failed report still lets the screen
  // finish loading (the transport shows its error).
  tasks.Push(Fenlow::TaskSequence::Task([](Action done) {
    // Only missions of this condition whose status is still below CLEAR are collected, so those
    // already cleared are not reported again on the next visit. With none left, no request is
    // sent.
    std::vector<std::uint32_t> ids;
    for (const auto& mission : Tarsk::MngMissionData::MissionDataList())
      if (mission && mission->ConditionType() == Tarsk::MISSION_CONDITION_TYPE::LIVE_SETTING_RECOMMENDATION &&
          static_cast<int>(mission->Status()) < static_cast<int>(Tarsk::MISSION_STATUS::CLEAR))
        ids.push_back(mission->MissionId());
    if (ids.empty()) return done.Call();
    Tarsk::MngMissionData::SendMissionClear(ids, done, [done](Tarsk::RESULT_CODE) { done.Call(); });
  }));
  tasks.Process(std::move(onComplete));
}

void MusicRecommendScene::PostEnterScene(bool isForward, Action onComplete) {
  Engine::Ref<MusicRecommendScene> self(this);
  // The header and its back action are set from this callback, and the same SetMainHeader serves
  // forward and back entries.
  SideScreenTransition::PostEnter(isForward, Action([self] { if (self) self->SetMainHeader(); }), m_CanvasGroup.Get(),
                                  std::move(onComplete), animator.Get());
}

void MusicRecommendScene::PreExitScene(bool isForward, Action onComplete) {
  SideScreenTransition::PreExit(isForward, std::move(onComplete), animator.Get(), blur.Get());
}

void MusicRecommendScene::OnSelectList(std::uint32_t recommendId) {
  const auto row = Tarsk::LiveRecommendMstTable::Get(recommendId);
  // Availability is checked again because time has passed since the rows were built. An id without
  // a row skips this branch and goes on to the music selection.
  if (row && !Tarsk::IGameMstExtensions::IsAvailable(*row)) {
    // The list ended while the screen was shown.
    Engine::Ref<MusicRecommendScene> self(this);
    Tarsk::TextDialog::Create(this, kExpiredDialogId, {});
    // The close action is set between Create and Open, so it is in place before the dialog can be
    // closed. Closing it leaves this scene instead of opening the ended list.
    Tarsk::TextDialog::SetOnClosedOnce([self](Tarsk::DialogResultCode) {
      if (self) self->PopScene();
    });
    Tarsk::TextDialog::Open();
    return;
  }
  MoveMusicSelectScene(recommendId);
}

void MusicRecommendScene::MoveMusicSelectScene(std::uint32_t recommendId) {
  // The live type, live and level come from m_MySave unchanged, so the selection returns to the
  // same live, and only the recommendation id differs between a choice and the back button.
  CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene,
                       std::any(MusicSelectScene::CreateInputData(m_MySave.LiveType, m_MySave.LiveId, m_MySave.LiveLevel, false,
                                                                  Tarsk::LIVE_MODE::FREE, recommendId)));
}

LUMEVA_COMPONENT_DEFINE(MusicRecommendHorizontalScrollCell, "Lumeva.MusicRecommendHorizontalScrollCell", imagePath, m_Jacket,
                        m_MusicNameText, m_MusicNameColor, m_MusicArtistText, m_MusicNameTextMask);
// cellSize, m_ScrollPosition and m_VisibleCount are listed as component fields and only read in
// the code above. The pool and its indices are working state and stay out.
LUMEVA_COMPONENT_DEFINE(MusicRecommendHorizontalScroll, "Lumeva.MusicRecommendHorizontalScroll", m_Scroller, m_CellPrefab, cellSize,
                        m_ScrollPosition, m_VisibleCount);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicRecommendVerticalScrollCell, Tarsk::ScrollItemBase, "Lumeva.MusicRecommendVerticalScrollCell",
                                m_RecommendListName, m_ScrollView, m_UseListButton, m_LeftArrow, m_RightArrow, m_ListNameTextMask);
LUMEVA_DERIVED_COMPONENT_DEFINE(MusicRecommendScroll, Tarsk::ScrollBase<MusicRecommendVerticalScrollCell>, "Lumeva.MusicRecommendScroll");
LUMEVA_COMPONENT_DEFINE(MusicRecommendScene, "Lumeva.MusicRecommendScene", m_ScrollView, m_CanvasGroup, animator, blur);

}  // namespace Lumeva
