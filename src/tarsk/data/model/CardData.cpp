/*
 * Joins a card record with its master rows and keeps the results up to date as the record changes.
 * The constructor looks up what depends on the card id alone, then hands the record to SetCard,
 * which works out the evolve counts first, because they set the level cap, and then the level and
 * skill level rows. The factories make up a record and pass it through the same constructor, so
 * sample cards follow the same rules as server cards.
 */
#include "tarsk/data/model/CardData.h"

#include <algorithm>
#include <limits>

#include "tarsk/enums/EventTypeExtensions.h"
#include "tarsk/data/model/CardUtils.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {
namespace {

// One shared empty row per row type.
template <class Row>
const MstPtr<Row>& EmptyRow() {
  static const MstPtr<Row> row = std::make_shared<const Row>();
  return row;
}

// Used for rows that getters dereference without a check. Rows that may be absent, such as the
// centre skill, are stored as null instead.
template <class Row>
MstPtr<Row> OrEmpty(MstPtr<Row> row) {
  return row ? std::move(row) : EmptyRow<Row>();
}

constexpr std::int32_t kCardEvolveType = 1;
constexpr std::int32_t kItemEvolveType = 2;

// The first entry of the type wins, and a record without one counts as 0.
std::int32_t EvolveCountOf(const ProtocolData::Card& card, std::int32_t type) {
  for (const ProtocolData::EvolveInfo& info : card.evolve)
    if (info.type == type) return info.count;
  return 0;
}

// Current, next and maximum rows of a level curve for a total exp: the first row whose exp
// is above the total is the next one and the row before it the current one; past the end
// both are the last row. Rows above `maxLevel` are left out.
template <class Row>
void FindLevelRows(const std::vector<MstPtr<Row>>& rows, std::int32_t maxLevel, std::int32_t exp, MstPtr<Row>& current,
                   MstPtr<Row>& next, MstPtr<Row>& max) {
  // With rows at exp 0, 100 and 300 for levels 1 to 3, a total of 150 gives level 2 as current and
  // level 3 as next. A total of 100 also gives level 2, since reaching a row's exp is enough, and
  // 300 gives level 3 for both. The rows have to come in ascending order of exp.
  MstPtr<Row> last;
  MstPtr<Row> before;
  MstPtr<Row> found;
  // The walk goes on after the next row is found, because the maximum is the last row kept.
  for (const MstPtr<Row>& row : rows) {
    if (row->Level() > maxLevel) continue;
    if (!found && row->Exp() > exp) {
      found = row;
      current = before;
    }
    before = row;
    last = row;
  }
  max = OrEmpty(last);
  // An empty curve ends up here too: the maximum is then the empty row, and so are current and
  // next.
  if (!found) {
    current = max;
    next = max;
  } else {
    // A curve whose first kept row is already above the exp has no current row: the empty
    // row (level 0, exp 0) stands in.
    current = OrEmpty(std::move(current));
    next = found;
  }
}

ProtocolData::Card SampleRecord(std::uint64_t uniqueId, std::uint32_t cardId, std::int32_t evolveCount) {
  ProtocolData::Card card;
  card.id = uniqueId;
  card.master_card_id = cardId;
  ProtocolData::EvolveInfo info;
  info.type = kCardEvolveType;
  // Clamped before narrowing to eight bits: 300 becomes 255 and -1 becomes 0 instead of wrapping
  // round.
  info.count = static_cast<std::uint8_t>(std::clamp(evolveCount, 0, 255));
  card.evolve.push_back(info);
  // Both episodes start as locked.
  card.episode = {0, 0};
  return card;
}

}  // namespace

