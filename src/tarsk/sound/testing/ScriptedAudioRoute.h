#pragma once
// A scripted audio route for tests: installed as the route plug-in of every new detector, it
// reports the route the test set, counts what it was asked, and posts a route change to each
// observing detector when the test changes the route (as a device's plug-in would, through
// the plug-in messages taken on the main thread).

#include <memory>
#include <string>
#include <vector>

#include "tarsk/sound/AudioRouteDetector.h"

namespace Tarsk::Testing {

class ScriptedAudioRoute {
 public:
  using Route = AudioRouteDetector::AudioRoute;

  struct Counts {
    int made = 0, detects = 0, starts = 0, stops = 0;
  };

  // Installs the plug-in; the destructor puts the default one back.
  ScriptedAudioRoute() : m_State(std::make_shared<State>()) {
    auto state = m_State;
    AudioRouteDetectorPlugin::SetPluginFactory(
        [state](const std::string& object, const std::string& routeMethod, const std::string&) -> std::unique_ptr<IAudioRoutePlugin> {
          ++state->counts.made;
          return std::make_unique<Plugin>(state, object, routeMethod);
        });
  }
  ~ScriptedAudioRoute() { AudioRouteDetectorPlugin::SetPluginFactory(nullptr); }
  ScriptedAudioRoute(const ScriptedAudioRoute&) = delete;
  ScriptedAudioRoute& operator=(const ScriptedAudioRoute&) = delete;

  // The route from now on; observing detectors hear of it in their next frame.
  void Set(Route route) {
    m_State->route = route;
    for (const auto& w : m_State->watchers)
      if (w.observing) PluginMessages::Post({w.object, w.method, std::to_string(static_cast<int>(route))});
  }
  const Counts& Asked() const { return m_State->counts; }
  int Observing() const {
    int n = 0;
    for (const auto& w : m_State->watchers) n += w.observing ? 1 : 0;
    return n;
  }

 private:
  struct Watcher {
    std::string object, method;
    bool observing = false;
  };
  struct State {
    Route route = Route::Speaker;
    Counts counts;
    std::vector<Watcher> watchers;
  };
  class Plugin final : public IAudioRoutePlugin {
   public:
    Plugin(std::shared_ptr<State> state, std::string object, std::string method) : m_State(std::move(state)) {
      m_Index = m_State->watchers.size();
      m_State->watchers.push_back({std::move(object), std::move(method), false});
    }
    ~Plugin() override { m_State->watchers[m_Index].observing = false; }
    std::int32_t DetectAudioRoute() override {
      ++m_State->counts.detects;
      return static_cast<std::int32_t>(m_State->route);
    }
    void StartObservation() override {
      ++m_State->counts.starts;
      m_State->watchers[m_Index].observing = true;
    }
    void StopObservation() override {
      ++m_State->counts.stops;
      m_State->watchers[m_Index].observing = false;
    }

   private:
    std::shared_ptr<State> m_State;
    std::size_t m_Index = 0;
  };

  std::shared_ptr<State> m_State;
};

}  // namespace Tarsk::Testing
