#include "tarsk/sound/ClientSound.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/MediaManagers.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk::Sound {

void StartClientSound(const std::filesystem::path& fadeSettings, bool headless) {
  Engine::Audio::AudioEngine::Options options;
  options.headless = headless;
  Engine::Audio::AudioEngine::Initialize(options);
  // Banks and movies come through the asset facade, whose logins delete the merged caches
  // these managers do not use.
  SoundManager::SetSoundLocater(nullptr);
  MovieManager::SetStorage(nullptr);
  Downloads::SetUnusedSplitCacheCleaners([] { SoundManager::DeleteUnusedSplitCache(); },
                                         [] { MovieManager::DeleteUnusedSplitCache(); });
  // A storage clearing takes the banks out of the player before it deletes their files.
  StorageManager::SetSoundRelease([](const std::string& cueSheet) { SoundManager::Remove(cueSheet); },
                                  [] { SoundManager::ReleaseUnusedAll(); });
  // Without the fade file scene BGM fades by the group's default.
  auto fades = std::make_shared<BgmSoundFadeSceneSettings>();
  try {
    fades->Load(fadeSettings);
    SoundManager::SetBgmFadeSceneSettings(fades);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("BGM fade settings: ") + e.what());
    SoundManager::SetBgmFadeSceneSettings(nullptr);
  }
  // Both managers live for the process: scene loads keep them.
  Engine::SceneObject* sound = Engine::SceneObject::Create("SoundManager");
  Engine::Object::DontDestroyOnLoad(sound);
  sound->AddComponent<SoundManager>();
  Engine::SceneObject* movie = Engine::SceneObject::Create("MovieManager");
  Engine::Object::DontDestroyOnLoad(movie);
  movie->AddComponent<MovieManager>();
}

void StartClientSound(bool headless) { StartClientSound(Loader::ContentRoot() / kBgmFadeSettingsFile, headless); }

void PlayTitleBgm() {
  SoundManager::AddLocalMstData();
  MovieManager::AddLocalMstData();
  SoundManager::ApplySaveDataVolume();
  SoundManager::PlayBgm(std::string(SoundKey::TitleScene::Bgm::Main));
}

}  // namespace Tarsk::Sound
