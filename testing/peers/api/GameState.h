#pragma once
// Inside the stand-in game server: the state of every user, the rules shared by the call
// handlers, and the table of handlers. A handler reads the call's request record and returns
// its answer payload (the generated records), or throws GameError with a result code.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "peers/api/GameMaster.h"
#include "tarsk/enums/FRIEND_STATUS.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/records/RecordFields.h"
#include "tarsk/records/RecordJson.h"
#include "tarsk/records/RecvPayloads.h"
#include "tarsk/records/SendParams.h"

namespace Testing::Game {

namespace PD = Tarsk::ProtocolData;
using Tarsk::RESULT_CODE;

class GameError : public std::runtime_error {
 public:
  GameError(RESULT_CODE code, const std::string& why) : std::runtime_error(why), m_Code(code) {}
  RESULT_CODE Code() const { return m_Code; }

 private:
  RESULT_CODE m_Code;
};

// A live between its start and its end (single, multi or star live).
struct PlayingLive {
  std::uint32_t liveId = 0;
  std::int32_t level = 0;
  std::uint32_t eventId = 0;
  std::uint32_t deckSlot = 0;
  std::int32_t liveBoost = 0;
};

struct UserState {
  PD::User user;
  PD::Gem gem;  // total = charge + free
  PD::Stamina stamina;
  std::vector<PD::Card> cards;
  std::vector<PD::CardSub> cardSubs;
  std::vector<PD::Deck> decks;
  std::vector<PD::Item> items;
  std::vector<PD::Point> points;
  std::vector<PD::Character> characters;
  std::vector<PD::Group> groups;
  std::vector<PD::Story> stories;
  std::vector<PD::Live> lives;
  std::vector<PD::Gift> gifts;  // received ones stay, marked
  std::vector<PD::Mission> missions;
  std::vector<PD::Lottery> lotteries;
  std::vector<PD::Shop> shop;
  std::vector<PD::Exchange> exchanges;
  std::vector<PD::ChatProgress> chats;
  std::map<std::string, std::vector<std::string>> chatChoices;  // "chat/room/chapter" -> chosen talk keys
  std::set<std::uint32_t> chatRewardIds;                         // chat rewards received
  std::vector<PD::PresetData> presets;
  std::vector<PD::EventPoint> eventPoints;
  std::vector<PD::EventMember> eventMembers;
  std::vector<std::uint32_t> musicIds, stampIds, titleIds, locationIds, chatRoomIds, chatStampIds, chatAttachmentIds;
  PD::Movie movie;
  PD::Membership membership;
  std::uint32_t tutorialStep = 0;
  std::uint32_t favoriteCharacterId = 0;
  std::uint32_t favoriteGroupId = 0;
  std::int64_t startTime = 0;
  std::map<std::string, std::int32_t> counters;  // mission condition -> count
  std::optional<PlayingLive> playing;
  std::set<std::uint64_t> friends, sentRequests, receivedRequests;
  std::int32_t loginBonusDays = 0;
  std::int64_t lastLoginBonusDay = -1;
  bool migrated = false;
  bool qxMigrated = false;
  // Serial codes: the codes used, receptions per campaign, wrong entries in a row and the end
  // of the entry lock they brought.
  std::set<std::string> usedSerialCodes;
  std::map<std::uint32_t, std::int32_t> serialCampaignTaken;
  std::int32_t serialMisses = 0;
  std::int64_t serialLockUntil = 0;
  std::string allocatedSerial;
  std::map<std::uint32_t, std::int32_t> clearRewardsTaken;  // live clear reward id -> times
  std::uint32_t starLevel = 1;
  std::uint32_t starMusicChanges = 0;
  // The store subscriptions the player holds (GameShop.cpp answers them to the subscription
  // restore; GameShopItems.cpp replaces that answer and adds the membership on a restore).
  std::vector<PD::Subscription> subscriptions;
  // Login bonuses (GameLoginBonus.cpp): per bonus the days received and the game day of the last
  // one; the notices whose rewards were received.
  struct LoginBonusProgress {
    std::int32_t days = 0;
    std::int64_t lastDay = -1;
  };
  std::map<std::uint32_t, LoginBonusProgress> loginBonusProgress;
  std::set<std::uint32_t> noticeRewardsTaken;
  std::map<std::uint32_t, std::int64_t> exchangedAt;  // exchange item id -> time of its last exchange (GameExchange.cpp)
};

struct World {
  std::shared_ptr<const Master> master;
  std::string assetHash;
  std::map<std::uint64_t, UserState> users;
  std::map<std::string, std::uint64_t> uuids;
  std::uint64_t nextUserId = 100001;
  std::uint64_t nextUnique = 1;  // ids of owned things (cards, item stacks, gifts)
  std::mt19937 random{20261228};
  std::shared_ptr<struct MultiWorld> multi;  // GameMulti.cpp
  std::int32_t startingCoins = 0;  // the coins a new account starts with (card growth tests)
};

// One call being answered: the world, the caller and the server's clock.
struct Context {
  World& world;
  UserState& me;
  std::int64_t now;
  const Master& master() const { return *world.master; }
};

// --- rules shared by the handlers ---------------------------------------------------------

// The master row `id` of `rows`, or GameError(code) naming `what` and the id.
template <class Rows>
const typename Rows::mapped_type& RowOf(const Rows& rows, std::uint32_t id, RESULT_CODE code, const char* what) {
  const auto it = rows.find(id);
  if (it == rows.end()) throw GameError(code, std::string("no ") + what + " " + std::to_string(id));
  return it->second;
}

// A new account as the server opens it (lazily for any user id it has not seen).
UserState NewUser(World& world, std::uint64_t id, std::int64_t now);
UserState& FindUser(World& world, std::uint64_t id);  // throws ERROR_USER_NOT_FOUND

void SpendGems(UserState& me, std::int64_t amount, bool chargedOnly = false);  // free gems first
PD::Item& AddItem(Context& c, std::uint32_t masterItemId, std::int32_t amount);
void TakeItemsByMaster(UserState& me, std::uint32_t masterItemId, std::int32_t amount);
PD::Item& HeldStack(UserState& me, std::uint64_t stackId);  // throws ERROR_ITEM_NOT_FOUND
PD::Card& AddCard(Context& c, std::uint32_t masterCardId);
PD::Card& HeldCard(UserState& me, std::uint64_t cardId);  // throws ERROR_BAD_REQUEST
std::int32_t& PointAmount(UserState& me, std::int32_t type);
void AddExp(Context& c, std::int32_t exp);

// Grants one reward: DIRECT into the holdings, any other give type into the present box.
PD::Reward Grant(Context& c, const RewardRow& reward, const std::string& reason);
std::vector<PD::Reward> GrantAll(Context& c, const RewardTable& table, std::uint32_t id, const std::string& reason);

// Adds to a mission counter; returns the missions that became achieved.
std::vector<std::uint32_t> Count(Context& c, const std::string& condition, std::int32_t amount);

std::vector<PD::Gift> OpenGifts(const UserState& me);
PD::UpdatedValueList UpdatedValues(const UserState& me);
PD::UserDetail DetailOf(const UserState& user);
PD::Friend FriendOf(const UserState& user, Tarsk::FRIEND_STATUS status);

// --- the handler table --------------------------------------------------------------------

template <class Send>
using PayloadOf = typename Tarsk::RecvTraits<Send::kFuncId>::Envelope::Payload;

// Fills every key the call pushes that the handler left absent from the caller's state.
template <class Payload>
void FillPushed(Payload& payload, const UserState& me);

class Handlers {
 public:
  using Erased = std::function<std::string(Context&, std::string_view body)>;

