// Card episodes, the sub-exchange, decks and groups (growth: GameGrowth.cpp; item use:
// GameShopItems.cpp).
#include <algorithm>
#include <iterator>
#include <set>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/EVOLVE_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::uint32_t DeckSlots = 10;
constexpr std::uint32_t MultiEventDeckSlot = 100;  // the multi-player event deck
constexpr std::size_t DeckSize = 9;
constexpr std::int32_t GroupExpPerItem = 10;
constexpr std::int32_t ShardsPerSubCard = 1;

// Fills the answer of a card growth call.
template <class Out>
Out CardAnswer(const PD::Card& card, std::vector<std::uint32_t> cleared = {}) {
  Out out;
  out.card = card;
  if constexpr (requires { out.clear_mission_ids; }) out.clear_mission_ids = std::move(cleared);
  return out;
}

}  // namespace

void AddCardCalls(Handlers& h) {
  ON(CardEpisodeUnlock) {
    PD::Card& card = HeldCard(c.me, in.id);
    if (in.episode_type < 1 || in.episode_type > 2) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no such episode");
    if (std::find(card.episode.begin(), card.episode.end(), in.episode_type) != card.episode.end())
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the episode is open already");
    card.episode.push_back(in.episode_type);
    return CardAnswer<Tarsk::RecvCardEpisodeUnlockRData>(card);
  });
  ON(CardEpisodeRead) {
    PD::Card& card = HeldCard(c.me, in.id);
    if (std::find(card.episode.begin(), card.episode.end(), in.episode_type) == card.episode.end())
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "the episode is not open");
    return CardAnswer<Tarsk::RecvCardEpisodeReadRData>(card);
  });
  // Spare copies of a card become star shards.
  ON(CardSubExchange) {
    if (in.material_card_sub_list.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no sub cards");
    std::int32_t shards = 0;
    for (const auto& m : in.material_card_sub_list) {
      const auto it = std::find_if(c.me.cardSubs.begin(), c.me.cardSubs.end(),
                                   [&](const PD::CardSub& s) { return s.master_card_id == m.master_card_id; });
      if (m.amount <= 0 || it == c.me.cardSubs.end() || it->amount < m.amount)
        throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "not enough sub cards of " + std::to_string(m.master_card_id));
      it->amount -= m.amount;
      shards += m.amount * ShardsPerSubCard;
    }
    for (const auto& [itemId, row] : c.master().items)
      if (row.effectType == "NONE") {
        AddItem(c, itemId, shards);
        break;
      }
    return Tarsk::RecvCardSubExchangeRData{};
  });
  ON(DeckUpdate) {
    if ((in.slot < 1 || in.slot > DeckSlots) && in.slot != MultiEventDeckSlot)
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no deck slot " + std::to_string(in.slot));
    // 0 is an empty position; the cards placed are different held cards.
    std::vector<std::uint64_t> placed;
    std::copy_if(in.main_card_ids.begin(), in.main_card_ids.end(), std::back_inserter(placed), [](std::uint64_t id) { return id != 0; });
    if (in.main_card_ids.size() > DeckSize || std::set<std::uint64_t>(placed.begin(), placed.end()).size() != placed.size())
      throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a deck holds up to 9 different cards");
    for (const auto id : placed) HeldCard(c.me, id);
    const PD::Deck deck{static_cast<std::uint8_t>(in.slot), in.main_card_ids};
    std::erase_if(c.me.decks, [&](const PD::Deck& d) { return d.slot == deck.slot; });
    c.me.decks.push_back(deck);
    std::sort(c.me.decks.begin(), c.me.decks.end(), [](const PD::Deck& a, const PD::Deck& b) { return a.slot < b.slot; });
    Tarsk::RecvDeckUpdateRData out;
    out.deck = deck;
    out.clear_mission_ids.emplace();
    return out;
  });
  ON(GroupReinforce) {
    const auto group = std::find_if(c.me.groups.begin(), c.me.groups.end(),
                                    [&](const PD::Group& g) { return g.master_group_id == in.master_group_id; });
    if (group == c.me.groups.end()) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no group " + std::to_string(in.master_group_id));
    if (in.material_item_list.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no materials");
    for (const auto& m : in.material_item_list) {
      if (m.amount <= 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a material amount below 1");
      TakeItemsByMaster(c.me, m.master_item_id, m.amount);
      group->exp += GroupExpPerItem * m.amount;
    }
    Tarsk::RecvGroupReinforceRData out;
    out.group = *group;
    return out;
  });
}

}  // namespace Testing::Game
