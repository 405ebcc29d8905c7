/*
 * Tests a skeletal character's face, motion, mouth and morph commands, and the handler that builds
 * its model from a list of costumes. Commands put animations on separate tracks for body, eyes and
 * mouth; the tests step the skeleton by hand, then read back which animation a track plays and
 * which attachment a slot shows. Morph tests run engine frames instead, since a morph changes the
 * base rectangle and not the skeleton. The stepped times depend on the key times in the skeleton
 * data below, so the two have to be changed together.
 */
#include "lumeva/adventure/SkeletonCharacter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/adventure/AdvCharacterHandler.h"

namespace {

using Tarsk::FaceType;
using Tarsk::FaceTypeExt;
using Tarsk::PartsType;

// A character with the base loops and the smile's animations: the mouth and eyes are slots
// whose attachments the animations key, the body turns in the smile's motion.
constexpr const char* kCharacter = R"({
  "bones": [{"name": "root"}, {"name": "body", "y": 100}, {"name": "head", "parent": "body", "y": 300}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "eyes", "bone": "head", "attachment": "eyes_open"},
            {"name": "mouth", "bone": "head", "attachment": "mouth_closed"}],
  "skins": {"default": {"body": {"body": {"width": 10, "height": 10}}},
            "01_normal": {"eyes": {"eyes_open": {"sprite": "n_eyes"}}},
            "02_smile": {"eyes": {"eyes_open": {"sprite": "s_eyes"}}}},
  "animations": {
    "anime_00_wait": {"bones": {"body": {"rotate": [{"time": 0, "value": 0}, {"time": 2, "value": 4}]}}},
    "anime_00_eye": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_open"}, {"time": 1.5, "name": "eyes_open"}]}}},
    "anime_00_eyeclose": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_half"}, {"time": 0.1, "name": "eyes_closed"}]}}},
    "anime_00_talk": {"slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_open"}, {"time": 0.2, "name": "mouth_half"},
                                                         {"time": 0.4, "name": "mouth_closed"}]}}},
    "anime_00_silent": {"slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_closed"}]}}},
    "anime_02_smile": {"bones": {"body": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": -20}]}}},
    "anime_02_smile_eye": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes_half"}, {"time": 0.3, "name": "eyes_smile"}]}}},
    "anime_02_smile_mouth": {"slots": {"mouth": {"attachment": [{"time": 0, "name": "mouth_open"}, {"time": 0.3, "name": "mouth_smile"}]}}}
  }})";

class SkeletonCharacterTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto folder = Engine::Application::resourcesPath() / "Chara";
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the template that refers to it is parsed.
    std::ofstream(folder / "skeleton.json") << kCharacter;
    prefab = Engine::SceneTemplate::Parse(
        R"({"name": "model", "rect": {}, "components": [{"type": "Skeletal.SkeletonGraphic", "m_SkeletonData": "Chara/skeleton"}]})",
        "model.json");
  }
  Tarsk::SkeletonCharacter* Make() {
    auto* holder = Engine::SceneObject::CreateUI("holder");
    auto* c = holder->AddComponent<Tarsk::SkeletonCharacter>();
    c->Initialize(prefab, {400, 800});
    return c;
  }
  // A part's enum value is its track index; where tests ask for loop() they write the index
  // directly, 0 for the body's motion and 2 for the mouth. An empty string means that nothing
  // plays on the track.
  static std::string Track(Tarsk::SkeletonCharacter* c, PartsType parts) {
    auto* e = c->Skeleton()->animationState()->GetCurrent(static_cast<int>(parts));
    return e == nullptr ? "" : e->animation().name;
  }
  // Reads the attachment the slot holds at this moment. The slot found is used unchecked, so
  // `slot` has to be body, eyes or mouth.
  static std::string Slot(Tarsk::SkeletonCharacter* c, const char* slot) { return c->Skeleton()->skeleton()->FindSlot(slot)->attachment; }
  // Steps by 0.05 s, so ends and fall-backs are met one after another and not in one jump. Float
  // rounding can add a step at the boundary; the times used here leave room for it before the next
  // key that matters.
  static void Run(Tarsk::SkeletonCharacter* c, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) c->Skeleton()->Advance(0.05f);
  }
  Engine::SceneTemplate* prefab = nullptr;
};

