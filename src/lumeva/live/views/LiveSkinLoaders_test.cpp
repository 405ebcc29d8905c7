/*
 * Checks which asset path and type each skin load asks for, and that its callback receives the
 * asset or nothing. The fixture loads small master tables and puts a recording source in place of
 * the asset facade, so a test decides when a load is answered and with what. A load without a
 * usable path has to call back before it returns and leave the request list empty. The marker
 * atlas component runs through the same source, from its load through its setup to the sprites and
 * line material it returns.
 */
#include "lumeva/live/views/LiveSkinLoaders.h"
#include "lumeva/live/views/LiveMarkerAtlas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/events/testing/UiTestScene.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"

namespace Lumeva {
namespace {

using Parvelin::Bundles::AssetType;
using Tarsk::CARD_TYPE;
using Tarsk::MARKER_TYPE;

// Records what was asked and answers later, as the asset facade does.
struct RecordingSource final : ILiveSkinSource {
  // Keeps the callback past the end of the Load call. Nothing answers by itself: a test has to
  // call onLoaded to finish a load.
  struct Request {
    std::string path;
    AssetType type;
    System::Action<Engine::EngineObject*> onLoaded;
  };
  std::vector<Request> requests;
  // The owner is ignored, so these tests say nothing about a load whose component is destroyed
  // before the answer.
  void Load(Engine::Component*, const std::string& path, AssetType type, System::Action<Engine::EngineObject*> onLoaded) override {
    requests.push_back({path, type, std::move(onLoaded)});
  }
};

class LiveSkinLoadersTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    using Tarsk::MstTesting::WriteAndLoad;
    // Every row in the three tables below names release label 1, the single row written here.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    // Rows 4 and 5 exist but carry an empty name and a name with path parts, so their loads get
    // past the row lookup and stop at the name. Id 99, used in the cases, has no row in any table.
    ASSERT_TRUE(WriteAndLoad<Tarsk::RhythmIconMstTable>(
        "id,name,atlas_name,master_release_label_id\n2,Starlight,rhythm_icon_starlight,1\n3,Plain,rhythm_icon_plain,1\n"
        "4,Empty,,1\n5,Escape,../secret,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveLaneSkinMstTable>("id,lane_path,master_release_label_id\n1,lane01,1\n2,,1\n3,a/b,1\n"));
    // The {0} in each effect name takes the lane's effect number. Row 2 leaves its long, long loop
    // and empty effects blank, to reach the case of a row that exists without the wanted effect.
    ASSERT_TRUE(WriteAndLoad<Tarsk::LiveTapEffectMstTable>(
        "id,tap_path,flick_path,long_path,long_loop_path,skill_path,empty_path,master_release_label_id\n"
        "1,Tap_{0},Flick_{0},Long_{0},LongLoop_{0},Skill_{0},Empty_{0},1\n2,Tap_{0},Flick_{0},,,Skill_{0},,1\n"));
    source = std::make_shared<RecordingSource>();
    // The source is shared by the whole process, not held per test, which is why TearDown has to
    // undo this.
    LiveSkinSource::Set(source);
    owner = Engine::SceneObject::CreateUI("Owner")->transform();
  }
  void TearDown() override {
    // Null brings the asset facade back, so later tests in the same process do not load through
    // this recorder.
    LiveSkinSource::Set(nullptr);
    UiTest::TearDown();
  }
  // Shared with LiveSkinSource, so the tests can read the requests that the loaders make through
  // it.
  std::shared_ptr<RecordingSource> source;
  Engine::Component* owner = nullptr;
};

// Each load: the one asset path it asks for (empty: nothing asked, nothing handed over at once).
TEST_F(LiveSkinLoadersTest, LoadsAskForTheirPathsAndFallBackToNothing) {
  using Load = std::function<void(Engine::Component*, System::Action<Engine::EngineObject*>)>;
  // Each helper wraps a typed load in the common Load signature, passing the typed asset on as an
  // EngineObject, so that one table can hold all the loaders.
  auto atlas = [](std::uint32_t id) {
    return Load([id](auto* o, auto cb) { LiveMarkerAtlasLoader::LoadAtlas(o, id, System::Action<Engine::SpriteAtlas*>([cb](auto* a) { cb.Call(a); })); });
  };
  auto material = [](std::uint32_t id, CARD_TYPE type) {
    return Load([id, type](auto* o, auto cb) {
      LiveMarkerAtlasLoader::LoadConnectMaterial(o, id, type, System::Action<Engine::Material*>([cb](auto* m) { cb.Call(m); }));
    });
  };
  auto lane = [](std::uint32_t id) {
    return Load([id](auto* o, auto cb) { LiveLaneSkinLoader::LoadAtlas(o, id, System::Action<Engine::SpriteAtlas*>([cb](auto* a) { cb.Call(a); })); });
  };
  auto effect = [](std::uint32_t id, MARKER_TYPE type, int lane) {
    return Load([id, type, lane](auto* o, auto cb) {
      LiveTapEffectLoader::LoadEffect(o, id, type, lane, LiveTapEffectLoader::Callback([cb](auto* t) { cb.Call(t); }));
    });
  };
  auto loop = [](std::uint32_t id, int lane) {
    return Load([id, lane](auto* o, auto cb) { LiveTapEffectLoader::LoadLongLoop(o, id, lane, LiveTapEffectLoader::Callback([cb](auto* t) { cb.Call(t); })); });
  };
  struct Case {
    const char* name;
    Load load;
    std::string path;
    AssetType type = AssetType::SpriteAtlas;
  };
  // Where the path is empty the type is not checked. The number in an effect path is 9 minus the
  // lane: lane 8 gives Empty_1, lane 0 gives Long_9. Tap, flick and skill all expect the empty
  // effect, so row 2 yields nothing for a tap although its tap_path is filled.
  const std::vector<Case> cases{
      {"marker skin atlas", atlas(2), "BundleObjects/Live/LiveSkin/rhythm_icon_starlight.spriteatlas"},
      {"marker skin without a row", atlas(99), ""},
      {"marker skin with an empty atlas name", atlas(4), ""},
      {"marker skin whose name leaves the folder", atlas(5), ""},
      {"connecting line of skin 3, card type 1", material(3, CARD_TYPE::SMILE), "BundleObjects/Live/LiveSkin/NoteConnectLine_3_1.mat", AssetType::Material},
      {"connecting line of a skin without a row", material(99, CARD_TYPE::SMILE), ""},
      {"lane skin", lane(1), "Tarsk/CommonScene/Atlas/LaneAtlases/lane01/lane01.spriteatlas"},
      {"lane skin with an empty path", lane(2), ""},
      {"lane skin with a nested path", lane(3), ""},
      {"lane skin without a row", lane(99), ""},
      {"tap on lane 8 uses the empty effect with 1", effect(1, MARKER_TYPE::TAP, 8), "BundleObjects/Live/LiveEffect/TapEffect/Empty_1.prefab", AssetType::Template},
      {"long on lane 0 uses the long effect with 9", effect(1, MARKER_TYPE::LONG, 0), "BundleObjects/Live/LiveEffect/TapEffect/Long_9.prefab", AssetType::Template},
      {"flick uses the empty effect", effect(1, MARKER_TYPE::FLICK, 4), "BundleObjects/Live/LiveEffect/TapEffect/Empty_5.prefab", AssetType::Template},
      {"skill uses the empty effect", effect(1, MARKER_TYPE::SKILL, 2), "BundleObjects/Live/LiveEffect/TapEffect/Empty_7.prefab", AssetType::Template},
      {"a type above skill", effect(1, static_cast<MARKER_TYPE>(5), 0), ""},
      {"a row without the effect", effect(2, MARKER_TYPE::TAP, 0), ""},
      {"an effect set without a row", effect(99, MARKER_TYPE::TAP, 0), ""},
      {"long loop on lane 3", loop(1, 3), "BundleObjects/Live/LiveEffect/TapEffect/LongLoop_6.prefab", AssetType::Template},
      {"long loop of a row without one", loop(2, 3), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The source lives through all cases, so it is emptied here to make request 0 belong to the
    // current one.
    source->requests.clear();
    int calls = 0;
    // Starts as a non-null address that is never dereferenced, so a null afterwards proves that
    // the callback wrote it.
    Engine::EngineObject* got = reinterpret_cast<Engine::EngineObject*>(1);
    c.load(owner, System::Action<Engine::EngineObject*>([&](Engine::EngineObject* a) {
             ++calls;
             got = a;
           }));
    if (c.path.empty()) {
      EXPECT_TRUE(source->requests.empty());
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(got, nullptr);
      continue;
    }
    // Has to stop the test on failure, because the next lines index the request.
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_EQ(source->requests[0].path, c.path);
    EXPECT_EQ(source->requests[0].type, c.type);
    EXPECT_EQ(calls, 0);  // the answer comes later
    // Answers as for a missing asset: the null has to travel through the typed callback and arrive
    // still null.
    source->requests[0].onLoaded.Call(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
  }
}

TEST_F(LiveSkinLoadersTest, GenericLoadHandsOverTheLoadedAssetOrNothingForAnEmptyName) {
  int calls = 0;
  Engine::SpriteAtlas* got = nullptr;
  LiveMarkerAtlasLoader::Load<Engine::SpriteAtlas>(owner, LiveMarkerAtlasLoader::ATLAS_PATH, "",
                                                   System::Action<Engine::SpriteAtlas*>([&](auto* a) { ++calls, got = a; }));
  // `got` is null from the start, so the call count is what shows that the empty name was
  // answered.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(source->requests.empty());

  LiveMarkerAtlasLoader::Load<Engine::SpriteAtlas>(owner, LiveMarkerAtlasLoader::ATLAS_PATH, "skin",
                                                   System::Action<Engine::SpriteAtlas*>([&](auto* a) { ++calls, got = a; }));
  ASSERT_EQ(source->requests.size(), 1u);
  Engine::SpriteAtlas* atlas = Engine::SpriteAtlas::Create("skin");
  // The atlas is handed over as a plain EngineObject, and the loader's cast has to give back the
  // same pointer.
  source->requests[0].onLoaded.Call(atlas);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(got, atlas);
  // An asset of another kind is no atlas.
  LiveMarkerAtlasLoader::Load<Engine::Material>(owner, LiveMarkerAtlasLoader::MATERIAL_PATH, "skin",
                                                System::Action<Engine::Material*>([&](auto* m) { ++calls, got = m ? atlas : nullptr; }));
  // Request 0 is still in the list, so the material load is request 1. It is answered with an
  // atlas, which the cast to Material turns into null. `got` still holds the atlas from before and
  // would keep it if the cast let it through.
  source->requests[1].onLoaded.Call(atlas);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(got, nullptr);
  Engine::Object::DestroyImmediate(atlas);
}

TEST_F(LiveSkinLoadersTest, MarkerAtlasPicksTheSkinsSpritesOfTheCardTypeAndItsLineMaterial) {
  auto* markers = Engine::SceneObject::CreateUI("Markers")->AddComponent<LiveMarkerAtlas>();
  auto* texture = Engine::Texture2D::Create(4, 4);
  auto sprite = [&](const char* name) {
    auto* s = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    s->setName(name);
    return s;
  };
  Engine::SpriteAtlas* skin = Engine::SpriteAtlas::Create("rhythm_icon_starlight");
  // marker_base_1 belongs to the other card type and must not be picked for PURE, whose sprites
  // end in 2. No flick sprite is added, so that FlickMarker can be checked for null.
  for (const char* name : {"marker_base_1", "marker_base_2", "marker_sync_2", "marker_star_2", "marker_slider_2"}) skin->Add(sprite(name));
  Engine::SpriteAtlas* labels = Engine::SpriteAtlas::Create("live");
  for (const char* name : {"live_icon_judge_perfect", "live_icon_judge_great", "live_icon_judge_good", "live_icon_judge_bad", "live_icon_judge_miss"})
    labels->Add(sprite(name));
  auto* live = markers->sceneObject()->AddComponent<Tarsk::CachingSpriteAtlas>();
  live->Initialize(labels);
  markers->SetLiveSpriteAtlas(live);

  int loaded = 0;
  markers->Load(2, System::Action<>([&] { ++loaded; }));
  ASSERT_EQ(source->requests.size(), 1u);
  // Load must not report completion before the atlas has arrived.
  EXPECT_EQ(loaded, 0);
  source->requests[0].onLoaded.Call(skin);
  EXPECT_EQ(loaded, 1);
  markers->Setup(CARD_TYPE::PURE);
  auto name = [](Engine::Sprite* s) { return s ? s->name() : std::string("none"); };
  EXPECT_EQ(name(markers->DefaultMarker()), "marker_base_2");
  EXPECT_EQ(name(markers->LongTapMarker()), "marker_base_2");
  EXPECT_EQ(name(markers->GetLongMarkerTapSprite(nullptr)), "marker_base_2");
  EXPECT_EQ(name(markers->SyncTapMarker()), "marker_sync_2");
  EXPECT_EQ(name(markers->StarMarker()), "marker_star_2");
  EXPECT_EQ(name(markers->SliderMarker()), "marker_slider_2");
  EXPECT_EQ(markers->FlickMarker(), nullptr);
  EXPECT_EQ(name(markers->GetInputResult(Tarsk::INPUT_RESULT_TYPE::GREAT)), "live_icon_judge_great");
  EXPECT_EQ(markers->GetInputResult(Tarsk::INPUT_RESULT_TYPE::NONE), nullptr);

  Engine::Material* line = Engine::Material::Create("NoteConnectLine_3_1");
  // Skin 3 and card type 1 differ from the loaded skin 2 and the PURE setup, so the path shows
  // that LoadMat goes by its own arguments.
  markers->LoadMat(3, CARD_TYPE::SMILE, System::Action<>([&] { ++loaded; }));
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[1].path, "BundleObjects/Live/LiveSkin/NoteConnectLine_3_1.mat");
  source->requests[1].onLoaded.Call(line);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(markers->ConnectMaterial(), line);

  // A skin without a row: the load ends at once and the skin's sprites stay empty.
  markers->Load(99, System::Action<>([&] { ++loaded; }));
  // The count rises without any answer from the test, so the callback ran inside Load.
  EXPECT_EQ(loaded, 3);
  markers->Setup(CARD_TYPE::PURE);
  EXPECT_EQ(markers->DefaultMarker(), nullptr);
  // The judge labels come from the live atlas set earlier, so losing the skin does not take them
  // away.
  EXPECT_EQ(name(markers->GetInputResult(Tarsk::INPUT_RESULT_TYPE::MISS)), "live_icon_judge_miss");
  Engine::Object::DestroyImmediate(markers->sceneObject());
}

// Needs no tables or source, hence no fixture: lane 0 gives 9 and lane 8 gives 1.
TEST(LiveTapEffectLoaderNumbers, LaneEffectNumbersRunDownFromNine) {
  for (int lane = 0; lane < 9; ++lane) EXPECT_EQ(LiveTapEffectLoader::EffectNumber(lane), 9 - lane) << lane;
}

}  // namespace
}  // namespace Lumeva
