/*
 * Holds the installed social kit and attribution callback in one shared state and routes calls to
 * them. Until something is installed, a fallback kit or a logged warning answers instead, so
 * callers need no check of their own.
 */
#include "tarsk/mgl/PlatformPorts.h"

#include "mirqgamelib/MGLLog.h"
#include "system/Statics.h"

namespace Tarsk::MGL {
namespace {

class MissingSocialKit final : public ISocialKit {
 public:
  void Init() override { MirqGameLib::MGLLog::Warning("The social login kit is not installed."); }
  void Login(SocialPlatform, System::Action<const SocialUserAccount&>,
             System::Action<std::int32_t, const std::string&> onFailure) override {
    // Answering through onFailure lets a sign-in request complete with an error instead of waiting
    // forever.
    onFailure.Call(0, "The social login kit is not installed.");
  }
  void Logout(SocialPlatform) override { MirqGameLib::MGLLog::Warning("The social login kit is not installed."); }
};

struct State {
  std::shared_ptr<ISocialKit> Kit;
  System::Action<double, const std::string&> Attribution;
};

// Built on first use, so static initialisers elsewhere can reach it in any order.
State& S() {
  static State state;
  return state;
}

System::StaticReset s_platformPortsReset([] { S() = State{}; });

}  // namespace

void SocialKitPort::Set(std::shared_ptr<ISocialKit> kit) { S().Kit = std::move(kit); }
bool SocialKitPort::IsInstalled() { return static_cast<bool>(S().Kit); }
// The reference does not keep the kit alive. Fetch it anew for each call, since Set may replace
// the kit.
ISocialKit& SocialKitPort::Get() {
  static MissingSocialKit missing;
  return S().Kit ? *S().Kit : missing;
}

void AttributionPort::SetPaymentTrackEvent(System::Action<double, const std::string&> report) {
  S().Attribution = std::move(report);
}
bool AttributionPort::IsInstalled() { return static_cast<bool>(S().Attribution); }
void AttributionPort::PaymentTrackEvent(double price, const std::string& currencyCode) {
  if (S().Attribution)
    S().Attribution.Invoke(price, currencyCode);
  else
    MirqGameLib::MGLLog::Warning("No attribution service is installed; a sale of " + currencyCode + " is not reported.");
}

}  // namespace Tarsk::MGL
