// Node families over the sample songs, titles and groups, the growth gauges, the story marks
// and the sprite tables.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/events/testing/UiTestScene.h"
#include "engine/templates/SceneTemplate.h"
#include "system/EnumTraits.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/ui/nodes/NodePorts.h"
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk::DataNode {
namespace {

using Engine::SceneObject;
using ::Testing::ReadContentTable;

// Fixture for the node tests. Pictures go through a scripted source and arrive only when a test
// answers the request, so a test decides the order of loads and which of them fail.
class RecordNodesTest : public ::Testing::UiTest {
 protected:
  // A failed ASSERT here leaves SetUp early, and gtest then skips the test body, so no test runs
  // on half-loaded tables.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(::Testing::LoadSampleCards());
    using MstTesting::WriteAndLoad;
    ASSERT_TRUE(WriteAndLoad<MusicMstTable>(ReadContentTable("music")));
    ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(ReadContentTable("music_level")));
    ASSERT_TRUE(WriteAndLoad<MusicShopPriceMstTable>(ReadContentTable("music_shop_price")));
    ASSERT_TRUE(WriteAndLoad<TitleMstTable>(ReadContentTable("title")));
    // The only text row loaded here is the artist format. A test that needs another text loads a
    // text table of its own.
    ASSERT_TRUE(WriteAndLoad<TextMstTable>("id,text_ja,text_en,master_release_label_id\nCommon_MusicArtistFormat,歌：{0},By {0},1\n"));
    // A new source for each test starts with an empty request list, which is why tests can count
    // on their first load being requests[0].
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
  }
  // A node of type T on an object of its own, with a label or image as its base needs.
  template <class T>
  static T* Make(const char* name = "Node") {
    // Each node gets its own object, so hiding one node through activeSelf does not change what a
    // test reads from another.
    SceneObject* o = SceneObject::CreateUI(name);
    // The label or image goes on before the node, so it is already on the object when the node is
    // added. Which one is needed is decided at compile time from the base class.
    if constexpr (std::is_base_of_v<TextNodeBase, T>) o->AddComponent<Engine::Text>();
    if constexpr (std::is_base_of_v<ImageNodeBase, T>) o->AddComponent<Engine::Image>();
    return o->AddComponent<T>();
  }
  // The completions so far; one that comes later (a picture answered afterwards) counts into a
  // counter of its own, not into this frame.
  template <class R, class T>
  static int Deliver(T* node, const R& record) {
    // The callback holds the counter by shared pointer. A node may keep the callback until a
    // picture arrives, after Deliver has returned, and a plain local counter would be gone by
    // then.
    auto calls = std::make_shared<int>(0);
    // R is deduced from the argument and must be exactly the record type the node receives. A
    // shared_ptr<FakePart> would not compile here, so tests convert it to DataRef<IStoryPartData>
    // first.
    static_cast<Fenlow::IDataReceiverNode<R>*>(node)->OnReceive(record, [calls] { ++*calls; });
    // 1 means the node completed inside OnReceive; 0 means it is still waiting, usually for a
    // picture.
    return *calls;
  }
  // The component must sit on an object with a Text, as Make gives to text nodes. The reference is
  // to the label's own string, so it is read at once and not kept.
  static const std::string& TextOf(Engine::Component* c) { return c->GetComponent<Engine::Text>()->text(); }

  // The test's handle on the source given to the loader. requests lists the loads in order, and
  // Answer takes an index into that list, with false for a load that fails.
  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
};

TEST_F(RecordNodesTest, MusicNodesShowTheSampleSongs) {
  auto* name = Make<MusicName>();
  auto* shortName = Make<MusicShortName>();
  auto* price = Make<MusicPrice>();
  auto* level = Make<MusicLevelNumber>();
  auto* composer = Make<MusicComposer>();
  // A null name or shortName means that the label is compared with the row's own value and not
  // with a literal.
  struct Case {
    std::uint32_t id;
    const char* name;
    const char* shortName;
    const char* price;
    LIVE_LEVEL level;
    const char* levelNumber;
  };
  // The same nodes serve both songs, so the second round also shows that the texts of song 1 are
  // replaced: the price goes from "0" to "3" and the level from "5" to "28".
  for (const Case c : {Case{1, "First Light", "First Light", "0", LIVE_LEVEL::NORMAL, "5"},
                       Case{5, nullptr, nullptr, "3", LIVE_LEVEL::MASTER, "28"}}) {
    const auto song = MusicMstTable::Get(c.id);
    ASSERT_TRUE(song);
    EXPECT_EQ(Deliver(name, song), 1);
    Deliver(shortName, song);
    Deliver(price, song);
    Deliver(composer, song);
    // The level node is fed through Setup and not through a record, because the number depends on
    // both a song and a level.
    level->Setup(c.level, song.get(), nullptr);
    EXPECT_EQ(TextOf(name), c.name != nullptr ? c.name : song->Name());
    EXPECT_EQ(TextOf(shortName), c.shortName != nullptr ? c.shortName : song->ShortName());
    EXPECT_EQ(TextOf(price), c.price);
    EXPECT_EQ(TextOf(level), c.levelNumber);
    EXPECT_EQ(TextOf(composer), "");
  }
  // A song without rows of that level, and no song.
  ASSERT_TRUE(MstTesting::WriteAndLoad<MusicLevelMstTable>("master_music_id,level,level_number\n1,NORMAL,5\n"));
  // Song 1 now has a NORMAL row only, so asking for MASTER finds nothing and must replace the
  // earlier "28" with "0".
  level->Setup(LIVE_LEVEL::MASTER, MusicMstTable::Get(1).get(), nullptr);
  EXPECT_EQ(TextOf(level), "0");
  // The label still shows "3" from song 5, so "0" proves that an empty record rewrites the price.
  Deliver(price, MstPtr<MusicMst>());
  EXPECT_EQ(TextOf(price), "0");
}

