/*
 * Builds a new player's state and holds the shared rules for spending, granting, counting and
 * reporting it. Most functions change the player through a Context, which ties together the world,
 * the player and the current time. Rewards go from GrantAll to Grant, which either files a present
 * or passes the row to AddCard, AddItem or PointAmount. Ids of cards, item stacks and presents all
 * come from the one counter world.nextUnique, so no two of them share an id. Rule breaks are
 * thrown as GameError, and the snapshot functions at the end only read the state.
 */
#include <algorithm>

#include "peers/api/GameState.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/MISSION_STATUS.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Testing::Game {
namespace {

constexpr std::int64_t StartingFreeGems = 3000;
constexpr std::int32_t StartingStamina = 100;
constexpr std::int32_t StarterCards = 9;  // a full main deck: the client starts a live only with one
constexpr std::int64_t StarterCardDays = 86400;  // between the starter cards' obtain times
constexpr std::int32_t StarterItems = 10;  // of every item

}  // namespace

// Returns the state by value and does not enter it in world.users, though it already draws ids
// from world.nextUnique. The master tables must be loaded first, as cards, songs, missions, groups
// and items are all taken from them.
UserState NewUser(World& world, std::uint64_t id, std::int64_t now) {
  UserState me;
  me.user.id = id;
  me.user.name = "Producer";
  me.user.level = 1;
  me.user.main_deck_slot = 1;
  me.user.last_login_time = now;
  me.gem = {StartingFreeGems, 0, StartingFreeGems};
  me.stamina = {StartingStamina, now};
  // With no starting coins there is no coin entry at all; PointAmount creates one at 0 on first
  // use.
  if (world.startingCoins > 0) me.points.push_back({static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN), world.startingCoins});
  me.startTime = now;
  for (const auto musicId : world.master->musicIds)  // songs for sale are bought first
    if (!world.master->musicPrices.contains(musicId)) me.musicIds.push_back(musicId);
  // Every mission starts in progress, since Count and the mission calls only act on missions
  // already in this list.
  for (const auto& m : world.master->missions)
    me.missions.push_back({m.id, static_cast<std::int32_t>(Tarsk::MISSION_STATUS::PROGRESS), 0, 0, 0});
  for (const auto groupId : world.master->groupIds) me.groups.push_back({groupId, 0});
  // The context has to refer to this same `me`, because AddCard and AddItem below fill the player
  // through it.
  Context c{world, me, now};
  PD::Deck deck;
  deck.slot = 1;
  // One of every card, obtained a day apart up to now; the first ones make the main deck.
  const auto cardCount = static_cast<std::int64_t>(world.master->cards.size());
  std::int64_t index = 0;
  for (const auto& [cardId, row] : world.master->cards) {
    PD::Card& card = AddCard(c, cardId);
    // The first card is the oldest and the last is obtained at `now`: with three cards the offsets
    // are 2, 1 and 0 days back. The map runs in id order, so the lowest card ids are the oldest
    // and fill the deck.
    card.created_date_time = now - StarterCardDays * (cardCount - 1 - index++);
    // The deck stores the unique id of the held card, not its master id, which is how DetailOf
    // looks it up again.
    if (static_cast<std::int32_t>(deck.main_card_ids.size()) < StarterCards) deck.main_card_ids.push_back(card.id);
  }
  me.decks.push_back(deck);
  // The other nine slots start empty.
  for (std::uint8_t slot = 2; slot <= 10; ++slot) me.decks.push_back(PD::Deck{slot, {}});
  for (const auto& [itemId, row] : world.master->items) AddItem(c, itemId, StarterItems);
  // A new player's present box: a welcome gift and two presents that expire.
  const auto gift = [&](Tarsk::REWARD_TYPE type, std::uint32_t value, std::int32_t amount, const char* reason, std::int64_t expire) {
    PD::Gift g;
    g.id = world.nextUnique++;
    g.reason_text = reason;
    g.reward_type = static_cast<std::int32_t>(type);
    g.value = value;
    g.amount = amount;
    g.created_date_time = now;
    g.expire_date_time = expire;
    me.gifts.push_back(g);
  };
  gift(Tarsk::REWARD_TYPE::GEM, 0, 300, "Welcome to Lumeva!", 0);
  if (world.master->items.contains(1)) gift(Tarsk::REWARD_TYPE::ITEM, 1, 3, "Stamina for your first lives", now + 7 * 86400);
  if (world.master->items.contains(2)) gift(Tarsk::REWARD_TYPE::ITEM, 2, 2, "A start-up gift", now + 30 * 86400);
  return me;
}

