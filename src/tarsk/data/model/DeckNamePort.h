#pragma once
// The name of a deck slot as the deck manager knows it (its `FindDeckName`): the name the
// player saved for the slot. Until the manager installs its source, and for a slot the
// source has no name for, the default band name text formatted with the slot number.

#include <cstdint>
#include <optional>
#include <string>

#include "system/Delegate.h"

namespace Tarsk {

struct DeckNamePort {
  // The saved name of a slot, none when the player has not named it.
  using SavedNameSource = System::Func<std::optional<std::string>, std::uint32_t>;
  static void SetSavedNameSource(SavedNameSource source);
  static std::string FindDeckName(std::uint32_t deckSlot);
  static bool IsInstalled();
};

}  // namespace Tarsk
