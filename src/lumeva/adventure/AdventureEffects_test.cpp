/*
 * Runs the adventure scene's shake, fade, filter, bokeh and typed-text effects against fixed frame
 * counts and checks what is left on screen. The recurring check is the completion callback: each
 * test that passes one counts its calls, so an effect that is cut off, refused or finished must
 * report exactly once. Time moves on through Frames, or Advance for the shake, and the frame
 * counts are picked to land just before or after a phase ends. Objects and textures that should be
 * destroyed are held through Engine::Ref, which turns false when its target is gone.
 */
#include "lumeva/adventure/AdventureEffects.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiPictures.h"
#include "engine/Renderers.h"
#include "engine/render/ShaderEffects.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/ui/widgets/SelfMessageUI.h"

namespace {

using namespace Tarsk::Scenes::Adventure;
using namespace Tarsk::Scenes::Adventure::AdventureDefine;

// Gives null for an object whose transform is not a RectTransform. The callers use the result
// unchecked, so pass only objects made with CreateUI.
Engine::RectTransform* Rect(Engine::SceneObject* o) { return dynamic_cast<Engine::RectTransform*>(o->transform()); }

// Fixture for the effects that need an engine, the routine and coroutine managers and the built UI
// templates. The managers are constructed after the base SetUp and before a test creates any
// component.
class AdventureEffectsTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  }
  // The stage's effect objects as the story's template lays them out.
  Engine::SceneObject* Stage() {
    // The controllers name their layers and roots by child object name, so renaming a child means
    // changing the matching field. All three filter roots point at the one Filters object, so what
    // keeps the depths apart in the filter tests is the depth passed to the controller, not the
    // parent.
    static constexpr const char* kStage = R"({"name": "Stage", "rect": {}, "components": [
      {"type": "Canvas"},
      {"type": "Tarsk.Scenes.Adventure.AdventureFadeController", "m_AllFade": "All", "m_TextLessFade": "Front", "m_CharacterLessFade": "Back"},
      {"type": "Tarsk.Scenes.Adventure.AdventureFilterController", "m_AllRoot": "Filters", "m_FrontRoot": "Filters", "m_BackRoot": "Filters"}],
     "children": [
      {"name": "All", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.Scenes.Adventure.AdventureFadeUI"}]},
      {"name": "Front", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.Scenes.Adventure.AdventureFadeUI"}]},
      {"name": "Back", "rect": {}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.Scenes.Adventure.AdventureFadeUI"}]},
      {"name": "Filters", "rect": {}}]})";
    return Engine::SceneTemplate::Parse(kStage, "Stage.json")->Instantiate(nullptr);
  }
  // The callback keeps a reference to the counter, not a copy. The counter must therefore outlive
  // every effect that may still call it, which is why tests declare counters in their own body
  // before starting anything.
  Done Count(int& n) {
    return Done([&n] { ++n; });
  }
};

