/*
 * Drives a vertical wheel of song cells in which a small pool of cells is reused for a list of any
 * length. UpdateData stores the items, then Layout maps list indices onto cell slots and gives
 * each visible cell its content and its offset from the scroll position. The selection lives in a
 * context object shared by the wheel and its cells: clicks come back through OnCellClicked,
 * scroller reports through UpdateSelection, and FocusLiveId sets it directly. The entrance
 * animation runs separately in each cell's Update, and both movements meet in ApplyPose.
 */
#include "lumeva/musicselect/MusicSelectScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/events/EventData.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/decor/GroupMaterials.h"
#include "tarsk/ui/widgets/TextScroll.h"

namespace Lumeva {

using Tarsk::LIVE_LEVEL;

namespace {
// The order matters: entry i here goes with entry i of the level, none and clear object lists in
// UpdateContent.
constexpr LIVE_LEVEL kLevels[] = {LIVE_LEVEL::NORMAL, LIVE_LEVEL::HARD, LIVE_LEVEL::EXPERT, LIVE_LEVEL::MASTER};
// A name scroll rests this long at its end before it starts over.
constexpr float kNameScrollWaitSeconds = 2.0f;

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Distance between two slots on a ring of ten, so cells next to the centre across the wrap start
// early too. With center 8 and n 1, d is 7 and the step is 3; with center 3 and n 8, d is 5 and
// stays 5. Differences of 10 or more come back unchanged.
int EnterDelayStep(int center, int n) {
  const int d = std::abs(center - n);
  return d >= 6 && d <= 9 ? 10 - d : d;
}

// ---- cell ----

void MusicSelectScrollCell::Bind(int index, std::shared_ptr<MusicSelectScrollContext> context) {
  // The click handler reads m_Index when it runs, so a cell reused for another item reports the
  // item it holds at that moment.
  m_Index = index;
  m_Context = std::move(context);
  Engine::Ref<MusicSelectScrollCell> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      if (self && self->m_Context) self->m_Context->OnCellClicked.Call(self->m_Index);
    });
}

