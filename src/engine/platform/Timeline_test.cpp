// Timeline player: clip callbacks as the playhead crosses clips, frame by frame on the
// manual clock; time set from callbacks; pause, stop, wrap modes and references.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/platform/Timeline.h"

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/templates/TemplateAssets.h"

namespace {

using namespace Engine;

using Log = std::vector<std::string>;

std::string Fmt(const char* what, const std::string& name, double t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %s@%.2f", name.c_str(), what, t);
  return buffer;
}

// Logs its callbacks and counts living instances, so a test can see when the director lets its
// behaviours go. PrepareFrame is not logged. The log and counter are references and must outlive
// it.
class Recorder : public PlayableBehaviour {
 public:
  Recorder(std::string name, Log& log, int& alive) : m_Name(std::move(name)), m_Log(log), m_Alive(alive) { ++m_Alive; }
  ~Recorder() override { --m_Alive; }
  void OnGraphStart(Playable&) override { m_Log.push_back(m_Name + " start"); }
  void OnGraphStop(Playable&) override { m_Log.push_back(m_Name + " stop"); }
  void OnBehaviourPlay(Playable& p, const FrameData&) override { m_Log.push_back(Fmt("play", m_Name, p.GetTime())); }
  void OnBehaviourPause(Playable& p, const FrameData&) override { m_Log.push_back(Fmt("pause", m_Name, p.GetTime())); }
  void ProcessFrame(Playable& p, const FrameData&) override {
    m_Log.push_back(Fmt("process", m_Name, p.GetTime()));
    // Runs after the entry is logged, so the log shows the frame even when the hook stops or
    // destroys the director.
    if (onProcess) onProcess(p);
  }
  std::function<void(Playable&)> onProcess;

 private:
  std::string m_Name;
  Log& m_Log;
  int& m_Alive;
};

class RecorderAsset : public PlayableAsset {
 public:
  RecorderAsset(std::string name, Log& log, int& alive) : m_Name(std::move(name)), m_Log(log), m_Alive(alive) {}
  std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&, SceneObject*) override {
    auto r = std::make_unique<Recorder>(m_Name, m_Log, m_Alive);
    // The hook is copied when the director builds its clips, so a change to the asset's hook
    // counts from the next Play.
    r->onProcess = onProcess;
    return r;
  }
  std::function<void(Playable&)> onProcess;

 private:
  std::string m_Name;
  Log& m_Log;
  int& m_Alive;
};

// Two overlapping clips on separate tracks: A covers 0.5 to 1.5 and B covers 1.0 to 2.0, so both
// are active between 1.0 and 1.5 and the timeline lasts 2 seconds.
class TimelineTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    timeline = TimelineAsset::Create("Intro");
    const int track = timeline->AddTrack("Main");
    a = std::make_shared<RecorderAsset>("A", log, alive);
    b = std::make_shared<RecorderAsset>("B", log, alive);
    timeline->AddClip(track, 0.5, 1.0, a);
    timeline->AddClip(timeline->AddTrack("Second"), 1.0, 1.0, b);
    // The component awakes without an asset here, so its play-on-awake default starts nothing and
    // each test calls Play itself.
    director = SceneObject::Create("Director")->AddComponent<PlayableDirector>();
    director->setPlayableAsset(timeline);
  }
  // The behaviours count themselves in this fixture: drop them while it lives.
  void TearDown() override {
    ObjectDB::Clear();
    EngineTest::TearDown();
  }
  // Frames of a quarter second.
  void Quarters(int n) { Frames(n, 0.25); }
  // Empties the log as it returns it, so each expectation covers only what happened since the last
  // one.
  Log Take() { return std::exchange(log, {}); }

  Log log;
  int alive = 0;
  TimelineAsset* timeline = nullptr;
  std::shared_ptr<RecorderAsset> a, b;
  PlayableDirector* director = nullptr;
};

