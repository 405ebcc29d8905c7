/*
 * Plays the toast for gained experience: boxes with the gains burst out and fan, fly into their
 * rows and start the gauges there, then rank-up dialogs follow and the window leaves. The
 * channel's Play chains these stages as tasks, and a stage starts when the one before calls its
 * next action. The stages share the input, the list of active boxes and one skip action, which the
 * animated and waiting stages replace with their own way of ending early. Group id 0 stands for
 * the player throughout, whose row lies outside the window's own rows. Boxes are pooled and go
 * back when the chain ends.
 */
#include "lumeva/notice/GroupExpNotice.h"

#include <cmath>
#include <string>

#include "engine/Random.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "tarsk/data/managers/MngGroupData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/ui/controls/UiSound.h"

namespace Tarsk::Notice {

namespace {

void GroupExpSe(std::string_view key) { UiSound::PlaySe(std::string(key)); }

Engine::Vector2 GroupExpAnchored(Engine::Component* c) {
  return static_cast<Engine::RectTransform*>(c->transform())->anchoredPosition();
}

}  // namespace

// Hooks the gauge once; m_Hooked keeps a second call from replacing the callbacks. They hold a
// checked reference to the row, so a gauge that still reports after the row is gone does nothing.
void GroupExpNoticeWindowItem::Start() {
  if (m_Hooked || !m_ExpGauge) return;
  m_Hooked = true;
  Engine::Ref<GroupExpNoticeWindowItem> self(this);
  m_ExpGauge->OnPlaying = CircularGauge::Action([self] {
    if (self) self->UpdateExpText();
  });
  m_ExpGauge->OnReachTop = CircularGauge::Action([self] {
    if (!self) return;
    // Rank and text come from the gauge's own value, not from the final target, so they show what
    // the gauge has reached at this moment.
    self->SetContent(self->m_ExpGauge->Value());
    self->PlayRankupEffect();
  });
}

// Must run before IncreaseExp, which clamps its target to the m_MaxRank set here. A rank rate
// holds the rank in its integer part and the progress to the next rank in its fraction: rank 3
// with fraction 0.45 reads as rank 3 and 45%.
void GroupExpNoticeWindowItem::Setup(std::uint32_t groupId, UnionValue rankRateFrom, int maxRank) {
  const auto row = GroupMstTable::Get(groupId);
  if (m_GroupIcon) m_GroupIcon->SetActive(row != nullptr);
  // The player's row (group 0) keeps its own label.
  if (m_GroupName && groupId != 0) m_GroupName->SetText(row ? row->Name() : std::string());
  GroupId = groupId;
  // At least 1, so that the range 1 to m_MaxRank used by the clamps is not turned upside down by a
  // maximum of 0.
  m_MaxRank = std::max(1, maxRank);
  // The gauge is prepared before SetContent, because the percentage is read from the gauge and not
  // from the argument given to SetContent.
  if (m_ExpGauge) m_ExpGauge->Prepare(rankRateFrom.Clamp(1, m_MaxRank), 1, m_MaxRank);
  SetContent(rankRateFrom);
  if (m_GroupDataNode) m_GroupDataNode->Broadcast(groupId != 0 ? MngGroupData::FindGroupData(groupId) : nullptr, nullptr);
}

// Takes the rank number from the argument but leaves the percentage to UpdateExpText. At the
// highest rank there is no next one to progress to, so a fixed text replaces the percentage.
void GroupExpNoticeWindowItem::SetContent(UnionValue rankRate) {
  if (m_GroupRankText) m_GroupRankText->SetText(rankRate.integer);
  if (rankRate.integer < m_MaxRank) UpdateExpText();
  else if (m_GroupExpText) m_GroupExpText->SetText(TextMstTable::GetText("Common_ExpMax"));
}

void GroupExpNoticeWindowItem::UpdateExpText() {
  if (!m_GroupExpText || !m_ExpGauge) return;
  if (m_ExpGauge->Value().integer >= m_MaxRank) return m_GroupExpText->SetText(TextMstTable::GetText("Common_ExpMax"));
  // Rounds down, so 99.95 shows as 99%. The small addition makes up for float products that land
  // just below a whole number: 56.9999 becomes 57.0009 and shows as 57%.
  m_GroupExpText->SetText(std::to_string(static_cast<int>(std::floor(m_ExpGauge->Value().fraction * 100.0f + 1e-3f))) + "%");
}

void GroupExpNoticeWindowItem::PlayRankupEffect() { GroupExpSe(SoundKey::Notice::Se::GroupExpGroupLevelUpEffect); }

// Fills the gauge up to the target and calls onComplete when it gets there. IsIdle stays false in
// between, which is what lets SkipIncreaseExp act.
void GroupExpNoticeWindowItem::IncreaseExp(UnionValue rankRateTo, System::Action<> onComplete) {
  m_OnPlayComplete = std::move(onComplete);
  IsIdle = false;
  const UnionValue target = rankRateTo.Clamp(1, m_MaxRank);
  Engine::Ref<GroupExpNoticeWindowItem> self(this);
  auto end = [self, target] {
    if (!self) return;
    self->SetContent(target);
    self->IsIdle = true;
    // The action is taken out of the member before it runs, so a new IncreaseExp started from
    // inside it keeps its own completion action.
    System::Action<> done = std::move(self->m_OnPlayComplete);
    self->m_OnPlayComplete = nullptr;
    done.Call();
  };
  // Without a gauge the end comes at once; otherwise the task waiting for this row would never
  // finish.
  if (!m_ExpGauge) return end();
  m_ExpGauge->Play(target, CircularGauge::Action(end));
}

void GroupExpNoticeWindowItem::SkipIncreaseExp() {
  if (m_ExpGauge && !IsIdle) m_ExpGauge->Skip();
}

void GroupExpNoticeWindow::Setup(const Table& groupExpTable) {
  BeginFill();
  auto* base = ItemCloneBase();
  const float height = base ? static_cast<Engine::RectTransform*>(base->transform())->sizeDelta().y : 0.0f;
  // Rows go downward, hence the negative step. A template height of 60.5 and an interval of 10
  // give -70, so the rows stand at 0, -70, -140.
  const float step = -(std::floor(height) + static_cast<float>(ItemIntervalY()));
  int filed = 0;
  for (std::size_t i = 0; i < groupExpTable.size(); ++i) {
    const auto& [groupId, exp] = groupExpTable[i];
    auto* row = RowWhere([groupId](const GroupExpNoticeWindowItem& r) { return r.GroupId == groupId; });
    // The row is filed under the group id as text, the same key RowOf uses to find it when a box
    // flies in.
    if (row == nullptr || !File(std::to_string(groupId), row)) continue;
    static_cast<Engine::RectTransform*>(row->transform())->setAnchoredPosition({0, static_cast<float>(i) * step});
    row->Setup(groupId, exp.RankRateFrom(), exp.MaxRank());
    ++filed;
  }
  auto* rt = static_cast<Engine::RectTransform*>(transform());
  // One row step per row past the first; with no row at all the window is one step taller too.
  const float heightNow = static_cast<float>(DefaultWindowHeight()) + std::abs(step * static_cast<float>(filed - 1));
  // Three filed rows at a step of -70 add 140 to the default height; the width stays as it is.
  rt->setSizeDelta({rt->sizeDelta().x, heightNow});
  EndFill();
}

// Fly and SkipAppear use both tweens without a null check, so they rely on this having run. The
// tweens stay disabled until a flight begins.
void GroupExpNoticeExpBox::Awake() {
  if (!m_MoveTween) m_MoveTween = sceneObject()->AddComponent<Fenlow::TweenAnchoredPosition>();
  if (!m_ScaleTween) m_ScaleTween = sceneObject()->AddComponent<Fenlow::TweenScale>();
  m_ScaleTween->setFrom({0.2f, 0.2f, 1});
  m_ScaleTween->setTo({1, 1, 1});
  m_MoveTween->setEnabled(false);
  m_ScaleTween->setEnabled(false);
}

void GroupExpNoticeExpBox::Setup(std::uint32_t groupId, int expIncome) {
  GroupId = groupId;
  if (m_PlayerMark) m_PlayerMark->SetActive(groupId == 0);
  if (m_GroupMark) m_GroupMark->SetActive(groupId != 0);
  if (m_ExpText) m_ExpText->SetText(expIncome);
}

// Moves and scales the box together. Both tweens share the counter, so onComplete runs once, after
// the later of the two has ended. The grow flag gives only the direction of the scaling; the move
// runs from its start to its end in both cases.
void GroupExpNoticeExpBox::Fly(Engine::Vector2 from, Engine::Vector2 to, float duration, bool grow, System::Action<> onComplete) {
  auto rest = std::make_shared<int>(2);
  auto done = [rest, onComplete] {
    if (--*rest == 0) onComplete.Call();
  };
  m_MoveTween->setFrom(from);
  m_MoveTween->setTo(to);
  m_MoveTween->setDurationBase(duration);
  m_ScaleTween->setDurationBase(duration);
  m_MoveTween->Begin(true, System::Action<>(done));
  m_MoveTween->ResetToBeginning();
  m_ScaleTween->Begin(grow, System::Action<>(done));
  m_ScaleTween->ResetToBeginning();
}

void GroupExpNoticeExpBox::Appear(Engine::Vector2 from, Engine::Vector2 to, float duration, System::Action<> onComplete) {
  Fly(from, to, duration, true, std::move(onComplete));
}
// The scale tween runs backwards here, so the box shrinks from full size to 0.2 on its way.
void GroupExpNoticeExpBox::Vanish(Engine::Vector2 from, Engine::Vector2 to, float duration, System::Action<> onComplete) {
  Fly(from, to, duration, false, std::move(onComplete));
}
// Both tweens have to be ended, because the completion in Fly waits for the two of them.
void GroupExpNoticeExpBox::SkipAppear() {
  m_MoveTween->Skip();
  m_ScaleTween->Skip();
}
void GroupExpNoticeExpBox::SkipVanish() { SkipAppear(); }

// Degrees between neighbouring boxes: n boxes split the half circle into n + 1 gaps, so none flies
// straight up or down. The sign sends them left when the burst point lies right of zero, otherwise
// right. Three boxes from the right give 45, hence 45, 90 and 135. The division drops the
// remainder: six boxes give 25, not 25.7.
int GroupExpNoticeChannel::AngleStep(float burstX, int n) { return (burstX > 0 ? 1 : -1) * (180 / (n + 1)); }

void GroupExpNoticeChannel::Start() {
  if (m_ExpBoxCloneBase) m_ExpBoxCloneBase->sceneObject()->SetActive(false);
}

// An inactive box counts as free, so the caller has to activate the one it gets before asking
// again, or the same box is handed out twice. Returns null when the pool has no free box and there
// is no template to copy.
GroupExpNoticeExpBox* GroupExpNoticeChannel::TakeBox() {
  for (auto& box : m_ExpBoxPool) {
    if (!box || box->sceneObject()->activeSelf()) continue;
    return box.Get();
  }
  if (!m_ExpBoxCloneBase) return nullptr;
  Engine::Transform* parent = m_FieldRect ? static_cast<Engine::Transform*>(m_FieldRect.Get()) : transform();
  Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_ExpBoxCloneBase->sceneObject(), parent);
  auto* box = copy ? copy->GetComponent<GroupExpNoticeExpBox>() : nullptr;
  if (box) m_ExpBoxPool.emplace_back(box);
  return box;
}

