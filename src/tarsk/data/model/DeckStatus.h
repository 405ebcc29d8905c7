#pragma once
// Deck strength: a list of cards in deck position order (0-8 main, 4 the leader, 9-13
// support; null entries and positions past the end are empty) turned into smile, pure and
// cool with their bonus parts kept apart, and the deck's starting life. Nothing allocates.
// The ornament, event power, classmate, card-type, episode and band-rank parts have no
// source in this game and stay zero triples; they have no calculation of their own, and
// the effect destination record of those bonuses (card type, group, added values) is left
// out with them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "system/Int.h"
#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/SKILL_CARD_TYPE.h"

namespace Tarsk {

class CardData;
class SkillData;
class EventData;

namespace DeckUtils {

using CardList = std::span<const CardData* const>;
using SkillList = std::span<const SkillData* const>;

constexpr int kMainCardNum = 9;
constexpr int kLeaderPos = 4;
constexpr int kSupportBegin = 9;
constexpr int kSupportEnd = 14;

struct IntStatusParam {
  std::int32_t Smile = 0;
  std::int32_t Pure = 0;
  std::int32_t Cool = 0;

  void SetStatusParam(std::int32_t smile, std::int32_t pure, std::int32_t cool) {
    Smile = smile;
    Pure = pure;
    Cool = cool;
  }
  std::int32_t TotalParam() const { return System::WrapAdd(System::WrapAdd(Smile, Pure), Cool); }
  friend IntStatusParam operator+(const IntStatusParam& a, const IntStatusParam& b) {
    return {System::WrapAdd(a.Smile, b.Smile), System::WrapAdd(a.Pure, b.Pure), System::WrapAdd(a.Cool, b.Cool)};
  }
  IntStatusParam& operator+=(const IntStatusParam& b) { return *this = *this + b; }
  friend bool operator==(const IntStatusParam&, const IntStatusParam&) = default;
};

struct FloatStatusParam {
  float Smile = 0.0f;
  float Pure = 0.0f;
  float Cool = 0.0f;

  void SetStatusParam(float smile, float pure, float cool) {
    Smile = smile;
    Pure = pure;
    Cool = cool;
  }
  std::int32_t TotalParam() const;
  friend FloatStatusParam operator+(const FloatStatusParam& a, const FloatStatusParam& b) {
    return {a.Smile + b.Smile, a.Pure + b.Pure, a.Cool + b.Cool};
  }
};

struct StatusParam {
  std::int32_t Smile = 0;
  std::int32_t Pure = 0;
  std::int32_t Cool = 0;
  IntStatusParam OrnamentParam;
  IntStatusParam EventParam;
  IntStatusParam ClassmateParam;
  IntStatusParam SkillStatusUpParam;
  IntStatusParam GuestSkillStatusUpParam;
  IntStatusParam CardTypeParam;
  IntStatusParam CharacterEpisodeLevelParam;
  IntStatusParam TotalEpisodeLevelParam;
  IntStatusParam BandRankParam;

  // The nine bonus parts in their fixed order.
  template <class F>
  void ForEachBonus(F&& f) const {
    for (const IntStatusParam* part : {&OrnamentParam, &EventParam, &ClassmateParam, &SkillStatusUpParam,
                                       &GuestSkillStatusUpParam, &CardTypeParam, &CharacterEpisodeLevelParam,
                                       &TotalEpisodeLevelParam, &BandRankParam})
      f(*part);
  }
  // Adds every bonus part of `other` to this one's.
  void AddBonusParts(const StatusParam& other);
};

// The leader's and the guest's centre-skill effects, plus the playing skills.
StatusParam CalcDeckStatus(const CardData* cardData, CardList deckCardDataList, int mainCardIndex, const EventData* eventData,
                           std::uint32_t liveId, const CardData* guestCard);
// The bonus the centre skill of `data` gives `cardData`, from the latter's own base values.
IntStatusParam CulcCenterSkill(const CardData& data, const CardData& cardData);
IntStatusParam CalcSkillStatusUpDeck(const CardData& cardData, CardList deckCardDataList, int mainCardIndex = 0);
IntStatusParam CalcGuestSkillStatusUpDeck(const CardData& cardData, const CardData* guestCard);
FloatStatusParam CalcSkillStatusUp(const CardData* mainCard, const CardData* supportCard, bool isPair);

StatusParam CalcMainCardTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                        const CardData* guestCard, SkillList playingSkillList);
StatusParam CalcSupportCardTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                           const CardData* guestCard);
StatusParam CalcTotalDeckStatus(CardList deckCardDataList, const EventData* eventData, std::uint32_t liveId,
                                const CardData* guestCard, SkillList playingSkillList);

std::int32_t CalcTotalStatusParam(const StatusParam& statusParam, bool includeBonus);
std::int32_t CalcSmileStatusParam(const StatusParam& statusParam, bool includeBonus);
std::int32_t CalcPureStatusParam(const StatusParam& statusParam, bool includeBonus);
std::int32_t CalcCoolStatusParam(const StatusParam& statusParam, bool includeBonus);
std::int32_t CalcTotalDeckParam(CardList deckCardDataList, bool isAddParam, const EventData* eventData, std::uint32_t liveId,
                                const CardData* guestCard);

// HP sum of the cards; with the configured base life (DEFAULT_LIVE_POWER) for the deck
// screens. The live starts with the HP sum alone.
std::int32_t CalcSkillLifeUp(CardList deckCardDataList);
std::int32_t CalcSkillLife(CardList deckCardDataList);
// The same over the main cards of the deck stored at a slot (0 without a deck), through the
// installed held-amount source; the live starts with CalcSkillLife(slot), the HP sum alone.
std::int32_t CalcSkillLifeUp(std::uint32_t deckSlot);
std::int32_t CalcSkillLife(std::uint32_t deckSlot);

// The player's main deck as cards in position order (null for ids no owned card has);
// none without a main deck. The multiplayer profile's event point bonus is taken over it.
std::optional<std::vector<const CardData*>> GetMainDeckCardList();
// Total with bonus of the main deck; 0 without one. No screen of this client shows the main
// deck's total on its own: the deck screens total the deck they show.
std::int32_t CalcTotalMainDeckParam(const EventData* eventData, std::uint32_t liveId, const CardData* guestCard);

// SKILL_CARD_TYPE 1-3 as CARD_TYPE; every other value NONE.
CARD_TYPE ToCardType(SKILL_CARD_TYPE type);

// A deck summary for the deck screens: the deck edit's total detail reads its colour rows here.
struct TotalParam {
  TotalParam(CardList deckCardDataList, const EventData* eventData, std::uint32_t eventLiveId, const CardData* guestCard);

  StatusParam MainStatusParam;
  StatusParam SupportStatusParam;
  float MainDeckTotal = 0;
  float SupportDeckTotal = 0;
  float BandRankBonus = 0;
  float TotalSmile = 0;
  float TotalPure = 0;
  float TotalCool = 0;
  float TotalOrnament = 0;
  float TotalEventBonus = 0;
  float TotalTypeBonus = 0;
  float TotalClassMate = 0;
  float TotalSkillStatusUp = 0;
  float TotalBandRankStatus = 0;
};

}  // namespace DeckUtils
}  // namespace Tarsk
