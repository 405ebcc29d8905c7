/*
 * Checks the skeletal code from the parser up to the drawn mesh, using one small figure given as
 * JSON. The first tests parse it and pose a Skeleton by hand; the next drive an AnimationState
 * with Update and then Apply, and read bones and slots. The fixture at the end adds a texture, an
 * atlas and a canvas for the SkeletonGraphic tests. Expected numbers are worked out from the keys
 * in the figure, so changing a key there changes the results here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFrame.h"
#include "skeletal/AnimationState.h"
#include "skeletal/SkeletonGraphic.h"

namespace {

using namespace Skeletal;

// A body with a head; the head carries the face and the eyes. "nod" turns the head 0 -> 10
// degrees over one second, "blink" closes the eyes at 0.5 s, "lean" moves the body.
constexpr const char* kFigure = R"({
  "defaultMix": 0,
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "y": 100},
            {"name": "head", "parent": "body", "y": 200}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "face", "bone": "head", "attachment": "face"},
            {"name": "eyes", "bone": "head", "attachment": "eyes"}],
  "skins": {"default": {"body": {"body": {"sprite": "body", "width": 40, "height": 80}},
                        "face": {"face": {"sprite": "face"}},
                        "eyes": {"eyes": {"sprite": "eyes_open", "y": 10},
                                 "eyes_closed": {"sprite": "eyes_shut", "y": 10}}},
            "02_smile": {"face": {"face": {"sprite": "face_smile"}}}},
  "animations": {
    "nod": {"bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}},
    "blink": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "eyes"}, {"time": 0.5, "name": "eyes_closed"},
                                                {"time": 0.75, "name": "eyes"}]}}},
    "lean": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 20, "y": -10}],
                                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 2, "y": 1}]},
                       "head": {"rotate": [{"time": 0, "value": -30}, {"time": 2, "value": -30}]}}}
  }})";

// Parses anew on each call, so tests share no data; a test that needs a skeleton and a state over
// the same data keeps the pointer and passes it to both.
std::shared_ptr<const SkeletonData> Figure() { return SkeletonData::Parse(kFigure); }

// Index 2 is the head's place in the figure's bone list.
float HeadRotation(const Skeleton& s) { return s.bones()[2].rotation; }

TEST(SkeletonData, RejectsMalformedSkeletonsWithTheirFault) {
  struct Case {
    const char* json;
    // A part of the expected message, not the whole of it.
    const char* fault;
  };
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "root is not an object"},
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}, {"name": "c"}]})", "parent not given before"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones"},
      {R"({"bones": [{"name": "a", "parent": "a"}]})", "root bone has a parent"},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "not a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "no known bone"},
      {R"({"bones": [{"name": "a"}], "skins": {"default": {"s": {}}}})", "unknown slot"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
       "time order"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})", "negative time"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"slots": {"q": {}}}}})", "unknown slot"},
  };
  for (const Case& c : cases) {
    try {
      SkeletonData::Parse(c.json);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.json << " -> " << e.what();
    }
  }
}

TEST(SkeletonData, ReadsBonesSlotsSkinsAndDurations) {
  auto data = Figure();
  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(data->bones().size(), 3u);
  // Parents are held as indices into the bone list: the body hangs on bone 0, the head on bone 1.
  EXPECT_EQ(data->bones()[1].parent, 0);
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_EQ(data->FindSlot("eyes"), 2);
  EXPECT_FLOAT_EQ(data->FindAnimation("nod")->duration, 1.0f);
  // Attachment keys count towards the duration too: the last one is at 0.75 s.
  EXPECT_FLOAT_EQ(data->FindAnimation("blink")->duration, 0.75f);
  EXPECT_EQ(data->FindAnimation("none"), nullptr);
  ASSERT_NE(data->FindSkin("02_smile"), nullptr);
  // Slot 1 is the face. The attachment keeps its name "face" in both skins, and only the sprite
  // behind it differs.
  EXPECT_EQ(data->FindSkin("02_smile")->Find(1, "face")->sprite, "face_smile");
}

TEST(Skeleton, ChildBonesFollowTheirParentsAndSkinsFallBackToDefault) {
  Skeleton s(Figure());
  s.bones()[1].rotation = 90;  // the body turns a quarter: the head's offset (0, 200) points to -x
  s.UpdateWorldTransform();
  const Bone& head = s.bones()[2];
  // The body stands at (0, 100), and the head's offset turned by 90 degrees is (-200, 0), which
  // gives (-200, 100).
  EXPECT_NEAR(head.worldX, -200, 1e-3);
  EXPECT_NEAR(head.worldY, 100, 1e-3);
  // The head inherits the quarter turn, so 10 along its own x axis is 10 up in the world: y goes
  // from 100 to 110.
  const auto p = head.ToWorld({10, 0});
  EXPECT_NEAR(p.x, -200, 1e-3);
  EXPECT_NEAR(p.y, 110, 1e-3);

  EXPECT_EQ(s.AttachmentOf(1)->sprite, "face");
  // An unknown skin is refused with false.
  EXPECT_FALSE(s.SetSkin("99_none"));
  EXPECT_TRUE(s.SetSkin("02_smile"));
  EXPECT_EQ(s.AttachmentOf(1)->sprite, "face_smile");
  EXPECT_EQ(s.AttachmentOf(2)->sprite, "eyes_open");  // the smile skin has no eyes of its own
  // A slot without an attachment name has nothing to draw.
  s.slots()[2].attachment.clear();
  EXPECT_EQ(s.AttachmentOf(2), nullptr);
}

TEST(AnimationState, InterpolatesLinearlyLoopsAndHoldsTheLastPose) {
  auto data = Figure();
  Skeleton s(data);
  AnimationState state(data);
  state.SetAnimation(0, "nod", true);
  struct Step {
    float delta;
    float rotation;
  };
  // The deltas add up: 0.5 s gives 5 degrees, 1.25 s wraps to 0.25 s and 2.5 degrees, and 1.5 s
  // wraps to 0.5 s and 5 degrees again.
  for (const Step& step : {Step{0.5f, 5}, Step{0.75f, 2.5f}, Step{0.25f, 5}}) {
    state.Update(step.delta);
    state.Apply(s);
    EXPECT_NEAR(HeadRotation(s), step.rotation, 1e-3);
  }
  // A new entry starts at time 0, and with the figure's default mix of 0 nothing of the loop is
  // blended in.
  state.SetAnimation(0, "nod", false);
  // Three seconds run far past the one-second end, so the time is clamped and the last key's 10
  // degrees hold.
  state.Update(3);
  state.Apply(s);
  EXPECT_NEAR(HeadRotation(s), 10, 1e-3);
  // Translation adds to the setup pose, scale multiplies it.
  state.SetAnimation(0, "lean", false);
  // Halfway through the two seconds the keys give x 10, y -5 and scale 1.5. On the setup position
  // (0, 100) that makes 10 and 95.
  state.Update(1);
  state.Apply(s);
  EXPECT_NEAR(s.bones()[1].x, 10, 1e-3);
  EXPECT_NEAR(s.bones()[1].y, 95, 1e-3);
  EXPECT_NEAR(s.bones()[1].scaleX, 1.5f, 1e-3);
}

TEST(AnimationState, AttachmentKeysStepAndStayAfterTheTrackEnds) {
  auto data = Figure();
  Skeleton s(data);
  AnimationState state(data);
  // Track 0 was never set, so this also runs Update and Apply over an empty track.
  state.SetAnimation(1, "blink", false);
  // Just short of the key at 0.5 s; the next step reaches 0.51 s and passes it. Names switch at
  // the key and are not blended.
  state.Update(0.49f);
  state.Apply(s);
  EXPECT_EQ(s.slots()[2].attachment, "eyes");
  state.Update(0.02f);
  state.Apply(s);
  EXPECT_EQ(s.slots()[2].attachment, "eyes_closed");
  // From here no track writes the slot, and Apply resets bones only.
  state.ClearTrack(1);
  state.Update(1);
  state.Apply(s);
  EXPECT_EQ(s.slots()[2].attachment, "eyes_closed");  // kept until something sets it
  s.SetSlotsToSetupPose();
  EXPECT_EQ(s.slots()[2].attachment, "eyes");
}

TEST(AnimationState, CompletionsFirePerLoopOnceForASingleAndListenersMayChainOrLeave) {
  auto data = Figure();
  AnimationState state(data);
  int loops = 0;
  state.SetAnimation(0, "nod", true)->AddOnComplete([&](TrackEntry&) { ++loops; });
  // The running time crosses 1 s and 2 s but not 3 s, hence two completions.
  for (int i = 0; i < 25; ++i) state.Update(0.1f);  // 2.5 cycles
  EXPECT_EQ(loops, 2);

  int singles = 0;
  TrackEntry* single = state.SetAnimation(0, "nod", false);
  const int id = single->AddOnComplete([&](TrackEntry& e) {
    // The listener replaces the very entry it is called for; `e` stays valid because Update still
    // holds that entry.
    ++singles;
    // Chaining from inside the completion: the track moves on to the blink.
    state.SetAnimation(e.trackIndex(), "blink", true);
  });
  state.Update(0.6f);
  EXPECT_EQ(singles, 0);
  // The total of 1.2 s passes the one-second end.
  state.Update(0.6f);
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(state.GetCurrent(0)->animation().name, "blink");
  // The blink now on the track has no listener and the finished entry is gone, so the count stays.
  state.Update(5);
  EXPECT_EQ(singles, 1);

  TrackEntry* again = state.SetAnimation(0, "nod", false);
  const int leaving = again->AddOnComplete([&](TrackEntry&) { ++singles; });
  // Removed before any update, so reaching the end at 2 s must not count.
  again->RemoveOnComplete(leaving);
  again->RemoveOnComplete(id);  // another entry's id: nothing
  state.Update(2);
  EXPECT_EQ(singles, 1);

  // A jump to the end of a single completes in the next update, and so does a loop cleared of its flag.
  int jumped = 0;
  TrackEntry* talk = state.SetAnimation(2, "nod", true);
  talk->AddOnComplete([&](TrackEntry&) { ++jumped; });
  // With the loop flag cleared the entry is judged as a single, which completes on reaching its
  // end rather than on crossing a cycle.
  talk->setLoop(false);
  talk->setTrackTime(talk->animationEnd());
  // A zero step is enough, since a single compares its time with the end and here they are equal.
  state.Update(0);
  EXPECT_EQ(jumped, 1);
}

TEST(AnimationState, HigherTracksOverrideLowerOnesAndTheEmptyAnimationStopsATrack) {
  auto data = Figure();
  Skeleton s(data);
  AnimationState state(data);
  state.SetAnimation(0, "lean", true);
  state.SetAnimation(1, "nod", true);
  // At 0.5 s the nod gives 5 degrees and the lean, a quarter through, moves the body by 5 of its
  // 20.
  state.Update(0.5f);
  state.Apply(s);
  EXPECT_NEAR(HeadRotation(s), 5, 1e-3);    // track 1 wins on the head
  EXPECT_NEAR(s.bones()[1].x, 5, 1e-3);     // the body keeps track 0's lean
  // With a mix of 0 the nod is dropped at once, so no further Update is needed before Apply.
  state.SetEmptyAnimation(1, 0);
  state.Apply(s);
  EXPECT_NEAR(HeadRotation(s), -30, 1e-3);  // back to track 0's head
  // A failed lookup leaves the track as it was, which the next line confirms.
  EXPECT_EQ(state.SetAnimation(1, "missing", true), nullptr);
  EXPECT_EQ(state.GetCurrent(1)->animation().name, SkeletonData::Empty().name);
  // kMostTracks is one past the last valid track number.
  EXPECT_EQ(state.SetAnimation(AnimationState::kMostTracks, "nod", true), nullptr);
}

TEST(AnimationState, MixesFromThePreviousAnimationAndScalesTime) {
  auto data = Figure();
  Skeleton s(data);
  AnimationState state(data);
  // Must be set before the animations, because an entry takes its mix duration when it is created.
  state.setDefaultMix(0.2f);
  state.SetAnimation(0, "lean", true);  // head at -30
  state.SetAnimation(0, "nod", true);   // mixes to the nod over 0.2 s
  state.Update(0.1f);
  state.Apply(s);
  EXPECT_NEAR(HeadRotation(s), (-30 + 1) / 2.0f, 1e-3);  // half of the way from -30 to the nod's 1
  // The mix time reaches 0.2 s, the lean is released, and the nod alone gives 2 degrees at 0.2 s.
  state.Update(0.1f);
  state.Apply(s);
  EXPECT_NEAR(HeadRotation(s), 2, 1e-3);

  state.setTimeScale(2);
  // 0.25 s at double speed adds 0.5 s to the 0.2 s already played.
  state.Update(0.25f);
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 0.7f, 1e-4);
  // Negative scales are clamped to 0, so time can stop but not run backwards.
  state.setTimeScale(-1);
  EXPECT_EQ(state.timeScale(), 0);
}

// Sets up what a graphic needs: one 64 x 64 texture, an atlas with the sprites named in the
// figure, and a canvas to hang it under.
class SkeletonGraphicTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, before any engine object is created.
    EngineTest::SetUp();
    texture = Engine::Texture2D::Create(64, 64);
    atlas = Engine::SpriteAtlas::Create("figure");
    int x = 0;
    for (const char* name : {"body", "face", "face_smile", "eyes_open", "eyes_shut"}) {
      // Each sprite is a column 10 wide and 20 high, starting at x = 0, 10, 20, 30 and 40 in list
      // order. The texture coordinate checked below depends on this order.
      Engine::Sprite* sprite = Engine::Sprite::Create(texture, {static_cast<float>(x), 0, 10, 20});
      // The names must match the figure's "sprite" values, through which the slots find their
      // pictures.
      sprite->setName(name);
      atlas->Add(sprite);
      x += 10;
    }
    canvasObject = Engine::SceneObject::CreateUI("canvas");
    canvasObject->AddComponent<Engine::Canvas>();
  }
  // Builds a graphic under the canvas, already initialized with the figure and the full atlas.
  SkeletonGraphic* Make() {
    auto* o = Engine::SceneObject::CreateUI("figure");
    o->transform()->SetParent(canvasObject->transform(), false);
    auto* g = o->AddComponent<SkeletonGraphic>();
    g->Initialize(Figure(), atlas);
    return g;
  }
  Engine::Texture2D* texture = nullptr;
  Engine::SpriteAtlas* atlas = nullptr;
  Engine::SceneObject* canvasObject = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsEachSlotAsARotatedQuadOfItsSprite) {
  SkeletonGraphic* g = Make();
  EXPECT_EQ(g->mainTexture(), texture);
  // Not looped, so that at exactly 2 s the last pose holds; a loop would wrap to the first.
  g->animationState()->SetAnimation(0, "lean", false);
  g->Advance(2);  // head at -30 degrees, body moved by (20, -10) and stretched twice in x
  g->Rebuild();
  const auto& v = g->mesh().vertices();
  // Four vertices for each of the three slots, in slot order: the body's start at 0, the face's at
  // 4.
  ASSERT_EQ(v.size(), 12u);  // body, face, eyes
  // The body: 40 x 80 about the bone at (20, 90), twice as wide by the bone's scale.
  EXPECT_NEAR(v[0].position.x, 20 - 40, 1e-3);
  EXPECT_NEAR(v[0].position.y, 90 - 40, 1e-3);
  EXPECT_NEAR(v[2].position.x, 20 + 40, 1e-3);
  // The face's first corner (-5, -10) on the head turned -30 degrees, at (20, 290).
  const float r = -30 * Engine::Mathf::Deg2Rad;
  // The face gives no size, so its sprite's 10 x 20 counts. The factor 2 is the body's x scale,
  // applied after the head's turn and therefore to the world x of the rotated corner.
  EXPECT_NEAR(v[4].position.x, 20 + 2 * (-5 * std::cos(r) + 10 * std::sin(r)), 1e-3);
  EXPECT_NEAR(v[4].position.y, 290 + (-5 * std::sin(r) - 10 * std::cos(r)), 1e-3);
  // The face's texture corner: its sprite is the second 10-pixel column.
  EXPECT_NEAR(v[4].uv0.x, 10 / 64.0f, 1e-5);
}

TEST_F(SkeletonGraphicTest, AdvancesByGameTimeAndItsTimeScaleAndLeavesOutMissingSprites) {
  SkeletonGraphic* g = Make();
  g->animationState()->SetAnimation(0, "nod", true);
  g->setTimeScale(0.5f);
  Frames(31, 1.0 / 60.0);  // half a second at half speed (the first frame has no time)
  // 30 timed frames of 1/60 s make 0.5 s, halved by the scale to 0.25 s, where the nod stands at
  // 2.5 degrees.
  EXPECT_NEAR(g->animationState()->GetCurrent(0)->trackTime(), 0.25f, 1e-3);
  EXPECT_NEAR(HeadRotation(*g->skeleton()), 2.5f, 1e-2);

  // An atlas without the eyes: the other slots are still drawn.
  Engine::SpriteAtlas* partial = Engine::SpriteAtlas::Create("partial");
  // The sprites are taken over from the full atlas, so only the eyes are left without a picture.
  partial->Add(atlas->GetSprite("body"));
  partial->Add(atlas->GetSprite("face"));
  g->Initialize(Figure(), partial);
  g->Rebuild();
  // Two slots drawn with four vertices each.
  EXPECT_EQ(g->mesh().vertices().size(), 8u);
  EXPECT_GE(CountLogs(Engine::LogType::Warning), 1u);
}

TEST_F(SkeletonGraphicTest, ACopyBuildsItsOwnSkeletonFromTheFields) {
  auto* o = Engine::SceneObject::CreateUI("figure");
  // Kept inactive, so setting the fields does not build a skeleton on the source itself.
  o->SetActive(false);
  auto* g = o->AddComponent<SkeletonGraphic>();
  // strlen leaves out the terminating zero, which is not part of the JSON.
  g->setSkeletonJson(Engine::TextAsset::Create("figure", std::vector<std::uint8_t>(kFigure, kFigure + std::strlen(kFigure))));
  g->setAtlas(atlas);
  g->setInitialSkin("02_smile");
  g->setStartingAnimation("nod", true);
  auto* copyObject = Engine::SceneObject::Instantiate(o, canvasObject->transform());
  // Activating the copy is what builds its skeleton; the test never calls Initialize on it.
  copyObject->SetActive(true);
  auto* copy = copyObject->GetComponent<SkeletonGraphic>();
  ASSERT_TRUE(copy->IsValid());
  // The source stays without a skeleton, so the copy's cannot have come from there.
  EXPECT_FALSE(g->IsValid());
  // The initial skin and the starting animation were set only on the source, so seeing them here
  // shows that the fields were copied.
  EXPECT_EQ(copy->skeleton()->AttachmentOf(1)->sprite, "face_smile");
  EXPECT_EQ(copy->animationState()->GetCurrent(0)->animation().name, "nod");

  auto* bad = Engine::SceneObject::CreateUI("bad")->AddComponent<SkeletonGraphic>();
  bad->setSkeletonJson(Engine::TextAsset::Create("bad", {'{'}));
  // The same lone brace that makes Parse throw in the table above is reported here as false, and
  // the graphic stays invalid.
  EXPECT_FALSE(bad->Initialize());
  EXPECT_FALSE(bad->IsValid());
}

}  // namespace
