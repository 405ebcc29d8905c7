#pragma once
// The card growth rules of the stand-in game server: the sample tables that level practice,
// skill practice and training play by (levels, skill levels, evolve steps, their materials and
// the practice items), read from the same content folder as the rest of the master data.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing::Game {

struct GrowthMaster {
  struct Card {
    std::int32_t type = 0;  // CARD_TYPE
    std::uint32_t characterId = 0;
    std::string rarity;
    std::uint32_t levelId = 0;
  };
  struct Item {
    std::string effectType;
    std::int64_t conditionValue = 0;
    std::int64_t effectValue = 0;
    std::int64_t extraValue = 0;
    std::int64_t price = 0;
  };
  struct Rarity {
    std::int32_t maxLevel = 0;
    std::uint32_t skillLevelId = 0;
  };
  struct Evolve {
    std::int32_t maxLevel = 0;
    std::int64_t price = 0;
  };
  struct Amount {
    std::string rarity;
    std::int32_t evolveCount = 0;
    std::string effectType;
    std::int64_t amount = 0;
  };
  struct Condition {
    std::string type;  // NONE, CARD_ID, CARD_TYPE, CHARACTER_ID, BAND_CATEGORY, RARITY
    std::vector<std::int64_t> values;
  };

  std::map<std::uint32_t, Card> cards;
  std::map<std::uint32_t, std::int32_t> bandCategories;  // character id -> BAND_CATEGORY
  std::map<std::uint32_t, Item> items;
  std::map<std::string, Rarity> rarities;
  std::map<std::uint32_t, std::vector<std::pair<std::int32_t, std::int64_t>>> levels;       // curve -> (level, exp)
  std::map<std::uint32_t, std::vector<std::pair<std::int32_t, std::int64_t>>> skillLevels;  // curve -> (level, exp)
  std::map<std::pair<std::string, std::int32_t>, Evolve> evolves;                           // (rarity, count)
  std::vector<Amount> amounts;
  std::map<std::uint32_t, std::int32_t> evolvableCounts;  // card id -> highest evolve count
  std::map<std::uint32_t, std::vector<Condition>> itemConditions;
};

// Throws std::runtime_error naming the table that is missing or malformed.
std::shared_ptr<const GrowthMaster> LoadGrowthMaster(const std::filesystem::path& contentDir);

}  // namespace Testing::Game
