/*
 * Runs the story top screen: a horizontal row with one picture card per available story group,
 * four in view at a time, and arrows at its ends. The scene collects the group ids and hands them
 * to the row, which creates the cards, centres a short row and reports two events back. A tapped
 * card's group id opens the chapter list scene, and a new first-in-view index sets the arrows and
 * their new marks. Loading ends in the reload step, which leaves the cards transparent and lowered
 * until the post-enter step plays their appearance.
 */
#include "lumeva/story/StoryTopScene.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Time.h"
#include "fenlow/scene/SceneObjectExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/story/StoryChapterListScene.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Scenes::StoryTop {

using Action = System::Action<>;

namespace {

// Replaces only the first "{0}" with the decimal group id, so group 12 turns "a/{0}" into "a/12".
// A format without the placeholder comes back unchanged.
std::string StoryTopImagePath(const std::string& format, std::uint32_t groupId) {
  std::string path = format;
  const auto at = path.find("{0}");
  if (at != std::string::npos) path.replace(at, 3, std::to_string(groupId));
  return path;
}

}  // namespace

// --- cell ---

void StoryTopScrollCell::Awake() {
  m_Horizontal = true;
  Engine::Ref<StoryTopScrollCell> self(this);
  if (m_Button)
    m_Button->SetOnClick([self] {
      // A tap counts only if the row has supplied its check and the check accepts the card's
      // present offset, so a cell that has not been given one ignores taps silently. The sound and
      // Click() come after the check, so a refused tap makes no sound either.
      if (!self || !self->OnCheckClickable || !self->OnCheckClickable(self->m_CurrentPosition)) return;
      Tarsk::UiSound::PlaySe(Tarsk::ButtonSeSettings::GetSoundKey(Tarsk::ButtonSeKey::Select00));
      self->Click();
    });
}

void StoryTopScrollCell::UpdateContent(const StoryTopScrollItemData& item) {
  // The handle of the previous load is disposed before a new one replaces it, since a cell is
  // reused for whatever item its index holds after the next update.
  m_Load.Dispose();
  Engine::Ref<StoryTopScrollCell> self(this);
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(this, StoryTopImagePath(m_imagePath, item.GroupId), [self](Engine::Sprite* sprite) {
    // The load may finish after the cell is gone, hence the self test. A null sprite leaves the
    // current picture in place.
    if (self && self->m_Image && sprite) self->m_Image->setSprite(sprite);
  });
  Fenlow::SceneObjectExtensions::ChangeActive(m_NewIcon.Get(), Tarsk::MngStoryData::ExistsNewStoryPartWithGroup(item.GroupId));
}

void StoryTopScrollCell::UpdatePosition(float offset) { StoryScrollCell::UpdatePosition(offset); }

// Starts the appearance with a stagger: the clock begins below zero and progress is clamped to 0
// until it passes zero. With a wait of 0.1 and n = 2 it starts at -0.2, so the card begins to move
// after 0.2 seconds.
void StoryTopScrollCell::ScrollAppearAnimation(int n) {
  m_appearing = true;
  m_appearTime = -m_waitTime * static_cast<float>(n);
  PoseAppear(0.0f);
}

// Stops a running appearance and holds the card at its starting pose, fully transparent and 60
// units low. The card stays that way until ScrollAppearAnimation is called; n has no effect here.
void StoryTopScrollCell::ScrollReadyAnimation(int n) {
  (void)n;
  m_appearing = false;
  m_appearTime = 0.0f;
  PoseAppear(0.0f);
}

void StoryTopScrollCell::Update() {
  if (!m_appearing) return;
  m_appearTime += Engine::Time::deltaTime();
  // A duration of zero or less completes the appearance on the first update, and this also avoids
  // dividing by zero.
  const float progress = m_appearSeconds > 0 ? std::clamp(m_appearTime / m_appearSeconds, 0.0f, 1.0f) : 1.0f;
  PoseAppear(progress);
  if (progress >= 1.0f) m_appearing = false;
}

