/*
 * Turns a deck, given as a list of cards by position, into smile, pure and cool totals, a set of
 * separate bonus parts and a life value. Each filled position goes through CalcDeckStatus, which
 * reads the card's base values and takes the leader's and the guest's bonus from CulcCenterSkill;
 * SumPositions then raises the base values by the playing skills and adds up the range. Main and
 * support ranges are summed apart and joined afterwards. The functions that take no card list
 * first fetch a stored deck through HeldAmounts, and give 0 or no list when there is none.
 */
#include "tarsk/data/model/DeckStatus.h"

#include <cmath>

#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ModelMath.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"

namespace Tarsk::DeckUtils {
namespace {

using System::WrapAdd;

// Decks may be shorter than the position asked for, so a position outside the list reads like an
// empty one.
const CardData* At(CardList list, int position) {
  return position >= 0 && static_cast<std::size_t>(position) < list.size() ? list[static_cast<std::size_t>(position)] : nullptr;
}

// ALL takes cards of every type, NONE included. A target outside the four named ones matches only
// cards of type NONE, so an unknown value does not act like ALL.
bool AcceptsCard(SKILL_CARD_TYPE target, CARD_TYPE card) {
  switch (target) {
    case SKILL_CARD_TYPE::ALL: return true;
    case SKILL_CARD_TYPE::SMILE: return card == CARD_TYPE::SMILE;
    case SKILL_CARD_TYPE::PURE: return card == CARD_TYPE::PURE;
    case SKILL_CARD_TYPE::COOL: return card == CARD_TYPE::COOL;
    default: return card == CARD_TYPE::NONE;
  }
}

// The product is rounded to float before the ceiling is taken. A rate of 0.1 on 4000 therefore
// gives 400; multiplied in double, the float 0.1 lies a hair above a tenth and the ceiling would
// give 401.
std::int32_t CeilRatio(float rate, std::int32_t value) {
  return ModelMath::TruncateToInt(std::ceil(static_cast<double>(rate * static_cast<float>(value))));
}

// Base value raised by the playing skills' percentage sum, truncated.
std::int32_t Raise(float percentSum, std::int32_t value) {
  // The fraction is dropped, not rounded: 15 percent on 3333 is 3832.95 and gives 3832. With a sum
  // of 0 the factor is 1 and the value comes back as it was, as long as float can hold it exactly
  // (up to 16777216).
  return ModelMath::TruncateToInt(static_cast<double>((percentSum / 100.0f + 1.0f) * static_cast<float>(value)));
}

// Base plus (optionally) the chosen component of every bonus part, summed in float.
template <class Member>
std::int32_t OneAttribute(const StatusParam& status, std::int32_t base, bool includeBonus, Member member) {
  float sum = static_cast<float>(base);
  if (includeBonus) status.ForEachBonus([&](const IntStatusParam& part) { sum += static_cast<float>(part.*member); });
  return ModelMath::TruncateToInt(static_cast<double>(sum));
}

// Sums the positions from begin up to but not including end. The playing skills raise only the
// base values; the bonus parts are added as they are.
StatusParam SumPositions(CardList list, int begin, int end, const EventData* eventData, std::uint32_t liveId,
                         const CardData* guestCard, SkillList playingSkillList) {
  StatusParam total;
  for (int position = begin; position < end; ++position) {
    const CardData* card = At(list, position);
    if (card == nullptr) continue;
    // The whole list is passed, not just the range, because the leader is looked up in it for
    // support positions too.
    const StatusParam status = CalcDeckStatus(card, list, position, eventData, liveId, guestCard);
    float smileSum = 0.0f;
    float pureSum = 0.0f;
    float coolSum = 0.0f;
    for (const SkillData* skill : playingSkillList) {
      // Percentages of several matching skills add up before they are applied: 5 and 10 percent
      // raise by 15, not by 15.5.
      if (skill == nullptr || !skill->CheckParamUp(*card)) continue;
      switch (skill->SkillMst().EffectType()) {
        case SKILL_MAIN_EFFECT_TYPE::SMILE_POW: smileSum += skill->GetPowUpPercent(); break;
        case SKILL_MAIN_EFFECT_TYPE::PURE_POW: pureSum += skill->GetPowUpPercent(); break;
        case SKILL_MAIN_EFFECT_TYPE::COOL_POW: coolSum += skill->GetPowUpPercent(); break;
        default: break;
      }
    }
    // Each card is truncated before it joins the total. Two cards of 3333 at 5 percent give 3499
    // each, so 6998, where raising their sum would give 6999.
    total.Smile = WrapAdd(total.Smile, Raise(smileSum, status.Smile));
    total.Pure = WrapAdd(total.Pure, Raise(pureSum, status.Pure));
    total.Cool = WrapAdd(total.Cool, Raise(coolSum, status.Cool));
    total.AddBonusParts(status);
  }
  return total;
}

}  // namespace

// The fractions are summed first and cut once: three values of 0.5 give 1, not 0.
std::int32_t FloatStatusParam::TotalParam() const { return ModelMath::TruncateToInt(static_cast<double>(Smile + Pure + Cool)); }

// Leaves Smile, Pure and Cool to the caller, which adds them itself. The parts listed here must
// match those in ForEachBonus, or a part would be lost when positions are summed.
void StatusParam::AddBonusParts(const StatusParam& other) {
  OrnamentParam += other.OrnamentParam;
  EventParam += other.EventParam;
  ClassmateParam += other.ClassmateParam;
  SkillStatusUpParam += other.SkillStatusUpParam;
  GuestSkillStatusUpParam += other.GuestSkillStatusUpParam;
  CardTypeParam += other.CardTypeParam;
  CharacterEpisodeLevelParam += other.CharacterEpisodeLevelParam;
  TotalEpisodeLevelParam += other.TotalEpisodeLevelParam;
  BandRankParam += other.BandRankParam;
}

// Each effect of the skill's owner, `data`, must pass all its filters against the receiving card,
// and the effects that pass add up. The two arguments may be the same card, which is how a leader
// gets its own bonus.
IntStatusParam CulcCenterSkill(const CardData& data, const CardData& cardData) {
  IntStatusParam sum;
  // Effect ids without a row add nothing: the card keeps only the rows found.
  for (const auto& effect : data.CenterSkillEffects()) {
    if (!AcceptsCard(effect->TargetCardType(), cardData.CardType())) continue;
    // A grade or group of 0 in the row means that it does not filter.
    if (effect->TargetSchoolGrade() != 0 && cardData.CharacterMst().SchoolGrade() != effect->TargetSchoolGrade()) continue;
    if (effect->TargetGroupId() != 0 && !CharacterGroupMstTable::Has(cardData.CharacterId(), effect->TargetGroupId())) continue;
    const STATUS_UP_TYPE target = effect->TargetParam();
    if (target < STATUS_UP_TYPE::SMILE || target > STATUS_UP_TYPE::ALL) continue;
    IntStatusParam add;
    // Calculation type 0 is a ratio in units of 1/100000: a value of 3000 is 0.03 and gives 150 on
    // a base of 5000. Type 1 adds the value itself, and other types add nothing.
    if (effect->CalcType() == 0) {
      const float rate = static_cast<float>(effect->Value()) / 100000.0f;
      add.SetStatusParam(CeilRatio(rate, cardData.Smile()), CeilRatio(rate, cardData.Pure()), CeilRatio(rate, cardData.Cool()));
    } else if (effect->CalcType() == 1) {
      const auto value = static_cast<std::int32_t>(effect->Value());
      add.SetStatusParam(value, value, value);
    } else {
      continue;
    }
    // Ratios are rounded up per effect before this sum, so two effects of 0.03 on 5001 give 151
    // twice, 302 in all.
    if (target == STATUS_UP_TYPE::SMILE || target == STATUS_UP_TYPE::ALL) sum.Smile = WrapAdd(sum.Smile, add.Smile);
    if (target == STATUS_UP_TYPE::PURE || target == STATUS_UP_TYPE::ALL) sum.Pure = WrapAdd(sum.Pure, add.Pure);
    if (target == STATUS_UP_TYPE::COOL || target == STATUS_UP_TYPE::ALL) sum.Cool = WrapAdd(sum.Cool, add.Cool);
  }
  return sum;
}

// The bonus goes to the card asked about, whatever its position; the unnamed index plays no part.
// A deck of fewer than five cards has no leader position and gives zeros.
IntStatusParam CalcSkillStatusUpDeck(const CardData& cardData, CardList deckCardDataList, int) {
  const CardData* leader = At(deckCardDataList, kLeaderPos);
  if (leader == nullptr || !leader->HasCenterSkill()) return {};
  return CulcCenterSkill(*leader, cardData);
}

// The guest is not one of the summed cards. It counts only through its centre skill, never with
// its own base values.
IntStatusParam CalcGuestSkillStatusUpDeck(const CardData& cardData, const CardData* guestCard) {
  if (guestCard == nullptr || !guestCard->HasCenterSkill()) return {};
  return CulcCenterSkill(*guestCard, cardData);
}

FloatStatusParam CalcSkillStatusUp(const CardData*, const CardData*, bool) { return {}; }

// The unnamed event and live arguments do not affect the result. Base values and bonuses stay in
// separate fields, so that SumPositions can raise the former alone.
StatusParam CalcDeckStatus(const CardData* cardData, CardList deckCardDataList, int mainCardIndex, const EventData*,
                           std::uint32_t, const CardData* guestCard) {
  StatusParam status;
  if (cardData == nullptr) return status;
  status.Smile = cardData->Smile();
  status.Pure = cardData->Pure();
  status.Cool = cardData->Cool();
  status.SkillStatusUpParam = CalcSkillStatusUpDeck(*cardData, deckCardDataList, mainCardIndex);
  status.GuestSkillStatusUpParam = CalcGuestSkillStatusUpDeck(*cardData, guestCard);
  return status;
}

StatusParam CalcMainCardTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                        const CardData* guestCard, SkillList playingSkillList) {
  return SumPositions(deckCardDataList, 0, kMainCardNum, eventData, liveId, guestCard, playingSkillList);
}

