/*
 * Declares a card model whose getters mostly read from cached master rows, with rates, class
 * statuses and flags computed on each call. The constructor fills the cache, and SetCardData
 * refreshes the parts that follow exp, skill exp and evolution. The sub card record is kept apart
 * and set through SetCardSub, so either record can change without the other. Missing rows appear
 * as empty rows behind references, or as null where a pointer or optional is returned.
 */
#pragma once
// One member card: the server's card record joined with its master rows, and the values
// derived from them (levels, skill level, evolution, HP, statuses, episodes).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "system/Int.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/enums/CARD_EPISODE_TYPE.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/cards/CardEvolveConditionMstTable.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"

namespace Tarsk {

// A forward declaration is enough, because the header uses the type only by pointer and reference.
class EventData;

class CardData {
 public:
  // A placeholder: empty rows only.
  CardData();
  // Resolves the card's rows from the master tables right away, so those tables must be loaded
  // first.
  explicit CardData(const ProtocolData::Card& card);

  // Missing master rows read as empty rows, so a card naming a missing card, character or
  // rarity row is built with zero values rather than failing.

  // Sample cards; none when the card id has no card master row.
  static std::unique_ptr<CardData> CreateSampleCard(std::uint32_t cardId, std::int32_t evolveCount, bool usesEvolveIllust,
                                                    std::int64_t createdDateTime);
  // Keeps the evolve counts of src, so the new exp is read against the same level cap.
  static std::unique_ptr<CardData> CreateSampleCardWithExp(const CardData& src, std::int32_t totalExp, std::int32_t skillTotalExp);
  static std::unique_ptr<CardData> CreateSampleCardWithLevel(std::uint32_t cardId, std::int32_t level, std::int32_t evolveCount,
                                                             bool usesEvolveIllust, std::int32_t skillLevel);
  // A room peer's card; none as well when the card's level curve has no row of `level`.
  static std::unique_ptr<CardData> CreateMultiPlaySampleCard(std::uint64_t uniqueId, std::uint32_t cardId, std::int32_t level,
                                                             std::int32_t evolveCount, bool usesEvolveIllust,
                                                             std::int32_t skillLevel);
  // Takes the highest evolve count among the available condition rows, then the top level and
  // skill level reachable with it.
  static std::unique_ptr<CardData> CreateFullStatusSampleCard(std::uint32_t cardId);
  std::unique_ptr<CardData> ToSubSampleCardData() const;

  // Takes a newer record of the same card. Level rows are searched again only if exp or the evolve
  // count changed, skill level rows only if skill exp changed.
  void SetCardData(const ProtocolData::Card& card) { SetCard(card, false); }
  void SetCardSub(const ProtocolData::CardSub& cardSub) { m_CardSub = cardSub; }

  // Rows.
  const Tarsk::CardMst& CardMst() const { return *m_CardMst; }
  const Tarsk::CharacterMst& CharacterMst() const { return *m_CharacterMst; }
  const Tarsk::CardRarityMst& CardRarityMst() const { return *m_CardRarityMst; }
  const Fenlow::GameTime& ReleaseTime() const { return m_ReleaseTime; }
  // Empty when the card has no skill row. Otherwise its level follows the card's skill level.
  const std::optional<Tarsk::SkillData>& SkillData() const { return m_SkillData; }
  // Sorted by index, with rows of equal index in table order.
  const std::vector<MstPtr<CardGetMst>>& CardGetMstList() const { return m_CardGetMstList; }
  // Holds only rows that were available when the card was built. Their highest evolve count is the
  // evolvable count.
  const std::vector<MstPtr<Tarsk::CardEvolveConditionMst>>& CardEvolveConditionList() const { return m_CardEvolveConditionList; }
  const Tarsk::CardEvolveMst& CardEvolveMst() const { return *m_CardEvolveMst; }
  const Tarsk::CardEvolveMst& NextCardEvolveMst() const { return *m_NextCardEvolveMst; }
  // None when no condition row names the next evolve count.
  const MstPtr<Tarsk::CardEvolveConditionMst>& CardEvolveConditionMst() const { return m_CardEvolveConditionMst; }
  // The item amounts that this rarity needs to reach the next evolve count.
  const std::vector<MstPtr<EvolveItemAmountMst>>& NextEvolveAmountMstList() const { return m_NextEvolveAmountMstList; }
  // None when the card has no centre skill row.
  const MstPtr<SkillCenterMst>& CenterSkill() const { return m_CenterSkillMst; }
  // The rows of the centre skill's effects, in the skill's order; ids without a row left out.
  const std::vector<MstPtr<SkillCenterEffectMst>>& CenterSkillEffects() const { return m_CenterSkillEffects; }

