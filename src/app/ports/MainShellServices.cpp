#include <memory>
#include <string>

#include "app/ports/ShellEdges.h"
#include "engine/Log.h"
#include "lumeva/album/TakeOverDialog.h"
#include "lumeva/event/EventSelectScene.h"
#include "lumeva/help/HelpScene.h"
#include "lumeva/options/OptionScene.h"
#include "lumeva/serialcode/SerialCodeScene.h"
#include "lumeva/terms/TermsOfService.h"
#include "lumeva/transfer/DataTakeOverIssueScene.h"
#include "lumeva/transfer/QXAlignmentDialog.h"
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
#include "tarsk/platform/games/Achievement.h"
#include "tarsk/platform/games/SocialApi.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace App {

namespace {

// The header sub-menu's refresh of the present-box badge (none without a header).
System::Action<> PresentBoxBadge() {
  if (auto* header = Tarsk::MainHeader::Object())
    if (auto* menu = header->SubMenu()) return menu->OnUpdatePresentBoxBatch();
  return {};
}

// The screens and platform services the main shell opens. The saved switches live in their
// save sections (the options, the dialogs); the games service is the one the platform
// installed behind the social facade.
class ClientShellServices final : public Tarsk::IShellServices {
 public:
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
    using Overlay = Tarsk::SubMenuOverlay;
    switch (overlay) {
      // The options close back to the menu whichever way they end.
      case Overlay::Option: return Lumeva::OptionScene::Open(onClosed, onClosed, Tarsk::LIVE_LEVEL::NORMAL, false);
      // The serial codes call back when their selection closes (the menu then reopens and
      // reads its serial-code badge again); a received code refreshes the home data and then
      // the header's present-box badge (the code's gifts).
      case Overlay::SerialCode: return Lumeva::SerialCodeScene::Open(PresentBoxBadge(), onClosed);
      // The gem holdings open on their holdings tab and call back once when they close (or
      // could not open).
      case Overlay::ConfirmMedal:
        return Lumeva::ConfirmMedalScene::Open(Tarsk::MngCurrencyData::ChargeGemAmount(), Tarsk::MngCurrencyData::FreeGemAmount(),
                                               Tarsk::MngCurrencyData::TotalGemAmount(), onClosed,
                                               Lumeva::ConfirmMedalScene::FirstTab::Before);
      case Overlay::Help: return Lumeva::HelpScene::Open(onClosed);
      // A successful take-over refreshes the home data and then the header's present-box
      // badge (the take-over's gifts), as the alignment below does.
      case Overlay::AlbumTakeOver: return static_cast<void>(Lumeva::Scripts::Album::TakeOverDialog::Open(PresentBoxBadge(), onClosed));
      case Overlay::DataTakeOver: return Lumeva::DataTakeOverIssueScene::Open(onClosed);
      case Overlay::Terms: return Lumeva::TermsOfServiceScene::Open(onClosed, Lumeva::TermsOfServiceScene::PAGE_TYPE::Terms);
      // The alignment dialog calls back once when it closes (or could not be made); a
      // successful alignment refreshes the home data and then the header's present-box badge.
      case Overlay::QXAlignment: return static_cast<void>(Lumeva::QXAlignmentDialog::OpenDialog(PresentBoxBadge(), onClosed));
    }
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
  bool IsViewedAlbumDownloadNotice() const override { return Tarsk::MngSaveData::DialogSaveData().IsViewedAlbumDownloadNotice(); }
  void SaveViewedAlbumDownloadNotice() override {
    auto& dialog = Tarsk::MngSaveData::DialogSaveData();
    dialog.IsViewedAlbumDownloadNotice(true);
    if (!dialog.Save()) Engine::Log::Warning("lumeva: the dialog save data was not written (album notice)");
  }
  bool IsQXAlignment() const override { return Tarsk::MngUserData::IsQXAlignment(); }
  bool IsSocialLogined() const override { return Tarsk::SocialApi::IsLogined(); }
  void SocialSignIn(System::Action<int> onResult) override {
    Tarsk::SocialApi::SignIn(System::Action<Tarsk::SocialApi::Status, const std::string&>(
        [onResult](Tarsk::SocialApi::Status status, const std::string&) { onResult.Call(static_cast<int>(status)); }));
  }
  void SaveSocialLoginEnable(bool value) override { Tarsk::MngSaveData::OptionSaveData().SaveIsSocialLogiEnable(value); }
  // The achievement set loaded, the tutorial and rank achievements reported, then the games
  // service's own screen; nothing shows when the set does not load.
  void ShowAchievements() override {
    Tarsk::Achievement::Init(System::Action<bool>([](bool loaded) {
      if (!loaded) return Engine::Log::Message("lumeva: the achievements did not load; none are shown");
      Tarsk::Achievement::CheckAchievementTutorial(Tarsk::TutorialController::IsTutorialDone(), System::Action<>([] {
        const std::int32_t rank = Tarsk::MngUserData::Rank();
        Tarsk::Achievement::CheckAchievementRank(rank < 0 ? 0u : static_cast<std::uint32_t>(rank),
                                                 System::Action<>([] { Tarsk::SocialApi::OpenAchievements(); }));
      }));
    }));
  }
};

}  // namespace

bool PressHeaderBackButton() { return Tarsk::MainHeader::TryBackButton(); }

void InstallMainShellServices() { Tarsk::ShellPorts::SetServices(std::make_shared<ClientShellServices>()); }
bool IsMainShellServicesInstalled() { return Tarsk::ShellPorts::IsServicesInstalled(); }
bool IsMainShellStateInstalled() { return Tarsk::ShellPorts::IsStateInstalled(); }

}  // namespace App