TEST_F(RecordNodesTest, ArtistLabelAndJacket) {
  auto* artist = Make<MusicArtist>();
  auto* icon = Make<MusicIcon>();
  const auto song = MusicMstTable::Get(5);
  // No completion yet: the jacket node calls back only after its picture is answered, and nothing
  // answers it in this test.
  EXPECT_EQ(Deliver(icon, song), 0);
  // The song id is padded to four digits in the file name, so 5 becomes jacket_0005.
  EXPECT_EQ(source->requests.back().path, "Tarsk/Textures/Jacket/jacket_0005.png");
  Deliver(artist, song);
  EXPECT_EQ(TextOf(artist), song->Artist());
  // A template that asks for the label writes the artist through the artist format, also
  // with no song.
  SceneObject* labelled = Engine::SceneTemplate::Parse(
      R"({"name": "Artist", "rect": {}, "components": [{"type": "Text"}, {"type": "Tarsk.DataNode.MusicArtist", "m_WithLabel": true}]})",
      "Artist.json")->Instantiate(nullptr);
  // m_WithLabel comes from the template's JSON, so this also checks that the field is read when
  // the object is instantiated.
  auto* withLabel = labelled->GetComponent<MusicArtist>();
  ASSERT_NE(withLabel, nullptr);
  Deliver(withLabel, song);
  // The expected text is built with the same lookup the table offers, so the check does not depend
  // on which language is active.
  EXPECT_EQ(TextOf(withLabel), TextMstTable::GetText("Common_MusicArtistFormat", song->Artist()));
  // Guards the check above: if the format added nothing to the name, a node that ignored
  // m_WithLabel would pass too.
  EXPECT_NE(TextOf(withLabel), song->Artist());
  // The format is still applied to an empty name, so the fixed part of the label remains and the
  // text does not become empty.
  Deliver(withLabel, MstPtr<MusicMst>());
  EXPECT_EQ(TextOf(withLabel), TextMstTable::GetText("Common_MusicArtistFormat", std::string()));
}

TEST_F(RecordNodesTest, TitleImageShowsOnlyTheLatestTitle) {
  auto* image = Make<TitleImage>();
  int calls = 0;
  auto count = [&calls] { ++calls; };
  // Two titles are given before any picture is answered, so request 0 belongs to title 1 and
  // request 1 to title 2.
  static_cast<Fenlow::IDataReceiverNode<MstPtr<TitleMst>>*>(image)->OnReceive(TitleMstTable::Get(1), count);
  static_cast<Fenlow::IDataReceiverNode<MstPtr<TitleMst>>*>(image)->OnReceive(TitleMstTable::Get(2), count);
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[1].path, "BundleObjects/Title/TitleImage/title_lumina_fan.png");
  // Answered in reverse order on purpose. A node that simply took the last picture to arrive would
  // end up showing title 1.
  source->Answer(1);
  source->Answer(0);  // title 1 arrives last: dropped
  // The dropped load still completes: both callbacks ran, though only one picture was used. A
  // caller waiting on title 1 is therefore not left hanging.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(image->Image()->sprite()->name(), source->requests[1].path);
  // A title without its picture falls back to the dummy; without that too it stays hidden.
  static_cast<Fenlow::IDataReceiverNode<MstPtr<TitleMst>>*>(image)->OnReceive(TitleMstTable::Get(3), count);
  // The failure of request 2 makes the node ask for the dummy, which becomes request 3.
  source->Answer(2, false);
  ASSERT_EQ(source->requests.size(), 4u);
  EXPECT_EQ(source->requests[3].path, "Tarsk/Textures/TitleImage/title_dummy.png");
  source->Answer(3, false);
  // Title 3 adds one completion, not two, although two loads failed. The callback waits for the
  // end of the fallback.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(image->sceneObject()->activeSelf());
}

TEST_F(RecordNodesTest, AfterTheServiceEndedAMissingTitlePictureIsAnError) {
  // With the game reported as closed, the same double failure ends differently from the open game:
  // an error is logged and the completion does not run.
  NodeStatePort::SetIsGameClosedSource([] { return true; });
  auto* image = Make<TitleImage>();
  int calls = 0;
  static_cast<Fenlow::IDataReceiverNode<MstPtr<TitleMst>>*>(image)->OnReceive(TitleMstTable::Get(4), [&calls] { ++calls; });
  // The first answer fails the first picture requested, the second fails the load that follows it.
  // Only after both is the outcome checked.
  source->Answer(0, false);
  source->Answer(1, false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().message, std::string(kGameClosedError));
}

