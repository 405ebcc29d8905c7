/*
 * Carries each judgement through life, then combo, then score, in that order, because the score
 * reads the combo the same judgement has just changed. The live kind comes from the factors of the
 * base class, the score base from Setup and the lane bonuses from the cards given beforehand. The
 * group and result of the latest judgement are kept between calls to recognise a second one with
 * the same timing.
 */
#include "lumeva/live/LiveStatusSystem.h"

#include <algorithm>

#include "lumeva/live/LiveSettings.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Lumeva::Scenes::Live {

// Reads the live kind from the factors at this call, so SetFactors has to come first; default
// factors give the rules of a FREE live.
void LiveStatusSystem::Initialize(const StatusSystem::JudgementRows& rows,
                                  std::vector<StatusSystem::LiveComboControl::Tier> tiers, std::int32_t initLife,
                                  float scoreCoeff) {
  m_ComboControl.Init(rows, std::move(tiers));
  m_LifeControl.Init(rows, initLife, IsTutorial() || IsMultiLive(), IsMultiLive(),
                     LiveType() == Tarsk::LIVE_TYPE::REHEARSAL, UseStarAssist(), LiveSettings::AlertLife());
  m_ScoreControl.Init(rows, scoreCoeff);
}

void LiveStatusSystem::Setup(std::int32_t totalParam, std::int32_t musicLevelNumber, std::int32_t totalMarkerCount) {
  m_TotalParam = totalParam;
  m_ScoreControl.SetBaseScore(totalParam, musicLevelNumber, totalMarkerCount);
}

void LiveStatusSystem::SetViews(Engine::SceneObject* autoModeMark, System::Action<> hideComboDisplay) {
  m_AutoModeMark = autoModeMark;
  m_HideComboDisplay = std::move(hideComboDisplay);
  ShowAutoModeMark(false);
}

void LiveStatusSystem::ShowAutoModeMark(bool shown) {
  if (m_AutoModeMark) m_AutoModeMark->SetActive(shown);
}

void LiveStatusSystem::ProcessLiveStart() { ShowAutoModeMark(IsAutoMode()); }

// Completion is reported last, so whatever follows finds the displays hidden and the alert
// stopped.
void LiveStatusSystem::ProcessLiveEnd(Done onComplete) {
  if (m_HideComboDisplay) m_HideComboDisplay.Call();
  ShowAutoModeMark(false);
  m_LifeControl.StopAlert();
  onComplete.Call();
}

void LiveStatusSystem::DoOnDestroy() {
  m_AutoModeMark = nullptr;
  m_HideComboDisplay = {};
}

LiveStatusSystem::LaneCards LiveStatusSystem::LaneCardsOf(const std::vector<const Tarsk::CardData*>& mainCards,
                                                         Tarsk::CARD_TYPE liveAttribute, std::uint32_t musicGroupId) {
  std::vector<const Tarsk::CardData*> cards;
  // Empty positions go before the reversal, so a gap shifts the cards behind it instead of leaving
  // an empty lane.
  for (const Tarsk::CardData* c : mainCards)
    if (c) cards.push_back(c);
  std::reverse(cards.begin(), cards.end());
  const auto group = Tarsk::GroupMstTable::Get(musicGroupId);
  LaneCards lanes{};
  // Stops at the shorter of the two; with more cards than lanes, the reversal means the earliest
  // positions are the ones left out.
  for (std::size_t lane = 0; lane < lanes.size() && lane < cards.size(); ++lane) {
    const Tarsk::CardData& card = *cards[lane];
    LaneCard& out = lanes[lane];
    out.present = true;
    out.sameAttribute = card.CardType() == liveAttribute;
    // A group without a row also takes the character lookup.
    if (group && group->IsCategoryJudge() == 1)
      out.sameGroup = card.BandCategory() == group->Category();
    else
      out.sameGroup = Tarsk::CharacterGroupMstTable::Has(card.CharacterId(), musicGroupId);
  }
  return lanes;
}

void LiveStatusSystem::PushSkill(const Tarsk::SkillData* skill) {
  // A heal cannot bring back a life that has already reached zero.
  if (!skill || Life() <= 0) return;
  if (skill->SkillMst().EffectType() == Tarsk::SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY)
    m_LifeControl.AddLife(skill->GetLifeHeal());
}

float LiveStatusSystem::MarkerBonusRate(const MarkerData& m) {
  // Tested before the plain slider rate, so a marker that passes both slider tests gets 1.25 and
  // not 0.5.
  if ((m.IsLongMarker() && !m.IsSliderMarker()) || m.IsSliderLongMarker()) return 1.25f;
  if (m.IsSliderMarker()) return 0.5f;
  return 1.0f;
}

void LiveStatusSystem::PushInputResult(const MarkerData& m, Tarsk::INPUT_RESULT_TYPE t, float skillScoreUpValue,
                                       std::int32_t skillRaisedParam) {
  m_ScoreControl.SetBaseUpScore(skillRaisedParam);
  m_LifeControl.CheckLife(m, t);
  // A hold head adds no combo step, but a result that does not enable combo still resets it.
  if ((m.IsRootLongMarker() && !m.IsSliderMarker()) || m.IsSliderLongMarker()) {
    if (!m_ComboControl.EnablesCombo(t)) m_ComboControl.ForceResetCombo();
  } else {
    m_ComboControl.AddCombo(t);
  }
  // Has to be worked out before the two fields are overwritten below.
  m_LastSameTiming = m.GroupId == m_lastInputResultGroupID && t == m_lastInputResultType;
  LaneCard card;
  // The range test precedes the cast, since a negative lane would become a huge index; such a
  // marker keeps the default card and gets no bonus.
  if (m.LaneNumber >= 0 && m.LaneNumber < LiveConst::LaneCount) card = m_LaneCards[static_cast<std::size_t>(m.LaneNumber)];
  const float sameType = card.present && card.sameAttribute ? 0.1f : 0.0f;
  const float sameGroup = card.present && card.sameGroup ? 0.1f : 0.0f;
  m_ScoreControl.AddScore(t, m_ComboControl.ScoreUpRate(), skillScoreUpValue, sameType, sameGroup, MarkerBonusRate(m),
                          m_LastSameTiming);
  m_lastInputResultGroupID = m.GroupId;
  m_lastInputResultType = t;
}

}  // namespace Lumeva::Scenes::Live
