/*
 * Checks that the icon views call back once for each load, whatever happens to the picture, and
 * that names, stars and labels follow from the card or reward row. IconsTest gives its tests the
 * sample cards and a scripted sprite source; RewardIconTest adds the item table on top. Tests
 * count callbacks, then answer the source, replace the load or destroy the view, and read the
 * counter again. The tests of the flag presets and of the path names need no scene and compare
 * plain values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/events/testing/UiTestScene.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/icons/CardVisualCore.h"
#include "tarsk/ui/icons/PhotoImageUI.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/CardNodes.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk {
namespace {

using Engine::SceneObject;

// A card icon built in code: the core with its card node and a picture node below.
class IconsTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(::Testing::LoadSampleCards());
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
  }
  static DataRef<CardData> Card(std::uint32_t id, int evolveCount = 0) {
    return DataRef<CardData>(CardData::CreateSampleCard(id, evolveCount, false, 0));
  }
  // Picture sits below Core with both an Image and a DataNode::CardIcon, which gives the card node
  // a receiver that asks for a sprite; the load tests need that request to stay open. The two
  // ForTesting setters make the links that a template would otherwise bind.
  CardIcon* MakeCardIcon() {
    SceneObject* top = SceneObject::CreateUI("CardIcon");
    auto* icon = top->AddComponent<CardIcon>();
    SceneObject* coreObject = SceneObject::CreateUI("Core");
    coreObject->transform()->SetParent(top->transform());
    auto* core = coreObject->AddComponent<CardIconCore>();
    auto* node = coreObject->AddComponent<CardDataNode>();
    SceneObject* picture = SceneObject::CreateUI("Picture");
    picture->transform()->SetParent(coreObject->transform());
    picture->AddComponent<Engine::Image>();
    picture->AddComponent<DataNode::CardIcon>();
    core->SetCardDataNodeForTesting(node);
    icon->SetCoreForTesting(core);
    return icon;
  }
  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
};

TEST(CardIconVisibilityTest, PresetsHoldTheirParts) {
  using V = CardIcon::Visibility;
  struct Case {
    const V* preset;
    std::int32_t flags;
  };
  // The numbers pin the flag sums. All and NoParam differ by 621 - 109 = 512, and since CoreEquals
  // must hold between them while Equals must not, that bit lies outside the core. NoRole equals
  // All because All already leaves the role out.
  for (const Case c : {Case{&V::None, 0}, Case{&V::Default, 5}, Case{&V::All, 621}, Case{&V::NoParam, 109},
                       Case{&V::NoRarityStar, 589}, Case{&V::NoRole, 621}, Case{&V::CharaEpisode, 615},
                       Case{&V::ClassmateCatalog, 36}})
    EXPECT_EQ(c.preset->FlagList(), c.flags);
  EXPECT_TRUE(V::All.CoreEquals(V::NoParam));
  EXPECT_FALSE(V::All.Equals(V::NoParam));
}

TEST_F(IconsTest, CardIconLoadCallsBackOnceWhatever) {
  struct Case {
    const char* what;
    bool answer, found, destroy;
  };
  // The found flag tells the source whether to deliver a sprite. In the third case nothing is
  // answered, so the one call can come only from the destruction.
  for (const Case c : {Case{"loaded", true, true, false}, Case{"missing picture", true, false, false},
                       Case{"destroyed first", false, false, true}}) {
    CardIcon* icon = MakeCardIcon();
    int calls = 0;
    icon->Load(Card(1001), [&calls] { ++calls; });
    EXPECT_EQ(calls, 0) << c.what;
    if (c.destroy) Engine::Object::DestroyImmediate(icon->sceneObject());
    if (c.answer) source->AnswerAll(c.found);
    source->answered = source->requests.size();
    EXPECT_EQ(calls, 1) << c.what;
    if (!c.destroy) Engine::Object::DestroyImmediate(icon->sceneObject());
    EXPECT_EQ(calls, 1) << c.what << ": no second call when destroyed later";
  }
}

TEST_F(IconsTest, CardIconWithoutCoreOrCardCompletesAtOnce) {
  auto* bare = SceneObject::CreateUI("Bare")->AddComponent<CardIcon>();
  int calls = 0;
  // No core was set, so there is nothing to load into and the callback has run by the time Load
  // returns. The second half has a core but no card.
  bare->Load(Card(1001), [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  CardIcon* icon = MakeCardIcon();
  icon->Load(nullptr, [&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
}

class RewardIconTest : public IconsTest {
 protected:
  void SetUp() override {
    IconsTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>(::Testing::ReadContentTable("item")));
  }
  // The body carries both the Image and the RewardIconCore, and the core is told of the image
  // explicitly. No character icon, amount label or button is bound, so only the core's picture is
  // in play.
  RewardIcon* MakeRewardIcon() {
    SceneObject* top = SceneObject::CreateUI("RewardIcon");
    auto* icon = top->AddComponent<RewardIcon>();
    SceneObject* body = SceneObject::CreateUI("Body");
    body->transform()->SetParent(top->transform());
    body->AddComponent<Engine::Image>();
    auto* core = body->AddComponent<RewardIconCore>();
    core->SetBodyImageForTesting(body->GetComponent<Engine::Image>());
    icon->SetCoreForTesting(core);
    return icon;
  }
};

// Every item of the sample has its picture where the item icons load it.
TEST_F(RewardIconTest, EveryShippedItemHasItsPicture) {
  const std::filesystem::path textures = std::filesystem::path(LUMEVA_NODES_ART) / "../../BundleObjects/Item/Textures";
  // An empty table would let the loop below pass without checking anything.
  ASSERT_GT(ItemMstTable::Items().Count(), 0);
  for (const auto& item : ItemMstTable::Items())
    EXPECT_TRUE(std::filesystem::is_regular_file(textures / (item->SpriteName() + ".png"))) << item->Id() << " " << item->SpriteName();
}

TEST_F(RewardIconTest, EveryLoadCallsBackOnce) {
  RewardIcon* icon = MakeRewardIcon();
  int a = 0, b = 0;
  // Nothing is answered between these two loads, so the call that a receives can come only from
  // the second load replacing the first.
  icon->Load(REWARD_TYPE::ITEM, 1, 3, RewardIcon::Visibility::All, [&a] { ++a; });
  icon->Load(REWARD_TYPE::ITEM, 2, 3, RewardIcon::Visibility::All, [&b] { ++b; });
  EXPECT_EQ(a, 1) << "the superseded load ends when the next one starts";
  EXPECT_EQ(b, 0);
  source->AnswerAll(false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1) << "a missing icon still completes";
  // Destroyed before its icon arrives.
  int c = 0;
  icon->Load(REWARD_TYPE::ITEM, 3, 1, [&c] { ++c; });
  Engine::Object::DestroyImmediate(icon->sceneObject());
  source->AnswerAll();
  EXPECT_EQ(c, 1);
  // Nothing to draw with, and a card that does not exist.
  int d = 0;
  SceneObject::CreateUI("Bare")->AddComponent<RewardIcon>()->Load(REWARD_TYPE::GEM, 0, [&d] { ++d; });
  EXPECT_EQ(d, 1);
}

TEST_F(RewardIconTest, CoreSharesOneLoadForTheSameReward) {
  RewardIcon* icon = MakeRewardIcon();
  // The core is loaded directly because RewardIcon::Load ends the earlier load, as the test above
  // shows, whereas the core lets equal requests wait together.
  RewardIconCore* core = icon->Core();
  int calls = 0;
  core->Load(REWARD_TYPE::ITEM, 1, [&calls] { ++calls; });
  core->Load(REWARD_TYPE::ITEM, 1, [&calls] { ++calls; });
  EXPECT_EQ(source->requests.size(), 1u);
  source->AnswerAll();
  EXPECT_EQ(calls, 2);
  core->Load(REWARD_TYPE::ITEM, 1, [&calls] { ++calls; });
  EXPECT_EQ(calls, 3) << "already loaded: at once";
  EXPECT_EQ(source->requests.size(), 1u);
}

TEST(CharacterIconPathTest, NamesFromTheCard) {
  ASSERT_TRUE(::Testing::LoadSampleCards());
  struct Case {
    std::uint32_t id;
    int evolveCount;
    const char* frame;
    const char* background;
    const char* path;
  };
  // The rows cover the branches of the names: a plain card; an evolved one, whose background ends
  // in 2 and whose illustration id is another; and rarity 3, where the background falls back to
  // b_0_0_0 while the frame keeps its type and rarity.
  for (const Case c : {Case{1001, 0, "f_1_1", "b_1_1_1", "BundleObjects/Character/Icon/r_card_1001"},
                       Case{1006, 1, "f_3_2", "b_3_2_2", "BundleObjects/Character/Icon/r_card_1006_evolved"},
                       Case{1012, 1, "f_3_3", "b_0_0_0", "BundleObjects/Character/Icon/r_card_1012_evolved"}}) {
    const auto card = CardData::CreateSampleCard(c.id, c.evolveCount, false, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(Lumeva::UI::CharacterIconPath::FrameImageName(*card), c.frame);
    EXPECT_EQ(Lumeva::UI::CharacterIconPath::BackgroundImageName(*card), c.background);
    EXPECT_EQ(Lumeva::UI::CharacterIconPath::IconImagePath(*card), c.path);
  }
}

TEST_F(IconsTest, CardVisualCoreCallsBackOnce) {
  auto* view = SceneObject::CreateUI("Visual")->AddComponent<CardVisualCore>();
  int calls = 0;
  view->Load(424242u, [&calls] { ++calls; });
  EXPECT_EQ(calls, 1) << "unknown card";
  SceneObject* image = SceneObject::CreateUI("Image");
  image->transform()->SetParent(view->transform());
  view->SetCardImageForTesting(image->AddComponent<Engine::Image>());
  view->Load(1001u, [&calls] { ++calls; });
  EXPECT_EQ(source->requests.back().path, "Tarsk/Textures/Card/card_1001.png");
  // Destroying the view runs OnDestroy, which flushes the pending completion, so the count reaches
  // 2 before the source answers; the late answer must not make it 3.
  Engine::Object::DestroyImmediate(view->sceneObject());
  source->AnswerAll();
  EXPECT_EQ(calls, 2) << "destroyed before the illustration arrived";
}

// The view's labels and five stars as a template lays them out: the character's name, the
// card's name in brackets and one star per rarity step; an unknown card changes none of them.
TEST_F(IconsTest, CardVisualCoreShowsTheNamesAndOneStarPerRarityStep) {
  // The star nodes and the references to them are built side by side so that their order agrees:
  // the first list entry must be Star0, as Load lights the list from the front.
  std::string stars;
  std::string starRefs;
  for (int i = 0; i < 5; ++i) {
    stars += std::string(i ? ", " : "") + R"({"name": "Star)" + std::to_string(i) + R"(", "rect": {}, "components": [{"type": "Image"}]})";
    starRefs += std::string(i ? ", " : "") + "\"Star" + std::to_string(i) + "\"";
  }
  // m_CardImage is not bound, so Load fills the labels and stars and then completes without asking
  // for a sprite.
  const std::string json = R"({"name": "Visual", "rect": {}, "components": [{"type": "Tarsk.CardVisualCore",
      "m_CharacterNameText": "Name", "m_CardTitleText": "Title", "m_RarityStarList": [)" + starRefs + R"(]}],
    "children": [{"name": "Name", "rect": {}, "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
                 {"name": "Title", "rect": {}, "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}, )" + stars + "]}";
  SceneObject* root = Engine::SceneTemplate::Parse(json, "Visual.json")->Instantiate(nullptr);
  auto* view = root->GetComponent<CardVisualCore>();
  ASSERT_NE(view, nullptr);
  auto text = [root](const char* name) { return root->transform()->Find(name)->sceneObject()->GetComponent<TextMeshUI>()->GetText(); };
  // Turns the five stars into a string, such as **... for rarity 2, so a mismatch prints the whole
  // row.
  auto shown = [root] {
    std::string marks;
    for (int i = 0; i < 5; ++i) marks += root->transform()->Find("Star" + std::to_string(i))->sceneObject()->activeSelf() ? '*' : '.';
    return marks;
  };
  struct Case {
    std::uint32_t card;
    const char* stars;
  };
  for (const Case& c : {Case{1001, "*...."}, Case{1002, "**..."}, Case{1012, "***.."}}) {
    int calls = 0;
    view->Load(c.card, [&calls] { ++calls; });
    const auto row = CardMstTable::Get(c.card);
    ASSERT_TRUE(row);
    EXPECT_EQ(text("Name"), CharacterMstTable::Get(row->MasterCharacterId())->Name()) << c.card;
    EXPECT_EQ(text("Title"), "[" + std::string(row->Name()) + "]") << c.card;
    EXPECT_EQ(shown(), c.stars) << c.card;
    EXPECT_EQ(calls, 1) << "no illustration to wait for";
  }
  // The empty action also goes through Call, so a caller that does not wait may pass {}. What
  // stays on the view is card 1012 from the last case.
  view->Load(424242u, {});
  EXPECT_EQ(text("Title"), "[Winter Gala]");
  EXPECT_EQ(shown(), "***..");
}

TEST_F(IconsTest, PhotoShowsTheLatestCardsVisualThroughItsFrame) {
  SceneObject* object = SceneObject::CreateUI("Photo");
  auto* raw = object->AddComponent<Engine::RawImage>();
  auto* frame = object->AddComponent<ClipRawImageUI>();
  frame->SetImageForTesting(raw);
  auto* photo = object->AddComponent<PhotoImageUI>();
  photo->SetUI(nullptr, false);
  EXPECT_TRUE(source->requests.empty()) << "no row, nothing loaded";
  // The frame is not set yet, so this load asks for nothing; that is why three calls with real
  // cards leave only two requests below.
  photo->SetUI(CardMstTable::Get(1001).get(), false);
  photo->SetPhotoForTesting(frame);
  photo->SetUI(CardMstTable::Get(1001).get(), false);
  const auto second = Card(1006);
  ASSERT_TRUE(second);
  photo->SetUI(*second);
  ASSERT_EQ(source->requests.size(), 2u) << "without a frame nothing is loaded";
  EXPECT_EQ(source->requests[0].path, "Tarsk/Textures/Card/card_1001.png");
  // The older request is answered first, so the picture that is no longer wanted arrives while the
  // newer one is still pending.
  source->Answer(0);
  EXPECT_EQ(raw->texture(), nullptr) << "an earlier request's picture is dropped";
  source->Answer(1);
  ASSERT_NE(raw->texture(), nullptr);
  // The 4 x 4 test texture is smaller than the frame's base size: the whole square is cut by
  // the frame's rule.
  const Engine::Rect expected = ClipRawImageUI::CalcUV({1600, 900}, 4, 4);
  EXPECT_FLOAT_EQ(raw->uvRect().x, expected.x);
  EXPECT_FLOAT_EQ(raw->uvRect().width, expected.width);
}

}  // namespace
}  // namespace Tarsk

#include "tarsk/mst/home/testing/RewardRowOf.h"
#include "tarsk/ui/icons/ConsumeIcon.h"

namespace Tarsk {
namespace {

TEST_F(RewardIconTest, ConsumeIconEndsEveryRequestOnce) {
  auto* icon = SceneObject::CreateUI("Consume")->AddComponent<ConsumeIcon>();
  icon->SetIconImage(icon->sceneObject()->AddComponent<Engine::Image>());
  int first = 0, second = 0, third = 0;
  // m_Request goes to 1 here, stays there for the equal second call, and becomes 2 with the third,
  // which ends both waiting callbacks.
  icon->SetIcon(CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 1u, [&first] { ++first; });
  icon->SetIcon(CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 1u, [&second] { ++second; });
  icon->SetIcon(CONSUME_TYPE::ITEM, POINT_TYPE::NONE, 2u, [&third] { ++third; });
  EXPECT_EQ(first + second, 2) << "replaced: its waiting callbacks end";
  ASSERT_EQ(source->requests.size(), 2u);
  // Answering the newer request first lets the older one arrive last; its callback holds 1 against
  // 2 and returns, so the sprite stays that of requests[1].
  source->Answer(1);
  EXPECT_EQ(third, 1);
  source->Answer(0);  // the replaced load arrives late and changes nothing
  EXPECT_EQ(icon->GetComponent<Engine::Image>()->sprite()->name(), source->requests[1].path);
  EXPECT_EQ(first + second + third, 3);
}

// A reward row's icon with its amount: the label reads the prefix and the amount for a
// countable reward, is hidden for another or when not asked for; the icon loads the row.
TEST_F(RewardIconTest, TheRewardRowIconShowsItsAmountOnlyForCountableRewards) {
  using Row = ::Testing::RewardRowOf;
  RewardIcon* icon = MakeRewardIcon();
  SceneObject* label = SceneObject::CreateUI("Amount");
  label->AddComponent<Engine::Text>();
  auto* amount = label->AddComponent<TextMeshUI>();
  auto* prefab = SceneObject::CreateUI("Row")->AddComponent<RewardIconsPrefab>();
  prefab->SetPartsForTesting(icon, amount);
  int done = 0;
  prefab->Setup(Row(REWARD_TYPE::ITEM, 2, 5), true, "x", [&done] { ++done; });
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(amount->GetText(), "x5");
  // Setup hides the icon around its Load and shows it again, so it is already active while the
  // picture is still pending.
  EXPECT_TRUE(icon->sceneObject()->activeSelf());
  ASSERT_EQ(source->requests.size(), 1u);
  source->AnswerAll();
  EXPECT_EQ(done, 1);
  EXPECT_NE(icon->Core()->BodyImage()->sprite(), nullptr) << "the row's item icon";
  // The label is still on from the first call, so this one has to switch it off. The last call
  // starts with it off and asks for a countable item, where showAmountText alone keeps it hidden.
  prefab->Setup(Row(REWARD_TYPE::TITLE, 3, 1), true, "x", nullptr);
  EXPECT_FALSE(label->activeSelf()) << "a title is not counted";
  prefab->Setup(Row(REWARD_TYPE::ITEM, 2, 5), false, "x", nullptr);
  EXPECT_FALSE(label->activeSelf()) << "not asked for";
}

}  // namespace
}  // namespace Tarsk