TEST_F(AdventureEffectsTest, AShakeCutOffByANewOneIsToldOnceAndTheNewOneRestsWhereTheFirstStopped) {
  auto* a = Engine::SceneObject::CreateUI("A");
  auto* b = Engine::SceneObject::CreateUI("B");
  Rect(b)->setAnchoredPosition({100, 50});
  ShakeMotion shake;
  int first = 0, second = 0;
  // B starts at (100, 50) and A at the origin, so a shake that wrote absolute positions instead of
  // offsets would pull them together and fail the distance check below.
  shake.Start({Rect(a), Rect(b)}, SHAKE_DIRECTION::HORIZONTAL, 20, 1.0f, Count(first));
  shake.Advance(0.1f);
  const Engine::Vector2 stoodA = Rect(a)->anchoredPosition(), stoodB = Rect(b)->anchoredPosition();
  EXPECT_EQ(stoodA.y, 0.0f);  // a horizontal shake keeps y
  EXPECT_EQ(stoodB.x - stoodA.x, 100.0f);  // both move by the same offsets
  EXPECT_EQ(stoodA.x, std::round(stoodA.x));  // snapped to whole units
  // Started while the first shake still has 0.9 of its 1.0 seconds to go. The first caller is told
  // inside this call, before any further Advance.
  shake.Start({Rect(a), Rect(b)}, SHAKE_DIRECTION::VERTICAL, 10, 0.5f, Count(second));
  EXPECT_EQ(first, 1);
  // 40 steps of 1/60 make about 0.67 seconds, past the 0.5 second duration, so the shake has ended
  // and its rest position can be compared exactly.
  for (int i = 0; i < 40; ++i) shake.Advance(1.0f / 60.0f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
  // The vertical shake rests at the x where the horizontal one was stopped, not at the x from
  // before both. Only the y axis was moved, and it comes back to 0.
  EXPECT_EQ(Rect(a)->anchoredPosition().x, stoodA.x);
  EXPECT_EQ(Rect(a)->anchoredPosition().y, 0.0f);
  EXPECT_EQ(Rect(b)->anchoredPosition().x, stoodB.x);
  // Too short to shake, or no direction: done at once, nothing moved.
  int none = 0;
  shake.Start({Rect(a)}, SHAKE_DIRECTION::NONE, 10, 1.0f, Count(none));
  shake.Start({Rect(a)}, SHAKE_DIRECTION::RANDOM, 10, 0.05f, Count(none));
  EXPECT_EQ(none, 2);
  EXPECT_FALSE(shake.IsRunning());
}

TEST_F(AdventureEffectsTest, FadesCoverAndClearTheirDepthsAndACutOffFadeIsToldOnce) {
  auto* stage = Stage();
  auto* fades = stage->GetComponent<AdventureFadeController>();
  fades->Init();
  // The layer lookups and fades below are made after End, so End must leave the controller usable.
  fades->End();
  auto* front = fades->Layer(PRODUCTION_FADE_TYPE::FRONT);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(fades->Layer(PRODUCTION_FADE_TYPE::NONE), nullptr);
  EXPECT_EQ(fades->Layer(PRODUCTION_FADE_TYPE::BACK)->sceneObject()->name(), "Back");

  int done = 0;
  fades->Fade(PRODUCTION_FADE_TYPE::NONE, PRODUCTION_TYPE::FADE_OUT, Engine::Color::black(), 1, std::nullopt, Count(done));
  EXPECT_EQ(done, 1);  // no layer: done at once
  // A production of NONE covers like a fade-out; alpha 0.5 leaves a half cover that stays.
  fades->Fade(PRODUCTION_FADE_TYPE::FRONT, PRODUCTION_TYPE::NONE, Engine::Color::black(), 0.5f, 0.5f, Count(done));
  // 40 frames at 60 a second are about 0.67 seconds, enough for the 0.5 second fade. In the call
  // above the first 0.5 is the duration and the second the target alpha.
  Frames(40);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(front->sceneObject()->activeSelf());
  EXPECT_NEAR(front->CurrentAlpha(), 0.5f, 1e-4);
  // A fade-in without alpha starts from the layer's full alpha, not from where it was left;
  // a fade-out started meanwhile cuts it off and tells its caller once.
  fades->Fade(PRODUCTION_FADE_TYPE::FRONT, PRODUCTION_TYPE::FADE_IN, Engine::Color::black(), 1, std::nullopt, Count(done));
  EXPECT_NEAR(front->CurrentAlpha(), front->DefaultAlpha(), 1e-4);
  // Six frames are 0.1 of the fade-in's 1 second, so the next call finds it still running.
  Frames(6);
  fades->Fade(PRODUCTION_FADE_TYPE::FRONT, PRODUCTION_TYPE::FADE_OUT, Engine::Color::white(), 0.2f, std::nullopt, Count(done));
  // The third report belongs to the fade-in that was cut off. The new fade-out reports only after
  // its own 0.2 seconds, as the fourth.
  EXPECT_EQ(done, 3);
  Frames(30);
  EXPECT_EQ(done, 4);
  EXPECT_NEAR(front->CurrentAlpha(), 1.0f, 1e-4);
  // A fade-in ends with the layer off.
  fades->Fade(PRODUCTION_FADE_TYPE::FRONT, PRODUCTION_TYPE::FADE_IN, Engine::Color::white(), 0.2f, std::nullopt, Count(done));
  Frames(30);
  EXPECT_EQ(done, 5);
  EXPECT_FALSE(front->sceneObject()->activeSelf());
}

TEST_F(AdventureEffectsTest, TheDarkRunsItsThreeTimesAtTheTimeScaleAndChangesTheBackgroundInTheDark) {
  auto* fades = Stage()->GetComponent<AdventureFadeController>();
  struct Case {
    float scale;
    int frames;  // 60 a second: 0.3 + 0.6 + 0.3 seconds of story time
  };
  // At scale 2 the 1.2 seconds of story time pass in 0.6 real seconds, hence 36 frames instead of
  // 72.
  for (const Case c : {Case{1.0f, 72}, Case{2.0f, 36}}) {
    SCOPED_TRACE(c.scale);
    fades->Init();
    fades->SetTimeScale(c.scale);
    int inDark = 0, faded = 0, done = 0;
    fades->Dark({Engine::Color::black(), 0.3f, 0.6f, 0.3f}, Count(inDark), Count(faded), Count(done));
    // Stops two frames into the hold. At scale 1 the cover takes 0.3 seconds, or 18 frames, and
    // this runs 72 / 4 + 2 = 20; at scale 2 it is 9 frames against 11.
    Frames(c.frames / 4 + 2);
    EXPECT_EQ(inDark, 1);
    EXPECT_EQ(done, 0);
    // Brings the total to four frames before the end: 20 + 48 = 68 of 72, or 11 + 21 = 32 of 36.
    // The eight frames after it then cross the end with four to spare, which leaves room for a
    // frame of rounding either way.
    Frames(c.frames - c.frames / 4 - 6);
    EXPECT_EQ(done, 0);
    Frames(8);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fades->Layer(PRODUCTION_FADE_TYPE::ALL)->sceneObject()->activeSelf());
  }
  // A dark cut off in its hold by a new one tells its caller once.
  int first = 0, second = 0;
  // The loop leaves the scale at 2, so it is set back for the frame counts below to hold.
  fades->SetTimeScale(1);
  fades->Dark({Engine::Color::black(), 0.1f, 1.0f, 0.1f}, Done(), Done(), Count(first));
  // 0.2 seconds: past the 0.1 second cover and well inside the 1 second hold.
  Frames(12);
  fades->Dark({Engine::Color::black(), 0.1f, 0.1f, 0.1f}, Done(), Done(), Count(second));
  EXPECT_EQ(first, 1);
  // Long enough for the first dark's full 1.2 seconds to have run out too, so a leftover of it
  // would show up as a second report.
  Frames(90);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(AdventureEffectsTest, FiltersComeFromTheirTemplatesStayOnAndGoOffOneAfterTheOther) {
  auto* filters = Stage()->GetComponent<AdventureFilterController>();
  filters->Init();
  int loaded = 0;
  AdventureFilterController::FilterList list{{SCREEN_FILTER_TYPE::FRONT, {"FilterSepia", "FilterNight", "NoSuchFilter", "../Telop"}},
                                             {SCREEN_FILTER_TYPE::NONE, {"FilterSepia"}}};
  filters->PreLoad(list, Count(loaded));
  // Names that cannot be loaded and the NONE depth still count as dealt with. Otherwise one wrong
  // name would keep the preload from ever reporting.
  EXPECT_EQ(loaded, 1);
  auto* sepia = filters->Find(SCREEN_FILTER_TYPE::FRONT, "FilterSepia");
  auto* night = filters->Find(SCREEN_FILTER_TYPE::FRONT, "FilterNight");
  ASSERT_TRUE(sepia && night);
  EXPECT_EQ(filters->Find(SCREEN_FILTER_TYPE::FRONT, "NoSuchFilter"), nullptr);
  EXPECT_EQ(filters->Find(SCREEN_FILTER_TYPE::FRONT, "../Telop"), nullptr);
  EXPECT_FALSE(sepia->sceneObject()->activeSelf());

  int done = 0;
  filters->PlayIn(SCREEN_FILTER_TYPE::BACK, "FilterSepia", Count(done));  // not loaded for that depth
  filters->PlayOut(SCREEN_FILTER_TYPE::FRONT, "FilterSepia", Count(done));  // not on
  // A play that cannot happen still reports at once, so a caller waiting on it is not left
  // hanging.
  EXPECT_EQ(done, 2);
  filters->PlayIn(SCREEN_FILTER_TYPE::FRONT, "FilterSepia", Count(done));
  filters->PlayIn(SCREEN_FILTER_TYPE::FRONT, "FilterSepia", Count(done));  // again: the first play is told at once
  EXPECT_EQ(done, 3);
  filters->PlayIn(SCREEN_FILTER_TYPE::FRONT, "FilterNight", Count(done));
  Frames(45);
  // Three reports so far, plus the second sepia play and the night play, both finished within
  // these 45 frames.
  EXPECT_EQ(done, 5);
  EXPECT_TRUE(sepia->IsFiltering && night->IsFiltering);
  // The key frames hold the end of the in animation.
  EXPECT_NEAR(sepia->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 0.38f, 0.01f);

  int allOff = 0;
  // The filters go off in sequence, so the wait grows with their number: the first is off within
  // 40 frames, the second only within 80, and the caller is told after the last.
  filters->PlayOutAll(SCREEN_FILTER_TYPE::FRONT, Count(allOff));
  Frames(40);
  EXPECT_FALSE(sepia->IsFiltering);  // first loaded, first off
  EXPECT_TRUE(night->IsFiltering);
  EXPECT_EQ(allOff, 0);
  Frames(40);
  EXPECT_FALSE(night->IsFiltering);
  EXPECT_FALSE(night->sceneObject()->activeSelf());
  EXPECT_EQ(allOff, 1);

  // A preload cut off by a new one is told once; End() takes every filter away.
  filters->End();
  // The lookup comes a frame after End, so this does not claim that the filters vanish within the
  // call.
  Frames(1);
  EXPECT_EQ(filters->Find(SCREEN_FILTER_TYPE::FRONT, "FilterSepia"), nullptr);
}

// The blur filters' pictureless image draws through its own one-direction blur material.
TEST_F(AdventureEffectsTest, TheBlurFiltersDrawThroughTheirOwnOneDirectionBlur) {
  auto* filters = Stage()->GetComponent<AdventureFilterController>();
  filters->Init();
  // A null callback is accepted when nobody waits for the preload.
  filters->PreLoad({{SCREEN_FILTER_TYPE::BACK, {"FilterBlurSide", "FilterBlurDown"}}}, nullptr);
  struct Case {
    const char* name;
    Engine::Vector2 direction;
    float radius;
  };
  // Holds the materials weakly, so the check after End can see them destroyed without keeping them
  // alive or reading a stale pointer.
  std::vector<Engine::Ref<Engine::Material>> materials;
  for (const Case c : {Case{"FilterBlurSide", {1, 0}, 14}, Case{"FilterBlurDown", {0, 1}, 9}}) {
    auto* filter = filters->Find(SCREEN_FILTER_TYPE::BACK, c.name);
    ASSERT_NE(filter, nullptr) << c.name;
    auto* blur = filter->transform()->Find("Blur");
    ASSERT_NE(blur, nullptr);
    auto* image = blur->sceneObject()->GetComponent<Engine::Image>();
    EXPECT_EQ(image->sprite(), nullptr) << "it shows what lies behind";
    filter->In(nullptr);  // woken when it first plays
    Frames(1);
    // Filled in by ShaderEffects::Of, so direction and amount mean something only after that call.
    Engine::EffectParams params;
    EXPECT_EQ(Engine::ShaderEffects::Of(image->material(), params), Engine::ShaderEffect::DirectionalBlur) << c.name;
    EXPECT_EQ(params.direction, c.direction);
    EXPECT_FLOAT_EQ(params.amount, c.radius);
    materials.emplace_back(image->material());
  }
  filters->End();
  Frames(1);
  for (const auto& m : materials) EXPECT_FALSE(m) << "destroyed with its filter";
  // Without a graphic there is nothing to blur with: said once, nothing made.
  auto* bare = Engine::SceneObject::CreateUI("Bare");
  auto* blur = bare->AddComponent<AdventureDirectionalBlur>();
  EXPECT_EQ(blur->BlurMaterial(), nullptr);
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1u);
}

