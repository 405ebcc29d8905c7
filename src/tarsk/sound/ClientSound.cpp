#include "tarsk/sound/ClientSound.h"

#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk::Sound {

void StartClientSound(const std::filesystem::path& banks, bool headless) {
  Engine::Audio::AudioEngine::Options options;
  options.headless = headless;
  Engine::Audio::AudioEngine::Initialize(options);
  SoundLocater::SetRoot(banks);
  // The per-screen BGM fades sit beside the banks; without the file scene BGM fades by the
  // group's default.
  auto fades = std::make_shared<BgmSoundFadeSceneSettings>();
  try {
    fades->Load(banks.parent_path() / "BgmSoundFadeSceneSettings.json");
    SoundManager::SetBgmFadeSceneSettings(fades);
  } catch (const std::exception&) {
    SoundManager::SetBgmFadeSceneSettings(nullptr);
  }
  auto* object = Engine::SceneObject::Create("SoundManager");
  object->AddComponent<SoundManager>();
}

void PlayTitleBgm() {
  SoundManager::AddLocalMstData();
  SoundManager::ApplySaveDataVolume();
  SoundManager::PlayBgm(std::string(SoundKey::TitleScene::Bgm::Main));
}

}  // namespace Tarsk::Sound