  // Identity.
  std::uint32_t CardId() const { return m_CardMst->Id(); }
  const std::string& CardName() const { return m_CardMst->Name(); }
  RARITY Rarity() const { return m_CardMst->Rarity(); }
  CARD_TYPE CardType() const { return m_CardMst->Type(); }
  std::uint64_t UniqueId() const { return m_Card.id; }
  // Id 0 is the mark of a sample. A card from CreateMultiPlaySampleCard keeps the id it was given,
  // so with a nonzero id it does not count as one.
  bool IsSampleCard() const { return m_Card.id == 0; }
  std::int32_t SubAmount() const { return m_CardSub.amount; }
  bool ExistsSub() const { return m_CardSub.amount > 0; }
  std::uint32_t CharacterId() const { return m_CharacterMst->Id(); }
  std::uint32_t GroupId() const { return m_CharacterMst->MasterGroupId(); }
  // OTHER when the character or its group has no row.
  BAND_CATEGORY BandCategory() const { return m_BandCategory; }

  // Statuses.
  std::int32_t SmileOrigin() const { return m_CardMst->Smile(); }
  std::int32_t PureOrigin() const { return m_CardMst->Pure(); }
  std::int32_t CoolOrigin() const { return m_CardMst->Cool(); }
  // The base value scaled by the current level row's ratio, unlike SmileOrigin, which is the base
  // value itself.
  std::int32_t Smile() const;
  std::int32_t Pure() const;
  std::int32_t Cool() const;
  std::int32_t Hp() const { return CalcHp(); }
  std::int32_t CalcHp() const;
  static std::int32_t TotalAddParam() { return 0; }
  static std::int32_t CalcParam(std::int32_t param, std::int32_t ratio, std::int32_t totalAddParam);
  // Integer division drops the remainder, so 1239 gives 123.
  std::int32_t DokidokiClassStatus() const { return Smile() / 10; }
  std::int32_t PurepureClassStatus() const { return Pure() / 10; }
  std::int32_t FuwafuwaClassStatus() const { return Cool() / 10; }
  // HP is rounded before the division: 65 gives 6.
  std::int32_t ClassStatus() const { return CalcHp() / 10; }

  // Level.
  std::uint32_t LevelId() const { return m_CardMst->MasterCardLevelId(); }
  std::int32_t TotalExp() const { return m_Card.exp; }
  // 0 while the empty row stands in for the current level.
  std::int32_t Level() const { return m_CardLevelMst->Level(); }
  std::int32_t MaxLevel() const { return m_MaxCardLevelMst->Level(); }
  // Compared with the top row under the present evolve cap, so an evolution that raises the cap
  // can turn this false again.
  bool IsMaxLevel() const { return m_Card.exp >= m_MaxCardLevelMst->Exp(); }
  // Exp gained since the current level began. With thresholds 100 and 300 and a total of 150, this
  // is 50, MaxLocalExp is 200, the rate is 0.25 and ExpToNextLevel is 150.
  std::int32_t LocalExp() const { return System::WrapSub(m_Card.exp, m_CardLevelMst->Exp()); }
  // 0 at the top level, where the current and next rows are the same.
  std::int32_t MaxLocalExp() const { return System::WrapSub(m_NextCardLevelMst->Exp(), m_CardLevelMst->Exp()); }
  float LocalExpRate() const { return Rate(LocalExp(), MaxLocalExp()); }
  UnionValue LevelRate() const { return {Level(), LocalExpRate()}; }
  // At the top level this is 0, or negative once the total goes past the last threshold.
  std::int32_t ExpToNextLevel() const { return System::WrapSub(m_NextCardLevelMst->Exp(), m_Card.exp); }