CardData::CardData()
    : m_CardMst(EmptyRow<Tarsk::CardMst>()),
      m_CharacterMst(EmptyRow<Tarsk::CharacterMst>()),
      m_CardRarityMst(EmptyRow<Tarsk::CardRarityMst>()),
      m_CardLevelMst(EmptyRow<CardLevelMst>()),
      m_NextCardLevelMst(EmptyRow<CardLevelMst>()),
      m_MaxCardLevelMst(EmptyRow<CardLevelMst>()),
      m_CardSkillLevelMst(EmptyRow<CardSkillLevelMst>()),
      m_NextCardSkillLevelMst(EmptyRow<CardSkillLevelMst>()),
      m_MaxCardSkillLevelMst(EmptyRow<CardSkillLevelMst>()),
      m_CardEvolveMst(EmptyRow<Tarsk::CardEvolveMst>()),
      m_NextCardEvolveMst(EmptyRow<Tarsk::CardEvolveMst>()),
      m_CardEvolveConditionMst(EmptyRow<Tarsk::CardEvolveConditionMst>()) {}

// Delegating to the default constructor first fills every dereferenced row with an empty one, so
// the lookups below only have to replace what they find.
CardData::CardData(const ProtocolData::Card& card) : CardData() {
  m_CardMst = OrEmpty(CardMstTable::Get(card.master_card_id));
  const auto label = IGameMstExtensions::GetReleaseLabelMst(*m_CardMst);
  // A card without a release label gets time 0.
  m_ReleaseTime = label ? label->OpenedAt() : Fenlow::GameTime::CreateLocal(0);
  m_CardRarityMst = OrEmpty(CardRarityMstTable::Get(m_CardMst->Rarity()));
  m_SkillMst = NewSkillMstTable::Get(m_CardMst->MasterSkillId());
  // Skill data exists only together with a skill row, so the optional stays empty otherwise.
  if (m_SkillMst) m_SkillData.emplace(m_SkillMst);
  m_CharacterMst = OrEmpty(CharacterMstTable::Get(m_CardMst->MasterCharacterId()));
  m_CenterSkillMst = SkillCenterMstTable::Get(m_CardMst->MasterSkillCenterId());
  if (m_CenterSkillMst)
    for (const std::uint32_t effectId : m_CenterSkillMst->Effects())
      if (auto effect = SkillCenterEffectMstTable::Get(effectId)) m_CenterSkillEffects.push_back(std::move(effect));

  const std::uint32_t cardId = m_CardMst->Id();
  for (const auto& row : CardEvolveConditionMstTable::Items())
    if (row->MasterCardId() == cardId && IGameMstExtensions::IsAvailable(*row)) m_CardEvolveConditionList.push_back(row);
  // Without an available condition row the evolvable count keeps its default of 1. With rows it
  // restarts from 0, so counts 1 and 2 give 2.
  if (!m_CardEvolveConditionList.empty()) {
    m_EvolvableCount = 0;
    for (const auto& row : m_CardEvolveConditionList)
      m_EvolvableCount = std::max(m_EvolvableCount, static_cast<std::int32_t>(row->EvolveCount()));
  }

  m_BandCategory = BAND_CATEGORY::OTHER;
  // Id 0 marks the empty character row. The category then stays OTHER, as it does when the group
  // row is missing.
  if (m_CharacterMst->Id() != 0) {
    if (const auto group = GroupMstTable::Get(m_CharacterMst->MasterGroupId())) m_BandCategory = group->Category();
  }

  for (const auto& row : CardGetMstTable::Items())
    if (row->MasterCardId() == cardId) m_CardGetMstList.push_back(row);
  // A stable sort keeps table order among rows of equal index.
  std::stable_sort(m_CardGetMstList.begin(), m_CardGetMstList.end(),
                   [](const auto& a, const auto& b) { return a->Index() < b->Index(); });

  // Forced, because a record whose exp equals that of the default m_Card would look unchanged and
  // leave the level rows empty.
  SetCard(card, true);
}