// Fills the cell from one item and may run repeatedly for the same item, since RefreshCells calls
// it as well as Layout. An item without Data leaves the cell as it was.
void MusicSelectScrollCell::UpdateContent(const MusicSelectScrollItemData& item) {
  if (!item.Data) return;
  const Tarsk::LiveData& live = *item.Data;
  const LIVE_LEVEL level = item.SelectingLevel;

  // Group logo: songs of the catch-all groups show their band's logo.
  std::uint32_t logoId = live.MusicMst().MasterGroupId();
  if (const auto group = Tarsk::GroupMstTable::Get(logoId); group && (group->Name() == "その他" || group->Name() == "ソロ"))
    logoId = Tarsk::GroupUtils::GetGroupId(live.BandCategory());
  // The id compared here is the one after the band substitution. A logo that is not enabled counts
  // as not loaded, so a load that gave no sprite is tried again on the next call.
  if (logoId != currentGroupId || !m_GroupLogo || !m_GroupLogo->enabled()) {
    currentGroupId = logoId;
    m_LogoLoad.Dispose();
    if (m_GroupLogo) {
      // The old logo is hidden until the new sprite arrives, so a reused cell does not show the
      // previous song's group.
      m_GroupLogo->setEnabled(false);
      Engine::Ref<MusicSelectScrollCell> self(this);
      std::string path = "BundleObjects/UnitLogo/unit_" + std::to_string(logoId);
      m_LogoLoad = Tarsk::SpriteLoader::TryLoadSprite(this, std::move(path), [self, logoId](Engine::Sprite* sprite) {
        // The cell may have moved on to another group while the sprite was loading; comparing ids
        // drops the late result.
        if (!self || self->currentGroupId != logoId || !self->m_GroupLogo || !sprite) return;
        self->m_GroupLogo->setSprite(sprite);
        self->m_GroupLogo->setEnabled(true);
      });
    }
  }

  // Names wider than their masks slide through them; each scroll starts again at the front.
  Tarsk::TextScrollUtils::Restart(this, live.MusicName(), m_LiveName.Get(), m_MusicNameTextMask.Get(), m_MusicNameTextTween,
                                  &m_MusicNameMove, kNameScrollWaitSeconds);
  Tarsk::TextScrollUtils::Restart(this, live.MusicMst().Artist(), m_ArtistName.Get(), m_ArtistNameTextMask.Get(),
                                  m_ArtistNameTextTween, &m_ArtistNameMove, kNameScrollWaitSeconds);
  if (m_GroupColor) m_GroupColor->setColor(LumevaColorUtil::ToColor(level));
  // CardType counts from 1 and the icon list from 0, so type 1 uses entry 0. A type without an
  // icon leaves the sprite untouched.
  const int type = static_cast<int>(live.CardType()) - 1;
  if (m_TypeIcon && type >= 0 && type < static_cast<int>(m_TypeIconList.size()) && m_TypeIconList[type])
    m_TypeIcon->setSprite(m_TypeIconList[type].Get());

  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    // A level below 1 means there is no chart: the "none" object replaces the level object, and
    // the clear mark stays hidden whatever IsClear says.
    const bool hasChart = live.GetMusicLevel(kLevels[i]) >= 1;
    if (i < m_LevelObjList.size()) Show(m_LevelObjList[i], hasChart);
    if (i < m_NoneObjList.size()) Show(m_NoneObjList[i], !hasChart);
    if (i < m_ClearObjList.size()) Show(m_ClearObjList[i], hasChart && live.IsClear(kLevels[i]));
  }

  // The event label is held back until the tutorial is done. After that, either the song's own
  // flag or an entry in the event list with the same live id is enough.
  const bool eventSong = Tarsk::TutorialController::IsTutorialDone() &&
                         (live.IsEventSong() || std::any_of(Tarsk::MngLiveData::EventLiveItemDataList().begin(),
                                                            Tarsk::MngLiveData::EventLiveItemDataList().end(),
                                                            [&](const auto& link) { return link.eventLiveId() == live.LiveId(); }));
  // The positions match m_LabelList. The fourth label is switched off on each update, and list
  // entries past the fourth are not touched.
  const bool labels[] = {eventSong, live.IsNew(), live.IsCampaign(), false};
  for (std::size_t i = 0; i < m_LabelList.size() && i < std::size(labels); ++i) Show(m_LabelList[i], labels[i]);

  if (m_DifficultyNumber) m_DifficultyNumber->SetText(std::to_string(std::max(0, live.GetMusicLevel(level))));
  Show(m_FullComboObj, live.IsFullCombo(level));
  Show(m_PerfectFullComboObj, live.IsPerfectFullCombo(level));
}

// The position is measured in cells from the wheel's centre: 0 is the centre, and positive values
// lie below it.
void MusicSelectScrollCell::UpdatePosition(float position) {
  currentPosition = position;
  ApplyPose();
}

void MusicSelectScrollCell::OnEnable() { ApplyPose(); }

void MusicSelectScrollCell::OnDestroy() {
  Tarsk::TextScrollUtils::StopTextMove(m_MusicNameTextTween.Get(), &m_MusicNameMove);
  Tarsk::TextScrollUtils::StopTextMove(m_ArtistNameTextTween.Get(), &m_ArtistNameMove);
}

// The root carries the vertical place and m_Body the sideways shift, so scrolling and the entrance
// can change independently. The bend grows with the square of the distance and is equal on both
// sides: positions -2 and 2 both give 4 * m_Bend. The entrance shift is the whole m_EnterOffset at
// progress 0 and nothing at progress 1.
void MusicSelectScrollCell::ApplyPose() {
  const float bend = m_Bend * currentPosition * currentPosition;
  const float slide = (1.0f - m_EnterProgress) * m_EnterOffset;
  rectTransform()->setAnchoredPosition({0.0f, -currentPosition * m_CellHeight});
  if (m_Body) m_Body->setAnchoredPosition({bend + slide, 0.0f});
}

// Parks the cell at its full entrance offset with no timer running, so it stays there until
// EnterScrollAnime or SkipAnime is called.
void MusicSelectScrollCell::ReadyScrollAnime() {
  m_EnterWaiting = false;
  m_EnterRunning = false;
  m_EnterProgress = 0.0f;
  ApplyPose();
}

void MusicSelectScrollCell::EnterScrollAnime(int center, int n) {
  ReadyScrollAnime();
  m_EnterWaiting = true;
  m_EnterWaitedMs = 0.0;
  // The wait is rounded to whole milliseconds before it is multiplied: a waitTime of 0.05 and a
  // step of 3 give 150 ms. The centre cell has step 0 and starts on its next Update.
  m_EnterDelayMs = static_cast<int>(std::lround(waitTime * 1000.0f)) * EnterDelayStep(center, n);
}

