/*
 * Builds the start scene's canvas and queues its launch steps on one step task, which Start sets
 * going once they are all pushed. The core set-up is the step that receives a continuation, so the
 * steps behind it, which read the saved options, depend on that being called.
 */
#include "lumeva/boot/StartupScene.h"

#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/boot/BootCanvas.h"
#include "lumeva/boot/CoreLoadFlow.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace Lumeva {

namespace {
// Gives null at each possible miss (no content, nothing at the path, no image there). The callers
// store the result in references that are tested before use, so a template without one of the
// cautions still runs.
Engine::Image* FindImage(Engine::SceneObject* content, const char* path) {
  if (content == nullptr) return nullptr;
  Engine::Transform* t = content->transform()->Find(path);
  return t != nullptr ? t->sceneObject()->GetComponent<Engine::Image>() : nullptr;
}
}  // namespace

bool StartupScene::IsClosed(const Fenlow::GameTime& now) {
  // The outer optional tells whether the launch gave a closing setting, the inner one whether that
  // setting holds a time. An outer value with an empty inner one means not closed, and the
  // built-in date is not consulted. With a launch time of 1000, 999 is open and 1000 is closed.
  if (const auto launch = LumevaGameUtil::LaunchClosing()) return launch->has_value() && now.UnixTime() >= **launch;
  return now.UnixTime() >= ClosingDate().UnixTime();
}

void StartupScene::Register() {
  const std::string& name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::StartupScene);
  Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) {
    Engine::SceneObject* content = nullptr;
    Engine::SceneObject* root = MakeBootCanvas(name, 0, kTemplate, &content);
    auto* scene = root->AddComponent<StartupScene>();
    scene->SetCautions(FindImage(content, "Caution"), FindImage(content, "ClosedCaution"));
  });
}

void StartupScene::Start() {
  // Both images stay hidden until ShowCaution picks one of them.
  if (Engine::Image* caution = m_Caution.Get()) caution->sceneObject()->SetActive(false);
  if (Engine::Image* closed = m_ClosedCaution.Get()) closed->sceneObject()->SetActive(false);
  // Steps may run after this component is gone, so they hold this reference and test it instead of
  // capturing the raw pointer.
  Engine::Ref<StartupScene> self(this);
  Fenlow::StepTask flow;
  flow.Push(System::Action<>([] {
    if (!Tarsk::Protocol::IsCreated()) Tarsk::Protocol::Create();
  }));
  flow.Push(System::Action<>([] {
    Tarsk::MngLoginData::SetServerType(Tarsk::ServerConfig::Get());
    Tarsk::MngMGLData::SetServerType(Tarsk::MGLConfig::Get());
  }));
  flow.Push(System::Action<>([self] {
    if (StartupScene* scene = self.Get()) scene->ShowCaution();
  }));
  flow.Push(Fenlow::TaskSequence::Task([](System::Action<> next) { CoreLoadFlow::SetupSystemCore(next); }));
  flow.Push(System::Action<>([] { Tarsk::TapEffectManager::SetEnableEffect(false); }));
  flow.Push(System::Action<>([] {
    Tarsk::SoundManager::ApplySaveDataVolume();
    Tarsk::TarskUtils::SetFixScreen(Tarsk::MngSaveData::OptionSaveData().OptionData().IsFixScreen());
  }));
  flow.Push(System::Action<>([self] {
    // Only the flag depends on the component; the logo scene is loaded even if it no longer
    // exists.
    if (StartupScene* scene = self.Get()) scene->m_Done = true;
    Tarsk::SceneController::LoadSingle(Tarsk::SceneType::LogoScene, nullptr);
  }));
  flow.Process();
}

void StartupScene::ShowCaution() {
  // One clock reading decides both images, so they cannot both show or both hide when the closing
  // moment passes.
  const bool closed = IsClosed(Fenlow::GameTime::Now());
  if (Engine::Image* image = m_ClosedCaution.Get()) image->sceneObject()->SetActive(closed);
  if (Engine::Image* image = m_Caution.Get()) image->sceneObject()->SetActive(!closed);
}

}  // namespace Lumeva