  // Skill level.
  std::uint32_t SkillLevelId() const { return m_CardRarityMst->MasterCardSkillLevelId(); }
  std::int32_t SkillTotalExp() const { return m_Card.skill_exp; }
  std::int32_t SkillLevel() const { return m_CardSkillLevelMst->Level(); }
  std::int32_t SkillMaxLevel() const { return m_MaxCardSkillLevelMst->Level(); }
  bool SkillIsMaxLevel() const { return m_Card.skill_exp >= m_MaxCardSkillLevelMst->Exp(); }
  std::int32_t SkillLocalExp() const { return System::WrapSub(m_Card.skill_exp, m_CardSkillLevelMst->Exp()); }
  // Follows the same scheme as MaxLocalExp, on the skill curve, and is likewise 0 at the top skill
  // level.
  std::int32_t SkillMaxLocalExp() const {
    return System::WrapSub(m_NextCardSkillLevelMst->Exp(), m_CardSkillLevelMst->Exp());
  }
  float SkillLocalExpRate() const { return Rate(SkillLocalExp(), SkillMaxLocalExp()); }
  UnionValue SkillLevelRate() const { return {SkillLevel(), SkillLocalExpRate()}; }

  // Skills.
  std::uint32_t SkillId() const { return m_CardMst->MasterSkillId(); }
  // Looks only at the id, so it can be true while the skill row is missing. SkillName is then an
  // empty string and SkillData holds nothing.
  bool HasSkill() const { return SkillId() != 0; }
  std::string SkillName() const { return m_SkillMst ? m_SkillMst->Name() : std::string(); }
  std::uint32_t CenterSkillId() const { return m_CardMst->MasterSkillCenterId(); }
  // Tests the id alone as well, so CenterSkill can still be null when this is true.
  bool HasCenterSkill() const { return CenterSkillId() != 0; }
  std::string CenterSkillName() const { return m_CenterSkillMst ? m_CenterSkillMst->Name() : std::string(); }

  // Evolution.
  const std::vector<ProtocolData::EvolveInfo>& EvolveInfo() const { return m_Card.evolve; }
  // The sum of the card and item evolve counts.
  std::int32_t EvolveCount() const { return m_EvolveCount; }
  std::int32_t CardEvolveCount() const { return m_CardEvolveCount; }
  std::int32_t ItemEvolveCount() const { return m_ItemEvolveCount; }
  std::int32_t EvolvableCount() const { return m_EvolvableCount; }
  bool IsMaxEvolved() const { return m_IsMaxEvolved; }
  bool IsEvolved() const { return m_EvolveCount > 0; }
  std::int32_t NextEvolveCount() const;
  bool IsTrainable() const { return static_cast<std::int32_t>(Rarity()) > 0; }
  // Compares levels, so exp beyond the top threshold makes no difference.
  bool IsReadyTraining() const { return m_CardLevelMst->Level() == m_MaxCardLevelMst->Level(); }
  bool CanTrainUseItem() const { return IsItemEnoughTraining(); }
  bool CanTrainUseSubCard() const { return m_CardSub.amount > 0; }
  // The sub card amount is tested first, which spares the item table scan when a sub card is at
  // hand.
  bool CanTrainUseAny() const { return m_CardSub.amount >= 1 || IsItemEnoughTraining(); }
  bool IsItemEnoughTraining() const;
  static bool UsesEvolveIllust() { return false; }
  // The price on the row for the next evolve count, not on that of the current one.
  std::int32_t EvolvePrice() const { return m_NextCardEvolveMst->Price(); }

  // Event bonus: this card's rate in the event by its evolve count (the multiplayer bonus
  // table for multiplayer ranking events, the card point bonus table otherwise); 0 without
  // event or bonus row.
  std::int32_t GetEventBonusValue(const EventData* eventData) const;
  // The extra event items this card brings in the event.
  std::int32_t GetEventCardTicketBonusAmountValue(const EventData& eventData) const;

  // Extras.
  std::uint32_t SignId() const { return System::WrapMul(CharacterId(), 10u); }
  // Needs rarity 3 or higher and at least one evolution, while the poem below needs only the
  // rarity.
  bool IsSignEnable() const { return static_cast<std::int32_t>(Rarity()) >= 3 && m_EvolveCount > 0; }
  bool IsPoemEnable() const { return static_cast<std::int32_t>(Rarity()) > 2; }
  // Requires an evolution as well, whereas IsAnimationEvolveCard asks only whether the card's row
  // is flagged.
  bool IsAnimationCard() const { return m_CardMst->IsAnimationCard() && m_EvolveCount > 0; }
  bool IsAnimationEvolveCard() const { return m_CardMst->IsAnimationCard(); }
  bool IsAlbumExist() const { return m_CardMst->IsAlbumExist(); }
  // The creation day as "yyyy/MM/dd" in local game time.
  std::string GetTime() const;
  const ProtocolData::Card& Card() const { return m_Card; }

