/*
 * Answers the data model's questions about what the player holds by forwarding them to the static
 * game-state managers, and wires those managers together at boot. The source object stores nothing
 * itself, so an answer reflects the manager's state at the moment of the call. Card, deck and item
 * pointers it returns are borrowed from the managers. Install puts this source in place first,
 * then lets managers install their own ports, and last sets the two hand-offs between managers.
 */
#include "tarsk/data/managers/ManagerPorts.h"

#include <algorithm>
#include <memory>

#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngStampData.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"

namespace Tarsk {
namespace {

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Before the first gem record the manager reads -1 ("no value"): the player holds none.
std::int64_t ManagerHeldAmounts::TotalGemAmount() const { return std::max<std::int64_t>(0, MngCurrencyData::TotalGemAmount()); }
// The same floor as for the total: a reading of -1 becomes 0, while 300 stays 300, so callers can
// compare with a price without a special case.
std::int64_t ManagerHeldAmounts::ChargeGemAmount() const { return std::max<std::int64_t>(0, MngCurrencyData::ChargeGemAmount()); }
std::int64_t ManagerHeldAmounts::GetCardSubAmount(std::uint32_t cardId) const { return MngCardData::GetCardSubAmount(cardId); }
std::int64_t ManagerHeldAmounts::GetItemAmount(std::uint32_t itemId) const { return MngItemData::GetItemAmount(itemId); }
std::int64_t ManagerHeldAmounts::GetPointAmount(POINT_TYPE type) const { return MngCurrencyData::GetPointAmount(type); }
std::int64_t ManagerHeldAmounts::GetEventPointAmount(std::uint32_t eventId) const { return MngEventData::GetEventPoint(eventId); }
// The shared pointer from the manager is a temporary, so the raw pointer does not keep the card
// alive. It is good only while the card tables hold the card; do not store it across
// MngCardData::Init, which clears them.
const CardData* ManagerHeldAmounts::GetCardDataById(std::uint32_t cardId) const { return MngCardData::GetCardDataById(cardId).get(); }
bool ManagerHeldAmounts::HasTitle(std::uint32_t titleId) const { return MngTitleData::HasTitle(titleId); }
bool ManagerHeldAmounts::IsMusicUnlocked(std::uint32_t musicId) const { return MngMusicData::IsMusicUnlocked(musicId); }
bool ManagerHeldAmounts::HasStamp(std::uint32_t stampId) const { return MngStampData::HasStamp(stampId); }
bool ManagerHeldAmounts::HasPresetForeground(std::uint32_t id) const { return Contains(MngPresetData::PresetForegroundIds(), id); }
bool ManagerHeldAmounts::HasPresetBackground(std::uint32_t id) const { return Contains(MngPresetData::PresetBackgroundIds(), id); }
// The vector is a fresh copy on each call, but its elements are borrowed like the single-card
// answers.
std::vector<const ItemData*> ManagerHeldAmounts::GetItemDataList() const {
  std::vector<const ItemData*> list;
  for (const auto& item : MngItemData::ItemDataList()) list.push_back(item.get());
  return list;
}
std::int64_t ManagerHeldAmounts::GetEventStaminaAmount(std::uint32_t eventId) const {
  const auto event = MngEventData::GetEventData(eventId);
  // An event the manager does not know counts as zero stamina instead of being dereferenced.
  return event ? event->EventStaminaAmount() : 0;
}
const DeckData* ManagerHeldAmounts::GetDeckDataBySlot(std::uint32_t slot) const { return MngDeckData::GetDeckDataByID(slot).get(); }
const DeckData* ManagerHeldAmounts::GetDeckDataAt(std::int64_t index) const { return MngDeckData::GetDeckDataByPos(index).get(); }
const CardData* ManagerHeldAmounts::GetCardDataByUniqueId(std::uint64_t uniqueId) const {
  return MngCardData::GetCardDataByUniqueId(uniqueId).get();
}
std::uint32_t ManagerHeldAmounts::MainDeckSlot() const { return MngUserData::MainDeckSlot(); }

void ManagerPorts::Install() {
  // Set replaces the installed source, so a HeldAmountsLayer belongs after this call: it wraps
  // whatever is installed at that moment, and one put in earlier would no longer be asked.
  HeldAmounts::Set(std::make_shared<const ManagerHeldAmounts>());
  MngDeckData::InstallPorts();
  MngEventData::InstallPorts();
  MngMissionData::InstallPorts();
  MngLiveData::InstallPorts();
  MngUserData::InstallPorts();
  MngStaminaData::InstallPorts();
  MngStoryData::InstallPorts();
  MngShopItemData::InstallPorts();
  MngHomeData::SetPresentBoxTrim(System::Action<>(&MngPresentBoxData::TrimData));
  // The lookup runs when an event asks for a story, not here, so it finds stories that were loaded
  // after boot.
  MngEventData::SetStoryLookup(MngEventData::StoryLookup(
      [](std::uint32_t storyId) -> std::shared_ptr<const StoryData> { return MngStoryData::GetStoryData(storyId); }));
}

}  // namespace Tarsk
