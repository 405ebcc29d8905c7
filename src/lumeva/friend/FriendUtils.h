#pragma once
// The dialog a friend operation ends with, by its result code: the success text dialog (none
// when its id is empty), the limit dialogs, the operation's own error for a user not found,
// and the result code's system dialog for anything else. The live guest list's request has
// its own table.

#include <string>

#include "tarsk/enums/RESULT_CODE.h"

namespace Lumeva {

class FriendUtils {
 public:
  FriendUtils() = delete;
  static void OpenResultDialog(const std::string& successDialogId, const std::string& errorDialogId, Tarsk::RESULT_CODE resultCode);
  // The guest list's variant: FriendRequestSuccess on success, the limits, else the code's own.
  static void OpenGuestRequestResultDialog(Tarsk::RESULT_CODE resultCode);
};

}  // namespace Lumeva