TEST(FaceTypeExt, NamesEveryFaceAndReadsAFacePastTheTableAsNormal) {
  EXPECT_EQ(FaceTypeExt::GetSkinName(FaceType::NORMAL), "01_normal");
  EXPECT_EQ(FaceTypeExt::GetMotionName(FaceType::SMILE), "anime_02_smile");
  EXPECT_EQ(FaceTypeExt::GetEyeName(FaceType::OTHER1), "anime_06_other_eye");
  EXPECT_EQ(FaceTypeExt::GetMouthName(FaceType::OTHER3), "anime_08_other3_mouth");
  EXPECT_EQ(FaceTypeExt::GetSkinName(FaceType::OTHER2), "07_other2");
  // 8 and -1 lie outside the table on either side; both give the normal face's names.
  EXPECT_EQ(FaceTypeExt::GetSkinName(static_cast<FaceType>(8)), "01_normal");
  EXPECT_EQ(FaceTypeExt::GetMotionName(static_cast<FaceType>(-1)), "anime_01_normal");
}

TEST_F(SkeletonCharacterTest, BuildsOnABaseAtTheBottomCentreWithTheBaseLoopsAndFinalizes) {
  auto* c = Make();
  ASSERT_TRUE(c->IsInitialized());
  ASSERT_NE(c->Base(), nullptr);
  EXPECT_EQ(c->Base()->pivot(), Engine::Vector2(0.5f, 0.0f));
  EXPECT_EQ(c->Base()->anchorMin(), Engine::Vector2(0.5f, 0.0f));
  EXPECT_EQ(c->Base()->sizeDelta(), Engine::Vector2(400, 800));
  EXPECT_EQ(c->Skeleton()->skeleton()->skin()->name, "01_normal");
  EXPECT_EQ(Track(c, PartsType::MOTION), "anime_00_wait");
  EXPECT_TRUE(c->Skeleton()->animationState()->GetCurrent(0)->loop());
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_00_eye");
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_00_silent");
  // The wait loops, but the silent mouth plays once and holds its single key.
  EXPECT_FALSE(c->Skeleton()->animationState()->GetCurrent(2)->loop());
  c->Finalize();
  EXPECT_FALSE(c->IsInitialized());
  EXPECT_EQ(c->Base(), nullptr);
  EXPECT_TRUE(c->IsValidSkeleton());

  // A template without a skeleton builds nothing.
  auto* empty = Engine::SceneObject::CreateUI("holder")->AddComponent<Tarsk::SkeletonCharacter>();
  empty->Initialize(Engine::SceneTemplate::Parse(R"({"name": "x", "rect": {}})", "x.json"), {10, 10});
  EXPECT_FALSE(empty->IsInitialized());
}

TEST_F(SkeletonCharacterTest, AnExpressionPlaysOnceThenTheBodyAndEyesFallBackToTheirLoops) {
  auto* c = Make();
  c->SwitchFace(FaceType::SMILE);
  EXPECT_EQ(c->Skeleton()->skeleton()->skin()->name, "02_smile");
  EXPECT_EQ(Track(c, PartsType::MOTION), "anime_02_smile");
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_02_smile_eye");
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_02_smile_mouth");
  // Applies the tracks with no time passing, so the slot shows the key at 0 s.
  c->Skeleton()->Advance(0);
  EXPECT_EQ(Slot(c, "mouth"), "mouth_open");  // a motion command plays the mouth from its start
  // The smile's eyes last 0.3 s and its body 0.5 s, so after 0.4 s only the eyes are back in their
  // loop; the next 0.2 s carry the body past its end too.
  Run(c, 0.4f);
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_00_eye");
  EXPECT_EQ(Track(c, PartsType::MOTION), "anime_02_smile");
  Run(c, 0.2f);
  EXPECT_EQ(Track(c, PartsType::MOTION), "anime_00_wait");
  EXPECT_TRUE(c->Skeleton()->animationState()->GetCurrent(0)->loop());
  EXPECT_EQ(Slot(c, "mouth"), "mouth_smile");  // the mouth holds the expression's last shape

  // A second expression replaces the first one's pending fall-back.
  c->SwitchMotion(FaceType::SMILE);
  c->SwitchMotion(FaceType::SMILE);
  EXPECT_EQ(c->Skeleton()->animationState()->GetCurrent(0)->completeListenerCount(), 1u);
  // A face the skeleton lacks changes nothing: the track keeps what it plays.
  c->SwitchEye(FaceType::ANGRY);
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_00_eye");
}

