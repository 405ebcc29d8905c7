/*
 * Reads the content's CSV tables under mst/ into one Master, the read-only data that the game's
 * calls look up while they answer requests. Each table is opened through a small reader that finds
 * cells by column name and throws with the table's name, so a missing file, a missing column or a
 * malformed cell that is read stops the whole load. The loader copies the needed columns into maps
 * keyed by id or into lists in file order, joining a few tables on the way. The Master's own
 * lookups then scan those lists and return pointers into them, so a result holds only while the
 * Master lives unchanged.
 */
#include "peers/api/GameMaster.h"

#include "peers/api/GameGrowth.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "fenlow/general/EnumUtils.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/base/Csv.h"

namespace Testing::Game {
namespace {

// One table: rows addressed by column name.
class Table {
 public:
  // Parse errors are rethrown with the table's name, as the parser sees only text. The first
  // record becomes the header and is removed from the rows, so row 0 is the first data row. A file
  // with a header alone is valid and has size 0; one without any record throws.
  Table(const std::filesystem::path& dir, const std::string& name) : m_Name(name + ".csv") {
    const auto path = dir / "mst" / m_Name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the content has no mst/" + m_Name);
    std::stringstream text;
    text << in.rdbuf();
    try {
      m_Rows = Tarsk::Csv::Parse(text.str());
    } catch (const std::exception& e) {
      throw std::runtime_error("mst/" + m_Name + ": " + e.what());
    }
    if (m_Rows.empty()) throw std::runtime_error("mst/" + m_Name + " has no header");
    m_Header = std::move(m_Rows.front());
    m_Rows.erase(m_Rows.begin());
  }

  std::size_t Size() const { return m_Rows.size(); }

  // The column is searched by name for every cell, so the order of columns in the file is free.
  // Messages give row + 2 because rows count from 0 and the header is record 1: row 0 is reported
  // as row 2.
  const std::string& Text(std::size_t row, const std::string& column) const {
    const auto it = std::find(m_Header.begin(), m_Header.end(), column);
    if (it == m_Header.end()) throw std::runtime_error("mst/" + m_Name + " has no column " + column);
    const auto index = static_cast<std::size_t>(it - m_Header.begin());
    if (index >= m_Rows[row].size())
      throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + " is short");
    return m_Rows[row][index];
  }

  template <class T>
  T Number(std::size_t row, const std::string& column) const {
    const std::string& text = Text(row, column);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole cell must be the number. An empty cell, "12 " or "+5" throws, and so does "-1" for
    // an unsigned type or a value that does not fit, so a column read this way needs an explicit 0
    // for "none".
    if (ec != std::errc() || end != text.data() + text.size())
      throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + ": " + column + " is not a number");
    return value;
  }
  std::uint32_t Id(std::size_t row, const std::string& column = "id") const { return Number<std::uint32_t>(row, column); }
  std::int32_t Int(std::size_t row, const std::string& column) const { return Number<std::int32_t>(row, column); }

  template <class E>
  std::int32_t Enum(std::size_t row, const std::string& column) const {
    const auto value = Fenlow::EnumUtils::TryParse<E>(Text(row, column));
    if (!value) throw std::runtime_error("mst/" + m_Name + " row " + std::to_string(row + 2) + ": unknown " + column);
    return static_cast<std::int32_t>(*value);
  }

 private:
  std::string m_Name;
  std::vector<std::string> m_Header;
  std::vector<Tarsk::Csv::Record> m_Rows;
};

// Rows that share an id add up to one reward list, in file order: two rows with id 7 make table[7]
// a list of two rewards.
RewardTable LoadRewards(const std::filesystem::path& dir, const std::string& name) {
  const Table t(dir, name);
  RewardTable table;
  for (std::size_t r = 0; r < t.Size(); ++r) {
    table[t.Id(r)].push_back({t.Enum<Tarsk::REWARD_TYPE>(r, "type"), t.Enum<Tarsk::GIVE_TYPE>(r, "give_type"),
                              t.Id(r, "value"), t.Int(r, "level"), t.Int(r, "amount")});
  }
  return table;
}

