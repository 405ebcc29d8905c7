#include "app/ports/ClientPorts.h"

#include <algorithm>

#include "app/ports/ManagerEdges.h"
#include "app/ports/MissionEdges.h"
#include "app/ports/PlatformEdges.h"
#include "app/ports/TitleEdges.h"
#include "app/ports/ShellEdges.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Player.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loginnotice/LoginNotice.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/movie/libav/LibavMovieDecoder.h"
#include "engine/platform/DeviceScreen.h"
#include "engine/platform/ExternalBrowser.h"
#include "system/Statics.h"
#include "lumeva/friend/FriendRefineSave.h"
#include "lumeva/event/LocationInformation.h"
#include "lumeva/musicselect/LiveSelectSceneUtility.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "lumeva/musicselect/MusicSelectUtil.h"
#include "lumeva/live/scene/LiveScene.h"
#include "tarsk/scene/SceneController.h"
#include "lumeva/boot/CoreSystemScene.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/boot/ResetScene.h"
#include "lumeva/profile/ShareManager.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/storereview/StoreReview.h"
#include "lumeva/title/TitleFlows.h"
#include "lumeva/loading/LoadingScene.h"
#include "lumeva/options/OptionValueSettings.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/adventure/AdventureScene.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "tarsk/data/managers/TutorialState.h"
#include "lumeva/title/TitleMenuDialog.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/data/model/DeckNamePort.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/ShopBuyPort.h"
#include "tarsk/data/model/ShopSaveDataPort.h"
#include "tarsk/data/model/StoryDataPort.h"
#include "tarsk/data/model/UserRankPort.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/platform/InstallDesktop.h"
#include "lumeva/gacha/PickupMemberDialog.h"
#include "lumeva/gacha/reveal/CardRevealReplay.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/sound/AudioRoutePlugins.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/ui/battery/BatteryQuantityCheckWindow.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/ui/webview/ClientIdentity.h"
#include "tarsk/ui/home/HomeCardSource.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/HomeScene.h"
#include "lumeva/multi/screens/ManagerRoomAccess.h"
#include "lumeva/multi/screens/StampDialog.h"
#include "lumeva/chat/data/MngChatData.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/ui/nodes/NodePorts.h"
#include "tarsk/ui/anim/WipePorts.h"
#include "lumeva/comic/view/ComicContent.h"
#include "tarsk/ui/title/TitleScreenUiPartsLayout.h"
#include "tarsk/download/DownloadConfirm.h"
#include "tarsk/platform/orrin/OrrinLib.h"

namespace App {

namespace {

// The scene stack's sounds through the sound manager.
class ClientScenesSound final : public Tarsk::ISoundPort {
 public:
  void PlaySe(const std::string& soundKey) override { Tarsk::SoundManager::PlaySe(soundKey); }
  void ReleaseUnusedAll() override { Tarsk::SoundManager::ReleaseUnusedAll(); }
};

// The desktop keeps its window as the player sets it: what the game asks of the device's
// screen is logged once per change.
class DesktopDeviceScreen final : public Engine::IDeviceScreenPort {
 public:
  void ApplySleepTimeout(int timeout) override {
    if (timeout == m_SleepTimeout) return;
    m_SleepTimeout = timeout;
    const std::string asked = timeout == Engine::SleepTimeout::NeverSleep      ? "never sleep"
                              : timeout == Engine::SleepTimeout::SystemSetting ? "the system's setting"
                                                                               : std::to_string(timeout) + " s";
    Engine::Log::Message("lumeva: screen sleep asked: " + asked + " (the desktop keeps its own)");
  }
  void ApplyOrientation(Engine::ScreenOrientation orientation) override {
    if (orientation == m_Orientation) return;
    m_Orientation = orientation;
    Engine::Log::Message("lumeva: screen orientation " + std::to_string(static_cast<int>(orientation)) +
                         " asked (the desktop window does not rotate)");
  }

