#include "app/ports/ManagerEdges.h"

#include "lumeva/tutorial/TutorialController.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/shop/GemShopController.h"
#include "mirqgamelib/social/Providers.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMovieData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/GachaData.h"
#include "tarsk/data/model/ShopSaveDataPort.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/platform/attribution/AttributionManager.h"
#include "tarsk/platform/games/Achievement.h"
#include "tarsk/platform/games/SocialApi.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/battery/BatteryQuantityCheckWindow.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/home/HomeCardSource.h"
#include "tarsk/ui/nodes/NodePorts.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace App {
namespace {

// The shell's values as the managers hold them; gems, coins and items through the held amounts.
class ManagerShellState final : public Tarsk::IShellState {
 public:
  bool IsTutorialDoing() const override { return Tarsk::TutorialController::IsTutorialDoing(); }
  const Tarsk::UserData* User() const override { return &Tarsk::MngUserData::UserData(); }
  int Stamina() const override { return Tarsk::MngStaminaData::Stamina(); }
  int MaxStamina() const override { return Tarsk::MngStaminaData::MaxStamina(); }
  // The player's free gems as the gem record holds them (not the total less the paid part).
  std::int64_t FreeGemAmount() const override { return Tarsk::MngCurrencyData::FreeGemAmount(); }
  std::vector<std::uint32_t> AvailableGachaLotteryIds() const override {
    std::vector<std::uint32_t> ids;
    for (const auto& offer : Tarsk::MngGachaData::AvailableList()) ids.push_back(offer->MasterLotteryId());
    return ids;
  }
  bool IsGachaRunnable(std::uint32_t lotteryId) const override { return Tarsk::MngGachaData::IsRunnable(lotteryId); }
  bool DailyGachaIsPossible() const override { return Tarsk::MngGachaData::DailyGachaIsPossible(); }
  // An event in session that the player has not confirmed yet, or has not opened for a day or
  // more (or never).
  bool HasEventBadge() const override {
    const auto& seen = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedEventIDList();
    const auto& visits = Tarsk::MngSaveData::EventSaveData();
    for (const auto& e : Tarsk::MngEventData::FindInSessionEventDataCollection())
      if (std::find(seen.begin(), seen.end(), e->EventId()) == seen.end() || visits.IsOneDayOrMore(e->EventId())) return true;
    return false;
  }
  // A shop the shop screen offers as a banner that the player has not looked at yet.
  bool HasShopBadge() const override {
    const auto& seen = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedShopIDList();
    for (const auto& shop : Lumeva::GemShopController::CreateShopBannerList())
      if (std::find(seen.begin(), seen.end(), shop->Id()) == seen.end()) return true;
    return false;
  }
  void DropRemovedConfirmedShops() override {
    auto& save = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData();
    auto& seen = save.ConfirmedShopIDList();
    const auto removed =
        std::remove_if(seen.begin(), seen.end(), [](std::uint32_t id) { return !Tarsk::BillingShopMstTable::Get(id); });
    // The footer asks at every badge update: the file is written only when an id went.
    if (removed == seen.end()) return;
    seen.erase(removed, seen.end());
    if (!save.Save()) Engine::Log::Warning("footer: the seen shops were not saved");
  }
};

class ManagerHomeCards final : public Tarsk::IHomeCardSource {
 public:
  std::uint32_t FavoriteMasterCardId() const override { return Tarsk::MngUserData::FavoriteMasterCardId(); }
  bool IsShowFavoriteChara() const override { return Tarsk::MngSaveData::OptionSaveData().OptionData().IsShowFavoriteChara(); }
  std::vector<std::shared_ptr<Tarsk::CardData>> MainDeckCards() const override {
    return Tarsk::MngDeckData::GetMainCardDataListByDeckSlot(Tarsk::MngUserData::MainDeckSlot());
  }
  const std::vector<std::shared_ptr<Tarsk::CardData>>& OwnedCards() const override {
    return Tarsk::MngCardData::CardDataList().Vector();
  }
};

// The shop section's read marks as the shop lineups ask for them.
class SavedShopMarks final : public Tarsk::IShopSaveData {
 public:
  const std::unordered_set<std::uint32_t>& ReadMusicShopIdHash() const override {
    return Fill(m_Music, Tarsk::MngSaveData::ShopSaveData().ReadMusicShopIdHash);
  }
  const std::unordered_set<std::uint32_t>& ReadExchangeIdHash() const override {
    return Fill(m_Exchange, Tarsk::MngSaveData::ShopSaveData().ReadExchangeIdHash);
  }

