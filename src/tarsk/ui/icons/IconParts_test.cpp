// Icon behaviours on icons built from small templates: layer switching, stars, event bonus,
// materials, the character image icon's parts and scale, and the reward icon's card path,
// amount line, duplicate badge and detail button.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Material.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/testing/RewardRowOf.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/icons/CharaImageIcon.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace Tarsk {
namespace {

using Engine::SceneObject;

// Template sources by name. The m_ fields hold paths from the template's root to the node they
// bind. The five stars all carry the name S, so the list addresses them by index, #0 to #4.
// CharaIcon is 128 wide, half of CharaImageIcon::DEFAULT_SIZE, and the scale test relies on that.
// It names neither an atlas nor m_AtlasFolder, so its frame and background get null sprites.
const std::map<std::string, std::string> kTemplates = {
    {"CardIcon", R"({"name":"Icon","rect":{},"components":[{"type":"Tarsk.CardIcon","m_Core":"Core","m_ParamObject":"Param",
       "m_paramWordText":"Param/Word","m_paramText":"Param/Value"}],
     "children":[
      {"name":"Core","rect":{},"components":[{"type":"Tarsk.CardIconCore","m_CardDataNode":"Core","m_TypeBack":"Core/TypeBack",
         "m_BodyImage":"Core/Body","m_GroupIcon":"Core/Group","m_DeckRoleIcon":"Core/Role","m_RarityStar":"Core/Stars",
         "m_RarityStarImageList":["Core/Stars/#0","Core/Stars/#1","Core/Stars/#2","Core/Stars/#3","Core/Stars/#4"],
         "m_PowerUpDataRoot":"Core/PowerUp","m_PowerUpDataText":"Core/PowerUp/Text",
         "m_PowerUpTitles":[{"Key":"STAR","Value":"Core/PowerUp/Star"},{"Key":"MULTI_RANKING","Value":"Core/PowerUp/Ranking"}]},
         {"type":"Tarsk.CardDataNode"}],
       "children":[{"name":"TypeBack","rect":{}},{"name":"Body","rect":{},"components":[{"type":"Image"}]},{"name":"Group","rect":{}},
         {"name":"Role","rect":{}},
         {"name":"Stars","rect":{},"children":[
           {"name":"S","rect":{},"components":[{"type":"Image"}]},{"name":"S","rect":{},"components":[{"type":"Image"}]},
           {"name":"S","rect":{},"components":[{"type":"Image"}]},{"name":"S","rect":{},"components":[{"type":"Image"}]},
           {"name":"S","rect":{},"components":[{"type":"Image"}]}]},
         {"name":"PowerUp","rect":{},"children":[
           {"name":"Text","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},
           {"name":"Star","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},
           {"name":"Ranking","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]}]},
      {"name":"Param","rect":{},"children":[
        {"name":"Word","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},
        {"name":"Value","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]}]})"},
    {"CharaIcon", R"({"name":"Chara","rect":{"sizeDelta":[128,128]},"components":[{"type":"Lumeva.UI.CharaImageIcon",
       "m_Background":"Bg","m_Icon":"Icon","m_Rarity":"Rarity","m_Frame":"Frame","m_LevelBg":"LevelBg","m_Level":"Level",
       "m_NonStretchItemRoot":"Fixed","m_Loading":"Loading"}],
     "children":[{"name":"Bg","rect":{},"components":[{"type":"Image"}]},{"name":"Icon","rect":{},"components":[{"type":"Image"}]},
       {"name":"Rarity","rect":{},"components":[{"type":"Image"}]},{"name":"Frame","rect":{},"components":[{"type":"Image"}]},
       {"name":"LevelBg","rect":{},"components":[{"type":"Image"}]},
       {"name":"Level","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]},
       {"name":"Fixed","rect":{}},{"name":"Loading","rect":{}}]})"},
    {"RewardIcon", R"({"name":"Reward","rect":{"sizeDelta":[200,200]},"components":[{"type":"Tarsk.RewardIcon","m_Core":"Body",
       "m_CharaImageIcon":"Chara","m_AmountRoot":"Amount","m_AmountText":"Amount/Label","m_LoadingMark":"Loading",
       "m_Button":"Button","m_cardExchangeItemRoot":"Badge","m_cardExchangeItemText":"Badge/Label","m_enableShowDetail":true}],
     "children":[{"name":"Body","rect":{},"components":[{"type":"Image"},{"type":"Tarsk.RewardIconCore","m_BodyImage":"Body"}]},
       {"name":"Chara","rect":{"sizeDelta":[200,200]},"components":[{"type":"Lumeva.UI.CharaImageIcon","m_Icon":"Chara/Icon",
         "m_LevelBg":"Chara/LevelBg","m_Loading":"Chara/Loading"}],
        "children":[{"name":"Icon","rect":{},"components":[{"type":"Image"}]},{"name":"LevelBg","rect":{},"components":[{"type":"Image"}]},
          {"name":"Loading","rect":{}}]},
       {"name":"Amount","rect":{},"children":[{"name":"Label","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]},
       {"name":"Loading","rect":{}},
       {"name":"Button","rect":{},"components":[{"type":"Image"},{"type":"Tarsk.ButtonEvent"}]},
       {"name":"Badge","rect":{},"children":[{"name":"Label","rect":{},"components":[{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]}]})"},
};

// Builds icons from kTemplates, with sample card rows, a small text table and a sprite source that
// answers when a test tells it to. A test can thus look at an icon while its picture is still
// pending and again after it has arrived.
class IconPartsTest : public ::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(::Testing::LoadSampleCards());
    // The expected strings come from this table: ×{0} turns an amount of 7 into ×7, and the n tags
    // of Common_NormalColor make visible that a text went through that format. The amount reads x
    // in text_en and × in text_ja, so the expectations also depend on the Japanese column being
    // used.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nCardIcon_LvWord,Lv.,Lv.,1\nCommon_ExpMax,MAX,MAX,1\n"
        "Common_IconAmount,×{0},x{0},1\nCardIcon_BonusParam,+{0}%,+{0}%,1\nCommon_NormalColor,<n>{0}</n>,<n>{0}</n>,1\n"));
    source = std::make_shared<::Testing::ScriptedSpriteSource>();
    SpriteLoader::SetSource(source);
    // A path outside kTemplates yields nullopt, so tests can instantiate only the three templates
    // above.
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      const auto it = kTemplates.find(path);
      if (it == kTemplates.end()) return std::nullopt;
      return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    });
  }
  // T has to sit on the template's root node, where GetComponent is asked for it. The tests use
  // the result without a null check.
  template <class T>
  T* Make(const char* name) {
    return Engine::SceneTemplate::Load(name)->Instantiate(canvas->transform())->GetComponent<T>();
  }
  // Walks down one name at a time from root and returns null as soon as a part has no match. For
  // Param/Word the first round takes characters 0 to 4 and steps to Param; the second starts at 6,
  // finds no further slash and ends on Word.
  static SceneObject* Find(Engine::Component* root, const std::string& path) {
    Engine::Transform* t = root->transform();
    std::size_t start = 0;
    while (start <= path.size()) {
      const std::size_t end = path.find('/', start);
      const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      Engine::Transform* next = nullptr;
      // There is no break, so among children of the same name the last one wins. The stars named S
      // cannot be told apart this way, and the star test goes through GetChild instead.
      for (Engine::Transform* c : t->children())
        if (c->sceneObject()->name() == part) next = c;
      if (next == nullptr) return nullptr;
      t = next;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return t->sceneObject();
  }
  static std::string TextAt(Engine::Component* root, const std::string& path) {
    return Find(root, path)->GetComponent<Engine::Text>()->text();
  }
  std::shared_ptr<::Testing::ScriptedSpriteSource> source;
};

TEST_F(IconPartsTest, CardIconLayersFollowTheVisibility) {
  auto* icon = Make<CardIcon>("CardIcon");
  // NoParam and All differ only in the parameter line; this first load sets the core layers that
  // the later steps compare against.
  icon->Load(DataRef<CardData>(CardData::CreateSampleCard(1001, 0, false, 0)), 12, CardIcon::ParamType::Lv,
             CardIcon::Visibility::NoParam, nullptr);
  EXPECT_FALSE(Find(icon, "Param")->activeSelf());
  EXPECT_TRUE(Find(icon, "Core/Stars")->activeSelf());
  EXPECT_FALSE(Find(icon, "Core/Role")->activeSelf()) << "no preset shows the role";
  // Only the parameter line differs: the core is left as it is.
  Find(icon, "Core/Stars")->SetActive(false);
  icon->SetVisibility(CardIcon::Visibility::All);
  EXPECT_TRUE(Find(icon, "Param")->activeSelf());
  EXPECT_FALSE(Find(icon, "Core/Stars")->activeSelf()) << "equal core flags switch no layer";
  // ClassmateCatalog has other core flags, so the core layers are switched again and the stars
  // hidden by hand above come back.
  icon->SetVisibility(CardIcon::Visibility::ClassmateCatalog);
  EXPECT_FALSE(Find(icon, "Core/TypeBack")->activeSelf());
  EXPECT_TRUE(Find(icon, "Core/Stars")->activeSelf());
}

TEST_F(IconPartsTest, CardIconParameterLine) {
  auto* icon = Make<CardIcon>("CardIcon");
  // Without a card this short overload writes level 0, while the overload taking a visibility
  // leaves the number out.
  icon->Load(nullptr, nullptr);
  EXPECT_EQ(TextAt(icon, "Param/Word"), "Lv.0");
  icon->Load(nullptr, CardIcon::Visibility::All, nullptr);
  EXPECT_EQ(TextAt(icon, "Param/Word"), "Lv.");
  struct Case {
    CardIcon::ParamType type;
    const char* text;
  };
  // Amount runs the text through Common_IconAmount, NumOnly shows it bare, and a type cast from a
  // plain 42 must clear the line instead of keeping the previous 7.
  for (const Case c : {Case{CardIcon::ParamType::Amount, "×7"}, Case{CardIcon::ParamType::NumOnly, "7"},
                       Case{static_cast<CardIcon::ParamType>(42), ""}}) {
    icon->SetParam("7", c.type);
    EXPECT_EQ(TextAt(icon, "Param/Word"), c.text);
  }
}

TEST_F(IconPartsTest, StarsByEvolveCount) {
  auto* icon = Make<CardIcon>("CardIcon");
  // Zero covers the empty row; 2 then expects stars 0 and 1 lit and 2 to 4 dark on the same icon.
  // Lit means that the Image component is enabled, not that the node is active, so activeSelf
  // would be the wrong thing to read.
  for (const int evolved : {0, 2}) {
    icon->Load(DataRef<CardData>(CardData::CreateSampleCard(1006, evolved, false, 0)), nullptr);
    for (int i = 0; i < 5; ++i) {
      auto* star = Find(icon, "Core/Stars")->transform()->GetChild(i)->sceneObject()->GetComponent<Engine::Image>();
      EXPECT_EQ(star->enabled(), i < evolved) << evolved << " star " << i;
    }
  }
}

TEST_F(IconPartsTest, EventBonusBadge) {
  auto* icon = Make<CardIcon>("CardIcon");
  // The bonus counts in hundredths of a percent and the fraction is dropped: 2550 becomes 25, not
  // 25.5 or 26. The event type picks the title node, so STAR shows Star and leaves Ranking hidden.
  icon->SetEventBonus(2550, EVENT_TYPE::STAR, true);
  EXPECT_TRUE(Find(icon, "Core/PowerUp")->activeSelf());
  EXPECT_EQ(TextAt(icon, "Core/PowerUp/Text"), "+25%");
  EXPECT_TRUE(Find(icon, "Core/PowerUp/Star")->activeSelf());
  EXPECT_FALSE(Find(icon, "Core/PowerUp/Ranking")->activeSelf());
  icon->SetEventBonus(2550, EVENT_TYPE::STAR, false);
  EXPECT_EQ(TextAt(icon, "Core/PowerUp/Text"), "<n>+25%</n>");
  icon->SetEventBonus(0, EVENT_TYPE::STAR, true);
  EXPECT_FALSE(Find(icon, "Core/PowerUp")->activeSelf());
}

// The core makes its own copy of the source material and keeps it: a second switch-on has to give
// the same pointer, and switching off leaves the image with no material.
TEST_F(IconPartsTest, CompleteMissionMaterialIsCopiedOnce) {
  auto* icon = Make<CardIcon>("CardIcon");
  auto* core = icon->Core();
  core->SetCompleteMissionMaterialSourceForTesting(Engine::Material::Create("done"));
  icon->SetCoreBodyMaterial(true);
  Engine::Material* copy = core->MaterialInstance();
  ASSERT_NE(copy, nullptr);
  icon->SetCoreBodyMaterial(true);
  EXPECT_EQ(core->MaterialInstance(), copy);
  icon->SetCoreBodyMaterial(false);
  EXPECT_EQ(Find(icon, "Core/Body")->GetComponent<Engine::Image>()->material(), nullptr);
  // A Ref turns false once its object is destroyed, which is how the test sees that the copy goes
  // away with the icon. The raw pointer could not be asked after that.
  const Engine::Ref<Engine::Material> kept(copy);
  Engine::Object::DestroyImmediate(icon->sceneObject());
  Frames();
  EXPECT_FALSE(kept);
}

TEST_F(IconPartsTest, CharaImageIconPartsAfterTheLoadAndScale) {
  auto* chara = Make<Lumeva::UI::CharaImageIcon>("CharaIcon");
  // Set before any load, the choice is held until the picture arrives. IconOnly is 7, that is ICON
  // 1, FRAME 2 and BG 4, so the callback applies it again after switching the parts on.
  chara->SetVisibility(Lumeva::UI::CharaImageIcon::Visibility::IconOnly);
  int calls = 0;
  const auto card = CardData::CreateSampleCardWithLevel(1001, 30, 0, false, 1);
  // The text Lv.MAX below needs a card at its top level, so the test stops here if level 30 is not
  // the top for sample card 1001.
  ASSERT_TRUE(card && card->IsMaxLevel());
  chara->Initialize(*card, [&calls] { ++calls; });
  EXPECT_TRUE(Find(chara, "Loading")->activeSelf());
  EXPECT_EQ(source->requests.back().path, "BundleObjects/Character/Icon/r_card_1001.png");
  source->AnswerAll();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Find(chara, "Loading")->activeSelf());
  EXPECT_TRUE(Find(chara, "Icon")->activeSelf());
  EXPECT_FALSE(Find(chara, "LevelBg")->activeSelf());
  EXPECT_FALSE(Find(chara, "Rarity")->activeSelf());
  EXPECT_EQ(TextAt(chara, "Level"), "Lv.MAX");
  chara->ApplyScale();
  // The icon's rect is 128 wide, and 128 / 256 gives 0.5.
  EXPECT_FLOAT_EQ(Find(chara, "Fixed")->transform()->localScale().x, 0.5f);
  // A cancelled load never calls back.
  chara->Initialize(*card, [&calls] { ++calls; });
  chara->CancelLoad();
  source->AnswerAll();
  EXPECT_EQ(calls, 1);
}

TEST_F(IconPartsTest, RewardIconCardsTitlesAndDetail) {
  auto* icon = Make<RewardIcon>("RewardIcon");
  std::vector<std::tuple<REWARD_TYPE, std::uint32_t, std::int32_t>> opened;
  RewardDetailPort::SetOpener([&opened](REWARD_TYPE t, std::uint32_t v, std::int32_t a) { opened.emplace_back(t, v, a); });
  int calls = 0;
  // A card is drawn by the character image icon and not by the reward core, hence the request
  // under Character/Icon. Its node stays hidden until the picture is in.
  icon->Load(REWARD_TYPE::CARD, 1002, 3, RewardIcon::Visibility::All, [&calls] { ++calls; });
  EXPECT_TRUE(Find(icon, "Amount")->activeSelf()) << "cards are countable";
  EXPECT_EQ(TextAt(icon, "Amount/Label"), "×3");
  EXPECT_EQ(source->requests.back().path, "BundleObjects/Character/Icon/r_card_1002.png");
  EXPECT_FALSE(Find(icon, "Chara")->activeSelf());
  source->AnswerAll();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Find(icon, "Chara")->activeSelf());
  EXPECT_FALSE(Find(icon, "Loading")->activeSelf());
  EXPECT_FALSE(Find(icon, "Chara/LevelBg")->activeSelf()) << "icon only";
  // The detail dialog opens with what the icon shows at the moment of the tap.
  Find(icon, "Button")->GetComponent<ButtonEvent>()->OnLongPress().Call();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_tuple(REWARD_TYPE::CARD, 1002u, 3));
  // A title is not countable.
  icon->Load(REWARD_TYPE::TITLE, 1, 1, RewardIcon::Visibility::All, [&calls] { ++calls; });
  EXPECT_FALSE(Find(icon, "Amount")->activeSelf());
  EXPECT_EQ(calls, 2) << "no title row: nothing to load";
  // The duplicate badge of a card the player does not hold stays hidden.
  icon->SetCardExchangeItem(REWARD_TYPE::CARD, 1002, 2);
  EXPECT_FALSE(Find(icon, "Badge")->activeSelf());
  // The overload with just an amount shows the badge directly, with the number as plain text.
  icon->SetCardExchangeItem(10);
  EXPECT_TRUE(Find(icon, "Badge")->activeSelf());
  EXPECT_EQ(TextAt(icon, "Badge/Label"), "10");
  // A card id without a row completes at once.
  icon->Load(REWARD_TYPE::CARD, 999999, 1, RewardIcon::Visibility::All, [&calls] { ++calls; });
  EXPECT_EQ(calls, 3);
}

// The short loads of a reward row and of a server reward show the default parts (no amount
// line, even for a countable reward) and keep the row's type, value and amount for the detail.
TEST_F(IconPartsTest, RewardIconShortLoadsOfARowAndOfAServerRewardShowTheDefaultParts) {
  auto* icon = Make<RewardIcon>("RewardIcon");
  std::vector<std::tuple<REWARD_TYPE, std::uint32_t, std::int32_t>> opened;
  RewardDetailPort::SetOpener([&opened](REWARD_TYPE t, std::uint32_t v, std::int32_t a) { opened.emplace_back(t, v, a); });
  ButtonEvent* button = Find(icon, "Button")->GetComponent<ButtonEvent>();
  int calls = 0;
  icon->Load(::Testing::RewardRowOf(REWARD_TYPE::CARD, 1002, 4), [&calls] { ++calls; });
  EXPECT_FALSE(Find(icon, "Amount")->activeSelf()) << "default parts";
  // The label is filled in although its root is hidden, so a hidden amount line is not an empty
  // one.
  EXPECT_EQ(TextAt(icon, "Amount/Label"), "×4");
  source->AnswerAll();
  EXPECT_EQ(calls, 1);
  // The first tap has to come before the second load, since the detail takes the values the icon
  // holds at that moment.
  button->SimulateClick();
  ProtocolData::Reward server;
  server.SetType(REWARD_TYPE::CARD);
  server.value = 1003;
  server.amount = 2;
  icon->Load(server, [&calls] { ++calls; });
  EXPECT_FALSE(Find(icon, "Amount")->activeSelf()) << "default parts";
  source->AnswerAll();
  EXPECT_EQ(calls, 2);
  button->SimulateClick();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], std::make_tuple(REWARD_TYPE::CARD, 1002u, 4));
  EXPECT_EQ(opened[1], std::make_tuple(REWARD_TYPE::CARD, 1003u, 2));
}

}  // namespace
}  // namespace Tarsk