  // Episodes: status 0 or 1 locked, 2 unlocked and unread, 3 or more read.
  static constexpr std::int32_t NormalEpisodeUnlockLevel = 1;
  // Returns 0, meaning locked, for a type outside the record's episode list.
  std::int32_t GetEpisodeStatus(CARD_EPISODE_TYPE type) const;
  bool IsEpisodeUnlocked(CARD_EPISODE_TYPE type) const { return GetEpisodeStatus(type) > 1; }
  bool IsNormalEpisodeUnlocked() const { return IsEpisodeUnlocked(CARD_EPISODE_TYPE::NORMAL); }
  bool IsEpisodeRead(CARD_EPISODE_TYPE type) const { return GetEpisodeStatus(type) > 2; }
  bool IsNormalEpisodeRead() const { return IsEpisodeRead(CARD_EPISODE_TYPE::NORMAL); }
  static std::int32_t GetEpisodeUnlockLevel(CARD_EPISODE_TYPE) { return 1; }
  // The type plays no part: the answer depends on the normal episode's status and the card level.
  bool CanUnlockEpisode(CARD_EPISODE_TYPE) const { return CanUnlockAnyEpisode(); }
  bool CanUnlockAnyEpisode() const;
  bool IsEpisodeUnlockedAndUnRead() const { return GetEpisodeStatus(CARD_EPISODE_TYPE::NORMAL) == 2; }

 private:
  // The guard covers the top level, where the span is 0 and a division would fail. The result is
  // not clamped.
  static float Rate(std::int32_t local, std::int32_t span) {
    return span < 1 ? 0.0f : static_cast<float>(local) / static_cast<float>(span);
  }
  // With forceUpdateExp both sets of level rows are searched even if nothing changed, as the first
  // fill needs.
  void SetCard(const ProtocolData::Card& card, bool forceUpdateExp);
  // Reads the evolve count and the evolve row, so it must run after SetCard has updated both.
  void UpdateCardLevelMst();
  void UpdateCardSkillLevelMst();

  MstPtr<Tarsk::CardMst> m_CardMst;
  Fenlow::GameTime m_ReleaseTime;
  MstPtr<Tarsk::CharacterMst> m_CharacterMst;
  MstPtr<Tarsk::CardRarityMst> m_CardRarityMst;
  std::optional<Tarsk::SkillData> m_SkillData;
  std::vector<MstPtr<CardGetMst>> m_CardGetMstList;
  std::vector<MstPtr<Tarsk::CardEvolveConditionMst>> m_CardEvolveConditionList;
  // The record last passed in. Exp, skill exp, evolve entries and episode statuses are read from
  // it directly.
  ProtocolData::Card m_Card;
  ProtocolData::CardSub m_CardSub;
  // These three are replaced together by one search of the curve and must stay in step, since the
  // local exp values subtract one row from another.
  MstPtr<CardLevelMst> m_CardLevelMst, m_NextCardLevelMst, m_MaxCardLevelMst;
  MstPtr<CardSkillLevelMst> m_CardSkillLevelMst, m_NextCardSkillLevelMst, m_MaxCardSkillLevelMst;
  // Null when the card has no such row, as is m_CenterSkillMst. Code reading either must check
  // first.
  MstPtr<NewSkillMst> m_SkillMst;
  MstPtr<SkillCenterMst> m_CenterSkillMst;
  std::vector<MstPtr<SkillCenterEffectMst>> m_CenterSkillEffects;
  MstPtr<Tarsk::CardEvolveMst> m_CardEvolveMst, m_NextCardEvolveMst;
  // An empty row in a placeholder card, but null after a search that found no match.
  MstPtr<Tarsk::CardEvolveConditionMst> m_CardEvolveConditionMst;
  std::vector<MstPtr<EvolveItemAmountMst>> m_NextEvolveAmountMstList;
  BAND_CATEGORY m_BandCategory = BAND_CATEGORY::OTHER;
  std::int32_t m_EvolveCount = 0;
  std::int32_t m_CardEvolveCount = 0;
  std::int32_t m_ItemEvolveCount = 0;
  // The default of 1 stands when no available condition row exists for the card.
  std::int32_t m_EvolvableCount = 1;
  bool m_IsMaxEvolved = false;
};

}  // namespace Tarsk