TEST_F(AdventureEffectsTest, APreloadCutOffByANewOneIsToldOnceAndItsLateLoadsAreIgnored) {
  PreloadTracker tracker;
  int first = 0, second = 0;
  // Begin(n) reports after n + 1 calls: one for each load and one from the starter itself. That
  // way loads that finish immediately cannot complete the batch while the starter is still issuing
  // others.
  Done one = tracker.Begin(2, Count(first));
  one.Call();
  Done two = tracker.Begin(1, Count(second));
  EXPECT_EQ(first, 1);
  // With these two calls the old callback has been called three times, which would have completed
  // its batch of 2. It must neither report again nor count towards the new batch.
  one.Call();
  one.Call();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  two.Call();
  EXPECT_EQ(second, 0);  // the starter's own report is still out
  two.Call();
  EXPECT_EQ(second, 1);
  two.Call();
  EXPECT_EQ(second, 1);
}

TEST_F(AdventureEffectsTest, TheBokehBlursInOneTwoOrThreeHalvingsThroughPooledTexturesAndPrivateMaterials) {
  struct Case {
    BOKEH_LEVEL level;
    std::size_t blits, borrowed;
  };
  // Each halving adds three blits and two borrowed textures, so level 2 has 6 and 4. The value 7
  // is no named level and gets the level 3 plan.
  for (const Case c : {Case{BOKEH_LEVEL::LEVEL_1, 3, 2}, Case{BOKEH_LEVEL::LEVEL_2, 6, 4}, Case{BOKEH_LEVEL::LEVEL_3, 9, 6},
                       Case{static_cast<BOKEH_LEVEL>(7), 9, 6}}) {
    const auto& plan = AdventureBokehEffect::PlanOf(c.level);
    EXPECT_EQ(plan.Steps.size(), c.blits);
    EXPECT_EQ(plan.Divisions.size(), c.borrowed);
    EXPECT_EQ(plan.Steps.front().From, AdventureBokehEffect::SOURCE);
    EXPECT_EQ(plan.Steps.back().To, AdventureBokehEffect::DESTINATION);
  }
  // The argument divides a 1920 by 1080 screen: 1920 / 8 = 240 and 1080 / 8 = 135. A divisor of 0
  // gives 0 instead of a division by zero.
  EXPECT_EQ(AdventureBokehEffect::GetTextureWidth(8), 240);
  EXPECT_EQ(AdventureBokehEffect::GetTextureHeight(8), 135);
  EXPECT_EQ(AdventureBokehEffect::GetTextureWidth(0), 0);

  // Without a source there is no copy, and disposing does nothing.
  MaterialInstance none;
  EXPECT_EQ(none.Instance(), nullptr);
  none.Dispose();
  auto* blur = Engine::Material::CreateWithShader("Hidden/StaticBlur");
  AdventureBokehEffect effect;
  // The same blur material goes in for both directions, so the effect needs a private copy for
  // each pass to give them different settings.
  effect.SetMaterials(Engine::Material::Create("down"), blur, blur);
  effect.Init();
  // Held weakly: after Dispose the copy is gone and is never read through its pointer.
  Engine::Ref<Engine::Material> copy(effect.MaterialOf(AdventureBokehEffect::Pass::Vertical));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.Get(), blur);
  copy->SetFloat("_Blur", 2);
  EXPECT_FALSE(blur->HasProperty("_Blur"));  // the source is never changed

  // The stage's blurs run along one axis each; stripes four pixels wide come out as a flat grey.
  effect.Dispose();
  // Materials are set before Init, here as in the first round.
  effect.SetStageMaterials();
  effect.Init();
  effect.SetBlurRadius(2.5f);
  for (auto [pass, direction] : {std::pair{AdventureBokehEffect::Pass::Horizontal, Engine::Vector2{1, 0}},
                                 std::pair{AdventureBokehEffect::Pass::Vertical, Engine::Vector2{0, 1}}}) {
    Engine::EffectParams params;
    EXPECT_EQ(Engine::ShaderEffects::Of(effect.MaterialOf(pass), params), Engine::ShaderEffect::DirectionalBlur);
    EXPECT_EQ(params.direction, direction);
    EXPECT_FLOAT_EQ(params.amount, 2.5f);
  }
  // A stripe pair is 8 pixels wide and the target is 8 times smaller, so target pixel 100 covers
  // source pixels 800 to 807, four white and four black, which average to 0.5.
  auto* source = Engine::Texture2D::Create(1920, 1080);
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) source->SetPixel(x, y, (x / 4) % 2 == 0 ? Engine::Color::white() : Engine::Color::black());
  source->Apply();
  auto* target = Engine::RenderTexture::Create(240, 135);
  effect.ChangeLevel(BOKEH_LEVEL::LEVEL_3);
  effect.Apply(*source, *target);
  auto* shot = target->ToTexture2D();
  for (int x = 100; x < 104; ++x) EXPECT_NEAR(shot->GetPixel(x, 60).r, 0.5f, 0.12f) << x;
  effect.Dispose();
  EXPECT_FALSE(copy);
  // MaterialOf still answers after Dispose by making a new copy, so a value set on an earlier copy
  // must not show up in it.
  EXPECT_FALSE(effect.MaterialOf(AdventureBokehEffect::Pass::Vertical)->HasProperty("_Blur")) << "a fresh copy of the shared source";
}