TEST_F(SkeletonCharacterTest, ClosedEyesStayClosedAndAFacialCommandShowsTheFinalMouthAtOnce) {
  auto* c = Make();
  c->CloseEyes = true;
  c->SwitchEye(FaceType::SMILE);
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_00_eyeclose");
  // Far longer than the closing's 0.1 s: unlike the smile's eyes, closed eyes hold their last key
  // and do not fall back to the eye loop.
  Run(c, 2);
  EXPECT_EQ(Track(c, PartsType::EYES), "anime_00_eyeclose");
  EXPECT_EQ(Slot(c, "eyes"), "eyes_closed");
  // The flag puts the mouth at the end of its animation within the call: the slot already shows
  // the key at 0.3 s, with no Advance in between.
  c->SwitchMouth(FaceType::SMILE, true);
  EXPECT_EQ(Slot(c, "mouth"), "mouth_smile");
  c->CloseMouth = true;
  // CloseMouth wins over the face asked for, so the silent mouth plays and not the smile's.
  c->SwitchMouth(FaceType::SMILE, false);
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_00_silent");
}

TEST_F(SkeletonCharacterTest, TalkingLoopsTheMouthUntilItEndsOnTheLoopsLastFrame) {
  auto* c = Make();
  c->BeginTalkMotion(FaceType::SMILE);
  EXPECT_EQ(c->Skeleton()->skeleton()->skin()->name, "02_smile");
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_00_talk");
  // The talk is 0.4 s long, so 1.1 s is two full rounds and 0.3 s into the third, between the keys
  // at 0.2 s (mouth_half) and 0.4 s (mouth_closed).
  Run(c, 1.1f);
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_00_talk");
  EXPECT_EQ(Slot(c, "mouth"), "mouth_half");
  // Ending the talk jumps to its last key, mouth_closed, before any Advance; the track no longer
  // loops, so the second that follows cannot open the mouth again.
  c->EndTalkMotion(FaceType::SMILE);
  EXPECT_FALSE(c->Skeleton()->animationState()->GetCurrent(2)->loop());
  EXPECT_EQ(Slot(c, "mouth"), "mouth_closed");
  Run(c, 1);
  EXPECT_EQ(Slot(c, "mouth"), "mouth_closed");
  // A closed mouth does not talk.
  c->CloseMouth = true;
  c->BeginTalkMotion(FaceType::NORMAL);
  EXPECT_EQ(Track(c, PartsType::MOUTH), "anime_00_silent");
}

