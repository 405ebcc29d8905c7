#pragma once
// What the multiplayer screens share: the multi event top's input, whether the room being
// entered is private, and the short message and disconnect fallbacks of screens that have no
// dialog of their own.

#include <cstdint>
#include <string>

#include "lumeva/multi/core/MultiEventTopInput.h"

namespace Lumeva {

// The multi event top's save record.
struct MultiEventTopSave {
  std::uint32_t EventId = 0;
};

namespace MultiUtilScreens {
// True while a private join or creation is under way (the matching scene takes it over);
// the multiplayer rules' flag.
bool& IsPrivateRoom();
// A short message of 1.8 seconds in the shared toast.
void OpenShortMessage(const std::string& text);
// Without a room service: the message of a lost connection, then the home screen.
void OpenDisconnected();
}  // namespace MultiUtilScreens

}  // namespace Lumeva