TEST_F(AdventureEffectsTest, ABokehSnapshotLeavesTheComponentOffAndTheCameraWithoutATarget) {
  auto* object = Engine::SceneObject::Create("StageCamera");
  auto* camera = object->AddComponent<Engine::Camera>();
  auto* bokeh = object->AddComponent<AdventureBokehCamera>();
  bokeh->EnableBokehCamera("B");
  EXPECT_EQ(bokeh->Effect().Level(), BOKEH_LEVEL::LEVEL_2);
  EXPECT_EQ(camera->commandBuffers().size(), 1u);  // the blur runs on every frame the camera draws
  bokeh->EnableBokehCamera("C");
  EXPECT_EQ(bokeh->Effect().Level(), BOKEH_LEVEL::LEVEL_3);
  // Enabling again while already on must not add a second command buffer, or the blur would run
  // twice a frame.
  EXPECT_EQ(camera->commandBuffers().size(), 1u);
  Engine::Texture2D* shot = bokeh->Render();
  ASSERT_NE(shot, nullptr);
  // The snapshot size does not follow the level: this one is taken at level 3 and the image form's
  // at level 2, and both are 240 wide.
  EXPECT_EQ(shot->width(), 240);
  EXPECT_EQ(shot->height(), 135);
  EXPECT_FALSE(bokeh->enabled());
  EXPECT_EQ(camera->targetTexture(), nullptr);
  EXPECT_TRUE(camera->commandBuffers().empty());
  // Render switched the component off, and enabling it is enough to bring it back with a new
  // level.
  bokeh->EnableBokehCamera(BOKEH_LEVEL::LEVEL_1);
  EXPECT_TRUE(bokeh->enabled());
  EXPECT_EQ(bokeh->Effect().Level(), BOKEH_LEVEL::LEVEL_1);

  // The image form, as a stage template places it (level and radius from its fields), blurs
  // and snapshots the same way; a second snapshot replaces the first.
  auto* imageCamera = Engine::SceneTemplate::Parse(R"({"name": "StillCamera", "rect": {}, "components": [{"type": "Camera"},
      {"type": "Tarsk.Scenes.Adventure.AdventureBokehImage", "m_Level": 1, "m_BlurRadius": 3.0}]})", "StillCamera.json")
                          ->Instantiate(nullptr);
  auto* image = imageCamera->GetComponent<AdventureBokehImage>();
  ASSERT_NE(image, nullptr);
  // The field's number counts from zero, so m_Level 1 is LEVEL_2.
  EXPECT_EQ(image->Effect().Level(), BOKEH_LEVEL::LEVEL_2);
  EXPECT_EQ(imageCamera->GetComponent<Engine::Camera>()->commandBuffers().size(), 1u);
  const Engine::Ref<Engine::Texture2D> first(image->Render());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 240);
  EXPECT_FALSE(image->enabled());
  EXPECT_TRUE(imageCamera->GetComponent<Engine::Camera>()->commandBuffers().empty());
  // The first Render turned the component off, so it is turned on again before the next snapshot.
  image->setEnabled(true);
  Engine::Texture2D* second = image->Render();
  EXPECT_FALSE(first) << "the earlier snapshot is released";
  EXPECT_EQ(image->ResultImage(), second);
  const Engine::Ref<Engine::Texture2D> kept(second);
  // Destroyed immediately rather than at some later point, so the snapshot can be checked on the
  // next line without running a frame.
  Engine::Object::DestroyImmediate(imageCamera);
  EXPECT_FALSE(kept) << "destroyed with its component";
}

