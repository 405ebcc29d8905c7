/*
 * Fills an event's top screen from its event data and connects the screen's buttons to actions
 * supplied from outside. Initialize pushes five panel setups as tasks into one ParallelTask, and
 * each setup either calls its completion itself or hands it on to the loader, banner or figures it
 * starts. Work that may finish later holds a Ref to the view and tests it before use, while click
 * handlers that need the event data hold it weakly. The result session is the main switch: it
 * disables deck editing and the selection button and turns off the effects and the figures'
 * animation.
 */
#include "lumeva/event/MultiEventTopView.h"

#include <algorithm>

#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventUtil.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/events/MultieventTables.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"

namespace Lumeva::Top {

using Action = System::Action<>;

namespace {

void MultiTopBind(Tarsk::ButtonEvent* button, Action onClick) {
  if (button) button->SetOnClick(std::move(onClick));
}

// Both flags are written on every call, so a later call with usable true undoes an earlier false
// when the view is initialized again in another period.
void MultiTopUsable(Tarsk::ButtonEvent* button, bool usable) {
  if (!button) return;
  button->SetGrayout(!usable);
  button->SetEnable(usable);
}

void MultiTopShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
  for (const auto& o : objects)
    if (o) o->SetActive(shown);
}

}  // namespace

// ---- helper count ----

void MultiEventTopHelperView::Setup(const Tarsk::EventData& eventData) {
  Tarsk::TrySetText(m_HelperCount.Get(), std::to_string(eventData.MultiHelperCount));
}

// ---- the view ----

void MultiEventTopView::SetOnClickToDeckEdit(Action a) { MultiTopBind(m_DeckEditButton.Get(), std::move(a)); }

void MultiEventTopView::SetActiveEffect(bool flag) { MultiTopShowAll(m_EffectObjectList, flag); }

// One answer for the whole event switches the entire list on or off. Being callable without a
// view, it serves the setup as well as the callbacks handed to the mission screens.
void MultiEventTopView::RefreshBadges(const std::vector<Engine::Ref<Engine::SceneObject>>& badges, const Tarsk::EventData& eventData) {
  MultiTopShowAll(badges, Scripts::Event::EventUtil::IsExistMissionComplete(eventData));
}

