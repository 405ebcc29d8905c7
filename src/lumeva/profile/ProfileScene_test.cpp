// The own profile on the scene stack against the game of the API test peer: a new favourite
// card chosen in the card selection and a rename through the name input reach the server and
// show on the profile; leaving with the comment untouched sends no comment. The top bar opens
// the own high-score rate and the title plate the shown title's detail.
#include "lumeva/profile/ProfileScene.h"

#include <gtest/gtest.h>

#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/friend/GuestSetting.h"
#include "lumeva/profile/testing/ProfilePeerTest.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvUserGetR.h"
#include "tarsk/scene/SceneController.h"

namespace {

using Tarsk::MngUserData;
using Tarsk::SceneController;
using Tarsk::SceneType;

class ProfileSceneTest : public Lumeva::ProfileTesting::ProfilePeerTest {
 protected:
  void SetUp() override {
    ProfilePeerTest::SetUp();
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART});
    for (const char* folder : {"UI/Profile", "UI/Book", "UI/Periphery"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    Tarsk::MngCardData::Init();
    ASSERT_TRUE(PeerUser().has_value());
    ASSERT_FALSE(Tarsk::MngCardData::CardDataList().empty());
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  bool Idle() { return RunUntil([] { return !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0; }); }
};

TEST_F(ProfileSceneTest, AFavouriteCardAndANewNameReachTheServerAndTheProfile) {
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(Idle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  ASSERT_NE(scene->Controller(), nullptr);

  scene->OpenCardSelect();
  ASSERT_NE(scene->CardSelect(), nullptr);
  const auto& shown = scene->CardSelect()->Shown();
  ASSERT_GT(shown.size(), 2u);
  const std::uint32_t chosen = shown[2]->CardId();
  ASSERT_NE(chosen, MngUserData::FavoriteMasterCardId());
  scene->CardSelect()->Choose(2);
  ASSERT_TRUE(RunUntil([&] { return MngUserData::FavoriteMasterCardId() == chosen; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(PeerUser()->favorite_master_card_id, chosen);

  scene->OpenNameInput();
  auto* dialog = scene->NameInput();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened() && !dialog->IsBusy(); }));
  dialog->SetFieldValue("  Mio Hoshino ");
  dialog->CloseEvent();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed() && !dialog->IsBusy(); }));
  EXPECT_EQ(PeerUser()->name, "Mio Hoshino");
  EXPECT_EQ(scene->Controller()->UserInfo()->NameText()->GetText(), "Mio Hoshino");
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ProfileSceneTest, TheTopBarOpensTheOwnRateAndTheTitlePlateTheTitleDetail) {
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(Idle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  scene->OpenHighScoreRate();
  auto* rate = scene->HighScoreRate();
  ASSERT_NE(rate, nullptr);
  ASSERT_TRUE(RunUntil([rate] { return rate->IsOpened() && !rate->IsBusy(); }));
  std::vector<std::shared_ptr<const Tarsk::LiveData>> lives;
  for (const auto& live : Tarsk::MngLiveData::LiveDataList()) lives.push_back(live);
  EXPECT_EQ(rate->Entries().size(), Tarsk::HighScoreRateUtils::CreateHighScoreRateDataList(lives).size());
  EXPECT_EQ(rate->ListShown(), !rate->Entries().empty());
  EXPECT_NE(rate->ListShown(), rate->EmptyTextShown());
  rate->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([rate] { return rate->IsClosed() && !rate->IsBusy(); }));

  auto* info = scene->Controller()->UserInfo();
  ASSERT_EQ(info->ShownTitleId(), MngUserData::TitleId());
  ASSERT_EQ(info->ShownTitleId(), 0u) << "the peer's player starts without a title";
  info->OnClickTitle();
  int frames = 0;
  RunUntil([&] { return ++frames > 3; });
  EXPECT_EQ(Lumeva::TitleDetailDialog::Instance(), nullptr) << "no title, no detail";
  ASSERT_GT(Tarsk::TitleMstTable::Items().Count(), 0);
  const auto title = *Tarsk::TitleMstTable::Items().begin();
  scene->OpenTitleDetail(title->Id());
  auto* detail = Lumeva::TitleDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(RunUntil([detail] { return detail->IsOpened() && !detail->IsBusy(); }));
  EXPECT_EQ(detail->Shown(), title);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ProfileSceneTest, TheGuestPageOpensTheOwnGuestSettingsAndACardItsDetail) {
  Tarsk::ProtocolData::User user = *PeerUser();
  user.guest_pure_master_card_id = (*Tarsk::MngCardData::CardDataList().begin())->CardId();
  MngUserData::UserData(Tarsk::UserData(user));
  SceneController::CleanPushSceneSingle(SceneType::PlayerProfileScene, Lumeva::PlayerProfileScene::CreateInput(false));
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PlayerProfileScene && Lumeva::PlayerProfileScene::Instance(); }));
  ASSERT_TRUE(Idle());
  auto* scene = Lumeva::PlayerProfileScene::Instance();
  auto* guests = scene->Controller()->Guests();
  ASSERT_NE(guests, nullptr);
  std::vector<std::pair<SceneType, std::any>> additive, single;
  scene->RequestPushSceneAdditive = [&](SceneType type, std::any input) { additive.emplace_back(type, std::move(input)); };
  scene->RequestPushSceneSingle = [&](SceneType type, std::any input) { single.emplace_back(type, std::move(input)); };
  scene->Controller()->Slides()->OnNextSlide();
  ASSERT_TRUE(guests->EditShown());
  guests->transform()->Find("Edit")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_EQ(additive.size(), 1u);
  EXPECT_EQ(additive[0].first, SceneType::GuestSettingScene);
  EXPECT_FALSE(additive[0].second.has_value()) << "the own guest settings take no input";
  for (int i = 0; i < 3; ++i) {
    if (!guests->Cards()[static_cast<std::size_t>(i)]) continue;
    guests->CardButton(i)->SimulateClick();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].first, SceneType::CardDetailScene);
    const auto* input = std::any_cast<Lumeva::CardDetailSceneInput>(&single[0].second);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->MemberList.GetCurrent(), guests->Cards()[static_cast<std::size_t>(i)]);
    break;
  }
  EXPECT_EQ(single.size(), 1u) << "the peer's player has a guest card";
}

}  // namespace
