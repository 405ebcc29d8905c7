// The still-image character: ChangeSprite by name and production, alpha fades in scaled time,
// a fade cut off by another still calling back once, a fade of an element out of the
// hierarchy ending at once, and the element's end state.
#include "lumeva/adventure/AdventureCharacterImageUI.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using Tarsk::Scenes::Adventure::AdventureCharacterImageUI;
using Tarsk::Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE;
using Tarsk::Scenes::Adventure::AdventureDefine::POSITION_ID;

class AdventureCharacterImageUITest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto s = std::make_shared<Tarsk::AdventureSettings>();
    s->imageCharaPositions = {Engine::Vector2{-600, 0}, {-300, 0}, {0, 10}, {300, 0}, {600, 0}, {0, 0}};
    s->charaAutoFadeInTime = 0.5f;
    s->charaAutoFadeOutTime = 0.25f;
    settings = s;
    ui = Engine::SceneTemplate::Parse(
             R"({"name":"Chara","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"},)"
             R"({"type":"Tarsk.Scenes.Adventure.AdventureCharacterImageUI","m_Image":"."}]})",
             "chara")
             ->Instantiate()
             ->GetComponent<AdventureCharacterImageUI>();
    for (auto* sprite : {&smile, &sad}) {
      Engine::Texture2D* t = Engine::Texture2D::Create(sprite == &smile ? 300 : 200, 400);
      *sprite = Engine::Sprite::Create(t, {0, 0, static_cast<float>(t->width()), 400});
    }
  }
  int Change(const std::string& name, Engine::Sprite* sprite, POSITION_ID pos, CHARACTER_PRODUCTION_TYPE prod) {
    int ended = 0;
    ui->ChangeSprite(settings, 2, name, sprite, pos, prod, [&ended] { ++ended; });
    return ended;
  }
  std::shared_ptr<const Tarsk::AdventureSettings> settings;
  AdventureCharacterImageUI* ui = nullptr;
  Engine::Sprite* smile = nullptr;
  Engine::Sprite* sad = nullptr;
};

TEST_F(AdventureCharacterImageUITest, ANewPictureStandsAtItsPositionAndFadesInWithProductionNone) {
  EXPECT_EQ(Change("101_smile", smile, POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::NONE), 1);
  EXPECT_TRUE(ui->sceneObject()->activeSelf());
  EXPECT_EQ(ui->Image()->sprite(), smile);
  EXPECT_EQ(ui->Image()->rectTransform()->sizeDelta(), Engine::Vector2(300, 400));  // native size
  EXPECT_EQ(ui->Image()->rectTransform()->anchoredPosition(), Engine::Vector2(0, 10));
  EXPECT_EQ(ui->BlockNo(), 2);
  EXPECT_FLOAT_EQ(ui->Alpha(), 0);
  Frames(15);  // about 0.25 s of the 0.5 s fade (within a frame)
  EXPECT_NEAR(ui->Alpha(), 0.5f, 0.04f);
  ui->SetTimeScale(2);  // the rest at double speed: about 0.125 s
  Frames(6);
  EXPECT_TRUE(ui->IsFading());
  Frames(4);
  EXPECT_FLOAT_EQ(ui->Alpha(), 1);
  EXPECT_FALSE(ui->IsFading());

  // The same name again only activates; another production leaves it as it is.
  EXPECT_EQ(Change("101_smile", smile, POSITION_ID::LEFT_2, CHARACTER_PRODUCTION_TYPE::NONE), 1);
  EXPECT_EQ(ui->Image()->rectTransform()->anchoredPosition(), Engine::Vector2(0, 10));
  EXPECT_FLOAT_EQ(ui->Alpha(), 1);

  // A new name with a picture before it: the new picture is set at its place and fades in.
  EXPECT_EQ(Change("101_sad", sad, POSITION_ID::NONE, CHARACTER_PRODUCTION_TYPE::NONE), 1);
  EXPECT_EQ(ui->Image()->sprite(), sad);
  EXPECT_EQ(ui->Image()->rectTransform()->anchoredPosition(), Engine::Vector2(0, 0));
  EXPECT_TRUE(ui->IsFading());
  EXPECT_FLOAT_EQ(ui->Alpha(), 0);
}

TEST_F(AdventureCharacterImageUITest, AnEmptyNameOrNoSpriteTakesTheElementAwayOnce) {
  for (const auto& [name, sprite] : {std::pair<std::string, Engine::Sprite*>{"", smile}, {"101_smile", nullptr}}) {
    ASSERT_EQ(Change("101_normal", sad, POSITION_ID::RIGHT_1, CHARACTER_PRODUCTION_TYPE::NONE), 1);
    EXPECT_EQ(Change(name, sprite, POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::NONE), 1) << name;
    EXPECT_FALSE(ui->sceneObject()->activeSelf());
    EXPECT_TRUE(ui->ImageName().empty());
    EXPECT_EQ(ui->BlockNo(), 0);
    EXPECT_FLOAT_EQ(ui->Alpha(), 1);
    EXPECT_FALSE(ui->IsFading());
  }
}

TEST_F(AdventureCharacterImageUITest, EveryFadeCallsBackOnceAlsoWhenCutOffOrOutOfTheHierarchy) {
  ASSERT_EQ(Change("101_smile", smile, POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::FADE_IN_1), 1);
  int out = 0, in = 0;
  ui->FadeOut([&out] { ++out; });  // 0.25 s; the element stays active
  Frames(3);
  EXPECT_LT(ui->Alpha(), 1.0f);
  ui->FadeIn(1.0f, [&in] { ++in; });  // cuts the fade-out off
  EXPECT_EQ(out, 1);
  EXPECT_FLOAT_EQ(ui->Alpha(), 0);
  Frames(61);
  EXPECT_EQ(in, 1);
  EXPECT_FLOAT_EQ(ui->Alpha(), 1);
  ui->FadeOut(0.25f, [&out] { ++out; });
  Frames(20);
  EXPECT_EQ(out, 2);
  EXPECT_FLOAT_EQ(ui->Alpha(), 0);
  EXPECT_TRUE(ui->sceneObject()->activeSelf());

  // Deactivated mid-fade, or faded while inactive: the fade ends where it was going.
  ui->FadeIn(1.0f, [&in] { ++in; });
  ui->sceneObject()->SetActive(false);
  EXPECT_EQ(in, 2);
  EXPECT_FLOAT_EQ(ui->Alpha(), 1);
  ui->FadeOut(1.0f, [&out] { ++out; });
  EXPECT_EQ(out, 3);
  EXPECT_FLOAT_EQ(ui->Alpha(), 0);
  int ended = 0;
  ui->DeActive([&ended] { ++ended; });
  EXPECT_EQ(ended, 1);
  ui->Active([&ended] { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(ui->sceneObject()->activeSelf());
  Engine::Object::Destroy(ui->sceneObject());
  Frames();
  EXPECT_EQ(in, 2);
  EXPECT_EQ(out, 3);
}

}  // namespace