// A character's name and profile follow the row reached from a card row; a card whose
// character has no row clears both and still calls back.
TEST_F(RecordNodesTest, CharacterTextsOfACardRowAndOfACardWithoutItsCharacter) {
  // Card 1001 points to character 101, which has a row. Card 78 points to 999, which has none, and
  // so exercises the missing link between card and character.
  ASSERT_TRUE(MstTesting::WriteAndLoad<CardMstTable>(
      "id,master_character_id,name,type,rarity,illust_id,evolve_illust_id,master_card_level_id\n"
      "1001,101,First Step,SMILE,R,card_1001,card_1001_evolved,1\n78,999,Lost,SMILE,R,card_78,card_78,1\n"));
  auto* name = Make<CharacterName>("Name");
  auto* detail = Make<CharacterDetail>("Detail");
  const auto aoi = CharacterMstTable::Get(101u);
  ASSERT_TRUE(aoi);
  // The list holds the nodes as Component pointers. The receiver interface is not derived from
  // Component, so reaching it from there takes a dynamic_cast.
  for (Engine::Component* node : std::initializer_list<Engine::Component*>{name, detail})
    EXPECT_EQ(Deliver(dynamic_cast<Fenlow::IDataReceiverNode<MstPtr<CardMst>>*>(node), CardMstTable::Get(1001u)), 1);
  EXPECT_EQ(TextOf(name), aoi->Name());
  EXPECT_EQ(TextOf(detail), aoi->DetailText());
  // Makes sure there is text to clear; otherwise the empty detail expected further down would
  // prove nothing.
  EXPECT_FALSE(TextOf(detail).empty());
  // The same two nodes are used again while they still show the first character, so empty labels
  // mean the old texts were removed.
  for (Engine::Component* node : std::initializer_list<Engine::Component*>{name, detail})
    EXPECT_EQ(Deliver(dynamic_cast<Fenlow::IDataReceiverNode<MstPtr<CardMst>>*>(node), CardMstTable::Get(78u)), 1);
  EXPECT_EQ(TextOf(name), "");
  EXPECT_EQ(TextOf(detail), "");
}

TEST_F(RecordNodesTest, GroupLogoCachedOrDirect) {
  auto* cached = Make<GroupIcon>();
  auto* direct = Make<GroupNameIcon>();
  const auto group = GroupMstTable::Get(1);
  Deliver(cached, group);
  Deliver(direct, group);
  // Both nodes ask for the logo themselves, since the first load is still unanswered when the
  // second node asks. The two paths are the same.
  ASSERT_EQ(source->requests.size(), 2u);
  EXPECT_EQ(source->requests[0].path, "BundleObjects/UnitLogo/unit_1.png");
  EXPECT_EQ(source->requests[1].path, source->requests[0].path);
  source->AnswerAll();
  // The cache is found by its name, "GroupIconName", and the key in it is the group id as text,
  // here "1".
  EXPECT_TRUE(CachableSpriteLoader::Get("GroupIconName").IsCached("1"));
  // A player's group without a row: hidden at once.
  ProtocolData::Group unknown{};
  unknown.master_group_id = 77;
  // The count of 1 shows that an unknown group does not wait for a picture: the node completes
  // inside the call.
  EXPECT_EQ(Deliver(cached, std::make_shared<const GroupData>(unknown)), 1);
  EXPECT_FALSE(cached->sceneObject()->activeSelf());
}

TEST_F(RecordNodesTest, UserGaugesFollowTheProgress) {
  auto* line = SceneObject::CreateUI("Line")->AddComponent<UserExpToLineWidthGauge>();
  auto* mask = SceneObject::CreateUI("Mask")->AddComponent<UserExpToMaskGauge>();
  // The line width runs between 10 and 110, and the two ends differ so that a swapped range would
  // show in the checks.
  line->SetRangeForTesting(10, 110);
  mask->SetRangeForTesting({0, 0, 0}, {100, 0, 0});
  // Sets the amount and reads the width back from the rect. The cast relies on CreateUI giving the
  // object a RectTransform.
  auto width = [&](float a) {
    line->SetAmount(a);
    return static_cast<Engine::RectTransform*>(line->transform())->sizeDelta().x;
  };
  EXPECT_FLOAT_EQ(width(0), 10);
  EXPECT_FLOAT_EQ(width(1), 10);
  // The line is widest halfway and back at its start width at 1, so amounts at equal distance from
  // 0.5, such as 0.25 and 0.75, give equal widths.
  EXPECT_FLOAT_EQ(width(0.5f), 110);
  EXPECT_FLOAT_EQ(width(0.25f), width(0.75f));
  // The mask is not held to the range 0 to 1: 1.5 of the way from x 0 to x 100 puts it at 150.
  mask->SetAmount(1.5f);
  EXPECT_FLOAT_EQ(mask->transform()->localPosition().x, 150);
}