std::vector<std::uint32_t> Ids(const std::filesystem::path& dir, const std::string& name) {
  const Table t(dir, name);
  std::vector<std::uint32_t> ids;
  for (std::size_t r = 0; r < t.Size(); ++r) ids.push_back(t.Id(r));
  return ids;
}

// "yyyy-mm-dd hh:mm:ss" read as UTC; 0 for an empty or unreadable text.
std::int64_t UtcSeconds(const std::string& text) {
  // Zeroed first, since get_time sets just the fields its format names.
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  if (text.empty() || in.fail()) return 0;
  // timegm takes the fields as UTC; mktime would shift them by the machine's time zone. The 0
  // returned above acts as "no bound" where the login bonus windows are checked.
  return static_cast<std::int64_t>(timegm(&tm));
}

}  // namespace

const LotteryPriceRow* Master::FindPrice(std::uint32_t lotteryId, std::uint32_t number) const {
  for (const auto& p : lotteryPrices)
    if (p.lotteryId == lotteryId && p.number == number) return &p;
  return nullptr;
}

// The price of the next draw. A lottery with steps takes the price for number 1 from its current
// step; other numbers, and lotteries without steps, use their own price row. stepDraws is read as
// the last step done, counted on across rounds.
const LotteryPriceRow* Master::DrawPrice(std::uint32_t lotteryId, std::uint32_t number, std::int32_t stepDraws) const {
  std::int32_t max = 0;
  for (const auto& s : lotterySteps)
    if (s.lotteryId == lotteryId) max = std::max(max, s.count);
  if (number != 1 || max <= 0) return FindPrice(lotteryId, number);
  const auto step = [&](std::int32_t count) -> const LotteryStepRow* {
    for (const auto& s : lotterySteps)
      if (s.lotteryId == lotteryId && s.count == count) return &s;
    return nullptr;
  };
  // Maps a running count onto steps 1 to max: with max 5, 5 stays 5, 6 becomes 1 and 0 becomes 5.
  // The 64-bit parameter keeps k + 1 from overflowing.
  const auto wrap = [max](std::int64_t k) { return static_cast<std::int32_t>(k % max == 0 ? max : k % max); };
  std::int32_t now = 0;
  const LotteryStepRow* last = step(max);
  // A last step that names itself as next repeats for good. With max 3 and stepDraws 4, wrapping
  // would give step 1 and lead back to the early steps; this branch stays on 3.
  if (stepDraws > max && last != nullptr && last->nextCount == max) {
    now = max;
  } else {
    const std::int32_t k = wrap(stepDraws);
    const LotteryStepRow* done = step(k);
    // A nonzero next_count decides the following step; otherwise it is the next number, wrapped.
    // With max 3, stepDraws 4 means step 1 is done, so step 2 comes unless its row says otherwise.
    now = done != nullptr && done->nextCount != 0 ? done->nextCount : wrap(static_cast<std::int64_t>(k) + 1);
  }
  const LotteryStepRow* current = step(now);
  // The step's price is stored under an id of its own, not the lottery's, hence the lookup by
  // priceId. Null when the step has no row or its price is absent.
  return current != nullptr ? FindPrice(current->priceId, 1) : nullptr;
}

std::vector<const LotteryItemRow*> Master::LotteryItems(std::uint32_t lotteryId) const {
  std::vector<const LotteryItemRow*> rows;
  for (const auto& i : lotteryItems)
    if (i.lotteryId == lotteryId && i.weight > 0) rows.push_back(&i);
  return rows;
}

