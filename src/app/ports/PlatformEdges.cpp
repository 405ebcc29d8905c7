#include "app/ports/PlatformEdges.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "mirqgamelib/social/SocialKit.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/platform/attribution/AttributionManager.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/mgl/Requests.h"
#include "lumeva/profile/ShareManager.h"
#include "lumeva/event/LocationInformation.h"
#include "lumeva/storereview/StoreReview.h"
#include "tarsk/platform/InstallDesktop.h"
#include "lumeva/shop/GemShopPort.h"
#include "lumeva/shop/purchase/PurchaseDialogPort.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/platform/ngword/NgWord.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/platform/orrin/OrrinLib.h"

namespace App {
namespace {

namespace Kit = MirqGameLib::SocialKit;

// The platform library's sign-in through the social login kit.
class KitSignIn final : public Tarsk::MGL::ISocialKit {
 public:
  void Init() override { Kit::SocialKit::Init(); }
  void Login(Tarsk::MGL::SocialPlatform platform, System::Action<const Tarsk::MGL::SocialUserAccount&> onSuccess,
             System::Action<std::int32_t, const std::string&> onFailure) override {
    Kit::SocialKit::Login(
        static_cast<Kit::Platform>(platform),
        Kit::SocialKitReceiver::SuccessAction([onSuccess](const Kit::SocialUserAccount& account) {
          onSuccess.Call(Tarsk::MGL::SocialUserAccount{account.userID.value_or(std::string()),
                                                        account.accessToken.value_or(std::string())});
        }),
        Kit::SocialKitReceiver::FailureAction(
            [onFailure](std::int32_t code, const std::optional<std::string>& message) {
              onFailure.Call(code, message.value_or(std::string()));
            }));
  }
  void Logout(Tarsk::MGL::SocialPlatform platform) override {
    Kit::SocialKit::Logout(static_cast<Kit::Platform>(platform));
  }
};

// The forbidden-word check through the platform facade's keyword filter.
class FacadeKeywordFilter final : public Tarsk::INgWordFacade {
 public:
  void SendGeteNGWordList(System::Action<> onSuccess, System::Action<> onError) override {
    Tarsk::MngMGLData::SendGeteNGWordList(std::move(onSuccess), std::move(onError));
  }
  void SendNgWord(const std::string& text, System::Action<Tarsk::KeywordFilterResult> onComplete,
                  System::Action<> onError) override {
    Tarsk::MngMGLData::SendNgWord(
        text,
        System::Action<MirqGameLib::KeywordFilter::Result>([onComplete](MirqGameLib::KeywordFilter::Result result) {
          onComplete.Call(static_cast<Tarsk::KeywordFilterResult>(result));
        }),
        std::move(onError));
  }
};

// The first-charge event counts the player's transactions through the platform facade.
class FacadePaymentLog final : public Tarsk::IPaymentLogPort {
 public:
  void QueryPaymentLog(int length, int page, System::Action<int> onSuccess, System::Action<> onError) override {
    Tarsk::MngMGLData::SendGetPaymentLog(
        length, page, System::Action<const MirqGameLib::TransactionHistory&>([onSuccess](const MirqGameLib::TransactionHistory& log) {
          const auto& list = log.getTransactions();
          onSuccess.Call(list ? static_cast<int>(list->size()) : 0);
        }),
        std::move(onError));
  }
};

// The login steps' platform calls through the platform facade.
class FacadeLoginPlatform final : public Tarsk::Login::ILoginPlatform {
 public:
  bool IsUseMGL() const override { return Tarsk::MngMGLData::IsUseMGL(); }
  void CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<> onError) override {
    Tarsk::MngMGLData::CheckDeviceChanged(std::move(onCompleted), std::move(onError));
  }
  void SendAuthPayment(System::Action<> onCompleted, System::Action<> onMigratedDeviceError, System::Action<> onError) override {
    Tarsk::MngMGLData::SendAuthPayment(std::move(onCompleted), std::move(onMigratedDeviceError), std::move(onError));
  }
  std::string GetUUID() const override { return Tarsk::MngMGLData::GetUUID(); }
  void SendGetUserId(System::Action<const std::string&> onCompleted, System::Action<> onTimeout, System::Action<> onError) override {
    Tarsk::MngMGLData::SendGetUserId(
        System::Action<const Tarsk::ReceiveMGLGetUserIdR&>(
            [onCompleted](const Tarsk::ReceiveMGLGetUserIdR& answer) { onCompleted.Call(answer.user_id); }),
        std::move(onTimeout), std::move(onError));
  }
  void DeleteUserData(System::Action<bool> onComplete) override { Tarsk::MngMGLData::DeleteUserData(std::move(onComplete)); }
};

}  // namespace

