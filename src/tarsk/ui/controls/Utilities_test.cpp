/*
 * Exercises the small helpers around the controls: sprite caches, fill amounts, particle groups,
 * texture cut-outs, touch areas and links. Most tests build real scene objects and use a Ref to
 * see whether an object has been destroyed, since the Ref then turns false. Timed tests advance
 * frames by a fixed step, so their frame counts follow from the durations in the template. The
 * link test replaces the external browser with a recorder and removes it at the end.
 */
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/platform/ExternalBrowser.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/CachingSpriteAtlas.h"
#include "tarsk/ui/controls/ImageUtilities.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

class UtilitiesTest : public Testing::ControlsTest {};

TEST_F(UtilitiesTest, SpriteCacheHandsOutOneCopyPerNameAndDestroysThemOnClear) {
  auto* texture = Engine::Texture2D::Create(8, 8);
  auto* atlas = Engine::SpriteAtlas::Create("Atlas");
  auto* original = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  original->setName("btn_pink");
  atlas->Add(original);
  auto* clone = Engine::Sprite::Create(texture, {4, 4, 4, 4});
  clone->setName("btn_gray(Clone)");
  atlas->Add(clone);
  auto* cache = Engine::SceneObject::Create("Cache")->AddComponent<CachingSpriteAtlas>();
  cache->Initialize(atlas);
  Engine::Sprite* a = cache->GetSprite("btn_pink");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, original) << "a copy";
  EXPECT_EQ(cache->GetSprite("btn_pink"), a);
  // Two lookups of one name cost a single request; the second is answered from the cache.
  EXPECT_EQ(cache->AtlasRequests(), 1);
  EXPECT_EQ(cache->GetSprite("nope"), nullptr);
  EXPECT_EQ(cache->GetSprite("nope"), nullptr);
  EXPECT_EQ(cache->AtlasRequests(), 3) << "a missing name is asked again";
  // Watches the copy itself, so the check after ClearCache proves that it was destroyed and not
  // merely forgotten.
  Engine::Ref<Engine::Sprite> handed(a);
  cache->ClearCache();
  EXPECT_FALSE(handed);
  EXPECT_TRUE(Engine::IsAlive(original)) << "the atlas keeps its own";
  // Clearing a cache that is already empty must be harmless.
  cache->ClearCache();
  cache->CacheAllSprite();
  // The sprite was added as btn_gray(Clone) but is found under the name without the suffix.
  EXPECT_NE(cache->GetSprite("btn_gray"), nullptr);
  // The bulk fill and the lookup after it add one request between them, from 3 to 4.
  EXPECT_EQ(cache->AtlasRequests(), 4);
}

TEST_F(UtilitiesTest, NamedAtlasForwardsToItsCacheAndReferencesKeepEachAtlasOnce) {
  auto* texture = Engine::Texture2D::Create(8, 8);
  auto* atlas = Engine::SpriteAtlas::Create("MarkerAtlas");
  auto* perfect = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  perfect->setName(MarkerAtlas::_Perfect);
  atlas->Add(perfect);
  MarkerAtlas markers;
  EXPECT_EQ(markers.AtlasName(), "MarkerAtlas");
  EXPECT_EQ(markers.GetSprite(MarkerAtlas::_Perfect), nullptr) << "no cache yet";
  // Without a cache this call has to do nothing, just as the lookup above returns null.
  markers.CacheAllSprite();
  auto* cache = Engine::SceneObject::Create("Cache")->AddComponent<CachingSpriteAtlas>();
  cache->Initialize(atlas);
  markers.SetAtlas(cache);
  markers.CacheAllSprite();
  // The literal spells out the name behind _Perfect, so a changed constant fails here.
  Engine::Sprite* sprite = markers.GetSprite("live_icon_judge_perfect");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(cache->GetSprite(MarkerAtlas::_Perfect), sprite);
  Engine::Ref<Engine::Sprite> handed(sprite);
  markers.ClearCache();
  EXPECT_FALSE(handed);

  auto* refs = Engine::SceneObject::Create("Refs")->AddComponent<AtlasReference>();
  refs->Add(atlas);
  refs->Add(atlas);
  EXPECT_EQ(refs->List().size(), 1u);
}

TEST_F(UtilitiesTest, FillAmountOfCurrentOverMax) {
  auto* image = MakeImage("I", canvas->transform(), {0, 0, 10, 10});
  // A maximum of 0 must give an empty image instead of a division by zero.
  ImageExtensions::SetFillAmount(image, 3, 0);
  EXPECT_EQ(image->type(), Engine::Image::Type::Filled) << "a fill makes the image a filled one";
  EXPECT_EQ(image->fillAmount(), 0.0f);
  ImageExtensions::SetFillAmount(image, 3, 4);
  EXPECT_EQ(image->fillAmount(), 0.75f);
  const Engine::Ref<Engine::Image> ref(image);
  // From here the Ref points to a destroyed image; both Try setters must notice that and leave it
  // alone.
  Engine::Object::DestroyImmediate(image);
  ImageExtensions::TrySetSprite(ref, nullptr);
  ImageExtensions::TrySetFillAmount(ref, 1, 2);
  EXPECT_FALSE(ref);
}

TEST_F(UtilitiesTest, SpriteRendererSetterSkipsADestroyedRenderer) {
  auto* renderer = Engine::SceneObject::Create("R")->AddComponent<Engine::SpriteRenderer>();
  auto* sprite = Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
  const Engine::Ref<Engine::SpriteRenderer> ref(renderer);
  SpriteRendererExtensions::TrySetSprite(ref, sprite);
  EXPECT_EQ(renderer->sprite(), sprite);
  Engine::Object::DestroyImmediate(renderer);
  SpriteRendererExtensions::TrySetSprite(ref, nullptr);
  EXPECT_FALSE(ref);
}

