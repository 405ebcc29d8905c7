/*
 * Drives SDCharacter through a fake atlas loader that answers inside the call, so the choice of
 * id, the fallback and the reports can be checked without content. The fixture builds one figure
 * with four face images and a shadow, and its Setup helper also checks that the callback ran
 * exactly once. Later tests swap that loader: one holds the answers back to destroy the figure in
 * between, and two set null to go through the real character loader and files on disk.
 */
#include "tarsk/ui/controls/figure/SDCharacter.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using Lumeva::SDCharacter;

// Atlases by character id, each with the given number of face parts; loads answer at once.
class FigureTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    texture = Engine::Texture2D::Create(8, 8);
    // Each request is recorded before it is answered, so the tests can count retries. An id
    // without an entry in atlases answers null, like a failed load.
    SDCharacter::SetAtlasLoader([this](std::uint32_t id, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*> done) {
      requested.push_back(SDCharacter::AtlasPath(id));
      const auto it = atlases.find(id);
      done.Call(it != atlases.end() ? it->second : nullptr);
    });
    auto* root = Place("Figure", canvas->transform(), {0, 0, 200, 200});
    figure = root->AddComponent<SDCharacter>();
    std::vector<Engine::Image*> faces;
    for (int i = 0; i < 4; ++i) faces.push_back(MakeImage("Face", root->transform(), {0, 0, 200, 200}));
    figure->SetParts(faces, MakeImage("Shadow", root->transform(), {0, 0, 200, 20}), nullptr);
    this->faces = faces;
  }
  void AddAtlas(std::uint32_t id, int parts) {
    auto* atlas = Engine::SpriteAtlas::Create();
    // Parts are named from 1, matching the i + 1 that Show looks up.
    for (int p = 1; p <= parts; ++p) {
      auto* s = Engine::Sprite::Create(texture, {0, 0, 8, 8});
      s->setName(SDCharacter::SpriteName(id, 1, p));
      atlas->Add(s);
    }
    atlases[id] = atlas;
  }
  int Setup(std::uint32_t id) {
    // The -1 stays if the callback never runs, which tells that apart from a reported false.
    int result = -1, calls = 0;
    figure->Setup(id, [&](bool ok) {
      result = ok ? 1 : 0;
      ++calls;
    });
    // The extra frames give a second report time to arrive before calls is checked, while the
    // captured locals still exist.
    Frames(2);
    EXPECT_EQ(calls, 1);
    return result;
  }
  Engine::Texture2D* texture = nullptr;
  std::map<std::uint32_t, Engine::SpriteAtlas*> atlases;
  std::vector<std::string> requested;
  std::vector<Engine::Image*> faces;
  SDCharacter* figure = nullptr;
};

TEST_F(FigureTest, ShowsTheCharactersPartsAndDisablesMissingOnes) {
  // Three parts for four images: faces[2] finds part 3, and faces[3] asks for part 4 and is
  // disabled.
  AddAtlas(101, 3);
  EXPECT_EQ(Setup(101), 1);
  EXPECT_EQ(figure->ShownCharaId(), 101u);
  EXPECT_TRUE(faces[2]->enabled());
  EXPECT_FALSE(faces[3]->enabled());
  EXPECT_EQ(SDCharacter::SpriteName(7, 1, 12), "sd_00007_01_12");
}

TEST_F(FigureTest, MissingAtlasFallsBackToTheDefaultFigure) {
  AddAtlas(SDCharacter::DefaultCharaId, 4);
  EXPECT_EQ(Setup(555), 1);
  EXPECT_EQ(figure->ShownCharaId(), SDCharacter::DefaultCharaId);
}

TEST_F(FigureTest, OtherGroupUsesTheDefaultFigure) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>("id,name,category\n7,Mascot,OTHER\n8,Idol,TRUV\n"));
  // Character 7 gets an atlas of its own, so showing the default can only come from its OTHER
  // category, not from a failed load.
  AddAtlas(7, 4);
  AddAtlas(SDCharacter::DefaultCharaId, 4);
  EXPECT_EQ(Setup(7), 1);
  EXPECT_EQ(figure->ShownCharaId(), SDCharacter::DefaultCharaId);
}

TEST_F(FigureTest, IdZeroAndNoDefaultReportFalseAndHide) {
  EXPECT_EQ(Setup(0), 0);
  EXPECT_FALSE(figure->sceneObject()->activeSelf());
  // Id 0 returns before the loader is reached, so both recorded requests belong to this call: 42,
  // then 99999.
  EXPECT_EQ(Setup(42), 0);
  EXPECT_EQ(requested.size(), 2u) << "the character, then the default";
}