// Looks the player up without creating one, and returns the stored state itself, so changes
// through the reference last.
UserState& FindUser(World& world, std::uint64_t id) {
  const auto it = world.users.find(id);
  if (it == world.users.end()) throw GameError(RESULT_CODE::ERROR_USER_NOT_FOUND, "no user " + std::to_string(id));
  return it->second;
}

// Free gems go first, then charged ones: with 100 free and 50 charged, a price of 120 leaves 0
// free and 30 charged. With chargedOnly the free gems neither count nor change. Both checks come
// before the first write, so a refused payment alters nothing.
void SpendGems(UserState& me, std::int64_t amount, bool chargedOnly) {
  if (amount < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a negative price");
  const std::int64_t usable = chargedOnly ? me.gem.charge : me.gem.charge + me.gem.free;
  if (usable < amount) throw GameError(RESULT_CODE::ERROR_POINT_SHORTAGE, "not enough gems");
  const std::int64_t fromFree = chargedOnly ? 0 : std::min(me.gem.free, amount);
  me.gem.free -= fromFree;
  me.gem.charge -= amount - fromFree;
  // The total is stored rather than computed on reading, so it must be renewed after every change
  // to either part.
  me.gem.total = me.gem.charge + me.gem.free;
}

// Adds to the existing stack of this item or opens a new one. The returned reference points into
// the item list, so a later call that opens another stack can invalidate it.
PD::Item& AddItem(Context& c, std::uint32_t masterItemId, std::int32_t amount) {
  // An empty item table switches the check off, so content without items accepts any id.
  if (!c.master().items.contains(masterItemId) && !c.master().items.empty())
    throw GameError(RESULT_CODE::ERROR_ITEM_UNKNOWN_EFFECT, "no item " + std::to_string(masterItemId));
  for (auto& item : c.me.items)
    if (item.master_item_id == masterItemId) {
      item.amount += amount;
      return item;
    }
  c.me.items.push_back({c.world.nextUnique++, masterItemId, amount, 0});
  return c.me.items.back();
}

void TakeItemsByMaster(UserState& me, std::uint32_t masterItemId, std::int32_t amount) {
  if (amount < 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "a negative amount");
  for (auto& item : me.items)
    if (item.master_item_id == masterItemId && item.amount >= amount) {
      // A stack emptied to 0 stays in the list, keeping its id, and AddItem refills it later.
      item.amount -= amount;
      return;
    }
  throw GameError(RESULT_CODE::ERROR_ITEM_SHORTAGE, "not enough of item " + std::to_string(masterItemId));
}

// Takes the unique id of the stack, unlike TakeItemsByMaster, which takes the master id of the
// item.
PD::Item& HeldStack(UserState& me, std::uint64_t stackId) {
  for (auto& item : me.items)
    if (item.id == stackId) return item;
  throw GameError(RESULT_CODE::ERROR_ITEM_NOT_FOUND, "no item stack " + std::to_string(stackId));
}

// A second copy of a card becomes a separate entry with its own id. Use the returned reference
// before the next AddCard, which may move the list.
PD::Card& AddCard(Context& c, std::uint32_t masterCardId) {
  if (!c.master().cards.contains(masterCardId))
    throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no card " + std::to_string(masterCardId));
  PD::Card card;
  card.id = c.world.nextUnique++;
  card.master_card_id = masterCardId;
  card.created_date_time = c.now;
  c.me.cards.push_back(card);
  // The first card of a character also adds that character to the player; further cards of the
  // same one leave the entry alone.
  const auto characterId = c.master().cards.at(masterCardId).characterId;
  if (std::none_of(c.me.characters.begin(), c.me.characters.end(),
                   [&](const PD::Character& ch) { return ch.master_character_id == characterId; }))
    c.me.characters.push_back({characterId, 0, 0});
  return c.me.cards.back();
}

PD::Card& HeldCard(UserState& me, std::uint64_t cardId) {
  for (auto& card : me.cards)
    if (card.id == cardId) return card;
  throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no card " + std::to_string(cardId) + " is held");
}

// Returns the balance itself for the caller to change, opening it at 0 when missing. Opening
// another point type may move the list, so don't keep the reference.
std::int32_t& PointAmount(UserState& me, std::int32_t type) {
  for (auto& p : me.points)
    if (p.type == type) return p.amount;
  me.points.push_back({type, 0});
  return me.points.back().amount;
}

void AddExp(Context& c, std::int32_t exp) {
  c.me.user.exp += exp;
  // The exp is a running total, and the level only ever rises; a jump over several ranks lands
  // directly on the highest one reached.
  if (const auto* rank = c.master().RankFor(c.me.user.exp); rank && rank->rank > c.me.user.level) {
    c.me.user.level = rank->rank;
    // Stamina already above the new limit is kept: 120 held against a limit of 100 stays 120.
    c.me.stamina.stamina = std::max(c.me.stamina.stamina, rank->maxStamina);  // a rank-up refills
    c.me.stamina.last_updated_time = c.now;
  }
  // This counter holds the rank itself, so it is set and not added to.
  c.me.counters["USER_RANK"] = c.me.user.level;
}

PD::Reward Grant(Context& c, const RewardRow& row, const std::string& reason) {
  PD::Reward reward;
  reward.type = row.type;
  reward.value = row.value;
  reward.level = row.level;
  reward.amount = row.amount;
  reward.give_type = row.giveType;
  // Anything but DIRECT leaves the holdings untouched and waits in the present box; the answer
  // then reports GIFT, whichever indirect type the row had.
  if (row.giveType != static_cast<std::int32_t>(Tarsk::GIVE_TYPE::DIRECT)) {
    PD::Gift gift;
    gift.id = c.world.nextUnique++;
    gift.reason_text = reason;
    gift.reward_type = row.type;
    gift.value = row.value;
    gift.level = row.level;
    gift.amount = row.amount;
    gift.created_date_time = c.now;
    c.me.gifts.push_back(gift);
    reward.give_type = static_cast<std::int32_t>(Tarsk::GIVE_TYPE::GIFT);
    return reward;
  }
  // Keeps id lists free of duplicates: granting an owned title or song again changes nothing,
  // though the reward is still reported.
  auto addId = [](std::vector<std::uint32_t>& ids, std::uint32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  };
  using Tarsk::REWARD_TYPE;
  switch (static_cast<REWARD_TYPE>(row.type)) {
    case REWARD_TYPE::GEM:
      c.me.gem.free += row.amount;
      c.me.gem.total = c.me.gem.charge + c.me.gem.free;
      break;
    case REWARD_TYPE::CARD:
      // A card row with amount 0 still gives one card.
      for (std::int32_t i = 0; i < std::max(1, row.amount); ++i) AddCard(c, row.value);
      break;
    case REWARD_TYPE::ITEM: AddItem(c, row.value, row.amount); break;
    case REWARD_TYPE::POINT: PointAmount(c.me, static_cast<std::int32_t>(row.value)) += row.amount; break;
    case REWARD_TYPE::STAMINA: c.me.stamina.stamina += row.amount; break;
    case REWARD_TYPE::TITLE: addId(c.me.titleIds, row.value); break;
    case REWARD_TYPE::MUSIC: addId(c.me.musicIds, row.value); break;
    case REWARD_TYPE::STAMP: addId(c.me.stampIds, row.value); break;
    case REWARD_TYPE::MOVIE: addId(c.me.movie.master_movie_ids, row.value); break;
    case REWARD_TYPE::CHAT_ROOM: addId(c.me.chatRoomIds, row.value); break;
    case REWARD_TYPE::CHAT_STAMP: addId(c.me.chatStampIds, row.value); break;
    case REWARD_TYPE::CHAT_ATTACHMENT: addId(c.me.chatAttachmentIds, row.value); break;
    default: break;  // kinds the server keeps no holdings of are only announced
  }
  return reward;
}

// An id without rows in the table yields an empty list and no error, so a caller need not check
// that a reward exists.
std::vector<PD::Reward> GrantAll(Context& c, const RewardTable& table, std::uint32_t id, const std::string& reason) {
  std::vector<PD::Reward> rewards;
  if (const auto it = table.find(id); it != table.end())
    for (const auto& row : it->second) rewards.push_back(Grant(c, row, reason));
  return rewards;
}

// Raises the counter and updates every mission that follows it, returning only those cleared by
// this call. With a goal of 5 and a counter going from 4 to 7, progress shows 5 and the mission
// clears.
std::vector<std::uint32_t> Count(Context& c, const std::string& condition, std::int32_t amount) {
  std::int32_t& counter = c.me.counters[condition];
  counter += amount;
  std::vector<std::uint32_t> cleared;
  for (const auto& row : c.master().missions) {
    if (row.conditionType != condition) continue;
    for (auto& mission : c.me.missions) {
      if (mission.master_mission_id != row.id) continue;
      mission.progress = std::min(counter, row.conditionNumber);
      // Only a mission in progress can clear, so one already cleared or received is not reported
      // twice or set back.
      if (mission.status == static_cast<std::int32_t>(Tarsk::MISSION_STATUS::PROGRESS) && counter >= row.conditionNumber) {
        mission.status = static_cast<std::int32_t>(Tarsk::MISSION_STATUS::CLEAR);
        cleared.push_back(row.id);
      }
    }
  }
  return cleared;
}

std::vector<PD::Gift> OpenGifts(const UserState& me) {
  std::vector<PD::Gift> open;
  std::copy_if(me.gifts.begin(), me.gifts.end(), std::back_inserter(open), [](const PD::Gift& g) { return !g.is_receive; });
  return open;
}

// Copies whole lists as they stand, not just what changed, so call it after the last change of a
// request.
PD::UpdatedValueList UpdatedValues(const UserState& me) {
  PD::UpdatedValueList v;
  v.gem = me.gem;
  v.card_list = me.cards;
  v.card_sub_list = me.cardSubs;
  v.item_list = me.items;
  v.point_list = me.points;
  v.master_title_ids = me.titleIds;
  v.master_music_ids = me.musicIds;
  v.master_stamp_ids = me.stampIds;
  v.event_point_list = me.eventPoints;
  v.stamina = me.stamina;
  v.master_movie_ids = me.movie.master_movie_ids;
  return v;
}

namespace {

// The first held copy wins when there are several; without one the result is a default card, not
// an error.
PD::Card CardWithMaster(const UserState& user, std::uint32_t masterCardId) {
  for (const auto& card : user.cards)
    if (card.master_card_id == masterCardId) return card;
  return {};
}

}  // namespace

PD::UserDetail DetailOf(const UserState& user) {
  PD::UserDetail d;
  d.user = user.user;
  d.favorite_card = CardWithMaster(user, user.user.favorite_master_card_id);
  d.guest_smile_card = CardWithMaster(user, user.user.guest_smile_master_card_id);
  d.guest_cool_card = CardWithMaster(user, user.user.guest_cool_master_card_id);
  d.guest_pure_card = CardWithMaster(user, user.user.guest_pure_master_card_id);
  d.group_list = user.groups;
  for (const auto& deck : user.decks)
    if (deck.slot == user.user.main_deck_slot) {
      d.main_deck_detail.deck = deck;
      // Follows the deck's order, so the cards come out by position; an id that matches no held
      // card is left out.
      for (const auto id : deck.main_card_ids)
        for (const auto& card : user.cards)
          if (card.id == id) d.main_deck_detail.card_list.push_back(card);
    }
  for (const auto& live : user.lives) {
    if (live.clear_count > 0) d.live_data_summary.high_score_rate.detail.push_back({live.master_live_id, live.level, 0});
  }
  d.master_title_ids = user.titleIds;
  return d;
}

// Built from DetailOf so that a friend entry shows the same cards as the full profile.
PD::Friend FriendOf(const UserState& user, Tarsk::FRIEND_STATUS status) {
  const PD::UserDetail d = DetailOf(user);
  return {d.user, d.favorite_card, d.guest_smile_card, d.guest_cool_card, d.guest_pure_card, static_cast<std::int32_t>(status)};
}

}  // namespace Testing::Game
