/*
 * Drives real data nodes against a scripted sprite source that keeps load requests open until a
 * test answers them, so the order, failure and lateness of loads can be chosen. The fixture builds
 * a root with a CardDataNode; a test adds receivers below it with Child, broadcasts a record with
 * Send, answers the requests and then checks labels, sprites, visibility and the number of
 * completions. Reward nodes and converters get their own data node in their tests. For animated
 * cards a derived fixture adds a template source, which supplies whole objects instead of sprites.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/events/testing/UiTestScene.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/masterdata/enumtexts/EnumNames.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/ui/nodes/Converters.h"
#include "tarsk/ui/nodes/NodePorts.h"
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk::DataNode {
namespace {

using Engine::SceneObject;

// gtest builds a new fixture for each test, so the count starts at 0 and the request list is empty
// every time.
class NodesTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on missing rows.
    ASSERT_TRUE(::Testing::LoadSampleCards());
    // The two texts the later tests expect: the word shown at the top level, and a pattern that
    // turns 30 into 30個獲得.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCommon_ExpMax,MAX,MAX,1\nCommon_ItemGetAmount,{0}個獲得,{0} got,1\n"));
    // Shared ownership lets the test go on answering and inspecting requests after SpriteLoader
    // has been given the source.
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
    root = SceneObject::CreateUI("Icon");
    node = root->AddComponent<CardDataNode>();
  }
  // Adds the Text or Image before the node, because the node bases look for their component on
  // their own object. A test that adds a node after a broadcast must call RefreshReceiverList
  // before the next one.
  template <class T>
  T* Child(const char* name) {
    SceneObject* o = SceneObject::CreateUI(name);
    o->transform()->SetParent(root->transform());
    if constexpr (std::is_base_of_v<TextNodeBase, T>) o->AddComponent<Engine::Text>();
    if constexpr (std::is_base_of_v<ImageNodeBase, T>) o->AddComponent<Engine::Image>();
    return o->AddComponent<T>();
  }
  // One evolution selects the evolved illustration: card 1006 with evolveCount 1 loads
  // p_card_1006_evolved.
  static DataRef<CardData> Card(std::uint32_t id, int evolveCount = 0) {
    return DataRef<CardData>(CardData::CreateSampleCard(id, evolveCount, false, 0));
  }
  static const std::string& TextOf(Engine::Component* c) { return c->GetComponent<Engine::Text>()->text(); }
  static Engine::Sprite* SpriteOf(Engine::Component* c) { return c->GetComponent<Engine::Image>()->sprite(); }
  // Broadcasts and counts the completions.
  int Send(DataRef<CardData> card) {
    // The count rises once per delivery, not per receiver, when the last receiver has finished.
    // The value returned therefore contains only the completions that have arrived by the end of
    // the broadcast.
    node->Broadcast(std::move(card), [this] { ++completions; });
    return completions;
  }

  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
  SceneObject* root = nullptr;
  CardDataNode* node = nullptr;
  int completions = 0;
};

TEST(AssetNamesTest, OnlyPlainNamesFillPathFormats) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Both functions must agree on each name: what IsPlainName refuses, FormatPath turns into an
  // empty path. Two dots are refused even inside a name such as a..b, where they are no directory
  // step.
  for (const Case c : {Case{"card_1001", true}, Case{"card_1001_evolved", true}, Case{"..", false}, Case{"a..b", false},
                       Case{"../etc", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"http:x", false},
                       Case{"", false}, Case{".", false}, Case{"a\nb", false}}) {
    EXPECT_EQ(AssetNames::IsPlainName(c.name), c.plain) << c.name;
    EXPECT_EQ(AssetNames::FormatPath("X/p_{0}", c.name).empty(), !c.plain) << c.name;
  }
  // Whole paths may contain single slashes; refused are a leading slash, an empty segment and a
  // scheme.
  EXPECT_TRUE(AssetNames::IsConfinedPath("BundleObjects/Character/Icon/r_1.png"));
  EXPECT_FALSE(AssetNames::IsConfinedPath("/etc/passwd"));
  EXPECT_FALSE(AssetNames::IsConfinedPath("BundleObjects//x"));
  EXPECT_FALSE(AssetNames::IsConfinedPath("file://x/y"));
}

TEST_F(NodesTest, CardNodesShowTheSampleCards) {
  auto* name = Child<CardName>("Name");
  auto* character = Child<CharacterName>("Character");
  auto* typeName = Child<CardTypeName>("TypeName");
  auto* level = Child<CardLevel>("Level");
  auto* icon = Child<CardIcon>("Picture");
  struct Case {
    std::uint32_t id;
    int evolveCount;
    const char* name;
    const char* character;
    const char* path;
  };
  // The path is the small form p_{0} filled with the illustration id, plus .png. Names and paths
  // are fixed here, while type and level are compared with what the card itself reports, so they
  // follow the sample rows.
  const Case cases[] = {
      {1001, 0, "First Step", "Aoi Hoshino", "BundleObjects/Character/ThumbnailSmall/p_card_1001.png"},
      {1006, 1, "Star Watcher", "Sora Kazami", "BundleObjects/Character/ThumbnailSmall/p_card_1006_evolved.png"},
      {1012, 0, "Winter Gala", "Rin Takamiya", "BundleObjects/Character/ThumbnailSmall/p_card_1012.png"},
  };
  for (const Case& c : cases) {
    // The labels finish at once, but the delivery also waits for the icon, so the count may not
    // move before the source answers.
    const int before = completions;
    const auto card = Card(c.id, c.evolveCount);
    ASSERT_TRUE(card) << c.id;
    Send(card);
    EXPECT_EQ(completions, before) << "waits for the picture";
    EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "hidden until its picture arrives";
    ASSERT_EQ(source->requests.back().path, c.path);
    source->AnswerAll();
    EXPECT_EQ(completions, before + 1) << c.id;
    EXPECT_EQ(TextOf(name), c.name);
    EXPECT_EQ(TextOf(character), c.character);
    EXPECT_EQ(TextOf(typeName), CardTypeExtensions::GetName(card->CardType()));
    EXPECT_EQ(TextOf(level), std::to_string(card->Level()));
    ASSERT_NE(SpriteOf(icon), nullptr);
    // The scripted source names a sprite after the requested path, which lets a test tell whose
    // picture arrived.
    EXPECT_EQ(SpriteOf(icon)->name(), c.path);
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
  }
  // No card: the empty state, at once.
  Send(nullptr);
  // Three cards and this empty delivery make 4, the last without an answer from the source.
  EXPECT_EQ(completions, 4);
  EXPECT_EQ(TextOf(name), "");
  EXPECT_EQ(TextOf(level), "0");
  EXPECT_FALSE(icon->sceneObject()->activeSelf()) << "no empty icon set";
}

TEST_F(NodesTest, SharedLoaderHandsACachedPictureOutAtOnce) {
  auto* first = Child<CardIcon>("A");
  Send(Card(1001));
  source->AnswerAll();
  auto* second = Child<CardIcon>("B");
  // The second icon was added after the first broadcast, so the list of receivers has to be
  // rebuilt for it to get the card.
  node->RefreshReceiverList();
  Send(Card(1001));
  EXPECT_EQ(completions, 2) << "both from the cache, synchronously";
  // Only the very first delivery asked the source; the second served two icons without another
  // request.
  EXPECT_EQ(source->requests.size(), 1u);
  EXPECT_EQ(SpriteOf(first), SpriteOf(second));
  // Once every user is gone the cache is emptied.
  Engine::Object::DestroyImmediate(root);
  // Destroying the root destroyed both icons, and with them both users of the loader.
  EXPECT_EQ(CachableSpriteLoader::Get("CardIcon").Users(), 0);
  EXPECT_FALSE(CachableSpriteLoader::Get("CardIcon").IsCached("1001:0"));
}

TEST_F(NodesTest, FailedAndRefusedLoadsStillCallBackOnce) {
  auto* icon = Child<CardIcon>("Picture");
  Send(Card(1002));
  // Answers the open request without a sprite: the icon stays hidden, yet the delivery completes.
  source->AnswerAll(false);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  // An illustration id that would leave the asset root is never asked for.
  ASSERT_TRUE(MstTesting::WriteAndLoad<CardMstTable>(
      "id,master_character_id,name,type,rarity,illust_id,evolve_illust_id,master_card_level_id\n"
      "77,101,Bad,SMILE,R,../../secret,x,1\n"));
  // Read after the request for card 1002, so only card 77 could raise the number.
  const std::size_t asked = source->requests.size();
  Send(Card(77));
  // Completed within Send, as the source is not asked and nothing is left to wait for.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(source->requests.size(), asked);
}

// Once the service has ended a card picture that does not come is an error, not an empty
// picture: neither form calls back, and each reports it.
TEST_F(NodesTest, AfterTheServiceEndedAMissingCardPictureIsAnError) {
  // Without this source IsGameClosed would be false, and the failed loads would complete as in the
  // test above.
  NodeStatePort::SetIsGameClosedSource([] { return true; });
  Child<CardIcon>("Picture");
  Child<SubDeckCardIcon>("SubDeck");
  Send(Card(1002));
  // The two icons load different forms of the picture, so there are two requests and, after both
  // fail, two errors. The delivery stays open because neither icon finishes.
  ASSERT_EQ(source->requests.size(), 2u);
  source->AnswerAll(false);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 2u);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().message, std::string(kGameClosedError));
}

TEST_F(NodesTest, DestroyedNodeIsNotCalledBack) {
  Child<CardIcon>("Picture");
  Send(Card(1001));
  // Child 0 is the icon's object, destroyed while its load is still open. The late answer has no
  // living owner to call, so the delivery never completes.
  Engine::Object::DestroyImmediate(root->transform()->GetChild(0)->sceneObject());
  source->AnswerAll();
  EXPECT_EQ(completions, 0);
}

TEST_F(NodesTest, SubDeckIconKeepsTheLatestCard) {
  auto* icon = Child<SubDeckCardIcon>("Picture");
  Send(Card(1001));
  Send(Card(1002));
  // Requests are numbered in the order they were made: 1 belongs to card 1002 and 0 to card 1001.
  source->Answer(1);
  source->Answer(0);  // the older picture arrives last
  // The dropped picture still completes its delivery, so both count although only one is shown.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(SpriteOf(icon)->name(), "BundleObjects/Character/Thumbnail/t_card_1002.png");
}

// A cell bound to card A and then to B (or to no card) while A's picture is still loading
// keeps B's picture (or its empty state) whichever load answers last; every delivery calls
// back once.
TEST_F(NodesTest, PictureNodesKeepTheLatestDeliveryWhenLoadsAnswerOutOfOrder) {
  struct Case {
    const char* label;
    // A factory instead of a node, because the loop replaces the root for each case and Child must
    // attach the node to the new one.
    std::function<ImageNodeBase*()> make;
  };
  auto icon = [this](CardIcon::Type type) {
    // The type is captured by value: the maker runs in the loop, long after the call that received
    // the type has returned.
    return [this, type] {
      auto* made = Child<CardIcon>("Icon");
      made->SetType(type);
      return made;
    };
  };
  const Case cases[] = {
      {"icon_small", icon(CardIcon::Type::ThumbnailSmall)},
      {"icon_thumbnail", icon(CardIcon::Type::Thumbnail)},
      {"icon_card", icon(CardIcon::Type::Card)},
      {"icon_memoria", icon(CardIcon::Type::MemoriaSprite)},
      {"visual", [this] { return Child<CardVisual>("Visual"); }},
      {"type_back", [this] { return Child<CardIconTypeBack>("Back"); }},
      {"type_back_card",
       [this] {
         auto* back = Child<CardIconTypeBack>("Back");
         back->SetType(CardIconTypeBack::Type::Card);
         return back;
       }},
      {"name_image", [this] { return Child<CardNameImage>("NameImage"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new source makes the request indices start at 0 again, which the answers by index below
    // rely on.
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
    root = SceneObject::CreateUI("Icon");
    node = root->AddComponent<CardDataNode>();
    completions = 0;
    ImageNodeBase* picture = c.make();
    // A then B; B answers first, A last.
    Send(Card(1001));
    Send(Card(1002));
    ASSERT_EQ(source->requests.size(), 2u);
    // With equal paths the check of the sprite name could not tell the two pictures apart.
    ASSERT_NE(source->requests[0].path, source->requests[1].path);
    source->Answer(1);
    source->Answer(0);
    EXPECT_EQ(completions, 2);
    ASSERT_NE(SpriteOf(picture), nullptr);
    EXPECT_EQ(SpriteOf(picture)->name(), source->requests[1].path);
    EXPECT_TRUE(picture->sceneObject()->activeSelf());
    // A again, then no card before A answers: the cell stays empty.
    Send(Card(1003));
    Send(nullptr);
    // Sending no card starts no load, so the last request is still that of card 1003.
    source->Answer(source->requests.size() - 1);
    EXPECT_EQ(completions, 4);
    // The kinds of node may empty themselves differently, by hiding or by clearing the sprite.
    // Only a visible node that carries exactly the late picture counts as a failure.
    const bool shows = picture->sceneObject()->activeSelf() && SpriteOf(picture) != nullptr &&
                       SpriteOf(picture)->name() == source->requests.back().path;
    EXPECT_FALSE(shows) << "the emptied cell shows the late picture";
    // Released while loading: the late picture is dropped too.
    Send(Card(1004));
    picture->ReleaseResource();
    source->Answer(source->requests.size() - 1);
    // Two answered cards, the dropped third, the empty delivery and this released one make 5.
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(SpriteOf(picture), nullptr);
    // With its nodes gone, a shared loader loses its last user and its cache. Otherwise the next
    // case could get card 1001 from the cache and miss one of its two expected requests.
    Engine::Object::DestroyImmediate(root);
  }
}

// The shared loader a card picture uses is given back when the node is destroyed, when its
// resources are released and when its form changes; the last user empties the loader's cache.
TEST_F(NodesTest, CardIconGivesBackTheSharedLoaderOfItsForm) {
  struct Case {
    const char* label;
    CardIcon::Type type;
    // The name under which CachableSpriteLoader::Get finds the shared loader of that form.
    const char* kind;
    // The step by which the icon stops using that loader; the checks are the same for all of them.
    std::function<void(CardIcon*)> leave;
  };
  const Case cases[] = {
      {"small_destroyed", CardIcon::Type::ThumbnailSmall, "CardIcon",
       [](CardIcon* icon) { Engine::Object::DestroyImmediate(icon->sceneObject()); }},
      {"thumbnail_destroyed", CardIcon::Type::Thumbnail, "SubDeckCardIcon",
       [](CardIcon* icon) { Engine::Object::DestroyImmediate(icon->sceneObject()); }},
      {"thumbnail_released", CardIcon::Type::Thumbnail, "SubDeckCardIcon", [](CardIcon* icon) { icon->ReleaseResource(); }},
      {"thumbnail_to_small", CardIcon::Type::Thumbnail, "SubDeckCardIcon",
       [](CardIcon* icon) {
         icon->SetType(CardIcon::Type::ThumbnailSmall);
         // Delivered straight to the icon, without the data node and without a completion. Its own
         // load may still be open after the checks, hence the second AnswerAll at the end of the
         // loop.
         icon->OnReceive(MstPtr<CardMst>(CardMstTable::Get(1002)), nullptr);
       }},
      {"small_to_card", CardIcon::Type::ThumbnailSmall, "CardIcon",
       [](CardIcon* icon) {
         icon->SetType(CardIcon::Type::Card);
         icon->OnReceive(MstPtr<CardMst>(CardMstTable::Get(1002)), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto* icon = Child<CardIcon>("Icon");
    const Engine::Ref<CardIcon> alive(icon);  // the leave step may destroy it
    icon->SetType(c.type);
    node->RefreshReceiverList();
    Send(Card(1001));
    source->AnswerAll();
    CachableSpriteLoader& loader = CachableSpriteLoader::Get(c.kind);
    // Counts the users of this one kind, so an icon left over from an earlier case would spoil it.
    ASSERT_EQ(loader.Users(), 1);
    ASSERT_TRUE(loader.IsCached("1001:0"));
    c.leave(icon);
    EXPECT_EQ(loader.Users(), 0);
    EXPECT_FALSE(loader.IsCached("1001:0")) << "the cache and its bundle holds are let go";
    source->AnswerAll();
    // A Ref reads as empty once its object is destroyed, so an icon that the leave step already
    // removed is not destroyed twice. The remaining ones must go, since all cases share one root
    // and the next Send would reach them too.
    if (alive) Engine::Object::DestroyImmediate(alive->sceneObject());
    node->RefreshReceiverList();
  }
}

TEST_F(NodesTest, TypeBackFollowsSizeTypeAndRarity) {
  auto* back = Child<CardIconTypeBack>("Back");
  Send(Card(1006, 1));  // SR, COOL, evolved; the default size is the small thumbnail
  // Reads as {0}_bg_{1}_0{2}: p for the small size, 3 for COOL and 1 for evolved give p_bg_3_01.
  EXPECT_EQ(source->requests.back().path, "BundleObjects/CardBg/p_bg_3_01.png");
  source->AnswerAll();
  EXPECT_TRUE(back->sceneObject()->activeSelf());
  Send(Card(1012));  // UR: no type back
  EXPECT_FALSE(back->sceneObject()->activeSelf());
  // Two completions but a single request: the UR card finished without a load.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(source->requests.size(), 1u);
}

TEST_F(NodesTest, RarityStarsShowOnePerRarityStep) {
  auto* stars = Child<RarityStarIcon>("Stars");
  std::vector<Engine::Ref<SceneObject>> list;
  // Five stars, more than any card below lights, so the surplus ones must be switched off.
  for (int i = 0; i < 5; ++i) {
    SceneObject* star = SceneObject::CreateUI("Star");
    star->transform()->SetParent(stars->transform());
    list.emplace_back(star);
  }
  stars->SetStarList(list);
  for (const auto& [id, lit] : {std::pair{1001u, 1}, std::pair{1002u, 2}, std::pair{1012u, 3}}) {
    Send(Card(id));
    // Star i is lit exactly when i is below the count: for card 1002 stars 0 and 1 are on, 2 to 4
    // off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i]->activeSelf(), i < lit) << id << " star " << i;
  }
}

TEST_F(NodesTest, GrowthNodesOfACard) {
  auto* gauge = Child<CardExpGauge>("Gauge");
  auto* value = Child<CardExpToNextLevelValue>("Value");
  auto* label = Child<CardExpToNextLevelLabel>("Label");
  const auto fresh = Card(1001);
  Send(fresh);
  // Compared with the card's own values, so the test does not depend on the numbers in the
  // experience table.
  EXPECT_FLOAT_EQ(gauge->Image()->fillAmount(), fresh->LocalExpRate());
  EXPECT_EQ(TextOf(value), std::to_string(fresh->ExpToNextLevel()));
  EXPECT_TRUE(label->sceneObject()->activeSelf());
  // Level 30 is meant to be this card's highest; the ASSERT below makes sure, because the
  // following checks rest on it.
  const auto max = DataRef<CardData>(CardData::CreateSampleCardWithLevel(1001, 30, 0, false, 1));
  ASSERT_TRUE(max && max->IsMaxLevel());
  Send(max);
  EXPECT_FLOAT_EQ(gauge->Image()->fillAmount(), 1.0f);
  EXPECT_EQ(TextOf(value), "MAX");
  EXPECT_FALSE(label->sceneObject()->activeSelf());
  // The card at the top level has already hidden the label. Showing it again first proves that the
  // empty delivery hides it by itself.
  Send(fresh);
  ASSERT_TRUE(label->sceneObject()->activeSelf());
  Send(nullptr);
  EXPECT_FLOAT_EQ(gauge->Image()->fillAmount(), 0.0f);
  EXPECT_EQ(TextOf(value), "");
  EXPECT_FALSE(label->sceneObject()->activeSelf()) << "hidden without a card";
}

TEST_F(NodesTest, RewardNodesOfAStamp) {
  SceneObject* top = SceneObject::CreateUI("Reward");
  auto* rewards = top->AddComponent<RewardDataNode>();
  // The argument only carries a type: callers pass a typed null pointer, T is taken from it, and
  // it is never dereferenced.
  auto make = [&](auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    SceneObject* o = SceneObject::CreateUI("R");
    o->transform()->SetParent(top->transform());
    o->AddComponent<Engine::Text>();
    return o->AddComponent<T>();
  };
  auto* has = make(static_cast<RewardHasAmount*>(nullptr));
  auto* get = make(static_cast<RewardGetAmount*>(nullptr));
  auto* amount = make(static_cast<RewardAmount*>(nullptr));
  // A stamp with value 3 and amount 5 gives three different labels: 1 for the owned amount, no
  // text for the gain, and the 5 itself. The 30 gems below show their number both as the owned
  // amount and in the gain text.
  rewards->Broadcast(std::make_shared<const RewardData>(REWARD_TYPE::STAMP, 3, 5, 0, GIVE_TYPE::DIRECT), nullptr);
  EXPECT_EQ(TextOf(has), "1");
  EXPECT_EQ(TextOf(get), "");
  EXPECT_EQ(TextOf(amount), "5");
  rewards->Broadcast(std::make_shared<const RewardData>(REWARD_TYPE::GEM, 0, 30, 0, GIVE_TYPE::DIRECT), nullptr);
  EXPECT_EQ(TextOf(has), "30");
  EXPECT_EQ(TextOf(get), "30個獲得");
}

// Preset foregrounds and backgrounds and chat chapters show their fixed icons, chat stamps the
// stamp of their row's file; a stamp without a row gives no picture at once.
TEST_F(NodesTest, RewardIconsOfPresetsAndChat) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ChatStampMstTable>(::Testing::ReadContentTable("chat_stamp")));
  struct Case {
    REWARD_TYPE type;
    std::uint32_t value;
    const char* path;  // none: answered at once without a load
  };
  // Stamp 999 has no row. It comes right after stamp 4, whose picture was shown, so the icon has
  // to hide itself and cannot pass by having been hidden before.
  const Case cases[] = {
      {REWARD_TYPE::PRESET_FOREGROUND, 1, "BundleObjects/HomePreset/SmallIcon/icon_common_effect.png"},
      {REWARD_TYPE::PRESET_BACKGROUND, 2, "BundleObjects/HomePreset/SmallIcon/icon_common_background.png"},
      {REWARD_TYPE::CHAT_CHAPTER, 1, "BundleObjects/Chat/SmallIcon/icon_common_chat.png"},
      {REWARD_TYPE::CHAT_STAMP, 4, "BundleObjects/Chat/Stamp/stamp_004.png"},
      {REWARD_TYPE::CHAT_STAMP, 999, nullptr},
      {REWARD_TYPE::CHAT_ROOM, 1, nullptr},
  };
  SceneObject* top = SceneObject::CreateUI("Reward");
  auto* rewards = top->AddComponent<RewardDataNode>();
  // Built by hand, because Child would hang the icon below the card node, where the reward
  // broadcast does not arrive.
  SceneObject* o = SceneObject::CreateUI("Icon");
  o->transform()->SetParent(top->transform());
  o->AddComponent<Engine::Image>();
  auto* icon = o->AddComponent<RewardIcon>();
  int done = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The source collects the requests of the whole loop, so each case compares against the number
    // before its own broadcast.
    const std::size_t asked = source->requests.size();
    rewards->Broadcast(std::make_shared<const RewardData>(c.type, c.value, 1, 0, GIVE_TYPE::DIRECT), [&done] { ++done; });
    if (c.path == nullptr) {
      EXPECT_EQ(source->requests.size(), asked);
      EXPECT_FALSE(icon->sceneObject()->activeSelf());
    } else {
      ASSERT_EQ(source->requests.size(), asked + 1);
      EXPECT_EQ(source->requests.back().path, c.path);
      source->AnswerAll();
      ASSERT_NE(SpriteOf(icon), nullptr);
      EXPECT_EQ(SpriteOf(icon)->name(), c.path);
    }
  }
  // Each case completes once, whether it loaded a picture or not.
  EXPECT_EQ(done, static_cast<int>(std::size(cases)));
}

TEST_F(NodesTest, IconNodeHidesWithoutSpriteAndTextNodePrefersTheLabel) {
  auto* icon = Child<CardVisual>("Visual");
  icon->SetIconSprite(nullptr);
  EXPECT_FALSE(icon->sceneObject()->activeSelf());
  icon->SetIconSprite(::Testing::ScriptedSpriteSource::MakeSprite("x"));
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  SceneObject* plain = SceneObject::CreateUI("Plain");
  Utils::ImageSetter::SetFillAmount(plain, 0.5f);  // no image: nothing happens
  // There is no label on the object yet, and the next call has no object at all; both must simply
  // return.
  Utils::TextSetter::SetText(plain, "x");
  Utils::TextSetter::SetText(nullptr, 5LL);
  auto* text = plain->AddComponent<Engine::Text>();
  // The label added one line earlier is found because TextSetter looks it up on every call and
  // keeps nothing.
  Utils::TextSetter::SetText(plain, 42LL);
  EXPECT_EQ(text->text(), "42");
}

TEST_F(NodesTest, SpriteRendererNodeSetsTheRenderersSpriteUntilReleased) {
  SceneObject* world = SceneObject::Create("World");
  auto* renderer = world->AddComponent<Engine::SpriteRenderer>();
  // The node is given no renderer; its first SetSprite finds the one on the same object and keeps
  // it, which is the reference that ReleaseResource then clears.
  auto* sprite = world->AddComponent<SpriteRendererNode>();
  Engine::Sprite* picture = ::Testing::ScriptedSpriteSource::MakeSprite("stage");
  sprite->SetSprite(picture);
  EXPECT_EQ(renderer->sprite(), picture);
  sprite->ReleaseResource();
  EXPECT_EQ(renderer->sprite(), nullptr);
  sprite->SetSprite(picture);
  // Destroys the node alone, not its object, so the renderer survives to show that OnDestroy
  // cleared its sprite.
  Engine::Object::DestroyImmediate(sprite);
  EXPECT_EQ(renderer->sprite(), nullptr);
  EXPECT_EQ(world->GetComponent<SpriteRendererNode>(), nullptr);

  SceneObject* raw = SceneObject::CreateUI("Raw");
  auto* rawImage = raw->AddComponent<Engine::RawImage>();
  auto* rawNode = raw->AddComponent<RawImageNodeBase>();
  rawNode->SetSprite(picture);
  // A raw image holds no sprite, so the textures are compared.
  EXPECT_EQ(rawImage->texture(), picture->texture());
  rawNode->SetSprite(nullptr);  // none keeps the texture shown before
  EXPECT_EQ(rawImage->texture(), picture->texture());
  rawNode->ReleaseResource();
  EXPECT_EQ(rawImage->texture(), nullptr);
}

}  // namespace
}  // namespace Tarsk::DataNode

namespace Tarsk::DataNode {
namespace {

// A receiver that records what it is sent and completes immediately, so a test sees both the data
// and whether it arrived at all.
template <class T>
class Probe final : public Fenlow::FenlowBehaviour, public Fenlow::IDataReceiverNode<T> {
 public:
  void OnReceive(const T& data, System::Action<> onComplete) override {
    received.push_back(data);
    // The sender waits for this call; without it the delivery would stay open and the count below
    // at 0.
    onComplete.Call();
  }
  std::vector<T> received;
};

TEST_F(NodesTest, ConvertersFeedOnlyTheirOwnObject) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(::Testing::ReadContentTable("item")));
  SceneObject* top = SceneObject::CreateUI("Items");
  auto* items = top->AddComponent<ItemDataNode>();
  SceneObject* converterObject = SceneObject::CreateUI("Converter");
  converterObject->transform()->SetParent(top->transform());
  converterObject->AddComponent<RewardConverter>();
  // This probe and the one on the child take the same type, so they differ only in their place.
  // The item goes from the ItemDataNode to the converter, and from there as a reward to the probe
  // beside it.
  auto* own = converterObject->AddComponent<Probe<DataRef<RewardData>>>();
  SceneObject* below = SceneObject::CreateUI("Below");
  below->transform()->SetParent(converterObject->transform());
  auto* child = below->AddComponent<Probe<DataRef<RewardData>>>();
  int done = 0;
  auto item = std::make_shared<const ItemData>(ItemData::CreateEmptyData(2));
  items->Broadcast(item, [&done] { ++done; });
  EXPECT_EQ(done, 1);
  ASSERT_EQ(own->received.size(), 1u);
  EXPECT_EQ(own->received[0]->RewardType, REWARD_TYPE::ITEM);
  // The item id becomes the value of the reward: item 2 arrives as kind ITEM with value 2.
  EXPECT_EQ(own->received[0]->RewardValue, 2u);
  EXPECT_TRUE(child->received.empty()) << "children are not searched";
  // Without a receiver the converter completes at once.
  auto* lonely = SceneObject::CreateUI("Lonely")->AddComponent<PointTypeConverter>();
  lonely->Send(POINT_TYPE::COIN, [&done] { ++done; });
  // The counter runs on from the broadcast above, so 2 means one completion here.
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Tarsk::DataNode

#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/nodes/CardMemoria.h"

namespace Tarsk::DataNode {
namespace {

// Adds a CardMemoria node to the card fixture, with its own rows and a template source in memory.
class CardMemoriaTest : public NodesTest {
 protected:
  void SetUp() override {
    NodesTest::SetUp();
    // The tests use these cards evolved, so the evolved illustration ids name the templates: card
    // 90 asks for h_m_90_ev.
    ASSERT_TRUE(MstTesting::WriteAndLoad<CardMstTable>(
        "id,master_character_id,name,type,rarity,illust_id,evolve_illust_id,master_card_level_id,album_unit_m_id\n"
        "90,101,Moving A,SMILE,UR,m_90,m_90_ev,3,0\n"
        "91,102,Moving B,PURE,UR,m_91,m_91_ev,3,0\n"
        "92,103,Still,COOL,UR,s_92,s_92_ev,3,5\n"));
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      // Only the evolved card 91 lacks a template; any other path gets the same one below.
      if (path == "BundleObjects/Character/Memoria/h_m_91_ev") return std::nullopt;  // missing
      // A body sprite, a blur particle layer the card hides, a mask and a sorting group.
      const std::string json = R"({"name":"Memoria","components":[{"type":"Lumeva.MemoriaUI",
        "m_spriteRenderers":["Body"],"m_particleSystemRenderers":["Bg_Blur"],"m_spriteMasks":["Mask"],
        "m_sortingGroups":["Group"],"m_hideObjects":["Bg_Blur"]}],
        "children":[{"name":"Body","components":[{"type":"SpriteRenderer","m_SortingOrder":2}]},
                    {"name":"Bg_Blur","components":[{"type":"ParticleSystemRenderer","m_SortingOrder":1}]},
                    {"name":"Mask","components":[{"type":"SpriteMask","m_FrontSortingOrder":3,"m_BackSortingOrder":-1}]},
                    {"name":"Group","components":[{"type":"SortingGroup","m_SortingOrder":0}]}]})";
      return std::vector<std::uint8_t>(json.begin(), json.end());
    });
    // The parent of the instances is a sibling of the node, not the node itself, so hiding it
    // leaves the node active and able to receive the next card.
    memoriaRoot = SceneObject::CreateUI("Root");
    memoriaRoot->transform()->SetParent(root->transform());
    memoria = Child<CardMemoria>("Memoria");
    memoria->SetMemoriaRoot(memoriaRoot);
    // Kept as a list, so a test can check the number and the order of the reports as well as the
    // last one.
    memoria->setOnLoaded([this](bool shown) { reports.push_back(shown); });
  }
  SceneObject* memoriaRoot = nullptr;
  CardMemoria* memoria = nullptr;
  std::vector<bool> reports;
};

TEST_F(CardMemoriaTest, OneInstancePerAnimatedCard) {
  const auto moving = Card(90, 1);
  // The test is about animated cards, so it stops here if the row does not make one.
  ASSERT_TRUE(moving && moving->IsAnimationCard());
  Send(moving);
  Send(moving);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(reports, (std::vector<bool>{true, true}));
  // The second delivery of the same card reports and completes again but reuses the instance.
  EXPECT_EQ(memoriaRoot->transform()->childCount(), 1);
  EXPECT_TRUE(memoriaRoot->activeSelf());
  // A still card hides the root; the animated one shown before reports at once, still hidden.
  Send(Card(92, 1));
  EXPECT_FALSE(memoriaRoot->activeSelf());
  Send(moving);
  EXPECT_EQ(reports.back(), true);
  EXPECT_FALSE(memoriaRoot->activeSelf());
  EXPECT_EQ(completions, 4);
}

// The node's sorting order is added to every drawing order the template lists, once per
// instance; with order 0 the template's own orders stay. The marked objects are hidden.
TEST_F(CardMemoriaTest, SortingOrderIsAddedToTheTemplatesRenderersMasksAndGroups) {
  struct Orders {
    int body, particles, maskFront, maskBack, group;
  };
  struct Case {
    int sortingOrder;
    Orders expected;
  };
  // Order 10 on the template's 2, 1, 3, -1 and 0 gives 12, 11, 13, 9 and 10; the back of the mask
  // shows that negative orders are shifted too.
  for (const Case& c : {Case{10, {12, 11, 13, 9, 10}}, Case{0, {2, 1, 3, -1, 0}}}) {
    SCOPED_TRACE(c.sortingOrder);
    // Set before the card is sent, because the order is applied when the instance is made. Without
    // the disabling below, the second case would keep the instance made with order 10.
    memoria->SetSortingOrder(c.sortingOrder);
    memoria->setEnabled(false);  // forget the instance shown before
    memoria->setEnabled(true);
    Send(Card(90, 1));
    // The earlier instance goes away only when frames run; before that the root could hold two
    // children, and child 0 could be the old one.
    Frames();
    ASSERT_EQ(memoriaRoot->transform()->childCount(), 1);
    SceneObject* instance = memoriaRoot->transform()->GetChild(0)->sceneObject();
    auto* ui = instance->GetComponent<Lumeva::MemoriaUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->SortingOrder(), c.sortingOrder);
    auto part = [instance](const char* name) { return instance->transform()->Find(name)->sceneObject(); };
    EXPECT_EQ(part("Body")->GetComponent<Engine::SpriteRenderer>()->sortingOrder(), c.expected.body);
    // The layer is hidden, yet its order is shifted like the others.
    EXPECT_EQ(part("Bg_Blur")->GetComponent<Engine::ParticleSystemRenderer>()->sortingOrder(), c.expected.particles);
    EXPECT_EQ(part("Mask")->GetComponent<Engine::SpriteMask>()->frontSortingOrder(), c.expected.maskFront);
    EXPECT_EQ(part("Mask")->GetComponent<Engine::SpriteMask>()->backSortingOrder(), c.expected.maskBack);
    EXPECT_EQ(part("Group")->GetComponent<Engine::SortingGroup>()->sortingOrder(), c.expected.group);
    EXPECT_FALSE(part("Bg_Blur")->activeSelf());
    EXPECT_TRUE(part("Body")->activeSelf());
  }
}

TEST_F(NodesTest, MemoriaUiSetComponentGathersTheListsAndTheMarkedParticleLayers) {
  auto* top = SceneObject::Create("Memoria");
  auto child = [top](const char* name) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetParent(top->transform());
    return o;
  };
  child("Body")->AddComponent<Engine::SpriteRenderer>()->setSortingOrder(5);
  child("Eff_Exclude")->AddComponent<Engine::ParticleSystemRenderer>();
  SceneObject* sparkle = child("Sparkle");
  sparkle->AddComponent<Engine::ParticleSystemRenderer>();
  sparkle->SetActive(false);  // inactive children count too
  child("Mask")->AddComponent<Engine::SpriteMask>();
  auto* ui = top->AddComponent<Lumeva::MemoriaUI>();
  // Fills the lists from the children, as no template supplies them here. It must come before
  // SetupCard and SetHideObject, which work on those lists.
  ui->SetComponent();
  // Must be set before SetupCard, which adds it to the orders: the body goes from 5 to 8, while
  // the sparkle and the mask, given no order of their own, end at 3.
  ui->setSortingOrder(3);
  ui->SetupCard();
  EXPECT_EQ(top->transform()->Find("Body")->sceneObject()->GetComponent<Engine::SpriteRenderer>()->sortingOrder(), 8);
  EXPECT_EQ(sparkle->GetComponent<Engine::ParticleSystemRenderer>()->sortingOrder(), 3);
  EXPECT_EQ(top->transform()->Find("Mask")->sceneObject()->GetComponent<Engine::SpriteMask>()->backSortingOrder(), 3);
  // Hides the layer named Eff_Exclude and leaves the body visible. The sparkle was switched off
  // above, so only its existence is checked.
  ui->SetHideObject();
  EXPECT_FALSE(top->transform()->Find("Eff_Exclude")->sceneObject()->activeSelf());
  EXPECT_TRUE(sparkle->GetComponent<Engine::ParticleSystemRenderer>() != nullptr);
  EXPECT_TRUE(top->transform()->Find("Body")->sceneObject()->activeSelf());
  // This object hangs under no fixture root, so the test removes it itself.
  Engine::Object::DestroyImmediate(top);
}

TEST_F(CardMemoriaTest, MissingTemplateReportsFalseAndDisableForgets) {
  Send(Card(91, 1));
  // A missing template is reported as false and still completes its delivery, so nothing waits for
  // it.
  EXPECT_EQ(reports, (std::vector<bool>{false}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(memoriaRoot->activeSelf());
  Send(Card(90, 1));
  // A Ref instead of a plain pointer, since it can be asked after the destruction whether the
  // object still exists.
  const Engine::Ref<SceneObject> first(memoriaRoot->transform()->GetChild(0)->sceneObject());
  memoria->setEnabled(false);
  memoria->setEnabled(true);
  // With the id forgotten, the next delivery of the same card is no longer taken for the one
  // already shown and builds a new instance.
  EXPECT_EQ(memoria->IllustId(), "");
  Send(Card(90, 1));
  EXPECT_EQ(reports.back(), true);
  EXPECT_EQ(completions, 3);
  // Lets the pending destruction happen before the old instance and the number of children are
  // checked.
  Frames();
  EXPECT_FALSE(first) << "the earlier instance is destroyed";
  ASSERT_EQ(memoriaRoot->transform()->childCount(), 1) << "and made anew";
  EXPECT_NE(memoriaRoot->transform()->GetChild(0)->sceneObject(), nullptr);
}

}  // namespace
}  // namespace Tarsk::DataNode
