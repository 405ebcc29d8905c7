/*
 * Tests the audio route detector against a fake plug-in, and the device name rules on their own.
 * The fake counts its calls in a log owned by the fixture, so the counts can still be read after
 * the detector has destroyed it. Most cases post a message by hand as a plug-in would, run a frame
 * so that the detector's Update takes it, and look at what reached the listener. One test goes
 * back to the desktop plug-in and its real watching thread.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "tarsk/sound/AudioRouteDetector.h"

namespace Tarsk {
namespace {

using Route = AudioRouteDetector::AudioRoute;

// Outlives the plug-ins that write to it. The fake reads route at the time of the call, so a test
// can change the answer after the plug-in was made.
struct PluginLog {
  std::string object, routeMethod, logMethod;
  int created = 0, detects = 0, starts = 0, stops = 0, destroyed = 0;
  std::int32_t route = 0;
};

class FakePlugin final : public IAudioRoutePlugin {
 public:
  explicit FakePlugin(PluginLog& log) : m_Log(log) {}
  ~FakePlugin() override { ++m_Log.destroyed; }
  std::int32_t DetectAudioRoute() override {
    ++m_Log.detects;
    return m_Log.route;
  }
  void StartObservation() override { ++m_Log.starts; }
  void StopObservation() override { ++m_Log.stops; }

 private:
  PluginLog& m_Log;
};

class AudioRouteTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Installing the factory makes no plug-in yet; the lambda runs when a detector first needs
    // one, and created counts those runs.
    AudioRouteDetectorPlugin::SetPluginFactory([this](const std::string& object, const std::string& route, const std::string& logMethod) {
      ++log.created;
      log.object = object;
      log.routeMethod = route;
      log.logMethod = logMethod;
      return std::make_unique<FakePlugin>(log);
    });
    object = Engine::SceneObject::Create("LiveRouteReceiver");
    detector = AudioRouteDetector::Attach(object);
    detector->NotifyAudioRouteChange = System::Action<Route>([this](Route r) { notified.push_back(r); });
  }
  void TearDown() override {
    // A test that destroys the object itself sets the pointer to null, so it is not destroyed
    // twice.
    if (object) Engine::Object::DestroyImmediate(object);
    AudioRouteDetectorPlugin::SetPluginFactory(nullptr);
    PluginMessages::Clear();
    EngineTest::TearDown();
  }
  void Post(const std::string& text) {
    PluginMessages::Post({"LiveRouteReceiver", AudioRouteDetectorPlugin::DetectorCallbackMethodName, text});
  }
  PluginLog log;
  Engine::SceneObject* object = nullptr;
  AudioRouteDetector* detector = nullptr;
  std::vector<Route> notified;
};

TEST_F(AudioRouteTest, DetectAsksThePluginMadeOnFirstNeedWithoutNotifying) {
  EXPECT_EQ(detector->CurrentAudioRoute(), Route::Speaker);
  // Attaching alone must not make a plug-in.
  EXPECT_EQ(log.created, 0);
  EXPECT_EQ(AudioRouteDetector::Attach(object), detector);  // no second detector
  EXPECT_EQ(object->GetComponents<AudioRouteDetectorPlugin>().size(), 1u);
  log.route = 1;
  EXPECT_EQ(detector->Detect(), Route::Wire);
  EXPECT_EQ(detector->CurrentAudioRoute(), Route::Wire);
  EXPECT_EQ(log.created, 1);
  EXPECT_EQ(log.object, "LiveRouteReceiver");
  EXPECT_EQ(log.routeMethod, "AndroidMessageReceiver_OnAudioRouteChange");
  EXPECT_EQ(log.logMethod, "AndroidMessageReceiver_OnLog");
  // The second call must reuse the plug-in, so created stays at 1. Detect only stores the route,
  // hence the empty list of notifications.
  detector->Detect();
  EXPECT_EQ(log.created, 1);
  EXPECT_TRUE(notified.empty());
}

TEST_F(AudioRouteTest, RouteMessagesSetTheRouteAndNotifyOnceEach) {
  struct Case {
    const char* text;
    Route route;
  };
  // Only the first three texts are valid routes. A sign, a space, a letter, no text or eleven
  // digits fail to parse and give the speaker.
  const Case cases[] = {{"2", Route::Bluetooth}, {"1", Route::Wire}, {"0", Route::Speaker}, {"x", Route::Speaker},
                        {"-1", Route::Speaker},  {" 2", Route::Speaker}, {"2 ", Route::Speaker}, {"", Route::Speaker},
                        {"99999999999", Route::Speaker}};
  detector->StartObservation();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    notified.clear();
    detector->Detect();  // a different value first: the message must set it
    // Detect has already run in this round, so the value counts from the next one. The first round
    // starts from the speaker and the later ones from Bluetooth, so every message has to change
    // the stored route.
    log.route = 2;
    Post(c.text);
    // Must stay in the queue, as no detector has that object name. The nine rounds leave nine such
    // messages, which the last check counts.
    PluginMessages::Post({"SomeOtherObject", AudioRouteDetectorPlugin::DetectorCallbackMethodName, "1"});
    Frames(1);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0], c.route);
    EXPECT_EQ(detector->CurrentAudioRoute(), c.route);
  }
  // Log lines are taken and change nothing.
  notified.clear();
  PluginMessages::Post({"LiveRouteReceiver", AudioRouteDetectorPlugin::DetectorLogMethodName, "hello"});
  Frames(1);
  EXPECT_TRUE(notified.empty());
  // Empty because Update took the log line although its receiver does nothing with it.
  EXPECT_EQ(PluginMessages::Take("LiveRouteReceiver").size(), 0u);
  EXPECT_EQ(PluginMessages::Take("SomeOtherObject").size(), std::size(cases));
}

TEST_F(AudioRouteTest, ObservationStartsAndStopsOnceAndEndsWithTheComponent) {
  auto* plugin = static_cast<AudioRouteDetectorPlugin*>(detector);
  // Stopping before any start must not even create the plug-in.
  detector->StopObservation();  // never started: nothing
  EXPECT_EQ(log.created, 0);
  detector->StartObservation();
  detector->StartObservation();
  EXPECT_EQ(log.starts, 1);
  EXPECT_TRUE(plugin->IsObserving());
  detector->StopObservation();
  detector->StopObservation();
  EXPECT_EQ(log.stops, 1);
  detector->StartObservation();
  EXPECT_EQ(log.starts, 2);
  // A change that arrives but is not delivered before destruction reaches no listener.
  Post("2");
  // No frame has run since the post, so the message is still queued. Destruction clears the
  // listener and then removes the message.
  Engine::Object::DestroyImmediate(object);
  object = nullptr;
  EXPECT_EQ(log.stops, 3);  // the stop of the observation and the plug-in's last stop
  EXPECT_EQ(log.destroyed, 1);
  EXPECT_TRUE(notified.empty());
  // Nor does it reach the next detector on an object of the same name.
  object = Engine::SceneObject::Create("LiveRouteReceiver");
  detector = AudioRouteDetector::Attach(object);
  detector->NotifyAudioRouteChange = System::Action<Route>([this](Route r) { notified.push_back(r); });
  detector->StartObservation();
  // Gives Update the chance to deliver a leftover "2", which would notify the new listener and set
  // Bluetooth.
  Frames(2);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(detector->CurrentAudioRoute(), Route::Speaker);
}

TEST_F(AudioRouteTest, DestroyingAnUnusedDetectorTouchesNoPlugin) {
  Engine::Object::DestroyImmediate(object);
  object = nullptr;
  // Nothing asked this detector for a route or an observation, so there is no plug-in to stop.
  EXPECT_EQ(log.created, 0);
  EXPECT_EQ(log.stops, 0);
  // After Detect the plug-in exists and gets its last stop.
  object = Engine::SceneObject::Create("LiveRouteReceiver");
  detector = AudioRouteDetector::Attach(object);
  detector->Detect();
  Engine::Object::DestroyImmediate(object);
  object = nullptr;
  // Observation was never started, so the stop in OnDestroy returns early and only the one in
  // DoOnDestroy is counted.
  EXPECT_EQ(log.stops, 1);
  EXPECT_EQ(log.destroyed, 1);
}

TEST_F(AudioRouteTest, TheDesktopPluginWatchesTheOutputDeviceUntilStopped) {
  // Null selects the desktop plug-in. The fixture's own detector has not made its plug-in and is
  // not used here.
  AudioRouteDetectorPlugin::SetPluginFactory(nullptr);
  auto* desktop = Engine::SceneObject::Create("DesktopRoute");
  auto* d = AudioRouteDetector::Attach(desktop);
  const auto route = d->Detect();
  // The route depends on the machine running the test, so each of the three is accepted.
  EXPECT_TRUE(route == Route::Speaker || route == Route::Wire || route == Route::Bluetooth);
  d->StartObservation();
  d->StopObservation();
  // A restart works only if the stop joined the first thread. The observation is left running so
  // that destruction has to end it.
  d->StartObservation();
  Engine::Object::DestroyImmediate(desktop);  // joins the watching thread
  // Reaching this line is the result: a thread left joinable would have terminated the process,
  // and one that ignored the stop would have hung the join.
  SUCCEED();
}

TEST(AudioRouteOfDevice, NamesGiveTheirRoute) {
  struct Case {
    const char* name;
    Route route;
  };
  // The second name contains none of the listed words and falls through to the speaker. The third
  // matches by "bluez" and "a2dp", the last by "usb".
  const Case cases[] = {{"", Route::Speaker},
                        {"Built-in Audio Analog Stereo", Route::Speaker},
                        {"OpenAL Soft on WH-1000XM4 (bluez_sink.A0_B1.a2dp_sink)", Route::Bluetooth},
                        {"Bluetooth Hands-Free", Route::Bluetooth},
                        {"Headphones (Realtek High Definition Audio)", Route::Wire},
                        {"USB Audio Device Analog Stereo", Route::Wire}};
  for (const auto& c : cases) EXPECT_EQ(AudioRouteOfDeviceName(c.name), c.route) << c.name;
}

}  // namespace
}  // namespace Tarsk
