#pragma once
// The sound effects the controls and dialogs play, through a replaceable player: the client
// installs the sound manager's at boot (tests install recording ones); before that a key is
// logged as unplayed. An empty key plays nothing.

#include <string>

#include "system/Delegate.h"

namespace Tarsk {

class UiSound {
 public:
  using Player = System::Action<const std::string&>;
  // Null puts back the silent player.
  static void SetPlayer(Player player);
  static bool HasPlayer();
  static void PlaySe(const std::string& soundKey);
};

}  // namespace Tarsk
