#include "tarsk/ui/controls/figure/SDCharacter.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/Texture.h"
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
    SDCharacter::SetAtlasLoader([this](const std::string& path, Engine::Behaviour*, System::Action<Engine::SpriteAtlas*> done) {
      requested.push_back(path);
      for (auto& [id, atlas] : atlases) {
        if (path == SDCharacter::AtlasPath(id)) {
          done.Call(atlas);
          return;
        }
      }
      done.Call(nullptr);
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
    for (int p = 1; p <= parts; ++p) {
      auto* s = Engine::Sprite::Create(texture, {0, 0, 8, 8});
      s->setName(SDCharacter::SpriteName(id, 1, p));
      atlas->Add(s);
    }
    atlases[id] = atlas;
  }
  int Setup(std::uint32_t id) {
    int result = -1, calls = 0;
    figure->Setup(id, [&](bool ok) {
      result = ok ? 1 : 0;
      ++calls;
    });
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
  AddAtlas(7, 4);
  AddAtlas(SDCharacter::DefaultCharaId, 4);
  EXPECT_EQ(Setup(7), 1);
  EXPECT_EQ(figure->ShownCharaId(), SDCharacter::DefaultCharaId);
}

TEST_F(FigureTest, IdZeroAndNoDefaultReportFalseAndHide) {
  EXPECT_EQ(Setup(0), 0);
  EXPECT_FALSE(figure->sceneObject()->activeSelf());
  EXPECT_EQ(Setup(42), 0);
  EXPECT_EQ(requested.size(), 2u) << "the character, then the default";
}

TEST_F(FigureTest, DestroyedWhileLoadingStillReportsOnce) {
  SDCharacter::SetAtlasLoader(nullptr);
  int calls = 0;
  figure->Setup(9, [&](bool) { ++calls; });
  Engine::Object::DestroyImmediate(figure->sceneObject());
  Frames(3);
  EXPECT_EQ(calls, 1);
}

}  // namespace