// No playing skills are passed, so support cards keep their plain base values, yet they still
// receive the leader's and the guest's bonus.
StatusParam CalcSupportCardTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                           const CardData* guestCard) {
  return SumPositions(deckCardDataList, kSupportBegin, kSupportEnd, eventData, liveId, guestCard, {});
}

StatusParam CalcTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                const CardData* guestCard, SkillList playingSkillList) {
  StatusParam total = CalcMainCardTotalDeckStatus(deckCardDataList, eventData, liveId, guestCard, playingSkillList);
  const StatusParam support = CalcSupportCardTotalDeckStatus(deckCardDataList, eventData, liveId, guestCard);
  total.Smile = WrapAdd(total.Smile, support.Smile);
  total.Pure = WrapAdd(total.Pure, support.Pure);
  total.Cool = WrapAdd(total.Cool, support.Cool);
  total.AddBonusParts(support);
  return total;
}

// Adds in wrapping integers, whereas the three functions for a single attribute sum in float and
// truncate at the end.
std::int32_t CalcTotalStatusParam(const StatusParam& statusParam, bool includeBonus) {
  std::int32_t sum = WrapAdd(WrapAdd(statusParam.Smile, statusParam.Pure), statusParam.Cool);
  if (includeBonus) statusParam.ForEachBonus([&](const IntStatusParam& part) { sum = WrapAdd(sum, part.TotalParam()); });
  return sum;
}