void GroupExpNoticeChannel::ReturnBoxes() {
  m_ActiveExpBoxList.clear();
  // Boxes destroyed elsewhere are dropped first, since the loop below uses each entry without a
  // check.
  std::erase_if(m_ExpBoxPool, [](const auto& b) { return !b; });
  for (auto& box : m_ExpBoxPool) box->sceneObject()->SetActive(false);
}

GroupExpNoticeWindowItem* GroupExpNoticeChannel::RowOf(std::uint32_t groupId) const {
  if (groupId == 0) return m_PlayerExpWindow.Get();
  return m_Window ? m_Window->GetItem(std::to_string(groupId)) : nullptr;
}

// The pointer leads into the input itself, so it is good only while that input is held.
const GroupExp* GroupExpNoticeChannel::RecordOf(std::uint32_t groupId) const {
  if (!m_MyInput) return nullptr;
  if (groupId == 0) return &m_MyInput->PlayerExp;
  for (const auto& [id, exp] : m_MyInput->GroupExpTable)
    if (id == groupId) return &exp;
  return nullptr;
}

void GroupExpNoticeChannel::Initialize() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  sceneObject()->SetActive(false);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(false);
  if (m_Window) m_Window->sceneObject()->SetActive(false);
  ReturnBoxes();
}

