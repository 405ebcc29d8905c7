// The character image of a text window: Create answers once by the master row, the shipped
// effects load under the image on its layer and show or hide, a missing or unsafe effect name
// fails once, delayed and cleared effects, and the balloon's event mode through the authored
// controller.
#include "tarsk/ui/home/AdvCharacterImageController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/home/SerifUIController.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

// The controller sits on the root and the image on its child, so an effect placed under the image
// can be told from one placed under the controller.
const char* kImageJson =
    R"({"name":"Chara","rect":{},"components":[{"type":"Tarsk.AdvCharacterImageController","m_Image":"Face"}],"children":[)"
    R"({"name":"Face","rect":{"sizeDelta":[600,900]},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]})";

// Builds the controller from the template text above, with one character row, id 11, and the built
// effect templates and art.
class AdvCharacterImageTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>("id,name,name_ruby,master_release_label_id\n11,春野ひより,はるの ひより,1\n"));
    ::Testing::CopyArt(fs::path(LUMEVA_DECOR_BUILT) / "UI/AdvEffect", "UI/AdvEffect", ".png");
    ::Testing::UseTemplateFolder(LUMEVA_DECOR_BUILT);
    root = Engine::SceneTemplate::Parse(kImageJson, "chara")->Instantiate(canvas->transform());
    controller = root->GetComponent<AdvCharacterImageController>();
    // LoadEffect copies the image's layer when it loads, so the layer is set before any effect.
    controller->Image()->sceneObject()->setLayer(7);
    Frames();
  }
  // Runs SetEffect and counts its two callbacks.
  std::pair<int, int> Set(const std::string& name, bool enable) {
    // The counters are locals captured by reference; that works because the callbacks run before
    // SetEffect returns.
    int completed = 0, failed = 0;
    controller->SetEffect(name, enable, [&completed] { ++completed; }, [&failed] { ++failed; });
    return {completed, failed};
  }
  // True only when the whole subtree has the layer; checking the top object alone would miss a
  // child left behind.
  static bool AllOnLayer(Engine::Transform* t, int layer) {
    if (t->sceneObject()->layer() != layer) return false;
    for (Engine::Transform* child : t->children())
      if (!AllOnLayer(child, layer)) return false;
    return true;
  }
  Engine::SceneObject* root = nullptr;
  AdvCharacterImageController* controller = nullptr;
};

TEST_F(AdvCharacterImageTest, CreateAnswersOnceByTheCharactersMasterRow) {
  struct Case {
    std::uint32_t id;
    int completed, failed;
  };
  // Only id 11 has a row; 99 and 0 must fail. Both counts are compared, so that a second or a
  // wrong callback shows.
  for (const Case c : {Case{11, 1, 0}, Case{99, 0, 1}, Case{0, 0, 1}}) {
    int completed = 0, failed = 0;
    controller->Create(c.id, [&completed] { ++completed; }, [&failed] { ++failed; });
    EXPECT_EQ(completed, c.completed) << c.id;
    EXPECT_EQ(failed, c.failed) << c.id;
  }
  EXPECT_TRUE(root->transform()->Find("Face")->children().empty());  // nothing is built
}

TEST_F(AdvCharacterImageTest, TheShippedEffectsLoadUnderTheImageOnItsLayerAndShowOrHide) {
  for (const char* name : {"Sparkle", "Heart"}) {
    // The first call loads the effect; the one with false below takes the short way through the
    // list, and the unchanged object pointer proves that nothing was loaded again.
    EXPECT_EQ(Set(name, true), std::make_pair(1, 0)) << name;
    ASSERT_TRUE(controller->HasEffect(name));
    Engine::SceneObject* effect = controller->Effect(name)->EffectObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), controller->Image()->transform());
    EXPECT_EQ(effect->transform()->localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_TRUE(AllOnLayer(effect->transform(), 7));
    EXPECT_TRUE(controller->GetActiveEffect(name));
    EXPECT_EQ(Set(name, false), std::make_pair(1, 0));  // loaded: only hidden
    EXPECT_FALSE(controller->GetActiveEffect(name));
    EXPECT_EQ(controller->Effect(name)->EffectObject(), effect);
    controller->SetActiveEffect(name, true);
    EXPECT_TRUE(controller->GetActiveEffect(name));
  }
  // An effect first loaded hidden stays hidden after the scheduler's steps.
  controller->Clear();
  // After Clear the name is unknown, so this loads anew with enable false. The wrapper then
  // schedules no show, and the five frames would expose one that did.
  EXPECT_EQ(Set("Heart", false), std::make_pair(1, 0));
  Frames(5);
  EXPECT_FALSE(controller->GetActiveEffect("Heart"));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(AdvCharacterImageTest, AMissingOrUnsafeEffectFailsOnceAndKeepsNothing) {
  // The first name has no template; the others are not plain file names. No entry may be kept, or
  // a later SetEffect would take the failed effect as loaded.
  for (const char* name : {"Missing", "../Heart", "Heart/0001", ""}) {
    EXPECT_EQ(Set(name, true), std::make_pair(0, 1)) << name;
    EXPECT_FALSE(controller->HasEffect(name)) << name;
  }
  EXPECT_TRUE(controller->Image()->transform()->children().empty());
}