// Replaces the record and refreshes what depends on it. The card, rarity, character and skill rows
// are not looked up again, so the record must belong to the same card.
void CardData::SetCard(const ProtocolData::Card& card, bool forceUpdateExp) {
  // The old values have to be read before m_Card is overwritten, since they decide below which
  // level rows need a new search.
  const std::int32_t oldExp = m_Card.exp;
  const std::int32_t oldSkillExp = m_Card.skill_exp;
  const std::int32_t oldEvolveCount = m_EvolveCount;
  m_Card = card;

  m_CardEvolveCount = EvolveCountOf(m_Card, kCardEvolveType);
  m_ItemEvolveCount = EvolveCountOf(m_Card, kItemEvolveType);
  // Evolutions by card and by item add up to one count, which selects the evolve row and the level
  // cap.
  m_EvolveCount = System::WrapAdd(m_CardEvolveCount, m_ItemEvolveCount);
  m_CardEvolveMst = OrEmpty(CardEvolveMstTable::Get(Rarity(), m_EvolveCount));
  m_IsMaxEvolved = m_EvolvableCount == m_EvolveCount;
  if (!m_IsMaxEvolved) {
    const std::int32_t next = NextEvolveCount();
    m_NextCardEvolveMst = OrEmpty(CardEvolveMstTable::Get(Rarity(), next));
    m_NextEvolveAmountMstList.clear();
    for (const auto& row : EvolveItemAmountMstTable::Items())
      if (row->Rarity() == Rarity() && row->EvolveCount() == next) m_NextEvolveAmountMstList.push_back(row);
    // Cleared before the search, so null tells callers that no condition row names the next count.
    m_CardEvolveConditionMst = nullptr;
    for (const auto& row : m_CardEvolveConditionList) {
      if (row->MasterCardId() == CardId() && static_cast<std::int64_t>(row->EvolveCount()) == next) {
        m_CardEvolveConditionMst = row;
        break;
      }
    }
  }

  if (forceUpdateExp) {
    UpdateCardLevelMst();
    UpdateCardSkillLevelMst();
    return;
  }
  // A new evolve count can move the level cap, so the level rows are searched again even when exp
  // is the same. The skill curve has no such cap and depends on skill exp alone.
  if (oldExp != m_Card.exp || oldEvolveCount != m_EvolveCount) UpdateCardLevelMst();
  if (oldSkillExp != m_Card.skill_exp) UpdateCardSkillLevelMst();
}

void CardData::UpdateCardLevelMst() {
  // An unevolved card takes its cap from the rarity row, an evolved one from its evolve row. This
  // is why SetCard must refresh m_EvolveCount and m_CardEvolveMst first.
  const std::int32_t maxLevel = m_EvolveCount < 1 ? m_CardRarityMst->MaxLevel() : m_CardEvolveMst->MaxLevel();
  FindLevelRows(CardLevelMstTable::GetCardLevelList(LevelId()), maxLevel, m_Card.exp, m_CardLevelMst, m_NextCardLevelMst,
                m_MaxCardLevelMst);
}

void CardData::UpdateCardSkillLevelMst() {
  // The largest integer as cap keeps every row of the skill curve.
  FindLevelRows(CardSkillLevelMstTable::GetCardSkillLevelList(SkillLevelId()), std::numeric_limits<std::int32_t>::max(),
                m_Card.skill_exp, m_CardSkillLevelMst, m_NextCardSkillLevelMst, m_MaxCardSkillLevelMst);
  // The skill data holds its own level, so it must be told whenever the rows change.
  if (m_SkillData) m_SkillData->SetLevel(m_CardSkillLevelMst->Level(), m_MaxCardSkillLevelMst->Level());
}

std::int32_t CardData::Smile() const { return ModelMath::ApplyRatio(m_CardMst->Smile(), m_CardLevelMst->SmileRatio()); }
std::int32_t CardData::Pure() const { return ModelMath::ApplyRatio(m_CardMst->Pure(), m_CardLevelMst->PureRatio()); }
std::int32_t CardData::Cool() const { return ModelMath::ApplyRatio(m_CardMst->Cool(), m_CardLevelMst->CoolRatio()); }

