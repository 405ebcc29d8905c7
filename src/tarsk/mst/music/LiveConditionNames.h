#pragma once
// Name sources of the live-condition detail texts: the display name of a character, group,
// card, title or item by id, nullopt when it has no row. The tables that own these names
// live in other modules; whoever links them sets the sources once (an unset source knows no
// names). Cleared by the static reset. Nothing in the client sets them today: the screens show
// a condition's own `Detail` text and no screen builds the generated description.

#include <cstdint>
#include <optional>
#include <string>

#include "system/Delegate.h"

namespace Tarsk {

class LiveConditionNames {
 public:
  using NameOf = System::Func<std::optional<std::string>, std::uint32_t>;

  static NameOf CharacterName;
  static NameOf GroupName;
  static NameOf CardName;
  static NameOf TitleName;
  static NameOf ItemName;
};

}  // namespace Tarsk