  // Each call has one handler: a second registration is a fault of the server's set-up (the
  // first would be dead code), so it stops the server before it answers anything.
  template <class Send>
  void On(std::function<PayloadOf<Send>(Context&, const Send&)> handler) {
    if (m_Map.contains(Send::kFuncId))
      throw std::logic_error("a second handler for call " + std::to_string(static_cast<int>(Send::kFuncId)));
    Set<Send>(std::move(handler));
  }

  // Puts a handler in place of the call's registered one, which it may forward to (taken
  // with Find first); a call without one is the same fault as above.
  template <class Send>
  void Replace(std::function<PayloadOf<Send>(Context&, const Send&)> handler) {
    if (!m_Map.contains(Send::kFuncId))
      throw std::logic_error("no handler to replace for call " + std::to_string(static_cast<int>(Send::kFuncId)));
    Set<Send>(std::move(handler));
  }

  const Erased* Find(Tarsk::FuncId call) const {
    const auto it = m_Map.find(call);
    return it == m_Map.end() ? nullptr : &it->second;
  }

 private:
  template <class Send>
  void Set(std::function<PayloadOf<Send>(Context&, const Send&)> handler) {
    m_Map[Send::kFuncId] = [handler = std::move(handler)](Context& c, std::string_view body) {
      Send request;
      try {
        Tarsk::ReadJson(body.empty() ? std::string_view("{}") : body, request);
      } catch (const std::exception& e) {
        throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, std::string("the body does not fit: ") + e.what());
      }
      PayloadOf<Send> payload = handler(c, request);
      FillPushed(payload, c.me);
      return Tarsk::WriteJson(payload);
    };
  }