void MusicSelectScrollCell::SkipAnime() {
  m_EnterWaiting = false;
  m_EnterRunning = false;
  m_EnterProgress = 1.0f;
  ApplyPose();
}

void MusicSelectScrollCell::Update() {
  const float dt = Engine::Time::deltaTime();
  if (m_EnterWaiting) {
    m_EnterWaitedMs += static_cast<double>(dt) * 1000.0;
    // Within half a millisecond counts as reached: frame times summed in floats fall short.
    if (m_EnterWaitedMs + 0.5 < static_cast<double>(m_EnterDelayMs)) return;
    m_EnterWaiting = false;
    // There is no return here, so the frame that ends the wait also moves the cell by its full
    // delta time.
    m_EnterRunning = true;
  }
  if (!m_EnterRunning) return;
  // Progress is capped at 1 so a long frame cannot overshoot, and a duration of zero or less
  // finishes at once instead of dividing by it.
  m_EnterProgress = m_EnterDuration > 0 ? std::min(1.0f, m_EnterProgress + dt / m_EnterDuration) : 1.0f;
  if (m_EnterProgress >= 1.0f) m_EnterRunning = false;
  ApplyPose();
}

std::string MusicSelectScrollCell::LiveName() { return m_LiveName ? m_LiveName->GetText() : std::string(); }
std::string MusicSelectScrollCell::ArtistName() { return m_ArtistName ? m_ArtistName->GetText() : std::string(); }

bool MusicSelectScrollCell::IsLabelShown(Label label) const {
  const auto i = static_cast<std::size_t>(label);
  return i < m_LabelList.size() && m_LabelList[i] && m_LabelList[i]->activeSelf();
}

bool MusicSelectScrollCell::IsLevelShown(LIVE_LEVEL level) const {
  // A level value of 0 wraps to a huge unsigned index, which the size check below turns into
  // false.
  const auto i = static_cast<std::size_t>(level) - 1;
  return i < m_LevelObjList.size() && m_LevelObjList[i] && m_LevelObjList[i]->activeSelf();
}

// ---- wheel ----

void MusicSelectScroll::Initialize() {
  // UpdateData and FocusLiveId both call this, so whichever comes first does the setup and later
  // calls keep the current selection.
  if (m_Initialized) return;
  m_Initialized = true;
  m_Context->SelectedIndex = 0;
  Engine::Ref<MusicSelectScroll> self(this);
  m_Context->OnCellClicked = [self](int index) {
    if (self) self->SelectCell(index, false);
  };
  if (m_CellTemplate) m_CellTemplate->SetActive(false);
  if (m_Scroller) {
    m_Scroller->setOnValueChanged([self](float position) {
      if (self) self->Layout(position);
    });
    // The scroller is already where it reports: the selection follows without a jump, and
    // the items passed by a scroll to a focused live are not selected on the way.
    m_Scroller->setOnSelectionChanged([self](int index) {
      if (self && !self->m_Focusing) self->UpdateSelection(index, false);
    });
  }
}

// Tops the pool up to m_PoolSize and never shrinks it. m_Cells and m_CellItem grow together
// because they are read with the same slot number; -1 marks a slot without an item.
void MusicSelectScroll::EnsureCells() {
  if (!m_CellTemplate) return;
  Engine::Transform* parent = m_CellTemplate->transform()->parent();
  while (static_cast<int>(m_Cells.size()) < m_PoolSize) {
    auto* copy = Engine::SceneObject::Instantiate(m_CellTemplate.Get(), parent);
    auto* cell = copy->GetComponent<MusicSelectScrollCell>();
    // Without the component m_Cells would not grow, and the loop would never end.
    if (!cell) break;
    m_Cells.emplace_back(cell);
    m_CellItem.push_back(-1);
  }
}