TEST_F(SkeletonCharacterTest, MorphsAboutAPivotAndResetsToItsRestPlace) {
  auto* c = Make();
  auto* base = c->Base();
  int ended = 0;
  // Doubling about the bottom centre: the bottom centre stays.
  c->Morphing(2, 0.5f, {0, 0}, {0, 0}, [&] { ++ended; });
  EXPECT_TRUE(c->IsMorphing());
  // 33 frames are 0.55 s, just past the 0.5 s morph.
  Frames(33, 1.0 / 60.0);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(base->localScale().x, 2, 1e-4);
  EXPECT_NEAR(base->anchoredPosition().x, 0, 1e-3);
  EXPECT_NEAR(base->anchoredPosition().y, 0, 1e-3);
  EXPECT_EQ(base->pivot(), Engine::Vector2(0.5f, 0.0f));

  // With a duration of 0 the change is done and the callback run before the call returns, so no
  // frame is needed before the checks.
  c->ResetMorph(0, {0, 0}, [&] { ++ended; });
  EXPECT_EQ(ended, 2);
  EXPECT_NEAR(base->localScale().x, 1, 1e-4);

  // About a point 400 up: the point stays while the rest doubles around it, so the bottom goes
  // down by 400; the pivot returns to rest without moving the rectangle.
  c->Morphing(2, 0, {0, 400}, {30, 0}, [&] { ++ended; });
  EXPECT_EQ(ended, 3);
  // The place is offset + pivot * (1 - scale): x = 30 + 0 * (1 - 2) = 30 and y = 0 + 400 * (1 - 2)
  // = -400.
  EXPECT_NEAR(base->anchoredPosition().x, 30, 1e-3);
  EXPECT_NEAR(base->anchoredPosition().y, -400, 1e-3);
  c->ResetMorph(0, {5, 6}, [&] { ++ended; });
  EXPECT_EQ(base->anchoredPosition(), Engine::Vector2(5, 6));

  // At half speed a second-long morph is half done after a second.
  c->SetTimeScale(0.5f);
  c->Morphing(3, 1, {0, 0}, {0, 0}, [&] { ++ended; });
  // 61 frames are about 1.02 s, at half speed 0.51 s of the morph: no callback yet. The second 61
  // bring it to 1.02 s, past its end.
  Frames(61, 1.0 / 60.0);
  EXPECT_EQ(ended, 4);
  Frames(61, 1.0 / 60.0);
  EXPECT_EQ(ended, 5);
  // A morph cut by the next one still calls back once.
  c->Morphing(2, 1, {0, 0}, {0, 0}, [&] { ++ended; });
  // Starting the reset runs the cut morph's callback at once, which makes 6. The reset is still
  // under way when Finalize comes, and its callback runs there, making 7.
  c->ResetMorph(1, {0, 0}, [&] { ++ended; });
  EXPECT_EQ(ended, 6);
  c->Finalize();
  EXPECT_EQ(ended, 7);
}

// Operations asked for before a model exists wait in the handler. Each ChangeCostume call here
// runs what waits, whether it builds the costume, finds none of that name or is given the current
// one; its result tells only whether a costume was built.
TEST_F(SkeletonCharacterTest, AHandlerKeepsOneWaitingOperationPerKindUntilTheCostumeIsBuilt) {
  auto* root = Engine::SceneObject::CreateUI("root");
  Lumeva::AdvCharacterHandler handler;
  ASSERT_TRUE(handler.Initialize(7, root->transform(), root->transform(), {400, 800}));
  handler.AddCostumeToList("casual", prefab);
  handler.AddCostumeToList("missing", nullptr);
  EXPECT_TRUE(handler.HasAddedToCostumeList("casual"));
  EXPECT_FALSE(handler.HasAddedToCostumeList("missing"));

  int ended = 0;
  handler.Morphing(2, 0, {0, 0}, {0, 0}, [&] { ++ended; });  // no model yet: an error, and done
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);

  handler.PlayFacialAfterInitialization(FaceType::SAD, false, false);
  handler.PlayFacialAfterInitialization(FaceType::SMILE, false, false);  // replaces the sad face
  handler.PlayLipSyncAfterInitialization();
  handler.StopLipSync();  // cancels the waiting talk
  EXPECT_FALSE(handler.ChangeCostume("party"));  // not in the list: the waiting face still runs
  EXPECT_FALSE(handler.HasWaitingOperation());
  EXPECT_EQ(handler.CurrentFace(), FaceType::SMILE);

  handler.PlayMotionAfterInitialization(FaceType::SMILE);
  handler.PlayLipSyncAfterInitialization();
  ASSERT_TRUE(handler.ChangeCostume("casual"));
  ASSERT_TRUE(handler.IsBuilt());
  EXPECT_EQ(Track(handler.Model(), PartsType::MOTION), "anime_02_smile");
  // Both waiting operations ran on the new model, and the mouth track holds the talk, not the
  // smile's mouth.
  EXPECT_EQ(Track(handler.Model(), PartsType::MOUTH), "anime_00_talk");
  handler.PlayFacialAfterInitialization(FaceType::SMILE, true, false);
  EXPECT_FALSE(handler.ChangeCostume("casual"));  // the current costume: not rebuilt, the face runs
  EXPECT_EQ(Track(handler.Model(), PartsType::EYES), "anime_00_eyeclose");
  handler.StopLipSync();
  EXPECT_FALSE(handler.Model()->Skeleton()->animationState()->GetCurrent(2)->loop());
  handler.Finalize();
  EXPECT_EQ(handler.Model(), nullptr);
}

}  // namespace
