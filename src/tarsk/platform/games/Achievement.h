#pragma once
// Platform achievements for two kinds of milestone: the end of the tutorial and seven user
// ranks. The achievement ids come from the configuration asset "Config/AchievementConfigObject"
// (JSON: "rank_list", "tutorial"); a local copy of the completed flags keeps each achievement
// reported only while it is open. Every operation calls its completion exactly once.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bramblet/ConfigObject.h"
#include "bramblet/JsonRecord.h"
#include "system/Delegate.h"

namespace Tarsk {

class IAchievementConfig {
 public:
  virtual ~IAchievementConfig() = default;
  virtual const std::vector<std::string>& RankIdList() const = 0;
  virtual const std::string& TutorialId() const = 0;
};

struct AchievementConfigJson final : IAchievementConfig {
  std::vector<std::string> rank_list;
  std::string tutorial;
  const std::vector<std::string>& RankIdList() const override { return rank_list; }
  const std::string& TutorialId() const override { return tutorial; }
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("rank_list", &AchievementConfigJson::rank_list),
                           Bramblet::Field("tutorial", &AchievementConfigJson::tutorial));
  }
  std::string ToString() const;
};

class AchievementConfigObject final : public Bramblet::ConfigObject<AchievementConfigJson> {
 public:
  static constexpr const char* kPath = "Config/AchievementConfigObject";
  // The payload, or an empty configuration when the asset is missing.
  static std::shared_ptr<const AchievementConfigJson> Get();
};

class Achievement {
 public:
  enum class RankValue : std::uint32_t { Rank3 = 3, Rank5 = 5, Rank10 = 10, Rank15 = 15, Rank20 = 20, Rank25 = 25, Rank30 = 30 };
  static constexpr std::uint32_t m_RankValueList[7] = {3, 5, 10, 15, 20, 25, 30};

  static void Init(System::Action<bool> onLoaded);
  static void CheckAchievementRank(std::uint32_t userRank, System::Action<> onComplete);
  static void CheckAchievementTutorial(bool endTutorial, System::Action<> onComplete);
  static void Report(const std::string& achievementId, bool condition, System::Action<> onComplete);

  static const std::vector<std::string>& RankIdList();
  static const std::string& TutorialId();
  // Every configured id (ranks, then the tutorial), for services that describe them.
  static std::vector<std::string> ConfiguredIds();
  // Replaces the configuration (tests, tools); null reads the asset again.
  static void SetConfig(std::shared_ptr<const IAchievementConfig> config);
  static bool IsInitialized();
  static const std::map<std::string, bool>& CompleteList();
};

}  // namespace Tarsk
