/*
 * Checks the home presets end to end: protocol records go into the manager singleton's four slots,
 * and the tests then read back the slots, the shown index and the saved main slot. Later tests
 * follow a preset outward, to its picture paths, its home BGM, the two layer sets of the home view
 * and the groups of the search dialog. Master tables are written and loaded first, because the
 * manager and the dialog resolve ids against them. Pictures and templates come from sources
 * installed for a single test, which that test takes out again before its local variables go away.
 */
#include "lumeva/home/HomePreset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "EngineFixture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/debug/DebugUtils.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/home/preset/CharaChangeWindow.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/PresetForegroundMstTable.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using namespace Lumeva;
using Tarsk::ProtocolData::PresetData;

// Builds a record in the order background, foreground, rest character card, illustration card. The
// last two ids both point into the card table, and an id of 0 means that the layer is not set.
PresetData Record(std::uint32_t bg, std::uint32_t fg, std::uint32_t chara, std::uint32_t illust, bool evolve = false) {
  PresetData p;
  p.master_preset_background_id = bg;
  p.master_preset_foreground_id = fg;
  p.master_card_id = chara;
  p.illust_master_card_id = illust;
  p.evolve = evolve ? 1 : 0;
  return p;
}
const PresetData kEmpty = Record(0, 0, 0, 0);

// Gives each test a small set of master tables to resolve ids against: backgrounds 1 and 2,
// foreground 1 and cards 1001 and 1002. A test that needs other rows writes the same table again,
// which replaces these rows.
class HomePresetTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::MngSaveData::ReloadSaveData();
    using Tarsk::MstTesting::WriteAndLoad;
    // Label 1 is open and has no closing time. The rows of the fixture's other tables all carry
    // it, so none of them drops out as unreleased.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::PresetBackgroundMstTable>(
        "id,name,type,filename,master_release_label_id\n1,Studio,INDOOR,preset_bg_studio,1\n2,Park,OUTDOOR,preset_bg_park,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::PresetForegroundMstTable>(
        "id,name,type,filename,master_release_label_id\n1,Petals,NATURE,preset_fg_petals,1\n"));
    ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
        "id,master_character_id,name,rarity,illust_id,evolve_illust_id,master_release_label_id\n"
        "1001,101,First Step,R,card_1001,card_1001_evolved,1\n1002,102,Morning,SR,card_1002,card_1002_evolved,1\n"));
    // The callback reads the static flag whenever it is asked, so a test can switch the tutorial
    // on and off between two loads. The flag outlives the fixture object, so a test that sets it
    // has to clear it again.
    Tarsk::TutorialState::SetIsTutorialDoing([] { return tutorial; });
  }
  static HomePresetManager& Manager() { return *HomePresetManager::Instance(); }
  // Goes through the saved options and not through the manager, so it shows what was really
  // stored. -1 stands for no main slot.
  static std::int32_t SavedMain() { return Tarsk::Data::SaveData::OptionSaveData::Load().OptionData().IsHomeSceneMain(); }
  static inline bool tutorial = false;
};

TEST_F(HomePresetTest, RecordsBecomeSlotsAndUnknownIdsStayEmpty) {
  // The third record uses id 9 for each layer, which no table holds. The fourth has no ids at all,
  // so two usable slots remain.
  Manager().Load({Record(1, 1, 1001, 0), Record(0, 0, 0, 1002, true), Record(9, 9, 9, 9), kEmpty});
  const auto& slots = Manager().GetPresets();
  ASSERT_TRUE(slots[0] && slots[1] && slots[2] && slots[3]);
  EXPECT_EQ(slots[0]->Bg().FileName, "preset_bg_studio");
  EXPECT_EQ(slots[0]->Fe().FileName, "preset_fg_petals");
  // The file name of a card layer comes from the card row's illust_id, here card_1001 for card
  // 1001.
  EXPECT_EQ(slots[0]->Chara().FileName, "card_1001");
  EXPECT_EQ(slots[0]->GetCardMasterID(), 1001u);
  EXPECT_TRUE(slots[0]->IsEnableBgUI() && slots[0]->IsEnableRestChara() && !slots[0]->IsEnableIllustUI());
  EXPECT_TRUE(slots[1]->IsEnableIllustUI() && slots[1]->IsEvolveCard);
  // Without a rest character the preset's card is the one of its illustration, here 1002.
  EXPECT_EQ(slots[1]->GetCardMasterID(), 1002u);
  // Rows that no longer exist leave the preset empty.
  EXPECT_TRUE(slots[2]->IsEmpty());
  EXPECT_EQ(Manager().ValidPresetNum(), 2);
}