// The argument has to hold exactly an InputPtr; another type yields null here instead of an
// exception. Without usable input or window, onComplete is called at once so that the caller is
// not left waiting. The tap action is not used.
void GroupExpNoticeChannel::Play(const std::any& arg, System::Action<>, System::Action<> onComplete) {
  const auto* input = std::any_cast<InputPtr>(&arg);
  if (input == nullptr || !*input || !m_Window) {
    onComplete.Call();
    return;
  }
  // Frees boxes left over from an earlier run before TakeBox looks for inactive ones.
  ReturnBoxes();
  // Keeps the input alive for the stages, which run after Play has returned.
  m_MyInput = *input;
  m_SkipFlag = false;
  sceneObject()->SetActive(true);
  if (m_FieldRect) m_FieldRect->sceneObject()->SetActive(true);
  m_Window->sceneObject()->SetActive(true);
  auto* windowRect = static_cast<Engine::RectTransform*>(m_Window->transform());
  windowRect->setAnchoredPosition({windowRect->anchoredPosition().x, kWindowAnchoredY});
  m_Window->Setup(m_MyInput->GroupExpTable);
  const GroupExp& player = m_MyInput->PlayerExp;
  if (player.ExpIncome() > 0 && m_PlayerExpWindow) m_PlayerExpWindow->Setup(0, player.RankRateFrom(), player.MaxRank());
  for (const auto& [groupId, exp] : m_MyInput->GroupExpTable) {
    // A group without a gain keeps its row but gets no box. Id 0 is passed over because the
    // player's box is made from PlayerExp below, as the last of the fan.
    if (groupId == 0 || exp.ExpIncome() < 1) continue;
    if (auto* box = TakeBox()) {
      box->sceneObject()->SetActive(true);
      box->Setup(groupId, exp.ExpIncome());
      m_ActiveExpBoxList.emplace_back(box);
    }
  }
  if (player.ExpIncome() > 0) {
    if (auto* box = TakeBox()) {
      box->sceneObject()->SetActive(true);
      box->Setup(0, player.ExpIncome());
      m_ActiveExpBoxList.emplace_back(box);
    }
  }
  Engine::Ref<GroupExpNoticeChannel> self(this);
  Fenlow::StepTask task;
  // 1. The boxes burst out and fan over a half circle.
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    // When the channel is gone, a stage passes straight on, so the chain still reaches its end and
    // onComplete.
    if (!self) return next.Call();
    // Skipping ends the running tweens, and their completions then finish the parallel group in
    // the usual way.
    self->m_SkipAction.Set(System::Action<>([self] {
      if (!self) return;
      if (self->m_Window) self->m_Window->SkipAppear();
      for (auto& box : self->m_ActiveExpBoxList)
        if (box) box->SkipAppear();
    }));
    // The burst point as a point of the toast layer (its canvas draws without a camera).
    const Engine::Vector3 world = self->m_MyInput->ExpBoxAppearWorldPosition;
    const Engine::Vector3 local = self->m_FieldRect ? self->m_FieldRect->InverseTransformPoint(world) : world;
    const Engine::Vector2 burst{local.x, local.y};
    const int n = static_cast<int>(self->m_ActiveExpBoxList.size());
    const int step = AngleStep(burst.x, n);
    GroupExpSe(SoundKey::Notice::Se::GroupExpAppear);
    GroupExpSe(SoundKey::Notice::Se::GroupExpAppearBox);
    Fenlow::ParallelTask group;
    Engine::Ref<GroupExpNoticeWindow> w = self->m_Window;
    // The window appears alongside the boxes, so the stage lasts as long as the slower of them and
    // also works with no boxes at all.
    group.Push(Fenlow::TaskSequence::Task([w](System::Action<> done) {
      if (w) w->Appear(done);
      else done.Call();
    }));
    for (int i = 0; i < n; ++i) {
      Engine::Ref<GroupExpNoticeExpBox> box = self->m_ActiveExpBoxList[static_cast<std::size_t>(i)];
      // One box from burst point (100, 0) gets 90 degrees; at a distance of 300 it lands at (-200,
      // 0). Each box draws its own distance.
      const double angle = static_cast<double>(step * (i + 1)) * 3.14159265358979323846 / 180.0;
      const float d = static_cast<float>(Engine::Random::Range(256, 384));
      // The up vector turned counter-clockwise by the angle.
      const Engine::Vector2 target{burst.x - static_cast<float>(std::sin(angle)) * d, burst.y + static_cast<float>(std::cos(angle)) * d};
      const float duration = self->m_ExpBoxAppearDuration;
      group.Push(Fenlow::TaskSequence::Task([box, burst, target, duration](System::Action<> done) {
        if (box) box->Appear(burst, target, duration, done);
        else done.Call();
      }));
    }
    group.Process(System::Action<>([self, next] {
      if (self) self->m_SkipAction.Clear();
      next.Call();
    }));
  }));
  // 2. They hang in their fan.
  const auto wait = [self](float seconds) {
    return Fenlow::TaskSequence::Task([self, seconds](System::Action<> next) {
      if (!self) return next.Call();
      // Either the timer or a skip can end the wait; the shared flag lets next run only once.
      auto done = std::make_shared<bool>(false);
      System::Action<> once([done, next] {
        if (*done) return;
        *done = true;
        next.Call();
      });
      self->m_SkipAction.Set(System::Action<>([self, once] {
        if (self) self->m_Timer.Dispose();
        once.Call();
      }));
      self->m_Timer = Fenlow::CoroutineManager::CallWaitForSeconds(self.Get(), seconds, Fenlow::CoroutineManager::Action([self, once] {
        // Cleared before moving on, because the next stage may start inside once and set its own
        // skip action, which a later clear would wipe out.
        if (self) self->m_SkipAction.Clear();
        once.Call();
      }));
    });
  };
  // The duration is read while Play builds the chain, so changing the field during a run has no
  // effect until the next Play.
  task.Push(wait(m_ExpBoxIdleDuration));
  // 3. They fly into their rows, whose gauges fill.
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self) return next.Call();
    self->m_SkipAction.Set(System::Action<>([self] {
      if (!self) return;
      // Boxes still in the air land through SkipVanish, and their landing callback reads this flag
      // to finish the gauge it has just started. Rows whose box landed earlier are skipped
      // directly below.
      self->m_SkipFlag = true;
      for (auto& box : self->m_ActiveExpBoxList)
        if (box) box->SkipVanish();
      // The player's row is not among the window's items, so it needs its own call.
      if (self->m_PlayerExpWindow) self->m_PlayerExpWindow->SkipIncreaseExp();
      if (self->m_Window)
        self->m_Window->ForEachItem([](GroupExpNoticeWindowItem* row) {
          if (!row->IsIdle) row->SkipIncreaseExp();
        });
    }));
    GroupExpSe(SoundKey::Notice::Se::GroupExpVanish);
    Fenlow::ParallelTask group;
    for (auto& b : self->m_ActiveExpBoxList) {
      Engine::Ref<GroupExpNoticeExpBox> box = b;
      group.Push(Fenlow::TaskSequence::Task([self, box](System::Action<> done) {
        if (!self || !box) return done.Call();
        GroupExpNoticeWindowItem* row = self->RowOf(box->GroupId);
        const GroupExp* record = self->RecordOf(box->GroupId);
        // Fallback target: a box without a row shrinks where it stands.
        Engine::Vector2 to = GroupExpAnchored(box.Get());
        if (row != nullptr && self->m_FieldRect) {
          const Engine::Vector3 world = row->transform()->position();
          // The row has a different parent, so its world position is turned into the local space
          // of the field, under which the boxes are placed.
          const Engine::Vector3 local = self->m_FieldRect->InverseTransformPoint(world);
          to = {local.x, local.y};
        }
        GroupExpSe(SoundKey::Notice::Se::GroupExpVanishBox);
        Engine::Ref<GroupExpNoticeWindowItem> target(row);
        box->Vanish(GroupExpAnchored(box.Get()), to, self->m_ExpBoxVanishDuration, System::Action<>([self, box, target, record, done] {
          // The box has gone into its row. One whose row or record went away just lands.
          if (box) box->sceneObject()->SetActive(false);
          if (!self || !target || record == nullptr) return done.Call();
          // done goes to the row, not to the landing, so the stage ends only when the last gauge
          // is full.
          target->IncreaseExp(record->RankRateTo(), done);
          // Has to follow IncreaseExp, since SkipIncreaseExp does nothing on an idle row.
          if (self->m_SkipFlag) target->SkipIncreaseExp();
        }));
      }));
    }
    group.Process(System::Action<>([self, next] {
      if (self) self->m_SkipAction.Clear();
      next.Call();
    }));
  }));
  // 4. The rank-up dialogs, answered by the player.
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    // The stage before has cleared its skip action and the dialog stages set none.
    if (!self) return next.Call();
    const GroupExp& p = self->m_MyInput->PlayerExp;
    if (p.RankFrom() >= p.RankTo()) return next.Call();
    auto announcer = std::make_shared<Lumeva::RewardAnnouncer>(REWARD_SCENE::GROUP_LEVEL);
    // Passes on the size of the stamina change: 40 before and 100 now gives 60.
    announcer->PushUserRank(p.RankFrom(), p.RankTo(), std::abs(MngStaminaData::Stamina() - self->m_MyInput->BeforeStamina), 0, 0);
    announcer->Process(self.Get(), next);
  }));
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self) return next.Call();
    // One announcer gathers all groups whose rank rose, and the chain goes on through the action
    // given to Process.
    auto announcer = std::make_shared<Lumeva::RewardAnnouncer>(REWARD_SCENE::GROUP_LEVEL);
    for (const auto& [groupId, exp] : self->m_MyInput->GroupExpTable)
      if (exp.RankFrom() < exp.RankTo()) announcer->PushGroupLevel(MngGroupData::FindGroupData(groupId), exp.RankFrom(), exp.RankTo());
    announcer->Process(self.Get(), next);
  }));
  // 5. The window stays a moment, 6. and leaves.
  task.Push(wait(m_WindowIdleDuration));
  task.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (!self || !self->m_Window) return next.Call();
    Engine::Ref<GroupExpNoticeWindow> w = self->m_Window;
    self->m_SkipAction.Set(System::Action<>([w] {
      if (w) w->SkipVanish();
    }));
    w->Vanish(System::Action<>([self, next] {
      if (self) self->m_SkipAction.Clear();
      next.Call();
    }));
  }));
  task.Process(System::Action<>([self, onComplete] {
    if (self) {
      // Everything is put away before onComplete runs, so a new Play started from there is not
      // hidden again by this cleanup.
      self->ReturnBoxes();
      self->m_MyInput.reset();
      if (self->m_FieldRect) self->m_FieldRect->sceneObject()->SetActive(false);
      self->sceneObject()->SetActive(false);
    }
    onComplete.Call();
  }));
}

