/*
 * Finds the current sound route and carries route changes from a plug-in's thread to the main
 * thread. The plug-in is made on first need, by the installed factory or else as the desktop one,
 * and posts into one mutex-guarded queue shared by all detectors. Update takes the messages
 * addressed to its scene object's name and hands them to the receivers they name; the route
 * receiver stores the route and then calls the listener. Destruction clears the listener first,
 * then stops and frees the plug-in, and last drops its untaken messages.
 */
#include "tarsk/sound/AudioRouteDetector.h"
#include "tarsk/sound/AudioRoutePlugins.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/audio/OutputDevice.h"
#include "system/Statics.h"

namespace Tarsk {
namespace {

struct MessageQueue {
  std::mutex mutex;
  std::vector<PluginMessages::Message> messages;
};
// A function-local static is built on first use, so callers do not depend on the initialization
// order of source files.
MessageQueue& Queue() {
  static MessageQueue queue;
  return queue;
}

AudioRoutePluginFactory& Factory() {
  static AudioRoutePluginFactory factory;
  return factory;
}
// With a null factory Plugin() falls back to the desktop plug-in.
System::StaticReset s_audioRouteDetectorReset([] {
  Factory() = nullptr;
  PluginMessages::Clear();
});

// Plain decimal digits of a signed 32-bit value; nothing else parses.
bool ParseRoute(const std::string& text, std::int32_t& value) {
  // Ten characters are the length of 2147483647, and even 9999999999 fits the 64-bit sum, so the
  // loop cannot overflow. "2147483648" passes here and fails the range check below. On failure
  // value is left as it was.
  if (text.empty() || text.size() > 10) return false;
  std::int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// The desktop plug-in: the route of the default output device, watched by a thread that
// looks at the device twice a second while observing.
class DesktopAudioRoutePlugin final : public IAudioRoutePlugin {
 public:
  DesktopAudioRoutePlugin(std::string object, std::string method) : m_Object(std::move(object)), m_Method(std::move(method)) {}
  // Destroying a joinable std::thread terminates the process, and Watch uses the members until it
  // returns, so the thread is joined first.
  ~DesktopAudioRoutePlugin() override { StopObservation(); }

  std::int32_t DetectAudioRoute() override {
    return static_cast<std::int32_t>(AudioRouteOfDeviceName(Engine::Audio::DefaultOutputDeviceName()));
  }
  void StartObservation() override {
    // A joinable thread means that observation is already running. StopObservation joins it, after
    // which a new one can be started.
    if (m_Thread.joinable()) return;
    m_Run = true;
    m_Thread = std::thread([this] { Watch(); });
  }
  void StopObservation() override {
    {
      // Watch tests m_Run under this mutex, so the wake-up cannot slip in between its test and its
      // wait. The lock ends before the join, because Watch needs it to leave its loop.
      std::lock_guard lock(m_Mutex);
      m_Run = false;
    }
    m_Wake.notify_all();
    if (m_Thread.joinable()) m_Thread.join();
  }

 private:
  void Watch() {
    // The route at the start is only the baseline and is not posted. If it is 0 and the next looks
    // give 0, 2, 2, 1, the posts are "2" and "1".
    std::int32_t last = DetectAudioRoute();
    std::unique_lock lock(m_Mutex);
    while (m_Run) {
      m_Wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return !m_Run; });
      if (!m_Run) break;
      // The device lookup and the post run unlocked, so StopObservation can clear m_Run meanwhile;
      // the loop condition sees it after the relock.
      lock.unlock();
      const std::int32_t now = DetectAudioRoute();
      if (now != last) PluginMessages::Post({m_Object, m_Method, std::to_string(now)});
      last = now;
      lock.lock();
    }
  }

  std::string m_Object, m_Method;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Run = false;
  std::thread m_Thread;
};

}  // namespace

void PluginMessages::Post(Message message) {
  std::lock_guard lock(Queue().mutex);
  Queue().messages.push_back(std::move(message));
}

std::vector<PluginMessages::Message> PluginMessages::Take(const std::string& object) {
  std::vector<Message> taken;
  std::lock_guard lock(Queue().mutex);
  auto& all = Queue().messages;
  // Messages for other objects move to the front, and both groups keep their order. Taking A from
  // A1, B1, A2 gives B1, A1, A2; the last two are moved out and B1 stays.
  auto keep = std::stable_partition(all.begin(), all.end(), [&](const Message& m) { return m.object != object; });
  taken.assign(std::make_move_iterator(keep), std::make_move_iterator(all.end()));
  all.erase(keep, all.end());
  return taken;
}

void PluginMessages::Clear() {
  std::lock_guard lock(Queue().mutex);
  Queue().messages.clear();
}