TEST_F(HomePresetTest, ALoadTakesFourRecordsAtMostAndFillsEverySlot) {
  // More records than slots: the first four only, nothing written past them.
  Manager().Load({Record(1, 0, 0, 0), Record(2, 0, 0, 0), Record(1, 1, 0, 0), Record(2, 1, 0, 0), Record(0, 0, 1001, 0),
                  Record(0, 0, 1002, 0)});
  // Six records come in and four are kept. The last two would have been rest character presets, so
  // slot 3 holding background 2 shows that the fourth record was not overwritten.
  EXPECT_EQ(Manager().ValidPresetNum(), 4);
  EXPECT_EQ(Manager().GetPresets()[3]->Bg().Id, 2u);
  // Fewer records: the slots past them hold empty presets, never nothing.
  Manager().Load({Record(0, 0, 1001, 0)});
  for (const auto& slot : Manager().GetPresets()) ASSERT_NE(slot, nullptr);
  EXPECT_EQ(Manager().ValidPresetNum(), 1);
  // True with exactly one used slot. With none it is false, as the empty load below shows.
  EXPECT_TRUE(Manager().IsPresetsDataLastOne());
  // The three slots after the only preset are empty: stepping ends three steps on.
  Manager().NextIndex(true);
  EXPECT_EQ(Manager().Index(), 3);
  Manager().Load({});
  EXPECT_EQ(Manager().ValidPresetNum(), 0);
  EXPECT_FALSE(Manager().IsPresetsDataLastOne());
}

TEST_F(HomePresetTest, AllEmptyPresetsLeaveTheIndexThreeStepsOnAndTheTutorialKeepsIt) {
  Manager().Load({kEmpty, kEmpty, kEmpty, kEmpty});
  // Load looks for a used slot to the right of the index: from 0 it tries 1, 2 and 3, finds them
  // empty and stays on the third step instead of coming back round to 0.
  EXPECT_EQ(Manager().Index(), 3);
  tutorial = true;
  Manager().Load({Record(1, 0, 0, 0), kEmpty, kEmpty, kEmpty});
  // Slot 0 is usable now, but during the tutorial a load does not move the index off the empty
  // slot 3.
  EXPECT_EQ(Manager().Index(), 3);  // on an empty slot during the tutorial
  tutorial = false;
  Manager().Load({Record(1, 0, 0, 0), kEmpty, kEmpty, kEmpty});
  // The same records outside the tutorial: one step right from 3 wraps round to 0, which is used.
  EXPECT_EQ(Manager().Index(), 0);
}

TEST_F(HomePresetTest, SteppingSkipsEmptySlotsBothWays) {
  Manager().Load({Record(1, 0, 0, 0), kEmpty, Record(2, 0, 0, 0), kEmpty});
  struct Case {
    int from;
    bool right;
    int to;
  };
  // Slots 0 and 2 are used, 1 and 3 are empty. Going right from 2 passes 3 and wraps to 0; going
  // left from 0 wraps to 3, passes it and ends on 2.
  for (const Case c : {Case{0, true, 2}, Case{2, true, 0}, Case{0, false, 2}, Case{2, false, 0}}) {
    // Putting a slot's own preset back leaves its contents alone but makes that slot the shown
    // one, which gives each case its starting point.
    Manager().SetPrest(c.from, *Manager().GetPresets()[static_cast<std::size_t>(c.from)]);
    Manager().NextIndex(c.right);
    EXPECT_EQ(Manager().Index(), c.to) << c.from << (c.right ? " right" : " left");
  }
}

TEST_F(HomePresetTest, TheMainSlotIsSavedAndOutOfRangeValuesAreIgnored) {
  Manager().Load({Record(1, 0, 0, 0), Record(2, 0, 0, 0), kEmpty, kEmpty});
  Manager().SetPrest(1, *Manager().GetPresets()[1]);
  Manager().SetMain();
  EXPECT_EQ(SavedMain(), 1);
  EXPECT_TRUE(Manager().IsMain());
  // 4 is the first index past the slots, and -1 is also the value saved for no main slot, so
  // neither may be taken for a slot.
  for (int outside : {4, -1, 99}) {
    Manager().PresetReset(outside);
    Manager().SetPrest(outside, HomePresetData(1, 0, 0, 0, false));
  }
  EXPECT_EQ(Manager().ValidPresetNum(), 2);
  // SetPrest normally moves the index to the slot it is given. A refused one must leave the index
  // where it was, and the saved main slot too.
  EXPECT_EQ(Manager().Index(), 1);
  EXPECT_EQ(SavedMain(), 1);
  // Clearing the main slot forgets the main slot at once and moves on.
  Manager().PresetReset(1);
  EXPECT_FALSE(Manager().IsSetMain());
  EXPECT_EQ(SavedMain(), -1);
  // Slot 1 is empty now, and so are 2 and 3. Stepping right goes 1, 2, 3 and wraps to 0, the only
  // used slot left.
  EXPECT_EQ(Manager().Index(), 0);
}