void GroupExpNoticeChannel::OnDestroy() {
  m_SkipAction.Clear();
  m_Timer.Dispose();
  m_ActiveExpBoxList.clear();
  // Boxes may sit under m_FieldRect instead of under this object, so they are destroyed one by
  // one.
  for (auto& box : m_ExpBoxPool)
    if (box) Engine::Object::Destroy(box->sceneObject());
  m_ExpBoxPool.clear();
  m_MyInput.reset();
}

LUMEVA_COMPONENT_DEFINE(GroupExpNoticeWindowItem, "Tarsk.Notice.GroupExpNoticeWindowItem", m_GroupName, m_GroupIcon,
                        m_GroupRankText, m_GroupExpText, m_ExpGauge, m_GroupDataNode, m_MaxRank);
LUMEVA_DERIVED_COMPONENT_DEFINE(GroupExpNoticeWindow, NoticeWindowBase<GroupExpNoticeWindowItem>,
                                "Tarsk.Notice.GroupExpNoticeWindow");
LUMEVA_COMPONENT_DEFINE(GroupExpNoticeExpBox, "Tarsk.Notice.GroupExpNoticeExpBox", m_PlayerMark, m_GroupMark, m_ExpText);
LUMEVA_COMPONENT_DEFINE(GroupExpNoticeChannel, "Tarsk.Notice.GroupExpNoticeChannel", m_FieldRect, m_Window,
                        m_PlayerExpWindow, m_ExpBoxCloneBase, m_ExpBoxAppearDuration, m_ExpBoxIdleDuration,
                        m_ExpBoxVanishDuration, m_WindowIdleDuration);

}  // namespace Tarsk::Notice
