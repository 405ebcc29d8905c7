/*
 * Tracks which achievements are complete and reports newly earned ones to the social service. Init
 * loads the known ids, then their states, into one shared state that Report consults before it
 * sends anything. The rank and tutorial checks both go through Report, which runs Init first if no
 * load has succeeded yet. Completion callbacks are called on the failing paths too, so a chain of
 * steps keeps moving.
 */
#include "tarsk/platform/games/Achievement.h"

#include "system/Json.h"

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Statics.h"
#include "tarsk/platform/games/SocialApi.h"

namespace Tarsk {

namespace {

struct State {
  std::map<std::string, bool> completeList;
  // True once a load has found at least one achievement; until then Report tries Init first.
  bool init = false;
  std::shared_ptr<const IAchievementConfig> config;
};

State& S() {
  static State state;
  return state;
}

// Puts the shared state back to its defaults, including the configuration.
const System::StaticReset s_achievementReset([] { S() = State{}; });

const IAchievementConfig& Config() {
  auto& s = S();
  // Loaded on first use and then kept; setting a null configuration makes the next use load it
  // again.
  if (!s.config) s.config = AchievementConfigObject::Get();
  return *s.config;
}

}  // namespace

std::string AchievementConfigJson::ToString() const {
  return nlohmann::ordered_json{{"rank_list", rank_list}, {"tutorial", tutorial}}.dump(4);
}

// Does not return null: a missing asset, a missing record or an exception while reading all end in
// a default record.
std::shared_ptr<const AchievementConfigJson> AchievementConfigObject::Get() {
  try {
    if (auto* asset = Bramblet::ConfigObject<>::Load<AchievementConfigObject>(kPath)) {
      // This class's own static Get hides the base's Get template, so the call goes through a base
      // pointer.
      Bramblet::ConfigObject<>* base = asset;
      if (auto record = base->Get<AchievementConfigJson>()) return record;
    }
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Achievement: the configuration does not read: ") + e.what());
  }
  return std::make_shared<const AchievementConfigJson>();
}

void Achievement::SetConfig(std::shared_ptr<const IAchievementConfig> config) { S().config = std::move(config); }
const std::vector<std::string>& Achievement::RankIdList() { return Config().RankIdList(); }
const std::string& Achievement::TutorialId() { return Config().TutorialId(); }
bool Achievement::IsInitialized() { return S().init; }
const std::map<std::string, bool>& Achievement::CompleteList() { return S().completeList; }

std::vector<std::string> Achievement::ConfiguredIds() {
  std::vector<std::string> ids = RankIdList();
  if (!TutorialId().empty()) ids.push_back(TutorialId());
  return ids;
}

void Achievement::Init(System::Action<bool> onLoaded) {
  if (!SocialApi::IsLogined()) return onLoaded.Call(false);
  S().completeList.clear();
  // Shared between the two steps, whose callbacks may run after this function has returned.
  auto ids = std::make_shared<std::vector<std::string>>();
  Fenlow::StepTask task;
  task.Push(Fenlow::TaskSequence::Task([ids](System::Action<> next) {
    SocialApi::LoadAchievementDescriptions([ids, next](const std::vector<AchievementDescription>& descriptions) {
      for (const auto& d : descriptions) ids->push_back(d.id);
      next.Call();
    });
  }));
  task.Push(Fenlow::TaskSequence::Task([ids](System::Action<> next) {
    SocialApi::LoadAchievements([ids, next](const std::vector<AchievementState>& achievements) {
      auto& list = S().completeList;
      for (const auto& id : *ids) {
        // An id with no matching state is still listed, as not completed, so Report can recognise
        // it.
        bool completed = false;
        for (const auto& a : achievements) {
          if (a.id == id) {
            completed = a.completed;
            break;
          }
        }
        list[id] = completed;
      }
      // An empty description list counts as not loaded, so the next Report tries again.
      S().init = !ids->empty();
      next.Call();
    });
  }));
  task.Process([onLoaded] { onLoaded.Call(S().init); });
}

void Achievement::CheckAchievementRank(std::uint32_t userRank, System::Action<> onComplete) {
  const auto ids = RankIdList();
  Fenlow::StepTask task;
  // Ids and rank values are paired by position and the shorter list sets the end: three ids
  // against five values give three steps.
  for (std::size_t i = 0; i < ids.size() && i < std::size(m_RankValueList); ++i) {
    // Reaching the value exactly is enough.
    const bool reached = userRank >= m_RankValueList[i];
    // Passing next as the completion starts the following report when this one has finished.
    task.Push(Fenlow::TaskSequence::Task([id = ids[i], reached](System::Action<> next) { Report(id, reached, next); }));
  }
  task.Process([onComplete] { onComplete.Call(); });
}

void Achievement::CheckAchievementTutorial(bool endTutorial, System::Action<> onComplete) {
  Report(TutorialId(), endTutorial, std::move(onComplete));
}

void Achievement::Report(const std::string& achievementId, bool condition, System::Action<> onComplete) {
  if (achievementId.empty()) return onComplete.Call();
  // Captures copies, because the step may run after Init has finished loading.
  auto reportStep = [achievementId, condition, onComplete] {
    const auto& list = S().completeList;
    const auto it = list.find(achievementId);
    // Nothing is sent for an id the service did not list, an unmet condition or an achievement
    // already complete.
    if (it == list.end() || !condition || it->second) return onComplete.Call();
    SocialApi::ReportProgress(achievementId, 100.0, [achievementId, onComplete](SocialApi::Status status) {
      // Marked only on success, so after a failure a later check sends the report again.
      if (status == SocialApi::Status::Success) S().completeList[achievementId] = true;
      onComplete.Call();
    });
  };
  if (S().init) return reportStep();
  Init([reportStep, onComplete](bool loaded) {
    // If the load failed, for instance because nobody is logged in, the caller is still told that
    // the step is over.
    if (!loaded) return onComplete.Call();
    reportStep();
  });
}

}  // namespace Tarsk
