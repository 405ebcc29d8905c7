#pragma once
// The platform's games service: sign-in of the device's games account, achievements and
// leaderboards. SocialApi is the static facade; it guards every call that needs a signed-in
// user, so callers may call it in any state, and every call with a callback answers it exactly
// once. The games service itself is reached through IGamesService (the engine's social-platform
// interface); the desktop has no such service and its form (DesktopGamesService) signs in a
// local player, keeps reported progress in memory and logs what it was asked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "system/Delegate.h"

namespace Tarsk {

struct AchievementDescription {
  std::string id;
  std::string title;
};

struct AchievementState {
  std::string id;
  double percentCompleted = 0.0;
  bool completed = false;
};

// The games service as the engine's social-platform interface offers it. Every callback runs
// once, on the main thread.
class IGamesService {
 public:
  virtual ~IGamesService() = default;
  virtual void Activate() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  virtual void Authenticate(System::Action<bool, const std::string&> onResult) = 0;
  virtual void SignOut() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ReportScore(std::int64_t score, const std::string& id, System::Action<bool> onResult) = 0;
  virtual void ReportProgress(const std::string& id, double progress, System::Action<bool> onResult) = 0;
  // None stands for a service that answered nothing.
  virtual void LoadAchievementDescriptions(System::Action<const std::optional<std::vector<AchievementDescription>>&> onResult) = 0;
  virtual void LoadAchievements(System::Action<const std::optional<std::vector<AchievementState>>&> onResult) = 0;
};

// The desktop's games service: a local player, achievements held in memory, every ask logged.
class DesktopGamesService final : public IGamesService {
 public:
  // The achievements the desktop describes (normally the configured ids).
  explicit DesktopGamesService(std::vector<std::string> achievementIds = {});
  void Activate() override;
  bool IsAuthenticated() const override { return m_SignedIn; }
  std::string UserId() const override { return m_SignedIn ? "desktop-player" : ""; }
  std::string UserName() const override;
  void Authenticate(System::Action<bool, const std::string&> onResult) override;
  void SignOut() override;
  void ShowLeaderboardUI() override;
  void ShowAchievementsUI() override;
  void ReportScore(std::int64_t score, const std::string& id, System::Action<bool> onResult) override;
  void ReportProgress(const std::string& id, double progress, System::Action<bool> onResult) override;
  void LoadAchievementDescriptions(System::Action<const std::optional<std::vector<AchievementDescription>>&> onResult) override;
  void LoadAchievements(System::Action<const std::optional<std::vector<AchievementState>>&> onResult) override;

 private:
  std::vector<AchievementState> m_Achievements;
  bool m_SignedIn = false;
};

class ISocialApi {
 public:
  virtual ~ISocialApi() = default;
  enum class Status : std::int32_t { Success = 0, Failure = 1 };
  virtual bool IsLogined() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string UserName() const = 0;
  virtual void Initialize() = 0;
  virtual void SignIn(System::Action<Status, const std::string&> onResult) = 0;
  virtual void SignOut() = 0;
  virtual void OpenLeaderBoard() = 0;
  virtual void OpenAchievements() = 0;
  virtual void ReportScore(std::int64_t score, const std::string& id, System::Action<Status> onResult) = 0;
  virtual void ReportProgress(const std::string& id, double progress, System::Action<Status> onResult) = 0;
  virtual void LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess) = 0;
  virtual void LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess) = 0;
  virtual void ResetAchievement() = 0;
};

// Over the games service; construction calls Initialize.
class SocialApiBase : public ISocialApi {
 public:
  bool IsLogined() const override { return m_Service->IsAuthenticated(); }
  std::string UserId() const override { return m_Service->UserId(); }
  std::string UserName() const override { return m_Service->UserName(); }
  void Initialize() override {}
  void SignIn(System::Action<Status, const std::string&> onResult) override;
  void SignOut() override {}
  void OpenLeaderBoard() override { m_Service->ShowLeaderboardUI(); }
  void OpenAchievements() override { m_Service->ShowAchievementsUI(); }
  void ReportScore(std::int64_t score, const std::string& id, System::Action<Status> onResult) override;
  void ReportProgress(const std::string& id, double progress, System::Action<Status> onResult) override;
  void LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess) override;
  void LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess) override;
  void ResetAchievement() override {}

 protected:
  explicit SocialApiBase(std::shared_ptr<IGamesService> service) : m_Service(std::move(service)) {}
  std::shared_ptr<IGamesService> m_Service;
};

// The games service made the active social platform at construction.
class SocialApiAndroid final : public SocialApiBase {
 public:
  explicit SocialApiAndroid(std::shared_ptr<IGamesService> service) : SocialApiBase(std::move(service)) { Initialize(); }
  void Initialize() override { m_Service->Activate(); }
  void SignOut() override {
    if (m_Service->IsAuthenticated()) m_Service->SignOut();
  }
  void OpenLeaderBoard(const std::string& id);
  void IncrementAchievements(const std::string& id, int step, System::Action<bool> onResult);
};

// For builds without the service.
class EmptySocialApi final : public ISocialApi {
 public:
  static constexpr const char* kDisabled = "xx Disable SocialApi xx";
  bool IsLogined() const override { return false; }
  std::string UserId() const override { return kDisabled; }
  std::string UserName() const override { return kDisabled; }
  void Initialize() override {}
  void SignIn(System::Action<Status, const std::string&> onResult) override { onResult.Call(Status::Failure, ""); }
  void SignOut() override {}
  void OpenLeaderBoard() override {}
  void OpenAchievements() override {}
  void ReportScore(std::int64_t, const std::string&, System::Action<Status> onResult) override { onResult.Call(Status::Failure); }
  void ReportProgress(const std::string&, double, System::Action<Status> onResult) override { onResult.Call(Status::Failure); }
  void LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess) override {
    onSuccess.Call({});
  }
  void LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess) override { onSuccess.Call({}); }
  void ResetAchievement() override {}
};

class SocialApi {
 public:
  using Status = ISocialApi::Status;

  // The implementation in use: EmptySocialApi until the platform installs its own.
  static void SetImpl(std::shared_ptr<ISocialApi> impl);
  static ISocialApi& Impl();

  static void SignIn(System::Action<Status, const std::string&> onResult);
  static void SignOut();
  static bool IsLogined();
  static void OpenLeaderBoard();
  static void OpenAchievements();
  static void ReportScore(const std::string& id, std::int64_t score, System::Action<Status> onResult);
  static void ReportProgress(const std::string& id, double progress, System::Action<Status> onResult);
  static void LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess);
  static void LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess);
  static std::string GetId();
  static std::string GetUserName();
  static void ResetAchievement();
};

// Keeps itself as the one instance across scenes and calls OnResumeLogin when the application
// returns from the background.
class SocialApiBehaviour final : public Engine::Behaviour {
 public:
  static SocialApiBehaviour* Instance();
  System::Action<> OnResumeLogin;

 protected:
  void Awake() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnDestroy() override;
};

// The desktop's games service behind the facade.
void InstallDesktopGamesService();

}  // namespace Tarsk
