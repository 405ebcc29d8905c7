/*
 * Tests the described assets at three levels. The first tests call the path and parse functions
 * directly on text. The DescribedLoadTest cases write real files below the loader's content root
 * and load them through Loader, checking the built objects, their lifetime and the failure
 * callbacks. The last test writes below the resources folder instead and goes through
 * TemplateAssets, the route templates take.
 */
#include "tarsk/loader/DecodedAssets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateAssets.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderTesting.h"

namespace Tarsk {
namespace {

using LoaderTesting::Bytes;

TEST(DecodedAssetsTest, PicturesStayInTheirDescriptionsFolder) {
  struct Case {
    const char* picture;
    const char* path;
  };
  // An empty expected path means the name is refused. The cases cover climbing out directly and
  // from a subfolder, an absolute path, a "." part, a doubled slash, a colon, a backslash, an
  // empty name and a trailing slash.
  for (const Case c : {Case{"a.png", "Skin/Live/a.png"}, Case{"set/a.png", "Skin/Live/set/a.png"}, Case{"../a.png", ""},
                       Case{"set/../../a.png", ""}, Case{"/etc/a.png", ""}, Case{"./a.png", ""}, Case{"set//a.png", ""},
                       Case{"C:a.png", ""}, Case{"set\\a.png", ""}, Case{"", ""}, Case{"set/", ""}})
    EXPECT_EQ(DecodedAssets::PicturePath("Skin/Live/skin.spriteatlas", c.picture), c.path) << c.picture;
  EXPECT_EQ(DecodedAssets::PicturePath("skin.mat", "a.png"), "a.png");
}

TEST(DecodedAssetsTest, DescriptionsAreReadOrRefusedWithTheirReason) {
  const auto atlas = DecodedAssets::ParseAtlas(
      "S/k.spriteatlas", Bytes(R"({"sprites": [{"name": "a", "picture": "p.png", "rect": [1, 2, 3, 4]},
                                               {"name": "b", "picture": "p.png"}, {"name": "c", "picture": "q.png"}]})"));
  ASSERT_EQ(atlas.Sprites.size(), 3u);
  EXPECT_EQ(atlas.Sprites[0].Rect, Engine::Rect(1, 2, 3, 4));
  EXPECT_FALSE(atlas.Sprites[1].Rect.has_value());
  // Three sprites name two pictures: "p.png" is listed once, and both paths gain the description's
  // folder "S/".
  EXPECT_EQ(DecodedAssets::Pictures(atlas), (std::vector<std::string>{"S/p.png", "S/q.png"}));
  const auto material = DecodedAssets::ParseMaterial(
      "S/m.mat", Bytes(R"({"shader": "UI/Tint", "color": "#FF000080", "floats": {"_Fill": 0.5},
                           "textures": {"_MainTex": {"picture": "t.png", "scale": [2, 1], "offset": [0.5, 0]}}})"));
  EXPECT_EQ(material.Shader, "UI/Tint");
  // The last hex pair is alpha: 80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(material.Color->a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(material.Floats.at("_Fill"), 0.5f);
  EXPECT_EQ(material.Textures.at("_MainTex").Scale, (Engine::Vector2{2, 1}));
  EXPECT_EQ(material.Textures.at("_MainTex").Offset, (Engine::Vector2{0.5f, 0}));
  // In order: broken syntax, an array at the top, no sprite list, a sprite without a name, a
  // picture outside the folder, and a rect with two numbers instead of four.
  for (const char* bad : {"not json", "[]", "{}", R"({"sprites": [{"picture": "p.png"}]})",
                          R"({"sprites": [{"name": "a", "picture": "../p.png"}]})",
                          R"({"sprites": [{"name": "a", "picture": "p.png", "rect": [1, 2]}]})"})
    EXPECT_THROW(DecodedAssets::ParseAtlas("S/k.spriteatlas", Bytes(bad)), std::runtime_error) << bad;
  // "{}" is missing from this list on purpose of the format: a material has no required part,
  // while an atlas must have its sprite list.
  for (const char* bad : {"[1]", R"({"color": "red"})", R"({"floats": {"_F": "x"}})", R"({"floats": [1]})",
                          R"({"textures": {"_MainTex": {"picture": "/t.png"}}})",
                          R"({"textures": {"_MainTex": {"picture": "t.png", "scale": [1]}}})"})
    EXPECT_THROW(DecodedAssets::ParseMaterial("S/m.mat", Bytes(bad)), std::runtime_error) << bad;
}

// Writes descriptions and pictures as files, then loads them while stepping frames, so a test sees
// what a caller of Loader would get.
class DescribedLoadTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    ::Testing::EngineTest::SetUp();
    Loader::Construct();
  }
  void Put(const std::string& assetPath, const std::vector<std::uint8_t>& bytes) {
    const auto path = Loader::ContentRoot() / assetPath;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before a load can read it. Binary mode keeps PNG bytes from newline translation.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void Picture(const std::string& assetPath, int width, int height) {
    auto* texture = Engine::Texture2D::Create(width, height);
    Put(assetPath, texture->EncodeToPNG());
    // The source texture goes once it is encoded, so a texture seen later must have come from the
    // file.
    Engine::Object::DestroyImmediate(texture);
  }
  template <class T>
  T* Load(Engine::Component* owner, const std::string& path) {
    T* got = nullptr;
    // Kept apart from the result because a failed load also calls back, with null; the pointer
    // alone could not tell failure from a load still running.
    bool done = false;
    Loader::TryLoadAsset<T>(owner, path, System::Action<T*>([&](T* asset) { got = asset, done = true; }));
    // Ten frames at most, so a load that never reports fails the expectation below instead of
    // looping forever.
    for (int i = 0; i < 10 && !done; ++i) Frames(1);
    EXPECT_TRUE(done) << path;
    return got;
  }
};