 private:
  static const std::unordered_set<std::uint32_t>& Fill(std::unordered_set<std::uint32_t>& into,
                                                       const std::set<std::uint32_t>& from) {
    into.clear();
    into.insert(from.begin(), from.end());
    return into;
  }
  mutable std::unordered_set<std::uint32_t> m_Music;
  mutable std::unordered_set<std::uint32_t> m_Exchange;
};

void SaveOptions(const char* what) {
  if (!Tarsk::MngSaveData::OptionSaveData().Save())
    Engine::Log::Warning(std::string("lumeva: the option save data was not written (") + what + ")");
}

// The sound manager's volumes and latency estimate are the option record's, so what the
// options dialog stores is what every screen and the live play at.
class OptionSoundSaveData final : public Tarsk::Sound::ISoundSaveData {
 public:
  Volumes GetVolumes() override {
    const auto& o = Tarsk::MngSaveData::OptionSaveData().OptionData();
    Volumes v;
    v.bgm = o.BgmVolume();
    v.voice = o.VoiceVolume();
    v.se = o.SeVolume();
    v.liveSe = o.LiveSEVolume();
    v.liveTapSe = o.LiveTapSEVolume();
    v.forceBgmOff = o.ForceBgmOffFlag();
    v.liveBgm = o.LiveMusicVolume();
    v.liveVoice = o.LiveVoiceVolume();
    return v;
  }
  std::uint32_t GetEstimatedLatency() override { return Tarsk::MngSaveData::OptionSaveData().EstimatedLatency(); }
  void SaveEstimatedLatency(std::uint32_t ms) override {
    Tarsk::MngSaveData::OptionSaveData().EstimatedLatency(ms);
    SaveOptions("latency estimate");
  }
};

Lumeva::LiveOptions StoredLiveOptions() {
  const auto& o = Tarsk::MngSaveData::OptionSaveData().OptionData();
  Lumeva::LiveOptions options;
  options.rhythmIconSpeedNormal = o.RhythmIconSpeedNormal();
  options.rhythmIconSpeedHard = o.RhythmIconSpeedHard();
  options.rhythmIconSpeedExpart = o.RhythmIconSpeedExpart();
  options.rhythmIconSpeedMaster = o.RhythmIconSpeedMaster();
  options.tapTimingLeft = o.TapTimingLeft();
  options.tapTimingCenter = o.TapTimingCenter();
  options.tapTimingRight = o.TapTimingRight();
  options.iconAttenuationType = o.IconAttenuationType();
  return options;
}

bool s_StateInstalled = false;

// The managers' held amounts with the chat stamps the chat state holds (by file name).
class ClientHeldAmounts final : public Tarsk::ManagerHeldAmounts {
 public:
  bool HasChatStamp(std::string_view filename) const override {
    return Lumeva::Chat::MngChatData::IsAcquiredStamp(std::string(filename));
  }
};

// Free functions, so that a second bridge finds and replaces the first (same identity).
void RaiseUserUpdated() { Tarsk::ShellEvents::UserUpdated().Call(); }
void RaiseStaminaUpdated() { Tarsk::ShellEvents::StaminaUpdated().Call(); }
void RaiseGemUpdated() { Tarsk::ShellEvents::GemUpdated().Call(); }
void RaisePointUpdated() { Tarsk::ShellEvents::PointUpdated().Call(); }
void RaiseFriendListUpdated() { Tarsk::ShellEvents::FriendListUpdated().Call(); }

void Bridge(Tarsk::ManagerUpdateEvent& from, void (*raise)()) {
  const System::Action<> handler(raise);
  from -= handler;
  from += handler;
}

}  // namespace

