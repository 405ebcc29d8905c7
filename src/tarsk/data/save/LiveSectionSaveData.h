#pragma once
// Save sections around lives: the state of limited lives and the difficulty levels last chosen
// for each way of joining a multiplayer live.

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/data/save/JsonFwd.h"

namespace Tarsk::Data::SaveData {

class LimitedLiveSaveData {
 public:
  static constexpr std::string_view FileName = "LimitedLiveSaveData.dat";

  struct LimitedLive {
    std::uint32_t LimitedLiveId = 0;
    std::uint32_t SelectLiveId = 0;
    std::int64_t LastLotteryTime = 0;
    LimitedLive() = default;
    explicit LimitedLive(std::uint32_t id) : LimitedLiveId(id) {}
    bool operator==(const LimitedLive&) const = default;
  };

  static LimitedLiveSaveData Load();
  bool Save();

  std::int64_t LatestResetTimeDaily = 0;
  std::int64_t LatestResetTimeWeekly = 0;
  std::map<std::uint32_t, LimitedLive>& LimitedLiveTable() { return m_LimitedLiveTable; }

  void ToJson(Json& json) const;
  // Throws on a repeated id, which fails the whole read.
  void FromJson(const Json& json);

 private:
  void PostLoad();

  std::vector<LimitedLive> m_LimitedLiveList;
  std::map<std::uint32_t, LimitedLive> m_LimitedLiveTable;  // in memory only
};

}  // namespace Tarsk::Data::SaveData

namespace Lumeva {

enum class MultiJoinType : std::int32_t { NORMAL = 0, HELPER = 1, PRIVATE = 2 };

class MultiSaveData {
 public:
  static constexpr std::string_view FileName = "MultiSaveData.dat";
  using LevelList = std::vector<Tarsk::LIVE_LEVEL>;
  // Level flags in the order the caller enumerates them.
  using LevelFlags = std::vector<std::pair<Tarsk::LIVE_LEVEL, bool>>;

  static MultiSaveData Load();
  bool Save() const;

  // The list of the join type; null for any other value.
  const LevelList* GetPrebSelectLevelList(MultiJoinType type) const;
  LevelList* GetLevelList(MultiJoinType type);
  // Replaces the join type's list with the levels flagged on, in their order, and saves.
  bool SaveLevel(MultiJoinType type, const LevelFlags& levels);

  void ToJson(Tarsk::Data::SaveData::Json& json) const;
  void FromJson(const Tarsk::Data::SaveData::Json& json);

 private:
  LevelList prevSelectLevelListNormal{Tarsk::LIVE_LEVEL::NORMAL};
  LevelList prevSelectLevelListHelper{Tarsk::LIVE_LEVEL::NORMAL};
  LevelList prevSelectLevelListPrivate{Tarsk::LIVE_LEVEL::NORMAL};
};

}  // namespace Lumeva