std::int32_t CardData::CalcParam(std::int32_t param, std::int32_t ratio, std::int32_t totalAddParam) {
  // The addition comes after the scaling, so the ratio does not affect it.
  return System::WrapAdd(totalAddParam, ModelMath::ApplyRatio(param, ratio));
}

std::int32_t CardData::CalcHp() const {
  // The ratio is in ten-thousandths: 12500 on a base HP of 50 gives 62.5. The evolve bonus is
  // added unscaled and before rounding, and a half goes to the even number, so 62.5 with no bonus
  // becomes 62.
  const float hp = static_cast<float>(m_CardLevelMst->HpRatio()) / 10000.0f * static_cast<float>(m_CardMst->Hp()) +
                   static_cast<float>(m_CardEvolveMst->HpAddValue());
  return ModelMath::RoundHalfEven(static_cast<double>(hp));
}

// Stops at the evolvable count: with a limit of 2, a count of 1 gives 2 and a count of 2 stays 2.
std::int32_t CardData::NextEvolveCount() const { return std::min(System::WrapAdd(m_EvolveCount, 1), m_EvolvableCount); }

// Gathers the conditions of the items whose effect type the next evolution asks for, and lets
// CardUtils pick those this card meets. Without amount rows no item qualifies. Each call scans the
// item tables anew.
bool CardData::IsItemEnoughTraining() const {
  std::vector<MstPtr<EvolveItemConditionMst>> conditions;
  for (const auto& item : ItemMstTable::Items()) {
    const bool serves = std::any_of(m_NextEvolveAmountMstList.begin(), m_NextEvolveAmountMstList.end(),
                                    [&](const auto& amount) { return amount->EffectType() == item->EffectType(); });
    if (!serves) continue;
    for (const auto& condition : EvolveItemConditionMstTable::Items())
      if (condition->MasterItemId() == item->Id()) conditions.push_back(condition);
  }
  return !CardUtils::CheckEvolveItemCondition(*this, conditions).empty();
}

std::string CardData::GetTime() const { return Fenlow::GameTime::CreateLocal(m_Card.created_date_time).ToString("yyyy/MM/dd"); }

std::int32_t CardData::GetEpisodeStatus(CARD_EPISODE_TYPE type) const {
  // Type values start at 1 and the list at 0. Working in signed 64 bits lets a type of 0 become -1
  // and be caught by the range check, which reports status 0.
  const std::int64_t index = static_cast<std::int64_t>(type) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(m_Card.episode.size())) return 0;
  return m_Card.episode[static_cast<std::size_t>(index)];
}

bool CardData::CanUnlockAnyEpisode() const {
  // Level 0, from the empty level row, fails the level test.
  return GetEpisodeStatus(CARD_EPISODE_TYPE::NORMAL) <= 1 && Level() >= NormalEpisodeUnlockLevel;
}

// Factories.

std::unique_ptr<CardData> CardData::CreateSampleCard(std::uint32_t cardId, std::int32_t evolveCount, bool,
                                                     std::int64_t createdDateTime) {
  // The constructor would accept an unknown id and build a card of empty rows, so the factories
  // test for the card row themselves.
  if (!CardMstTable::Has(cardId)) return nullptr;
  ProtocolData::Card card = SampleRecord(0, cardId, evolveCount);
  card.created_date_time = createdDateTime;
  return std::make_unique<CardData>(card);
}

std::unique_ptr<CardData> CardData::CreateSampleCardWithExp(const CardData& src, std::int32_t totalExp,
                                                            std::int32_t skillTotalExp) {
  if (!CardMstTable::Has(src.CardId())) return nullptr;
  // Copying the record keeps the evolve entries and episodes, while id 0 marks the result as a
  // sample. The sub card record is not carried over.
  ProtocolData::Card card = src.m_Card;
  card.id = 0;
  card.exp = totalExp;
  card.skill_exp = skillTotalExp;
  return std::make_unique<CardData>(card);
}