// The lowest lottery id, from the tutorial minimum upwards, that can give a card of this character
// and has a price for number 1; 0 when there is none. With minimum 900 and matches in 905 and 902
// the answer is 902, whatever the row order. A minimum of 0 means the constant is not set; without
// the early return every lottery would pass the range test.
std::uint32_t Master::TutorialLotteryOf(std::uint32_t characterId) const {
  if (tutorialMinLotteryId == 0 || characterId == 0) return 0;
  std::uint32_t found = 0;
  for (const auto& i : lotteryItems) {
    // The type is tested before the card lookup because value is a card id only for card rewards.
    if (i.lotteryId < tutorialMinLotteryId || i.weight <= 0 || i.type != static_cast<std::int32_t>(Tarsk::REWARD_TYPE::CARD)) continue;
    const auto card = cards.find(i.value);
    if (card == cards.end() || card->second.characterId != characterId || !FindPrice(i.lotteryId, 1)) continue;
    if (found == 0 || i.lotteryId < found) found = i.lotteryId;
  }
  return found;
}

// The highest rank whose threshold is reached, without relying on sorted rows. With thresholds 0,
// 10 and 30 for ranks 1 to 3, 29 exp gives rank 2; exp below every threshold gives null.
const UserRankRow* Master::RankFor(std::int32_t exp) const {
  const UserRankRow* reached = nullptr;
  for (const auto& r : userRanks)
    if (r.exp <= exp && (!reached || r.rank > reached->rank)) reached = &r;
  return reached;
}