TEST_F(RecordNodesTest, GaugeColourOfAnUnknownGroupIsTransparent) {
  auto* settings = CreateTable<GroupExpGaugeColorSettings>();
  // Group 1 is the only entry, so group 2 below is a real group that the colour table does not
  // know.
  settings->m_Table.push_back({1, Engine::Color(1, 0.4f, 0.6f, 1)});
  auto* gauge = Make<GroupExpGaugeColor>();
  gauge->SetSettingsForTesting(settings);
  Deliver(gauge, GroupMstTable::Get(1));
  EXPECT_EQ(gauge->Image()->color(), Engine::Color(1, 0.4f, 0.6f, 1));
  // The node still has the colour of group 1, so a transparent result shows that a missing entry
  // resets the colour and does not keep the old one.
  Deliver(gauge, GroupMstTable::Get(2));
  EXPECT_EQ(gauge->Image()->color(), Engine::Color(0, 0, 0, 0));
  // Without a group, or without the table, the colour is left as it was.
  gauge->Image()->setColor(Engine::Color(0.2f, 0.3f, 0.4f, 1));
  Deliver(gauge, MstPtr<GroupMst>());
  EXPECT_EQ(gauge->Image()->color(), Engine::Color(0.2f, 0.3f, 0.4f, 1));
  gauge->SetSettingsForTesting(nullptr);
  // Group 1 would have had a colour in the table, so the unchanged colour comes from the table
  // being absent and not from the group.
  Deliver(gauge, GroupMstTable::Get(1));
  EXPECT_EQ(gauge->Image()->color(), Engine::Color(0.2f, 0.3f, 0.4f, 1));
}

// A story part with its flags set by the test.
class FakePart final : public IStoryPartData {
 public:
  // Public and changeable, so a test can hand over a part, alter a flag and hand it over again.
  bool released = false, readable = false, read = false, live = false;
  std::uint32_t music = 0;
  MstPtr<IRewardMst> reward;
  STORY_TYPE type = STORY_TYPE::MAIN;
  MstPtr<Tarsk::StoryReleaseMst> release;
  bool IsReleased() const override { return released; }
  bool IsLiveReleaseStoryPart() const override { return live; }
  bool IsRead() const override { return read; }
  bool IsReadable() const override { return readable; }
  // The interface returns a reference, so the empty pointer has to be a member that lives as long
  // as the part. It makes the fake a part without a row of its own.
  const MstPtr<Tarsk::StoryPartMst>& StoryPartMst() const override { return m_None; }
  const MstPtr<Tarsk::StoryPartMst>& PreviousStoryPartMst() const override { return m_None; }
  std::uint32_t StoryPartId() const override { return 0; }
  STORY_TYPE StoryType() const override { return type; }
  std::uint32_t StoryId() const override { return 0; }
  std::uint32_t PartNumber() const override { return 0; }
  const std::string& Title() const override { return m_Title; }
  std::uint32_t StoryRewardId() const override { return 0; }
  std::uint32_t MusicId() const override { return music; }
  // This one returns by value, and stays null unless the test sets a reward.
  MstPtr<IRewardMst> ViewRewardMst() const override { return reward; }
  std::uint32_t ScenarioId() const override { return 0; }
  const std::vector<std::uint32_t>& MovieIds() const override { return m_Movies; }
  std::uint32_t GroupId() const override { return 0; }
  const MstPtr<Tarsk::StoryReleaseMst>& StoryReleaseMst() const override { return release; }
  void SetRead() override { read = true; }

 private:
  MstPtr<Tarsk::StoryPartMst> m_None;
  std::string m_Title;
  std::vector<std::uint32_t> m_Movies;
};

TEST_F(RecordNodesTest, StoryPartMarks) {
  auto* lock = Make<StoryPartLockMark>("Lock");
  auto* fresh = Make<StoryPartNewMark>("New");
  auto* special = Make<StoryPartSpecialRewardBg>("Special");
  // The first four fields are copied into the part. The last three are the expected activeSelf of
  // the lock, the new mark and the special background.
  struct Case {
    bool released, readable, read;
    std::uint32_t music;
    bool lock, fresh, special;
  };
  // The lock follows readable and not released: the second case is released but unreadable, and
  // stays locked. The new mark needs a part that is readable and unread. The special background
  // shows in the one case with a music id, 3.
  for (const Case c : {Case{false, false, false, 0, true, false, false}, Case{true, false, false, 3, true, false, true},
                       Case{true, true, false, 0, false, true, false}, Case{true, true, true, 0, false, false, false}}) {
    auto part = std::make_shared<FakePart>();
    part->released = c.released;
    part->readable = c.readable;
    part->read = c.read;
    part->music = c.music;
    const DataRef<IStoryPartData> record = part;
    // The marks are given no completion, so a null callback has to be accepted by these nodes.
    for (UINodeBase* node : std::initializer_list<UINodeBase*>{lock, fresh, special})
      dynamic_cast<Fenlow::IDataReceiverNode<DataRef<IStoryPartData>>*>(node)->OnReceive(record, nullptr);
    EXPECT_EQ(lock->sceneObject()->activeSelf(), c.lock);
    EXPECT_EQ(fresh->sceneObject()->activeSelf(), c.fresh);
    EXPECT_EQ(special->sceneObject()->activeSelf(), c.special);
  }
  static_cast<Fenlow::IDataReceiverNode<DataRef<IStoryPartData>>*>(lock)->OnReceive(nullptr, nullptr);
  EXPECT_FALSE(lock->sceneObject()->activeSelf());
}

