// Home, presets, the present box, serial codes, story and the location list (login bonuses
// and notice rewards: GameLoginBonus.cpp; missions: GameMissions.cpp; the location check-in:
// GameEvent.cpp).
#include <algorithm>

#include "peers/api/GameHandlers.h"
#include "peers/api/GameMissions.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/MISSION_STATUS.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Testing::Game {
namespace {

// Serial-code campaigns and their codes. The first campaign also lists issued codes.
enum class SerialResult : std::uint32_t { Success = 0, Failed = 1, CodeUsed = 2, GetCount = 3, Lock = 4, Expired = 5, RankOutOfRange = 6 };
constexpr std::uint32_t SerialCampaignId = 1;
constexpr const char* SerialCode = "LUMEVA2026";
constexpr std::int32_t SerialMissesBeforeLock = 5;
constexpr std::int64_t SerialLockSeconds = 30 * 60;

struct SerialCampaignRow {
  std::uint32_t id;
  const char* name;
  std::int32_t limit;  // receptions per player
  std::vector<RewardRow> rewards;
};
struct SerialCodeRow {
  const char* code;
  std::uint32_t campaignId;
  std::int64_t expire;  // 0: none
  std::int32_t minRank, maxRank;
};

const std::vector<SerialCampaignRow>& SerialCampaigns() {
  constexpr auto gift = static_cast<std::int32_t>(Tarsk::GIVE_TYPE::GIFT);
  constexpr auto direct = static_cast<std::int32_t>(Tarsk::GIVE_TYPE::DIRECT);
  using T = Tarsk::REWARD_TYPE;
  static const std::vector<SerialCampaignRow> rows = {
      {1, "リリース記念キャンペーン", 1, {{static_cast<std::int32_t>(T::GEM), gift, 0, 0, 100}}},
      {2, "スターライトキャンペーン", 1,
       {{static_cast<std::int32_t>(T::GEM), gift, 0, 0, 50}, {static_cast<std::int32_t>(T::ITEM), gift, 1, 0, 3},
        {static_cast<std::int32_t>(T::POINT), gift, 1, 0, 5000}, {static_cast<std::int32_t>(T::TITLE), direct, 1, 0, 1}}},
      {3, "ファンミーティング来場特典", 2, {{static_cast<std::int32_t>(T::TITLE), direct, 1, 0, 1}, {static_cast<std::int32_t>(T::GEM), gift, 0, 0, 30}}},
      {4, "春のキャンペーン", 1, {{static_cast<std::int32_t>(T::GEM), gift, 0, 0, 100}}},
  };
  return rows;
}

const SerialCodeRow* FindSerialCode(const std::string& code) {
  // Codes are compared as typed: the case matters.
  static const SerialCodeRow rows[] = {
      {SerialCode, 1, 0, 1, 999},       {"LUMEVA2026-B", 1, 0, 1, 999}, {"STARLIGHT77", 2, 0, 1, 999},
      {"FANMEET-01", 3, 0, 1, 999},     {"FANMEET-02", 3, 0, 1, 999},   {"SPRING2025", 4, 1746057600, 1, 999},
      {"VETERAN99", 1, 0, 50, 999},
  };
  for (const auto& row : rows)
    if (code == row.code) return &row;
  return nullptr;
}

const SerialCampaignRow& SerialCampaignOf(std::uint32_t id) {
  for (const auto& row : SerialCampaigns())
    if (row.id == id) return row;
  throw GameError(RESULT_CODE::ERROR_INTERNAL_SERVER, "no serial campaign " + std::to_string(id));
}
constexpr std::int32_t PresetSlots = 4;

PD::HomeData Home(const UserState& me) {
  PD::HomeData home;
  // The home record carries the received presents too: the present box's history.
  home.gift_list = me.gifts;
  home.pending_friend_count = static_cast<std::int32_t>(me.receivedRequests.size());
  home.clear_mission_count = static_cast<std::int32_t>(std::count_if(me.missions.begin(), me.missions.end(), [](const PD::Mission& m) {
    return m.status == static_cast<std::int32_t>(Tarsk::MISSION_STATUS::CLEAR);
  }));
  // One record per slot in slot order: the client reads a record's slot from its place in the list.
  home.preset_setting.clear();
  for (std::int32_t slot = 1; slot <= PresetSlots; ++slot) {
    PD::PresetData record;
    record.slot = slot;
    for (const auto& saved : me.presets)
      if (saved.slot == slot) record = saved;
    home.preset_setting.push_back(record);
  }
  home.active_friend = me.friends.empty() ? 0 : 1;
  home.serial_code_id_list = {SerialCampaignId};
  return home;
}

PD::SerialCode Campaign(const UserState& me, const SerialCampaignRow& row) {
  PD::SerialCode campaign;
  campaign.id = row.id;
  campaign.name = row.name;
  campaign.unique_limit_count = row.limit;
  campaign.min_user_rank = 1;
  campaign.max_user_rank = 999;
  if (row.id == SerialCampaignId) campaign.serial_code = me.allocatedSerial;
  return campaign;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void AddHomeCalls(Handlers& h) {
  ON(Home) {
    Tarsk::RecvHomeRData out;
    out.home = Home(c.me);
    FillBeginnerMissions(c, *out.home);
    out.clear_mission_ids.emplace();
    return out;
  });
  ON(HomeMission) {
    Tarsk::RecvHomeMissionRData out;
    out.home = Home(c.me);
    FillBeginnerMissions(c, *out.home);
    return out;
  });
  ON(HomeAnnouncement) {
    Tarsk::RecvHomeAnnouncementRData out;
    out.home = Home(c.me);
    FillBeginnerMissions(c, *out.home);
    return out;
  });
  ON(HomeUpdateMovie) {
    c.me.movie.home_master_movie_id = in.master_movie_id;
    return Tarsk::RecvHomeUpdateMovieRData{};
  });
  ON(PresetGet) {
    Tarsk::RecvPresetGetRData out;
    out.master_preset_background_ids = c.master().backgroundIds;
    out.master_preset_foreground_ids = c.master().foregroundIds;
    out.card_list.emplace();
    for (const auto& card : c.me.cards)
      out.card_list->push_back({static_cast<std::uint32_t>(card.id), card.master_card_id, static_cast<std::uint32_t>(card.exp),
                                static_cast<std::uint32_t>(card.skill_exp), {}, {}});
    return out;
  });
  ON(SavePresetSetting) {
    if (in.slot < 1 || in.slot > PresetSlots) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "no preset slot " + std::to_string(in.slot));
    PD::PresetData preset{in.slot, in.master_preset_background_id, in.master_preset_foreground_id, in.master_card_id,
                          in.illust_master_card_id, 0, in.evolve};
    std::erase_if(c.me.presets, [&](const PD::PresetData& p) { return p.slot == in.slot; });
    c.me.presets.push_back(preset);
    return Tarsk::RecvSavePresetSettingRData{};
  });

  ON(GiftGet) { return Tarsk::RecvGiftGetRData{}; });
  ON(GiftReceive) {
    Tarsk::RecvGiftReceiveRData out;
    out.failed_gift_ids.emplace();
    out.reward_list.emplace();
    out.clear_mission_ids.emplace();
    for (const auto id : in.gift_ids) {
      const auto it = std::find_if(c.me.gifts.begin(), c.me.gifts.end(), [&](const PD::Gift& g) { return g.id == id; });
      if (it == c.me.gifts.end() || it->is_receive || (it->expire_date_time != 0 && it->expire_date_time < c.now)) {
        out.failed_gift_ids->push_back(id);
        continue;
      }
      it->is_receive = 1;
      it->received_date_time = c.now;
      const RewardRow row{it->reward_type, static_cast<std::int32_t>(Tarsk::GIVE_TYPE::DIRECT), it->value, it->level, it->amount};
      out.reward_list->push_back(Grant(c, row, it->reason_text));
    }
    return out;
  });

  ON(SerialCode) {
    if (in.input_code.empty()) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "an empty serial code");
    if (in.receive_flg > 1) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "receive_flg is 0 or 1");
    Tarsk::RecvSerialCodeRData out;
    out.lock_remain_time = 0;
    out.reward_list.emplace();
    out.gift_list.emplace();
    out.excluded_gift_list.emplace();
    const auto answer = [&](SerialResult result) {
      out.result_code = static_cast<std::uint32_t>(result);
      return out;
    };
    if (c.me.serialLockUntil > c.now) {
      out.lock_remain_time = c.me.serialLockUntil;
      return answer(SerialResult::Lock);
    }
    const SerialCodeRow* row = FindSerialCode(in.input_code);
    if (row == nullptr) {
      // Wrong entries in a row lock the entry for a while.
      if (++c.me.serialMisses >= SerialMissesBeforeLock) {
        c.me.serialMisses = 0;
        c.me.serialLockUntil = c.now + SerialLockSeconds;
        out.lock_remain_time = c.me.serialLockUntil;
        return answer(SerialResult::Lock);
      }
      return answer(SerialResult::Failed);
    }
    c.me.serialMisses = 0;
    if (row->expire != 0 && row->expire < c.now) return answer(SerialResult::Expired);
    if (c.me.user.level < row->minRank || c.me.user.level > row->maxRank) return answer(SerialResult::RankOutOfRange);
    if (c.me.usedSerialCodes.contains(row->code)) return answer(SerialResult::CodeUsed);
    const SerialCampaignRow& campaign = SerialCampaignOf(row->campaignId);
    if (c.me.serialCampaignTaken[campaign.id] >= campaign.limit) return answer(SerialResult::GetCount);
    out.serial_code_event = Campaign(c.me, campaign);
    if (in.receive_flg == 0) {
      // The check: what the code gives, nothing received yet.
      for (const auto& r : campaign.rewards) out.reward_list->push_back(PD::Reward{r.type, r.value, r.level, r.amount, {}, {}, r.giveType});
      return answer(SerialResult::Success);
    }
    c.me.usedSerialCodes.insert(row->code);
    ++c.me.serialCampaignTaken[campaign.id];
    for (const auto& r : campaign.rewards) {
      // A title held already is not given again: it is reported as excluded.
      const bool held = r.type == static_cast<std::int32_t>(Tarsk::REWARD_TYPE::TITLE) &&
                        std::find(c.me.titleIds.begin(), c.me.titleIds.end(), r.value) != c.me.titleIds.end();
      if (held) {
        out.excluded_gift_list->push_back(PD::Reward{r.type, r.value, r.level, r.amount, {}, {}, r.giveType});
        continue;
      }
      out.reward_list->push_back(Grant(c, r, campaign.name));
      if (r.giveType != static_cast<std::int32_t>(Tarsk::GIVE_TYPE::DIRECT)) out.gift_list->push_back(c.me.gifts.back());
    }
    return answer(SerialResult::Success);
  });
  ON(SerialCodeEvents) {
    Tarsk::RecvSerialCodeEventsRData out;
    out.serial_code_list = std::vector<PD::SerialCode>{Campaign(c.me, SerialCampaignOf(SerialCampaignId))};
    return out;
  });
  ON(SerialCodeAllocate) {
    if (in.id != SerialCampaignId) throw GameError(RESULT_CODE::ERROR_NOT_FOUND, "no campaign " + std::to_string(in.id));
    c.me.allocatedSerial = SerialCode;
    Tarsk::RecvSerialCodeAllocateRData out;
    out.serial_code = c.me.allocatedSerial;
    out.result_code = 0;
    return out;
  });


  ON(StoryRead) {
    const StoryPartRow& part = RowOf(c.master().storyParts, in.master_story_part_id, RESULT_CODE::ERROR_NOT_FOUND, "story part");
    Tarsk::RecvStoryReadRData out;
    out.reward_list.emplace();
    out.clear_mission_ids.emplace();
    auto story = std::find_if(c.me.stories.begin(), c.me.stories.end(),
                              [&](const PD::Story& s) { return s.master_story_id == part.storyId; });
    if (story == c.me.stories.end()) story = c.me.stories.insert(c.me.stories.end(), {part.storyId, {}});
    auto& read = story->master_story_part_ids;
    if (std::find(read.begin(), read.end(), in.master_story_part_id) == read.end()) {
      read.push_back(in.master_story_part_id);  // rewards only on the first reading
      out.reward_list = GrantAll(c, c.master().storyRewards, part.rewardId, "Story reward");
      out.clear_mission_ids = Count(c, "STORY_CLEAR", 1);
    }
    return out;
  });

  ON(LocationGet) {
    Tarsk::RecvLocationGetRData out;
    out.master_location_ids = c.me.locationIds;
    return out;
  });
}

}  // namespace Testing::Game
