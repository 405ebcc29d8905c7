// Engine coroutines, time, preferences, resources and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

#include "EngineFixture.h"
#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

namespace {

using namespace Engine;

class Host : public Behaviour {};

using ServicesTest = Testing::EngineTest;

// The log is held by reference across every suspension, so the vector must outlive the coroutine.
// The operation is held by value, which keeps it alive in the coroutine's own frame.
Coroutine Steps(std::vector<std::string>& log, std::shared_ptr<AsyncOperation> op) {
  log.push_back("start");
  co_yield nullptr;
  log.push_back("frame");
  co_yield WaitForEndOfFrame{};
  log.push_back("end-of-frame");
  co_yield op;
  log.push_back("done");
}

TEST_F(ServicesTest, EngineCoroutinesResumeAtTheirPhasesAndStopWithTheObject) {
  auto* host = SceneObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log;
  auto op = std::make_shared<AsyncOperation>();
  host->StartCoroutine(Steps(log, op));
  // The body runs up to its first yield inside StartCoroutine, before any frame has passed.
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(1);
  // One frame carries it over two yields: the null yield resumes during the frame, and the
  // end-of-frame wait it then reaches is met in that same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "end-of-frame"}));
  Frames(2);
  // The operation is still open, so more frames add nothing to the three entries.
  EXPECT_EQ(log.size(), 3u);
  op->Complete();
  Frames(1);
  EXPECT_EQ(log.back(), "done");

  std::vector<std::string> other;
  auto never = std::make_shared<AsyncOperation>();
  host->StartCoroutine(Steps(other, never));
  host->sceneObject()->SetActive(false);  // deactivation stops engine coroutines
  host->sceneObject()->SetActive(true);
  Frames(2);
  // Switching the object back on does not revive the coroutine: two more frames leave the log at
  // its first entry.
  EXPECT_EQ(other, (std::vector<std::string>{"start"}));
}

TEST_F(ServicesTest, TimeScaleSmoothingAndTheFrameClamp) {
  // The first frame has a length of zero whatever the clock says, so it is spent here and the next
  // one is measured from a known start.
  Frames(1, 0.0);
  Time::setTimeScale(0.5f);
  Frames(1, 0.1);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // Scaling applies after measuring: 0.1 s at a scale of 0.5 gives 0.05 s, while the unscaled
  // reading keeps 0.1 s.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  Frames(1, 5.0);  // clamped to the maximum frame time
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
  EXPECT_THROW(Time::setTimeScale(-1.0f), System::ArgumentOutOfRangeException);
  const float before = Time::realtimeSinceStartup();
  clock->Advance(2.0);
  // Real time follows the clock without a frame in between; the frame count below stays at the
  // three frames run above.
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup() - before, 2.0f);
  EXPECT_EQ(Time::frameCount(), 3);
}

// A damaged file (cut, other bytes, emptied, or JSON of another form) reads empty, with one
// warning line naming the file and the fault and quoting none of its bytes.
TEST_F(ServicesTest, PreferencesSurviveAReloadAndADamagedFileReadsEmpty) {
  PlayerPrefs::SetInt("LanguageSetting", 2);
  PlayerPrefs::SetString("name", "\"quoted\"\n");
  PlayerPrefs::SetFloat("volume", 0.25f);
  // A long run of one letter is easy to find in the saved file and easy to recognise if any part
  // of it reaches the log.
  PlayerPrefs::SetString("secret", std::string(64, 'S'));
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("LanguageSetting"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "\"quoted\"\n");
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  // The key exists but holds a float, so the integer read falls back to the given default of 7.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);  // stored as another type

  const auto file = Application::persistentDataPath() / "prefs.json";
  std::string saved;
  {
    std::ifstream in(file, std::ios::binary);
    saved.assign(std::istreambuf_iterator<char>(in), {});
  }
  const auto secret = saved.find("SSSS");
  ASSERT_NE(secret, std::string::npos);
  // The first case keeps everything up to eight letters into the 64-letter value, so the text ends
  // inside an open string. The second mixes in control bytes and a byte above 0x7f, which must not
  // show up in the warning.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut inside a value", saved.substr(0, secret + 8)},
      {"other bytes", "SSSS\x01\xff\n\x1bSSSS"},
      {"emptied", ""},
      {"an entry of another form", R"({"LanguageSetting":{"type":"int","value":"SSSS"}})"},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Reload reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged.bytes;
    // Cleared for each case, so that the count of exactly one warning below belongs to this reload
    // alone.
    logs.clear();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("LanguageSetting"));
    ASSERT_EQ(CountLogs(LogType::Warning), 1u);
    const std::string& line = logs.back().message;
    const auto named = line.find(file.string());
    ASSERT_NE(named, std::string::npos) << line;
    // The path is cut out before the search because a folder name could itself contain the letters
    // looked for.
    EXPECT_EQ((line.substr(0, named) + line.substr(named + file.string().size())).find("SS"), std::string::npos) << line;
    // Without the cast, a byte above 0x7f could be negative as a plain char and fail the
    // comparison although it is no control character.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; })) << line;
  }
}

