/*
 * Fills the small panels of an event top: points, ranks, the favourite character, the next reward
 * and the next story part. Each panel's Setup reads the event data, works out its figure and hands
 * it to a PointView or RankView, which builds the text through FigureText and the text table.
 * While the event is aggregating, the rank panels show a fixed text instead of a number. Panels
 * keep no copy of the event data, so they change only when Setup runs again. Widget references are
 * tested before use, so a panel may lack some of its parts.
 */
#include "lumeva/event/EventWidgets.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva::Event {

namespace {

std::string WidgetLabelText(const Engine::Ref<Tarsk::TextMeshUI>& label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void WidgetShow(Engine::Component* c, bool value) {
  if (c) c->sceneObject()->SetActive(value);
}
void WidgetShow(Engine::SceneObject* o, bool value) {
  if (o) o->SetActive(value);
}

}  // namespace

// Zero stands for "nothing yet" unless the caller asks to see it: 0 gives "---" with isZeroVisible
// false and "0" with it true, while 1200 gives "1200" either way.
std::string FigureText(std::int64_t value, bool isZeroVisible) {
  if (value == 0 && !isZeroVisible) return "---";
  return std::to_string(value);
}

// ---- labels ----

void PointView::Setup(std::uint64_t pt, bool isZeroVisible) {
  // Capping comes before the cast because a larger value could turn negative and then be shown as
  // zero. The signed type also selects the other overload; passing an unsigned value on would call
  // this one again.
  const auto clamped = static_cast<std::int64_t>(std::min<std::uint64_t>(pt, std::numeric_limits<std::int64_t>::max()));
  Setup(clamped, isZeroVisible);
}

void PointView::Setup(std::int64_t pt, bool isZeroVisible) {
  if (!m_PointText) return;
  // Negative points are raised to 0 first, so -5 reads "---" when zero is hidden.
  m_PointText->SetText(Tarsk::TextMstTable::GetText("EventTop_Point", FigureText(std::max<std::int64_t>(pt, 0), isZeroVisible)));
}

std::string PointView::Text() const { return WidgetLabelText(m_PointText); }

void RankView::Setup(std::uint32_t rank, bool isZeroVisible) {
  if (!m_RankText) return;
  m_RankText->SetText(Tarsk::TextMstTable::GetText("EventTop_Rank", FigureText(rank, isZeroVisible)));
}

// A negative rank becomes 0 before the cast; cast directly, -1 would be displayed as 4294967295.
void RankView::Setup(std::int32_t rank, bool isZeroVisible) { Setup(static_cast<std::uint32_t>(std::max(rank, 0)), isZeroVisible); }

void RankView::SetupAggregate() {
  if (m_RankText) m_RankText->SetText(Tarsk::TextMstTable::GetText("EventTop_Aggregate"));
}

std::string RankView::Text() const { return WidgetLabelText(m_RankText); }

// ---- settings ----

std::string Settings::RankBandInfo::RankBandString() const {
  return m_IsMyself ? Tarsk::TextMstTable::GetText("EventRanking_Tab_MySelf")
                    : Tarsk::TextMstTable::GetText("EventRanking_Tab_Rank", m_RankBand);
}

const Settings::RankViewInfo& Settings::EventRankingSettings::GetRankViewInfo(std::uint32_t rank) const {
  switch (rank) {
    case 1: return m_Ranking1;
    case 2: return m_Ranking2;
    case 3: return m_Ranking3;
    // Rank 0, an event without a rank so far, lands here too, together with 4 and below.
    default: return m_RankingOther;
  }
}

Engine::Color Settings::EventRankingSettings::GetBackgroundColor(Tarsk::RANKING_TYPE rankingType) const {
  // The first entry of a type wins when the list holds duplicates.
  for (const auto& info : m_RankingCategoryInfoList)
    if (info.m_RankingType == rankingType) return info.m_BackgroundColor;
  return m_DefaultBackgroundColor;
}

// ---- widgets ----

void TotalPointTopView::Setup(const Tarsk::EventData& eventData) {
  if (m_TotalPoint) m_TotalPoint->Setup(eventData.PointScore, false);
}

void PointRankingTopView::Setup(const Tarsk::EventData& eventData) {
  // The stored rank is not read during aggregation, and the early return keeps the code below from
  // showing the normal medal again.
  if (eventData.IsAgreegating()) {
    WidgetShow(m_MedalImage.Get(), false);
    WidgetShow(m_AggregateMedalImage.Get(), true);
    WidgetShow(m_Effect.Get(), false);
    if (m_RankView) m_RankView->SetupAggregate();
    return;
  }
  const std::uint32_t rank = eventData.PointScoreRanking;
  if (m_MedalImage) {
    // The medal is switched on again because an earlier Setup during aggregation may have hidden
    // it.
    m_MedalImage->sceneObject()->SetActive(true);
    if (m_Settings) m_MedalImage->setSprite(m_Settings->GetRankViewInfo(rank).m_RankImage.Get());
  }
  WidgetShow(m_AggregateMedalImage.Get(), false);
  WidgetShow(m_Effect.Get(), Settings::EventRankingSettings::IsTopRanker(rank));
  if (m_RankView) m_RankView->Setup(rank, false);
}

std::string FavoriteTopView::ImagePath(std::uint32_t characterId) {
  char name[32];
  // Pads the id to five digits, so 12 gives "f_00012". The buffer also holds the ten digits of the
  // largest 32-bit id.
  std::snprintf(name, sizeof name, "f_%05u", characterId);
  return std::string("BundleObjects/CharacterFavoriteImage/") + name;
}

void FavoriteTopView::Setup(const Tarsk::EventData& eventData) {
  SetCharacter(eventData.EmotionalGroupID);
  if (!m_RankView) return;
  if (eventData.IsAgreegating()) m_RankView->SetupAggregate();
  else m_RankView->Setup(eventData.EmotionalScoreRanking, false);
}

void FavoriteTopView::SetCharacter(std::uint32_t characterId) {
  // Id 0 skips the lookup and is treated like an id without a row: the images are hidden and the
  // name turns into a grey "not set" text.
  const auto row = characterId == 0 ? nullptr : Tarsk::CharacterMstTable::Get(characterId);
  if (!row) {
    if (m_CharacterImage) {
      m_CharacterImage->setSprite(nullptr);
      m_CharacterImage->sceneObject()->SetActive(false);
    }
    if (m_BackgroundImage) {
      m_BackgroundImage->sceneObject()->SetActive(false);
      m_BackgroundImage->setColor(Engine::Color::white());
    }
    if (m_NameText) {
      m_NameText->SetText(Tarsk::TextMstTable::GetText("EventTop_NotSetFavorite"));
      if (auto* text = m_NameText->GetComponent<Engine::Text>()) text->setColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    return;
  }
  // The image arrives through a callback that sets only sprites and visibility, so the colours and
  // the name are set here and do not wait for it.
  LoadImage(characterId, true);
  if (m_BackgroundImage) m_BackgroundImage->setColor(row->LightColor());
  if (m_NameText) {
    m_NameText->SetText(row->Name());
    if (auto* text = m_NameText->GetComponent<Engine::Text>()) text->setColor(row->DarkColor());
  }
}

void FavoriteTopView::LoadImage(std::uint32_t characterId, bool fallBack) {
  Engine::Ref<FavoriteTopView> self(this);
  Tarsk::SpriteLoader::TryLoadSprite(this, ImagePath(characterId), System::Action<Engine::Sprite*>([self, fallBack](Engine::Sprite* sprite) {
                                       if (!self) return;
                                       WidgetShow(self->m_CharacterImage.Get(), sprite != nullptr);
                                       WidgetShow(self->m_BackgroundImage.Get(), sprite != nullptr);
                                       if (self->m_CharacterImage) self->m_CharacterImage->setSprite(sprite);
                                       // A missing image is replaced by the default character's,
                                       // while name and colours stay those of the requested one.
                                       // Passing false ends the chain after this second try, even
                                       // if the default image fails as well.
                                       if (!sprite && fallBack) self->LoadImage(DefaultCharaId, false);
                                     }));
}

Tarsk::MstPtr<Tarsk::EventPointMst> EventNextRewardTopView::NextRow(const Tarsk::EventData& eventData) {
  const auto rows = eventData.IsInSession() ? eventData.CreateAvailableEventPointMstList() : eventData.EventPointMstList();
  for (const auto& row : rows)
    if (row->Amount() > eventData.PointScore) return row;
  return nullptr;
}

void EventNextRewardTopView::Setup(const Tarsk::EventData& eventData) {
  const auto next = NextRow(eventData);
  WidgetShow(m_RewardGotAll.Get(), next == nullptr);
  WidgetShow(m_RewardIcon.Get(), next != nullptr);
  WidgetShow(m_NextPoint.Get(), next != nullptr);
  if (!next) return;
  // With a row at 1000 and a score of 850 this shows 150.
  if (m_NextPoint) m_NextPoint->Setup(std::max<std::int64_t>(next->Amount() - eventData.PointScore, 0), false);
  if (!m_RewardIcon) return;
  for (const auto& reward : Tarsk::EventPointRewardMstTable::Items())
    if (reward->Id() == next->MasterEventPointRewardId()) {
      const Tarsk::RewardData data(*reward);
      m_RewardIcon->Load(data, Tarsk::RewardIcon::Visibility::Core, nullptr);
      // What a duplicate of a held card turns into.
      m_RewardIcon->SetCardExchangeItem(data.RewardType, data.RewardValue, data.RewardAmount);
      break;
    }
}

std::int64_t EventNextStoryTopView::NeededPoints(const Tarsk::EventData& eventData) {
  std::int64_t best = 0;
  const auto parts = Tarsk::StoryPartMstTable::GetStoryPartMstList(eventData.MasterStoryId());
  if (!parts) return 0;
  for (const auto& part : *parts) {
    const auto release = Tarsk::StoryReleaseMstTable::Get(part->Id());
    if (!release) continue;
    const std::int64_t needed = release->EventPoint() - eventData.PointScore;
    // Keeps the smallest positive distance, with 0 in best meaning none found yet. For a score of
    // 500 and parts at 300, 500, 800 and 1200 the distances are -200, 0, 300 and 700, so the
    // result is 300.
    if (needed >= 1 && (best == 0 || needed < best)) best = needed;
  }
  return best;
}

void EventNextStoryTopView::Setup(const Tarsk::EventData& eventData) {
  const std::int64_t needed = NeededPoints(eventData);
  // A result of 0 shows "---" here and turns on the all-released mark below; that also happens
  // when the story has no part list.
  if (m_NextPoint) m_NextPoint->Setup(needed, false);
  const auto story = Tarsk::MngStoryData::GetStoryData(eventData.MasterStoryId());
  WidgetShow(m_Badge.Get(), story && story->ExistsNewStoryPart());
  WidgetShow(m_StoryAllReleasaed.Get(), needed == 0);
}

LUMEVA_COMPONENT_DEFINE(PointView, "Lumeva.Event.PointView", m_PointText);
LUMEVA_COMPONENT_DEFINE(RankView, "Lumeva.Event.RankView", m_RankText);
LUMEVA_COMPONENT_DEFINE(TotalPointTopView, "Lumeva.Event.TotalPointTopView", m_TotalPoint);
LUMEVA_COMPONENT_DEFINE(PointRankingTopView, "Lumeva.Event.PointRankingTopView", m_MedalImage, m_AggregateMedalImage, m_Effect,
                        m_RankView, m_Settings);
LUMEVA_COMPONENT_DEFINE(FavoriteTopView, "Lumeva.Event.FavoriteTopView", m_CharacterImage, m_BackgroundImage, m_NameText, m_RankView);
LUMEVA_COMPONENT_DEFINE(EventNextRewardTopView, "Lumeva.Event.EventNextRewardTopView", m_RewardIcon, m_NextPoint, m_RewardGotAll);
LUMEVA_COMPONENT_DEFINE(EventNextStoryTopView, "Lumeva.Event.EventNextStoryTopView", m_NextPoint, m_Badge, m_StoryAllReleasaed);

}  // namespace Lumeva::Event

namespace Lumeva::Event::Settings {
LUMEVA_COMPONENT_DEFINE(EventRankingSettings, "Lumeva.Event.Settings.EventRankingSettings", m_Ranking1, m_Ranking2, m_Ranking3,
                        m_RankingOther, m_RankBandInfoList, m_RankingCategoryInfoList, m_DefaultBackgroundColor);
}  // namespace Lumeva::Event::Settings