// The title takes the dimmed number while the last part it was given is not readable, also
// for a bare row that follows; a chapter's new mark follows its unread released parts.
TEST_F(RecordNodesTest, PartTitleDimsTheNumberOfAnUnreadablePart) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<StoryPartMstTable>(ReadContentTable("story_part")));
  // Both formats take the number as {0} and the title as {1}. In the translucent one the colour
  // tag closes before {1}, so only the number is dimmed.
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nStoryPart_TitleWithNumberFormat,第{0}話 {1},Ep. {0} {1},1\n"
      "StoryPart_TitleWithNumberTranslucentFormat,<color=#FFFFFF99>第{0}話</color> {1},<color=#FFFFFF99>Ep. {0}</color> {1},1\n"));
  const MstPtr<StoryPartMst> row = StoryPartMstTable::Get(101u);
  ASSERT_TRUE(row);
  auto* title = Make<StoryPartTitleWithNumber>("Title");
  // A bare row says nothing about being readable, so the node uses what it remembers, and before
  // it has seen a part that is unreadable.
  Deliver(title, row);
  EXPECT_EQ(TextOf(title), StoryUtils::CreateStoryPartTitleWithNumberTranslucentText(*row)) << "unreadable at start";
  auto part = std::make_shared<FakePart>();
  part->readable = true;
  // The fake part has no row, so the text becomes empty, but the node takes over its readable
  // flag. The next bare row shows the effect.
  Deliver(title, DataRef<IStoryPartData>(part));
  EXPECT_EQ(TextOf(title), "") << "a part without a row";
  Deliver(title, row);
  EXPECT_EQ(TextOf(title), StoryUtils::CreateStoryPartTitleWithNumberText(*row));
  part->readable = false;
  Deliver(title, DataRef<IStoryPartData>(part));
  Deliver(title, row);
  EXPECT_EQ(TextOf(title), StoryUtils::CreateStoryPartTitleWithNumberTranslucentText(*row));
  // Without this, two equal formats would let the checks above pass whichever one the node chose.
  EXPECT_NE(StoryUtils::CreateStoryPartTitleWithNumberTranslucentText(*row), StoryUtils::CreateStoryPartTitleWithNumberText(*row));
}

// A recycled row: part A then part B (or a part without a special reward) while A's icon is
// loading; B's icon stays whichever answers last, and an emptied row gets no late icon.
TEST_F(RecordNodesTest, SpecialRewardMarkKeepsTheLatestPartsIcon) {
  // Three rewards with different pictures, so the path of the shown sprite tells which part it
  // came from.
  ASSERT_TRUE(MstTesting::WriteAndLoad<StoryRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,MOVIE,DIRECT,1,0,1,1\n"
      "2,1,MOVIE,DIRECT,2,0,1,1\n3,1,MOVIE,DIRECT,3,0,1,1\n"));
  auto* mark = Make<StoryPartSpecialRewardMark>("Mark");
  // Reward id 0 stands for a part without a special reward. The result is converted to
  // DataRef<IStoryPartData> so that Deliver picks the right receiver.
  auto partWith = [](std::uint32_t rewardId) {
    auto part = std::make_shared<FakePart>();
    if (rewardId != 0) part->reward = StoryRewardMstTable::Get(rewardId, 1u);
    return DataRef<IStoryPartData>(part);
  };
  // This node completes at once and loads its icon afterwards, unlike the jacket and title nodes,
  // which hold the callback until the picture is there.
  EXPECT_EQ(Deliver(mark, partWith(1)), 1);
  EXPECT_EQ(Deliver(mark, partWith(2)), 1);
  ASSERT_EQ(source->requests.size(), 2u);
  // Part 2 is answered first and part 1 after it, so the earlier part's icon arrives last and must
  // not replace 2.png.
  source->Answer(1);
  source->Answer(0);
  ASSERT_NE(mark->Image()->sprite(), nullptr);
  EXPECT_EQ(mark->Image()->sprite()->name(), "Tarsk/Textures/MovieThumbnailIcon/2.png");
  EXPECT_TRUE(mark->sceneObject()->activeSelf());
  Engine::Sprite* shown = mark->Image()->sprite();
  // Part 3 starts request 2, and the part without a reward takes its place before the answer. When
  // the picture comes, it must neither show the object again nor change the sprite.
  Deliver(mark, partWith(3));
  Deliver(mark, partWith(0));
  source->Answer(2);
  EXPECT_FALSE(mark->sceneObject()->activeSelf());
  EXPECT_EQ(mark->Image()->sprite(), shown) << "the late icon of the earlier part is dropped";
}