// The first frame after Play evaluates at time 0, so frame n stands at (n - 1) × 0.25. A is
// entered in the third frame, at 0.5.
TEST_F(TimelineTest, ClipsGetPlayProcessAndPauseAsThePlayheadCrossesThem) {
  EXPECT_DOUBLE_EQ(director->duration(), 2.0);
  director->Play();
  EXPECT_EQ(Take(), (Log{"A start", "B start"}));
  Quarters(2);  // t = 0, 0.25
  EXPECT_EQ(Take(), Log{});
  Quarters(1);  // 0.5
  EXPECT_EQ(Take(), (Log{"A play@0.00", "A process@0.00"}));
  Quarters(2);  // 0.75, 1.0
  EXPECT_EQ(Take(), (Log{"A process@0.25", "A process@0.50", "B play@0.00", "B process@0.00"}));
  Quarters(2);  // 1.25, 1.5
  // At 1.5 A has reached its exclusive end: it is paused with its full local time of 1.00 and not
  // processed, while B goes on.
  EXPECT_EQ(Take(), (Log{"A process@0.75", "B process@0.25", "A pause@1.00", "B process@0.50"}));
  EXPECT_EQ(director->state(), PlayState::Playing);
  Quarters(2);  // 1.75, 2.0: the end
  // At 2.0 the director evaluates once more before it stops, so B's pause carries its full
  // duration and comes before the graph stops.
  EXPECT_EQ(Take(), (Log{"B process@0.75", "B pause@1.00", "A stop", "B stop"}));
  EXPECT_EQ(director->state(), PlayState::Stopped);
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
  EXPECT_EQ(alive, 0);
}

TEST_F(TimelineTest, PauseResumeAndStop) {
  int stops = 0;
  director->stopped += [&](PlayableDirector*) { ++stops; };
  director->Play();
  Quarters(4);  // 0 .. 0.75
  Take();
  director->Pause();
  // The local time at the pause is 0.75 - 0.5 = 0.25.
  EXPECT_EQ(Take(), (Log{"A pause@0.25"}));
  Quarters(3);
  EXPECT_EQ(Take(), Log{});
  EXPECT_DOUBLE_EQ(director->time(), 0.75);
  director->Resume();
  Quarters(1);  // 1.0: B starts as well
  // The resumed frame advances at once from 0.75 to 1.0. A gets a second play callback, at local
  // 0.50, since the pause had ended its first.
  EXPECT_EQ(Take(), (Log{"A play@0.50", "A process@0.50", "B play@0.00", "B process@0.00"}));
  director->Stop();
  // Stop pauses all playing clips before it tells any clip that the graph stops. B was entered in
  // this very frame, so its local time is 0.
  EXPECT_EQ(Take(), (Log{"A pause@0.50", "B pause@0.00", "A stop", "B stop"}));
  director->Stop();
  // The second Stop finds the director stopped and raises no event.
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(alive, 0);
  // Stopped: frames do nothing; Play starts over.
  Quarters(2);
  EXPECT_EQ(Take(), Log{});
  director->Play();
  EXPECT_EQ(alive, 2);
}

TEST_F(TimelineTest, TimeSetInACallbackTakesEffectAtTheNextFrame) {
  // A stretch that repeats until asked to go on, as a skip clip does.
  bool skip = false;
  int loops = 0;
  struct Looper : PlayableBehaviour {
    bool* skip;
    int* loops;
    bool looping = true;
    // Set again on each entry, so a skip ends only the pass in which it happened.
    void OnBehaviourPlay(Playable&, const FrameData&) override { looping = true; }
    void ProcessFrame(Playable& p, const FrameData&) override {
      if (*skip) {
        p.director()->setTime(1.75);
        looping = false;
        *skip = false;
      }
    }
    void OnBehaviourPause(Playable& p, const FrameData&) override {
      // A local time of 0 means the playhead went back before the clip, not that the clip played
      // through, so it must not count as a loop.
      if (looping && p.GetTime() != 0) {
        ++*loops;
        // While the callback runs, the director still holds the evaluated time: at 1.0, less the
        // clip's duration of 1.0, the stretch starts again from 0.
        p.director()->setTime(p.director()->time() - p.GetDuration());
      }
    }
  };
  struct LoopAsset : PlayableAsset {
    bool* skip;
    int* loops;
    std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&, SceneObject*) override {
      auto l = std::make_unique<Looper>();
      l->skip = skip;
      l->loops = loops;
      return l;
    }
  };
  auto loop = std::make_shared<LoopAsset>();
  loop->skip = &skip;
  loop->loops = &loops;
  TimelineAsset* t = TimelineAsset::Create("Loop");
  const int track = t->AddTrack("Skip");
  t->AddClip(track, 0.0, 1.0, loop);
  // An empty clip that stretches the timeline to 2.0. Without it the end would be 1.0, and the
  // director would stop there in its default wrap mode, where the stretch has to repeat.
  t->AddClip(track, 1.5, 0.5, nullptr);
  director->Play(t);
  Frames(1, 0.25);
  // The first frame stood at 0, so these begin at 0.25. The fourth reaches 1.0, where the pause
  // puts the time back to 0, and the next advances to 0.25 again: four frames a pass, twelve for
  // three.
  Frames(12, 0.25);  // three times through the stretch
  EXPECT_EQ(loops, 3);
  EXPECT_LT(director->time(), 1.0);
  skip = true;
  Frames(1, 0.25);  // the tap is seen; the jump shows in the next frame
  EXPECT_DOUBLE_EQ(director->time(), 1.75);
  // The time goes from 1.75 to 2.0, the end. The stretch is paused there with its full local time,
  // but looping is off, so the count stays at 3 and the director stops.
  Frames(1, 0.25);
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(director->state(), PlayState::Stopped);
}