std::int32_t CalcSmileStatusParam(const StatusParam& s, bool includeBonus) {
  return OneAttribute(s, s.Smile, includeBonus, &IntStatusParam::Smile);
}
std::int32_t CalcPureStatusParam(const StatusParam& s, bool includeBonus) {
  return OneAttribute(s, s.Pure, includeBonus, &IntStatusParam::Pure);
}
std::int32_t CalcCoolStatusParam(const StatusParam& s, bool includeBonus) {
  return OneAttribute(s, s.Cool, includeBonus, &IntStatusParam::Cool);
}

std::int32_t CalcTotalDeckParam(CardList deckCardDataList, bool isAddParam, const EventData* eventData, std::uint32_t liveId,
                                const CardData* guestCard) {
  return CalcTotalStatusParam(CalcTotalDeckStatus(deckCardDataList, eventData, liveId, guestCard, {}), isAddParam);
}

std::int32_t CalcSkillLifeUp(CardList deckCardDataList) {
  std::int32_t sum = 0;
  for (const CardData* card : deckCardDataList)
    if (card != nullptr) sum = WrapAdd(sum, card->Hp());
  return sum;
}

std::int32_t CalcSkillLife(CardList deckCardDataList) {
  return WrapAdd(ConstMstTable::GetInt(ConstId::DEFAULT_LIVE_POWER, 0), CalcSkillLifeUp(deckCardDataList));
}

namespace {

// Keeps one entry per id, null where no card is found. Dropping the nulls would shift later cards,
// and position 4 would no longer be the leader.
std::vector<const CardData*> CardsOf(const IHeldAmounts& held, const DeckData& deck) {
  std::vector<const CardData*> cards;
  cards.reserve(deck.MainCardIds().size());
  for (const std::uint64_t id : deck.MainCardIds()) cards.push_back(held.GetCardDataByUniqueId(id));
  return cards;
}

}  // namespace

