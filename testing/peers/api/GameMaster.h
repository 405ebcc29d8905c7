#pragma once
// The sample master data the stand-in game server plays by, read from the CSV sources of a
// content folder (DIR/mst/<table>.csv) with the project's CSV reader. Only the tables and
// columns the server's rules use are kept; release labels are not applied (every row counts).

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing::Game {

struct GrowthMaster;  // GameGrowth.h

// One reward row of any reward table (story, mission, shop, exchange, login bonus, ...).
struct RewardRow {
  std::int32_t type = 0;      // REWARD_TYPE
  std::int32_t giveType = 0;  // GIVE_TYPE: DIRECT goes into the holdings, the others into the present box
  std::uint32_t value = 0;    // the master id of the thing given (0 for gems and stamina)
  std::int32_t level = 0;
  std::int32_t amount = 0;
};
using RewardTable = std::map<std::uint32_t, std::vector<RewardRow>>;

struct CardRow {
  std::uint32_t id = 0;
  std::uint32_t characterId = 0;
  std::string rarity;
};

struct ItemRow {
  std::uint32_t id = 0;
  std::string effectType;  // STAMINA_RECOVER, SKIP_TICKET, LOTTERY_TICKET, OBTAIN_CARD_EXP, ...
  std::int32_t effectValue = 0;
};

struct LotteryPriceRow {
  std::uint32_t lotteryId = 0;
  std::uint32_t number = 0;
  std::string consumeType;  // GEM, CHARGE_GEM, ITEM or NONE (free)
  std::int32_t count = 0;   // cards per draw
  std::int32_t price = 0;   // gems, or items of itemId
  std::int32_t limitCount = 0;
  std::int32_t dailyLimitCount = 0;
  std::uint32_t itemId = 0;
};

// One step of a step-up lottery: its price number 1 is the price row `priceId` (number 1).
struct LotteryStepRow {
  std::uint32_t lotteryId = 0;
  std::int32_t count = 0;
  std::int32_t nextCount = 0;  // 0: the following step (after the last, the first)
  std::uint32_t priceId = 0;
};

struct LotteryItemRow {
  std::uint32_t lotteryId = 0;
  std::uint32_t number = 0;
  std::int32_t type = 0;  // REWARD_TYPE
  std::uint32_t value = 0;
  std::int32_t amount = 0;
  std::int32_t weight = 0;
};

struct LiveRow {
  std::uint32_t id = 0;
  std::uint32_t musicId = 0;
  std::int32_t scoreS = 0;
};

struct ShopItemRow {
  std::uint32_t id = 0;
  std::string consumeType;  // GEM or POINT
  std::int32_t price = 0;
  std::uint32_t rewardId = 0;
  std::int32_t buyLimit = 0;  // 0: no limit
};

struct ExchangeItemRow {
  std::uint32_t id = 0;
  std::string consumeType;  // ITEM or EVENT_POINT
  std::uint32_t value = 0;
  std::int32_t amount = 0;
  std::uint32_t rewardId = 0;
  std::int32_t limit = 0;  // 0: no limit
  std::string timeResetType = "NONE";  // NONE, DAILY, WEEKLY or MONTHLY: when the count starts again
  std::uint32_t eventId = 0;           // the event whose points an EVENT_POINT offer takes
};

struct MissionRow {
  std::uint32_t id = 0;
  std::string conditionType;  // the counter it follows: LIVE_CLEAR_COUNT, GACHA_COUNT, ...
  std::int32_t conditionNumber = 0;
  std::uint32_t rewardId = 0;
  std::string type;                 // MAIN, DAILY, BINGO, CAMPAIGN_1, ...
  std::int64_t closesAt = 0;        // unix time its release label closes; 0: never
};

struct StoryPartRow {
  std::uint32_t id = 0;
  std::uint32_t storyId = 0;
  std::uint32_t rewardId = 0;
};

struct ClearRewardRow {
  std::uint32_t liveId = 0;
  RewardRow reward;
  std::int32_t getableCount = 0;
  std::uint32_t id = 0;
};

struct UserRankRow {
  std::int32_t rank = 0;
  std::int32_t exp = 0;  // total exp from which the rank is reached
  std::int32_t maxStamina = 0;
};

// A login bonus: its kind, event, whether its days repeat, the voice of a birthday board, its
// release window (unix seconds, 0 when open-ended) and the reward set of every day from day 1.
struct LoginBonusRow {
  std::uint32_t id = 0;
  std::string type;  // LOGIN_BONUS_TYPE name
  std::uint32_t eventId = 0;
  bool loop = false;
  std::uint32_t voiceId = 0;
  std::int64_t openedAt = 0, closedAt = 0;
  std::vector<std::uint32_t> dayRewardIds;
};

struct Master {
  std::map<std::uint32_t, CardRow> cards;
  std::map<std::uint32_t, ItemRow> items;
  std::vector<LotteryPriceRow> lotteryPrices;
  std::vector<LotteryItemRow> lotteryItems;
  std::vector<LotteryStepRow> lotterySteps;
  // Lotteries from this id up are the first run's (the constant TUTORIAL_MIN_LOTTERY_ID; 0
  // when the content has none, then no lottery is).
  std::uint32_t tutorialMinLotteryId = 0;
  // Bond points: what a cleared live gives each member of the deck before its boost (the
  // constant CHARACTER_FRIENDSHIP_REWARD_BASE), the most a member holds
  // (CHARACTER_FRIENDSHIP_MAX, 0 for no limit), and each live boost's multiplier of them (the
  // boost table's exp_ratio in ten-thousandths, by boost value).
  std::int64_t bondPerLive = 0, bondMax = 0;
  std::map<std::int32_t, std::int64_t> boostExpRatios;
  std::map<std::uint32_t, LiveRow> lives;
  std::vector<std::uint32_t> musicIds;
  std::map<std::uint32_t, std::int32_t> musicPrices;  // music id -> items of musicPriceItem
  std::map<std::uint32_t, std::uint32_t> musicPriceItem;
  std::map<std::uint32_t, ShopItemRow> shopItems;
  std::map<std::uint32_t, ExchangeItemRow> exchangeItems;
  std::vector<MissionRow> missions;
  // The cells of the first beginner bingo as (sheet level, mission id), in table order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> beginnerCells;
  std::map<std::uint32_t, StoryPartRow> storyParts;
  std::vector<ClearRewardRow> clearRewards;
  std::vector<UserRankRow> userRanks;
  std::vector<std::uint32_t> loginBonusRewardIds;  // by day, from day 1
  // Login bonuses in table order; the character of each voice line; birthdays ("M/D") by
  // character; the reward of each general notice (notice id -> notice reward id, 0 for none).
  std::vector<LoginBonusRow> loginBonuses;
  std::map<std::uint32_t, std::uint32_t> voiceCharacters;
  std::map<std::uint32_t, std::string> characterBirthdays;
  std::map<std::uint32_t, std::uint32_t> noticeRewardIds;
  std::map<std::uint32_t, std::uint32_t> locationRewardIds;  // location id -> reward id
  std::vector<std::uint32_t> eventIds;
  std::vector<std::uint32_t> groupIds;
  std::vector<std::uint32_t> backgroundIds;
  std::vector<std::uint32_t> foregroundIds;
  RewardTable storyRewards, missionRewards, shopRewards, exchangeRewards, loginBonusRewards, locationRewards,
      chatRewards;
  // Chat chapters as (chat id, room id, chapter id), in table order, and the chat stamps every
  // player starts with.
  std::vector<std::array<std::uint32_t, 3>> chatChapters;
  std::vector<std::uint32_t> initialChatStampIds;
  std::shared_ptr<const GrowthMaster> growth;  // the card growth tables

  const LotteryPriceRow* FindPrice(std::uint32_t lotteryId, std::uint32_t number) const;
  // The price a draw of `number` pays after `stepDraws` draws of price number 1: a step-up
  // lottery's number 1 is the price of the step those draws reached (as the client counts
  // them), any other the lottery's own row.
  const LotteryPriceRow* DrawPrice(std::uint32_t lotteryId, std::uint32_t number, std::int32_t stepDraws) const;
  std::vector<const LotteryItemRow*> LotteryItems(std::uint32_t lotteryId) const;
  // The first run's lottery of a member: the first tutorial lottery (by id) whose cards include
  // one of hers; 0 when there is none.
  std::uint32_t TutorialLotteryOf(std::uint32_t characterId) const;
  // The rank reached with `exp` (1 when the table is empty) and its stamina limit.
  const UserRankRow* RankFor(std::int32_t exp) const;
};

// Reads the tables of DIR/mst; throws std::runtime_error naming the file (and line or
// column) that is missing or malformed.
Master LoadMaster(const std::filesystem::path& contentDir);

}  // namespace Testing::Game