void InstallManagerEdges() {
  // Every manager is constructed here, in the reset order, before anything else reaches one:
  // that is also the order in which their handlers of one protocol event run.
  Tarsk::MngLoginData::Init();
  Tarsk::ManagerPorts::Install();
  Tarsk::HeldAmounts::Set(std::make_shared<const ClientHeldAmounts>());
  Tarsk::MngMovieData::SetLoginStateSource(System::Func<bool>(&Tarsk::MngLoginData::IsLogin));
  Tarsk::NodeStatePort::SetLiveLookup(System::Func<std::shared_ptr<const Tarsk::LiveData>, std::uint32_t>(
      [](std::uint32_t liveId) -> std::shared_ptr<const Tarsk::LiveData> { return Tarsk::MngLiveData::GetLiveData(liveId); }));
  Tarsk::NodeStatePort::SetEventLookup(System::Func<std::shared_ptr<const Tarsk::EventData>, std::uint32_t>(
      [](std::uint32_t eventId) -> std::shared_ptr<const Tarsk::EventData> { return Tarsk::MngEventData::GetEventData(eventId); }));
  Tarsk::ShellPorts::SetState(std::make_shared<ManagerShellState>());
  s_StateInstalled = true;
  Tarsk::HomeCardSource::Set(std::make_shared<ManagerHomeCards>());
  BridgeShellEvents();
  const System::Action<> bridgeAgain(&BridgeShellEvents);
  Tarsk::MngLoginData::OnInitialized() -= bridgeAgain;
  Tarsk::MngLoginData::OnInitialized() += bridgeAgain;

  // Marks and switches the screens keep in the local save.
  Tarsk::ShopSaveDataPort::Set(std::make_shared<const SavedShopMarks>());
  Tarsk::BatteryQuantityCheckWindow::SetOptionStore(System::Action<std::int64_t>([](std::int64_t shownAt) {
    Tarsk::MngSaveData::OptionSaveData().OptionData().ShowRemainingBatteryTime(shownAt);
    SaveOptions("battery check");
  }));
  Tarsk::BluetoothNotificationDialog::SetOptionSaver(System::Action<>([] { SaveOptions("Bluetooth notice"); }));
  // Volumes and the live's note speeds and tap timings come from the option record.
  Tarsk::SoundManager::SetSaveData(std::make_shared<OptionSoundSaveData>());
  Lumeva::LiveUtils::SetOptionSource(System::Func<Lumeva::LiveOptions>(&StoredLiveOptions));
  // A live's TITLE condition reads the player's current title.
  Lumeva::LiveUtils::SetCurrentTitleSource(System::Func<std::uint32_t>([] { return Tarsk::MngUserData::TitleId(); }));

  // Platform services behind the managers and screens, in their desktop forms.
  MirqGameLib::SocialKit::InstallDesktop();
  Tarsk::InstallDesktopGamesService();
  Tarsk::InstallDesktopAttribution();
  Tarsk::MngUserData::SetAchievementRankReporter(Tarsk::MngUserData::RankReporter([](std::int32_t rank) {
    Tarsk::Achievement::CheckAchievementRank(rank < 0 ? 0u : static_cast<std::uint32_t>(rank), System::Action<>());
  }));
  Tarsk::MoviePlayer::SetAnalysisReporter(
      [](std::uint32_t movieId) { Tarsk::MngMovieData::SendAnalysisMovie(movieId, System::Action<>()); });
  Tarsk::MissionNoticeRoute::SetAutoNoticeQueue(Tarsk::MissionNoticeRoute::Routine(
      [](const std::vector<std::uint32_t>& ids) { Tarsk::NoticeManager::RegistAutoNoticeQueue(ids); }));
}

void BridgeShellEvents() {
  Bridge(Tarsk::MngUserData::OnUpdateUserData(), &RaiseUserUpdated);
  Bridge(Tarsk::MngStaminaData::OnUpdateStaminaData(), &RaiseStaminaUpdated);
  Bridge(Tarsk::MngCurrencyData::OnUpdateGemData(), &RaiseGemUpdated);
  Bridge(Tarsk::MngCurrencyData::OnUpdatePointData(), &RaisePointUpdated);
  Bridge(Tarsk::MngFriendData::OnFriendDataListUpdate(), &RaiseFriendListUpdated);
}

bool IsManagerShellStateInstalled() { return s_StateInstalled; }

}  // namespace App