AudioRouteDetector::AudioRoute AudioRouteOfDeviceName(const std::string& deviceName) {
  std::string name = deviceName;
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // outside ASCII can be in a plain char.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto has = [&](std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
  };
  // Bluetooth is tested first because a name can match both lists: "Bluetooth Headset" also
  // contains "headset".
  if (has({"bluez", "bluetooth", "a2dp", "hands-free", "handsfree", "airpods"})) return AudioRouteDetector::AudioRoute::Bluetooth;
  if (has({"headphone", "headset", "earphone", "usb"})) return AudioRouteDetector::AudioRoute::Wire;
  return AudioRouteDetector::AudioRoute::Speaker;
}

AudioRouteDetector* AudioRouteDetector::Attach(Engine::SceneObject* object) {
  if (!object) return nullptr;
  // Two detectors on one object would compete for the same messages, since Take removes what it
  // returns.
  if (auto* existing = object->GetComponent<AudioRouteDetectorPlugin>()) return existing;
  return object->AddComponent<AudioRouteDetectorPlugin>();
}

void AudioRouteDetector::OnDestroy() {
  // No notification reaches a listener once destruction has begun.
  NotifyAudioRouteChange = nullptr;
  StopObservation();
  DoOnDestroy();
}

void AudioRouteDetectorPlugin::SetPluginFactory(AudioRoutePluginFactory factory) { Factory() = std::move(factory); }

void AudioRoutePlugins::InstallDesktop() {
  AudioRouteDetectorPlugin::SetPluginFactory([](const std::string& object, const std::string& routeMethod, const std::string&) {
    return std::unique_ptr<IAudioRoutePlugin>(std::make_unique<DesktopAudioRoutePlugin>(object, routeMethod));
  });
}

bool AudioRoutePlugins::IsInstalled() { return static_cast<bool>(Factory()); }

IAudioRoutePlugin& AudioRouteDetectorPlugin::Plugin() {
  // The object's name is fixed in the plug-in here, while Update takes by the current name, so a
  // later rename would cut the detector off from its messages.
  if (!m_DetectorObject) {
    const std::string object = sceneObject() ? sceneObject()->name() : std::string();
    m_DetectorObject = Factory() ? Factory()(object, DetectorCallbackMethodName, DetectorLogMethodName)
                                 : std::make_unique<DesktopAudioRoutePlugin>(object, DetectorCallbackMethodName);
  }
  return *m_DetectorObject;
}

AudioRouteDetector::AudioRoute AudioRouteDetectorPlugin::Detect() {
  const auto route = static_cast<AudioRoute>(Plugin().DetectAudioRoute());
  SetCurrentAudioRoute(route);
  return route;
}

void AudioRouteDetectorPlugin::StartObservation() {
  if (m_IsObserving) return;
  m_IsObserving = true;
  Plugin().StartObservation();
}

void AudioRouteDetectorPlugin::StopObservation() {
  if (!m_IsObserving) return;
  m_IsObserving = false;
  // Reads the member rather than calling Plugin(), so that stopping does not create a plug-in.
  if (m_DetectorObject) m_DetectorObject->StopObservation();
}

void AudioRouteDetectorPlugin::AndroidMessageReceiver_OnAudioRouteChange(const std::string& message) {
  std::int32_t value = 0;
  // Text that does not parse counts as 0, the speaker, and still notifies the listener.
  if (!ParseRoute(message, value)) value = 0;
  const auto route = static_cast<AudioRoute>(value);
  SetCurrentAudioRoute(route);
  NotifyAudioRouteChange.Call(route);
}

void AudioRouteDetectorPlugin::Update() {
  if (!sceneObject()) return;
  // Take has released the queue's lock before a receiver runs, so a listener may post messages
  // itself.
  for (const auto& m : PluginMessages::Take(sceneObject()->name())) {
    if (m.method == DetectorCallbackMethodName) AndroidMessageReceiver_OnAudioRouteChange(m.text);
    else if (m.method == DetectorLogMethodName) AndroidMessageReceiver_OnLog(m.text);
  }
}

void AudioRouteDetectorPlugin::DoOnDestroy() {
  if (!m_DetectorObject) return;
  // Comes after the stop in OnDestroy, so a plug-in must accept a second stop, and also a stop
  // without a start when only Detect was used.
  m_DetectorObject->StopObservation();
  m_DetectorObject.reset();
  // What the plug-in posted and nobody took is dropped, so that a later detector on an object
  // of the same name does not hear of changes it never observed.
  if (sceneObject()) PluginMessages::Take(sceneObject()->name());
}

}  // namespace Tarsk
