#pragma once
// The sample voices for the story's voice tests: a headless sound engine, the shipped voice,
// music and sound-effect tables and sound banks under a sound manager. `Render` mixes 50 ms of
// sound, as a frame of a playing story would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/audio/AudioEngine.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/SoundManager.h"

namespace Tarsk::Scenes::Adventure::Testing {

class SampleVoices {
 public:
  static constexpr int kRate = 48000;

  // From the fixture's SetUp; `frame` runs one frame of the fixture, which the sound manager
  // needs before the local tables join it.
  void Start(const std::function<void()>& frame) {
    namespace fs = std::filesystem;
    Engine::Audio::AudioEngine::Initialize({kRate, true, 0});
    std::ifstream voices(fs::path(LUMEVA_CONTENT_MST) / "voice.csv");
    std::stringstream rows;
    rows << voices.rdbuf();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::VoiceMstTable>(rows.str()));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BgmMstTable>(Read(fs::path(LUMEVA_CONTENT_MST) / "bgm.csv")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::SeMstTable>(Read(fs::path(LUMEVA_CONTENT_MST) / "se.csv")));
    Tarsk::SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(fs::path(LUMEVA_CONTENT_DIR) / "sound/banks"));
    m_Sound = Engine::SceneObject::Create("SoundManager");
    Engine::Object::DontDestroyOnLoad(m_Sound);
    m_Sound->AddComponent<Tarsk::SoundManager>();
    frame();
    Tarsk::SoundManager::AddLocalMstData();
  }
  // From the fixture's TearDown.
  void Stop() {
    if (m_Sound) Engine::Object::DestroyImmediate(m_Sound);
    m_Sound = nullptr;
    Engine::Audio::AudioEngine::Finalize();
  }
  void Render() {
    std::vector<float> buf(static_cast<std::size_t>(kRate / 20) * 2);
    Engine::Audio::AudioEngine::Instance()->Render(buf.data(), kRate / 20);
  }

 private:
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  Engine::SceneObject* m_Sound = nullptr;
};

}  // namespace Tarsk::Scenes::Adventure::Testing
