/*
 * Keeps one player in a function-local static, built on first use, so that setting, testing and
 * playing all go through the same object.
 */
#include "tarsk/ui/controls/UiSound.h"

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {
UiSound::Player& CurrentPlayer() {
  static UiSound::Player player;
  return player;
}
// The reset empties the player; later keys are logged until SetPlayer installs another.
System::StaticReset s_uiSoundReset([] { CurrentPlayer() = nullptr; });
}  // namespace

void UiSound::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

bool UiSound::HasPlayer() { return static_cast<bool>(CurrentPlayer()); }

void UiSound::PlaySe(const std::string& soundKey) {
  if (soundKey.empty()) return;
  const Player player = CurrentPlayer();  // a player may replace itself while it runs
  if (!player) {
    Engine::Log::Warning("UiSound: no player for " + soundKey);
    return;
  }
  player.Call(soundKey);
}

}  // namespace Tarsk