TEST_F(HomePresetTest, ASavedMainSlotOutsideTheSlotsCountsAsNone) {
  // 7 and -5 lie outside the range 0 to 3, while 3 is the last slot that counts.
  for (const std::int32_t saved : {7, -5, 3}) {
    // The old manager has to go, and the option has to be saved, before Manager() makes the next
    // one. Otherwise a main slot from the previous round could hide the value under test.
    if (HomePresetManager::Exists()) Engine::Object::DestroyImmediate(HomePresetManager::Instance()->sceneObject());
    ASSERT_FALSE(HomePresetManager::Exists());
    auto& option = Tarsk::MngSaveData::OptionSaveData();
    option.OptionData().IsHomeSceneMain(saved);
    ASSERT_TRUE(option.Save());
    // All four slots are used, so no step over empty slots can move the index and blur what
    // UseMain does.
    Manager().Load({Record(1, 0, 0, 0), Record(2, 0, 0, 0), Record(1, 1, 0, 0), Record(2, 1, 0, 0)});
    const bool valid = saved >= 0 && saved < HomePresetManager::MAX_PRESETS;
    EXPECT_EQ(Manager().IsSetMain(), valid) << saved;
    Manager().UseMain();
    // Without a valid main slot UseMain leaves the index at 0, where the new manager starts.
    EXPECT_EQ(Manager().Index(), valid ? saved : 0) << saved;
  }
}

TEST_F(HomePresetTest, FindingSlotsThatUseAnId) {
  Manager().Load({Record(1, 0, 1001, 0), Record(0, 0, 1001, 0, true), Record(0, 0, 0, 1002, true), Record(0, 0, 0, 1002)});
  using T = HomePresetType;
  // For the rest character, false does not ask about evolution: slot 0 is not evolved, slot 1 is,
  // and both are found. Passing true narrows the result to the evolved slot 1.
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::Chara, 1001, false), (std::vector<int>{0, 1}));
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::Chara, 1001, true), (std::vector<int>{1}));
  // For the illustration the flag has to match exactly. Slots 2 and 3 show the same card, but slot
  // 2 is evolved, so false finds only slot 3.
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::CharaCardIllust, 1002, false), (std::vector<int>{3}));
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::Bg, 1, false), (std::vector<int>{0}));
  // The kind None finds nothing, even with an id of 0, which for the other kinds means a slot
  // without that layer.
  EXPECT_TRUE(Manager().FindSameIdFromAllPreset(T::None, 0, false).empty());
  // The slot the editor works on is left out of the layer searches, not of the illustration's;
  // an id of 0 finds the slots without that layer.
  HomePresetManager::SetSelectedIndex(0);
  // Slot 0 also uses card 1001, but it is the selected slot and so is left out.
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::Chara, 1001, false), (std::vector<int>{1}));
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::Bg, 0, false), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::FrontEffect, 0, false), (std::vector<int>{1, 2, 3}));
  // Slots 0 and 1 both have no illustration. Slot 1 is marked evolved and fails the match on the
  // flag, while slot 0 is found although it is the selected one.
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::CharaCardIllust, 0, false), (std::vector<int>{0}));
  HomePresetManager::SetSelectedIndex(3);
  EXPECT_EQ(Manager().FindSameIdFromAllPreset(T::CharaCardIllust, 1002, false), (std::vector<int>{3}));
}

TEST_F(HomePresetTest, AnIllustrationCoversTheOtherLayersAndTheLocalDataResetEmptiesEverySlot) {
  // Every layer set: only the illustration counts.
  Manager().Load({Record(1, 1, 1001, 1002), Record(2, 0, 0, 0), kEmpty, kEmpty});
  const auto& all = *Manager().GetPresets()[0];
  // The background, foreground and rest character ids are all set and known here. The layers
  // report themselves as off only because an illustration is set too.
  EXPECT_FALSE(all.IsEnableBgUI());
  EXPECT_FALSE(all.IsEnableFrontEffectUI());
  EXPECT_FALSE(all.IsEnableRestChara());
  // The order is the other way round for the card id: the rest character's card comes before the
  // illustration's, even though the illustration is what is drawn.
  EXPECT_EQ(all.GetCardMasterID(), 1001u);
  // The reset of all local data: back to slot 0, no main slot, every slot empty.
  Manager().SetPrest(1, *Manager().GetPresets()[1]);
  // Slot 1 becomes both the shown and the main slot first, so that the reset has an index and a
  // saved value to put back.
  Manager().SetMain();
  Manager().DataInit();
  EXPECT_EQ(Manager().Index(), 0);
  EXPECT_FALSE(Manager().IsSetMain());
  EXPECT_EQ(SavedMain(), -1);
  EXPECT_EQ(Manager().ValidPresetNum(), 0);
  for (const auto& slot : Manager().GetPresets()) ASSERT_TRUE(slot && slot->IsEmpty() && !slot->IsEvolveCard);
}

