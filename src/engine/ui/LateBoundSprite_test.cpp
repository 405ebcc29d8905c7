#include "engine/ui/LateBoundSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteAtlasManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

// Images naming sprites of atlases by tag; the handler keeps the requests it is given for the
// test to answer.
class LateBoundSpriteTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    texture = Texture2D::Create(8, 8);
  }
  void Subscribe() {
    SpriteAtlasManager::AddAtlasRequested([this](const std::string& tag, SpriteAtlasManager::Answer answer) {
      tags.push_back(tag);
      answers.push_back(std::move(answer));
    });
  }
  SpriteAtlas* Atlas(std::initializer_list<const char*> names) {
    auto* atlas = SpriteAtlas::Create();
    for (const char* name : names) {
      auto* sprite = Sprite::Create(texture, {0, 0, 8, 8});
      sprite->setName(name);
      atlas->Add(sprite);
    }
    return atlas;
  }
  Image* Picture(const std::string& tag, const std::string& name) {
    auto* object = SceneObject::CreateUI("Picture");
    auto* image = object->AddComponent<Image>();
    object->AddComponent<LateBoundSprite>()->SetSprite(tag, name);
    return image;
  }
  static std::string NameOf(const Image* image) { return image->sprite() != nullptr ? image->sprite()->name() : ""; }

  Texture2D* texture = nullptr;
  std::vector<std::string> tags;
  std::vector<SpriteAtlasManager::Answer> answers;
};

// One request per tag however many pictures wait; the answered atlas serves later pictures at
// once; a name the atlas lacks stays empty; a second answer changes nothing.
TEST_F(LateBoundSpriteTest, OneRequestPerTagServesEveryPictureAndLaterOnes) {
  Subscribe();
  Image* a = Picture("icons", "star");
  Image* b = Picture("icons", "moon");
  Image* c = Picture("icons", "sun");
  ASSERT_EQ(tags, std::vector<std::string>{"icons"});
  EXPECT_EQ(a->sprite(), nullptr);
  SpriteAtlas* atlas = Atlas({"star", "moon"});
  answers[0](atlas);
  EXPECT_EQ(NameOf(a), "star");
  EXPECT_EQ(NameOf(b), "moon");
  EXPECT_EQ(c->sprite(), nullptr);
  EXPECT_TRUE(c->GetComponent<LateBoundSprite>()->answered());
  answers[0](Atlas({"sun"}));
  EXPECT_EQ(c->sprite(), nullptr);
  EXPECT_EQ(NameOf(Picture("icons", "star")), "star");
  EXPECT_EQ(tags.size(), 1u);
  EXPECT_EQ(SpriteAtlasManager::Find("icons"), atlas);
  EXPECT_EQ(CountLogs(LogType::Warning), 0u);
  // Once the atlas is gone its tag is asked for again.
  Object::DestroyImmediate(atlas);
  Picture("icons", "star");
  EXPECT_EQ(tags.size(), 2u);
}

// Failures leave the pictures empty and are logged once per tag: no handler, an answer of
// none, an answer dropped without a call. A later picture asks again.
TEST_F(LateBoundSpriteTest, FailedRequestsLeaveThePicturesEmptyAndAreLoggedOnce) {
  Image* lone = Picture("nobody", "x");
  EXPECT_EQ(lone->sprite(), nullptr);
  EXPECT_TRUE(lone->GetComponent<LateBoundSprite>()->answered());
  EXPECT_EQ(CountLogs(LogType::Warning), 1u);

  Subscribe();
  Image* a = Picture("missing", "x");
  Image* b = Picture("missing", "y");
  answers.back()(nullptr);
  EXPECT_EQ(a->sprite(), nullptr);
  EXPECT_EQ(b->sprite(), nullptr);
  EXPECT_TRUE(b->GetComponent<LateBoundSprite>()->answered());
  EXPECT_EQ(CountLogs(LogType::Warning), 2u);
  Picture("missing", "x");
  EXPECT_EQ(tags.size(), 2u) << "asked again";
  answers.back()(nullptr);
  EXPECT_EQ(CountLogs(LogType::Warning), 2u) << "the tag was logged already";

  Image* dropped = Picture("dropped", "x");
  answers.pop_back();  // the handler lets go of the request without answering
  EXPECT_TRUE(dropped->GetComponent<LateBoundSprite>()->answered());
  EXPECT_EQ(dropped->sprite(), nullptr);
  EXPECT_EQ(CountLogs(LogType::Warning), 3u);
}

// A picture renamed while it waits takes only the answer to its latest ask; a destroyed one
// is skipped.
TEST_F(LateBoundSpriteTest, RenamedAndDestroyedPicturesIgnoreOlderAnswers) {
  Subscribe();
  Image* renamed = Picture("first", "a");
  renamed->GetComponent<LateBoundSprite>()->SetSprite("second", "b");
  Image* gone = Picture("second", "b");
  Object::DestroyImmediate(gone->sceneObject());
  ASSERT_EQ(tags, (std::vector<std::string>{"first", "second"}));
  answers[1](Atlas({"b"}));
  EXPECT_EQ(NameOf(renamed), "b");
  answers[0](Atlas({"a"}));
  EXPECT_EQ(NameOf(renamed), "b");
}

}  // namespace
}  // namespace Engine
