#include "tarsk/loader/Loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Resources.h"

namespace Tarsk {
namespace {

class ResourcesLoadTest : public ::Testing::EngineTest {
 protected:
  void Put(const std::string& assetPath, const std::string& text) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

TEST_F(ResourcesLoadTest, DeliversInALaterFrame) {
  Put("Mst/a.bytes", "abc");
  std::string got;
  Loader::LoadAsset("Mst/a.bytes", [&got](Engine::TextAsset* asset) { got = asset->text(); });
  EXPECT_EQ(got, "");
  Frames(1);
  EXPECT_EQ(got, "abc");
}

TEST_F(ResourcesLoadTest, MissingFilesFailOnceEach) {
  int failures = 0;
  int loaded = 0;
  System::Action<Engine::TextAsset*> onLoaded([&loaded](Engine::TextAsset*) { ++loaded; });
  Loader::LoadAsset("Mst/missing.bytes", onLoaded, [&failures] { ++failures; });
  Loader::LoadAsset("../outside.bytes", onLoaded, [&failures] { ++failures; });
  Loader::LoadAsset("/etc/passwd", onLoaded, [&failures] { ++failures; });
  Loader::LoadAsset("Mst/missing.bytes", onLoaded);
  Frames(3);
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(loaded, 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].message, "LoadAsset Error:Mst/missing.bytes");
}

TEST_F(ResourcesLoadTest, DisposedLoadsCallNothingAndAThrowingCallbackStopsNoOther) {
  Put("Mst/a.bytes", "a");
  int calls = 0;
  auto handle = Loader::LoadAsset("Mst/a.bytes", [&calls](Engine::TextAsset*) { ++calls; });
  handle.Dispose();
  Loader::LoadAsset("Mst/a.bytes", [](Engine::TextAsset*) { throw std::runtime_error("boom"); });
  Loader::LoadAsset("Mst/a.bytes", [&calls](Engine::TextAsset*) { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Exception), 1u);
}

TEST_F(ResourcesLoadTest, ContentRootIsASetting) {
  const auto other = root / "other";
  Loader::SetContentRoot(other);
  EXPECT_EQ(Loader::ContentRoot(), other);
  Put("x.bytes", "x");
  bool loaded = false;
  Loader::LoadAsset("x.bytes", [&loaded](Engine::TextAsset*) { loaded = true; });
  Frames(1);
  EXPECT_TRUE(loaded);
  Loader::SetContentRoot({});
  EXPECT_EQ(Loader::ContentRoot(), Engine::Application::dataPath());
}

}  // namespace
}  // namespace Tarsk