TEST_F(RecordNodesTest, ReleaseConditionsByStoryTypeAndLive) {
  // The builder returns the name of the kind it was asked for, so each label tells which kind of
  // text its node chose. Names is indexed by the enum's value.
  StoryReleaseTexts::SetBuilder([](StoryReleaseTexts::Kind kind, const StoryReleaseMst&) {
    return std::string(Fenlow::EnumTraits<StoryReleaseTexts::Kind>::Names[static_cast<int>(kind)]);
  });
  auto* detail = Make<StoryPartReleaseDetail>("Detail");
  auto* message = Make<StoryPartReleaseDetailMessage>("Message");
  auto* live = Make<StoryPartReleaseLiveDetail>("Live");
  struct Case {
    STORY_TYPE type;
    bool byLive;
    const char* detail;
    const char* message;
  };
  // For parts not released by a live, the detail kind follows the story type while the message is
  // the same for main, sub and event. NONE gives no text. The last case is released by a live,
  // where both labels stay empty although SUB has a text.
  for (const Case c : {Case{STORY_TYPE::MAIN, false, "Main", "EventMessage"}, Case{STORY_TYPE::SUB, false, "Sub", "EventMessage"},
                       Case{STORY_TYPE::EVENT, false, "Event", "EventMessage"}, Case{STORY_TYPE::NONE, false, "", ""},
                       Case{STORY_TYPE::SUB, true, "", ""}}) {
    // The nodes are reused from case to case, so the labels are emptied first. Otherwise "Event"
    // left over from the third case could reach the case that expects no text.
    detail->SetEmptyText();
    message->SetEmptyText();
    auto part = std::make_shared<FakePart>();
    part->type = c.type;
    part->live = c.byLive;
    // The test's builder ignores the row, so a default one is enough.
    part->release = std::make_shared<const StoryReleaseMst>();
    const DataRef<IStoryPartData> record = part;
    EXPECT_EQ(Deliver(detail, record), 1);
    EXPECT_EQ(Deliver(message, record), 1);
    EXPECT_EQ(Deliver(live, record), 1);
    EXPECT_EQ(TextOf(detail), c.detail);
    EXPECT_EQ(TextOf(message), c.message);
    // The ordinary detail and the live detail exclude each other: exactly one of the two objects
    // is active in each case.
    EXPECT_EQ(detail->sceneObject()->activeSelf(), !c.byLive);
    EXPECT_EQ(live->sceneObject()->activeSelf(), c.byLive);
    if (c.byLive) {
      EXPECT_EQ(TextOf(live), "Main") << "the main-story text whatever the type";
    }
  }
}

TEST_F(RecordNodesTest, SpriteTablesTakeTheFirstPairAndMarkTablesCache) {
  auto* table = CreateTable<CardTypeToSpriteTable>();
  Engine::Sprite* first = ::Testing::ScriptedSpriteSource::MakeSprite("first");
  // Adding a type twice is accepted and keeps both pairs or the first; the lookup must give the
  // first sprite.
  table->Add(CARD_TYPE::SMILE, first);
  table->Add(CARD_TYPE::SMILE, ::Testing::ScriptedSpriteSource::MakeSprite("second"));
  EXPECT_EQ(table->GetSprite(CARD_TYPE::SMILE), first);
  EXPECT_EQ(table->GetSprite(CARD_TYPE::SKILL), nullptr);

  // The photo backs pick one of the rarity's list, in time each of them; an empty or missing
  // list gives none.
  auto* backs = CreateTable<RarityToGachaPhotoBgSpriteTable>();
  Engine::Sprite* gold = ::Testing::ScriptedSpriteSource::MakeSprite("gold");
  Engine::Sprite* rainbow = ::Testing::ScriptedSpriteSource::MakeSprite("rainbow");
  backs->Add(RARITY::UR, {gold, rainbow});
  backs->Add(RARITY::SR, {});
  std::set<Engine::Sprite*> picked;
  // The pick is random, so the test draws until both sprites have been seen and gives up after 200
  // draws. With an even choice, a miss would take 200 equal picks in a row.
  for (int i = 0; i < 200 && picked.size() < 2; ++i) picked.insert(backs->GetSprite(RARITY::UR));
  EXPECT_EQ(picked, (std::set<Engine::Sprite*>{gold, rainbow}));
  EXPECT_EQ(backs->GetSprite(RARITY::SR), nullptr);
  EXPECT_EQ(backs->GetSprite(RARITY::R), nullptr);

  auto* marks = CreateTable<ItemToMarkSpriteTable>();
  auto* atlas = Engine::SpriteAtlas::Create("marks");
  // The sprite's name ends in the item id, which is how id 1001 is matched to it in the atlas.
  Engine::Sprite* mark = ::Testing::ScriptedSpriteSource::MakeSprite("item_mark_1001");
  atlas->Add(mark);
  marks->SetAtlas(atlas);
  Engine::Sprite* taken = marks->GetSprite(1001u);
  ASSERT_NE(taken, nullptr);
  EXPECT_NE(taken, mark) << "a copy of its own";
  // The second lookup returns the same copy, and the request count of 1 below shows that it came
  // from the table without going back to the atlas.
  EXPECT_EQ(marks->GetSprite(1001u), taken);
  EXPECT_EQ(marks->AtlasRequests(), 1);
  EXPECT_EQ(marks->GetSprite(5u), nullptr);
  EXPECT_EQ(marks->GetSprite(5u), nullptr);
  // One request for 1001 and two for 5 make 3: a found sprite is cached, a miss is not.
  EXPECT_EQ(marks->AtlasRequests(), 3) << "unknown ids are asked every time";
  // This handle does not keep the sprite alive. It turns false once the sprite is destroyed, which
  // the last check reads.
  const Engine::Ref<Engine::Sprite> kept(taken);
  Engine::Object::DestroyImmediate(marks);
  // Lets frames pass before the check, so a destroy that is put off to the end of a frame has been
  // carried out.
  Frames();
  EXPECT_FALSE(kept) << "the table's copies go with it";
}

}  // namespace
}  // namespace Tarsk::DataNode

