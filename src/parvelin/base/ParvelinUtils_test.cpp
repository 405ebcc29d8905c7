/*
 * Checks the small helpers against real scene objects and a real folder tree under the fixture's
 * root. Disposal is observed through a shared counter that each test disposable raises. The folder
 * clean-up is a coroutine that yields further coroutines, so a small runner here steps through
 * them without an engine loop. The timer test also covers the log macro, which must write nothing
 * while a direct log call does.
 */
#include "parvelin/base/ParvelinUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"

namespace {

using namespace Parvelin;
namespace fs = std::filesystem;

// Raises a counter owned by the test, which must outlive it. Each Dispose adds one, so a double
// disposal would show up as a count too high.
struct Counting final : IDisposable {
  int* count;
  explicit Counting(int* c) : count(c) {}
  void Dispose() override { ++*count; }
};

class ParvelinUtilsTest : public ::Testing::EngineTest {};

TEST_F(ParvelinUtilsTest, DisposablesGoWithTheirSceneObject) {
  int disposed = 0;
  auto* object = Engine::SceneObject::Create("owner");
  auto a = DestroyCallComponentExtensions::AddTo(std::make_shared<Counting>(&disposed), object);
  // Goes through the component overload, which finds the same object by way of its transform.
  DestroyCallComponentExtensions::AddTo(std::make_shared<Counting>(&disposed), object->transform());
  EXPECT_EQ(DestroyCallComponentExtensions::GetOrAdd(object)->Count(), 2u);
  // Two AddTo calls and one GetOrAdd must still leave a single component on the object.
  EXPECT_EQ(object->GetComponents<DestroyCallComponent>().size(), 1u);
  EXPECT_EQ(disposed, 0);
  Engine::Object::DestroyImmediate(object);
  EXPECT_EQ(disposed, 2);
  // The cast picks the overload: a bare nullptr would fit both the scene object and the component
  // version.
  DestroyCallComponentExtensions::AddTo(std::make_shared<Counting>(&disposed), static_cast<Engine::SceneObject*>(nullptr));
  EXPECT_EQ(disposed, 3);  // nothing to tie to: disposed at once
  EXPECT_THROW(DestroyCallComponentExtensions::GetOrAdd(nullptr), System::NullReferenceException);
  EXPECT_EQ(DestroyCallComponentExtensions::AddTo(nullptr, static_cast<Engine::SceneObject*>(nullptr)), nullptr);
  ParvelinUtils::DisposeIfNotNull(std::make_shared<Counting>(&disposed));
  ParvelinUtils::DisposeIfNotNull(nullptr);
  // Three from before plus one from DisposeIfNotNull; the null disposables add nothing.
  EXPECT_EQ(disposed, 4);
}

TEST_F(ParvelinUtilsTest, OnceInvokeEmptiesTheHolder) {
  int calls = 0;
  // Adds its argument, so a second run would make the total 4 instead of 2.
  std::function<void(int)> holder = [&](int v) { calls += v; };
  ParvelinUtils::OnceInvoke(holder, 2);
  ParvelinUtils::OnceInvoke(holder, 2);
  EXPECT_EQ(calls, 2);
  // A moved-from std::function is not guaranteed to be empty; the check holds because OnceInvoke
  // sets the holder to null itself.
  EXPECT_FALSE(holder);
  EXPECT_EQ(ParvelinUtils::ToConvertDelimiter("a\\b\\c/d"), "a/b/c/d");
}

// Runs a coroutine as the engine's runner does: a yielded coroutine runs to its end before the
// one that yielded it goes on. Gives the number of frames it waited.
int RunNested(Engine::IEnumerator& routine) {
  // The innermost running coroutine is at the back. Its parent is not advanced until it is popped,
  // so the parent's current value, where the pointer came from, stays in place.
  std::vector<Engine::IEnumerator*> stack{&routine};
  int frames = 0;
  while (!stack.empty()) {
    if (!stack.back()->MoveNext()) {
      stack.pop_back();
      continue;
    }
    // A value that is not a coroutine counts as one frame of waiting.
    if (auto* nested = stack.back()->Current().AsEnumerator()) stack.push_back(nested);
    else ++frames;
  }
  return frames;
}

// The walk is depth first and tests a folder before its children: folders left empty by the
// clean-up of their children stay, as do folders with files.
TEST_F(ParvelinUtilsTest, CleanEmptyDirectoryDeletesEmptyFoldersButNotTheParentsTheyLeaveEmpty) {
  // The paths are relative to the case's base folder. In the chain row, c holds x and x holds y,
  // so neither is empty when tested; only y is deleted, and x stays although it is empty
  // afterwards.
  struct Case {
    const char* what;
    std::vector<const char*> folders, files;
    std::vector<const char*> gone, kept;
  } cases[] = {
      {"a missing path", {}, {}, {}, {}},
      {"an empty folder", {"c"}, {}, {"c"}, {}},
      {"one empty subfolder", {"c/x"}, {}, {"c/x"}, {"c"}},
      {"a chain of empty folders", {"c/x/y"}, {}, {"c/x/y"}, {"c", "c/x"}},
      {"folders with and without files", {"c/x", "c/keep"}, {"c/keep/f"}, {"c/x"}, {"c", "c/keep/f"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path base = root / "clean";
    // Each case starts from a bare base folder. The folder c exists only if the case lists it, so
    // the first row runs the clean-up on a missing path.
    fs::remove_all(base);
    fs::create_directories(base);
    for (const char* folder : c.folders) fs::create_directories(base / folder);
    for (const char* file : c.files) std::ofstream(base / file) << "f";
    auto routine = ParvelinUtils::CleanEmptyDirectory(base / "c");
    // The walk yields only nested coroutines, so it finishes without waiting a frame.
    EXPECT_EQ(RunNested(routine), 0);
    for (const char* path : c.gone) EXPECT_FALSE(fs::exists(base / path)) << path;
    for (const char* path : c.kept) EXPECT_TRUE(fs::exists(base / path)) << path;
  }
}

TEST_F(ParvelinUtilsTest, TimersAndTheLogSwitch) {
  ParvelinTimer::Start("Loader.Login");
  EXPECT_TRUE(ParvelinTimer::Has("Loader.Login"));
  ParvelinTimer::Stop("Loader.Login");
  ParvelinTimer::Stop("unknown");
  EXPECT_FALSE(ParvelinTimer::Has("Loader.Login"));
  auto scope = StopWatchScope::Create("t");
  scope->Dispose();
  const double stopped = scope->ElapsedSeconds();
  // Exact equality is right here: after Dispose both reads subtract the same two time points.
  EXPECT_EQ(scope->ElapsedSeconds(), stopped);
  ParvelinLog::SetLogLevelMode(ParvelinLog::LogLevel::Simple);
  EXPECT_TRUE(ParvelinLog::EnableLog());
  EXPECT_FALSE(ParvelinLog::EnableLogDetail());
  // The level would let this line through, so a count of zero shows that the macro itself is gone.
  PARVELIN_LOG("compiled out");
  EXPECT_EQ(CountLogs(Engine::LogType::Log), 0u);
  ParvelinLog::Log("direct");
  EXPECT_EQ(CountLogs(Engine::LogType::Log), 1u);
  EXPECT_EQ(logs.back().message, "[Parvelin]direct");
}

}  // namespace
