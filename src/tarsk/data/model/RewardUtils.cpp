/*
 * Answers questions about a reward by switching on its kind, because the kind decides what the id
 * means: a card, an item, a point type or an event. Names, details and limits come from the master
 * tables, owned amounts from the installed IHeldAmounts. Kinds without a case fall to a default,
 * which is empty text or 0, except for limits, where it is the general item limit.
 */
#include "tarsk/data/model/RewardUtils.h"

#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/mst/story/MovieTables.h"

namespace Tarsk::RewardUtils {
namespace {

// A member of the row of `Table` keyed by `value`; empty text without a row.
template <class Table, class Get>
std::string RowText(std::uint32_t value, Get get) {
  const auto row = Table::Get(value);
  return row ? std::string(get(*row)) : std::string();
}

// For the point kind the id is itself a POINT_TYPE number, so there is no row to look up; an
// unlisted number gives empty text.
std::string PointName(std::uint32_t value) {
  switch (static_cast<POINT_TYPE>(value)) {
    case POINT_TYPE::COIN: return TextMstTable::GetText(TextId::Common_Point_Coin);
    case POINT_TYPE::SEAL: return TextMstTable::GetText(TextId::Common_Point_Seal);
    case POINT_TYPE::LIVE_STAMP: return TextMstTable::GetText(TextId::Common_Point_LiveStamp);
    default: return {};
  }
}

// Accepts a null event, so callers can pass a table lookup straight in and check only the result.
MstPtr<EventPointSettingsMst> EventPointSettings(const MstPtr<EventMst>& event) {
  return event ? EventPointSettingsMstTable::Get(event->MasterEventPointSettingsId()) : nullptr;
}

std::int64_t Limit(std::string_view constId) { return ConstMstTable::GetUInt(constId, 0); }

// Shared by the way-to-use and way-to-get texts, with the member pointer choosing the column.
// Other kinds give empty text, but an item with no row or an empty column gives the placeholder:
// item 404 reads "なし", while card 1 reads "".
std::string ItemText(REWARD_TYPE type, std::uint32_t value, const std::string& (ItemMst::*member)() const) {
  if (type != REWARD_TYPE::ITEM) return {};
  const auto row = ItemMstTable::Get(value);
  if (!row || ((*row).*member)().empty()) return "なし";
  return ((*row).*member)();
}

}  // namespace

std::string GetRewardName(REWARD_TYPE type, std::uint32_t value) {
  switch (type) {
    case REWARD_TYPE::GEM: return TextMstTable::GetText(TextId::Common_Gem);
    case REWARD_TYPE::CARD: return RowText<CardMstTable>(value, [](const CardMst& r) { return r.Name(); });
    case REWARD_TYPE::ITEM: return RowText<ItemMstTable>(value, [](const ItemMst& r) { return r.Name(); });
    case REWARD_TYPE::POINT: return PointName(value);
    case REWARD_TYPE::TITLE: return RowText<TitleMstTable>(value, [](const TitleMst& r) { return r.Name(); });
    case REWARD_TYPE::MUSIC: return RowText<MusicMstTable>(value, [](const MusicMst& r) { return r.ShortName(); });
    case REWARD_TYPE::STAMP: return RowText<StampMstTable>(value, [](const StampMst& r) { return r.Name(); });
    // The id names an event here, and the name is found in two steps: the event's row, then the
    // point settings that row refers to. Either one missing gives empty text.
    case REWARD_TYPE::EVENT_POINT_ICON: {
      const auto settings = EventPointSettings(EventMstTable::Get(value));
      return settings ? settings->Name() : std::string();
    }
    case REWARD_TYPE::MOVIE: return RowText<MovieMstTable>(value, [](const MovieMst& r) { return r.MovieName(); });
    case REWARD_TYPE::PRESET_FOREGROUND:
      return RowText<PresetForegroundMstTable>(value, [](const PresetForegroundMst& r) { return r.Name(); });
    case REWARD_TYPE::PRESET_BACKGROUND:
      return RowText<PresetBackgroundMstTable>(value, [](const PresetBackgroundMst& r) { return r.Name(); });
    case REWARD_TYPE::CHAT_CHAPTER: return RowText<ChatChapterMstTable>(value, [](const ChatChapterMst& r) { return r.Title(); });
    case REWARD_TYPE::CHAT_STAMP: return RowText<ChatStampMstTable>(value, [](const ChatStampMst& r) { return r.Name(); });
    default: return {};
  }
}

// The kinds grouped at the top have no separate detail and reuse their name. Music, movie and chat
// chapter have a name but fall to the default here, so their detail is empty.
std::string GetRewardDetail(REWARD_TYPE type, std::uint32_t value) {
  switch (type) {
    case REWARD_TYPE::GEM:
    case REWARD_TYPE::CARD:
    case REWARD_TYPE::POINT:
    case REWARD_TYPE::STAMP:
    case REWARD_TYPE::PRESET_FOREGROUND:
    case REWARD_TYPE::PRESET_BACKGROUND:
    case REWARD_TYPE::CHAT_STAMP: return GetRewardName(type, value);
    case REWARD_TYPE::ITEM: return RowText<ItemMstTable>(value, [](const ItemMst& r) { return r.EffectDetail(); });
    case REWARD_TYPE::TITLE: return RowText<TitleMstTable>(value, [](const TitleMst& r) { return r.DetailText(); });
    case REWARD_TYPE::STAMINA: return "スタミナ報酬名";
    case REWARD_TYPE::EVENT_POINT_ICON: {
      const auto event = EventMstTable::Get(value);
      const auto settings = EventPointSettings(event);
      // Both rows supply a part of the formatted text, so both must exist before either is read.
      if (!event || !settings) return {};
      return TextMstTable::GetText(TextId::Common_EventPointDetail, event->Name(), settings->Name());
    }
    default: return {};
  }
}

std::int64_t GetRewardOwnAmount(REWARD_TYPE type, std::uint32_t value) {
  const IHeldAmounts* held = HeldAmounts::Get();
  // Until a holder is installed, every kind counts as not owned.
  if (held == nullptr) return 0;
  switch (type) {
    case REWARD_TYPE::GEM: return held->TotalGemAmount();
    case REWARD_TYPE::CARD: {
      const CardData* card = held->GetCardDataById(value);
      // The sub amount leaves out the first copy, so one is added: a held card with sub amount 0
      // counts as 1, with 4 as 5. The cast comes before the addition so that the sum is made in 64
      // bits.
      return card != nullptr ? static_cast<std::int64_t>(card->SubAmount()) + 1 : 0;
    }
    case REWARD_TYPE::ITEM: return held->GetItemAmount(value);
    case REWARD_TYPE::POINT: return held->GetPointAmount(static_cast<POINT_TYPE>(value));
    case REWARD_TYPE::TITLE: return held->HasTitle(value) ? 1 : 0;
    case REWARD_TYPE::MUSIC: return held->IsMusicUnlocked(value) ? 1 : 0;
    case REWARD_TYPE::STAMP: return held->HasStamp(value) ? 1 : 0;
    case REWARD_TYPE::EVENT_POINT_ICON: return held->GetEventStaminaAmount(value);
    case REWARD_TYPE::PRESET_FOREGROUND: return held->HasPresetForeground(value) ? 1 : 0;
    case REWARD_TYPE::PRESET_BACKGROUND: return held->HasPresetBackground(value) ? 1 : 0;
    // The holder knows chat stamps by file name, not by id, so the row is needed to translate;
    // without a row the answer is 0.
    case REWARD_TYPE::CHAT_STAMP: {
      const auto row = ChatStampMstTable::Get(value);
      return row && held->HasChatStamp(row->Filename()) ? 1 : 0;
    }
    default: return 0;
  }
}

// The two overloads differ only in the second argument: std::int64_t is an amount, std::uint32_t
// is a reward id. A plain int converts equally well to both and does not compile, so callers must
// give the exact type.
std::string GetRewardOwnAmountText(REWARD_TYPE type, std::int64_t amount) {
  return type == REWARD_TYPE::GEM ? OverflowUtils::AdaptOverflowFormat_Gem(amount, false) : std::to_string(amount);
}

std::string GetRewardOwnAmountText(REWARD_TYPE type, std::uint32_t value) {
  return GetRewardOwnAmountText(type, GetRewardOwnAmount(type, value));
}

std::int64_t GetRewardLimitAmount(REWARD_TYPE type, std::uint32_t value) {
  switch (type) {
    case REWARD_TYPE::GEM: return Limit(ConstId::MAX_GEM);
    case REWARD_TYPE::STAMINA: return Limit(ConstId::LIMIT_STAMINA);
    case REWARD_TYPE::POINT:
      // Coins are read as a 64-bit value instead of through Limit, so a limit such as 5000000000,
      // beyond the unsigned 32-bit range, comes back whole.
      if (value == static_cast<std::uint32_t>(POINT_TYPE::COIN)) return ConstMstTable::GetLong(ConstId::MAX_COIN, 0);
      if (value == static_cast<std::uint32_t>(POINT_TYPE::SEAL)) return Limit(ConstId::MAX_SEAL);
      // Point types other than coin and seal share the general item limit.
      return Limit(ConstId::MAX_ITEM_AMOUNT);
    default: return Limit(ConstId::MAX_ITEM_AMOUNT);
  }
}

std::string GetRewardAmountX(REWARD_TYPE type, std::int32_t amount) {
  return RewardTypeExtensions::IsCountable(type) ? TextMstTable::GetText(TextId::Common_IconAmount, amount) : std::string();
}

std::string GetRewardWayToUse(REWARD_TYPE type, std::uint32_t value) { return ItemText(type, value, &ItemMst::WayToUse); }
std::string GetRewardWayToGet(REWARD_TYPE type, std::uint32_t value) { return ItemText(type, value, &ItemMst::WayToGet); }

// Only items have an expiry in the master data; other kinds and missing rows give a default
// GameTime, whose unix time reads 0.
Fenlow::GameTime GetRewardExpireDate(REWARD_TYPE type, std::uint32_t value) {
  const auto row = type == REWARD_TYPE::ITEM ? ItemMstTable::Get(value) : nullptr;
  return row ? row->ExpireDate() : Fenlow::GameTime();
}

bool IsRewardExpiredDate(REWARD_TYPE type, std::uint32_t value) {
  if (type != REWARD_TYPE::ITEM) return false;
  const auto row = ItemMstTable::Get(value);
  if (!row) return false;
  // A closed row counts as expired whatever its own date says, so an item with no expiry date can
  // still end this way.
  if (IGameMstExtensions::IsClosed(*row)) return true;
  const std::int64_t expiry = row->ExpireDate().UnixTime();
  // An expiry of 0 means no date. The comparison is strict, so the item is still valid during the
  // expiry second and expired one second later.
  return expiry != 0 && Fenlow::GameTime::NowUnixTime() > expiry;
}

// Gives an amount only when the player already holds the card, taken from that held card's rarity
// row; a card not yet held is no duplicate and gives 0.
std::int32_t GetDuplicateCardExchangeItemAmount(REWARD_TYPE type, std::uint32_t value) {
  const IHeldAmounts* held = HeldAmounts::Get();
  if (type != REWARD_TYPE::CARD || held == nullptr) return 0;
  const CardData* card = held->GetCardDataById(value);
  return card != nullptr ? card->CardRarityMst().ExchangeItemAmount() : 0;
}

std::pair<std::string, std::string> GetCharaNameAndEponym(std::uint32_t cardMstId) {
  const auto card = CardMstTable::Get(cardMstId);
  // The character is reached through the card's row, so a missing card leaves this null as well.
  const auto character = card ? CharacterMstTable::Get(card->MasterCharacterId()) : nullptr;
  if (!card || !character) return {};
  return {character->Name(), "[" + card->Name() + "]"};
}

std::pair<std::string, std::string> GetCharaNameAndEponym(const RewardData* reward) {
  // The kind must be checked before the id is used: item 1 and card 1 share a number, and without
  // the check the item would get the card's character.
  if (reward == nullptr || reward->RewardType != REWARD_TYPE::CARD) return {};
  return GetCharaNameAndEponym(reward->RewardValue);
}

std::pair<std::string, std::string> GetCharaNameAndEponym(const PresentBoxData* present) {
  if (present == nullptr || present->RewardType() != REWARD_TYPE::CARD) return {};
  return GetCharaNameAndEponym(present->RewardValue());
}

}  // namespace Tarsk::RewardUtils
