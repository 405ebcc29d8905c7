#include "tarsk/loader/SpriteAtlasLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LateBoundSprite.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderTesting.h"

namespace Tarsk {
namespace {

using LoaderTesting::Bytes;

// The facade over a content root of atlas descriptions and pictures.
class SpriteAtlasLoaderTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    Loader::Construct();
  }
  void Put(const std::string& assetPath, const std::vector<std::uint8_t>& bytes) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Picture(const std::string& assetPath, int width, int height) {
    auto* texture = Engine::Texture2D::Create(width, height);
    Put(assetPath, texture->EncodeToPNG());
    Engine::Object::DestroyImmediate(texture);
  }
  // A picture naming `name` of the atlas `tag`, once its ask is answered.
  Engine::Image* Shown(const std::string& tag, const std::string& name) {
    auto* object = Engine::SceneObject::CreateUI("Picture");
    auto* image = object->AddComponent<Engine::Image>();
    auto* late = object->AddComponent<Engine::LateBoundSprite>();
    late->SetSprite(tag, name);
    for (int i = 0; i < 20 && !late->answered(); ++i) Frames(1);
    EXPECT_TRUE(late->answered()) << tag;
    return image;
  }
};

TEST(SpriteAtlasLoaderPathTest, TagsArePlainFileNames) {
  EXPECT_EQ(SpriteAtlasLoader::AtlasPath("common_icons"), "Tarsk/Atlas/common_icons.spriteatlas");
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x", "a\nb"}) EXPECT_EQ(SpriteAtlasLoader::AtlasPath(bad), "") << bad;
}

// The facade answers a tag with its atlas description; a missing atlas, a broken one and a
// tag that is no plain name leave their pictures empty, each logged once.
TEST_F(SpriteAtlasLoaderTest, TheFacadeLoadsTheAtlasOfATag) {
  Picture("Tarsk/Atlas/icons/sheet.png", 32, 16);
  Put("Tarsk/Atlas/icons.spriteatlas", Bytes(R"({"sprites": [{"name": "star", "picture": "icons/sheet.png", "rect": [0, 0, 16, 16]},
                                                              {"name": "moon", "picture": "icons/sheet.png", "rect": [16, 0, 16, 16]}]})"));
  Put("Tarsk/Atlas/broken.spriteatlas", Bytes("{\"sprites\": 3}"));
  Put("Tarsk/secret.spriteatlas", Bytes(R"({"sprites": [{"name": "star", "picture": "Atlas/icons/sheet.png"}]})"));
  Engine::Image* star = Shown("icons", "star");
  ASSERT_NE(star->sprite(), nullptr);
  EXPECT_EQ(star->sprite()->rect(), Engine::Rect(0, 0, 16, 16));
  EXPECT_EQ(Shown("icons", "moon")->sprite()->rect(), Engine::Rect(16, 0, 16, 16));
  EXPECT_NE(Engine::SpriteAtlasManager::Find("icons"), nullptr);
  const std::size_t before = CountLogs(Engine::LogType::Warning);
  for (const char* tag : {"absent", "broken", "../secret"}) EXPECT_EQ(Shown(tag, "star")->sprite(), nullptr) << tag;
  EXPECT_GE(CountLogs(Engine::LogType::Warning), before + 3);
}

// A loader's atlases go with it; the facade's own loader answers again after.
TEST_F(SpriteAtlasLoaderTest, ALoadersAtlasesGoWithIt) {
  Picture("Tarsk/Atlas/icons/sheet.png", 8, 8);
  Put("Tarsk/Atlas/icons.spriteatlas", Bytes(R"({"sprites": [{"name": "star", "picture": "icons/sheet.png"}]})"));
  auto* object = Engine::SceneObject::Create("Atlases");
  object->AddComponent<SpriteAtlasLoader>();  // the latest subscribed answers
  ASSERT_NE(Shown("icons", "star")->sprite(), nullptr);
  Engine::Ref<Engine::SpriteAtlas> atlas = Engine::SpriteAtlasManager::Find("icons");
  ASSERT_TRUE(atlas);
  Engine::Object::DestroyImmediate(object);
  Frames(1);
  EXPECT_FALSE(atlas);
  ASSERT_NE(Shown("icons", "star")->sprite(), nullptr) << "the facade's own loader answers again";
}

}  // namespace
}  // namespace Tarsk
