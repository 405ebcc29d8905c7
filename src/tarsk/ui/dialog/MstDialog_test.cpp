/*
 * Checks Setup against a dialog with three slots, a message label and a touch area, all built by
 * the fixture. Each test calls Setup with a row id and then reads the widgets, often twice on the
 * same dialog, so that leftovers of the first row would show.
 */
#include "tarsk/ui/dialog/MstDialog.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

class MstDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto* root = Place("Mst", canvas->transform(), {0, 0, 600, 400});
    dialog = root->AddComponent<MstDialog>();
    std::vector<Engine::Image*> images;
    std::vector<TextMeshUI*> texts;
    for (int i = 0; i < 3; ++i) {
      images.push_back(MakeImage("Slot", root->transform(), {0, 0, 100, 50}));
      texts.push_back(Label("Label", images.back()->transform(), {0, 0, 100, 50}));
    }
    area = MakeImage("Area", root->transform(), {0, 0, 600, 400})->sceneObject()->AddComponent<ButtonEventArea>();
    dialog->Bind(Label("Title", root->transform(), {0, 0, 600, 50}), message = Label("Message", root->transform(), {0, 0, 600, 50}),
                 images, texts, area);
    // The local vector hides the member of the same name, so the tests see the slots only through
    // this copy.
    this->images = images;
  }
  MstDialog* dialog = nullptr;
  ButtonEventArea* area = nullptr;
  TextMeshUI* message = nullptr;
  std::vector<Engine::Image*> images;
};

TEST_F(MstDialogTest, TwoButtonsOnThreeSlotsHideTheThirdAndDisableTheArea) {
  dialog->Setup("Confirm");
  EXPECT_TRUE(images[0]->sceneObject()->activeSelf());
  EXPECT_TRUE(images[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(images[2]->sceneObject()->activeSelf());
  EXPECT_FALSE(area->enabled());
  // The area was just disabled by the two-button row, so this also proves that Setup turns it on
  // again.
  dialog->Setup("One");
  EXPECT_TRUE(area->enabled());
}

TEST_F(MstDialogTest, ButtonLooksComeFromTheAtlasByTheRowsSpriteNames) {
  Engine::Texture2D* texture = Engine::Texture2D::Create(4, 4);
  auto* atlas = Engine::SpriteAtlas::Create("buttons");
  for (const char* name : {"btn_gray", "btn_pink"}) {
    auto* s = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    s->setName(name);
    atlas->Add(s);
  }
  // The atlas has to be set before Setup, which is where the sprites are looked up.
  dialog->SetButtonSpriteAtlas(atlas);
  dialog->Setup("Confirm");  // CancelButton, OkButton
  ASSERT_NE(images[0]->sprite(), nullptr);
  ASSERT_NE(images[1]->sprite(), nullptr);
  EXPECT_EQ(images[0]->sprite()->name(), "btn_gray");
  EXPECT_EQ(images[1]->sprite()->name(), "btn_pink");
  // The row has no third button, so Setup leaves the loop step before the atlas lookup and the
  // image never gets a sprite.
  EXPECT_EQ(images[2]->sprite(), nullptr);
}

TEST_F(MstDialogTest, MessageParametersAndAMissingRow) {
  dialog->Setup("Three");
  dialog->SetMessageParameters({"2"});
  EXPECT_EQ(message->GetText(), "2個使いますか？");
  // The failed lookup replaces the row kept from the previous Setup, so the slots are hidden
  // rather than left as they were.
  dialog->Setup("Nope");
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_FALSE(images[0]->sceneObject()->activeSelf());
}

}  // namespace
