// The skill pictures of the live: each shows for its time on the song's clock, fading at both
// ends; several stack from the bottom, the ones above an ended picture move down, a full
// display makes room by ending its oldest, and a pause holds them.

#include "lumeva/live/views/SkillInfoObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Texture.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {
namespace {

class SkillInfoObjectTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    texture = Engine::Texture2D::Create(4, 4);
    auto* root = Engine::SceneObject::CreateUI("SkillInfo");
    info = root->AddComponent<SkillInfoObject>();
    std::vector<Engine::Image*> slots;
    for (int i = 0; i < 2; ++i) {
      auto* slot = Engine::SceneObject::CreateUI("Slot" + std::to_string(i));
      slot->transform()->SetParent(root->transform(), false);
      slots.push_back(slot->AddComponent<Engine::Image>());
    }
    std::vector<Engine::Sprite*> pictures;
    for (int i = 0; i < 5; ++i) {
      pictures.push_back(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
      pictures.back()->setName("picture_" + std::to_string(i));
    }
    pictures[2] = nullptr;  // a picture the display was not given
    info->SetParts(slots, pictures);
    info->Initilaize(System::Action<>([this] {
      ++erased;
      info->UpdateIndex();
    }));
  }
  float Y(int slot) const { return static_cast<Engine::RectTransform*>(info->SlotImage(slot)->transform())->anchoredPosition().y; }
  float Alpha(int slot) const { return info->SlotImage(slot)->color().a; }

  Engine::Texture2D* texture = nullptr;
  SkillInfoObject* info = nullptr;
  int erased = 0;
};

TEST_F(SkillInfoObjectTest, APictureShowsForItsTimeAndFadesAtBothEnds) {
  info->Play(0.0f, 0, 0.5f, 10.0f);
  ASSERT_EQ(info->ShownCount(), 1);
  EXPECT_TRUE(info->SlotImage(0)->sceneObject()->activeSelf());
  EXPECT_EQ(info->SlotImage(0)->sprite()->name(), "picture_0");
  EXPECT_NEAR(Alpha(0), 0.0f, 1e-5f);
  info->Step(10.05f);
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-4f);
  info->Step(10.25f);
  EXPECT_NEAR(Alpha(0), 1.0f, 1e-5f);
  info->Step(10.45f);
  EXPECT_NEAR(Alpha(0), 0.5f, 1e-3f);
  info->Step(10.4999f);
  EXPECT_EQ(info->ShownCount(), 1);
  info->Step(10.5f);  // on its end: gone
  EXPECT_EQ(info->ShownCount(), 0);
  EXPECT_FALSE(info->SlotImage(0)->sceneObject()->activeSelf());
  EXPECT_EQ(erased, 1);
}

TEST_F(SkillInfoObjectTest, PicturesStackMoveDownAndAFullDisplayEndsItsOldest) {
  info->Play(0.0f, 0, 0.5f, 1.0f);
  info->Play(0.0f, 3, 0.5f, 1.2f);
  ASSERT_EQ(info->ShownCount(), 2);
  EXPECT_EQ(info->ShownIndex(0), 0);
  EXPECT_EQ(info->ShownIndex(1), 3);
  EXPECT_FLOAT_EQ(Y(0), 0.0f);
  EXPECT_FLOAT_EQ(Y(1), 84.0f);
  // The older one ends: the newer moves down to the bottom.
  info->Step(1.5f);
  ASSERT_EQ(info->ShownCount(), 1);
  EXPECT_EQ(info->ShownIndex(0), 3);
  EXPECT_FLOAT_EQ(Y(1), 0.0f);
  // Both slots taken and a third fires: the oldest makes room.
  info->Play(0.0f, 1, 0.5f, 1.6f);
  info->Play(0.0f, 4, 0.5f, 1.65f);
  ASSERT_EQ(info->ShownCount(), 2);
  EXPECT_EQ(info->ShownIndex(0), 1);
  EXPECT_EQ(info->ShownIndex(1), 4);
  EXPECT_EQ(erased, 2);
}

TEST_F(SkillInfoObjectTest, AnIndexWithoutAPictureShowsNothingAndAPauseHolds) {
  for (int index : {-1, 2, 5}) info->Play(0.0f, index, 0.5f, 1.0f);
  EXPECT_EQ(info->ShownCount(), 0);
  info->Play(0.0f, 1, 0.5f, 1.0f);
  info->Pause();
  info->Step(2.0f);
  EXPECT_EQ(info->ShownCount(), 1);
  info->Resume();
  info->Step(2.0f);
  EXPECT_EQ(info->ShownCount(), 0);
}

// The option to show skill effect texts off: a skill changes nothing on the display. A skill
// given no time shows for half a second.
TEST_F(SkillInfoObjectTest, TheOptionOffShowsNothingAndNoTimeIsHalfASecond) {
  auto& option = Tarsk::MngSaveData::OptionSaveData().OptionData();
  option.IsShowSkillLiveEffectText(false);
  info->Play(0.0f, 0, 0.5f, 1.0f);
  EXPECT_EQ(info->ShownCount(), 0);
  EXPECT_FALSE(info->SlotImage(0)->sceneObject()->activeSelf());
  option.IsShowSkillLiveEffectText(true);
  info->Play(0.0f, 0, 0.0f, 1.0f);
  ASSERT_EQ(info->ShownCount(), 1);
  info->Step(1.4999f);
  EXPECT_EQ(info->ShownCount(), 1);
  info->Step(1.5f);
  EXPECT_EQ(info->ShownCount(), 0);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