// The card rises into place and becomes opaque.
void StoryTopScrollCell::PoseAppear(float progress) {
  // Cubic ease-out, fast at first and slowing at the end: progress 0.5 gives 1 - 0.125 = 0.875, so
  // the picture is 87.5% opaque and only 7.5 units below its place.
  const float eased = 1.0f - std::pow(1.0f - progress, 3.0f);
  if (m_Image) {
    Engine::Color c = m_Image->color();
    c.a = eased;
    m_Image->setColor(c);
    m_Image->rectTransform()->setAnchoredPosition({0.0f, -60.0f * (1.0f - eased)});
  }
}

// --- row ---

void StoryTopScroll::Initialize() {
  // Repeated calls are harmless, because SetUpView does its work once and the loop merely assigns
  // the same check again.
  SetUpView();
  Engine::Ref<StoryTopScroll> self(this);
  for (auto& cell : m_Cells)
    if (cell)
      cell->OnCheckClickable = [self](float position) { return self && self->CheckClickable(position); };
}

void StoryTopScroll::UpdateData(std::vector<StoryTopScrollItemData> items, bool isReset) {
  (void)isReset;
  SetItems(std::move(items));
  // Must follow SetItems, which may have just created cells; the loop in Initialize reaches only
  // cells that already exist, and a new one would otherwise refuse taps.
  Initialize();
  // Four groups or fewer all fit in view: the row does not drag, and stands in the middle.
  if (m_Scroller) m_Scroller->setDraggable(isSclollble());
  auto* cells = m_CellPrefab ? dynamic_cast<Engine::RectTransform*>(m_CellPrefab->transform()->parent()) : nullptr;
  if (cells) {
    // The parent's original x is remembered once, so later updates shift from that base and the
    // shifts do not add up.
    if (!m_HasBaseX) {
      m_BaseX = cells->anchoredPosition().x;
      m_HasBaseX = true;
    }
    const float step = m_Scroller ? m_Scroller->CellInterval() : 0.0f;
    // Half the width of the empty places: with two groups, (4 - 2) * step / 2 moves the row right
    // by one step. Four or more groups give no shift.
    const float shift = Count() < MainViewCount ? static_cast<float>(MainViewCount - Count()) * step / 2.0f : 0.0f;
    cells->setAnchoredPosition({m_BaseX + shift, cells->anchoredPosition().y});
  }
}

void StoryTopScroll::SelectCell(int index) {
  if (index >= 0 && index < Count()) OnSelect.Call(m_Items[static_cast<std::size_t>(index)].GroupId);
}

// Takes the index of the leftmost card in view. The index is stored even when out of range, but
// OnSelection is then not raised, which includes any call on an empty row.
void StoryTopScroll::UpdateSelection(int index) {
  m_Context->SelectedIndex = index;
  if (index < 0 || index >= Count()) return;
  bool newLeft = false, newRight = false;
  for (int i = 0; i < Count(); ++i) {
    // Cards in view are skipped, so the new marks speak only for hidden ones. With six groups and
    // index 1, cards 1 to 4 are in view, card 0 counts for the left and card 5 for the right.
    if (i >= index && i < index + MainViewCount) continue;
    if (!Tarsk::MngStoryData::ExistsNewStoryPartWithGroup(m_Items[static_cast<std::size_t>(i)].GroupId)) continue;
    (i < index ? newLeft : newRight) = true;
  }
  // The right arrow is wanted while a card remains beyond the view: with six groups it shows at
  // index 1 (1 < 2) and goes at index 2. With four or fewer, index 0 shows neither arrow.
  OnSelection.Call(index, index > 0, index < Count() - MainViewCount, newLeft, newRight);
}

void StoryTopScroll::MoveLeft() {
  const float p = Position();
  if (p <= 0) return;
  // The target comes from the actual scroll position, not the stored selection: at rest on 3.0 it
  // is 2.
  const int target = static_cast<int>(p) - 1;
  ScrollTo(target, kMoveSeconds);
  UpdateSelection(target);
}

void StoryTopScroll::MoveRight() {
  const float p = Position();
  if (p >= static_cast<float>(Count())) return;
  const int target = static_cast<int>(p) + 1;
  ScrollTo(target, kMoveSeconds);
  // The selection is updated as the scroll starts, so the arrows and new marks already match the
  // target while the cards are still moving.
  UpdateSelection(target);
}