// One wrap mode with the time and state expected after the given number of quarter-second frames.
struct WrapCase {
  const char* label;
  DirectorWrapMode mode;
  int frames;
  double time;
  PlayState state;
};

class TimelineWrapTest : public TimelineTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TimelineWrapTest, EndOfTimeline) {
  const WrapCase& c = GetParam();
  director->setExtrapolationMode(c.mode);
  director->Play();
  Quarters(c.frames);
  EXPECT_DOUBLE_EQ(director->time(), c.time);
  EXPECT_EQ(director->state(), c.state);
}

// The ninth frame reaches 2.0, the end. Hold stays there through frame 12. Loop wraps to 0 in
// frame 9 and stands at 0.5 in frame 11. None stops in frame 9, and its time returns to the
// initial 0.
INSTANTIATE_TEST_SUITE_P(Cases, TimelineWrapTest,
                         ::testing::Values(WrapCase{"Hold", DirectorWrapMode::Hold, 12, 2.0, PlayState::Playing},
                                           WrapCase{"Loop", DirectorWrapMode::Loop, 11, 0.5, PlayState::Playing},
                                           WrapCase{"None", DirectorWrapMode::None, 12, 0.0, PlayState::Stopped}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.label); });

TEST_F(TimelineTest, StopOrDestroyFromACallbackIsSafe) {
  // A is first processed in the third frame, at 0.5, so Stop runs inside the director's own
  // evaluation. The behaviour must outlive its callback and still be gone when the frame is over.
  a->onProcess = [this](Playable&) { director->Stop(); };
  int stops = 0;
  director->stopped += [&](PlayableDirector*) { ++stops; };
  director->Play();
  Quarters(3);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(director->state(), PlayState::Stopped);

  Ref<SceneObject> owner = director->sceneObject();
  // The new hook reaches the behaviour because the next Play builds a fresh one. It captures the
  // owner by value as a Ref, which tests false once the object is destroyed.
  a->onProcess = [owner](Playable&) { Object::DestroyImmediate(owner.Get()); };
  director->Play();
  // The third frame destroys the director during its evaluation; the fourth shows that frames go
  // on without it.
  Quarters(4);
  EXPECT_FALSE(owner);
  EXPECT_EQ(alive, 0);
}

TEST_F(TimelineTest, ClipsResolveReferencesThroughTheDirector) {
  struct Bound : PlayableAsset {
    ExposedReference<SceneObject> target;
    SceneObject* resolved = nullptr;
    std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& d, SceneObject*) override {
      resolved = target.Resolve(d);
      // Returning no behaviour is allowed. This asset only needs the moment of the build, when the
      // references resolve.
      return nullptr;
    }
  };
  auto bound = std::make_shared<Bound>();
  bound->target.exposedName = "data";
  SceneObject* data = SceneObject::Create("Data");
  TimelineAsset* t = TimelineAsset::Create("Refs");
  t->AddClip(t->AddTrack("T"), 0, 1, bound);
  // The value has to be set before Play, since the clip resolves its name while Play builds the
  // clips.
  director->SetReferenceValue("data", data);
  director->Play(t);
  EXPECT_EQ(bound->resolved, data);
  // The first call fails for a duration of 0, the second for track 5 in a timeline with one track.
  EXPECT_THROW(t->AddClip(0, 0, 0, bound), System::ArgumentOutOfRangeException);
  EXPECT_THROW(t->AddClip(5, 0, 1, bound), System::ArgumentOutOfRangeException);
}

