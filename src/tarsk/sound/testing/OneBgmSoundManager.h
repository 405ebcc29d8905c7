#pragma once
// Test support: a sound manager over one looped BGM, the cue "home" (2 s) of the sheet
// "BGM_HOME" written under a bank folder, as one sound id; volumes and latency are not saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/testing/TestBank.h"

namespace Tarsk::SoundTesting {

class OneBgmSoundManager {
 public:
  // From a test's set-up: the audio engine, the bank and the manager, ready for the BGM `id`.
  void Install(const std::filesystem::path& bankDir, Sound::SoundId id) {
    m_Id = id;
    Engine::Audio::AudioEngine::Initialize({48000, true, 0});
    WriteBank(bankDir, "BGM_HOME", {{"home", 2000}});
    SoundManager::SetSoundLocater(std::make_shared<Sound::SoundLocater>(bankDir));
    SoundManager::SetSaveData(std::make_shared<NoSave>());
    m_Object = Engine::SceneObject::Create("SoundManager");
    m_Object->AddComponent<SoundManager>();
    Engine::Player::Frames(1, 1.0 / 60.0);
    ASSERT_TRUE(SoundManager::IsInitialize());
    SoundManager::AddDataList(SOUND_TYPE::BGM, {Sound::SoundMstData(id, SOUND_TYPE::BGM, "BGM_HOME", "home", true)});
  }
  // From the test's tear-down.
  void Uninstall() {
    if (m_Object) Engine::Object::DestroyImmediate(m_Object);
    m_Object = nullptr;
    Engine::Audio::AudioEngine::Finalize();
  }
  // The BGM is among the playing ones.
  bool Plays() const {
    for (const auto& bgm : SoundManager::GetPlayingBgmList())
      if (bgm.SoundId == m_Id) return true;
    return false;
  }

 private:
  class NoSave final : public Sound::ISoundSaveData {
   public:
    Volumes GetVolumes() override { return {}; }
    std::uint32_t GetEstimatedLatency() override { return 0; }
    void SaveEstimatedLatency(std::uint32_t) override {}
  };
  Sound::SoundId m_Id{0, 0};
  Engine::SceneObject* m_Object = nullptr;
};

}  // namespace Tarsk::SoundTesting