Master LoadMaster(const std::filesystem::path& dir) {
  Master m;
  {
    // Each table lives in its own block and is freed before the next is read. In tables stored by
    // id a repeated id keeps its last row, while lists keep every row. The braced values are
    // matched to the row's fields by position, so their order must follow the struct.
    const Table t(dir, "card");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.cards[t.Id(r)] = {t.Id(r), t.Id(r, "master_character_id"), t.Text(r, "rarity")};
  }
  {
    const Table t(dir, "item");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.items[t.Id(r)] = {t.Id(r), t.Text(r, "effect_type"), t.Int(r, "effect_value")};
  }
  {
    const Table t(dir, "lottery_price");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.lotteryPrices.push_back({t.Id(r), t.Id(r, "number"), t.Text(r, "consume_type"), t.Int(r, "count"),
                                 t.Int(r, "price"), t.Int(r, "limit_count"), t.Int(r, "daily_limit_count"),
                                 t.Id(r, "master_item_id")});
  }
  {
    const Table t(dir, "lottery_item");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.lotteryItems.push_back({t.Id(r), t.Id(r, "number"), t.Enum<Tarsk::REWARD_TYPE>(r, "type"), t.Id(r, "value"),
                                t.Int(r, "amount"), t.Int(r, "priority")});
  }
  {
    const Table t(dir, "lottery_stepup");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.lotterySteps.push_back({t.Id(r, "master_lottery_id"), t.Int(r, "count"), t.Int(r, "next_count"),
                                t.Id(r, "master_lottery_price_id")});
  }
  {
    const Table t(dir, "const");
    // The value is parsed only for the constants used here, so the others may hold text that is
    // not a number.
    for (std::size_t r = 0; r < t.Size(); ++r)
      if (t.Text(r, "id") == "TUTORIAL_MIN_LOTTERY_ID") m.tutorialMinLotteryId = t.Id(r, "value");
      else if (t.Text(r, "id") == "CHARACTER_FRIENDSHIP_REWARD_BASE") m.bondPerLive = t.Int(r, "value");
      else if (t.Text(r, "id") == "CHARACTER_FRIENDSHIP_MAX") m.bondMax = t.Int(r, "value");
  }
  {
    const Table t(dir, "live_boost");
    // Keyed by the boost's value, not the row's id, as GrantBond looks it up by the live boost of
    // the play. The ratio is in ten-thousandths: 20000 doubles the bond points.
    for (std::size_t r = 0; r < t.Size(); ++r) m.boostExpRatios[t.Int(r, "value")] = t.Int(r, "exp_ratio");
  }
  {
    const Table t(dir, "live");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.lives[t.Id(r)] = {t.Id(r), t.Id(r, "master_music_id"), t.Int(r, "score_s")};
  }
  m.musicIds = Ids(dir, "music");
  {
    const Table t(dir, "music_shop_price");
    for (std::size_t r = 0; r < t.Size(); ++r) {
      // Both maps get the same keys: MusicBuy checks only the price map, then reads the item with
      // at().
      m.musicPrices[t.Id(r, "master_music_id")] = t.Int(r, "amount");
      m.musicPriceItem[t.Id(r, "master_music_id")] = t.Id(r, "value");
    }
  }
  {
    const Table t(dir, "shop_item");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.shopItems[t.Id(r)] = {t.Id(r), t.Text(r, "consume_type"), t.Int(r, "price"), t.Id(r, "master_shop_reward_id"),
                              t.Int(r, "buy_limit")};
  }
  {
    const Table t(dir, "exchange_item");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.exchangeItems[t.Id(r)] = {t.Id(r), t.Text(r, "consume_type"), t.Id(r, "value"), t.Int(r, "amount"),
                                  t.Id(r, "master_exchange_item_reward_id"), t.Int(r, "exchange_limit"),
                                  t.Text(r, "time_reset_type"), t.Id(r, "master_event_id")};
  }
  {
    // Release labels as the closing time of the missions they carry (UTC text, empty: never).
    std::map<std::uint32_t, std::int64_t> closes;
    const Table labels(dir, "release_label");
    for (std::size_t r = 0; r < labels.Size(); ++r) closes[labels.Id(r)] = UtcSeconds(labels.Text(r, "closed_at"));
    const Table t(dir, "mission");
    for (std::size_t r = 0; r < t.Size(); ++r) {
      const auto label = closes.find(t.Id(r, "master_release_label_id"));
      m.missions.push_back({t.Id(r), t.Text(r, "condition_type"), t.Int(r, "condition_number"),
                            t.Id(r, "master_mission_reward_id"), t.Text(r, "type"), label == closes.end() ? 0 : label->second});
    }
  }
  {
    const Table t(dir, "beginner_mission");
    // Only the board of the first row's id is kept. With an empty table the loop does not run, so
    // row 0 is not touched.
    for (std::size_t r = 0; r < t.Size(); ++r)
      if (t.Id(r) == t.Id(0)) m.beginnerCells.emplace_back(t.Id(r, "level"), t.Id(r, "master_mission_id"));
  }
  {
    const Table t(dir, "story_part");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.storyParts[t.Id(r)] = {t.Id(r), t.Id(r, "master_story_id"), t.Id(r, "master_story_reward_id")};
  }
  {
    const Table t(dir, "live_clear_reward");
    for (std::size_t r = 0; r < t.Size(); ++r) {
      ClearRewardRow row;
      row.id = t.Id(r);
      row.liveId = t.Id(r, "master_live_id");
      // This table has no give type or level columns, so the rewards are fixed to direct giving
      // and level 0.
      row.reward = {t.Enum<Tarsk::REWARD_TYPE>(r, "type"), static_cast<std::int32_t>(Tarsk::GIVE_TYPE::DIRECT),
                    t.Id(r, "value"), 0, t.Int(r, "amount")};
      // 0 means no limit: RecordPlay then grants the reward on every clear.
      row.getableCount = t.Int(r, "getable_count");
      m.clearRewards.push_back(row);
    }
  }
  {
    const Table t(dir, "user_rank");
    for (std::size_t r = 0; r < t.Size(); ++r)
      m.userRanks.push_back({t.Int(r, "rank"), t.Int(r, "exp"), t.Int(r, "max_lp")});
  }
  {
    const Table t(dir, "login_bonus_reward_setting");
    for (std::size_t r = 0; r < t.Size(); ++r)
      if (t.Id(r, "master_login_bonus_id") == 1) m.loginBonusRewardIds.push_back(t.Id(r, "master_login_bonus_reward_id"));
  }
  {
    std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> labels;
    const Table l(dir, "release_label");
    for (std::size_t r = 0; r < l.Size(); ++r) labels[l.Id(r)] = {UtcSeconds(l.Text(r, "opened_at")), UtcSeconds(l.Text(r, "closed_at"))};
    const Table t(dir, "login_bonus");
    const Table days(dir, "login_bonus_reward_setting");
    for (std::size_t r = 0; r < t.Size(); ++r) {
      LoginBonusRow row;
      row.id = t.Id(r);
      row.type = t.Text(r, "type");
      row.eventId = t.Id(r, "master_event_id");
      row.loop = t.Id(r, "loop") != 0;
      row.voiceId = t.Id(r, "master_voice_id");
      if (const auto it = labels.find(t.Id(r, "master_release_label_id")); it != labels.end()) {
        row.openedAt = it->second.first;
        row.closedAt = it->second.second;
      }
      // Sorting by day_count makes the file's row order irrelevant, and a day listed twice keeps
      // its last row. Only the order survives in dayRewardIds: days 1, 2 and 4 become three
      // entries, and the third day received pays the reward of day 4. The list's length is the
      // bonus's length.
      std::map<std::int32_t, std::uint32_t> byDay;
      for (std::size_t d = 0; d < days.Size(); ++d)
        if (days.Id(d, "master_login_bonus_id") == row.id) byDay[days.Int(d, "day_count")] = days.Id(d, "master_login_bonus_reward_id");
      for (const auto& [day, reward] : byDay) row.dayRewardIds.push_back(reward);
      m.loginBonuses.push_back(std::move(row));
    }
    const Table voices(dir, "character_sys_voice");
    for (std::size_t r = 0; r < voices.Size(); ++r) m.voiceCharacters[voices.Id(r, "master_voice_id")] = voices.Id(r, "master_character_id");
    const Table characters(dir, "character");
    // Kept as text and compared whole with the "M/D" of the game day, so it must be written
    // without leading zeros: "4/12" matches, "04/12" does not.
    for (std::size_t r = 0; r < characters.Size(); ++r) m.characterBirthdays[characters.Id(r)] = characters.Text(r, "birsday");
    const Table notices(dir, "notice_general");
    for (std::size_t r = 0; r < notices.Size(); ++r) m.noticeRewardIds[notices.Id(r)] = notices.Id(r, "master_notice_reward_id");
  }
  {
    const Table t(dir, "location");
    for (std::size_t r = 0; r < t.Size(); ++r) m.locationRewardIds[t.Id(r)] = t.Id(r, "master_location_reward_id");
  }
  m.eventIds = Ids(dir, "event");
  m.groupIds = Ids(dir, "group");
  m.backgroundIds = Ids(dir, "preset_background");
  m.foregroundIds = Ids(dir, "preset_foreground");
  // These tables are keyed by the reward ids stored in the rows above; a login bonus day, for
  // instance, finds its rewards in loginBonusRewards through dayRewardIds.
  m.storyRewards = LoadRewards(dir, "story_reward");
  m.missionRewards = LoadRewards(dir, "mission_reward");
  m.shopRewards = LoadRewards(dir, "shop_reward");
  m.exchangeRewards = LoadRewards(dir, "exchange_item_reward");
  m.loginBonusRewards = LoadRewards(dir, "login_bonus_reward");
  m.locationRewards = LoadRewards(dir, "location_reward");
  m.chatRewards = LoadRewards(dir, "chat_reward");
  // The if with a constant true only limits the table's lifetime, like the blocks above.
  if (const Table t(dir, "chat_chapter"); true)
    for (std::size_t r = 0; r < t.Size(); ++r) m.chatChapters.push_back({t.Id(r, "master_chat_id"), t.Id(r, "room_id"), t.Id(r, "chapter_id")});
  if (const Table t(dir, "chat_stamp"); true)
    for (std::size_t r = 0; r < t.Size(); ++r)
      if (t.Int(r, "initial_stamp") != 0) m.initialChatStampIds.push_back(t.Id(r));
  m.growth = LoadGrowthMaster(dir);
  return m;
}

}  // namespace Testing::Game
