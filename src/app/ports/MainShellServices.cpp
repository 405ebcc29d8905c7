#include <memory>
#include <string>

#include "app/ports/ShellEdges.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "lumeva/album/TakeOverDialog.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/help/HelpScene.h"
#include "lumeva/options/OptionScene.h"
#include "lumeva/serialcode/SerialCodeScene.h"
#include "lumeva/shop/purchase/ConfirmMedalScene.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace App {

namespace {

// The screens and platform services the main shell opens. The album notice is kept in the
// dialog save data, the social-login switch in the preferences; screens that are not built yet and the platform games service, which the
// desktop has not, are logged and answered as closed or failed at once.
class ClientShellServices final : public Tarsk::IShellServices {
 public:
  static constexpr const char* kSocialLoginKey = "Option.IsSocialLoginEnable";

  bool IsEnableNavigation(std::string_view navigationId) const override {
    return Tarsk::Navigation::IsEnableNavigation(std::string(navigationId));
  }
  void OpenNavigationDialog(std::string_view navigationId) override {
    Tarsk::Navigation::OpenNavigationDialog(std::string(navigationId), System::Action<>([] {}));
  }
  void ClearNavigation() override { Tarsk::Navigation::Clear(); }
  void TutorialStepForward(System::Action<> onComplete) override { Tarsk::TutorialController::StepForward(std::move(onComplete), 1); }
  std::any MusicSelectInput() const override {
    if (!Tarsk::TutorialController::IsTutorialDoing()) return {};
    return Lumeva::MusicSelectScene::CreateInputData(Tarsk::LIVE_TYPE::FREE, Tarsk::TutorialSettings::FavoriteGroupLiveId(),
                                                     Tarsk::LIVE_LEVEL::NONE, false, Tarsk::LIVE_MODE::FREE, 0);
  }
  // The header hears when the overlay has ended; the new stamina reaches it by the manager's
  // stamina update.
  void OpenChargeStamina(System::Action<> onComplete) override {
    Lumeva::StaminaChargeScene::OpenChargeDialog(
        Lumeva::StaminaChargeScene::OnComplete([onComplete](const Lumeva::StaminaChargeScene::Report&) { onComplete.Call(); }), false);
  }
  std::vector<std::uint32_t> AvailableEventIds() const override {
    std::vector<std::uint32_t> ids;
    for (const auto& e : Tarsk::MngEventData::FindAvaliableEventDataCollection()) ids.push_back(e->EventId());
    return ids;
  }
  bool IsEventSelectOpened() const override { return Lumeva::EventSelectScene::IsOpened(); }
  void CloseEventSelect() override { Lumeva::EventSelectScene::Close(); }
  void OpenEventSelect(System::Action<bool> onClosed) override { Lumeva::EventSelectScene::Open(std::move(onClosed)); }
  void ChangeEventScene(std::uint32_t eventId) override {
    if (const auto eventData = Tarsk::MngEventData::GetEventData(eventId)) return Lumeva::EventSelectScene::ChangeScene(*eventData);
    Engine::Log::Warning("lumeva: no event " + std::to_string(eventId) + " to open");
  }
  void OpenOverlay(Tarsk::SubMenuOverlay overlay, System::Action<> onClosed) override {
    // The options close back to the menu whichever way they end.
    if (overlay == Tarsk::SubMenuOverlay::Option)
      return Lumeva::OptionScene::Open(onClosed, onClosed, Tarsk::LIVE_LEVEL::NORMAL, false);
    // The serial codes call back when their selection closes (the menu then reopens and reads
    // its serial-code badge again); the sub-menu has no present-box badge to refresh.
    if (overlay == Tarsk::SubMenuOverlay::SerialCode) return Lumeva::SerialCodeScene::Open(nullptr, onClosed);
    // The gem holdings open on their holdings tab and call back once when they close (or
    // could not open).
    if (overlay == Tarsk::SubMenuOverlay::ConfirmMedal)
      return Lumeva::ConfirmMedalScene::Open(Tarsk::MngCurrencyData::ChargeGemAmount(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                             Tarsk::MngCurrencyData::TotalGemAmount(), onClosed,
                                             Lumeva::ConfirmMedalScene::FirstTab::Before);
    if (overlay == Tarsk::SubMenuOverlay::Help) return Lumeva::HelpScene::Open(onClosed);
    if (overlay == Tarsk::SubMenuOverlay::AlbumTakeOver) return static_cast<void>(Lumeva::Scripts::Album::TakeOverDialog::Open(nullptr, onClosed));
    NotBuilt("overlay " + std::to_string(static_cast<int>(overlay)));
    onClosed.Call();
  }
  bool IsZOL1Migrate() const override { return Tarsk::MngUserData::IsZOL1Migrate(); }
  bool ForceBgmOff() const override { return Tarsk::SoundManager::GetSavedVolumes().forceBgmOff; }
  void SaveForceBgmOff(bool value) override {
    auto& option = Tarsk::MngSaveData::OptionSaveData();
    option.OptionData().ForceBgmOffFlag(value);
    if (!option.Save()) Engine::Log::Warning("lumeva: the option save data was not written (BGM switch)");
    const auto saved = Tarsk::SoundManager::GetSavedVolumes();
    Tarsk::SoundManager::SetVolumeBgm(saved.forceBgmOff ? 0.0f : saved.bgm);
  }
  bool IsViewedAlbumDownloadNotice() const override {
    return Tarsk::MngSaveData::DialogSaveData().IsViewedAlbumDownloadNotice();
  }
  void SaveViewedAlbumDownloadNotice() override {
    auto& dialogs = Tarsk::MngSaveData::DialogSaveData();
    dialogs.IsViewedAlbumDownloadNotice(true);
    if (!dialogs.Save()) Engine::Log::Warning("lumeva: the dialog save data was not written (album notice)");
  }
  void SocialSignIn(System::Action<int> onResult) override {
    Engine::Log::Message("lumeva: no platform games service on the desktop: sign-in fails");
    onResult.Call(1);
  }
  void SaveSocialLoginEnable(bool value) override {
    Engine::PlayerPrefs::SetInt(kSocialLoginKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
  }
  void ShowAchievements() override { Engine::Log::Message("lumeva: no platform games service on the desktop: no achievements"); }

 private:
  static void NotBuilt(const std::string& what) {
    Engine::Log::Message("lumeva: the " + what + " screen is not built yet");
    if (auto* header = Tarsk::MainHeader::Object()) header->ShowShortMessage(Tarsk::TextMstTable::GetText("Common_ScreenNotReady"));
  }
};

}  // namespace

bool PressHeaderBackButton() { return Tarsk::MainHeader::TryBackButton(); }

void InstallMainShellServices() { Tarsk::ShellPorts::SetServices(std::make_shared<ClientShellServices>()); }
bool IsMainShellServicesInstalled() { return Tarsk::ShellPorts::IsServicesInstalled(); }
bool IsMainShellStateInstalled() { return Tarsk::ShellPorts::IsStateInstalled(); }

}  // namespace App