#include "engine/templates/ComponentFields.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/nodes/CardMemoria.h"
#include "tarsk/ui/nodes/Converters.h"

namespace Tarsk::DataNode {
namespace {

// Looks nodes up by the name a template writes as its "type", so no scene or table is needed.
// Renaming a registration without changing the templates that use it would break them, and this
// list catches that for the names in it.
TEST(NodeRegistrationTest, EveryNodeIsATemplateComponent) {
  for (const char* name :
       {"Tarsk.CardDataNode", "Tarsk.CardMstNode", "Tarsk.CardTypeNode", "Tarsk.GroupMstNode", "Tarsk.RewardDataNode",
        "Tarsk.DataNode.CardIcon", "Tarsk.DataNode.SubDeckCardIcon", "Tarsk.DataNode.CardVisual",
        "Tarsk.DataNode.CardIconRarityBack", "Tarsk.DataNode.CardIconRarityFrame", "Tarsk.DataNode.CardIconRarityFullFrame",
        "Tarsk.DataNode.CardIconTypeBack", "Tarsk.DataNode.CardNameBg", "Tarsk.DataNode.CardNameImage",
        "Tarsk.DataNode.CardSign", "Tarsk.DataNode.CardType", "Tarsk.DataNode.CardTypeIcon", "Tarsk.DataNode.RarityStarIcon",
        "Tarsk.DataNode.LiveBonusCardTypeIcon", "Tarsk.DataNode.CardTypeName", "Tarsk.DataNode.CardName",
        "Tarsk.DataNode.CardLiveName", "Tarsk.DataNode.CardCostumeInfo", "Tarsk.DataNode.CardMemoria",
        "Tarsk.DataNode.CharacterName", "Tarsk.DataNode.CharacterDetail", "Tarsk.DataNode.GroupName",
        "Tarsk.DataNode.GroupLevel", "Tarsk.DataNode.GroupIcon", "Tarsk.DataNode.GroupNameIcon", "Tarsk.DataNode.CardExpGauge",
        "Tarsk.DataNode.UserExpToMaskGauge", "Tarsk.DataNode.GroupExpGaugeColor", "Tarsk.DataNode.ItemIcon",
        "Tarsk.DataNode.PointTypeMark", "Tarsk.DataNode.RewardExpireDate", "Tarsk.DataNode.RewardIcon",
        "Tarsk.DataNode.MusicIcon", "Tarsk.DataNode.MusicLevelNumber", "Tarsk.DataNode.TitleImage",
        "Tarsk.DataNode.TitleCountBadge", "Tarsk.DataNode.StoryPartSpecialRewardMark", "Tarsk.DataNode.RewardConverter",
        "Tarsk.DataNode.PointTypeConverter", "Lumeva.MemoriaUI"})
    EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
  // Finding a name does not show that only one component claims it, so clashes are checked
  // separately.
  EXPECT_TRUE(Engine::ComponentRegistry::Conflicts().empty());
}

TEST_F(RecordNodesTest, ItemAndPointNodes) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(ReadContentTable("item")));
  // This format carries the sign in front of the number, so an amount of 4 reads "×4" in
  // ItemAmountX and plain "4" in ItemAmount.
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>("id,text_ja,text_en,master_release_label_id\nCommon_IconAmount,×{0},x{0},1\n"));
  auto* amount = Make<ItemAmount>();
  auto* amountX = Make<ItemAmountX>();
  auto* name = Make<ItemName>();
  auto* icon = Make<ItemIcon>();
  // With no item the two amounts differ: the plain one shows "0", the one with the sign shows
  // nothing.
  Deliver(amount, DataRef<ItemData>());
  Deliver(amountX, DataRef<ItemData>());
  EXPECT_EQ(TextOf(amount), "0");
  EXPECT_EQ(TextOf(amountX), "");
  ProtocolData::Item record{};
  record.master_item_id = 1;
  record.amount = 4;
  const auto item = std::make_shared<const ItemData>(record);
  Deliver(amount, item);
  Deliver(amountX, item);
  Deliver(name, item);
  EXPECT_EQ(TextOf(amount), "4");
  EXPECT_EQ(TextOf(amountX), "×4");
  EXPECT_EQ(TextOf(name), "Stamina Drink");
  // The icon is requested but not answered, so there is no completion yet.
  EXPECT_EQ(Deliver(icon, item), 0);
  EXPECT_EQ(source->requests.back().path, "BundleObjects/MiniIcon/Textures/cmn_icon_item_stamina_drink.png");
  // An exchange item paid in gems has no mark and hides it.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemMstTable>("id,consume_type,value,amount\n7,GEM,0,100\n"));
  auto* mark = Make<PointTypeMark>();
  // Having no mark is a finished result: the node completes in the call and does not wait for a
  // picture.
  EXPECT_EQ(Deliver(mark, std::make_shared<const ExchangeItemData>(ExchangeItemMstTable::Get(7))), 1);
  EXPECT_EQ(mark->Image()->sprite(), nullptr);
  EXPECT_FALSE(mark->sceneObject()->activeSelf());
  // An event point's icon shows once it arrives.
  auto* pointIcon = Make<PointTypeIcon>();
  ProtocolData::EventPoint point{};
  // The event id 1 is padded to eight digits in the picture's name, giving ic_00000001.
  Deliver(pointIcon, std::make_shared<const EventPointData>(1u, point));
  // The icon stays hidden while its picture loads, so an empty image is not seen in the meantime.
  EXPECT_FALSE(pointIcon->sceneObject()->activeSelf());
  EXPECT_EQ(source->requests.back().path, "BundleObjects/Event/Textures/ic_00000001.png");
  source->AnswerAll();
  EXPECT_TRUE(pointIcon->sceneObject()->activeSelf());
}

