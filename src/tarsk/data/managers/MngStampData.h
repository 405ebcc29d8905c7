#pragma once
// The stamps the player owns: the default stamps everybody has (released, not rare) and the
// stamps the server reports.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Tarsk {

class MngStampData {
 public:
  static const std::unordered_set<std::uint32_t>& StampIdList();
  static bool HasStamp(std::uint32_t titleId);
  // Adds every released stamp row that is not rare.
  static void SetDefaultStamp();
  // Update handler of pushed stamp ids: the default stamps, then the pushed ones.
  static void SetStampIdList(const std::vector<std::uint32_t>& stampIds);
  static void Init();
};

}  // namespace Tarsk
