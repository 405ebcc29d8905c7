/*
 * Turns trigger counts into running skills and ends them again. The Check methods feed the entity
 * at each position, UpdateTime asks the entities whether to start, and Activate logs and announces
 * each one that does. m_PlayingSkillList points into m_SkillList at the same index, and both the
 * judgement table and the score bonus are worked out from it. Initialize must come before
 * UpdateTime, since it creates the entities and sizes the table that RebuildResultUp writes by
 * index. The events are called from inside UpdateTime.
 */
#include "lumeva/live/LiveSkillController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "tarsk/data/model/CardData.h"
#include "tarsk/sound/SysVoice.h"

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;
using Tarsk::SKILL_MAIN_EFFECT_TYPE;

LiveSkillController::LiveSkillController(SkillEntity::RandomRange random) : m_Random(std::move(random)) {
  // Tests the member, because the parameter has already been moved from.
  if (!m_Random) throw std::invalid_argument("LiveSkillController: no random source");
  m_SkillLogProtocolDataList.reserve(64);
  m_ShownPictures.reserve(64);
}

LiveSkillController::~LiveSkillController() {
  OnEnableSkill = {};
  OnDisableSkill = {};
}

int LiveSkillController::PictureIndex(const Tarsk::SkillData& skill) {
  switch (skill.SkillMst().EffectType()) {
    case SKILL_MAIN_EFFECT_TYPE::SCORE: return 0;
    case SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY: return 1;
    case SKILL_MAIN_EFFECT_TYPE::SMILE_POW:
    case SKILL_MAIN_EFFECT_TYPE::PURE_POW:
    case SKILL_MAIN_EFFECT_TYPE::COOL_POW: return 2;
    case SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION: return skill.GetEnhancedDetection() <= 1 ? 3 : 4;
    default: return -1;
  }
}

std::array<const Tarsk::CardData*, LiveConst::SkillCount> LiveSkillController::Initialize(
    const std::vector<const Tarsk::CardData*>& mainCards, bool useStarAssist, bool optionDisplaySkillInfo,
    const std::vector<std::uint64_t>* deckMainCardIds, bool isRehearsal) {
  m_OptionDisplaySkillInfo = optionDisplaySkillInfo;
  m_HasDeck = deckMainCardIds != nullptr;
  m_DeckMainCardIds = deckMainCardIds ? *deckMainCardIds : std::vector<std::uint64_t>{};
  m_IsRehearsal = isRehearsal;
  m_SkillResultUpList.resize(LiveConst::InputResultTypeCount);
  // Starts as the identity, each judgement standing for itself; this relies on the enum values
  // running from 0 without gaps.
  for (int i = 0; i < LiveConst::InputResultTypeCount; ++i) m_SkillResultUpList[static_cast<std::size_t>(i)] = INPUT_RESULT_TYPE(i);
  std::array<const Tarsk::CardData*, LiveConst::SkillCount> cards{};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SkillInfo& info = m_SkillList[i];
    // Destroys the entity of an earlier run. The playing slot has to be cleared with it, as
    // GetScoreUpValue follows its Entity without a check.
    info = {};
    m_PlayingSkillList[i] = nullptr;
    if (i >= mainCards.size() || !mainCards[i]) continue;
    cards[i] = info.CardData = mainCards[i];
    // A card without a skill keeps its CardData but gets no entity, so Load still prepares its
    // voice while the Check methods pass it over.
    if (const auto& skill = mainCards[i]->SkillData())
      info.Entity = std::make_unique<SkillEntity>(std::make_shared<const Tarsk::SkillData>(*skill), useStarAssist, m_Random);
  }
  return cards;
}

// Pairs log entries with Skill markers in order, the first entry with the first such marker.
// Entries left over when the markers run out keep their {0, 0}.
void LiveSkillController::PrepareSkillLog(const std::vector<MarkerData*>& markers) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < m_SkillLogProtocolDataList.size() && next < markers.size(); ++i) {
    while (next < markers.size() && markers[next]->MarkerType != MarkerType::Skill) ++next;
    if (next == markers.size()) break;
    const MarkerData* first = markers[next];
    if (i < m_SkillList.size() && m_SkillList[i].Entity) {
      auto& range = m_SkillLogProtocolDataList[i].notes_num_range;
      range.assign(2, 0);
      // A synchronised pair counts as one: with ids 12 and 9, low gives 9 and high gives 12,
      // whichever of the two is in the list.
      const auto low = [](const MarkerData* m) {
        return m->GroupSyncMarkerData ? std::min(m->UniqueId, m->GroupSyncMarkerData->UniqueId) : m->UniqueId;
      };
      const auto high = [](const MarkerData* m) {
        return m->GroupSyncMarkerData ? std::max(m->UniqueId, m->GroupSyncMarkerData->UniqueId) : m->UniqueId;
      };
      range[0] = low(first);
      range[1] = high(first);
      const float end = first->BaseTime + m_SkillList[i].Entity->Duration();
      // The upper id follows the last marker within the duration, the end included: from 10.0 for
      // 3 s, a marker at 13.0 still counts. The scan stops at the first later marker, so it relies
      // on time order.
      for (std::size_t k = next; k < markers.size() && markers[k]->BaseTime <= end; ++k) range[1] = high(markers[k]);
    }
    ++next;
  }
}