TEST_F(ServicesTest, ResourcesLoadByPathWithoutExtensionAndStayInsideTheFolder) {
  std::filesystem::create_directories(Application::resourcesPath() / "config");
  std::ofstream(Application::resourcesPath() / "config" / "server.json") << "{}";
  std::ofstream(root / "secret.txt") << "outside";
  TextAsset* asset = Resources::LoadTextAsset("config/server");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->text(), "{}");
  EXPECT_EQ(Resources::LoadTextAsset("config/missing"), nullptr);
  // Both paths leave the extension off, as the successful load does, so the expected refusal is
  // about the place and not the spelling.
  EXPECT_FALSE(Resources::LoadBytes("../secret"));
  EXPECT_FALSE(Resources::LoadBytes((root / "secret").string()));
}

TEST_F(ServicesTest, LogDeliversWorkerEntriesToTheAllThreadsHandlerOnly) {
  int mainEntries = 0;
  // The handler is kept in a variable because the same object is needed to remove it. It captures
  // a local by reference, so it must be unregistered before the test returns.
  Log::Handler main([&](const std::string&, const std::string&, LogType) { ++mainEntries; });
  Log::AddMainThreadHandler(main);
  // Joining at once means the worker's entry is complete before the main thread logs, so the
  // counts below do not depend on timing.
  std::thread([] { Log::Warning("from worker"); }).join();
  Log::Warning("from main");
  EXPECT_EQ(mainEntries, 1);
  // The fixture's own collector sees both warnings, while the main-thread handler counted only
  // one.
  EXPECT_EQ(CountLogs(LogType::Warning), 2u);
  Log::RemoveMainThreadHandler(main);
  Log::Warning("again");
  EXPECT_EQ(mainEntries, 1);
}

TEST_F(ServicesTest, BoundDelegateSkipsADestroyedTarget) {
  struct Counter : Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
  };
  auto* c = SceneObject::Create("c")->AddComponent<Counter>();
  auto call = System::Action<>::Bind(c, &Counter::Hit);
  call.Invoke();
  EXPECT_EQ(c->hits, 1);
  // This frees the component along with its object, so c dangles from here on; hits is therefore
  // checked before it and only the delegate is used after it.
  Object::DestroyImmediate(c->sceneObject());
  EXPECT_NO_THROW(call.Invoke());  // no call into freed memory
}

TEST_F(ServicesTest, EulerAnglesRoundTripAndSelfRotation) {
  struct Case {
    Vector3 euler;
  };
  const Case cases[] = {{{10, 20, 30}}, {{0, 90, 0}}, {{45, 0, 0}}, {{350, 180, 5}}};
  for (const Case& c : cases) {
    // Several Euler triples describe one rotation, so the angles read back may differ from those
    // put in. The test compares the rotations the two triples stand for instead.
    const Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
    const Quaternion q1 = Quaternion::Euler(c.euler), q2 = Quaternion::Euler(back);
    EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
  auto* o = SceneObject::Create("o");
  o->transform()->Rotate({0, 90, 0});
  o->transform()->Rotate({90, 0, 0});  // about the already turned x axis
  const Vector3 f = o->transform()->forward();
  // Turning about the own x axis tips forward straight down. About the world x axis, the forward
  // vector, by then along x, would have stayed level with y at 0.
  EXPECT_NEAR(f.y, -1.0f, 1e-4f);
  o->transform()->setLocalEulerAngles({0, 0, 370});
  // The angle is wrapped when set, 370 to 10, and read back from the stored triple rather than
  // from the quaternion.
  EXPECT_FLOAT_EQ(o->transform()->localEulerAngles().z, 10.0f);
}

}  // namespace