 private:
  int m_SleepTimeout = Engine::SleepTimeout::SystemSetting;
  Engine::ScreenOrientation m_Orientation = Engine::ScreenOrientation::AutoRotation;
};

Tarsk::TitleScreenUiPartsLayout::ServicePeriod ServicePeriod() {
  using P = Tarsk::TitleScreenUiPartsLayout::ServicePeriod;
  if (Lumeva::LumevaGameUtil::IsPaybackPeriod()) return P::Payback;
  if (Lumeva::LumevaGameUtil::IsEndPayback()) return P::EndPayback;
  return P::Normal;
}

}  // namespace

void ClientPorts::Install(std::optional<std::pair<float, float>> desktopPosition) {
  // The movie decoder (libav) for the movie players.
  Engine::Movie::InstallLibavMovieDecoder();
  // Shell utilities and the transport's edges.
  InstallShellUtilitiesPort();
  Tarsk::SystemDialog::InstallTransportPort();
  Tarsk::Network::ApplicationPorts::SetResetApplication(System::Action<>(&Tarsk::TarskUtils::ResetApplication));
  Tarsk::Network::ApplicationPorts::SetOpenURL(
      System::Action<const std::string&>([](const std::string& url) { Engine::ExternalBrowser::OpenURL(url); }));
  // The build's facts in the request headers, and every answer's server time through the
  // game-time manager (the game clock and the user section's last access).
  {
    Tarsk::Network::ClientInfo info = Tarsk::Network::ClientInfoPort::Get();
    info.ClientVersion = Tarsk::TarskInfo::ClinetVersion();
    info.Platform = Tarsk::TarskInfo::Platform();
    info.AssetVersion = Tarsk::TarskInfo::AssetVersion();
    info.Environment = Tarsk::TarskInfo::Environment();
    Tarsk::Network::ClientInfoPort::Set(std::move(info));
  }
  // Relative page addresses join the API root, and the pages learn who the player is and
  // where the inquiry pages are, from the server configuration the start-up chose and the
  // saved user section, read when a page or the title asks.
  Tarsk::UrlMstTable::SetApiRootSource(System::Func<std::string>([] { return Tarsk::MngLoginData::ServerConfig().Api(); }));
  Tarsk::ClientIdentity::SetSource(System::Func<Tarsk::ClientIdentity>([] {
    Tarsk::ClientIdentity identity = Tarsk::ClientIdentity::FromPlatform();
    const auto& user = Tarsk::MngSaveData::UserSaveData();
    identity.UserId = user.UserID();
    identity.UserName = user.UserName();
    const auto& config = Tarsk::MngLoginData::ServerConfig();
    identity.ApiBase = config.Api();
    identity.InquiryBase = config.Inquiry();
    return identity;
  }));
  Tarsk::Network::ApplicationPorts::SetOnRecvGameTimeData(System::Action<std::int64_t>(&Tarsk::MngGameTimeData::OnRecvGameTimeData));
  // Downloads check the free space of the data partition as the utility plug-in measures it.
  Tarsk::DownloadConfirm::SetFreeSpaceSource(&OrrinLib::Storage::GetStorageFreeSpace);
  // The stamina recovery overlay goes with the main UI.
  Lumeva::MainUIScene::SetOverlayRemoval(System::Action<>(&Lumeva::StaminaChargeScene::Destroy));
  // Every reset goes through the reset scene to the title.
  Lumeva::ResetScene::Register();
  Lumeva::ResetScene::InstallResetRoutine();
  // The guide overlay outlives scene changes but not a reset.
  Tarsk::TarskUtils::SetResetApplicationRoutine(System::Action<>([] {
    Tarsk::Navigation::Destroy();
    // The next story after the title reads the script list of the assets then in place.
    Lumeva::AdventureScene::Release();
    // Announcements and guides waiting for the home screen do not outlive a reset.
    Tarsk::LoginNotice::Init();
    Lumeva::ResetScene::ResetApplication();
  }));
  // The tutorial's reset at every login, its state for the gacha offers and the user
  // re-creation check of the login.
  Tarsk::TutorialController::Install();
  // The tutorial's story scenes play in the adventure scene.
  Lumeva::AdventureScene::InstallTutorialStory();
  // The groups music selection shows, for the live save data's group filter.
  Lumeva::MusicSelectUtil::Install();
  // A first start's option values come from the resources' option defaults asset.
  Lumeva::OptionValueSettings::InstallDefaultSettings();
  // The selection screens a retire from the live goes to.
  // Each live of the player draws its skills from a seed of its own.
  Lumeva::LiveScene::SetSkillSeed(std::nullopt);
  Lumeva::LiveScene::InstallPorts(Lumeva::LiveScene::RetireRoute([](const Lumeva::LiveScene::RetireDestination& to) {
    using Kind = Lumeva::LiveScene::RetireDestination::Kind;
    if (to.kind == Kind::FreeLiveSelect) return Tarsk::LiveSelectSceneUtility::SelectFreeLiveNoCheck(0, Tarsk::LIVE_LEVEL::NONE, false);
    const auto input = to.eventId != 0 ? Lumeva::MusicSelectScene::CreateEventLiveInputData(to.liveType, to.eventId, to.liveId,
                                                                                           Tarsk::LIVE_LEVEL::NONE, false,
                                                                                           Tarsk::LIVE_MODE::FREE, 0)
                                       : Lumeva::MusicSelectScene::CreateInputData(to.liveType, to.liveId, Tarsk::LIVE_LEVEL::NONE,
                                                                                   false, Tarsk::LIVE_MODE::FREE, 0);
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MusicSelectScene, input);
  }));
  // The multiplayer interruption dialog, which ends on the home scene.
  Lumeva::MultiPlayManager::InstallPorts();
  // No multiplayer connection outlives the error dialog or a return to the home screen.
  Lumeva::CoreSystemScene::SetOnErrorDialog(System::Action<>(&Lumeva::MultiPlayManager::EndOnErrorDialog));
  Lumeva::HomeScene::SetOnLoad(System::Action<>([] { Lumeva::MultiPlayManager::Disconnect(Lumeva::MultiPlayManager::DisconnectType::Self); }));
  // The main shell's services and the scene stack's sounds.
  InstallMainShellServices();
  Tarsk::ScenePorts::SetSound(std::make_shared<ClientScenesSound>());
  // Where the sound goes, for the live and the options (a route change pauses a live).
  Tarsk::AudioRoutePlugins::InstallDesktop();
  // The login notices and login bonuses shown between screens.
  Tarsk::ScenePorts::SetLoginNotice(Tarsk::LoginNotice::CreateSceneCheck());
  // The service phase for the nodes and the title screen.
  Tarsk::NodeStatePort::SetIsGameClosedSource(System::Func<bool>(&Lumeva::LumevaGameUtil::IsGameClosed));
  // The wipe passes straight through after the service end; its cover shows a comic.
  Lumeva::WipePorts::SetIsGameClosedSource(System::Func<bool>(&Lumeva::LumevaGameUtil::IsGameClosed));
  Lumeva::WipePorts::SetComicSetup(Lumeva::WipePorts::ComicSetup(&Lumeva::ComicContent::SetupWipePanel));
  Tarsk::TitleScreenUiPartsLayout::SetServicePeriodSource(System::Func<Tarsk::TitleScreenUiPartsLayout::ServicePeriod>(&ServicePeriod));
  // The player's start time (kept by the user manager as the server pushes it) for the offers.
  Tarsk::OfferStatePort::SetStartTimeSource(Tarsk::OfferStatePort::StartTimeSource(&Tarsk::TarskUtils::UserStartTime));
  // Platform edges the desktop lacks.
  Engine::DeviceScreen::SetPort(std::make_shared<DesktopDeviceScreen>());
  // The game-state managers behind the data model, the nodes, the shell and the home screen.
  InstallManagerEdges();
  // The screens a mission's challenge button leads to.
  InstallMissionEdges();
  // A tap on a reward icon (missions, bingo, item list) shows the reward in detail, worded as
  // one that can be acquired.
  Tarsk::RewardDetailPort::SetOpener(System::Action<Tarsk::REWARD_TYPE, std::uint32_t, std::int32_t>(
      [](Tarsk::REWARD_TYPE type, std::uint32_t value, std::int32_t amount) {
        Lumeva::RewardDetailDialog::Open(type, Lumeva::RewardDetailDialog::RewardTextType::CanBeAcquired, value, amount, 0, nullptr);
      }));
  // The platform library's desktop form, and the desktop's location at the stated position.
  InstallPlatformEdges(desktopPosition);
  // The title screen's login flows and menu.
  InstallTitleEdges();
  // Every full home record fills the home presets.
  Lumeva::HomePresetManager::InstallHomeRecordLoad();
  // The multiplayer screens reach the room service through the multiplayer manager.
  Lumeva::Multi::ManagerRoomAccess::Install();
  // The stamp picker of the multiplayer screens offers the stamps the chat manager holds.
  Lumeva::StampDialog::SetOwnedStampSource(System::Func<std::vector<std::string>>([] {
    std::vector<std::string> names;
    for (const auto& row : Tarsk::ChatStampMstTable::Items())
      if (Lumeva::Chat::MngChatData::IsAcquiredStamp(row->Filename()) &&
          std::find(names.begin(), names.end(), row->Filename()) == names.end())
        names.push_back(row->Filename());
    return names;
  }));
  // The friend list's refine settings in the friend save section.
  Lumeva::FriendRefineSave::Install();
  // The card detail's replay of a card's gacha reveal.
  Lumeva::Scenes::Gacha::InstallCardRevealReplay();
  // A card reward's detail: the gacha's pickup member card view.
  Lumeva::Scenes::Gacha::InstallRewardCardViewer();
  // The controls' and dialogs' sound effects through the sound manager.
  Tarsk::UiSound::SetPlayer(Tarsk::UiSound::Player([](const std::string& key) { Tarsk::SoundManager::PlaySe(key); }));
}

