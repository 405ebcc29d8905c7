#include "lumeva/boot/ResetScene.h"

#include <memory>

#include "engine/SceneObject.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loading/LoadingScene.h"
#include "engine/Scenes.h"
#include "system/Statics.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/ui/cachable/CachableLoaders.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "tarsk/mstloader/GameMstTableLoader.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/SleepLock.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Lumeva {

System::Action<> ResetScene::OnResetComplete;

namespace {
// Counts the resets asked for; a scene belongs to the one current when it came alive.
std::uint64_t ms_Resets = 0;
const System::StaticReset s_resetSceneReset([] {
  ResetScene::OnResetComplete = nullptr;
  ms_Resets = 0;
});

void LoadTitle() { Tarsk::SceneController::LoadSingle(Tarsk::SceneType::TitleScene, nullptr); }
}  // namespace

void ResetScene::Register() {
  const std::string& name = Tarsk::SceneName::GetSceneName(Tarsk::SceneType::ResetScene);
  Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) { Engine::SceneObject::Create(name)->AddComponent<ResetScene>(); });
}

void ResetScene::ResetApplication() {
  Tarsk::Loader::SetIsStopUpdate(false);
  Tarsk::SceneController::Init();
  ++ms_Resets;
  OnResetComplete = System::Action<>(&LoadTitle);
  Tarsk::SceneController::LoadSingle(Tarsk::SceneType::ResetScene, nullptr);
}

void ResetScene::InstallResetRoutine() { Tarsk::TarskUtils::SetResetApplicationRoutine(System::Action<>(&ResetScene::ResetApplication)); }

void ResetScene::Awake() { m_Reset = ms_Resets; }

void ResetScene::Start() { ProcessCoroutine(Run()); }

void ResetScene::OnDestroy() {
  if (m_Reset == ms_Resets) OnResetComplete = nullptr;
  Fenlow::FenlowBehaviour::OnDestroy();
}

Engine::Coroutine ResetScene::Run() {
  while (!Tarsk::Loader::IsInit()) co_yield nullptr;
  Tarsk::InputManager::Initialize();
  Tarsk::SleepManager::Init();
  Tarsk::Loader::SetAccessType(Tarsk::Loader::AccessMode::Server);
  // Every game-state manager back to its cleared state (and, the first time, constructed and
  // subscribed), before the protocol drops its one-shot callbacks.
  Tarsk::MngLoginData::Init();
  Tarsk::Protocol::Init();
  Tarsk::GameMstTableLoader::Init();
  Tarsk::SceneController::Init();
  Tarsk::Fade::Clear();
  WipeSystem::Clear();
  MainUIScene::Destroy();
  CommonBgMovieScene::Destroy();
  Tarsk::SoundManager::ReleaseAll();
  Tarsk::SoundManager::ApplySaveDataVolume();
  // The loading screens and their counters, the local notifications' pause callback (the home
  // screen sets it again), then the platform library's three parts with the settings the start
  // scene handed over. The guide overlay goes in the client's reset routine before this scene.
  LiveLoadingScene::Release();
  LoadingScene::Release();
  Tarsk::LoadingManager::Init();
  LoadingProgressUI::Init();
  LoadingProgressUI::Create();
  Tarsk::LocalNotificationManager::Init();
  Tarsk::MngMGLData::InitPayment();
  Tarsk::MngMGLData::InitKeyword();
  Tarsk::MngMGLData::InitSocialKit();
  Tarsk::ShaderLoader::Release();
  Tarsk::CachableCardIconLoader::ReleaseCache();
  Tarsk::CachableGroupIconLoader::ReleaseCache();
  auto loggedOut = std::make_shared<bool>(false);
  Tarsk::Loader::Logout(System::Action<>([loggedOut] { *loggedOut = true; }));
  while (!*loggedOut) co_yield nullptr;
  co_yield nullptr;
  m_Completed = true;
  auto next = std::move(OnResetComplete);
  OnResetComplete = nullptr;
  next.Call();
}

}  // namespace Lumeva
