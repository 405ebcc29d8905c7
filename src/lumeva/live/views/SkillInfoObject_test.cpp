// The skill popup of the live: it fades in at its column, stays for its time on the frame
// clock, fades out at column 0 and runs its erase action; a pause holds the stay; a move up a
// column runs over the position tween and the stay after it does not fade a popup above
// column 0.

#include "lumeva/live/views/SkillInfoObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Texture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva::Scenes::Live {
namespace {

constexpr double kFrame = 0.01;

class SkillInfoObjectTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Frames(1, 0.0);
    Tarsk::MngSaveData::OptionSaveData().OptionData().IsShowSkillLiveEffectText(true);
    texture = Engine::Texture2D::Create(4, 4);
    auto* root = Engine::SceneObject::CreateUI("Popup");
    root->transform()->SetParent(canvas->transform(), false);
    info = root->AddComponent<SkillInfoObject>();
    auto* effect = Engine::SceneObject::CreateUI("TextEffect");
    effect->transform()->SetParent(root->transform(), false);
    for (int i = 0; i < 2; ++i) {
      pictures.push_back(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
      pictures.back()->setName("picture_" + std::to_string(i));
    }
    info->SetParts(root->AddComponent<Engine::Image>(), effect, {pictures[0], nullptr, pictures[1]});
    info->Initilaize(System::Action<>([this] { ++erased; }));
  }
  // Frames of 10 ms until `seconds` have passed.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  float Y() { return info->localPosition().y; }

  Engine::Texture2D* texture = nullptr;
  std::vector<Engine::Sprite*> pictures;
  SkillInfoObject* info = nullptr;
  int erased = 0;
};

// Faded in over 0.1 s, staying the given time (0: half a second), faded out over 0.1 s; the
// erase action runs once the fade-out has ended.
TEST_F(SkillInfoObjectTest, FadesInStaysItsTimeAndFadesOut) {
  struct Case {
    float duration;
    double stay;
  };
  for (const Case& c : {Case{0.5f, 0.5}, Case{0.0f, 0.5}, Case{1.2f, 1.2}}) {
    SCOPED_TRACE(c.duration);
    erased = 0;
    EXPECT_FLOAT_EQ(info->Alpha(), 0.0f);
    info->Play(0, pictures[1], c.duration);
    EXPECT_EQ(info->Renderer()->sprite(), pictures[1]);
    EXPECT_TRUE(info->TextEffect()->activeSelf());
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Run(0.05);
    EXPECT_NEAR(info->Alpha(), 0.5f, 0.11f);
    Run(0.06);
    EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
    EXPECT_TRUE(info->IsStaying());
    Run(c.stay - 0.03);
    EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
    EXPECT_EQ(erased, 0);
    Run(0.08);
    EXPECT_LT(info->Alpha(), 1.0f);
    EXPECT_GT(info->Alpha(), 0.0f);
    EXPECT_EQ(erased, 0);
    Run(0.1);
    EXPECT_FLOAT_EQ(info->Alpha(), 0.0f);
    EXPECT_EQ(erased, 1);
  }
}

// Pausing during the stay delays the fade-out by the pause's length; a stay that begins while
// paused (the fade-in ended in the pause) waits for the resume too.
TEST_F(SkillInfoObjectTest, APauseDelaysTheFadeOutByItsLength) {
  for (const bool pauseInFadeIn : {false, true}) {
    SCOPED_TRACE(pauseInFadeIn ? "paused while fading in" : "paused while staying");
    erased = 0;
    info->Play(0, pictures[0], 0.5f);
    Run(pauseInFadeIn ? 0.05 : 0.3);
    info->Pause();
    Run(2.0);
    EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
    EXPECT_EQ(erased, 0);
    info->Resume();
    // Left of the stay: all of it when it began in the pause, else 0.5 s less the 0.2 s
    // that ran after the fade-in before the pause.
    const double left = pauseInFadeIn ? 0.5 : 0.3;
    Run(left - 0.03);
    EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(info->Alpha(), 0.0f);
    EXPECT_EQ(erased, 1);
  }
}

// The option to show skill effect texts off, or no picture: the popup stays as it was.
TEST_F(SkillInfoObjectTest, TheOptionOffOrNoPictureChangesNothing) {
  auto& option = Tarsk::MngSaveData::OptionSaveData().OptionData();
  info->Play(0, pictures[0], 0.5f);
  Run(0.2);
  option.IsShowSkillLiveEffectText(false);
  info->Play(2, pictures[1], 0.5f);
  option.IsShowSkillLiveEffectText(true);
  info->Play(2, info->InfoSprite(1), 0.5f);  // an index without a picture
  EXPECT_EQ(info->InfoSprite(2), pictures[1]);
  EXPECT_EQ(info->InfoSprite(5), nullptr);
  EXPECT_EQ(info->Renderer()->sprite(), pictures[0]);
  EXPECT_EQ(info->TargetIndex(), 0);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
}

// At column 2 a move goes to column 1 (y −50) over the position tween; the stay after it ends
// without fading out, since only column 0 leaves. At column 0 a move does nothing.
TEST_F(SkillInfoObjectTest, AMoveUpAColumnStaysWithoutFadingAboveColumnZero) {
  info->Play(2, pictures[0], 0.5f);
  EXPECT_FLOAT_EQ(Y(), -100.0f);
  Run(0.8);  // faded in, stayed: a popup above column 0 does not leave
  EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
  info->UpdateIndex();
  EXPECT_EQ(info->TargetIndex(), 1);
  Run(0.05);
  EXPECT_GT(Y(), -100.0f);
  EXPECT_LT(Y(), -50.0f);
  Run(0.06);
  EXPECT_FLOAT_EQ(Y(), -50.0f);
  EXPECT_TRUE(info->IsStaying());
  Run(1.0);
  EXPECT_FALSE(info->IsStaying());
  EXPECT_FLOAT_EQ(info->Alpha(), 1.0f);
  EXPECT_EQ(erased, 0);
  // Down to column 0: the stay after the move fades it out.
  info->UpdateIndex();
  Run(0.11 + 0.5 + 0.15);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  EXPECT_FLOAT_EQ(info->Alpha(), 0.0f);
  EXPECT_EQ(erased, 1);
  info->UpdateIndex();
  EXPECT_EQ(info->TargetIndex(), 0);
  EXPECT_FALSE(info->TweenPosition()->IsTweening());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
