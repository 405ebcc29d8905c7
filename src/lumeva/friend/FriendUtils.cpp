/*
 * Turns the result code of a friend operation into at most one dialog. Both public methods handle
 * success first, then the shared limit codes, then the rest by the code itself; the helper's
 * return value tells them whether a dialog was already opened.
 */
#include "lumeva/friend/FriendUtils.h"

#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

using Tarsk::RESULT_CODE;

namespace {

// The limit dialogs both tables share; false for any other code.
bool OpenFriendLimitDialog(RESULT_CODE resultCode) {
  switch (resultCode) {
    case RESULT_CODE::ERROR_FRIEND_MAX_SELF: Tarsk::SystemDialog::Open("Error_Friend_Max_Self", {}); return true;
    case RESULT_CODE::ERROR_FRIEND_MAX_OTHER: Tarsk::SystemDialog::Open("Error_Friend_Max_Other", {}); return true;
    case RESULT_CODE::ERROR_FRIEND_REQUEST_MAX_SELF: Tarsk::SystemDialog::Open("Error_Friend_Request_Max_Self", {}); return true;
    default: return false;
  }
}

}  // namespace

void FriendUtils::OpenResultDialog(const std::string& successDialogId, const std::string& errorDialogId, RESULT_CODE resultCode) {
  if (resultCode == RESULT_CODE::SUCCESS) {
    if (!successDialogId.empty()) Tarsk::TextDialog::Open(nullptr, successDialogId, {});
    // Also reached with an empty success id, so a silent success does not fall through to the
    // system dialog for the code.
    return;
  }
  if (OpenFriendLimitDialog(resultCode)) return;
  // The caller's error id is used for this code alone.
  if (resultCode == RESULT_CODE::ERROR_FRIEND_NOT_FOUND) return Tarsk::SystemDialog::Open(errorDialogId, {});
  Tarsk::SystemDialog::Open(resultCode);
}

void FriendUtils::OpenGuestRequestResultDialog(RESULT_CODE resultCode) {
  if (resultCode == RESULT_CODE::SUCCESS) return Tarsk::SystemDialog::Open("FriendRequestSuccess", {});
  // A user not found has no text of its own here and gets the code's dialog.
  if (!OpenFriendLimitDialog(resultCode)) Tarsk::SystemDialog::Open(resultCode);
}

}  // namespace Lumeva