TEST_F(AdventureEffectsTest, TalkIsTypedAtThePlaybackSpeedAndAContinuedLineGoesOnFromWhereItEnded) {
  static constexpr const char* kWindow = R"({"name": "Message", "rect": {}, "components": [
    {"type": "Canvas"}, {"type": "CanvasRenderer"}, {"type": "Text"}, {"type": "Tarsk.TextMeshUI"},
    {"type": "Tarsk.UI.SelfMessageUI", "m_Text": ".", "m_Interval": 0.125}]})";
  auto* typing = Engine::SceneTemplate::Parse(kWindow, "Message.json")->Instantiate(nullptr)->GetComponent<Tarsk::UI::SelfMessageUI>();
  ASSERT_NE(typing, nullptr);
  Frames(1);  // started
  typing->PlayFrom("あいうえおかきく", 4);
  EXPECT_EQ(typing->LastCharacterCount(), 4);  // what the line before showed stays shown
  // Two frames of 0.0625 seconds make exactly one 0.125 second interval, so one character is added
  // to the 4. Both values are exact in binary, so rounding cannot shift the count.
  Frames(2, 0.0625);
  EXPECT_EQ(typing->LastCharacterCount(), 5);
  typing->SetTimeScale(2);
  // The same 0.125 seconds count as 0.25 at double speed, which is two characters: 5 + 2 = 7,
  // still short of the 8 in the text.
  Frames(2, 0.0625);
  EXPECT_EQ(typing->LastCharacterCount(), 7);  // twice as fast
  typing->PlayFrom("あいう", 9);  // more than the text: all of it
  // Counts are in characters, not bytes: these three take nine bytes in UTF-8, so a limit by byte
  // length would let the 9 through.
  EXPECT_EQ(typing->LastCharacterCount(), 3);
}

}  // namespace