TEST_F(HomePresetTest, PresetPicturePathsTakeOnlyPlainNames) {
  using HomePreset::PresetLoader;
  using HomePreset::SpriteType;
  // The path has no file ending. Load adds ".png" when the picture is asked for.
  EXPECT_EQ(PresetLoader::PathOf(SpriteType::CharaCardIllstCard, "c_card_1001"), "BundleObjects/Character/Card/c_card_1001");
  EXPECT_EQ(PresetLoader::PathOf(SpriteType::Bg, "preset_bg_studio"), "BundleObjects/Bg/preset_bg_studio");
  // Refused are names with a slash, a backslash or a drive, the empty name, and "h_..", which has
  // no separator but still contains two dots. Each gives an empty path.
  for (const char* name : {"../../Config/AccessConfigObject", "a/b", "c:\\x", "", "h_.."})
    EXPECT_EQ(PresetLoader::PathOf(SpriteType::Bg, name), "") << name;
  EXPECT_EQ(PresetLoader::PathOf(SpriteType::None, "x"), "");
}

TEST_F(HomePresetTest, TheHomeBgmFollowsTheShownPresetsGroupThenItsBandThenTruv) {
  using Tarsk::MstTesting::WriteAndLoad;
  // Each card belongs to a character of its own, so a card id alone picks the way through the
  // tables. Character 999 of card 1006 gets no row below.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
      "id,master_character_id,name,rarity,illust_id,evolve_illust_id,master_release_label_id\n"
      "1001,101,A,R,card_1001,,1\n1002,102,B,SR,card_1002,,1\n1003,103,C,SR,card_1003,,1\n"
      "1004,104,D,SR,card_1004,,1\n1005,105,E,SR,card_1005,,1\n1006,999,F,SR,card_1006,,1\n"));
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,category,master_group_id,master_release_label_id\n101,Aoi,TRUV,1,1\n102,Mei,PLOMRE,2,1\n"
      "103,Ran,PLOMRE,3,1\n104,Yui,KORVENDA,9,1\n105,Eri,ULVENA,5,1\n"));
  // Group 3 is a unit of the PLOMRE band without a key of its own; group 5 has none either, and
  // no group row at all is found for group 9.
  ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,home_bgm_sound_key,master_release_label_id\n1,Lumina,TRUV,HomeScene_Bgm_Truv,1\n"
      "2,Plomre,PLOMRE,HomeScene_Bgm_Plomra,1\n3,Plomre Duo,PLOMRE,,1\n4,Korvenda,KORVENDA,HomeScene_Bgm_Korvenda,1\n"
      "5,Ulvena,ULVENA,,1\n"));
  EXPECT_EQ(LumevaBgmUtil::GetHomeBgmSoundKey(), "HomeScene_Bgm_Truv");  // nothing loaded yet
  struct Case {
    std::uint32_t chara, illust;
    const char* key;
    const char* why;
  };
  // Card 1003 leads to character 103 and group 3, whose key is empty, so the band PLOMRE supplies
  // the key of group 2. Card 1004 leads to the missing group 9 and its band KORVENDA to group 4.
  // For card 1005, group 5 is also the only row of its band, so the default remains.
  for (const Case c : {
           Case{0, 0, "HomeScene_Bgm_Truv", "an empty preset"},
           Case{1002, 0, "HomeScene_Bgm_Plomra", "the character's own group"},
           Case{0, 1002, "HomeScene_Bgm_Plomra", "the illustration's card without a rest character"},
           Case{1001, 1002, "HomeScene_Bgm_Truv", "the rest character before the illustration"},
           Case{1003, 0, "HomeScene_Bgm_Plomra", "an empty own-group key: the band's group row"},
           Case{1004, 0, "HomeScene_Bgm_Korvenda", "no own-group row: the band's group row"},
           Case{1005, 0, "HomeScene_Bgm_Truv", "neither the group nor the band has a key"},
           Case{1006, 0, "HomeScene_Bgm_Truv", "the card's character has no row"},
       }) {
    Manager().Load({Record(0, 0, c.chara, c.illust), kEmpty, kEmpty, kEmpty});
    // The BGM follows the shown slot. The first case has only empty slots, so its load leaves the
    // index on 3, and slot 0 has to be made the shown one by hand.
    Manager().SetPrest(0, *Manager().GetPresets()[0]);
    EXPECT_EQ(LumevaBgmUtil::GetHomeBgmSoundKey(), c.key) << c.why;
  }
}

