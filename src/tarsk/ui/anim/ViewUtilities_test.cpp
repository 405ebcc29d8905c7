/*
 * Tests the view helpers on small scenes built in code, one of them parsed from a template string.
 * The jacket fixture installs a loader that only records the path and keeps the callback, so a
 * test decides when and in which order the answers arrive. The other tests call a helper and look
 * at the active flags, sprite names, mesh data or text that result.
 */
#include "tarsk/ui/anim/ViewUtilities.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/runtime/RoutineManager.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using ViewTest = Testing::EngineTest;

TEST_F(ViewTest, RankNumberHidesLeadingZeros) {
  auto* atlas = Engine::SpriteAtlas::Create("digits");
  Engine::Texture2D* texture = Engine::Texture2D::Create(4, 4);
  for (int d = 0; d < 10; ++d) {
    auto* s = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    // The names follow RankNumber::SpriteFormat, by which the sprite is looked up in the atlas.
    // The digit is the last character, which is how the check below reads it back.
    s->setName("home_img_text_" + std::to_string(d));
    atlas->Add(s);
  }
  auto* rank = Engine::SceneObject::CreateUI("Rank")->AddComponent<Tarsk::RankNumber>();
  rank->SetSpriteAtlas(atlas);
  std::vector<Engine::SceneObject*> slots;
  for (int i = 0; i < 4; ++i) {
    // Each digit sits in a slot of its own, because SetRankNum switches the parent of the image
    // and not the image.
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
  // The same rank object goes through the cases in order, so 9999 also shows that slots hidden by
  // 0 and -7 come back.
  for (const auto& c : cases) {
    rank->SetRankNum(c.rank);
    std::string digits;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(slots[i]->activeSelf(), c.shown[i]) << c.rank << " slot " << i;
      // Only shown slots are read, since a hidden image keeps the sprite of an earlier case.
      if (c.shown[i]) digits += rank->DigitImages()[i]->sprite()->name().back();
    }
    EXPECT_EQ(digits, c.digits) << c.rank;
  }
}

TEST_F(ViewTest, OnOffSelectorAndPrefab) {
  auto* empty = Engine::SceneObject::Create("Selector")->AddComponent<Tarsk::OnOffSelector>();
  // Nothing is assigned to this selector, and a missing "on" object reads as not selected.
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
  // Destroying the "on" object while it is selected must turn the answer to false, which relies on
  // the reference noticing that its object is gone.
  Engine::Object::DestroyImmediate(pair->transform()->GetChild(0)->sceneObject());
  EXPECT_FALSE(selector->IsSelect());
  auto* original = Engine::SceneObject::Create("Item");
  Tarsk::Prefab prefab(original);
  auto* parent = Engine::SceneObject::Create("Parent");
  // The templated overload returns a component of the copy, so the parent and the owning object
  // can both be checked through it.
  auto* copy = prefab.InstantiateToParent<Engine::Transform>(parent->transform(), false);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent->transform());
  EXPECT_NE(copy->sceneObject(), original);
  EXPECT_EQ(static_cast<Engine::SceneObject*>(prefab), original);
}

class JacketTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::JacketImage::SetSpriteLoader([this](const std::string& path, const Engine::Component*, System::Action<Engine::Sprite*> done) {
      paths.push_back(path);
      // The callback is kept and not called, so a load stays open until the test answers it by its
      // index in the order of the requests.
      pending.push_back(std::move(done));
    });
    jacket = Engine::SceneObject::CreateUI("Jacket")->AddComponent<Tarsk::JacketImage>();
    image = jacket->sceneObject()->AddComponent<Engine::Image>();
    jacket->SetRenderer(image);
  }
  static Engine::Sprite* Sprite(const char* name) {
    auto* s = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), {0, 0, 2, 2});
    s->setName(name);
    return s;
  }
  std::vector<std::string> paths;
  std::vector<System::Action<Engine::Sprite*>> pending;
  Tarsk::JacketImage* jacket = nullptr;
  Engine::Image* image = nullptr;
};

TEST_F(JacketTest, ShowsTheMusicsJacketWhenItArrivesAndOnlyTheNewestOfOverlappingLoads) {
  jacket->Initialize(1001);
  jacket->Initialize(1002);
  ASSERT_EQ(paths, (std::vector<std::string>{"BundleObjects/Music/Jacket/1001", "BundleObjects/Music/Jacket/1002"}));
  EXPECT_EQ(image->sprite(), nullptr);
  // The newer load is answered first. The older answer that follows carries request number 1 while
  // the jacket is at 2, so the sprite stays "1002".
  pending[1].Call(Sprite("1002"));
  pending[0].Call(Sprite("1001"));  // late answer of the older load
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->name(), "1002");
  jacket->Initialize(1003);
  pending[2].Call(nullptr);  // no jacket: the shown one stays
  EXPECT_EQ(image->sprite()->name(), "1002");
}

// There is nothing to compare here: the test passes if the late callback finds its reference empty
// and returns without touching the destroyed jacket.
TEST_F(JacketTest, AnswerAfterTheJacketIsGoneIsDropped) {
  jacket->Initialize(7);
  Engine::Object::DestroyImmediate(jacket->sceneObject());
  pending[0].Call(Sprite("7"));
}

TEST_F(ViewTest, FanLineRendererMakesItsQuadThenLaysTheBandOnTheGround) {
  Fenlow::RoutineManager::Construct();
  auto* fan = Engine::SceneObject::Create("Fan")->AddComponent<Tarsk::FanLineRenderer>();
  // The mesh is laid in Start, which has not run yet; the single frame below lets it run.
  EXPECT_EQ(fan->GetMesh(), nullptr);
  Frames(1);
  const auto* mesh = fan->GetMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2, 1, 3, 2}));
  // Vertex 3 is the right corner at the near depth of 13, so it takes the far end of both texture
  // axes.
  EXPECT_EQ(mesh->uv[3], (Engine::Vector2{1, 1}));
  const std::vector<Engine::Vector3> band{{0.9f, 0, 19}, {0.1f, 0, 13}, {1.9f, 0, 19}, {1.1f, 0, 13}};
  EXPECT_EQ(mesh->vertices, band);
}

TEST(StringAppenderTest, LinesWithoutTheLastBreak) {
  Tarsk::StringAppender lines;
  lines.Add("a");
  lines.Add("b");
  EXPECT_EQ(lines.ToString(), "a\nb");
  // ToString trims a copy and leaves the stored text with its last line break, so this line starts
  // below "b" and not behind it. The format pads 4 to two digits, giving "3-04".
  lines.Add("{0}-{1:D2}", 3, 4);
  EXPECT_EQ(lines.ToString(), "a\nb\n3-04");
  lines.Clear();
  // An empty builder has no last visible character to find, so this takes the branch that returns
  // an empty string.
  EXPECT_EQ(lines.ToString(), "");
}

}  // namespace
