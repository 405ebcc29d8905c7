#pragma once
// The sound of a live without a device: the headless audio output (unless one is running), a
// sound manager of its own over a folder of banks written for the run (a silent song of the
// live's length and a short tap click) and the player's volumes. Everything is taken down
// again when it goes. The headless runner uses it, and so does a scripted live of the live
// scene in tests.

#include <cstdint>
#include <filesystem>

#include "engine/SceneObject.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Live {

class HeadlessLiveSound {
 public:
  static constexpr int kSampleRate = 48000;
  // The song and the tap sound as sound ids of the manager.
  static constexpr Tarsk::Sound::SoundId kSong{1, 0};
  static constexpr Tarsk::Sound::SoundId kTapSe{1, 0};

  // Throws for a song longer than the sound engine plays (15 minutes), a sound manager already running or an output
  // that is not the headless one. A song length of 0 or less writes no song.
  HeadlessLiveSound(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes);
  ~HeadlessLiveSound();
  HeadlessLiveSound(const HeadlessLiveSound&) = delete;
  HeadlessLiveSound& operator=(const HeadlessLiveSound&) = delete;

  // The output renders `samples` samples.
  static void AdvanceAudio(std::int64_t samples);
  // One frame: the output renders its samples, then the engine's frame updates the manager.
  void Frame(std::int64_t samples);

 private:
  void Start(float songLength, const Tarsk::Sound::ISoundSaveData::Volumes& volumes);
  void TakeDown();

  std::filesystem::path m_Dir;
  // The sound manager's object; a scene load may destroy it first, so it is held by reference.
  Engine::Ref<Engine::SceneObject> m_Object;
  bool m_OwnsAudio = false;
};

}  // namespace Lumeva::Scenes::Live
