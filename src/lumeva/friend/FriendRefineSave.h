#pragma once
// The refine dialog's save data in the client: the group and member settings of the friend
// save section ("FriendData.dat"), read when installed and written back by every save.

namespace Lumeva {

class FriendRefineSave {
 public:
  FriendRefineSave() = delete;
  static void Install();
  static bool IsInstalled();
};

}  // namespace Lumeva