TEST_F(RecordNodesTest, RewardExpiryInTheDisplayOffset) {
  // The first ticket expires late in the evening, so the shift to the display offset also changes
  // the day. The second has an empty date.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(
      "id,name,expire_date\n1,Winter Ticket,2023-11-14 22:13:00\n2,Plain Ticket,\n"));
  auto* expiry = Make<RewardExpireDate>();
  Deliver(expiry, std::make_shared<const RewardData>(REWARD_TYPE::ITEM, 1, 1, 0, GIVE_TYPE::DIRECT));
  // 22:13 on the 14th is shown nine hours later, as 07:13 on the 15th, and the seconds are left
  // out.
  EXPECT_EQ(TextOf(expiry), "2023/11/15 07:13");
  // The label still shows the first ticket's date, so the empty text means that a ticket without
  // an expiry clears it.
  Deliver(expiry, std::make_shared<const RewardData>(REWARD_TYPE::ITEM, 2, 1, 0, GIVE_TYPE::DIRECT));
  EXPECT_EQ(TextOf(expiry), "");
  Deliver(expiry, DataRef<RewardData>());
  EXPECT_EQ(TextOf(expiry), "");
}

TEST_F(RecordNodesTest, CardNodeEdgeCases) {
  const auto card = MstPtr<CardMst>(CardMstTable::Get(1001));
  auto* nameImage = Make<CardNameImage>();
  int calls = 0;
  // The check sits inside the callback because the order matters: whoever waits for the completion
  // may use the sprite straight away.
  static_cast<Fenlow::IDataReceiverNode<MstPtr<CardMst>>*>(nameImage)->OnReceive(card, [&] {
    ++calls;
    EXPECT_NE(nameImage->Image()->sprite(), nullptr) << "called back after the sprite is set";
  });
  // The name picture goes by 101 and not by the card's own id 1001.
  EXPECT_EQ(source->requests.back().path, "BundleObjects/NameIcon/101_name.png");
  source->AnswerAll();
  EXPECT_EQ(calls, 1);
  auto* bonus = Make<LiveBonusCardTypeIcon>();
  // No live data hides the bonus icon and still completes, so a caller that waits for this node is
  // not held up.
  EXPECT_EQ(Deliver(bonus, DataRef<LiveData>()), 1);
  EXPECT_FALSE(bonus->sceneObject()->activeSelf());
  auto* sign = Make<CardSign>();
  // The sign completes inside the call for this card, with no answer from the picture source.
  EXPECT_EQ(Deliver(sign, card), 1);
  auto* costume = Make<CardCostumeInfo>();
  EXPECT_EQ(Deliver(costume, card), 1);
  EXPECT_FALSE(costume->sceneObject()->activeSelf());
  // A card without a card-type row for its rarity shows no sprite and still calls back.
  auto* typeIcon = Make<CardTypeIcon>();
  // Nothing is loaded for the missing row, so the completion comes at once and the image stays
  // without a sprite.
  EXPECT_EQ(Deliver(typeIcon, card), 1);
  EXPECT_EQ(typeIcon->Image()->sprite(), nullptr);
}

}  // namespace
}  // namespace Tarsk::DataNode
