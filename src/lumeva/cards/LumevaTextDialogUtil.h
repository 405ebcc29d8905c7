#pragma once
// Two common text dialogs (an item has expired; the event has ended, which returns to the
// home screen) and the background movie key of a group.

#include <string>

#include "system/Delegate.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Engine {
class Component;
}

namespace Lumeva {

struct LumevaTextDialogUtil {
  static constexpr const char* kExpireDialogId = "UseExpiredItem";
  static constexpr const char* kEventEndedDialogId = "Event_ErrorEnded";

  // The item's name as the message parameter; `onClosed` (when set) however the dialog closes.
  // A live `lifecycle` closes the dialog when it goes.
  static void OpenExpireDialog(Engine::Component* lifecycle, const std::string& expireItemName, System::Action<> onClosed);
  static void OpenExpireDialog(const std::string& expireItemName, System::Action<> onClosed) {
    OpenExpireDialog(nullptr, expireItemName, std::move(onClosed));
  }
  // Closing it, however, returns to the first home scene of the stack.
  static void OpenEventEndedToHomeDialog(Engine::Component* lifecycle = nullptr);
};

struct LumevaEnumUtil {
  static std::string ToMovieKey(Tarsk::BAND_CATEGORY category);
};

}  // namespace Lumeva