// A group as a template builds it: two one-shot systems of 1 s whose particles live 0.2 s.
constexpr const char* kEffectGroup = R"({
  "name": "Effect",
  "components": [{"type": "Tarsk.ParticleSystemGroup", "m_ParticleSystemList": ["A", "B"]}],
  "children": [
    {"name": "A", "components": [{"type": "ParticleSystem", "m_Loop": false, "m_Duration": 1, "m_StartLifetime": 0.2}]},
    {"name": "B", "components": [{"type": "ParticleSystem", "m_Loop": false, "m_Duration": 1, "m_StartLifetime": 0.2}]}
  ]
})";

TEST_F(UtilitiesTest, ParticleGroupSystemsSwitchTheirObjectsOffWhenStoppedAndPlayRestartsThem) {
  Engine::SceneObject* effect = Engine::SceneTemplate::Parse(kEffectGroup, "UI/Effect")->Instantiate();
  auto* group = effect->GetComponent<ParticleSystemGroup>();
  Engine::SceneObject* a = effect->transform()->Find("A")->sceneObject();
  Engine::SceneObject* b = effect->transform()->Find("B")->sceneObject();
  group->Play();
  // A system ends after its 1 s cycle plus the 0.2 s its last particles live, 1.2 s in all. Eleven
  // steps reach 1.1 s, so both objects are still on; two more reach 1.3 s and both are off.
  Frames(11, 0.1);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  Frames(2, 0.1);  // the cycle and the lifetime are over
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(effect->activeSelf());  // only the systems' own objects

  group->Play();  // also the systems a stop has switched off, from time 0
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(a->GetComponent<Engine::ParticleSystem>()->isPlaying());
  Frames(5, 0.1);
  group->Stop();
  // Stop ends the emission, so only the 0.2 s lifetime is left to run out, and 0.3 s covers it.
  Frames(3, 0.1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  // A group held half-way through its cycle and played again starts from time 0: its one-second
  // cycle runs a whole second from the play, not the half left when it was paused.
  group->Play();
  // Half a second is played before the pause. After the second Play, 0.9 s pass: counted from 0
  // that is short of 1.2 s, whereas a resumed cycle would stand at 1.4 s and be over. Four more
  // steps make 1.3 s, past the end.
  Frames(5, 0.1);
  group->Pause();
  Frames(3, 0.1);
  group->Play();
  Frames(9, 0.1);
  EXPECT_TRUE(a->activeSelf()) << "resumed where it was held, it would have ended";
  Frames(4, 0.1);  // the cycle from the second play and the lifetime are over
  EXPECT_FALSE(a->activeSelf());
}

struct UvCase {
  float w, h;
  Engine::Rect expected;
};

TEST(ClipRawImage, CalcUvCutsTheBaseSizeOutOfTheTexture) {
  // A texture of exactly the base size is shown whole, and so is one of size 0 x 0, which has
  // nothing to divide by. The larger one gets a centred cut: 0.21875 on either side of 0.5625 adds
  // up to 1, as does 0.12109375 on either side of 0.7578125.
  const UvCase cases[] = {
      {1600, 900, {0, 0, 1, 1}},
      {2048, 1024, {0.21875f, 0.12109375f, 0.5625f, 0.7578125f}},
      {0, 0, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const Engine::Rect r = ClipRawImageUI::CalcUV({1600, 900}, c.w, c.h);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4) << c.w;
    EXPECT_NEAR(r.y, c.expected.y, 1e-4) << c.w;
    EXPECT_NEAR(r.width, c.expected.width, 1e-4) << c.w;
    EXPECT_NEAR(r.height, c.expected.height, 1e-4) << c.w;
  }
}

TEST_F(UtilitiesTest, TransparentGraphicTakesTouchesAndDrawsNothing) {
  auto* o = Place("Touch", canvas->transform(), {0, 0, 100, 100});
  // The only graphic added to this object, so the tap has to hit it for the button to click.
  o->AddComponent<TransparentGraphic>();
  auto* button = o->AddComponent<ButtonEvent>();
  int clicks = 0;
  button->SetOnClick([&] { ++clicks; });
  Frames();
  Step({Testing::TouchDown(50, 50)});
  Step({Testing::TouchUp(50, 50)});
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

class RecordingBrowser : public Engine::IExternalBrowserPort {
 public:
  std::vector<std::string> opened;
  // Answers true to every address, so a false from OpenLink cannot stem from the browser.
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Only web addresses reach the browser; a blank link id or another scheme opens nothing.
TEST_F(UtilitiesTest, LinksOpenOnlyWebAddresses) {
  // The test keeps its own share of the recorder in order to read the list after the calls.
  auto browser = std::make_shared<RecordingBrowser>();
  Engine::ExternalBrowser::SetPort(browser);
  EXPECT_TRUE(TextMeshUIOpenHyperlinks::OpenLink("https://example.com/news?id=3"));
  EXPECT_FALSE(TextMeshUIOpenHyperlinks::OpenLink(""));
  EXPECT_FALSE(TextMeshUIOpenHyperlinks::OpenLink("   "));
  EXPECT_FALSE(TextMeshUIOpenHyperlinks::OpenLink("javascript:alert(1)"));
  EXPECT_FALSE(TextMeshUIOpenHyperlinks::OpenLink("file:///etc/passwd"));
  // Checks the recorder as well as the return values: a refused link must not have reached the
  // browser at all.
  EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://example.com/news?id=3"}));
  // The port is set through a static call and would outlast this test, so the recorder is taken
  // out again.
  Engine::ExternalBrowser::SetPort(nullptr);
}

}  // namespace