std::vector<PortEntry> ClientPorts::Table() {
  using Tarsk::Network::ApplicationPorts;
  const std::string client = kClient;
  return {
      {"shell utilities (back button, confirm, quit, unload)", client, &IsShellUtilitiesPortInstalled},
      {"transport system dialog", client, [] { return Tarsk::Network::SystemDialog::Get() != nullptr; }},
      {"transport reset", client, &ApplicationPorts::IsResetApplicationInstalled},
      {"transport store link", client, &ApplicationPorts::IsOpenURLInstalled},
      {"application reset routine", client, &Tarsk::TarskUtils::HasResetApplicationRoutine},
      {"main shell services", client, &IsMainShellServicesInstalled},
      {"scene stack sound", client, &Tarsk::ScenePorts::IsSoundInstalled},
      {"audio route plug-in", client, &Tarsk::AudioRoutePlugins::IsInstalled},
      {"nodes' service-end check", client, &Tarsk::NodeStatePort::IsGameClosedSourceInstalled},
      {"wipe's service-end check", client, &Lumeva::WipePorts::IsGameClosedSourceInstalled},
      {"wipe cover's comic panel", client, &Lumeva::WipePorts::IsComicSetupInstalled},
      {"title screen service period", client, &Tarsk::TitleScreenUiPartsLayout::IsServicePeriodSourceInstalled},
      {"offers' start time", client, &Tarsk::OfferStatePort::IsStartTimeSourceInstalled},
      {"device screen", client, &Engine::DeviceScreen::IsPortInstalled},
      {"movie analysis", client, &Tarsk::MoviePlayer::IsAnalysisReporterInstalled},
      {"movie decoder", client, &Engine::Movie::MovieDecoder::IsInstalled},
      {"platform library", client, &Tarsk::Platform::IsDesktopInstalled},
      {"store review prompt", client, &Lumeva::StoreReview::IsInstalled},
      {"share sheet", client, &Lumeva::ShareManager::IsInstalled},
      {"device location service", client, &Lumeva::LocationInformation::LocationPort::IsInstalled},
      {"title screen login flows", client, &Lumeva::TitleFlows::IsInstalled},
      {"title menu services", client, [] { return Lumeva::TitleMenuPorts::Get() != nullptr; }},
      {"friend refine save data", client, &Lumeva::FriendRefineSave::IsInstalled},
      {"card detail's gacha reveal replay", client, [] { return Lumeva::CardRevealReplay::Player() != nullptr; }},
      {"reward detail's card viewer", client, &Lumeva::RewardDetailDialog::HasCardViewer},
      {"tutorial state", client, &Tarsk::TutorialState::IsInstalled},
      {"loading gauge's tutorial progress", client, &Lumeva::LoadingProgressUI::IsTutorialProgressSourceInstalled},
      {"controls' sound effects", client, &Tarsk::UiSound::HasPlayer},
      {"music selection's shown groups", client, &Lumeva::MusicSelectUtil::IsInstalled},
      {"first start's option values", client, &Tarsk::Data::SaveData::OptionSaveData::HasDefaultOptionData},
      {"live's retire route", client, &Lumeva::LiveScene::IsRetireRouteInstalled},
      {"multiplayer interruption dialog", client, &Lumeva::MultiPlayManager::IsDisconnectDialogInstalled},
      {"multiplayer end on the error dialog", client, &Lumeva::CoreSystemScene::HasOnErrorDialog},
      {"multiplayer end on the home screen", client, &Lumeva::HomeScene::HasOnLoad},
      {"loading screen tutorial start", client, &Lumeva::LoadingScene::IsTutorialBeginInstalled},
      {"tutorial story scenes", client, &Tarsk::TutorialStory::IsInstalled},
      {"platform sign-in through the social kit", client, &Tarsk::MGL::SocialKitPort::IsInstalled},
      {"platform sales to attribution", client, &Tarsk::MGL::AttributionPort::IsInstalled},
      {"main shell game state", client, &IsMainShellStateInstalled},
      {"nodes' live lookup", client, &Tarsk::NodeStatePort::IsLiveLookupInstalled},
      {"nodes' event lookup", client, &Tarsk::NodeStatePort::IsEventLookupInstalled},
      {"home presets from the home record", client, &Tarsk::MngHomeData::IsHomePresetLoadInstalled},
      {"home card source", client, [] { return Tarsk::HomeCardSource::Get() != nullptr; }},
      {"held amounts", client, [] { return Tarsk::HeldAmounts::Get() != nullptr; }},
      {"UserRankPort", client, &Tarsk::UserRankPort::IsInstalled},
      {"ShopBuyPort", client, &Tarsk::ShopBuyPort::IsInstalled},
      {"MissionDataPort", client, &Tarsk::MissionDataPort::IsInstalled},
      {"LiveDataPort", client, &Tarsk::LiveDataPort::IsInstalled},
      {"EventDataPort", client, &Tarsk::EventDataPort::IsInstalled},
      {"StoryDataPort", client, &Tarsk::StoryDataPort::IsInstalled},
      {"DeckNamePort", client, &Tarsk::DeckNamePort::IsInstalled},
      {"stamina for the live utilities", client, &Tarsk::StaminaUtils::Settings::IsStaminaSourceInstalled},
      {"gacha mission notices", client, &Tarsk::MissionNoticeRoute::IsAutoNoticeQueueInstalled},
      {"ShopSaveDataPort", client, &Tarsk::ShopSaveDataPort::IsInstalled},
      {"MissionChallengePort", client, &Tarsk::MissionChallengePort::IsInstalled},
      {"mission-clear notices", "owned by the mission notice channel", &Tarsk::MissionNoticeRoute::IsMissionClearNoticeInstalled},
      {"battery check option store", client, &Tarsk::BatteryQuantityCheckWindow::IsOptionStoreInstalled},
      {"Bluetooth notice option saver", client, &Tarsk::BluetoothNotificationDialog::IsOptionSaverInstalled},
      {"birthday conditions", "set by the character master table when it loads", &Tarsk::DateConditionMstTable::IsBirthdaySourceInstalled},
      {"home background choice", "owned by the home screen", &Lumeva::CommonBgMovieScene::IsHomeBackgroundSourceInstalled},
      {"scene stack login-notice check", client, &Tarsk::ScenePorts::IsLoginNoticeInstalled},
      {"home background picture loader", "owned by the home screen", &Lumeva::CommonBgMovieScene::IsHomeBgLoaderInstalled},
      {"reward detail dialog", client, &Tarsk::RewardDetailPort::IsOpenerInstalled},
      {"server API root for addresses", client, &Tarsk::UrlMstTable::IsApiRootSourceInstalled},
      {"player identity for pages", client, &Tarsk::ClientIdentity::IsSourceInstalled},
      {"multiplayer screens' room access", client, [] { return Lumeva::Multi::MultiRoomAccess::Current() != nullptr; }},
      {"multiplayer stamps owned", client, &Lumeva::StampDialog::IsOwnedStampSourceInstalled},
      {"download free space", client, &Tarsk::DownloadConfirm::IsFreeSpaceSourceInstalled},
      {"analytics installation id in the headers", client, &Tarsk::Network::ClientInfoPort::IsInstallIdSourceInstalled},
      {"payment switch in the headers", client, &Tarsk::Network::ClientInfoPort::IsPaymentSourceInstalled},
      {"application version code", client, &Tarsk::TarskInfo::IsVersionCodeSourceInstalled},
      {"main UI's stamina overlay removal", client, &Lumeva::MainUIScene::IsOverlayRemovalInstalled},
  };
}

}  // namespace App