// Every loader asks for its picture under its own folder and hands over what arrives.
TEST_F(HomePresetTest, PresetLoadersAskForTheirPathsAndHandOverTheAnswer) {
  using HomePreset::PresetLoader;
  using HomePreset::SpriteType;
  using Tarsk::BAND_CATEGORY;
  // Holds the requests back until AnswerAll, so a test can look at what was asked for before
  // anything arrives.
  auto source = std::make_shared<Testing::ScriptedSpriteSource>();
  Tarsk::SpriteLoader::SetSource(source);
  const Engine::Component* owner = &Manager();
  std::vector<std::string> got;
  // Makes a fresh callback for each load. It notes the sprite's name, or "none" when the callback
  // gets no sprite, so a silent load and a failed one can be told apart.
  const auto collect = [&got] {
    return System::Action<Engine::Sprite*>([&got](Engine::Sprite* s) { got.push_back(s ? s->name() : "none"); });
  };
  struct Case {
    std::function<Tarsk::SpriteLoadHandle()> load;
    const char* path;  // empty: nothing is asked for and nothing called back
  };
  // The kinds without a folder are None and 8, one past FrontEffect, the last kind. Together with
  // an empty root folder or file name they make up the silent cases.
  const std::vector<Case> cases{
      {[&] { return PresetLoader::Load(owner, "BundleObjects/Bg/bg_a", collect()); }, "BundleObjects/Bg/bg_a.png"},
      {[&] { return PresetLoader::Load(owner, "BundleObjects/Bg/bg_b.png", collect()); }, "BundleObjects/Bg/bg_b.png"},
      {[&] { return PresetLoader::LoadSprite(SpriteType::CharaCardIllstCard, owner, "c_card_1001", collect()); },
       "BundleObjects/Character/Card/c_card_1001.png"},
      {[&] { return PresetLoader::LoadSprite(SpriteType::FrontEffect, owner, "preset_fg_petals", collect()); },
       "BundleObjects/HomePreset/FrontEffect/preset_fg_petals.png"},
      {[&] { return PresetLoader::LoadSprite(SpriteType::None, owner, "x", collect()); }, ""},
      {[&] { return PresetLoader::LoadSprite(static_cast<SpriteType>(8), owner, "x", collect()); }, ""},
      {[&] { return PresetLoader::LoadSprite("BundleObjects/Character/Thumbnail/", owner, "t_card_1002", collect()); },
       "BundleObjects/Character/Thumbnail/t_card_1002.png"},
      {[&] { return PresetLoader::LoadSprite("", owner, "t_card_1002", collect()); }, ""},
      {[&] { return PresetLoader::LoadSprite("BundleObjects/Character/Thumbnail/", owner, "", collect()); }, ""},
      {[&] { return PresetLoader::LoadSearchFrame(owner, BAND_CATEGORY::KORVENDA, collect()); },
       "BundleObjects/HomePreset/Search/homePreset_bg_dialog_group_3_on.png"},
      {[&] { return PresetLoader::LoadBackgroundIcon(owner, collect()); },
       "BundleObjects/HomePreset/SmallIcon/icon_common_background.png"},
      {[&] { return PresetLoader::LoadFrontEffectIcon(owner, collect()); },
       "BundleObjects/HomePreset/SmallIcon/icon_common_effect.png"},
  };
  for (const auto& c : cases) {
    source->requests.clear();
    source->answered = 0;
    got.clear();
    // The handle stays in scope until the answer below has been delivered.
    auto handle = c.load();
    if (std::string(c.path).empty()) {
      EXPECT_TRUE(source->requests.empty());
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(source->requests.size(), 1u) << c.path;
    EXPECT_EQ(source->requests[0].path, c.path);
    source->AnswerAll();
    // The scripted source names a sprite after the path it was asked for, so this compares the
    // picture handed over with the one requested. The list also has to have exactly one entry.
    EXPECT_EQ(got, std::vector<std::string>{c.path});
  }
  // A missing picture reaches the caller as none.
  source->requests.clear();
  source->answered = 0;
  got.clear();
  auto handle = PresetLoader::LoadSprite(SpriteType::Bg, owner, "bg_missing", collect());
  // Answers without a sprite. The caller is still called once and gets none, unlike the refused
  // loads above, which stay silent.
  source->AnswerAll(false);
  EXPECT_EQ(got, std::vector<std::string>{"none"});
  Tarsk::SpriteLoader::SetSource(nullptr);
}

TEST_F(HomePresetTest, TheFrontEffectTemplateComesFromItsFolderAndAMissingOneIsAnError) {
  using HomePreset::PresetLoader;
  Engine::SceneTemplate* petals = Engine::SceneTemplate::Parse(R"({"name": "Petals", "rect": {}})", "petals");
  std::vector<std::string> asked;
  // The source is asked with the bare path. The ending ".prefab" appears only in the error message
  // checked below.
  Tarsk::MemoriaLoader::SetPrefabSource([&](const std::string& path) -> Engine::SceneTemplate* {
    asked.push_back(path);
    return path == "BundleObjects/FrontEffectAnime/preset_fg_petals" ? petals : nullptr;
  });
  std::vector<std::string> errors;
  const Fenlow::DebugUtils::LogHandler handler = [&errors](Engine::LogType type, const std::string& message, const std::string&) {
    if (type == Engine::LogType::Error) errors.push_back(message);
  };
  // The handler writes into a local list, so the same object has to be taken off again before the
  // test ends.
  Fenlow::DebugUtils::AddOnMainThreadLog(handler);
  std::vector<Engine::SceneTemplate*> got;
  PresetLoader::LoadFrontEffect(&Manager(), "preset_fg_petals", [&got](Engine::SceneTemplate* t) { got.push_back(t); });
  PresetLoader::LoadFrontEffect(&Manager(), "preset_fg_gone", [&got](Engine::SceneTemplate* t) { got.push_back(t); });
  Fenlow::DebugUtils::RemoveOnMainThreadLog(handler);
  Tarsk::MemoriaLoader::SetPrefabSource(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"BundleObjects/FrontEffectAnime/preset_fg_petals",
                                             "BundleObjects/FrontEffectAnime/preset_fg_gone"}));
  // One entry for two loads: a missing template leaves only the error entry and does not call back
  // with none.
  EXPECT_EQ(got, std::vector<Engine::SceneTemplate*>{petals});
  EXPECT_EQ(errors, std::vector<std::string>{"LoadAsset Error:BundleObjects/FrontEffectAnime/preset_fg_gone.prefab"});
}

}  // namespace