  std::map<Tarsk::FuncId, Erased> m_Map;
};

// The handlers of one family each.
void AddAccountCalls(Handlers& h);
void AddHomeCalls(Handlers& h);
void AddLiveCalls(Handlers& h);
void AddCardCalls(Handlers& h);
void AddShopCalls(Handlers& h);
void AddSocialCalls(Handlers& h);
void AddMultiCalls(Handlers& h);  // after AddLiveCalls: wraps its multi lives
void AddChatCalls(Handlers& h);
void AddEventCalls(Handlers& h);  // after the live calls: replaces their event answers
void AddGrowthCalls(Handlers& h);  // after AddCardCalls: replaces its card growth answers
void AddLoginBonusCalls(Handlers& h);  // daily and event login bonuses, notice rewards
void AddExchangeCalls(Handlers& h);  // after the shop calls: replaces their exchange answers
void AddShopItemCalls(Handlers& h);  // after the shop and card calls: replaces their shop buy and item use

// --- pushed keys --------------------------------------------------------------------------

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
void Snapshot(std::string_view key, const UserState& me, T& out) {
  using namespace Tarsk::ProtocolData;
  if constexpr (std::is_same_v<T, User>) out = me.user;
  else if constexpr (std::is_same_v<T, Gem>) out = me.gem;
  else if constexpr (std::is_same_v<T, Stamina>) out = me.stamina;
  else if constexpr (std::is_same_v<T, Movie>) out = me.movie;
  else if constexpr (std::is_same_v<T, Membership>) out = me.membership;
  else if constexpr (std::is_same_v<T, UpdatedValueList>) out = UpdatedValues(me);
  else if constexpr (std::is_same_v<T, std::vector<Card>>) out = me.cards;
  else if constexpr (std::is_same_v<T, std::vector<CardSub>>) out = me.cardSubs;
  else if constexpr (std::is_same_v<T, std::vector<Deck>>) out = me.decks;
  else if constexpr (std::is_same_v<T, std::vector<Item>>) out = me.items;
  else if constexpr (std::is_same_v<T, std::vector<Point>>) out = me.points;
  else if constexpr (std::is_same_v<T, std::vector<Character>>) out = me.characters;
  else if constexpr (std::is_same_v<T, std::vector<Story>>) out = me.stories;
  else if constexpr (std::is_same_v<T, std::vector<Live>>) out = me.lives;
  else if constexpr (std::is_same_v<T, std::vector<Group>>) out = me.groups;
  else if constexpr (std::is_same_v<T, std::vector<EventPoint>>) out = me.eventPoints;
  else if constexpr (std::is_same_v<T, std::vector<Lottery>>) out = me.lotteries;
  else if constexpr (std::is_same_v<T, std::vector<Shop>>) out = me.shop;
  else if constexpr (std::is_same_v<T, std::vector<Gift>>) out = OpenGifts(me);
  else if constexpr (std::is_same_v<T, std::vector<Mission>>) out = me.missions;
  else if constexpr (std::is_same_v<T, std::vector<ChatProgress>>) out = me.chats;
  else if constexpr (std::is_same_v<T, std::vector<Subscription>>) out = me.subscriptions;
  else if constexpr (std::is_same_v<T, std::vector<std::uint32_t>>) {
    if (key == "master_music_ids") out = me.musicIds;
    else if (key == "master_stamp_ids") out = me.stampIds;
    else if (key == "master_title_ids") out = me.titleIds;
    else if (key == "master_chat_room_ids") out = me.chatRoomIds;
    else if (key == "master_chat_stamp_ids") out = me.chatStampIds;
    else if (key == "master_chat_attachment_ids") out = me.chatAttachmentIds;
    // Lists of what this answer changed (clear_mission_ids, get_item_list) stay empty.
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    if (key == "tutorial_step") out = me.tutorialStep;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    if (key == "start_time") out = me.startTime;
  }
  // Anything else (a single card, deck or group, a list of this answer's own) stays at its
  // initial value: the handler sets it.
}

}  // namespace detail

template <class Payload>
void FillPushed(Payload& payload, const UserState& me) {
  Tarsk::VisitFields(payload, [&](const char* key, auto& field) {
    if (field) return;
    for (const std::string_view pushed : Payload::kPushedKeys)
      if (pushed == key) detail::Snapshot(key, me, field.emplace());
  });
}

}  // namespace Testing::Game