TEST_F(TimelineTest, PlayOnAwakeStartsAtTheFirstFrame) {
  auto* d = SceneObject::Create("Auto")->AddComponent<PlayableDirector>();
  EXPECT_EQ(d->state(), PlayState::Stopped);  // no asset at awake
  SceneObject* o = SceneObject::Create("Inactive");
  // On an inactive object the component does not awake when it is added, which leaves time to set
  // the asset. Activating the object then awakes it and starts the timeline.
  o->SetActive(false);
  auto* late = o->AddComponent<PlayableDirector>();
  late->setPlayableAsset(timeline);
  o->SetActive(true);
  EXPECT_EQ(late->state(), PlayState::Playing);
  // Deactivating the object disables the component, and that stops the timeline.
  o->SetActive(false);
  EXPECT_EQ(late->state(), PlayState::Stopped);
}

// A clip kind of the test's files: its fields land in the asset.
struct FileClip : PlayableAsset {
  double number = 0;
  bool flag = false;
  std::string text, target;
  SceneObject* resolved = nullptr;
  Transform* resolvedTransform = nullptr;
  // Resolves the same name once as an object and once as a component, to cover both ways an
  // exposed reference can be asked for.
  std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& d, SceneObject*) override {
    ExposedReference<SceneObject> object{target, {}};
    ExposedReference<Transform> transform{target, {}};
    resolved = object.Resolve(d);
    resolvedTransform = transform.Resolve(d);
    return nullptr;
  }
};
// Registered while the program's static variables are initialised, so the kind is known before the
// first test loads a file.
const bool s_FileClipKind = [] {
  PlayableAssetTypes::Register("Test.FileClip", [](const PlayableAssetFields& f) {
    auto clip = std::make_shared<FileClip>();
    // The fallbacks -1 and "none" differ from the members' own defaults, so a test can tell a
    // fallback that was read from a field that was never set.
    clip->number = f.Number("number", -1);
    clip->flag = f.Flag("flag", false);
    clip->text = f.Text("text", "none");
    clip->target = f.Text("target", "");
    return std::shared_ptr<PlayableAsset>(clip);
  });
  return true;
}();

void WriteTimeline(const std::string& name, const std::string& json) {
  const auto folder = Application::resourcesPath() / "Timelines";
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is written out and closed at the end of this statement
  // and can be loaded straight away.
  std::ofstream(folder / (name + ".json")) << json;
}

TEST_F(TimelineTest, ATimelineFileGivesItsTracksAndTheClipsOfTheirKinds) {
  WriteTimeline("Good", R"({"m_Tracks": [
    {"m_Name": "A", "m_Clips": [{"m_DisplayName": "first", "m_Start": 0.5, "m_Duration": 2,
      "m_Asset": {"type": "Test.FileClip", "number": 2.5, "flag": true, "text": "Home", "target": "data"}}]},
    {"m_Name": "B", "m_Clips": [{"m_Start": 3, "m_Duration": 0.25, "m_Asset": {"type": "Test.FileClip"}}]}]})");
  // The path is given without the .json ending that WriteTimeline adds.
  auto* t = static_cast<TimelineAsset*>(TemplateAssets::Load(typeid(TimelineAsset), "Timelines/Good"));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->tracks().size(), 2u);
  EXPECT_EQ(t->tracks()[0].name, "A");
  ASSERT_EQ(t->tracks()[0].clips.size(), 1u);
  const auto& first = t->tracks()[0].clips[0];
  EXPECT_EQ(first.displayName, "first");
  EXPECT_DOUBLE_EQ(first.start, 0.5);
  EXPECT_DOUBLE_EQ(first.duration, 2.0);
  auto* clip = dynamic_cast<FileClip*>(first.asset.get());
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->number, 2.5);
  EXPECT_TRUE(clip->flag);
  EXPECT_EQ(clip->text, "Home");
  auto* plain = dynamic_cast<FileClip*>(t->tracks()[1].clips[0].asset.get());
  ASSERT_NE(plain, nullptr);  // fields it lacks keep the kind's fallbacks
  EXPECT_DOUBLE_EQ(plain->number, -1);
  EXPECT_FALSE(plain->flag);
  EXPECT_EQ(plain->text, "none");
  // The end of the later clip: 3 + 0.25.
  EXPECT_DOUBLE_EQ(t->duration(), 3.25);
  EXPECT_EQ(CountLogs(LogType::Error), 0u);
}