namespace {

// The search dialog's groups straight from the tables: a group without a row first, then by the
// group rows' priority; only released characters; a character is chosen only with a usable card.
// The home view builds a preset in its hidden layer set and swaps the two once every layer has
// answered: the shown set stays until then, the old set is emptied and its template instances
// dropped; an evolved animation card shows its animated illustration (its still picture when it
// has none), any other card its still picture, evolved or not.
TEST_F(HomePresetTest, TheHomeViewBuildsAPresetInItsHiddenSetAndSwaps) {
  using Scripts::HomeScene::HomeScenePresetView;
  using Scripts::HomeScene::HomeScenePresetViewManager;
  // Replaces the fixture's cards. 1001 stays a card with still pictures only, and 1003 is the one
  // whose evolved form can be animated.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CardMstTable>(
      "id,master_character_id,name,rarity,illust_id,evolve_illust_id,album_unit_m_id,master_release_label_id\n"
      "1001,101,First Step,R,card_1001,card_1001_evolved,0,1\n1003,103,Gala,UR,card_1003,card_1003_evolved,0,1\n"));
  std::string sets;
  for (int i = 0; i < 2; ++i) {
    const std::string v = "PresetView/View" + std::to_string(i);
    // Layers and views are created inactive, so one found active later must have been switched on
    // by an update.
    const auto image = [](const char* name) {
      return std::string(R"({"name": ")") + name + R"(", "rect": {}, "active": false, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]})";
    };
    const auto parent = [](const char* name) { return std::string(R"({"name": ")") + name + R"(", "rect": {}, "active": false})"; };
    // The view's fields are given as node paths and have to match the names of the children built
    // here, otherwise the references do not resolve.
    sets += std::string(i ? "," : "") + R"({"name": "View)" + std::to_string(i) + R"(", "rect": {}, "active": false, "components": [)" +
            R"({"type": "Lumeva.Scripts.HomeScene.HomeScenePresetView", "m_PresetParent": ")" + v + R"(", "m_BgImage": ")" + v +
            R"(/Bg", "m_CardIllustImage": ")" + v + R"(/Illust", "m_FrontEffectAnime": ")" + v + R"(/Front", "m_PhotoAnimeParent": ")" +
            v + R"(/Photo", "m_RestChara": ")" + v + R"(/Chara"}], "children": [)" + image("Bg") + "," + image("Illust") + "," +
            parent("Photo") + "," + image("Chara") + "," + parent("Front") + "]}";
  }
  Engine::SceneTemplate* layout = Engine::SceneTemplate::Parse(
      R"({"name": "Root", "rect": {}, "children": [{"name": "PresetView", "rect": {}, "components": [)"
      R"({"type": "Lumeva.Scripts.HomeScene.HomeScenePresetViewManager", "m_PresetViewList": ["PresetView/View0", "PresetView/View1"]}],)"
      R"( "children": [)" + sets + "]}]}",
      "view");
  Engine::SceneTemplate* petals = Engine::SceneTemplate::Parse(R"({"name": "Petals", "rect": {}})", "petals");
  Engine::SceneTemplate* gala = Engine::SceneTemplate::Parse(R"({"name": "Gala", "rect": {}})", "gala");
  // Read by the template source below at each request, so a case can take the animation away
  // without installing another source.
  bool galaAnimated = true;
  Tarsk::MemoriaLoader::SetPrefabSource([&](const std::string& path) -> Engine::SceneTemplate* {
    if (path == "BundleObjects/FrontEffectAnime/preset_fg_petals") return petals;
    if (path == "BundleObjects/Character/Memoria/h_card_1003_evolved" && galaAnimated) return gala;
    return nullptr;
  });
  auto source = std::make_shared<Testing::ScriptedSpriteSource>();
  Tarsk::SpriteLoader::SetSource(source);
  auto* root = layout->Instantiate(nullptr);
  auto* manager = root->GetComponentInChildren<HomeScenePresetViewManager>(true);
  ASSERT_NE(manager, nullptr);
  auto* first = manager->GetCurrentPresetView();
  auto* second = manager->GetBackPresetView();
  ASSERT_TRUE(first && second && first != second);
  // Looks at the node's own flag and not at its parents'. A layer can count as shown inside a
  // hidden set, so the set itself is checked as well.
  const auto shown = [](Engine::Component* c) { return c && c->sceneObject()->activeSelf(); };
  int completed = 0;
  // The updates ended so far once this one is asked for.
  const auto update = [&](HomePresetData preset) {
    // The difference tells when the update ended: 1 means inside the call itself, 0 means that it
    // still waits for pictures.
    const int before = completed;
    manager->UpdatePresetView(std::make_shared<HomePresetData>(preset), [&completed] { ++completed; });
    return completed - before;
  };

  // Background, front effect and rest character: built in the second set while the first stays.
  const int before = update(HomePresetData(1, 1, 1001, 0, false));
  EXPECT_EQ(before, 0) << "the pictures have not answered";
  EXPECT_EQ(manager->CurrentIndex(), 0);
  std::vector<std::string> paths;
  for (const auto& r : source->requests) paths.push_back(r.path);
  // Sorted because the order in which the layers ask for their pictures is not part of what is
  // promised.
  std::sort(paths.begin(), paths.end());
  // Two requests for three layers: the front effect is a template and comes from the other source.
  EXPECT_EQ(paths, (std::vector<std::string>{"BundleObjects/Bg/preset_bg_studio.png", "BundleObjects/Character/Memoria/h_card_1001.png"}));
  source->AnswerAll();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(manager->CurrentIndex(), 1);
  EXPECT_EQ(manager->GetCurrentPresetView(), second);
  EXPECT_TRUE(shown(second) && shown(second->BgImage()) && shown(second->RestChara()));
  EXPECT_TRUE(second->FrontEffectAnime()->activeSelf());
  // The front effect is an instance of the template placed under its parent node, so one child
  // means that it was made once.
  ASSERT_EQ(second->FrontEffectAnime()->transform()->childCount(), 1);
  EXPECT_FALSE(shown(second->CardIllustImage()));
  EXPECT_FALSE(shown(first));

  // The same preset again goes back to the first set and empties the second.
  source->requests.clear();
  source->answered = 0;
  update(HomePresetData(1, 1, 1001, 0, false));
  source->AnswerAll();
  Frames(1);  // the dropped template instance goes at the end of the frame
  EXPECT_EQ(manager->CurrentIndex(), 0);
  EXPECT_TRUE(shown(first) && shown(first->BgImage()));
  EXPECT_FALSE(shown(second));
  EXPECT_EQ(second->FrontEffectAnime()->transform()->childCount(), 0);
  // The reservations have to be dropped along with the layers. One left over would make the next
  // Activate of this set show a layer that the new preset does not have.
  EXPECT_FALSE(second->IsReserveBg || second->IsReserveFrontEffect || second->IsReserveRestChara);

  // Card illustrations: the asked still picture, or the animated one of an evolved animation card.
  struct Case {
    const char* what;
    std::uint32_t card;
    bool evolved, animated;
    const char* still;  // empty: the animated illustration
  };
  // The animation is used only when the card is evolved, can be animated and has a template. If
  // one of these is lacking, the still picture is asked for, with "_evolved" in its name when the
  // preset is evolved.
  for (const Case& c : {Case{"evolved, not an animation card", 1001, true, true, "BundleObjects/Character/Card/c_card_1001_evolved.png"},
                        Case{"an animation card not evolved", 1003, false, true, "BundleObjects/Character/Card/c_card_1003.png"},
                        Case{"an evolved animation card", 1003, true, true, ""},
                        Case{"an evolved animation card without its animation", 1003, true, false,
                             "BundleObjects/Character/Card/c_card_1003_evolved.png"}}) {
    // Has to be set before the update, since the template is looked up while that call runs.
    galaAnimated = c.animated;
    source->requests.clear();
    source->answered = 0;
    const int before = completed;
    const int done = update(HomePresetData(0, 0, 0, c.card, c.evolved));
    std::vector<std::string> asked;
    for (const auto& r : source->requests) asked.push_back(r.path);
    source->AnswerAll();
    EXPECT_EQ(completed, before + 1) << c.what;
    auto* view = manager->GetCurrentPresetView();
    if (std::string(c.still).empty()) {
      EXPECT_TRUE(asked.empty()) << c.what;
      // The template is there at once and no picture is waited for, so the update ends inside the
      // call, before AnswerAll has anything to do.
      EXPECT_EQ(done, 1) << c.what;
      EXPECT_TRUE(view->PhotoAnimeParent()->activeSelf()) << c.what;
      EXPECT_EQ(view->PhotoAnimeParent()->transform()->childCount(), 1) << c.what;
      EXPECT_FALSE(shown(view->CardIllustImage())) << c.what;
    } else {
      EXPECT_EQ(asked, std::vector<std::string>{c.still}) << c.what;
      EXPECT_TRUE(shown(view->CardIllustImage())) << c.what;
      EXPECT_FALSE(view->PhotoAnimeParent()->activeSelf()) << c.what;
    }
    EXPECT_FALSE(shown(view->BgImage()) || shown(view->RestChara())) << c.what;
    // Lets the template instances dropped by the swap really go before the next case uses that
    // set.
    Frames(1);
  }

  // An empty preset: nothing asked, nothing shown in either set.
  source->requests.clear();
  source->answered = 0;
  // With no layer to wait for, the update completes inside the call.
  EXPECT_EQ(update(HomePresetData()), 1);
  EXPECT_TRUE(source->requests.empty());
  for (auto* view : {first, second})
    for (Engine::Component* layer : {static_cast<Engine::Component*>(view->BgImage()), static_cast<Engine::Component*>(view->CardIllustImage()),
                                     static_cast<Engine::Component*>(view->RestChara())})
      EXPECT_FALSE(shown(layer));
  Tarsk::SpriteLoader::SetSource(nullptr);
  // Both sources go before the test returns, since this one refers to local variables that end
  // with it.
  Tarsk::MemoriaLoader::SetPrefabSource(nullptr);
  Engine::Object::DestroyImmediate(root);
}