std::unique_ptr<CardData> CardData::CreateSampleCardWithLevel(std::uint32_t cardId, std::int32_t level, std::int32_t evolveCount,
                                                              bool usesEvolveIllust, std::int32_t skillLevel) {
  return CreateMultiPlaySampleCard(0, cardId, level, evolveCount, usesEvolveIllust, skillLevel);
}

std::unique_ptr<CardData> CardData::CreateMultiPlaySampleCard(std::uint64_t uniqueId, std::uint32_t cardId, std::int32_t level,
                                                              std::int32_t evolveCount, bool, std::int32_t skillLevel) {
  const auto cardMst = CardMstTable::Get(cardId);
  if (!cardMst) return nullptr;
  // Levels come from room peers: a level the curve does not have gives no card.
  const auto levelMst = CardLevelMstTable::Get(cardMst->MasterCardLevelId(), level);
  if (!levelMst) return nullptr;
  const auto rarity = CardRarityMstTable::Get(cardMst->Rarity());
  // A missing rarity or skill level row is tolerated: the card is still made, with skill exp 0.
  const auto skillLevelMst = CardSkillLevelMstTable::Get(rarity ? rarity->MasterCardSkillLevelId() : 0u, skillLevel);
  ProtocolData::Card card = SampleRecord(uniqueId, cardId, evolveCount);
  // The record stores exp, not a level, so the level row's own threshold is used. The cap still
  // applies: level 60 on a card capped at 50 reads as level 50.
  card.exp = levelMst->Exp();
  card.skill_exp = skillLevelMst ? skillLevelMst->Exp() : 0;
  return std::make_unique<CardData>(card);
}

std::unique_ptr<CardData> CardData::CreateFullStatusSampleCard(std::uint32_t cardId) {
  if (!CardMstTable::Has(cardId)) return nullptr;
  std::int32_t evolveCount = 0;
  bool any = false;
  for (const auto& row : CardEvolveConditionMstTable::Items()) {
    if (row->MasterCardId() != cardId || !IGameMstExtensions::IsAvailable(*row)) continue;
    evolveCount = any ? std::max(evolveCount, static_cast<std::int32_t>(row->EvolveCount())) : static_cast<std::int32_t>(row->EvolveCount());
    any = true;
  }
  // Without an available condition row this uses 1, the same default as m_EvolvableCount.
  if (!any) evolveCount = 1;
  // A throwaway card finds the top level rows under the cap of this evolve count. Their exp then
  // goes into the real record.
  const CardData sample(SampleRecord(0, cardId, evolveCount));
  ProtocolData::Card card = SampleRecord(0, cardId, evolveCount);
  card.exp = sample.m_MaxCardLevelMst->Exp();
  card.skill_exp = sample.m_MaxCardSkillLevelMst->Exp();
  // Status 1 still counts as locked, so the episodes of a full status card are not open.
  card.episode = {1, 1};
  return std::make_unique<CardData>(card);
}

std::unique_ptr<CardData> CardData::ToSubSampleCardData() const {
  // Starts again from an unevolved sample, so only the card id and the sub card record carry over.
  auto sample = CreateSampleCard(CardId(), 0, false, 0);
  if (sample) sample->SetCardSub(m_CardSub);
  return sample;
}

std::int32_t CardData::GetEventBonusValue(const EventData* eventData) const {
  if (eventData == nullptr) return 0;
  return EventTypeExtensions::IsMulti(eventData->EventType()) ? eventData->GetMultiEventCardBonusRate(*this)
                                         : eventData->GetEventCardPointBonusRate(*this);
}

std::int32_t CardData::GetEventCardTicketBonusAmountValue(const EventData& eventData) const {
  return eventData.GetEventCardTicketBonusAmount(*this);
}

}  // namespace Tarsk