void LiveSkillController::UpdateTime(float elapsedTime, float headMarkerInputTime, bool isMarkerEnd, bool isAutoMode) {
  // Comes before PlaySkill, so the entities know the new time when they are asked to start.
  CheckTime(elapsedTime);
  // Once the markers are done no skill starts, but those in play can still end below.
  if (!isMarkerEnd)
    for (int i = 0; i < LiveConst::SkillCount; ++i)
      if (m_SkillList[static_cast<std::size_t>(i)].Entity &&
          m_SkillList[static_cast<std::size_t>(i)].Entity->PlaySkill(elapsedTime))
        Activate(i, elapsedTime);
  // In auto play the head marker's time decides the end: at 9.0 elapsed with a head time of 0, a
  // skill that ends at 4.0 stays in play.
  const float now = isAutoMode ? headMarkerInputTime : elapsedTime;
  bool left = false;
  for (auto& slot : m_PlayingSkillList) {
    // The end time itself is already out: a skill started at 1.0 for 3 s leaves at exactly 4.0.
    if (slot && now >= slot->Entity->EndTime()) {
      slot = nullptr;
      left = true;
    }
  }
  // One event covers all the skills that left in this call, and the table is rebuilt first so that
  // handlers read the new one.
  if (left) {
    RebuildResultUp(elapsedTime);
    OnDisableSkill.Call();
  }
}

Tarsk::SYSTEM_VOICE_TYPE LiveSkillController::SkillVoiceType(Tarsk::CARD_TYPE type) {
  switch (type) {
    case Tarsk::CARD_TYPE::COOL: return Tarsk::SYSTEM_VOICE_TYPE::SKILL_COOL;
    case Tarsk::CARD_TYPE::PURE: return Tarsk::SYSTEM_VOICE_TYPE::SKILL_PURE;
    default: return Tarsk::SYSTEM_VOICE_TYPE::SKILL_SMAIL;
  }
}

void LiveSkillController::Load(System::Action<> onComplete) {
  std::vector<const Tarsk::CardData*> cards;
  for (const SkillInfo& info : m_SkillList)
    if (info.CardData) cards.push_back(info.CardData);
  // Without cards no voice callback would ever come, so completion is reported here.
  if (cards.empty()) {
    onComplete.Call();
    return;
  }
  // Holds the full count before the first request, since a voice may be ready at once; counting up
  // inside the loop could complete after the first card. The callbacks share ownership of it.
  auto remaining = std::make_shared<std::size_t>(cards.size());
  for (const Tarsk::CardData* card : cards)
    Tarsk::SysVoice::LoadSysVoice(card->CardId(), System::Action<>([remaining, onComplete] {
      if (--*remaining == 0) onComplete.Call();
    }), {}, {SkillVoiceType(card->CardType())});
}

void LiveSkillController::Activate(int position, float elapsedTime) {
  const SkillInfo& info = m_SkillList[static_cast<std::size_t>(position)];
  const Tarsk::SkillData& skill = info.Entity->Data();
  // A skill whose effect has no picture still plays: only the picture is left out.
  if (m_OptionDisplaySkillInfo) {
    const int picture = PictureIndex(skill);
    if (picture >= 0) {
      m_ShownPictures.push_back({picture, elapsedTime});
      PlayPicture.Call(picture);
    }
  }
  const auto type = info.CardData->CardType();
  // SkillVoiceType gives every other type SMILE's voice, so this check is what keeps a SKILL card
  // silent.
  if (type == Tarsk::CARD_TYPE::SMILE || type == Tarsk::CARD_TYPE::PURE || type == Tarsk::CARD_TYPE::COOL) {
    Tarsk::SysVoice::PlaySysVoice(info.CardData->CardId(), false, nullptr, nullptr, {}, {SkillVoiceType(type)});
    PlaySkillVoice.Call(*info.CardData);
  }
  if (m_HasDeck && !m_IsRehearsal) {
    // The cut-in index is the card's place in the deck, not its position in the live: for a card
    // whose id is third in the deck list it is 2. A card that is not in the list shows none.
    const auto it = std::find(m_DeckMainCardIds.begin(), m_DeckMainCardIds.end(), info.CardData->UniqueId());
    const auto index = it - m_DeckMainCardIds.begin();
    if (it != m_DeckMainCardIds.end() && index < LiveConst::SkillCount) PlayCutIn.Call(static_cast<int>(index));
  }
  // Entries are appended in order of activation; the range stays {0, 0} until PrepareSkillLog
  // fills it.
  m_SkillLogProtocolDataList.push_back({info.CardData->CardId(), skill.Level(), {0, 0}});
  // The slot is set before the rebuild, which reads it, and the event comes last so that handlers
  // find the skill in play and the table current.
  m_PlayingSkillList[static_cast<std::size_t>(position)] = &info;
  RebuildResultUp(elapsedTime);
  OnEnableSkill.Call(skill);
}