TEST_F(HomePresetTest, TheSearchGroupsFollowTheTablesAndChooseOnlyCharactersWithACard) {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::BAND_CATEGORY;
  // Label 2 closed in 2020, so a row that carries it counts as not released.
  ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n2,closed,1,all,2019-01-01 00:00:00,2020-01-01 00:00:00\n"));
  // KORVENDA has no group row here. PLOMRE has the lower sort_priority and so comes before TRUV,
  // although its id is higher.
  ASSERT_TRUE(WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,sort_priority,master_release_label_id\n1,Lumina,TRUV,2,1\n2,Starlit,PLOMRE,1,1\n"));
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,category,master_release_label_id\n101,Aoi,TRUV,1\n102,Rin,TRUV,1\n201,Sora,PLOMRE,1\n301,Kei,KORVENDA,1\n"
      "401,Noa,ULVENA,2\n"));
  // Character 101 has two usable cards and still appears once. The only card of 201 carries the
  // closed label, and 102 has no card.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
      "id,master_character_id,name,rarity,illust_id,evolve_illust_id,master_release_label_id\n"
      "1001,101,A,R,card_1001,card_1001_evolved,1\n1003,301,K,SR,card_1003,card_1003_evolved,1\n"
      "1004,201,S,SR,card_1004,card_1004_evolved,2\n1005,101,A2,UR,card_1005,card_1005_evolved,1\n"));
  using Dialog = HomePreset::CharaSelect::Search::CharaSearchWindowDialog;
  // The ids are passed out of order on purpose: within a group the members follow the table, 101
  // before 102, and not the request.
  const auto groups = Dialog::BuildGroups({102, 201, 101, 301});
  ASSERT_EQ(groups.size(), 3u);  // ULVENA's only member is not released: no panel
  EXPECT_EQ(groups[0].m_type, BAND_CATEGORY::KORVENDA);
  EXPECT_EQ(groups[1].m_type, BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(groups[2].m_type, BAND_CATEGORY::TRUV);
  const auto chosen = [&](std::size_t g) {
    std::vector<std::pair<std::uint32_t, bool>> out;
    for (const auto& m : groups[g].m_MemberData) out.emplace_back(m.m_CharaID, m.m_IsActive);
    return out;
  };
  EXPECT_EQ(chosen(0), (std::vector<std::pair<std::uint32_t, bool>>{{301, true}}));
  EXPECT_EQ(chosen(1), (std::vector<std::pair<std::uint32_t, bool>>{{201, false}}));  // its card is not released
  EXPECT_EQ(chosen(2), (std::vector<std::pair<std::uint32_t, bool>>{{101, true}, {102, false}}));  // 102 has no card
  // The picture name is the character id filled up with zeros to five digits, 101 giving 00101.
  EXPECT_EQ(groups[2].m_MemberData[0].m_CharaImageName, "00101");
  EXPECT_EQ(groups[2].m_MemberData[0].m_CharaName, "Aoi");
  // Nothing asked for: every member shown, none chosen.
  for (const auto& g : Dialog::BuildGroups({}))
    for (const auto& m : g.m_MemberData) EXPECT_FALSE(m.m_IsActive) << m.m_CharaID;
}

}  // namespace