void MusicSelectScroll::UpdateData(std::vector<MusicSelectScrollItemData> items, std::uint32_t liveId, int total) {
  Initialize();
  EnsureCells();
  m_Items = std::move(items);
  // The same index may now mean another song, so each slot forgets its item and Layout refills it.
  // This also keeps RefreshCells from using indices past the end of a shorter list.
  std::fill(m_CellItem.begin(), m_CellItem.end(), -1);
  if (m_Scroller) m_Scroller->SetTotalCount(static_cast<int>(m_Items.size()));
  if (m_MusicCountIndex) m_MusicCountIndex->SetText(std::to_string(m_Items.size()));
  if (m_MusicCountTotal) m_MusicCountTotal->SetText(std::to_string(total));
  Layout(m_Scroller ? m_Scroller->Position() : 0.0f);
  FocusLiveId(liveId, 0);
}

// Selects the first item with this live id, without the switch sound. If none matches, the last
// item is selected and announced through OnFocus, and the result is false. An empty list changes
// nothing.
bool MusicSelectScroll::FocusLiveId(std::uint32_t liveId, float duration) {
  Initialize();
  if (m_Items.empty()) return false;
  RefreshCells();
  int position = static_cast<int>(m_Items.size()) - 1;
  bool found = false;
  for (std::size_t i = 0; i < m_Items.size(); ++i)
    if (m_Items[i].Data && m_Items[i].Data->LiveId() == liveId) {
      position = static_cast<int>(i);
      found = true;
      break;
    }
  // The selection is taken before the scroll so the scroller's report of it changes nothing.
  m_Context->SelectedIndex = position;
  if (m_Scroller) {
    // Set before ScrollTo so that selection reports made during the call are ignored as well; the
    // completion callback clears it.
    m_Focusing = true;
    Engine::Ref<MusicSelectScroll> self(this);
    m_Scroller->ScrollTo(position, duration, [self] {
      if (self) self->m_Focusing = false;
    });
  }
  OnFocus.Call(m_Items[static_cast<std::size_t>(position)].Data);
  RefreshCells();
  return found;
}

// Ignores indices outside the list and repeats of the current selection; isFirst lets a repeat
// through. OnFocus runs before SelectedIndex changes, so a listener that reads the context still
// sees the previous index.
void MusicSelectScroll::UpdateSelection(int index, bool isFirst) {
  if ((index == m_Context->SelectedIndex && !isFirst) || index < 0 || index >= static_cast<int>(m_Items.size())) return;
  PlaySe();
  OnFocus.Call(m_Items[static_cast<std::size_t>(index)].Data);
  m_Context->SelectedIndex = index;
  RefreshCells();
}

void MusicSelectScroll::SelectCell(int index, bool isFirst) {
  if (m_Items.empty() || index < 0 || index >= static_cast<int>(m_Items.size())) return;
  if (index == m_Context->SelectedIndex && !isFirst) return;
  // The selection is updated before the jump, so when the scroller reports this same index,
  // UpdateSelection drops it and neither the sound nor OnFocus happens twice.
  UpdateSelection(index, isFirst);
  if (m_Scroller && m_Scroller->SelectedIndex() != index) m_Scroller->JumpTo(index);
}

void MusicSelectScroll::PlaySe() { Tarsk::UiSound::PlaySe(std::string(Tarsk::SoundKey::MusicSelectScene::Se::MusicSwitch)); }

void MusicSelectScroll::ScrollReady() {
  for (auto& cell : m_Cells)
    if (cell) cell->ReadyScrollAnime();
}

void MusicSelectScroll::ScrollAnimation() {
  // In a pool of ten, item i sits in slot i % 10, so this is the slot of the selected item: index
  // 23 gives 3. Slot 3 then starts first, and slot 9 gets step 4 across the wrap.
  const int center = std::max(0, m_Context->SelectedIndex) % 10;
  for (std::size_t i = 0; i < m_Cells.size(); ++i)
    if (m_Cells[i]) m_Cells[i]->EnterScrollAnime(center, static_cast<int>(i));
}

void MusicSelectScroll::ScrollAnimationSkip() {
  for (auto& cell : m_Cells)
    if (cell) cell->SkipAnime();
}

// Finds the visible cell that shows this item; the result is null when the item is outside the
// window or its cell is inactive.
MusicSelectScrollCell* MusicSelectScroll::CellOf(int index) const {
  for (std::size_t i = 0; i < m_Cells.size(); ++i)
    if (m_CellItem[i] == index && m_Cells[i] && m_Cells[i]->sceneObject()->activeSelf()) return m_Cells[i].Get();
  return nullptr;
}