void InstallPlatformEdges(std::optional<std::pair<float, float>> desktopPosition) {
  // The desktop form's balance is the server's gem record, so that a balance refresh (the
  // login bonus's end, the shop) keeps the gems the server gave rather than zeroing them.
  Tarsk::Platform::InstallDesktop([]() -> std::optional<MirqGameLib::DesktopGameLib::Gems> {
    const std::int64_t total = Tarsk::MngCurrencyData::TotalGemAmount(), charge = Tarsk::MngCurrencyData::ChargeGemAmount(),
                       free = Tarsk::MngCurrencyData::FreeGemAmount();
    if (total < 0 && charge < 0 && free < 0) return std::nullopt;  // no record yet
    return MirqGameLib::DesktopGameLib::Gems{total, charge, free};
  });
  // The purchase chain buys through the paid-currency logic (lock, refresh, one-time flags).
  Lumeva::GemShopPort::Install();
  // Its dialogs: the age and purchase confirmations, text dialogs and short messages.
  Lumeva::PurchaseDialogPort::Install();
  Tarsk::MGL::SocialKitPort::Set(std::make_shared<KitSignIn>());
  Tarsk::MGL::AttributionPort::SetPaymentTrackEvent(System::Action<double, const std::string&>(
      [](double price, const std::string& currency) { Tarsk::AttributionTrackEventUtils::PaymentTrackEvent(price, currency); }));
  Tarsk::AttributionTrackEventUtils::SetPaymentLogPort(std::make_shared<FacadePaymentLog>());
  Tarsk::NgWord::SetFacade(std::make_shared<FacadeKeywordFilter>());
  Tarsk::NgWord::SetUseMGL([] { return Tarsk::MngMGLData::IsUseMGL(); });
  Tarsk::Login::LoginPlatform::Install(std::make_shared<FacadeLoginPlatform>());
  Tarsk::Login::LoginServices::InstallAnalyticsUserId(
      System::Action<std::uint64_t>([](std::uint64_t userId) { Tarsk::AnalyticsManager::SetUserId(userId); }));
  Tarsk::Login::LoginServices::InstallAttribution(System::Action<bool>([](bool) { Tarsk::AttributionManager::Init(); }));
  // The requests' crash-reporter header carries the analytics installation id once it is known.
  Tarsk::Network::ClientInfoPort::SetInstallIdSource(&Tarsk::AnalyticsManager::InstallId);
  Tarsk::Network::ClientInfoPort::SetPaymentSource([] { return Tarsk::MngMGLData::IsEnablePayment(); });
  Tarsk::TarskInfo::SetVersionCodeSource(&OrrinLib::ApplicationInfo::VersionCode);
  // The desktop has no store to rate the game in: its form logs the request.
  Lumeva::StoreReview::InstallDesktop();
  // Nor a share sheet: its form keeps the picture in the user's picture folder and logs.
  Lumeva::ShareManager::InstallDesktop();
  // Nor a location sensor: its form gives the position of the launch settings; without one a
  // check-in ends as location use not allowed.
  Lumeva::LocationInformation::LocationPort::Install(std::make_shared<Lumeva::LocationInformation::DesktopLocationService>(desktopPosition));
}

}  // namespace App
