#include "parvelin/base/ParvelinUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"

namespace {

using namespace Parvelin;
namespace fs = std::filesystem;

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
  DestroyCallComponentExtensions::AddTo(std::make_shared<Counting>(&disposed), object->transform());
  EXPECT_EQ(DestroyCallComponentExtensions::GetOrAdd(object)->Count(), 2u);
  EXPECT_EQ(object->GetComponents<DestroyCallComponent>().size(), 1u);
  EXPECT_EQ(disposed, 0);
  Engine::Object::DestroyImmediate(object);
  EXPECT_EQ(disposed, 2);
  DestroyCallComponentExtensions::AddTo(std::make_shared<Counting>(&disposed), static_cast<Engine::SceneObject*>(nullptr));
  EXPECT_EQ(disposed, 3);  // nothing to tie to: disposed at once
  EXPECT_THROW(DestroyCallComponentExtensions::GetOrAdd(nullptr), System::NullReferenceException);
  EXPECT_EQ(DestroyCallComponentExtensions::AddTo(nullptr, static_cast<Engine::SceneObject*>(nullptr)), nullptr);
}

TEST_F(ParvelinUtilsTest, OnceInvokeEmptiesTheHolder) {
  int calls = 0;
  std::function<void(int)> holder = [&](int v) { calls += v; };
  ParvelinUtils::OnceInvoke(holder, 2);
  ParvelinUtils::OnceInvoke(holder, 2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(holder);
  EXPECT_EQ(ParvelinUtils::ToConvertDelimiter("a\\b\\c/d"), "a/b/c/d");
}

TEST_F(ParvelinUtilsTest, CleanEmptyDirectoryKeepsFoldersWithFiles) {
  fs::create_directories(root / "c" / "x" / "y");
  fs::create_directories(root / "c" / "keep");
  std::ofstream(root / "c" / "keep" / "f") << "f";
  auto routine = ParvelinUtils::CleanEmptyDirectory(root / "c");
  int frames = 0;
  while (routine.MoveNext()) ++frames;
  EXPECT_FALSE(fs::exists(root / "c" / "x"));
  EXPECT_TRUE(fs::exists(root / "c" / "keep" / "f"));
  EXPECT_GE(frames, 2);
  fs::remove(root / "c" / "keep" / "f");
  auto again = ParvelinUtils::CleanEmptyDirectory(root / "c");
  while (again.MoveNext()) {
  }
  EXPECT_FALSE(fs::exists(root / "c"));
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
  EXPECT_EQ(scope->ElapsedSeconds(), stopped);
  ParvelinLog::SetLogLevelMode(ParvelinLog::LogLevel::Simple);
  EXPECT_TRUE(ParvelinLog::EnableLog());
  EXPECT_FALSE(ParvelinLog::EnableLogDetail());
  PARVELIN_LOG("compiled out");
  EXPECT_EQ(CountLogs(Engine::LogType::Log), 0u);
  ParvelinLog::Log("direct");
  EXPECT_EQ(CountLogs(Engine::LogType::Log), 1u);
  EXPECT_EQ(logs.back().message, "[Parvelin]direct");
}

}  // namespace