// The load is bound to the figure and calls nothing once it is gone: the figure reports
// itself, once, also when a late answer comes after all.
TEST_F(FigureTest, DestroyedWhileLoadingStillReportsOnce) {
  // Keeps the completions instead of calling them, which leaves both setups pending until the test
  // decides.
  std::vector<System::Action<Engine::SpriteAtlas*>> held;
  SDCharacter::SetAtlasLoader([&](std::uint32_t, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*> done) { held.push_back(done); });
  std::vector<bool> reports;
  figure->Setup(9, [&](bool shown) { reports.push_back(shown); });
  figure->Setup(10, [&](bool shown) { reports.push_back(shown); });
  ASSERT_EQ(held.size(), 2u);
  EXPECT_TRUE(reports.empty());
  // Destroying the object finishes both pending setups at once, without any answer from the
  // loader.
  Engine::Object::DestroyImmediate(figure->sceneObject());
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  AddAtlas(9, 2);
  // A usable atlas and a null both arrive late; each callback sees its setup finished and returns
  // before touching the figure.
  held[0].Call(atlases[9]);
  held[1].Call(nullptr);
  Frames(2);
  EXPECT_EQ(reports.size(), 2u);
}

// Without a loader set, the figure's atlas comes through the asset facade from its description.
TEST_F(FigureTest, TheAtlasIsLoadedThroughTheAssetFacade) {
  SDCharacter::SetAtlasLoader(nullptr);
  Tarsk::Loader::Construct();
  const auto folder = Tarsk::Loader::ContentRoot() / "BundleObjects/Character2/SD/Character";
  std::filesystem::create_directories(folder / "sd_00101");
  const auto png = Engine::Texture2D::Create(24, 8)->EncodeToPNG();
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the load reads it.
  std::ofstream(folder / "sd_00101/parts.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream(folder / "sd_00101_01_01.spriteatlas") << R"({"sprites": [
      {"name": "sd_00101_01_01", "picture": "sd_00101/parts.png", "rect": [0, 0, 8, 8]},
      {"name": "sd_00101_01_02", "picture": "sd_00101/parts.png", "rect": [8, 0, 8, 8]},
      {"name": "sd_00101_01_03", "picture": "sd_00101/parts.png", "rect": [16, 0, 8, 8]}]})";
  std::vector<bool> reports;
  figure->Setup(101, [&](bool shown) { reports.push_back(shown); });
  // The real load may take several frames, so this waits for the report but gives up after 20.
  for (int i = 0; i < 20 && reports.empty(); ++i) Frames(1);
  ASSERT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(figure->ShownCharaId(), 101u);
  EXPECT_TRUE(faces[2]->enabled());
  EXPECT_FALSE(faces[3]->enabled());
  ASSERT_NE(faces[1]->sprite(), nullptr);
  // faces[1] takes part 2, whose rect starts at x = 8 in the shared picture.
  EXPECT_EQ(faces[1]->sprite()->rect(), Engine::Rect(8, 0, 8, 8));
  // Neither this character's atlas nor the default figure's: hidden, false.
  figure->Setup(102, [&](bool shown) { reports.push_back(shown); });
  // The first report is still in the list, so the wait is for a second entry.
  for (int i = 0; i < 20 && reports.size() < 2; ++i) Frames(1);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
  EXPECT_FALSE(figure->sceneObject()->activeSelf());
}

// The content ships the default figure: a character without a figure of its own shows it.
TEST_F(FigureTest, TheShippedDefaultFigureStandsInForACharacterWithoutOne) {
  SDCharacter::SetAtlasLoader(nullptr);
  Tarsk::Loader::Construct();
  Tarsk::Loader::SetContentRoot(LUMEVA_BUILT_CONTENT);
  std::vector<bool> reports;
  figure->Setup(101, [&](bool shown) { reports.push_back(shown); });
  for (int i = 0; i < 20 && reports.empty(); ++i) Frames(1);
  ASSERT_EQ(reports, std::vector<bool>{true});
  // The requested 101 is not the id shown, which proves that the fallback ran against the built
  // content.
  EXPECT_EQ(figure->ShownCharaId(), SDCharacter::DefaultCharaId);
  EXPECT_TRUE(figure->sceneObject()->activeSelf());
  ASSERT_NE(faces[0]->sprite(), nullptr);
  EXPECT_TRUE(faces[0]->enabled());
  EXPECT_GT(faces[0]->sprite()->rect().width, 0.0f);
}

}  // namespace
