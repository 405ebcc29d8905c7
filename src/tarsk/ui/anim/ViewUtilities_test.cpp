#include "tarsk/ui/anim/ViewUtilities.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using ViewTest = Testing::EngineTest;

TEST_F(ViewTest, RankNumberHidesLeadingZeros) {
  auto* atlas = Engine::SpriteAtlas::Create("digits");
  Engine::Texture2D* texture = Engine::Texture2D::Create(4, 4);
  for (int d = 0; d < 10; ++d) {
    auto* s = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    s->setName("home_img_text_" + std::to_string(d));
    atlas->Add(s);
  }
  auto* rank = Engine::SceneObject::CreateUI("Rank")->AddComponent<Tarsk::RankNumber>();
  rank->SetSpriteAtlas(atlas);
  std::vector<Engine::SceneObject*> slots;
  for (int i = 0; i < 4; ++i) {
    auto* slot = Engine::SceneObject::CreateUI("Slot");
    slot->transform()->SetParent(rank->transform(), false);
    auto* digit = Engine::SceneObject::CreateUI("Digit");
    digit->transform()->SetParent(slot->transform(), false);
    rank->DigitImages().emplace_back(digit->AddComponent<Engine::Image>());
    slots.push_back(slot);
  }
  struct Case {
    int rank;
    std::vector<bool> shown;
    std::string digits;  // units first
  } cases[] = {{105, {true, true, true, false}, "501"}, {0, {false, false, false, false}, ""},
               {-7, {false, false, false, false}, ""}, {9999, {true, true, true, true}, "9999"}};
  for (const auto& c : cases) {
    rank->SetRankNum(c.rank);
    std::string digits;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i]->activeSelf(), c.shown[i]) << c.rank << " slot " << i;
      if (c.shown[i]) digits += rank->DigitImages()[i]->sprite()->name().back();
    }
    EXPECT_EQ(digits, c.digits) << c.rank;
  }
}

TEST_F(ViewTest, OnOffSelectorAndPrefab) {
  auto* empty = Engine::SceneObject::Create("Selector")->AddComponent<Tarsk::OnOffSelector>();
  EXPECT_FALSE(empty->IsSelect());
  auto* pair = Engine::SceneTemplate::Parse(
      R"({"components": [{"type": "OnOffSelector", "m_On": "On", "m_OFF": "Off"}], "children": [{"name": "On"}, {"name": "Off"}]})",
      "pair")->Instantiate();
  auto* selector = pair->GetComponent<Tarsk::OnOffSelector>();
  selector->Select(false);
  EXPECT_FALSE(selector->IsSelect());
  EXPECT_TRUE(pair->transform()->GetChild(1)->sceneObject()->activeSelf());
  selector->Select(true);
  EXPECT_TRUE(selector->IsSelect());
  EXPECT_FALSE(pair->transform()->GetChild(1)->sceneObject()->activeSelf());
  Engine::Object::DestroyImmediate(pair->transform()->GetChild(0)->sceneObject());
  EXPECT_FALSE(selector->IsSelect());
  auto* original = Engine::SceneObject::Create("Item");
  Tarsk::Prefab prefab(original);
  auto* parent = Engine::SceneObject::Create("Parent");
  auto* copy = prefab.InstantiateToParent<Engine::Transform>(parent->transform(), false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent->transform());
  EXPECT_NE(copy->sceneObject(), original);
  EXPECT_EQ(static_cast<Engine::SceneObject*>(prefab), original);
}

TEST(StringAppenderTest, LinesWithoutTheLastBreak) {
  Tarsk::StringAppender lines;
  lines.Add("a");
  lines.Add("b");
  EXPECT_EQ(lines.ToString(), "a\nb");
  lines.Add("{0}-{1:D2}", 3, 4);
  EXPECT_EQ(lines.ToString(), "a\nb\n3-04");
  lines.Clear();
  EXPECT_EQ(lines.ToString(), "");
}

}  // namespace
