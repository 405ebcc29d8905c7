#pragma once
// The steps of the login flows. Each ends by calling its completion once with a
// TitleFlowResult; values pass between steps through the flow's context ("uuid", "xuid").
// Steps that wait on the network or a frame keep their state in a shared record, so a flow
// cancelled or dropped meanwhile is never called back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/login/FlowSystem.h"
#include "tarsk/login/TitleFlowResult.h"

namespace Tarsk::Login {

using TitleStep = FlowStep<TitleFlowResult>;
using TitleComplete = std::function<void(TitleFlowResult)>;

// --- Network, maintenance, server probe and asset hash ---

class CheckInternetReachabilityStep final : public TitleStep {
 public:
  // Calls onComplete once the device has a network; asks again in the retry dialog until it
  // has. After the refund period no network is what the offline client expects: it goes on.
  static void Check(System::Action<> onComplete);

 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// The maintenance file: {"opened_at", "closed_at", "message", "server"}; times as UTC clock
// times (unparsable: the epoch).
struct MaintenanceJson {
  std::string opened_at;
  std::string closed_at;
  std::string message;
  bool server = false;
  // Throws System::FormatException for a text that is no JSON object of that form.
  static MaintenanceJson Parse(const std::string& text);
  // Inside the window, both ends included, unless the server flag says otherwise.
  bool IsMaintenance(const Fenlow::GameTime& now) const;
};

class MaintenanceCheckStep final : public TitleStep {
 public:
  static constexpr int kTimeoutSeconds = 10;
  // The maintenance address of the server configuration, read once per process.
  static const std::string& URL();
  // Only https, or http to a loopback host (a local test server), is fetched.
  static bool IsAllowedAddress(const std::string& url);
  struct State;

 protected:
  void DoExecute(TitleComplete onComplete) override;
  void DoDispose() override;

 private:
  std::shared_ptr<State> m_State;
};

class CheckServerAccessStep final : public TitleStep {
 public:
  static constexpr int Timeout = 2;
  struct State;

 protected:
  void DoExecute(TitleComplete onComplete) override;
  void DoDispose() override;

 private:
  std::shared_ptr<State> m_State;
};

class GetAssetHashStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// --- Device and platform authorisation, the user id and the first requests ---

class CheckDeviceChanged final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class AuthPaymentStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class GetMGLUserIdStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class AuthKeywordStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class MigrationCompletedStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class GenerateUuidStep final : public TitleStep {
 public:
  // A new random UUID (RFC 4122 version 4 from the system's CSPRNG), lower-case 8-4-4-4-12.
  static std::string NewUuid();

 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class DummyLoginStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class StartApiStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class GetUserStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class GetUserDataLocalStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class GetPaybackApiStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// --- Terms, attribution, master data and storage clean-up ---

class FirstTermOfServiceAgreeStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

class TermOfServiceAgreeStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// Opens the terms agreement screen through the scene stack; onAgree or onNoAgree once. A
// scene without an agreement screen is reported as an error and counts as not agreed.
void OpenTermsOfServiceAgree(System::Action<> onAgree, System::Action<> onNoAgree);

class InitAttributionStep final : public TitleStep {
 public:
  explicit InitAttributionStep(bool isFirstLogin) : m_IsFirstLogin(isFirstLogin) {}

 protected:
  void DoExecute(TitleComplete onComplete) override;

 private:
  bool m_IsFirstLogin;
};

class LoadRemoteMstTableStep final : public TitleStep {
 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// The movie clean-up: movies whose master row is gone always; of the stale story movies, the
// expired entries (last viewed at or before now minus MOVIE_EXPIRY_DAY days) and the entries
// beyond the MOVIE_HISTORY_NUM most recent, at most MOVIE_DELETE_NUM, stale ones first.
class DeleteExpiredMovieStep final : public TitleStep {
 public:
  struct Entry {
    std::string identifier;
    std::int64_t latestView = 0;
  };
  // The identifiers to delete, in deletion order. `history` in its enumeration order;
  // `gone` and `stale` as found.
  static std::vector<std::string> SelectDeletions(const std::vector<Entry>& history, const std::vector<std::string>& gone,
                                                  const std::vector<std::string>& stale, int keptCount, std::int64_t safeDate,
                                                  int deleteLimit);

 protected:
  void DoExecute(TitleComplete onComplete) override;
};

// Downloaded song sounds labelled "Live" or "Tutorial" (offline boot only).
class DeleteSongAssetsStep final : public TitleStep {
 public:
  static std::vector<std::string> CreateDeleteSongAssetCueSheetIdentifiers();

 protected:
  void DoExecute(TitleComplete onComplete) override;
};

}  // namespace Tarsk::Login