bool StoryTopScroll::CheckClickable(float cellPosition) const {
  // Cell positions are offsets from the scroll position in items: the four in view are 0..3.
  return cellPosition >= -0.001f && cellPosition <= static_cast<float>(MainViewCount - 1) + 0.001f;
}

// The stagger repeats every four active cells: cells 0 to 3 wait 0 to 3 steps and cell 4 waits 0
// again, so a long row does not lengthen the delay.
void StoryTopScroll::AppearAnimation() {
  int n = 0;
  for (auto& cell : m_Cells)
    if (cell && cell->sceneObject()->activeSelf()) cell->ScrollAppearAnimation(n++ % MainViewCount);
}

void StoryTopScroll::ReadyAnimation() {
  int n = 0;
  for (auto& cell : m_Cells)
    if (cell && cell->sceneObject()->activeSelf()) cell->ScrollReadyAnimation(n++);
}

// --- item ---

void StoryTopItem::Initialize(std::uint32_t groupId) {
  Value = groupId;
  m_Load.Dispose();
  Engine::Ref<StoryTopItem> self(this);
  // Uses the cell's default path format, not the m_imagePath that a row's cell can carry.
  m_Load = Tarsk::SpriteLoader::TryLoadSprite(this, StoryTopImagePath(StoryTopScrollCell::kDefaultImagePath, groupId),
                                              [self](Engine::Sprite* sprite) {
                                                if (self && self->m_Image && sprite) self->m_Image->setSprite(sprite);
                                              });
}

void StoryTopItem::SetButtonAction(System::Action<> onClick) {
  if (m_Button) m_Button->SetOnClick(std::move(onClick));
}

void StoryTopItem::SetNewMarkVisible(bool visible) {
  if (m_NewMark) m_NewMark->SetActive(visible);
}

void StoryTopItem::SetLockMarkVisible(bool visible) {
  if (m_LockMark) m_LockMark->SetActive(visible);
}

LUMEVA_COMPONENT_DEFINE(StoryTopScrollCell, "Lumeva.Scenes.StoryTop.StoryTopScrollCell", m_Step, m_imagePath, m_Button, m_Image,
                        m_NewIcon, m_waitTime, m_appearSeconds);
LUMEVA_COMPONENT_DEFINE(StoryTopScroll, "Lumeva.Scenes.StoryTop.StoryTopScroll", m_Scroller, m_CellPrefab, m_EmptyObj);
LUMEVA_COMPONENT_DEFINE(StoryTopItem, "Lumeva.StoryTopItem", m_Button, m_Image, m_NewMark, m_LockMark);

}  // namespace Lumeva::Scenes::StoryTop

namespace Lumeva {

using Scenes::StoryTop::StoryTopScrollItemData;

std::vector<std::uint32_t> StoryTopScene::ListedGroups() {
  std::set<std::uint32_t> seen;
  std::vector<std::uint32_t> groups;
  for (const auto& row : Tarsk::StoryMstTable::Items()) {
    // Rows sharing a group id yield one entry, and the first non-null row met for a group is the
    // one whose availability decides whether it is listed.
    if (!row || !seen.insert(row->MasterGroupId()).second) continue;
    if (Tarsk::IGameMstExtensions::IsAvailable(*row)) groups.push_back(row->MasterGroupId());
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

void StoryTopScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "StoryMainTop", true, true, false, false, Tarsk::SceneType::SizeOf, {});
  Engine::Ref<StoryTopScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->PopScene();
  });
}