void MultiEventTopView::Initialize(const std::shared_ptr<Tarsk::EventData>& eventData, const Tarsk::MultieventSettingMst* multiMst,
                                   Action onComplete) {
  // Without event data no panel is touched, but completion is still reported so that a waiting
  // caller goes on.
  if (!eventData) return onComplete.Call();
  Engine::Ref<MultiEventTopView> self(this);
  // The tasks capture this shared copy, so dereferencing it stays valid even if the caller drops
  // its own pointer before they run.
  const std::shared_ptr<Tarsk::EventData> event = eventData;
  Fenlow::ParallelTask tasks;
  tasks.Push(Fenlow::TaskSequence::Task([self, event](Action done) {
    // A view that has gone still reports done; otherwise this task would never finish.
    if (!self) return done.Call();
    self->SetupBackground(event, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, event](Action done) {
    if (!self) return done.Call();
    self->SetupLeftTop(*event, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, event](Action done) {
    if (!self) return done.Call();
    MultiTopUsable(self->m_DeckEditButton.Get(), !event->IsInResultSession());
    self->SetupLeftBottom(event, done);
  }));
  tasks.Push(Fenlow::TaskSequence::Task([self, event](Action done) {
    if (!self) return done.Call();
    self->SetupRightTop(event, done);
  }));
  // multiMst is captured as a plain pointer, so its row must outlive this task. Null is allowed
  // and makes FigureCharacters draw the pair at random.
  tasks.Push(Fenlow::TaskSequence::Task([self, event, multiMst](Action done) {
    if (!self) return done.Call();
    self->SetupRightBottom(*event, multiMst, done);
  }));
  tasks.Process(std::move(onComplete));
  // Set directly here rather than in a task, so the effects do not wait for the logo, backdrop or
  // figures to load.
  SetActiveEffect(!eventData->IsInResultSession());
}

void MultiEventTopView::SetupBackground(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete) {
  // The background is made once per view.
  if (m_BgEffect) return onComplete.Call();
  Engine::Ref<MultiEventTopView> self(this);
  // Without a dedicated root the backdrop is placed under the view's own transform.
  auto* root = m_BackImageRoot ? m_BackImageRoot->transform() : transform();
  EventTopBackground::MakeBackdrop(this, eventData, m_Bg.Get(), root, System::Action<Engine::SceneObject*>([self](Engine::SceneObject* made) {
                                     // Storing the object is what arms the early return at the top
                                     // for later calls.
                                     if (self) self->m_BgEffect = made;
                                   }),
                                   std::move(onComplete));
}

void MultiEventTopView::SetupLeftTop(const Tarsk::EventData& eventData, Action onComplete) {
  Tarsk::TrySetText(m_LeftTop.TermText.Get(), EventTopViewBase::TermText(eventData));
  Engine::Ref<MultiEventTopView> self(this);
  // A null sprite hides the logo object instead of leaving an empty image, and completion is
  // called whether or not a sprite or the view is there.
  Tarsk::EventLoader::LoadLogo(this, eventData.EventId(), Tarsk::SpriteCallback([self, onComplete](Engine::Sprite* sprite) {
                                 if (self && self->m_LeftTop.Logo) {
                                   self->m_LeftTop.Logo->setSprite(sprite);
                                   self->m_LeftTop.Logo->sceneObject()->SetActive(sprite != nullptr);
                                 }
                                 onComplete.Call();
                               }));
}

void MultiEventTopView::SetupLeftBottom(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete) {
  Engine::Ref<MultiEventTopView> self(this);
  std::weak_ptr<Tarsk::EventData> weak = eventData;
  // The handler looks up the stored action at click time, so an action assigned after this setup
  // is still the one called. The deck edit button differs: it is given its action directly.
  MultiTopBind(m_LeftBottom.TipsButton.Get(), Action([self] {
                 if (self) self->m_LeftBottom.OnClickToTips.Call();
               }));
  MultiTopBind(m_LeftBottom.BonusDetailsButton.Get(), Action([self] {
                 if (self) self->m_LeftBottom.OnClickToBonusDetails.Call();
               }));
  // The click passes on the event together with a refresh action for the receiver to call back.
  // That may happen much later, so the refresh locks the event data again instead of keeping it
  // alive, and does nothing if the data or the view has gone.
  MultiTopBind(m_LeftBottom.MissionButton.Get(), Action([self, weak] {
                 const auto e = weak.lock();
                 if (!self || !e) return;
                 self->m_LeftBottom.OnClickToMission.Call(e, Action([self, weak] {
                   if (const auto again = weak.lock(); again && self) RefreshBadges(self->m_LeftBottom.MissionBadgeList, *again);
                 }));
               }));
  RefreshBadges(m_LeftBottom.MissionBadgeList, *eventData);
  auto* banner = m_LeftBottom.EventGachaBanner.Get();
  if (!banner) return onComplete.Call();
  const auto& rows = eventData->EventTopBannerList();
  // With no rows the banner is hidden and completion is called here, because Setup, which
  // otherwise takes over the completion, is skipped.
  banner->sceneObject()->SetActive(!rows.empty());
  if (rows.empty()) return onComplete.Call();
  banner->Setup(rows, std::move(onComplete));
}

void MultiEventTopView::SetupRightTop(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete) {
  Engine::Ref<MultiEventTopView> self(this);
  std::weak_ptr<Tarsk::EventData> weak = eventData;
  if (m_RightTop.TotalPointTopView) m_RightTop.TotalPointTopView->Setup(*eventData);
  if (m_RightTop.PointRankingTopView) m_RightTop.PointRankingTopView->Setup(*eventData);
  MultiTopBind(m_RightTop.RankingDetailButton.Get(), Action([self] {
                 if (self) self->m_RightTop.OnClickToRankingDetail.Call();
               }));
  // This button depends on the aggregation state, not on the result session that governs deck
  // editing and selection.
  MultiTopUsable(m_RightTop.RankingDetailButton.Get(), !eventData->IsAgreegating());
  if (m_RightTop.Reward) m_RightTop.Reward->Setup(*eventData);
  MultiTopBind(m_RightTop.RewardDetailButton.Get(), Action([self] {
                 if (self) self->m_RightTop.OnClickToRewardDetail.Call();
               }));
  if (m_RightTop.Helper) m_RightTop.Helper->Setup(*eventData);
  // This panel's badges follow the helper missions: refreshed only when their screen closes.
  MultiTopBind(m_RightTop.HelperRewardDetailButton.Get(), Action([self, weak] {
                 const auto e = weak.lock();
                 if (!self || !e) return;
                 self->m_RightTop.OnClickToHelperRewardDetail.Call(e, Action([self, weak] {
                   if (const auto again = weak.lock(); again && self) RefreshBadges(self->m_RightTop.MissionBadgeList, *again);
                 }));
               }));
  // Nothing in this panel is awaited, so completion follows directly.
  onComplete.Call();
}

// Returns the left and right character ids in that order. The setting row decides when there is
// one; {0, 0} means that no group or no member could be drawn.
std::pair<std::uint32_t, std::uint32_t> MultiEventTopView::FigureCharacters(const Tarsk::MultieventSettingMst* multiMst) {
  if (multiMst) return {multiMst->LeftLiveButtonCharaId(), multiMst->RightLiveButtonCharaId()};
  // Two members of one main group, drawn independently (they may be the same).
  std::vector<std::uint32_t> mainGroups;
  // Walks the enum as integers from 0 to NUM - 1, which relies on its values being contiguous with
  // NUM last.
  for (int c = 0; c < static_cast<int>(Tarsk::BAND_CATEGORY::NUM); ++c) {
    const auto category = static_cast<Tarsk::BAND_CATEGORY>(c);
    if (Tarsk::BandCategoryExtensions::IsMainGroup(category)) mainGroups.push_back(Tarsk::GroupUtils::GetGroupId(category));
  }
  std::vector<Tarsk::MstPtr<Tarsk::GroupMst>> groups;
  // Only groups that have a table row can be drawn; a main group id without one drops out here.
  for (const auto& g : Tarsk::GroupMstTable::Items())
    if (std::find(mainGroups.begin(), mainGroups.end(), g->Id()) != mainGroups.end()) groups.push_back(g);
  const auto group = Fenlow::IEnumerableExtensions::ElementAtRandom(groups);
  if (!group) return {0, 0};
  std::vector<std::uint32_t> members;
  for (const auto& chara : Tarsk::CharacterMstTable::Items())
    if (chara->Category() == group->Category()) members.push_back(chara->Id());
  // Checked before drawing because a member is a plain id, with no null to test afterwards as
  // there is for the group.
  if (members.empty()) return {0, 0};
  const std::uint32_t left = Fenlow::IEnumerableExtensions::ElementAtRandom(members);
  const std::uint32_t right = Fenlow::IEnumerableExtensions::ElementAtRandom(members);
  return {left, right};
}

void MultiEventTopView::SetupRightBottom(const Tarsk::EventData& eventData, const Tarsk::MultieventSettingMst* multiMst, Action onComplete) {
  const bool resultPeriod = eventData.IsInResultSession();
  Engine::Ref<MultiEventTopView> self(this);
  MultiTopBind(m_RightBottom.SelectionButton.Get(), Action([self] {
                 if (self) self->m_RightBottom.OnClickToSelection.Call();
               }));
  MultiTopUsable(m_RightBottom.SelectionButton.Get(), !resultPeriod);
  MultiTopShowAll(m_RightBottom.ButtonEffects, !resultPeriod);
  const auto characters = FigureCharacters(multiMst);
  Fenlow::ParallelTask figures;
  for (const auto& [figure, chara] : {std::pair{m_RightBottom.SDLeft, characters.first}, std::pair{m_RightBottom.SDRight, characters.second}}) {
    // The loop's bindings refer into a temporary list that ends with the loop, so the task
    // captures these copies, which stay valid if it runs later.
    Engine::Ref<SDCharacter> sd = figure;
    const std::uint32_t id = chara;
    figures.Push(Fenlow::TaskSequence::Task([sd, id, resultPeriod](Action done) {
      if (!sd) return done.Call();
      sd->Setup(id, System::Action<bool>([sd, resultPeriod, done](bool shown) {
                  // In the result session the figure is still set up but this animation is not
                  // started. Done is called in either case, and also when the figure is not shown.
                  if (sd && shown && !resultPeriod) sd->PlayAnime(0);
                  done.Call();
                }));
    }));
  }
  figures.Process(std::move(onComplete));
}

LUMEVA_COMPONENT_DEFINE(MultiEventTopHelperView, "Lumeva.Top.MultiEventTopHelperView", m_HelperCount);
LUMEVA_COMPONENT_DEFINE(MultiEventTopView, "Lumeva.Top.MultiEventTopView", m_Bg, m_BackImageRoot, m_LeftTop, m_LeftBottom, m_RightTop,
                        m_RightBottom, m_DeckEditButton, m_EffectObjectList);

}  // namespace Lumeva::Top
