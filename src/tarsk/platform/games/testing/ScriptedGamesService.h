/*
 * Stands in for the games service in tests: public fields set the answers, and the requests it
 * gets are kept as text in calls. Callbacks run before the method returns, so a test can check the
 * outcome on its next line. Tests either compare entries of calls directly or use Count to match
 * their beginnings.
 */
#pragma once
// Test form of the games service: records every call, answers as scripted.

#include <string>
#include <vector>

#include "tarsk/platform/games/SocialApi.h"

namespace Testing {

class ScriptedGamesService final : public Tarsk::IGamesService {
 public:
  // A test may set this directly to start signed in without an Authenticate entry in calls.
  bool signedIn = false;
  bool authenticateSucceeds = true;
  bool reportSucceeds = true;
  bool answerNothing = false;  // loads answer none
  std::vector<Tarsk::AchievementDescription> descriptions;
  std::vector<Tarsk::AchievementState> achievements;
  // In order of arrival, the method name first and then any arguments, separated by spaces.
  std::vector<std::string> calls;

  void Activate() override { calls.push_back("Activate"); }
  // This and the two name queries leave no entry in calls, so the facade's frequent sign-in checks
  // don't disturb the counts.
  bool IsAuthenticated() const override { return signedIn; }
  std::string UserId() const override { return "u1"; }
  std::string UserName() const override { return "Name"; }
  void Authenticate(System::Action<bool, const std::string&> onResult) override {
    calls.push_back("Authenticate");
    // A refused attempt also clears an earlier sign-in, because the flag takes the scripted result
    // either way.
    signedIn = authenticateSucceeds;
    onResult.Call(authenticateSucceeds, authenticateSucceeds ? "" : "refused");
  }
  void SignOut() override {
    calls.push_back("SignOut");
    signedIn = false;
  }
  void ShowLeaderboardUI() override { calls.push_back("ShowLeaderboardUI"); }
  void ShowAchievementsUI() override { calls.push_back("ShowAchievementsUI"); }
  void ReportScore(std::int64_t score, const std::string& id, System::Action<bool> onResult) override {
    // The id is written before the score, the reverse of the parameter order: "ReportScore board
    // 42".
    calls.push_back("ReportScore " + id + " " + std::to_string(score));
    onResult.Call(reportSucceeds);
  }
  void ReportProgress(const std::string& id, double progress, System::Action<bool> onResult) override {
    // The cast drops the fraction, so 99.9 is recorded as 99.
    calls.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(progress)));
    onResult.Call(reportSucceeds);
  }
  void LoadAchievementDescriptions(System::Action<const std::optional<std::vector<Tarsk::AchievementDescription>>&> onResult) override {
    calls.push_back("LoadAchievementDescriptions");
    onResult.Call(answerNothing ? std::nullopt : std::optional(descriptions));
  }
  void LoadAchievements(System::Action<const std::optional<std::vector<Tarsk::AchievementState>>&> onResult) override {
    calls.push_back("LoadAchievements");
    onResult.Call(answerNothing ? std::nullopt : std::optional(achievements));
  }
  std::size_t Count(const std::string& prefix) const {
    std::size_t n = 0;
    // rfind with position 0 matches only at the start of an entry. "ReportProgress r3" therefore
    // counts r30 as well, while "ReportProgress r3 100" counts r3 alone.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace Testing
