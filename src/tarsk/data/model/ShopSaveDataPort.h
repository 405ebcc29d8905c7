#pragma once
// The shop section of the local save data: the ids the player has already seen. Until the
// save-data manager installs its section both sets are empty, so every lineup reads as new.

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace Tarsk {

class IShopSaveData {
 public:
  virtual ~IShopSaveData() = default;
  // Song ids of the music shop already seen.
  virtual const std::unordered_set<std::uint32_t>& ReadMusicShopIdHash() const = 0;
  // Exchange item ids already seen.
  virtual const std::unordered_set<std::uint32_t>& ReadExchangeIdHash() const = 0;
};

namespace ShopSaveDataPort {
void Set(std::shared_ptr<const IShopSaveData> section);
bool IsInstalled();
const std::unordered_set<std::uint32_t>& ReadMusicShopIdHash();
const std::unordered_set<std::uint32_t>& ReadExchangeIdHash();
}  // namespace ShopSaveDataPort

}  // namespace Tarsk
