/*
 * Holds the replaceable ports behind ScenePorts and the default level loader. Each getter returns
 * the installed object or, when none is set, a static default, so callers need no null check. The
 * default loader turns an asset path into a scene name and wraps the engine's operation, with a
 * null operation standing for failure.
 */
#include "tarsk/scene/ScenePorts.h"

#include <filesystem>

#include "engine/AsyncOperation.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {

class EngineSceneLoadOperation final : public ISceneLoadOperation {
 public:
  explicit EngineSceneLoadOperation(std::shared_ptr<Engine::AsyncOperation> op) : m_Operation(std::move(op)) {}
  // A failed load counts as done at once, so a caller that polls for completion does not wait
  // forever; it must then ask IsError to tell failure from success.
  bool IsDone() const override { return !m_Operation || m_Operation->isDone(); }
  bool IsError() const override { return !m_Operation; }

 private:
  std::shared_ptr<Engine::AsyncOperation> m_Operation;
};

// Loads the scene named by the path's file name through the engine's scene manager.
class EngineSceneLevelLoader final : public ISceneLevelLoader {
 public:
  std::shared_ptr<ISceneLoadOperation> LoadLevel(const std::string& assetPath, Engine::LoadSceneMode mode) override {
    // "Assets/Lumeva/AssetBundles/Scenes/HomeScene.scene" becomes "HomeScene"; the folder plays no
    // part in the load.
    const auto name = std::filesystem::path(assetPath).stem().string();
    std::shared_ptr<Engine::AsyncOperation> op;
    if (Engine::SceneManager::IsRegistered(name)) op = Engine::SceneManager::LoadSceneAsync(name, mode);
    return std::make_shared<EngineSceneLoadOperation>(std::move(op));
  }
};

std::shared_ptr<ISceneLevelLoader> ms_Loader;
std::shared_ptr<ILoginNoticeCheck> ms_LoginNotice;
std::shared_ptr<ISoundPort> ms_Sound;
EngineSceneLevelLoader ms_DefaultLoader;
ILoginNoticeCheck ms_DefaultLoginNotice;
ISoundPort ms_DefaultSound;
System::StaticReset resetScenePorts([] {
  ms_Loader = nullptr;
  ms_LoginNotice = nullptr;
  ms_Sound = nullptr;
});

}  // namespace

// The reference does not share ownership: replacing or resetting the port can destroy the object
// behind it, so fetch it anew for each use.
ISceneLevelLoader& ScenePorts::LevelLoader() { return ms_Loader ? *ms_Loader : ms_DefaultLoader; }
void ScenePorts::SetLevelLoader(std::shared_ptr<ISceneLevelLoader> loader) { ms_Loader = std::move(loader); }
ILoginNoticeCheck& ScenePorts::LoginNotice() { return ms_LoginNotice ? *ms_LoginNotice : ms_DefaultLoginNotice; }
void ScenePorts::SetLoginNotice(std::shared_ptr<ILoginNoticeCheck> check) { ms_LoginNotice = std::move(check); }
ISoundPort& ScenePorts::Sound() { return ms_Sound ? *ms_Sound : ms_DefaultSound; }
void ScenePorts::SetSound(std::shared_ptr<ISoundPort> sound) { ms_Sound = std::move(sound); }
bool ScenePorts::IsLoginNoticeInstalled() { return ms_LoginNotice != nullptr; }
bool ScenePorts::IsSoundInstalled() { return ms_Sound != nullptr; }

}  // namespace Tarsk
