#pragma once
// Where the sound goes: the built-in speaker, wired headphones or a Bluetooth device. The
// detector reports the current route and, while it observes, tells its listener of every
// change. The platform's route plug-in does the work; it answers through plug-in messages
// addressed to the detector's scene object by name, delivered on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Engine {
class SceneObject;
}

namespace Tarsk {

class AudioRouteDetector : public Fenlow::FenlowBehaviour {
 public:
  enum class AudioRoute : std::int32_t { Speaker = 0, Wire = 1, Bluetooth = 2 };

  // The object's platform detector, added when it has none.
  static AudioRouteDetector* Attach(Engine::SceneObject* object);

  System::Action<AudioRoute> NotifyAudioRouteChange;
  AudioRoute CurrentAudioRoute() const { return m_CurrentAudioRoute; }

  virtual AudioRoute Detect() { return m_CurrentAudioRoute; }
  virtual void StartObservation() {}
  virtual void StopObservation() {}

 protected:
  virtual void DoOnDestroy() {}
  virtual void DoAwake() {}
  void Awake() override { DoAwake(); }
  void OnDestroy() override;
  void SetCurrentAudioRoute(AudioRoute route) { m_CurrentAudioRoute = route; }

 private:
  AudioRoute m_CurrentAudioRoute = AudioRoute::Speaker;
};

// The route plug-in of a platform: made for one receiving scene object and its two receiver
// method names; reports route changes (route numbers as decimal text) and log lines by posting
// plug-in messages to that object, from any thread.
class IAudioRoutePlugin {
 public:
  virtual ~IAudioRoutePlugin() = default;
  virtual std::int32_t DetectAudioRoute() = 0;
  virtual void StartObservation() = 0;
  virtual void StopObservation() = 0;
};
using AudioRoutePluginFactory = std::function<std::unique_ptr<IAudioRoutePlugin>(
    const std::string& objectName, const std::string& routeChangeMethod, const std::string& logMethod)>;

// Messages from native plug-ins to named methods of named scene objects: posted from any
// thread, taken on the main thread by the object they are addressed to.
class PluginMessages {
 public:
  struct Message {
    std::string object, method, text;
  };
  static void Post(Message message);
  // Removes and returns, in posting order, the messages addressed to `object`.
  static std::vector<Message> Take(const std::string& object);
  static void Clear();
};

// The detector over the platform's route plug-in (the desktop one by default).
class AudioRouteDetectorPlugin final : public AudioRouteDetector {
 public:
  static constexpr const char* DetectorDetectMethodName = "DetectAudioRoute";
  static constexpr const char* DetectorStartMethodName = "StartObservation";
  static constexpr const char* DetectorStopMethodName = "StopObservation";
  static constexpr const char* DetectorCallbackMethodName = "AndroidMessageReceiver_OnAudioRouteChange";
  static constexpr const char* DetectorLogMethodName = "AndroidMessageReceiver_OnLog";

  // Replaces the plug-in made for new detectors (null: the desktop plug-in).
  static void SetPluginFactory(AudioRoutePluginFactory factory);

  AudioRoute Detect() override;
  void StartObservation() override;
  void StopObservation() override;
  bool IsObserving() const { return m_IsObserving; }
  bool HasPlugin() const { return static_cast<bool>(m_DetectorObject); }

  // Receivers of the plug-in's messages.
  void AndroidMessageReceiver_OnAudioRouteChange(const std::string& message);
  void AndroidMessageReceiver_OnLog(const std::string&) {}

 protected:
  void Update() override;
  void DoOnDestroy() override;

 private:
  IAudioRoutePlugin& Plugin();
  bool m_IsObserving = false;
  std::unique_ptr<IAudioRoutePlugin> m_DetectorObject;
};

// The route a device of this name gives: Bluetooth, wired (headphones, headsets, USB) or the
// speaker.
AudioRouteDetector::AudioRoute AudioRouteOfDeviceName(const std::string& deviceName);

}  // namespace Tarsk