TEST_F(TimelineTest, ADirectorOfATemplatePlaysItsFileAndBindsItsNamesToObjects) {
  WriteTimeline("Bound", R"({"m_Tracks": [{"m_Name": "A", "m_Clips": [
    {"m_Start": 0, "m_Duration": 1, "m_Asset": {"type": "Test.FileClip", "target": "data"}}]}]})");
  SceneObject* staging = SceneTemplate::Parse(R"({"name": "Staging", "components": [
      {"type": "PlayableDirector", "m_PlayableAsset": "Timelines/Bound", "m_PlayOnAwake": true,
       "m_SceneBindings": [{"m_Name": "data", "m_Value": "Data"}]}],
    "children": [{"name": "Data"}]})", "Test/Staging")->Instantiate();
  auto* d = staging->GetComponent<PlayableDirector>();
  ASSERT_NE(d->playableAsset(), nullptr);
  // No frame has run yet: the instantiated director awoke with its asset and bindings in place and
  // started by itself.
  EXPECT_EQ(d->state(), PlayState::Playing);
  auto* clip = dynamic_cast<FileClip*>(d->playableAsset()->tracks()[0].clips[0].asset.get());
  ASSERT_NE(clip, nullptr);
  SceneObject* data = staging->transform()->Find("Data")->sceneObject();
  // The name went from the template's binding into the director's table before the clip was built,
  // so the clip could already resolve it during Play.
  EXPECT_EQ(clip->resolved, data);
  // A name bound to an object stands for its component of the asked type too.
  EXPECT_EQ(clip->resolvedTransform, data->transform());
}

struct BadFile {
  const char* name;
  const char* json;
};

class BadTimelineTest : public TimelineTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTimelineTest, FailsWholeAndSaysWhy) {
  // All cases write the same file name, so each replaces the content of the one before.
  WriteTimeline("Bad", GetParam().json);
  EXPECT_EQ(TemplateAssets::Load(typeid(TimelineAsset), "Timelines/Bad"), nullptr);
  // Exactly one error: the loader gives up at the first fault and logs one reason for the whole
  // file.
  EXPECT_EQ(CountLogs(LogType::Error), 1u);
}

// NoTracks and NotJson fail at the track list. The time cases name a registered kind, so only
// their times can fail them; TextTimes holds strings, which are read as -1. UnknownKind has valid
// times and so gets as far as the lookup of its kind.
INSTANTIATE_TEST_SUITE_P(Files, BadTimelineTest,
                         ::testing::Values(BadFile{"NoTracks", R"({"tracks": []})"}, BadFile{"NotJson", "{"},
                                           BadFile{"UnknownKind", R"({"m_Tracks": [{"m_Clips": [{"m_Start": 0, "m_Duration": 1, "m_Asset": {"type": "Test.Nothing"}}]}]})"},
                                           BadFile{"NegativeStart", R"({"m_Tracks": [{"m_Clips": [{"m_Start": -1, "m_Duration": 1, "m_Asset": {"type": "Test.FileClip"}}]}]})"},
                                           BadFile{"NoDuration", R"({"m_Tracks": [{"m_Clips": [{"m_Start": 0, "m_Duration": 0, "m_Asset": {"type": "Test.FileClip"}}]}]})"},
                                           BadFile{"TextTimes", R"({"m_Tracks": [{"m_Clips": [{"m_Start": "0", "m_Duration": "1", "m_Asset": {"type": "Test.FileClip"}}]}]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
