#pragma once
// What the shell (header, footer, sub-menu) needs of subsystems that stand beside it: the
// game-state managers' values and update events, the screens and overlays it opens, and the
// balloon art it loads. Each is a replaceable port; the defaults read the data model's installed
// held amounts and open nothing (an opener without a screen calls back at once).

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "system/Delegate.h"
#include "system/Event.h"

namespace Engine {
class Sprite;
class EngineObject;
}  // namespace Engine

namespace Tarsk {

class ShortMessageDialog;
class UserData;

// The game-state managers as the shell reads them.
class IShellState {
 public:
  virtual ~IShellState() = default;
  virtual bool IsTutorialDoing() const { return false; }
  // The player's profile; none before login.
  virtual const UserData* User() const { return nullptr; }
  virtual int Stamina() const { return 0; }
  virtual int MaxStamina() const { return 0; }
  // Gems, coins and items come from the data model's held amounts unless overridden.
  virtual std::int64_t TotalGemAmount() const;
  virtual std::int64_t ChargeGemAmount() const;
  virtual std::int64_t FreeGemAmount() const { return TotalGemAmount() - ChargeGemAmount(); }
  virtual std::int32_t CoinAmount() const;
  // An item's count is its summary row's amount (the first held entry of that item), all its
  // stacks added, expired ones included.
  virtual std::int64_t ItemAmount(std::uint32_t itemId) const;
  // Lottery ids of the available gachas in list order, and whether one can be drawn.
  virtual std::vector<std::uint32_t> AvailableGachaLotteryIds() const { return {}; }
  virtual bool IsGachaRunnable(std::uint32_t lotteryId) const { return false; }
  virtual bool NotViewedSerialCode() const { return false; }
  virtual bool IsUnreadStory() const { return false; }
  virtual bool IsUnreadChat() const { return false; }
  virtual bool DailyGachaIsPossible() const { return false; }
  virtual bool HasEventBadge() const { return false; }
  virtual bool HasShopBadge() const { return false; }
  // Forgets the shops the player has seen that the shop master no longer carries, and saves the
  // seen list (also when nothing was dropped); the footer asks for it after each badge update.
  virtual void DropRemovedConfirmedShops() {}
};

// Update events of the game-state managers; raised by whoever changes the values.
struct ShellEvents {
  static System::Event<>& UserUpdated();
  static System::Event<>& StaminaUpdated();
  static System::Event<>& GemUpdated();
  static System::Event<>& PointUpdated();
  static System::Event<>& FriendListUpdated();
};

enum class SubMenuOverlay {
  ConfirmMedal,
  Option,
  DataTakeOver,
  SerialCode,
  Help,
  Terms,
  AlbumTakeOver,
  QXAlignment,
};

// The screens, dialogs and platform services the shell opens. Every operation with a
// callback calls it exactly once; the defaults call it at once.
class IShellServices {
 public:
  virtual ~IShellServices() = default;
  // Guides.
  virtual bool IsEnableNavigation(std::string_view navigationId) const { return false; }
  virtual void OpenNavigationDialog(std::string_view navigationId) {}
  virtual void ClearNavigation() {}
  // Shop and stamina.
  virtual bool CheckRejectPurchaseFlag() const { return false; }
  virtual void OpenChargeStamina(System::Action<> onComplete) { onComplete.Call(); }
  // Events: the ids of the available events, the selection dialog, and the switch to one.
  virtual std::vector<std::uint32_t> AvailableEventIds() const { return {}; }
  virtual bool IsEventSelectOpened() const { return false; }
  virtual void CloseEventSelect() {}
  virtual void OpenEventSelect(System::Action<bool> onClosed) { onClosed.Call(false); }
  virtual void ChangeEventScene(std::uint32_t eventId) {}
  // The tutorial's next step (at once when it is over).
  virtual void TutorialStepForward(System::Action<> onComplete) { onComplete.Call(); }
  // The music selection's input from the footer: the tutorial's live while it runs, else none.
  virtual std::any MusicSelectInput() const { return {}; }
  // Overlays of the sub-menu; onClosed when the overlay closes.
  virtual void OpenOverlay(SubMenuOverlay overlay, System::Action<> onClosed) { onClosed.Call(); }
  // Saved options: the forced BGM switch, applied to the volume when saved.
  virtual bool ForceBgmOff() const { return m_ForceBgmOff; }
  virtual void SaveForceBgmOff(bool value) { m_ForceBgmOff = value; }
  virtual bool IsViewedAlbumDownloadNotice() const { return m_ViewedAlbumNotice; }
  virtual void SaveViewedAlbumDownloadNotice() { m_ViewedAlbumNotice = true; }
  virtual bool IsZOL1Migrate() const { return false; }
  virtual bool IsQXAlignment() const { return false; }
  // Platform games service: sign-in status 0 is success.
  virtual bool IsSocialLogined() const { return false; }
  virtual void SocialSignIn(System::Action<int> onResult) { onResult.Call(1); }
  virtual void SaveSocialLoginEnable(bool value) {}
  virtual void ShowAchievements() {}

 private:
  bool m_ForceBgmOff = false;
  bool m_ViewedAlbumNotice = false;
};

// The balloon art the shell shows by name (the gacha balloon's picture).
class IShellSprites {
 public:
  virtual ~IShellSprites() = default;
  // Calls back exactly once, with none when the sprite does not load.
  virtual void Load(const std::string& name, System::Action<Engine::Sprite*> onLoaded) = 0;
};

// The default sprite source: "UI/Shell/Balloon/<name>" through the template asset loader,
// answered at once. Names that are not plain file names (separators, "..", schemes) load
// nothing.
class ResourceShellSprites : public IShellSprites {
 public:
  void Load(const std::string& name, System::Action<Engine::Sprite*> onLoaded) override;
  static bool IsPlainName(std::string_view name);
  static std::string PathOf(std::string_view name);
};

struct ShellPorts {
  // Null puts back the default.
  static void SetState(std::shared_ptr<IShellState> state);
  static void SetServices(std::shared_ptr<IShellServices> services);
  static void SetSprites(std::shared_ptr<IShellSprites> sprites);
  // Whether a state or services object was set (the defaults are made on first use).
  static bool IsStateInstalled();
  static bool IsServicesInstalled();
  static IShellState& State();
  static IShellServices& Services();
  static IShellSprites& Sprites();
  // Loads through the installed source for `owner`: the callback runs once, and not at all
  // once the owner is gone; a second answer of the source is dropped.
  static void LoadSprite(Engine::EngineObject* owner, const std::string& name, System::Action<Engine::Sprite*> onLoaded);
  // A short message for 1.8 seconds in the dialog kept in `dialog`, opened through the dialog
  // stack on first use (nothing shows while the stack has no such dialog).
  static void ShowShortMessage(Engine::Ref<ShortMessageDialog>& dialog, const std::string& message);
};

}  // namespace Tarsk