void StoryTopScene::LoadScene(bool isForward, Action onComplete) {
  std::vector<StoryTopScrollItemData> items;
  for (std::uint32_t group : ListedGroups()) items.push_back({group});
  Engine::Ref<StoryTopScene> self(this);
  if (m_ScrollView) {
    // Both callbacks are set before UpdateSelection(0) below, because that call raises OnSelection
    // and so gives the arrows their first state.
    m_ScrollView->OnSelect = [self](std::uint32_t groupId) {
      if (self)
        self->PushSceneAdditive(Tarsk::SceneType::StoryChapterListScene,
                                StoryChapterListScene::CreateInput(groupId, Tarsk::ChapterType::Story, 0, 0));
    };
    m_ScrollView->OnSelection = [self](int, bool left, bool right, bool newLeft, bool newRight) {
      if (!self) return;
      // The root is switched off while the arrows and marks change and is switched on again last,
      // whatever its state was before.
      Fenlow::SceneObjectExtensions::ChangeActive(self->m_ButtonRoot.Get(), false);
      if (self->m_LeftButton) self->m_LeftButton->sceneObject()->SetActive(left);
      Fenlow::SceneObjectExtensions::ChangeActive(self->m_NewLeft.Get(), newLeft);
      if (self->m_RightButton) self->m_RightButton->sceneObject()->SetActive(right);
      Fenlow::SceneObjectExtensions::ChangeActive(self->m_NewRight.Get(), newRight);
      Fenlow::SceneObjectExtensions::ChangeActive(self->m_ButtonRoot.Get(), true);
    };
    m_ScrollView->UpdateData(std::move(items), true);
    m_ScrollView->ResetPosition();
    m_ScrollView->UpdateSelection(0);
  }
  if (m_LeftButton) {
    m_LeftButton->SetOnClick([self] {
      if (self && self->m_ScrollView) self->m_ScrollView->MoveLeft();
    });
  }
  if (m_RightButton) {
    m_RightButton->SetOnClick([self] {
      if (self && self->m_ScrollView) self->m_ScrollView->MoveRight();
    });
  }
  // Both arrows start hidden; the selection shows the ones that lead somewhere.
  if (m_ScrollView && m_ScrollView->Count() == 0) {
    // On an empty row UpdateSelection returned before raising OnSelection, so nothing else has set
    // the arrows.
    if (m_LeftButton) m_LeftButton->sceneObject()->SetActive(false);
    if (m_RightButton) m_RightButton->sceneObject()->SetActive(false);
  }
  ReloadScene(isForward, std::move(onComplete));
}

void StoryTopScene::ReloadScene(bool isForward, Action onComplete) {
  if (m_ScrollView) {
    // Loading forward has just filled and placed the row, so the layout is redone only when coming
    // back. The cards go to their starting pose in both cases.
    if (!isForward) m_ScrollView->ReloadLayout();
    m_ScrollView->ReadyAnimation();
  }
  onComplete.Call();
}

void StoryTopScene::EnterScene(bool isForward, Action onComplete) {
  // The music starts from the wipe's callback, and completion is reported after it.
  WipeSystem::Play([onComplete] {
    Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
    onComplete.Call();
  });
}

void StoryTopScene::PostEnterScene(bool isForward, Action onComplete) {
  Tarsk::UiSound::PlaySe(kPhotoSe);
  Engine::Ref<StoryTopScene> self(this);
  Fenlow::ParallelTask parallel;
  parallel.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    if (self) self->SetMainHeader();
    Tarsk::MainHeader::PlayEnter(isForward, done);
  }));
  parallel.Push(Fenlow::TaskSequence::Task([self, isForward](Action done) {
    // Each path through this task has to report done, because the completion of the whole step is
    // handed to the parallel that holds it.
    if (!self) return done.Call();
    if (self->m_animator) {
      if (isForward) self->m_animator->PlayOpen(done);
      else self->m_animator->PlayReOpen(done);
    } else {
      done.Call();
    }
    // The cards' appearance is started without being given done, so the step does not wait for it.
    if (self->m_ScrollView) self->m_ScrollView->AppearAnimation();
  }));
  parallel.Process(std::move(onComplete));
}

void StoryTopScene::PreExitScene(bool isForward, Action onComplete) {
  // The header gets no callback; completion hangs on the scene's own animator alone, or comes at
  // once without one.
  Tarsk::MainHeader::PlayExit(isForward, nullptr);
  if (!m_animator) return onComplete.Call();
  if (isForward) m_animator->PlayClose(std::move(onComplete));
  else m_animator->PlayReSign(std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(StoryTopScene, "Lumeva.StoryTopScene", m_animator, m_ScrollView, m_ButtonRoot, m_LeftButton, m_NewLeft,
                        m_RightButton, m_NewRight);

}  // namespace Lumeva