// The list from CardsOf is a temporary that lives until the call returns, so the span over it
// stays valid.
std::int32_t CalcSkillLifeUp(std::uint32_t deckSlot) {
  const IHeldAmounts* held = HeldAmounts::Get();
  const DeckData* deck = held != nullptr ? held->GetDeckDataBySlot(deckSlot) : nullptr;
  if (deck == nullptr) return 0;
  return CalcSkillLifeUp(CardsOf(*held, *deck));
}

std::int32_t CalcSkillLife(std::uint32_t deckSlot) { return CalcSkillLifeUp(deckSlot); }

std::optional<std::vector<const CardData*>> GetMainDeckCardList() {
  const IHeldAmounts* held = HeldAmounts::Get();
  if (held == nullptr) return std::nullopt;
  // The slot counts from 1 and the index from 0. Widening to a signed type before subtracting
  // makes slot 0 give -1 instead of wrapping to a large index.
  const DeckData* deck = held->GetDeckDataAt(static_cast<std::int64_t>(held->MainDeckSlot()) - 1);
  if (deck == nullptr) return std::nullopt;
  return CardsOf(*held, *deck);
}

std::int32_t CalcTotalMainDeckParam(const EventData* eventData, std::uint32_t liveId, const CardData* guestCard) {
  const auto cards = GetMainDeckCardList();
  return cards ? CalcTotalDeckParam(*cards, true, eventData, liveId, guestCard) : 0;
}

// The cast relies on both enums giving 1 to 3 the same meaning.
CARD_TYPE ToCardType(SKILL_CARD_TYPE type) {
  const auto value = static_cast<std::int32_t>(type);
  return value >= 1 && value <= 3 ? static_cast<CARD_TYPE>(value) : CARD_TYPE::NONE;
}

// Both halves are calculated without playing skills, then folded into the display totals.
TotalParam::TotalParam(CardList list, const EventData* eventData, std::uint32_t eventLiveId, const CardData* guestCard)
    : MainStatusParam(CalcMainCardTotalDeckStatus(list, eventData, eventLiveId, guestCard, {})),
      SupportStatusParam(CalcSupportCardTotalDeckStatus(list, eventData, eventLiveId, guestCard)) {
  const StatusParam& m = MainStatusParam;
  const StatusParam& s = SupportStatusParam;
  const IntStatusParam o = m.OrnamentParam + s.OrnamentParam;
  const IntStatusParam e = m.EventParam + s.EventParam;
  const IntStatusParam t = m.CardTypeParam + s.CardTypeParam;
  const IntStatusParam up = m.SkillStatusUpParam + s.SkillStatusUpParam;
  const IntStatusParam b = m.BandRankParam + s.BandRankParam;
  const IntStatusParam c;
  TotalOrnament = static_cast<float>(o.TotalParam());
  TotalEventBonus = static_cast<float>(e.TotalParam());
  TotalTypeBonus = static_cast<float>(t.TotalParam());
  TotalClassMate = static_cast<float>(c.TotalParam());
  TotalSkillStatusUp = static_cast<float>(up.TotalParam());
  TotalBandRankStatus = static_cast<float>(b.TotalParam());
  MainDeckTotal = static_cast<float>(WrapAdd(WrapAdd(WrapAdd(m.Smile, m.Pure), m.Cool),
                                             WrapAdd(m.CharacterEpisodeLevelParam.TotalParam(), m.TotalEpisodeLevelParam.TotalParam())));
  // The centre-skill bonus of main and support cards together is counted here and left out of
  // MainDeckTotal, so adding the two totals counts it once. TotalSkillStatusUp must be set before
  // this line.
  SupportDeckTotal = static_cast<float>(WrapAdd(WrapAdd(s.Smile, s.Pure), s.Cool)) + TotalSkillStatusUp +
                     static_cast<float>(WrapAdd(s.CharacterEpisodeLevelParam.TotalParam(), s.TotalEpisodeLevelParam.TotalParam()));
  // Sums one attribute over both halves in wrapping integers and converts to float only at the
  // end.
  const auto attribute = [&](std::int32_t base, std::int32_t IntStatusParam::*member) {
    return static_cast<float>(
        WrapAdd(base, WrapAdd(WrapAdd(o.*member, e.*member), WrapAdd(WrapAdd(c.*member, up.*member), b.*member))));
  };
  TotalSmile = attribute(WrapAdd(m.Smile, s.Smile), &IntStatusParam::Smile);
  TotalPure = attribute(WrapAdd(m.Pure, s.Pure), &IntStatusParam::Pure);
  TotalCool = attribute(WrapAdd(m.Cool, s.Cool), &IntStatusParam::Cool);
  BandRankBonus = std::trunc(TotalBandRankStatus);
}

}  // namespace Tarsk::DeckUtils
