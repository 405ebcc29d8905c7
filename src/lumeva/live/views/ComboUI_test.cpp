// The combo number finds its sprites by their names, whatever order the atlases hold them in;
// a hit replays the display's burst and tweens.

#include "lumeva/live/views/ComboUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Texture.h"

namespace Lumeva::Scenes::Live {
namespace {

// Sprites and images for the tests. All sprites share one texture, so NewSprite may be called only
// after SetUp has made it.
class ComboNumberSpritesTest : public ::Testing::UiTest {
 protected:
  Engine::Sprite* NewSprite(const std::string& name) {
    // Each sprite covers the same 4 by 4 area, so nothing but its name tells it from the others.
    auto* sprite = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    sprite->setName(name);
    return sprite;
  }
  Engine::Image* NewImage(const std::string& name) {
    auto* object = Engine::SceneObject::CreateUI(name);
    return object->AddComponent<Engine::Image>();
  }
  void SetUp() override {
    UiTest::SetUp();
    texture = Engine::Texture2D::Create(4, 4);
  }
  Engine::Texture2D* texture = nullptr;
};

TEST_F(ComboNumberSpritesTest, DigitsAndCaptionsAreFoundByNameInAnyOrder) {
  std::vector<Engine::Sprite*> digits, captions;
  // Eight captions and 8 x 10 = 80 digits: one full set for each style.
  for (int style = 1; style <= ComboNumber::kStyleCount; ++style) {
    captions.push_back(NewSprite("UI/Live/live_txt_combo_" + std::to_string(style)));
    for (int d = 0; d < 10; ++d) digits.push_back(NewSprite("UI/Live/liveCombo_txt_" + std::to_string(style) + "_" + std::to_string(d)));
  }
  // Sprites of other names in the atlases are not taken for digits.
  digits.push_back(NewSprite("UI/Live/liveCombo_txt_9_1"));
  // Style 2 exists but x is no digit, while the name before it has a digit but a style above 8.
  digits.push_back(NewSprite("liveCombo_txt_2_x"));
  // The fixed seed keeps the shuffled order the same from run to run.
  std::mt19937 shuffle(7);
  std::shuffle(digits.begin(), digits.end(), shuffle);
  std::shuffle(captions.begin(), captions.end(), shuffle);
  auto* number = Engine::SceneObject::CreateUI("Combo")->AddComponent<ComboNumber>();
  Engine::Image* title = NewImage("Caption");
  std::vector<Engine::Image*> renderers;
  // One renderer more than the longest number below has digits, so a hidden leading position is
  // checked too.
  for (int i = 0; i < 4; ++i) renderers.push_back(NewImage("D" + std::to_string(i)));
  number->SetParts(digits, captions, title, renderers);
  number->Init();
  struct Case {
    int combo;
    const char* caption;
    std::vector<const char*> shown;  // ones digit first; null: hidden
  };
  // 105 falls in 101 to 200 and so takes style 3; 51 and 601 are the first combos of styles 2 and
  // 8. One number object runs through the cases in turn, so the closing 0 also checks that digits
  // shown for 601 are hidden again.
  for (const Case& c : {Case{105, "live_txt_combo_3", {"liveCombo_txt_3_5", "liveCombo_txt_3_0", "liveCombo_txt_3_1", nullptr}},
                        Case{51, "live_txt_combo_2", {"liveCombo_txt_2_1", "liveCombo_txt_2_5", nullptr, nullptr}},
                        Case{601, "live_txt_combo_8", {"liveCombo_txt_8_1", "liveCombo_txt_8_0", "liveCombo_txt_8_6", nullptr}},
                        Case{0, "live_txt_combo_1", {nullptr, nullptr, nullptr, nullptr}}}) {
    SCOPED_TRACE(c.combo);
    number->SetCombo(c.combo);
    EXPECT_EQ(title->sprite()->name(), std::string("UI/Live/") + c.caption);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
      EXPECT_EQ(renderers[i]->sceneObject()->activeSelf(), c.shown[i] != nullptr) << i;
      // The sprite is compared only where a digit is expected; a hidden renderer may hold any.
      if (c.shown[i]) EXPECT_EQ(renderers[i]->sprite()->name(), std::string("UI/Live/") + c.shown[i]) << i;
    }
  }
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