std::string MusicSelectScroll::CountIndexText() { return m_MusicCountIndex ? m_MusicCountIndex->GetText() : std::string(); }
std::string MusicSelectScroll::CountTotalText() { return m_MusicCountTotal ? m_MusicCountTotal->GetText() : std::string(); }

// Rewrites the content of the filled slots without changing which item they hold or where they
// stand.
void MusicSelectScroll::RefreshCells() {
  for (std::size_t i = 0; i < m_Cells.size(); ++i)
    if (m_Cells[i] && m_CellItem[i] >= 0) m_Cells[i]->UpdateContent(m_Items[static_cast<std::size_t>(m_CellItem[i])]);
}

// Cell slot k shows the item of its place in the ring of cells around the position, so a
// turning wheel only refills the cells that change item.
void MusicSelectScroll::Layout(float position) {
  const int count = static_cast<int>(m_Items.size());
  const int pool = static_cast<int>(m_Cells.size());
  if (pool == 0) return;
  // With ten cells the window runs from four items before the floored position to five after it.
  // At position 12.3 it starts at 8: slots 8 and 9 show items 8 and 9, and slots 0 to 7 show items
  // 10 to 17. Adding pool before the second remainder is needed because k - first can be negative,
  // and so can its remainder in C++.
  const int first = static_cast<int>(std::floor(position)) - pool / 2 + 1;
  for (int k = 0; k < pool; ++k) {
    auto& cell = m_Cells[static_cast<std::size_t>(k)];
    if (!cell) continue;
    // The item in window [first, first + pool) that falls on this slot.
    int item = first + ((k - first) % pool + pool) % pool;
    // Near the ends of the list the window reaches past it. At position 0 with ten cells it starts
    // at -4, so slots 6 to 9 are hidden.
    const bool shown = item >= 0 && item < count;
    cell->sceneObject()->SetActive(shown);
    if (!shown) {
      m_CellItem[static_cast<std::size_t>(k)] = -1;
      continue;
    }
    if (m_CellItem[static_cast<std::size_t>(k)] != item) {
      m_CellItem[static_cast<std::size_t>(k)] = item;
      cell->Bind(item, m_Context);
      cell->UpdateContent(m_Items[static_cast<std::size_t>(item)]);
    }
    // Done on each call, even when the item is unchanged, because the offset moves with every
    // scroll step.
    cell->UpdatePosition(static_cast<float>(item) - position);
  }
}

void MusicSelectScroll::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (m_Scroller) m_Scroller->OnBeginDrag(eventData);
}

// The scroller reads horizontal drags; the wheel turns with vertical ones (up = forward).
void MusicSelectScroll::OnDrag(Engine::PointerEventData& eventData) {
  if (!m_Scroller) return;
  const auto delta = eventData.delta;
  // A quarter turn: a delta of (1, 5) reaches the scroller as (-5, 1), so an upward drag reads as
  // a leftward one.
  eventData.delta = {-delta.y, delta.x};
  m_Scroller->OnDrag(eventData);
  // The event is passed by reference, so the real delta is put back for whoever reads it next.
  eventData.delta = delta;
}

void MusicSelectScroll::OnEndDrag(Engine::PointerEventData& eventData) {
  if (m_Scroller) m_Scroller->OnEndDrag(eventData);
}

// The listed members are references and tuning values that the code above reads but does not
// assign. Running state such as currentPosition and m_EnterProgress is left out.
LUMEVA_COMPONENT_DEFINE(MusicSelectScrollCell, "Lumeva.MusicSelectScrollCell", m_LiveName, m_MusicNameTextMask, m_ArtistName,
                        m_ArtistNameTextMask, m_GroupColor,
                        m_GroupLogo, m_TypeIcon, m_TypeIconList, m_LevelObjList, m_NoneObjList, m_ClearObjList,
                        m_DifficultyNumber, m_LabelList, m_FullComboObj, m_PerfectFullComboObj, m_Button, m_Body,
                        m_CellHeight, m_Bend, m_EnterOffset, m_EnterDuration, waitTime);
LUMEVA_COMPONENT_DEFINE(MusicSelectScroll, "Lumeva.MusicSelectScroll", m_Scroller, m_CellTemplate, m_MusicCountIndex,
                        m_MusicCountTotal, m_PoolSize);

}  // namespace Lumeva
