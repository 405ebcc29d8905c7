/*
 * Carries games requests from the static facade through the installed ISocialApi to an
 * IGamesService, and carries the answers back. The facade answers signed-out requests itself;
 * SocialApiBase turns the service's bools and optional lists into Status values and plain lists.
 * One shared pointer holds the implementation in use, and the desktop service at the top keeps its
 * achievements in memory. The behaviour at the end is separate from that path and only signals the
 * return from the background.
 */
#include "tarsk/platform/games/SocialApi.h"

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "system/Statics.h"
#include "tarsk/platform/games/Achievement.h"

namespace Tarsk {

namespace {

// Never holds null: it starts with EmptySocialApi, and SetImpl and the reset also store an object.
// Impl() relies on this when it dereferences without a check. Being a function-local static, it is
// built on first use, whatever the order in which other files' statics are set up.
std::shared_ptr<ISocialApi>& Current() {
  static std::shared_ptr<ISocialApi> impl = std::make_shared<EmptySocialApi>();
  return impl;
}

Engine::Ref<SocialApiBehaviour> ms_Behaviour;

// Returns both statics to their starting state, so neither an installed service nor a behaviour is
// carried past a reset.
const System::StaticReset s_socialApiReset([] {
  Current() = std::make_shared<EmptySocialApi>();
  ms_Behaviour = nullptr;
});

void Say(const std::string& what) { Engine::Log::Message("lumeva: games service: " + what); }

}  // namespace

// --- desktop service --------------------------------------------------------------------------

DesktopGamesService::DesktopGamesService(std::vector<std::string> achievementIds) {
  for (auto& id : achievementIds) m_Achievements.push_back({std::move(id), 0.0, false});
}

void DesktopGamesService::Activate() { Say("the desktop's local games service is active"); }

// Signed out gives an empty name. Signed in gives the USER environment variable, or "Player" when
// that is unset or empty.
std::string DesktopGamesService::UserName() const {
  if (!m_SignedIn) return "";
  const char* user = std::getenv("USER");
  return user && *user ? user : "Player";
}

void DesktopGamesService::Authenticate(System::Action<bool, const std::string&> onResult) {
  // Set before the callback runs, so code inside the callback already sees the user as signed in.
  m_SignedIn = true;
  Say("signed in the local player");
  onResult.Call(true, "");
}

void DesktopGamesService::SignOut() {
  m_SignedIn = false;
  Say("signed out");
}

void DesktopGamesService::ShowLeaderboardUI() { Say("leaderboard screen asked (the desktop shows none)"); }

void DesktopGamesService::ShowAchievementsUI() {
  int completed = 0;
  for (const auto& a : m_Achievements) completed += a.completed ? 1 : 0;
  Say("achievements screen asked: " + std::to_string(completed) + " of " + std::to_string(m_Achievements.size()) +
      " completed");
}

// The score is only logged, not stored; the answer is simply whether the player is signed in.
void DesktopGamesService::ReportScore(std::int64_t score, const std::string& id, System::Action<bool> onResult) {
  Say("score " + std::to_string(score) + " reported to leaderboard " + id);
  onResult.Call(m_SignedIn);
}

void DesktopGamesService::ReportProgress(const std::string& id, double progress, System::Action<bool> onResult) {
  // Logged before the lookup, so a report for an unknown id shows up too. std::to_string writes
  // six decimals: 100 appears as "100.000000".
  Say("progress " + std::to_string(progress) + " reported for achievement " + id);
  for (auto& a : m_Achievements) {
    if (a.id != id) continue;
    // Progress never goes down: 100 followed by 40 stays at 100, and the achievement stays
    // completed.
    a.percentCompleted = std::max(a.percentCompleted, progress);
    a.completed = a.percentCompleted >= 100.0;
    // Returning here keeps it to one answer; the call after the loop is reached only when no id
    // matched.
    return onResult.Call(m_SignedIn);
  }
  onResult.Call(false);
}

void DesktopGamesService::LoadAchievementDescriptions(
    System::Action<const std::optional<std::vector<AchievementDescription>>&> onResult) {
  std::vector<AchievementDescription> list;
  // The desktop has no separate titles, so the id serves as both fields.
  for (const auto& a : m_Achievements) list.push_back({a.id, a.id});
  onResult.Call(std::optional(list));
}

void DesktopGamesService::LoadAchievements(System::Action<const std::optional<std::vector<AchievementState>>&> onResult) {
  // The optional holds a copy, so reports made later do not change the list the callback receives.
  onResult.Call(std::optional(m_Achievements));
}

// --- implementations --------------------------------------------------------------------------

void SocialApiBase::SignIn(System::Action<Status, const std::string&> onResult) {
  // An authenticated user is answered at once and the service is not asked again.
  if (IsLogined()) return onResult.Call(Status::Success, "");
  // The delegate is captured by value because the service may answer after this method has
  // returned.
  m_Service->Authenticate([onResult](bool success, const std::string& message) {
    onResult.Call(success ? Status::Success : Status::Failure, message);
  });
}

void SocialApiBase::ReportScore(std::int64_t score, const std::string& id, System::Action<Status> onResult) {
  m_Service->ReportScore(score, id, [onResult](bool ok) { onResult.Call(ok ? Status::Success : Status::Failure); });
}

void SocialApiBase::ReportProgress(const std::string& id, double progress, System::Action<Status> onResult) {
  m_Service->ReportProgress(id, progress, [onResult](bool ok) { onResult.Call(ok ? Status::Success : Status::Failure); });
}

void SocialApiBase::LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess) {
  m_Service->LoadAchievementDescriptions([onSuccess](const std::optional<std::vector<AchievementDescription>>& list) {
    // No answer and an empty answer look the same from here on: the caller gets an empty list for
    // both.
    onSuccess.Call(list ? *list : std::vector<AchievementDescription>{});
  });
}

