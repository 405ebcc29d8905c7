#pragma once
// Gets sounds ready before screens play them: each operation prepares one sound (downloading
// its bank when it is not stored and registering its cue sheet with the handle) and calls
// onComplete once, when the sound is ready or at once when it cannot be.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "parvelin/base/ParvelinUtils.h"
#include "system/Delegate.h"
#include "tarsk/enums/SOUND_TYPE.h"
#include "tarsk/mst/story/SoundId.h"
#include "tarsk/sound/SoundDatabase.h"

namespace Tarsk {

class SoundLoader {
 public:
  using Done = System::Action<>;
  using Handle = Sound::CueSheetHandlePtr;
  using Disposable = Parvelin::DisposablePtr;

  static Disposable Load(SOUND_TYPE type, Sound::SoundId id, Done onComplete, Handle handle = nullptr);
  static Disposable LoadSe(Sound::SoundId id, Done onComplete, Handle handle = nullptr);
  static Disposable LoadBgm(Sound::SoundId id, Done onComplete, Handle handle = nullptr);
  // By sound key: the row's own sound type.
  static Disposable LoadSe(const std::string& soundKey, Done onComplete, Handle handle = nullptr);
  static Disposable LoadBgm(const std::string& soundKey, Done onComplete, Handle handle = nullptr);
  static Disposable LoadVoice(const std::string& voiceKey, Done onComplete, Handle handle = nullptr);
  static Disposable LoadSysVoice(std::uint32_t charaId, const std::string& sysVoiceKey, Done onComplete,
                                 Handle handle = nullptr);
  static Disposable LoadPartVoice(std::uint32_t charaId, const std::string& partVoiceKey, Done onComplete,
                                  Handle handle = nullptr);

  // The voice table text of a scenario (none when it cannot be loaded), delivered once; by
  // default "Sound/VoiceMst/<scenarioId>.csv" through the asset facade.
  using ScenarioVoiceTextLoader = std::function<void(std::uint32_t scenarioId, System::Action<std::optional<std::string>>)>;
  // Replaces the default loader (null: the default again).
  static void SetScenarioVoiceTextLoader(ScenarioVoiceTextLoader loader);
  // Every voice of one scenario: its rows are added as appended voice rows and prepared one
  // after another with one cue-sheet handle, disposed of (with the preparations) when
  // `component` is destroyed.
  static void LoadScenarioVoice(Engine::Component* component, const std::string& scenarioId, Done onComplete);

 private:
  static Disposable ByKey(const std::string& soundKey, Done onComplete, Handle handle);
};

}  // namespace Tarsk
