/*
 * Shows the star event's top screen and runs what the player starts from it: choosing a target and
 * level, going to the live, changing a song, using an assist ticket and sharing. The scene finds
 * the event id, refreshes the event data where needed, then hands the data to the view, which
 * fills itself and picks a target. The view sends no event request; its taps go through handlers
 * the scene binds before Initialize. After a song change the scene runs Initialize again, so that
 * method must stand repeated calls. The selected position is kept apart from the list index to
 * find the same target again.
 */
#include "lumeva/loginnotice/LoginNotice.h"
#include "lumeva/event/StarEventTopScene.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Camera.h"
#include "system/Statics.h"
#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/event/EventScreens.h"
#include "lumeva/event/EventTopScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "lumeva/profile/ShareManager.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/data/model/GachaSetData.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/widgets/TextScroll.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

using Action = System::Action<>;

namespace {

// Both overloads and StarText accept null, so a template that lacks an optional part still fills
// the rest of the view.
void StarShow(Engine::Component* c, bool value) {
  if (c) c->sceneObject()->SetActive(value);
}
void StarShow(Engine::SceneObject* o, bool value) {
  if (o) o->SetActive(value);
}
void StarText(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The first reward row of a reward set, as reward data; none without a row.
template <class Table>
std::optional<Tarsk::RewardData> FirstReward(std::uint32_t setId) {
  // The scan follows table order and stops at the first match, so further rows of the same set do
  // not reach the icon.
  for (const auto& reward : Table::Items())
    if (reward->Id() == setId) return Tarsk::RewardData(*reward);
  return std::nullopt;
}

// A next reward's icon with what a duplicate of a held card turns into.
void StarRewardIcon(Tarsk::RewardIcon* icon, const std::optional<Tarsk::RewardData>& reward) {
  // Without a reward the icon is left untouched; whether it is visible is the caller's choice,
  // made with StarShow before this call.
  if (!icon || !reward) return;
  icon->Load(*reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
  icon->SetCardExchangeItem(reward->RewardType, reward->RewardValue, reward->RewardAmount);
}

// The name on a label inside its mask, sliding when wider than the mask after the wait; a
// sliding name runs from its front (left aligned), a fitting one stands centred.
void StarScrollName(Engine::Behaviour* owner, const std::string& name, Tarsk::TextMeshUI* label, Engine::RectTransform* mask,
                    Engine::Ref<Fenlow::TweenAnchoredPosition>& tween, Fenlow::CoroutineShell* move) {
  // Restart receives the tween by reference, and the next lines read it, so the alignment has to
  // be set after this call.
  Tarsk::TextScrollUtils::Restart(owner, name, label, mask, tween, move, StarEventTopView::kNameScrollWaitSeconds);
  auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  // A negative end x means the text travels left, which is the case of a name wider than its mask.
  // Without a tween the alignment stays as it was.
  if (text && tween) text->setAlignment(tween->To().x < 0 ? Engine::TextAlignmentOptions::Left : Engine::TextAlignmentOptions::Center);
}

}  // namespace

static System::StaticReset s_starEventTopReset([] { StarEventTopView::ForgetSelection(); });

// ---- a target ----

// A song's jacket on `image` once it has loaded: loaded again only for another jacket, and the
// placeholder kept when none arrives.
void StarJacket(Engine::Component* owner, Engine::Image* image, const Tarsk::MusicMst* music, std::string& shown, Tarsk::SpriteLoadHandle& load) {
  // A missing song gives an empty name, which still counts as a change when another jacket was
  // shown before.
  const std::string name = music ? music->JacketImageName() : std::string();
  if (!image || name == shown) return;
  // The name is recorded before the load starts. Repeated calls for the same song therefore start
  // no second load, and a jacket that failed is asked for again only after another name has come
  // between.
  shown = name;
  // The earlier load is given up first, as its song is no longer the one wanted on this image.
  load.Dispose();
  if (!Tarsk::AssetNames::IsPlainName(name)) return;
  Engine::Ref<Engine::Image> target(image);
  load = Tarsk::SpriteLoader::TryLoadSprite(owner, "BundleObjects/Music/Jacket/" + name,
                                            [target](Engine::Sprite* sprite) {
                                              if (!target || !sprite) return;
                                              target->setSprite(sprite);
                                              target->sceneObject()->SetActive(true);
                                            });
}

// Runs for each visible target on every Select, not only when the list changes. That is affordable
// because StarJacket skips a jacket already asked for.
void StarEventMusicTarget::Setup(const Tarsk::EventData::StarMission& mission, bool isSelected, Action onSelect) {
  m_LiveId = mission.liveId;
  StarText(m_NameText, mission.musicMst ? mission.musicMst->Name() : std::string("---"));
  StarText(m_ScoreText, std::to_string(mission.targetScore));
  StarShow(m_ClearMark.Get(), mission.isClear);
  StarShow(m_SkipLabel.Get(), IsSkippable(mission));
  SetSelect(isSelected);
  if (m_SelectButton) m_SelectButton->SetOnClick(std::move(onSelect));
  // The jacket comes through the live row's song, while the name above comes from the mission's
  // own song row; either can be missing without stopping the other.
  const auto live = Tarsk::LiveMstTable::Get(mission.liveId);
  const auto music = live ? Tarsk::MusicMstTable::Get(live->MasterMusicId()) : nullptr;
  StarJacket(this, m_JacketImage.Get(), music.get(), m_JacketName, m_JacketLoad);
}

// The scale is set on the target's own transform, so everything below it grows or shrinks with the
// selection.
void StarEventMusicTarget::SetSelect(bool select) {
  StarShow(m_SelectedFrame.Get(), select);
  transform()->setLocalScale(select ? selectingSize : unselectingSize);
}

// Skippable means not yet cleared although the best score already lies above the target. For a
// target of 500000, a best of 500001 qualifies and 500000 does not; a live without data never
// does.
bool StarEventMusicTarget::IsSkippable(const Tarsk::EventData::StarMission& mission) {
  if (mission.isClear) return false;
  const auto live = Tarsk::MngLiveData::GetLiveData(mission.liveId);
  return live && mission.targetScore < live->HighestScore();
}

// Reads the label itself, so the result is what Setup last wrote, including the "---" of a missing
// song.
std::string StarEventMusicTarget::NameText() const {
  const auto* text = m_NameText ? m_NameText->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// ---- the view ----

std::string StarEventTopView::TermText(const Tarsk::EventData& eventData) {
  // Three states are told apart in order: running (with the closing time), being aggregated, and
  // closed for everything else.
  if (eventData.IsInSession())
    return Tarsk::TextMstTable::GetText("EventTop_Term_Title", eventData.ClosedAt().ToPattern(Fenlow::DateTimePattern::MD_HM));
  return Tarsk::TextMstTable::GetText(eventData.IsAgreegating() ? "EventTop_Aggregate" : "EventTop_EventClose");
}

std::int64_t StarEventTopView::PointsLeft(const Tarsk::EventPointMst& next, std::int64_t pointScore) {
  // Up to the row's amount this is the plain difference: amount 1000 and score 800 give 200, and
  // an equal score gives 0. A zero interval also ends here, which keeps the modulo below from
  // dividing by zero; past the amount the result is then negative.
  if (next.Amount() >= pointScore || next.RepeatInterval() == 0) return static_cast<std::int64_t>(next.Amount()) - pointScore;
  const auto interval = static_cast<std::int64_t>(next.RepeatInterval());
  // Past the amount the reward repeats. With an interval of 500 and a score of 1200, 1200 % 500 is
  // 200, so 300 are left; at exactly 1500 a full 500 is left, never 0.
  return interval - pointScore % interval;
}

// Takes the first row in table order above the current level, so the result relies on the table
// running upwards. Once no row lies above, the highest row is returned; null comes back only from
// an empty table.
const Tarsk::StarEventLevelRewardSettingMst* StarEventTopView::NextStarLevelRow(const Tarsk::EventData& eventData) {
  const Tarsk::StarEventLevelRewardSettingMst* highest = nullptr;
  for (const auto& row : Tarsk::StarEventLevelRewardSettingMstTable::Items()) {
    if (row->Level() > eventData.CurrentStarLevel()) return row.get();
    if (!highest || row->Level() > highest->Level()) highest = row.get();
  }
  return highest;
}

// One banner whose lottery row has an image is enough. Initialize uses this to hide the whole
// banner area instead of setting it up with nothing to show.
bool StarEventTopView::HasBannerWithImage(const Tarsk::EventData& eventData) {
  for (const auto& banner : eventData.EventTopBannerList()) {
    const auto lottery = banner ? Tarsk::LotteryMstTable::Get(banner->MasterGachaId()) : nullptr;
    if (lottery && Tarsk::LotteryMstExtensions::ToImageMst(*lottery)) return true;
  }
  return false;
}

// Adds up every available live ticket item, as the tickets may be spread over several item rows.
// The view, the scene's check and the confirmation dialog all use this sum, so they agree on the
// count.
std::int64_t StarEventTopView::AssistTickets() {
  std::int64_t sum = 0;
  for (const auto& item : Tarsk::ItemMstTable::Items())
    if (item->EffectType() == Tarsk::ITEM_EFFECT_TYPE::LIVE_TICKET && Tarsk::IGameMstExtensions::IsAvailable(*item))
      sum += Tarsk::MngItemData::GetItemAmount(item->Id());
  return sum;
}

int StarEventTopView::ChooseTarget(const std::vector<Tarsk::EventData::StarMission>& missions, const std::optional<std::uint32_t>& lastPosition,
                                   const std::function<int(const std::vector<int>&)>& draw) {
  // The remembered position wins even when that target is cleared by now. If no target has it any
  // more, the choice falls through to the draw.
  if (lastPosition)
    for (std::size_t i = 0; i < missions.size(); ++i)
      if (missions[i].position == *lastPosition) return static_cast<int>(i);
  std::vector<int> open;
  for (std::size_t i = 0; i < missions.size(); ++i)
    if (!missions[i].isClear) open.push_back(static_cast<int>(i));
  // `draw` receives list indices and never an empty list. With targets 0 and 2 cleared out of four
  // it chooses from {1, 3}. When nothing is open the result is 0, also for an empty list, so
  // callers must still check the range.
  return open.empty() ? 0 : draw(open);
}

// Used twice: to decide whether the share balloon shows, and after a share to know which missions
// to report.
std::vector<std::uint32_t> StarEventTopView::OpenShareMissionIds() {
  std::vector<std::uint32_t> ids;
  for (const auto& mission : Tarsk::MngMissionData::MissionDataList())
    if (mission && mission->ConditionType() == Tarsk::MISSION_CONDITION_TYPE::STAR_EVENT_SHARE && !mission->IsAchieved())
      ids.push_back(mission->MissionId());
  return ids;
}

// Groups named その他 (other) or ソロ (solo) are collective entries without one band behind them, so
// the live's band category supplies the group instead. An unknown group id is returned unchanged.
std::uint32_t StarEventTopView::LogoGroupId(std::uint32_t musicGroupId, Tarsk::BAND_CATEGORY liveCategory) {
  const auto group = Tarsk::GroupMstTable::Get(musicGroupId);
  if (group && (group->Name() == "その他" || group->Name() == "ソロ")) return Tarsk::GroupUtils::GetGroupId(liveCategory);
  return musicGroupId;
}

std::string StarEventTopView::ArtistText() const {
  const auto* text = m_ArtistName ? m_ArtistName->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

std::string StarEventTopView::ClearCountText() const {
  const auto* text = m_ScoreClearAmount ? m_ScoreClearAmount->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// Null without an event, without a target list or with an index out of range, which includes index
// 0 on an empty list. The button actions ask for it again at each tap instead of keeping the
// pointer, as the data may have changed since.
const Tarsk::EventData::StarMission* StarEventTopView::SelectingMission() const {
  if (!m_EventData) return nullptr;
  const auto& missions = m_EventData->StarMissions();
  if (!missions || m_Selected < 0 || static_cast<std::size_t>(m_Selected) >= missions->size()) return nullptr;
  return &(*missions)[static_cast<std::size_t>(m_Selected)];
}

// Both ways into a star live build their input here, so they differ only in the assist flag.
std::any StarEventTopView::StarLiveInput(const Tarsk::EventData& eventData, std::uint32_t liveId, Tarsk::LIVE_LEVEL level, bool useStarAssist) {
  return DeckConfirmScene::CreateInput(Tarsk::LIVE_TYPE::STAR, liveId, level, eventData.EventId(), nullptr, 0, false, useStarAssist);
}

// Counts the lights actually switched on, leaving out empty entries of the list.
int StarEventTopView::LitStars() const {
  return static_cast<int>(std::count_if(m_StarLights.begin(), m_StarLights.end(), [](const auto& o) { return o && o->activeSelf(); }));
}

// Fills everything from the given data and rebinds the buttons, so it can run again on the same
// view. Null data is stored too: SelectingMission then finds nothing, while the rest of the view
// keeps its last state.
void StarEventTopView::Initialize(const std::shared_ptr<Tarsk::EventData>& eventData) {
  m_EventData = eventData;
  if (!eventData) return;
  const auto& e = *eventData;
  if (m_Background) m_Background->SetBg(e, nullptr);
  if (m_Logo) {
    Engine::Ref<Engine::Image> logo = m_Logo;
    // The logo arrives later, so the callback checks its own reference to the image before using
    // it.
    Tarsk::EventLoader::LoadLogo(this, e.EventId(), Tarsk::SpriteCallback([logo](Engine::Sprite* sprite) {
                                   if (logo) logo->setSprite(sprite);
                                 }));
  }
  StarText(m_BeforeLv, std::to_string(e.BeforeEventStarLevel()));
  StarText(m_CurrentLv, std::to_string(e.CurrentStarLevel()));
  StarText(m_CurrentPt, Tarsk::TextMstTable::GetText("Common_EventPoint", e.EventPointAmount()));
  StarShow(m_StarLvBefore.Get(), e.BeforeEventStarLevel() > 0);
  if (m_EventGachaBanner) {
    const bool shown = HasBannerWithImage(e);
    m_EventGachaBanner->sceneObject()->SetActive(shown);
    if (shown) m_EventGachaBanner->Setup(e.EventTopBannerList(), nullptr);
  }
  StarText(m_TermText, TermText(e));
  const bool inSession = e.IsInSession();

  // Targets and the selected one's detail.
  const auto missions = e.StarMissions().value_or(std::vector<Tarsk::EventData::StarMission>{});
  // The choice has to come before the level is seeded, because the default level is asked for this
  // target's live; Select then applies both.
  const int shown = ChooseTarget(missions, ms_SelectingPosition, [](const std::vector<int>& open) {
    return Fenlow::IEnumerableExtensions::ElementAtRandom(open);
  });
  // The level is seeded here only: a tap on another target keeps the level chosen.
  if (shown >= 0 && static_cast<std::size_t>(shown) < missions.size())
    m_Level = MusicSelectUtil::GetDefaultLevel(Tarsk::LIVE_LEVEL::NONE, missions[static_cast<std::size_t>(shown)].liveId, Tarsk::LIVE_TYPE::STAR);
  Select(shown);
  const auto cleared = static_cast<std::int32_t>(std::count_if(missions.begin(), missions.end(), [](const auto& m) { return m.isClear; }));
  StarText(m_ScoreClearAmount, Tarsk::TextMstTable::GetText("StarEvent_ClearCount", cleared, static_cast<std::int32_t>(missions.size())));
  // The free mark stands for the event's first song change, so one change made is enough to remove
  // it.
  StarShow(m_FirstFree.Get(), e.StarEventMusicChangeCount() < 1);

  if (m_EventTopButtons) {
    m_EventTopButtons->Setup(eventData);
    // The button actions hold the event weakly: they outlive this call and must not keep replaced
    // event data alive.
    std::weak_ptr<Tarsk::EventData> weak = eventData;
    Engine::Ref<EventTopButtons> buttons = m_EventTopButtons;
    Engine::Ref<EventBonusDetailDialog> bonus = m_BonusDetailDialog;
    m_EventTopButtons->OnClickBonusDetailButton = Action([weak, bonus] { Event::OpenEventBonus(bonus.Get(), weak.lock()); });
    m_EventTopButtons->OnClickMissionButton = Action([weak, buttons] {
      auto data = weak.lock();
      if (!data) return;
      // The weak reference is locked a second time when the missions close, since the data may
      // have been replaced while they were open.
      MissionScene::Open(MissionSceneUtil::ConvertMissionTabType(data->EventType()), Action([weak, buttons] {
                           if (auto again = weak.lock(); again && buttons) buttons->OnClosedMission(*again);
                         }));
    });
  }
  Engine::Ref<StarEventTopView> self(this);
  if (m_LiveButton) {
    // Grey-out and action are set together, and out of session an empty action replaces whatever
    // an earlier Initialize had bound.
    m_LiveButton->SetGrayout(!inSession);
    m_LiveButton->SetOnClick(inSession ? Action([self] {
      if (!self || !self->m_EventData) return;
      const auto* target = self->SelectingMission();
      if (!target) return;
      // Target and level are read at the tap, not when the button is bound, so later choices count
      // without rebinding.
      Event::PushEventScreen(Tarsk::SceneType::LiveGuestSelectScene,
                             StarLiveInput(*self->m_EventData, target->liveId, self->m_Level, false));
    })
                                       : Action());
  }
  const std::int64_t tickets = AssistTickets();
  StarText(m_AssistAmount, std::to_string(tickets));
  if (m_StarAssistButton) {
    // With no ticket the button is grey but keeps its action during the session; UseStarAssist
    // then answers with the shortage message.
    m_StarAssistButton->SetGrayout(tickets < 1 || !inSession);
    m_StarAssistButton->SetOnClick(inSession ? Action([self] {
      if (!self) return;
      if (const auto* target = self->SelectingMission()) self->OnUseStarAssist.Call(target->liveId, self->m_Level);
    })
                                             : Action());
  }
  if (m_BonusContent) m_BonusContent->Initialize(e);
  StarShow(m_ShareBalloon.Get(), !OpenShareMissionIds().empty());
  // The balloon goes away at the tap, before the result of the share is known. The next Initialize
  // shows it again if a share mission is still open.
  if (m_ShareButton) m_ShareButton->SetOnClick(Action([self] {
    if (!self) return;
    StarShow(self->m_ShareBalloon.Get(), false);
    self->OnShare.Call();
  }));
  // The lights count cleared targets and do not mark which ones: with 2 cleared, lights 0 and 1
  // are on, wherever those targets stand in the list.
  for (std::size_t i = 0; i < m_StarLights.size(); ++i)
    if (m_StarLights[i]) m_StarLights[i]->SetActive(static_cast<std::int32_t>(i) < cleared);

  // Ranking.
  if (e.IsAgreegating()) {
    StarShow(m_MedalImage.Get(), false);
    StarShow(m_AggregateMedal.Get(), true);
    StarText(m_RankingText, Tarsk::TextMstTable::GetText("EventTop_Aggregate"));
  } else {
    StarShow(m_AggregateMedal.Get(), false);
    const std::uint32_t rank = e.PointScoreRanking;
    // Rank 0 means no ranking yet. It must be kept out of the medal step, where rank - 1 is
    // unsigned and would wrap.
    if (rank != 0) {
      StarText(m_RankingText, Tarsk::TextMstTable::GetText("EventTop_Rank", rank));
      // Ranks 1 to 3 take sprites 0 to 2, and every lower place shares sprite 3. The size check
      // below covers a list with fewer sprites.
      const std::size_t medal = rank <= 3 ? rank - 1 : 3;
      if (m_MedalImage && medal < m_MedalSprites.size()) {
        m_MedalImage->sceneObject()->SetActive(true);
        m_MedalImage->setSprite(m_MedalSprites[medal].Get());
      }
    } else {
      StarText(m_RankingText, Tarsk::TextMstTable::GetText("DeckEdit_EventBonusNoRate"));
    }
  }

  // Next rewards.
  const std::uint32_t eventId = e.EventId();
  if (m_StarLvRewardButton) m_StarLvRewardButton->SetOnClick(Action([eventId] { Event::OpenEventRewards(eventId, 6); }));
  if (m_StarPtRewardButton) m_StarPtRewardButton->SetOnClick(Action([eventId] { Event::OpenEventRewards(eventId, 1); }));
  const auto next = e.GetNextPointReward(static_cast<std::int32_t>(e.PointScore));
  StarShow(m_StarPtRewardGotAll.Get(), next == nullptr);
  // Icons show only in session, but the remaining points stay visible afterwards as long as a next
  // reward exists.
  StarShow(m_StarPtRewardIcon.Get(), next != nullptr && inSession);
  StarShow(m_StarPtPoint.Get(), next != nullptr);
  if (next) {
    // PointsLeft can be negative for a row that does not repeat, so the label takes its absolute
    // value.
    StarText(m_StarPtPoint, Tarsk::TextMstTable::GetText("StarEvent_Remain_point", static_cast<float>(std::llabs(PointsLeft(*next, e.PointScore)))));
    StarRewardIcon(m_StarPtRewardIcon.Get(), FirstReward<Tarsk::EventPointRewardMstTable>(next->MasterEventPointRewardId()));
  }
  const auto* level = NextStarLevelRow(e);
  StarShow(m_StarLvRewardGotAll.Get(), level == nullptr);
  StarShow(m_StarLvRewardIcon.Get(), level != nullptr && inSession);
  if (level) StarRewardIcon(m_StarLvRewardIcon.Get(), FirstReward<Tarsk::StarEventLevelRewardMstTable>(level->MasterStarEventLevelRewardId()));
  // Must follow the StarShow calls above, because it reads the got-all labels back: a reward
  // button stays ungreyed only where that label is on.
  if (!inSession) {
    if (m_StarLvRewardButton) m_StarLvRewardButton->SetGrayout(!(m_StarLvRewardGotAll && m_StarLvRewardGotAll->activeSelf()));
    if (m_StarPtRewardButton) m_StarPtRewardButton->SetGrayout(!(m_StarPtRewardGotAll && m_StarPtRewardGotAll->activeSelf()));
  }
}

// The one path for a change of target, used by Initialize and by the taps. It sets up all targets
// again, so the old frame goes away with the new one. An index out of range selects none and
// leaves most of the detail as it was.
void StarEventTopView::Select(int index) {
  const auto missions = m_EventData ? m_EventData->StarMissions().value_or(std::vector<Tarsk::EventData::StarMission>{})
                                    : std::vector<Tarsk::EventData::StarMission>{};
  m_Selected = index;
  Engine::Ref<StarEventTopView> self(this);
  // Song changes are bound to the session, not to the target; the flag is read once here and
  // applied to the change button below.
  const bool changeable = m_EventData && m_EventData->IsInSession();
  for (std::size_t i = 0; i < m_Targets.size(); ++i) {
    auto& target = m_Targets[i];
    if (!target) continue;
    // Slots beyond the list are hidden: with 3 targets and 5 slots, slots 3 and 4 go dark and are
    // not set up.
    target->sceneObject()->SetActive(i < missions.size());
    if (i >= missions.size()) continue;
    target->Setup(missions[i], static_cast<int>(i) == index, Action([self, i] {
                    if (self) self->Select(static_cast<int>(i));
                  }));
  }
  // Both marks are cleared first so that they do not linger when the index matches no target.
  StarShow(m_SkipContent.Get(), false);
  StarShow(m_ScoreClearStamp.Get(), false);
  if (index >= 0 && static_cast<std::size_t>(index) < missions.size()) {
    const auto& m = missions[static_cast<std::size_t>(index)];
    // Remembered as a position because the song behind it can change: after a song change,
    // ChooseTarget still finds the same place.
    ms_SelectingPosition = m.position;
    StarShow(m_SkipContent.Get(), StarEventMusicTarget::IsSkippable(m));
    StarShow(m_ScoreClearStamp.Get(), m.isClear);
    const auto liveRow = Tarsk::LiveMstTable::Get(m.liveId);
    const auto music = liveRow ? Tarsk::MusicMstTable::Get(liveRow->MasterMusicId()) : nullptr;
    StarJacket(this, m_DetailJacket.Get(), music.get(), m_DetailJacketName, m_DetailJacketLoad);
    // Names wider than their masks slide through them, each from its front again.
    StarScrollName(this, m.musicMst ? m.musicMst->Name() : std::string("---"), m_SelectedName.Get(), m_MusicNameMask.Get(), m_MusicNameTween,
                   &m_MusicNameMove);
    StarScrollName(this, m.musicMst ? m.musicMst->Artist() : std::string(), m_ArtistName.Get(), m_ArtistNameMask.Get(), m_ArtistNameTween,
                   &m_ArtistNameMove);
    if (m_AttributeIcon) {
      // Without a live row the search matches nothing and the icon is hidden, instead of keeping
      // the type of the target before.
      const auto icon = std::find_if(m_Icons.begin(), m_Icons.end(), [&liveRow](const IconSet& set) { return liveRow && set.type == liveRow->Type(); });
      m_AttributeIcon->sceneObject()->SetActive(icon != m_Icons.end() && icon->image);
      if (icon != m_Icons.end()) m_AttributeIcon->setSprite(icon->image.Get());
    }
    const std::uint32_t musicId = music ? music->Id() : 0;
    // The entry animation plays only for another song. Tapping the same target, or an Initialize
    // that leaves the song alone, does not restart it; a missing song counts as id 0.
    if (musicId != m_DrawingMusicId) {
      if (m_SelectedMusicDetailAnimator) m_SelectedMusicDetailAnimator->Play("SelectedMusicDetail_In", 0, 0.0f);
      m_DrawingMusicId = musicId;
    }
    // The one change button asks for another song at the shown target's position; a cleared
    // target has none, and out of session it stays greyed and inert.
    if (m_ChangeMusicButton) {
      m_ChangeMusicButton->sceneObject()->SetActive(!m.isClear);
      m_ChangeMusicButton->SetGrayout(!changeable);
      const std::uint32_t position = m.position;
      m_ChangeMusicButton->SetOnClick(changeable ? Action([self, position] {
        if (self) self->OnChangeMusic.Call(position);
      })
                                                 : Action());
    }
    if (m_GroupImage) {
      // Hidden until the logo has arrived, so that the former song's group does not stand beside
      // the new name meanwhile.
      m_GroupImage->sceneObject()->SetActive(false);
      const auto live = Tarsk::MngLiveData::GetLiveData(m.liveId);
      // Needs both the song row and the live data, since LogoGroupId may fall back to the live's
      // band category. If either is missing the logo stays hidden.
      const auto group = m.musicMst && live ? Tarsk::GroupMstTable::Get(LogoGroupId(m.musicMst->MasterGroupId(), live->BandCategory())) : nullptr;
      Engine::Ref<Engine::Image> logo = m_GroupImage;
      if (group) Tarsk::GroupLoader::LoadNameIcon(this, *group, Tarsk::SpriteCallback([logo](Engine::Sprite* sprite) {
                                                      if (!logo) return;
                                                      logo->setSprite(sprite);
                                                      logo->sceneObject()->SetActive(sprite != nullptr);
                                                    }));
    }
    StarText(m_SelectedScore, std::to_string(m.targetScore));
    if (const auto live = Tarsk::MngLiveData::GetLiveData(m.liveId)) SelectMusic(*live);
  }
  // Comes last, as it reads the target through m_Selected. It also checks the kept level against
  // the new live, which may not have it.
  SelectLevel(m_Level);
}

// The comparison must run before PlayBgm, which overwrites m_SelectingLiveId. For the live already
// playing both steps do nothing, so the preview goes on without a break.
void StarEventTopView::SelectMusic(const Tarsk::LiveData& live) {
  if (m_SelectingLiveId != live.LiveId()) StopBgm();
  PlayBgm(live);
}

void StarEventTopView::PlayBgm(const Tarsk::LiveData& live) {
  if (live.LiveId() == m_SelectingLiveId) return;
  // Set when the request is made, not when the sound starts, so a second call for the same live
  // adds no second task while the first one waits.
  m_SelectingLiveId = live.LiveId();
  Tarsk::SoundManager::RemoveUnused(Tarsk::SOUND_TYPE::BGM);
  Engine::Ref<StarEventTopView> self(this);
  const std::uint32_t bgm = live.PreviewBgmId();
  // Each path through the task has to call `done`, as that is what marks its turn as over; on the
  // normal path it is handed to Play's callback.
  m_PlayBgmEventQueue.Add([self, bgm](MusicSelectPlayBgmEventQueue::Done done) {
    // A view gone before its turn ends the task at once.
    if (!self || !self->m_PlaybackHandle) return done.Call();
    auto& handle = *self->m_PlaybackHandle;
    // One handle serves every preview, so it is stopped before it is set up for the next sound.
    handle.Stop(Tarsk::SoundManager::DefaultBgmStopOption, nullptr);
    handle.Setup(Tarsk::SOUND_TYPE::BGM, Tarsk::Sound::SoundId::Create(bgm));
    self->m_PlayOption.loopOption = Tarsk::SoundManager::LoopOption::ForceLoop;
    // Play gets a clone of the options, so the view's own set stays separate from what the sound
    // is using.
    handle.Play(self->m_PlayOption.Clone(), nullptr, [done](bool) { done.Call(); }, nullptr);
  });
}

// Goes through the sound manager and not through the view's playback handle, so it also stops
// music started elsewhere, such as what played before this screen.
void StarEventTopView::StopBgm() {
  Tarsk::SoundManager::RemoveUnused(Tarsk::SOUND_TYPE::BGM);
  Tarsk::SoundManager::StopBgm();
}

void StarEventTopView::OnDestroy() {
  // Dropping the handle also tells tasks still in the queue to finish without playing, since they
  // test it first.
  m_PlaybackHandle.reset();
  Tarsk::TextScrollUtils::StopTextMove(m_MusicNameTween.Get(), &m_MusicNameMove);
  Tarsk::TextScrollUtils::StopTextMove(m_ArtistNameTween.Get(), &m_ArtistNameMove);
}

// Called by the level buttons and at the end of Select, so one method keeps the marks, the buttons
// and m_Level in step.
void StarEventTopView::SelectLevel(Tarsk::LIVE_LEVEL level) {
  const auto* mission = SelectingMission();
  const auto live = mission ? Tarsk::MngLiveData::GetLiveData(mission->liveId) : nullptr;
  // Difficulty 0 stands for a level the live does not have. Without live data every level is 0, so
  // the buttons all go grey and m_Level becomes EXPERT.
  const auto difficulty = [&live](Tarsk::LIVE_LEVEL at) { return live ? live->GetMusicLevel(at) : 0; };
  // A level the live lacks falls back to EXPERT, for the display and the live alike.
  m_Level = difficulty(level) > 0 ? level : Tarsk::LIVE_LEVEL::EXPERT;
  StarShow(m_FullCombo.Get(), live && live->IsFullCombo(m_Level));
  StarShow(m_AllPerfect.Get(), live && live->IsPerfectFullCombo(m_Level));
  Engine::Ref<StarEventTopView> self(this);
  for (std::size_t i = 0; i < m_LevelButtons.size(); ++i) {
    // Button i stands for NORMAL + i, so the order of m_LevelButtons in the template must follow
    // the enum.
    const auto at = static_cast<Tarsk::LIVE_LEVEL>(static_cast<int>(Tarsk::LIVE_LEVEL::NORMAL) + static_cast<int>(i));
    const LevelButton& entry = m_LevelButtons[i];
    const std::int32_t number = difficulty(at);
    StarText(entry.number, number > 0 ? std::to_string(number) : std::string());
    StarShow(entry.number.Get(), number > 0);
    StarShow(entry.none.Get(), number < 1);
    StarShow(entry.selected.Get(), at == m_Level);
    StarShow(entry.clear.Get(), live && live->IsClear(at));
    if (!entry.button) continue;
    entry.button->SetGrayout(number < 1);
    // Levels the live lacks get an empty action, which also removes the one bound for the previous
    // live.
    entry.button->SetOnClick(number < 1 ? Action() : Action([self, at] {
      if (self) self->SelectLevel(at);
    }));
  }
}

// ---- the scene ----

void StarEventTopScene::SetMainHeader() { EventTopFlow::SetHeader(this, "EventTop"); }

// Binds the handlers before the view is filled, so no button is live without them. `onComplete`
// runs even without a view, so the caller is never left waiting.
void StarEventTopScene::Open(Action onComplete) {
  if (m_View) {
    Engine::Ref<StarEventTopScene> self(this);
    m_View->OnChangeMusic = System::Action<std::uint32_t>([self](std::uint32_t position) {
      if (self) self->MusicChange(position);
    });
    m_View->OnShare = Action([self] {
      if (self) self->Share(nullptr);
    });
    m_View->OnUseStarAssist = System::Action<std::uint32_t, Tarsk::LIVE_LEVEL>([self](std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
      if (self) self->UseStarAssist(liveId, level);
    });
    m_View->Initialize(Tarsk::MngEventData::GetEventData(m_CurrentEventId));
  }
  onComplete.Call();
}

void StarEventTopScene::ReloadScene(bool isForward, Action onComplete) {
  // Going forward the id comes from the input, coming back from the saved state. It is stored in
  // both places at once because Open reads m_CurrentEventId and a later return reads m_MySave.
  const std::uint32_t eventId = isForward ? EventIdOf<MyInput>(InputData()) : EventIdOf<MySave>(SaveData());
  m_CurrentEventId = eventId;
  m_MySave.EventId = eventId;
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  // Only logged: going forward, the fetch below may still bring the event.
  if (!Tarsk::MngEventData::GetEventData(eventId)) Engine::Log::Error("star event top: no event " + std::to_string(eventId));
  // A return shows the data already held and fetches nothing, so neither the star update nor the
  // level-up dialog comes up on this path.
  if (!isForward) return Open(std::move(onComplete));
  EventTopFlow::RemoveClosedFirstTransitions();
  Engine::Ref<StarEventTopScene> self(this);
  EventTopFlow::FetchEvent(eventId, true, Action([self, eventId, onComplete] {
                             // If the scene has gone during the fetch, the completion still has to
                             // run, or whoever waits for the reload would hang.
                             if (!self) return onComplete.Call();
                             const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
                             if (!eventData || !eventData->isUpdateStarEvent()) return self->Open(onComplete);
                             // The star state is flagged for an update: fetch it first (a failure
                             // shows the transport's message and the screen goes on as it is).
                             const bool firstVisit = Tarsk::MngSaveData::EventSaveData().IsFirstTransition(eventId);
                             // firstVisit was read before this request because ShowFirstTips later
                             // marks the visit as made, which would change the answer.
                             Tarsk::MngEventData::SendGetStarEvent(eventId, Action([self, onComplete, eventId, firstVisit] {
                                                                     if (!self) return onComplete.Call();
                                                                     self->Open(onComplete);
                                                                     const auto updated = Tarsk::MngEventData::GetEventData(eventId);
                                                                     // Needs level 2 or more, since the dialog shows the
                                                                     // level below as the starting one: level 2 gives 1
                                                                     // to 2. A first visit is left to the tips dialog.
                                                                     if (self && updated && !firstVisit && updated->CurrentStarLevel() >= 2)
                                                                       self->ShowLevelUp(nullptr);
                                                                   }),
                                                                   System::Action<Tarsk::RESULT_CODE>([self, onComplete](Tarsk::RESULT_CODE) {
                                                                     // A failed update still opens the screen, with the
                                                                     // data already held.
                                                                     if (self) self->Open(onComplete);
                                                                     else onComplete.Call();
                                                                   }));
                           }));
}

void StarEventTopScene::MusicChange(std::uint32_t position) {
  const auto eventData = Tarsk::MngEventData::GetEventData(m_CurrentEventId);
  if (!eventData || m_Changing) return;
  // Holding exactly the price is enough. The check comes before the dialog, so its second amount
  // does not start out below zero.
  if (Tarsk::MngCurrencyData::CoinAmount() < eventData->StarMissionChangePrice())
    return Event::ShowEventMessage(Tarsk::TextMstTable::GetText("Training_GoldLack"));
  if (!m_StarMissionChangeConfirmDialog) return Engine::Log::Error("event: the star-event top's template has no change confirmation");
  m_StarMissionChangeConfirmDialog->Initialize(*eventData, position);
  Engine::Ref<StarEventTopScene> self(this);
  // The position travels inside the action, so OK changes the target the dialog was opened for,
  // whatever is selected by then.
  m_StarMissionChangeConfirmDialog->SetOnChange(Action([self, position] {
    if (self) self->SendMusicChange(position);
  }));
  m_StarMissionChangeConfirmDialog->Open();
}

void StarEventTopScene::SendMusicChange(std::uint32_t position) {
  // Checked here as well as in MusicChange, because the dialog stays open during the request and
  // OK could be pressed again.
  if (m_Changing) return;
  m_Changing = true;
  // Input lock and loading display are both taken before sending and released in `done`, which
  // success and failure share.
  auto lock = Tarsk::InputManager::Lock();
  const auto loading = LoadingProgressUI::ShowWhileRequesting();
  Engine::Ref<StarEventTopScene> self(this);
  // A refused change has shown the transport's message; the top shows the client copy again.
  const auto done = [self, lock, loading] {
    // The lock and the loading display belong to the whole app, so they are released before the
    // check for the scene; the other way round, a scene gone early would leave input locked.
    Tarsk::InputManager::Unlock(lock);
    loading.Call();
    if (!self) return;
    self->m_Changing = false;
    // The event is fetched by id again because the reply may have replaced the data, and the view
    // is refilled before the dialog uncovers it.
    if (self->m_View) self->m_View->Initialize(Tarsk::MngEventData::GetEventData(self->m_CurrentEventId));
    if (self->m_StarMissionChangeConfirmDialog) self->m_StarMissionChangeConfirmDialog->Close();
  };
  Tarsk::MngEventData::SendChangeStarMission(m_CurrentEventId, position, Action(done),
                                             System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done(); }));
}

void StarEventTopScene::UseStarAssist(std::uint32_t liveId, Tarsk::LIVE_LEVEL level) {
  const auto eventData = Tarsk::MngEventData::GetEventData(m_CurrentEventId);
  if (!eventData) return;
  // Counted again at the tap, because tickets may have been used since the view was filled.
  if (StarEventTopView::AssistTickets() < 1) return Event::ShowEventMessage(Tarsk::TextMstTable::GetText("Practice_ItemShortageAlert"));
  if (!m_StarAssistsConfirmDialog) return Engine::Log::Error("event: the star-event top's template has no assist confirmation");
  std::weak_ptr<Tarsk::EventData> weak = eventData;
  // OK only opens the guest selection with the assist flag set; no ticket is spent at this point.
  // The event is held weakly, so OK does nothing once that data is gone.
  m_StarAssistsConfirmDialog->Initialize(*eventData, Action([weak, liveId, level] {
                                           if (const auto e = weak.lock())
                                             Event::PushEventScreen(Tarsk::SceneType::LiveGuestSelectScene, StarEventTopView::StarLiveInput(*e, liveId, level, true));
                                         }));
  m_StarAssistsConfirmDialog->Open();
}

namespace {
// The three header parts are switched together so that they are hidden from the screenshot and
// come back as one.
void SetShareHeader(bool isActive) {
  Tarsk::MainHeader::SetBackButtonActive(isActive);
  Tarsk::MainHeader::SetMenuButtonActive(isActive);
  Tarsk::MainHeader::SetTitleActive(isActive);
}
}  // namespace

void StarEventTopScene::Share(Action onComplete) {
  // A second tap during a share completes at once and takes no other screenshot. The flag stays
  // set until the mission report has ended too.
  if (m_Sharing) return onComplete.Call();
  m_Sharing = true;
  SetShareHeader(false);
  Engine::Ref<StarEventTopScene> self(this);
  ShareManager::SendWithScreenShot(
      Tarsk::TextMstTable::GetText("StarEvent_ShareMessage"), Engine::Camera::main(), Engine::Screen::width(), Engine::Screen::height(),
      ShareManager::ResultCallback([self, onComplete](ShareManager::RESULT) {
        // Restored before any check of the scene, as the header is shared by all screens and would
        // otherwise stay without its buttons.
        SetShareHeader(true);
        // Collected after the share, so missions achieved in the meantime are not reported again.
        const auto ids = StarEventTopView::OpenShareMissionIds();
        const auto loading = LoadingProgressUI::ShowWhileRequesting();
        // A refused report has shown the transport's message; the share is over either way.
        const auto done = [self, onComplete, loading] {
          loading.Call();
          if (self) self->m_Sharing = false;
          onComplete.Call();
        };
        // With nothing to report no request is sent, but `done` must still run to take down the
        // loading display and reset m_Sharing.
        if (ids.empty()) return done();
        Tarsk::MngMissionData::SendMissionClear(ids, Action(done), System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done(); }));
      }));
}

void StarEventTopScene::ShowLevelUp(Action onClosed) {
  const auto eventData = Tarsk::MngEventData::GetEventData(m_CurrentEventId);
  if (!eventData || !m_StarLvUpDialog) return onClosed.Call();
  const int level = static_cast<int>(eventData->CurrentStarLevel());
  // The starting level is derived, not stored: level 4 is shown as 3 to 4, even if several levels
  // were gained at once.
  m_StarLvUpDialog->Initialize(level - 1, level);
  Engine::Ref<StarEventTopScene> self(this);
  const std::uint32_t eventId = m_CurrentEventId;
  m_StarLvUpDialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([self, eventId, onClosed](Tarsk::DialogResultCode) {
    // Looked up by id when the dialog closes instead of being held from its opening, so it uses
    // the event data current at that moment.
    const auto e = Tarsk::MngEventData::GetEventData(eventId);
    const auto& rewards = e ? e->EventRewardDatas() : std::nullopt;
    // One reward gets the single dialog, several get the list, and none or a missing list opens
    // nothing.
    if (self && rewards && rewards->size() == 1) {
      SingleRewardDialog::Settings settings(SingleRewardDialog::Type::Custom);
      settings.RewardNamePosition = SingleRewardDialog::RewardNamePosition::Message;
      settings.TitleText = Tarsk::TextMstTable::GetText("StarEvent_StarLevelReward");
      settings.MessageText = Tarsk::TextMstTable::GetText("StarEvent_StarLevelRewardDialogTitle");
      SingleRewardDialog::Open(self.Get(), rewards->front(), settings, nullptr);
    } else if (self && rewards && rewards->size() > 1) {
      MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
      settings.TitleText = Tarsk::TextMstTable::GetText("StarEvent_StarLevelReward");
      settings.MessageText = Tarsk::TextMstTable::GetText("StarEvent_StarLevelRewardDialogTitle");
      MultiRewardDialog::Open(self.Get(), *rewards, settings, nullptr);
    }
    // Runs right after a reward dialog has been opened and does not wait for that dialog to close.
    onClosed.Call();
  });
  m_StarLvUpDialog->Open();
}

void StarEventTopScene::EnterScene(bool isForward, Action onComplete) {
  CommonBgMovieScene::Stop(nullptr);
  if (m_MenuTween) m_MenuTween->Enter(isForward, std::move(onComplete));
  else onComplete.Call();
}

// The steps are chained: the transition, then the event is confirmed, then the productions with
// the first tips as one of their tasks, and only then `onComplete`.
void StarEventTopScene::PostEnterScene(bool, Action onComplete) {
  SetMainHeader();
  Engine::Ref<StarEventTopScene> self(this);
  const std::uint32_t eventId = m_CurrentEventId;
  EventTopFlow::Transition(this, eventId, m_OpeningRootTransform.Get(), Action([self, eventId, onComplete] {
                             // Stands before the scene check and uses only the captured id, so the
                             // event counts as confirmed even if the scene has gone.
                             EventTopViewController::ConfirmEvent(eventId);
                             if (!self) return onComplete.Call();
                             EventTopFlow::Productions(self.Get(), self->SceneType(), eventId, MyInput(eventId),
                                                       Fenlow::TaskSequence::Task([eventId](Action next) { ShowFirstTips(eventId, next); }),
                                                       onComplete);
                           }),
                           {false, m_AnimatorPlayer.Get()});
}

void StarEventTopScene::ShowFirstTips(std::uint32_t eventId, Action onClosed) {
  auto& save = Tarsk::MngSaveData::EventSaveData();
  // `onClosed` must run here too, because this is a task in a sequence and the next one waits for
  // it.
  if (!save.IsFirstTransition(eventId)) return onClosed.Call();
  // Saved before the dialog opens, so the tips do not come back if the player leaves while they
  // are showing.
  save.SaveFirstTransition(eventId);
  Tarsk::Navigation::OpenEventTipsDialog(eventId, std::move(onClosed));
}

void StarEventTopScene::PreExitScene(bool isForward, Action onComplete) {
  // The back action is cleared before the header's exit starts, so it cannot fire while the scene
  // is leaving.
  Tarsk::MainHeader::ClearBackButtonAction();
  Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
}

void StarEventTopScene::SaveLiveData() {
  // Without a selected target the level has not been checked against a live, so it does not
  // replace the saved one.
  if (!m_View || !m_View->SelectingMission()) return;
  auto& save = Tarsk::MngSaveData::LiveSaveData();
  // An unchanged level skips the write. What gets saved is the level after SelectLevel's fallback,
  // which may be EXPERT where the player had chosen another.
  if (save.SelectLiveLevelOffline == m_View->SelectingLevel()) return;
  save.SelectLiveLevelOffline = m_View->SelectingLevel();
  if (!save.Save()) Engine::Log::Warning("star event: the live save section was not written");
}

void StarEventTopScene::ExitScene(bool isForward, Action onComplete) {
  // Saved first, while the view and its selection are certainly still there.
  SaveLiveData();
  if (m_AnimatorPlayer) m_AnimatorPlayer->Play(1);
  if (m_MenuTween) m_MenuTween->Exit(isForward, std::move(onComplete));
  else onComplete.Call();
}

LUMEVA_COMPONENT_DEFINE(StarEventMusicTarget, "Lumeva.StarEventMusicTarget", m_SelectButton, m_JacketImage, m_NameText, m_ScoreText,
                        m_ClearMark, m_SelectedFrame, m_SkipLabel, selectingSize, unselectingSize);
// Lists the object references and settings of the view; state that arises while it runs, such as
// m_Level, m_Selected or the jacket loads, stays out.
LUMEVA_COMPONENT_DEFINE(StarEventTopView, "Lumeva.StarEventTopView", m_Background, m_Logo, m_BeforeLv, m_CurrentLv, m_CurrentPt, m_TermText, m_RankingText,
                        m_StarPtPoint, m_SelectedName, m_SelectedScore, m_AssistAmount, m_StarLvBefore, m_AggregateMedal,
                        m_StarLvRewardGotAll, m_StarPtRewardGotAll, m_MedalImage, m_StarLvRewardIcon, m_StarPtRewardIcon,
                        m_StarLvRewardButton, m_StarPtRewardButton, m_LiveButton, m_StarAssistButton, m_EventGachaBanner,
                        m_EventTopButtons, m_BonusDetailDialog, m_BonusContent, m_Targets, m_StarLights, m_MedalSprites, m_LevelButtons,
                        m_ScoreClearAmount, m_FirstFree, m_SkipContent, m_ScoreClearStamp, m_ShareButton, m_ShareBalloon, m_ArtistName,
                        m_GroupImage, m_FullCombo, m_AllPerfect, m_DetailJacket, m_AttributeIcon, m_Icons, m_ChangeMusicButton,
                        m_SelectedMusicDetailAnimator, m_MusicNameMask, m_ArtistNameMask);
LUMEVA_COMPONENT_DEFINE(StarEventTopScene, "Lumeva.StarEventTopScene", m_MenuTween, m_View, m_OpeningRootTransform, m_AnimatorPlayer, m_StarLvUpDialog,
                        m_StarAssistsConfirmDialog, m_StarMissionChangeConfirmDialog);

}  // namespace Lumeva