void SocialApiBase::LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess) {
  m_Service->LoadAchievements([onSuccess](const std::optional<std::vector<AchievementState>>& list) {
    onSuccess.Call(list ? *list : std::vector<AchievementState>{});
  });
}

// An extra overload beside the virtual one without arguments, which it hides for calls made on
// this type; calls through ISocialApi still reach the base version. The id is only logged, since
// ShowLeaderboardUI takes none.
void SocialApiAndroid::OpenLeaderBoard(const std::string& id) {
  Say("leaderboard " + id + " asked");
  m_Service->ShowLeaderboardUI();
}

void SocialApiAndroid::IncrementAchievements(const std::string& id, int step, System::Action<bool> onResult) {
  m_Service->ReportProgress(id, static_cast<double>(step), std::move(onResult));
}

// --- facade -----------------------------------------------------------------------------------

void SocialApi::SetImpl(std::shared_ptr<ISocialApi> impl) {
  // Null installs EmptySocialApi, which keeps Current() valid.
  Current() = impl ? std::move(impl) : std::make_shared<EmptySocialApi>();
}
// The object belongs to Current(), and a later SetImpl may destroy it, so use the reference at
// once and don't keep it.
ISocialApi& SocialApi::Impl() { return *Current(); }

// Has no signed-in guard, since signing in is what a signed-out caller needs.
void SocialApi::SignIn(System::Action<Status, const std::string&> onResult) { Impl().SignIn(std::move(onResult)); }
void SocialApi::SignOut() {
  if (IsLogined()) Impl().SignOut();
}
bool SocialApi::IsLogined() { return Impl().IsLogined(); }
void SocialApi::OpenLeaderBoard() { Impl().OpenLeaderBoard(); }
void SocialApi::OpenAchievements() { Impl().OpenAchievements(); }

void SocialApi::ReportScore(const std::string& id, std::int64_t score, System::Action<Status> onResult) {
  if (!IsLogined()) return onResult.Call(Status::Failure);
  // The facade takes the id first, while ISocialApi takes the score first; the arguments change
  // places here.
  Impl().ReportScore(score, id, std::move(onResult));
}

void SocialApi::ReportProgress(const std::string& id, double progress, System::Action<Status> onResult) {
  if (!IsLogined()) return onResult.Call(Status::Failure);
  Impl().ReportProgress(id, progress, std::move(onResult));
}

void SocialApi::LoadAchievements(System::Action<const std::vector<AchievementState>&> onSuccess) {
  // Signed out, the caller still gets its one callback, with an empty list, and the implementation
  // is not reached.
  if (!IsLogined()) return onSuccess.Call({});
  Impl().LoadAchievements(std::move(onSuccess));
}

void SocialApi::LoadAchievementDescriptions(System::Action<const std::vector<AchievementDescription>&> onSuccess) {
  if (!IsLogined()) return onSuccess.Call({});
  Impl().LoadAchievementDescriptions(std::move(onSuccess));
}

// The guard also keeps EmptySocialApi's kDisabled text from callers, because that implementation
// never counts as signed in.
std::string SocialApi::GetId() { return IsLogined() ? Impl().UserId() : ""; }
std::string SocialApi::GetUserName() { return IsLogined() ? Impl().UserName() : ""; }
void SocialApi::ResetAchievement() {
  if (IsLogined()) Impl().ResetAchievement();
}

// --- behaviour --------------------------------------------------------------------------------

SocialApiBehaviour* SocialApiBehaviour::Instance() { return ms_Behaviour.Get(); }

// The first instance to wake is kept. A later one destroys its whole scene object and returns
// before it can take over the pointer or be marked to survive scene loads.
void SocialApiBehaviour::Awake() {
  if (ms_Behaviour && ms_Behaviour.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Behaviour = this;
  Engine::Object::DontDestroyOnLoad(sceneObject());
}

void SocialApiBehaviour::OnApplicationPause(bool pauseStatus) {
  // The engine passes true when the application pauses and false when it resumes; only the resume
  // is signalled.
  if (!pauseStatus) OnResumeLogin.Call();
}

void SocialApiBehaviour::OnDestroy() {
  // A destroyed duplicate also comes through here, and the comparison stops it from clearing the
  // pointer to the instance that was kept.
  if (ms_Behaviour.Get() == this) ms_Behaviour = nullptr;
  OnResumeLogin = nullptr;
}

// SocialApiAndroid works over any IGamesService, so it serves the desktop too, and constructing it
// activates the service. The ids are read once, here: a configuration set later does not change
// the achievements this service knows.
void InstallDesktopGamesService() {
  SocialApi::SetImpl(std::make_shared<SocialApiAndroid>(std::make_shared<DesktopGamesService>(Achievement::ConfiguredIds())));
}

}  // namespace Tarsk
