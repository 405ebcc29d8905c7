#pragma once
// Test scenes for the scene controller: every registered scene name builds one root object
// with a RecordingScene of that type, which writes each hook it runs into a shared journal.

#include <any>
#include <set>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/SceneName.h"

namespace Testing {

struct SceneJournal {
  std::vector<std::string> entries;
  std::set<Tarsk::SceneType> nonCachable;
  // EnterScene and ExitScene of these types keep their callbacks until Release is called.
  std::set<Tarsk::SceneType> holdEnter;
  std::set<Tarsk::SceneType> holdExit;
  std::vector<System::Action<>> held;
  // Also notes "<name>.Destroyed" when a scene object goes.
  bool noteDestroyed = false;
  void Release() {
    auto callbacks = std::move(held);
    held.clear();
    for (auto& c : callbacks) c.Call();
  }
  static SceneJournal& Get() {
    static SceneJournal journal;
    return journal;
  }
};

class RecordingScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType m_Type = Tarsk::SceneType::SizeOf;
  Tarsk::SceneType SceneType() const override { return m_Type; }
  bool IsCachable() const override { return !SceneJournal::Get().nonCachable.contains(m_Type); }
  std::any CreateSceneSaveData() override { return Name() + ".save"; }
  std::any CreateSceneOutputData() override { return Name() + ".out"; }
  void LoadScene(bool f, Action done) override { Note("Load", f, done); }
  void ReloadScene(bool f, Action done) override { Note("Reload", f, done); }
  void EnterScene(bool f, Action done) override { Note("Enter", f, done); }
  void PostEnterScene(bool f, Action done) override { Note("PostEnter", f, done); }
  void PreExitScene(bool f, Action done) override { Note("PreExit", f, done); }
  void ExitScene(bool f, Action done) override { Note("Exit", f, done); }
  void RollbackScene(Action done) override {
    SceneJournal::Get().entries.push_back(Name() + ".Rollback");
    done.Call();
  }
  std::string Name() const {
    std::string n = Tarsk::SceneName::GetSceneName(m_Type);
    return n.substr(0, n.size() - 5);  // without "Scene"
  }

 protected:
  void DoOnDestroy() override {
    if (SceneJournal::Get().noteDestroyed) SceneJournal::Get().entries.push_back(Name() + ".Destroyed");
  }

 private:
  void Note(const char* hook, bool forward, Action done) {
    auto& j = SceneJournal::Get();
    j.entries.push_back(Name() + "." + hook + "(" + (forward ? "F" : "B") + ")");
    const std::string name = hook;
    if ((name == "Enter" && j.holdEnter.contains(m_Type)) || (name == "Exit" && j.holdExit.contains(m_Type)))
      j.held.push_back(done);
    else
      done.Call();
  }
};

inline void RegisterRecordingScene(Tarsk::SceneType type) {
  Engine::SceneManager::RegisterScene(Tarsk::SceneName::GetSceneName(type), [type](Engine::Scene) {
    auto* root = Engine::SceneObject::Create(Tarsk::SceneName::GetSceneName(type));
    root->AddComponent<RecordingScene>()->m_Type = type;
  });
}

}  // namespace Testing