// Upgrades only add up while any enhanced detection runs; the identity returns when none is left.
// If a value-3 skill ends at 3.0 and a value-1 skill runs to 6.0, entries 1 to 4 stay PERFECT
// until 6.0.
void LiveSkillController::RebuildResultUp(float elapsedTime) {
  bool applied = false;
  for (const SkillInfo* s : m_PlayingSkillList) {
    if (!s || s->Entity->EndTime() <= elapsedTime ||
        s->Entity->Data().SkillMst().EffectType() != SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION)
      continue;
    applied = true;
    // The table has one entry per judgement; a value past its end upgrades up to its end.
    const std::int64_t d = s->Entity->Data().GetEnhancedDetection();
    // With six judgements, a value of 3 upgrades entries 1 to 4 and leaves MISS, while 7 is cut to
    // 5 and takes MISS too. Entry 0, NONE, is left alone.
    const std::int64_t last = std::min<std::int64_t>(d + 1, LiveConst::InputResultTypeCount - 1);
    for (std::int64_t k = 1; k <= last; ++k) m_SkillResultUpList[static_cast<std::size_t>(k)] = INPUT_RESULT_TYPE::PERFECT;
  }
  if (!applied)
    for (int i = 0; i < LiveConst::InputResultTypeCount; ++i) m_SkillResultUpList[static_cast<std::size_t>(i)] = INPUT_RESULT_TYPE(i);
}

// Only feeds the entities; a skill whose trigger is met starts in the next UpdateTime.
void LiveSkillController::CheckRthyhmIconCount() {
  for (auto& s : m_SkillList)
    if (s.Entity) s.Entity->CheckRthyhmIconCount();
}

void LiveSkillController::CheckPerfectTapCount() {
  for (auto& s : m_SkillList)
    if (s.Entity) s.Entity->CheckPerfectTapCount();
}

void LiveSkillController::CheckComboCount(std::int32_t currentCombo) {
  for (auto& s : m_SkillList)
    if (s.Entity) s.Entity->CheckComboCount(currentCombo);
}

void LiveSkillController::CheckTime(float elapsedTime) {
  for (auto& s : m_SkillList)
    if (s.Entity) s.Entity->CheckTime(elapsedTime);
}

float LiveSkillController::GetScoreUpValue(INPUT_RESULT_TYPE type) const {
  float sum = 0.0f;
  for (const SkillInfo* s : m_PlayingSkillList) {
    if (!s) continue;
    const auto& mst = s->Entity->Data().SkillMst();
    if (mst.EffectType() != SKILL_MAIN_EFFECT_TYPE::SCORE) continue;
    const auto sub = mst.SubTarget();
    // With a +300 skill for any judgement and a +200 one for PERFECT in play, PERFECT gets 500 and
    // GREAT 300. Other sub targets add nothing.
    if (sub == Tarsk::SKILL_SUB_TARGET_TYPE::NONE ||
        (sub == Tarsk::SKILL_SUB_TARGET_TYPE::PERFECT && type == INPUT_RESULT_TYPE::PERFECT))
      sum += static_cast<float>(s->Entity->Data().GetScoreUp());
  }
  return sum;
}

// The pointers refer to data reached through the entities, so they should not be kept across
// Initialize, which replaces those.
std::vector<const Tarsk::SkillData*> LiveSkillController::PlayingSkillList() const {
  std::vector<const Tarsk::SkillData*> list;
  FillPlayingSkillList(list);
  return list;
}

void LiveSkillController::FillPlayingSkillList(std::vector<const Tarsk::SkillData*>& out) const {
  // Clearing keeps the capacity, so a list reused every frame stops allocating; the skills come in
  // position order.
  out.clear();
  for (const SkillInfo* s : m_PlayingSkillList)
    if (s) out.push_back(&s->Entity->Data());
}

}  // namespace Lumeva::Scenes::Live
