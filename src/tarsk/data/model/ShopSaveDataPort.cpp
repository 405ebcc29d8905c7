/*
 * Holds a shared pointer to the installed save section and passes its sets of seen ids through by
 * reference, falling back to one shared empty set.
 */
#include "tarsk/data/model/ShopSaveDataPort.h"

#include "system/Statics.h"

namespace Tarsk::ShopSaveDataPort {

namespace {
std::shared_ptr<const IShopSaveData>& Section() {
  static std::shared_ptr<const IShopSaveData> section;
  return section;
}
const System::StaticReset s_shopSaveDataPortReset([] { Section().reset(); });
// The readers return references, so the fallback must outlive the call; a temporary set would not.
const std::unordered_set<std::uint32_t> kNone;
}  // namespace

void Set(std::shared_ptr<const IShopSaveData> section) { Section() = std::move(section); }
bool IsInstalled() { return Section() != nullptr; }
const std::unordered_set<std::uint32_t>& ReadMusicShopIdHash() { return Section() ? Section()->ReadMusicShopIdHash() : kNone; }
const std::unordered_set<std::uint32_t>& ReadExchangeIdHash() { return Section() ? Section()->ReadExchangeIdHash() : kNone; }

}  // namespace Tarsk::ShopSaveDataPort