TEST_F(AdvCharacterImageTest, DelayedShowsClearsAndTheControllersEndDestroyTheEffects) {
  ASSERT_EQ(Set("Sparkle", true), std::make_pair(1, 0));
  // A handle outside the controller, because Clear drops the wrapper and the test still has to see
  // the object go.
  Engine::Ref<Engine::SceneObject> sparkle = controller->Effect("Sparkle")->EffectObject();
  // An effect wrapped with a delay shows itself once the delay has passed.
  Engine::SceneObject* extra = Engine::SceneTemplate::Load("CommonScene/Prefabs/AdvEffect/Heart/0001")->Instantiate(controller->Image()->transform());
  extra->SetActive(false);
  Engine::Ref<Engine::SceneObject> heldExtra(extra);
  {
    // This wrapper is not in the controller's list. Its block ends only after the delayed clear
    // has run, since the destructor would cancel it.
    AdvEffectUI delayed(controller, controller->Image()->rectTransform(), extra, {10, 20}, 0.5f);
    EXPECT_TRUE(delayed.IsWaiting());
    // The checks fall on both sides of the delay: 0.5 seconds are not over after 15 frames but are
    // after 40. The 0.25 seconds of the clear likewise end between 5 and 25 frames.
    Frames(15);
    EXPECT_FALSE(delayed.TryGetActiveSelf());
    Frames(25);
    EXPECT_TRUE(delayed.TryGetActiveSelf());
    delayed.SetOffsetPosition({1, 2});
    EXPECT_EQ(delayed.OffsetPosition(), Engine::Vector2(1, 2));
    delayed.ClearEffect(0.25f);
    Frames(5);
    EXPECT_TRUE(heldExtra);
    Frames(20);
    EXPECT_FALSE(heldExtra);  // hidden and destroyed after the delay
  }
  controller->Clear();
  Frames();
  EXPECT_FALSE(controller->Image()->sceneObject()->activeSelf());
  EXPECT_FALSE(controller->HasEffect("Sparkle"));
  EXPECT_FALSE(sparkle);
  // Effects go with the controller.
  controller->Image()->sceneObject()->SetActive(true);
  ASSERT_EQ(Set("Heart", true), std::make_pair(1, 0));
  Engine::Ref<Engine::SceneObject> heart = controller->Effect("Heart")->EffectObject();
  // Only the component is destroyed and not the image's object, so the effect has to go through
  // OnDestroy and Clear.
  Engine::Object::Destroy(controller);
  Frames();
  EXPECT_FALSE(heart);
}

TEST_F(AdvCharacterImageTest, TheBalloonsEventModeCreatesThroughTheAuthoredControllerAndClearsIt) {
  // The paths count from the template's root: the controller on Chara names its image
  // "Chara/Face", not "Face".
  auto* serifRoot = Engine::SceneTemplate::Parse(
                        R"({"name":"Serif","rect":{},"components":[{"type":"Tarsk.SerifUIController","m_advCharacterImageController":"Chara"}],)"
                        R"("children":[{"name":"Chara","rect":{},"components":[{"type":"Tarsk.AdvCharacterImageController","m_Image":"Chara/Face"}],)"
                        R"("children":[{"name":"Face","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]}]})",
                        "serif")
                        ->Instantiate(canvas->transform());
  auto* serif = serifRoot->GetComponent<SerifUIController>();
  Frames();
  // Id 11 has a row and 99 does not. The done callback must come once for both, so an unknown
  // character cannot stall the event.
  for (const std::uint32_t id : {11u, 99u}) {
    int done = 0, plays = 0;
    serif->AddTextPlayEvent([&plays] { ++plays; });
    serif->EventCreate(3, id, "", [&done] { ++done; });
    EXPECT_EQ(done, 1) << id;
    EXPECT_EQ(plays, id == 11u ? 1 : 0) << id;  // only a character with a row plays its line
    serif->EventEnd();
    serif->DisposeTapWaitCoroutine();
  }
  EXPECT_FALSE(serifRoot->transform()->Find("Chara/Face")->sceneObject()->activeSelf());  // cleared
}

}  // namespace