class DescribedOwner final : public Engine::Behaviour {};

// An atlas of named rectangles of its pictures, and a material with its texture's tiling, both
// destroyed (pictures too) with the component their load was bound to.
TEST_F(DescribedLoadTest, AtlasesAndMaterialsAreBuiltAndGoWithTheirOwner) {
  Picture("Skin/set/sheet.png", 64, 32);
  Picture("Skin/line.png", 8, 8);
  Put("Skin/skin.spriteatlas", Bytes(R"({"sprites": [{"name": "left", "picture": "set/sheet.png", "rect": [0, 0, 32, 32]},
                                                     {"name": "right", "picture": "set/sheet.png", "rect": [32, 0, 32, 32]},
                                                     {"name": "whole", "picture": "set/sheet.png"}]})"));
  Put("Skin/line.mat", Bytes(R"({"color": "#FF8000", "textures": {"_MainTex": {"picture": "line.png", "scale": [4, 1], "offset": [0.25, 0]}}})"));
  auto* object = Engine::SceneObject::Create("owner");
  auto* owner = object->AddComponent<DescribedOwner>();
  auto* atlas = Load<Engine::SpriteAtlas>(owner, "Skin/skin.spriteatlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 3);
  ASSERT_NE(atlas->GetSprite("right"), nullptr);
  EXPECT_EQ(atlas->GetSprite("right")->rect(), Engine::Rect(32, 0, 32, 32));
  // No rect was given, so the sprite takes the full size of the sheet.
  EXPECT_EQ(atlas->GetSprite("whole")->rect(), Engine::Rect(0, 0, 64, 32));
  // The sprites cut from one sheet share a single texture rather than loading it once per sprite.
  EXPECT_EQ(atlas->GetSprite("left")->texture(), atlas->GetSprite("right")->texture());
  auto* material = Load<Engine::Material>(owner, "Skin/line.mat");
  ASSERT_NE(material, nullptr);
  // Six hex digits leave alpha at 1, and the middle pair 80 gives 128 / 255 for green.
  EXPECT_EQ(material->color(), (Engine::Color{1, 128.0f / 255.0f, 0, 1}));
  ASSERT_NE(material->mainTexture(), nullptr);
  EXPECT_EQ(material->mainTexture()->width(), 8);
  // The coordinate is scaled and then shifted: 1 * 4 + 0.25 = 4.25 across, and 1 * 1 + 0 = 1 down.
  EXPECT_EQ(material->TransformTextureCoord("_MainTex", {1, 1}), (Engine::Vector2{4.25f, 1}));
  // These references turn false when their object is destroyed, so they can be tested afterwards,
  // which raw pointers could not.
  Engine::Ref<Engine::SpriteAtlas> keptAtlas = atlas;
  Engine::Ref<Engine::Sprite> keptSprite = atlas->GetSprite("left");
  Engine::Ref<Engine::Texture2D> keptTexture = atlas->GetSprite("left")->texture();
  Engine::Ref<Engine::Material> keptMaterial = material;
  Engine::Object::DestroyImmediate(object);
  Frames(1);
  EXPECT_FALSE(keptAtlas);
  EXPECT_FALSE(keptSprite);
  EXPECT_FALSE(keptTexture);
  EXPECT_FALSE(keptMaterial);
}

// A picture that cannot be had (or a rectangle outside it) leaves its sprite out; a description that cannot be read gives
// nothing (and a checked load its failure), once.
TEST_F(DescribedLoadTest, MissingPicturesAndBadDescriptions) {
  Picture("Skin/a.png", 4, 4);
  // Three outcomes in one atlas: "a" is good, "b" names a file that does not exist, and the 9 by 9
  // rect of "c" does not fit the 4 by 4 picture. One sprite remains.
  Put("Skin/part.spriteatlas", Bytes(R"({"sprites": [{"name": "a", "picture": "a.png"}, {"name": "b", "picture": "gone.png"},
                                                     {"name": "c", "picture": "a.png", "rect": [0, 0, 9, 9]}]})"));
  Put("Skin/bad.spriteatlas", Bytes(R"({"sprites": [{"name": "a", "picture": "../../outside.png"}]})"));
  // A colour must be a hex string or an array of four numbers, so a bare number makes the parser
  // refuse the description.
  Put("Skin/bad.mat", Bytes("{\"color\": 3}"));
  auto* part = Load<Engine::SpriteAtlas>(nullptr, "Skin/part.spriteatlas");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->spriteCount(), 1);
  EXPECT_NE(part->GetSprite("a"), nullptr);
  EXPECT_EQ(Load<Engine::SpriteAtlas>(nullptr, "Skin/bad.spriteatlas"), nullptr);
  EXPECT_EQ(Load<Engine::Material>(nullptr, "Skin/bad.mat"), nullptr);
  EXPECT_EQ(Load<Engine::Material>(nullptr, "Skin/none.mat"), nullptr);
  int loaded = 0, failed = 0;
  Loader::LoadAsset<Engine::Material>(nullptr, "Skin/bad.mat", System::Action<Engine::Material*>([&](Engine::Material*) { ++loaded; }),
                                      [&] { ++failed; });
  auto handle = Loader::LoadAsset<Engine::SpriteAtlas>(nullptr, "Skin/part.spriteatlas",
                                                       System::Action<Engine::SpriteAtlas*>([&](Engine::SpriteAtlas*) { ++loaded; }));
  // Disposed before a frame has run, so the callback must stay silent although the atlas itself
  // could be loaded.
  handle.Dispose();
  // Several frames are stepped so that a late or repeated callback would show in the counters.
  Frames(5);
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(failed, 1);
}

}  // namespace
// Templates name materials by their description in the resources folder, textures included; a
// missing or unreadable description gives none.
TEST_F(DescribedLoadTest, TemplatesNameMaterialsByTheirDescription) {
  // Writes below the resources folder and not the loader's content root, because the template
  // loaders read their bytes through Engine::Resources.
  const auto put = [](const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const auto file = std::filesystem::path(Engine::Application::resourcesPath()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  auto* picture = Engine::Texture2D::Create(4, 2);
  put("T/p.png", picture->EncodeToPNG());
  Engine::Object::DestroyImmediate(picture);
  put("T/tint.json", Bytes(R"({"shader": "UI/Tint", "color": "#FF000080", "textures": {"_MainTex": {"picture": "p.png", "scale": [2, 1]}}})"));
  put("T/bad.json", Bytes("not json"));
  auto* material = static_cast<Engine::Material*>(Engine::TemplateAssets::Load(typeid(Engine::Material), "T/tint.json"));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->shader(), "UI/Tint");
  EXPECT_NEAR(material->color().a, 128.0f / 255.0f, 1e-6f);
  ASSERT_NE(material->mainTexture(), nullptr);
  // The description says "p.png" and the file is "T/p.png", so a width of 4 shows that the name
  // was resolved beside the description.
  EXPECT_EQ(material->mainTexture()->width(), 4);
  EXPECT_EQ(material->mainTextureScale(), (Engine::Vector2{2, 1}));
  // The material loader creates a new object whenever it runs, so the same pointer means the
  // second request was answered without running it again.
  EXPECT_EQ(Engine::TemplateAssets::Load(typeid(Engine::Material), "T/tint.json"), material) << "kept by path";
  // Two ways to null: here there are no bytes to read, and below the text is read but the parser
  // refuses it.
  EXPECT_EQ(Engine::TemplateAssets::Load(typeid(Engine::Material), "T/none.json"), nullptr);
  EXPECT_EQ(Engine::TemplateAssets::Load(typeid(Engine::Material), "T/bad.json"), nullptr);
}

}  // namespace Tarsk
