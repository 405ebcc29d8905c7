// The game's loop through the whole client, headless, against the game server peer: a
// returning player goes from the home screen to the music select, decides the first song,
// confirms the deck, plays the live with scripted fingers on the chart's markers, reads the
// result and comes back to the music select. A picture of each screen is compared with the
// one stored beside this file; the managers keep what the server answered.
#include <gtest/gtest.h>

#include "tarsk/ui/anim/Fade.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch/testing/LiveRoadTest.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "app/ports/ShellEdges.h"
#include "lumeva/deckconfirm/DeckConfirmScene.h"
#include "lumeva/deckconfirm/widgets/DeckConfirmWidgets.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/liverestart/LiveRestartSelectScene.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/home/HomePresetView.h"
#include "lumeva/shop/purchase/ConfirmMedalScene.h"
#include "lumeva/shop/scene/ShopScene.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundManager.h"
#include "lumeva/story/StoryChapterListScene.h"
#include "lumeva/story/StoryTopScene.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"

namespace {

using App::Testing::ClientDriver;

// The stamina the game server peer takes for a live.
constexpr std::int32_t kLiveStamina = 10;

class ClientLoop : public App::Testing::LiveRoadTest {
 protected:
  // A returning player on the home screen, settled; `fault` says why the road cannot reach it
  // (the installation never leaves the loading screen, or a package whose home banners do not
  // load opens the error dialog that takes the player back to the title).
  void ToHome(std::string& fault) {
    Boot(StartPeers());
    bool leftLoading = false;
    ASSERT_NO_FATAL_FAILURE(ReturningPlayerToHome(leftLoading));
    if (!leftLoading) {
      fault = "the installation never leaves the loading screen\n" + Trail();
      return;
    }
    driver.Run(kSecond);
    UntilTheToastsHavePlayed();
    if (Logged("LoadAsset Error:BundleObjects/HomeBanner/") || Logged("LoadAsset Error: BundleObjects/HomeBanner/"))
      fault = "the home's banners do not load from this package: its error dialog returns to the title\n" + Trail();
  }
};

TEST_F(ClientLoop, AReturningPlayerPlaysALiveAndComesBackToTheMusicSelect) {
  std::string fault;
  ASSERT_NO_FATAL_FAILURE(ToHome(fault));
  ASSERT_TRUE(fault.empty()) << fault;
  // No fade is left over the home.
  EXPECT_FALSE(Tarsk::Fade::IsShown());
  Picture("loop_home", kSecond / 2);
  // The footer's live button (the beginner balloon points at it: it stands on the balloon's
  // layer while the balloon shows).
  Tap(Tarsk::MainFooter::GetMusicSelectButton()->sceneObject(), "MainFooter/Live");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::MusicSelectScene); }, 30)) << Trail();
  Picture("loop_music_select");
  // The sample events run today: an event's song starts from the event button.
  Tap(ClientDriver::Shown("Footer/Start") ? "Footer/Start" : "Footer/EventStart");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::LiveGuestSelectScene); }, 30)) << Trail();
  ASSERT_TRUE(Until([] { return ShownIdle("ScrollItem0/Cell(Clone)"); }, 30)) << Trail();
  Tap("ScrollItem0/Cell(Clone)");  // the first guest
  ASSERT_TRUE(SettledOnTheDeckConfirmation()) << Trail();
  Picture("loop_deck_confirm");
  // What the confirmation shows for the live's attribute: the deck's value and the guest's
  // centre-skill bonus on it.
  const Lumeva::DeckConfirm::DeckConfirmDeckStatus* shownStatus = Lumeva::DeckConfirmScene::Instance()->Controller()->DeckStatus();
  const int colour = static_cast<int>(Tarsk::MngLiveData::GetLiveData(Lumeva::DeckConfirmScene::Instance()->Input().LiveId)->CardType()) - 1;
  ASSERT_TRUE(colour >= 0 && colour < 3);
  const std::int32_t shownValue = std::stoi(shownStatus->Value(colour)->GetText());
  const std::string shownAdd = shownStatus->AddValue(colour)->GetText();
  ASSERT_NE(shownAdd.find('+'), std::string::npos) << shownAdd;
  const std::int32_t shownGuestUp = std::stoi(shownAdd.substr(shownAdd.find('+') + 1));

  // The options the player stored reach the live: a slower note speed and a later tap timing.
  auto& options = Tarsk::MngSaveData::OptionSaveData().OptionData();
  options.RhythmIconSpeedNormal(3.0f);
  options.RhythmIconSpeedHard(3.0f);
  options.TapTimingCenter(2.0f);
  const std::int32_t staminaBefore = Tarsk::MngStaminaData::Stamina();
  const std::int32_t expBefore = Tarsk::MngUserData::TotalExp();
  const std::size_t startsBefore = Calls("live_start"), endsBefore = Calls("live_end");
  Tap("DeckConfirmScene/Live");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::LiveScene) && Lumeva::LiveScene::Instance()->IsPlaying(); }, 60))
      << Trail();
  EXPECT_EQ(Calls("live_start"), startsBefore + 1) << Trail();
  {
    const auto& played = Lumeva::LiveScene::Instance()->Session()->Config();
    EXPECT_FLOAT_EQ(played.options.rhythmIconSpeedNormal, 3.0f);
    EXPECT_FLOAT_EQ(played.options.rhythmIconSpeedHard, 3.0f);
    EXPECT_FLOAT_EQ(played.options.tapTimingCenter, 2.0f);
    // The live starts with the deck's life: the HP of its main cards.
    std::int32_t hp = 0;
    for (const auto* card : played.mainCards) hp += card->Hp();
    EXPECT_GT(hp, 0);
    EXPECT_EQ(played.initLife, hp) << "the live does not start with the deck's life";
    // Every lane with a card of the deck, from the last main card on: the bonuses of the
    // live's attribute are those of the cards of that attribute.
    std::vector<const Tarsk::CardData*> present;
    for (const auto* card : played.mainCards)
      if (card) present.insert(present.begin(), card);
    ASSERT_FALSE(present.empty());
    int attributeBonuses = 0;
    for (std::size_t lane = 0; lane < played.laneCards.size(); ++lane) {
      SCOPED_TRACE(lane);
      const bool hasCard = lane < present.size();
      EXPECT_EQ(played.laneCards[lane].present, hasCard);
      EXPECT_EQ(played.laneCards[lane].sameAttribute, hasCard && present[lane]->CardType() == played.liveAttribute);
      attributeBonuses += played.laneCards[lane].sameAttribute ? 1 : 0;
    }
    EXPECT_GT(attributeBonuses, 0) << "no card of the deck has the live's attribute";
    // The score's base is the shown status with the guest's bonus, her card carried in.
    EXPECT_NE(played.guestCard, nullptr) << "the live has no guest card";
    auto* session = Lumeva::LiveScene::Instance()->Session();
    EXPECT_EQ(session->Status().ScoreControl().BaseScorePerNote(),
              Lumeva::LiveUtils::CalculateBaseScorePerNote(shownValue + shownGuestUp, played.levelNumber,
                                                           session->Clock().TotalMarkerCount()))
        << "shown " << shownValue << " +" << shownGuestUp;
  }
  // Some way into the song, with markers falling.
  ASSERT_TRUE(Until([] { return Lumeva::LiveScene::Instance()->Session()->Clock().ElapsedTime() >= 8.0f; }, 30)) << Trail();
  Picture("loop_live", 0);

  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::LiveResultScene); }, 240)) << Trail();
  EXPECT_EQ(Calls("live_end"), endsBefore + 1) << Trail();
  const auto& results = Lumeva::LiveResults::ResultData();
  ASSERT_TRUE(results.has_value());
  ASSERT_NE(results->live, nullptr);
  const auto& score = results->result.Score;
  EXPECT_GT(score.hp, 0) << "the scripted fingers did not clear the live";
  EXPECT_GT(score.score, 0);
  EXPECT_EQ(results->result.StaminaBeforeLive, staminaBefore);
  // The live's record holds the server's answer: the high score and the clear.
  const auto level = results->level;
  EXPECT_EQ(results->live->GetHighScore(level), score.score);
  EXPECT_TRUE(results->live->IsClear(level));
  EXPECT_EQ(Tarsk::MngLiveData::GetLiveData(results->live->LiveId()), results->live);
  EXPECT_GT(Tarsk::MngUserData::TotalExp(), expBefore);
  EXPECT_EQ(Tarsk::MngStaminaData::Stamina(), staminaBefore - kLiveStamina);
  Picture("loop_result", kSecond * 4);

  // Taps on the result until it lets the player go, then the restart selection's music select,
  // over a blurred still of the result.
  std::optional<bool> restartBackdrop;
  ASSERT_TRUE(LeaveTheResult(60, [&restartBackdrop] {
    const auto* restart = Lumeva::LiveRestartSelectScene::Instance();
    const auto* blur = restart ? restart->Blur() : nullptr;
    restartBackdrop = blur && blur->capturedTexture() && blur->texture() == blur->capturedTexture();
  })) << Trail();
  Picture("loop_music_select_again");
  ASSERT_TRUE(restartBackdrop.has_value()) << "no restart selection after the result";
  EXPECT_TRUE(*restartBackdrop) << "the restart selection shows no still of the result";
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

// The footer's story button, a group, a chapter and a part: the part plays in the adventure
// scene to its end, the player comes back to the part list and the server has the reading.
TEST_F(ClientLoop, AReturningPlayerReadsAStoryPartAndComesBackToItsChapter) {
  std::string fault;
  ASSERT_NO_FATAL_FAILURE(ToHome(fault));
  ASSERT_TRUE(fault.empty()) << fault;
  Tap("MainFooter/Story");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::StoryTopScene); }, 30)) << Trail();
  Picture("loop_story_top");
  auto* top = ClientDriver::Find("StoryTopScene")->GetComponent<Lumeva::StoryTopScene>();
  ASSERT_NE(top, nullptr);
  ASSERT_GE(top->scroll()->Count(), 1);
  Tap(top->scroll()->Cells()[0]->sceneObject(), "the first group");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::StoryChapterListScene); }, 30)) << Trail();
  auto* scene = ClientDriver::Find("StoryChapterListScene")->GetComponent<Lumeva::StoryChapterListScene>();
  ASSERT_NE(scene, nullptr);
  // The main stories: a tap on the focused chapter chooses it, one on the focused part plays it.
  Tap("Tabs/Everyday");
  ASSERT_TRUE(Until([] { return ClientDriver::Idle(); }, 10)) << Trail();
  auto* chapters = scene->chapterController()->scroll();
  ASSERT_GE(chapters->SelectedIndex(), 0);
  Tap(chapters->Cells()[static_cast<std::size_t>(chapters->SelectedIndex())]->sceneObject(), "the focused chapter");
  ASSERT_TRUE(Until([scene] { return ClientDriver::Idle() && scene->Transition().size() == 2; }, 10)) << Trail();
  Picture("loop_story_parts");
  auto* parts = scene->storyController()->scroll();
  const auto part = scene->storyController()->CurrentStoryPartData();
  ASSERT_NE(part, nullptr);
  const std::size_t readsBefore = Calls("story_read");
  Tap(parts->Cells()[static_cast<std::size_t>(parts->SelectedIndex())]->sceneObject(), "the focused part");
  ASSERT_TRUE(Until([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened() && ClientDriver::Idle(); }, 10))
      << Trail();
  Tap(Tarsk::TextDialog::Object()->AppendButton(0)->sceneObject(), "the dialog's play button");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::AdventureScene); }, 30)) << Trail();
  ASSERT_TRUE(Until(
      [this] {
        if (SettledOn(Tarsk::SceneType::StoryChapterListScene)) return true;
        if (ShownIdle("AdventureScene/TapArea") && driver.Frames() % 20 == 0) driver.Tap("AdventureScene/TapArea");
        return false;
      },
      120))
      << Trail();
  EXPECT_EQ(Calls("story_read"), readsBefore + 1) << Trail();
  EXPECT_TRUE(part->IsRead());
  EXPECT_EQ(scene->Transition().back(), Lumeva::StoryChapterListScene::ViewState::Section);
  EXPECT_TRUE(peers->api->Problems().empty()) << Trail();
}

TEST_F(ClientLoop, AReturningPlayerOpensTheShopFromTheFooterAndGoesBackHome) {
  std::string fault;
  ASSERT_NO_FATAL_FAILURE(ToHome(fault));
  ASSERT_TRUE(fault.empty()) << fault;
  // The footer's shop button opens the shop on a page with something to sell, and the shop
  // starts the home BGM itself (the home's is stopped first).
  Tarsk::SoundManager::StopBgm();
  ASSERT_TRUE(Until([] { return Tarsk::SoundManager::GetPlayingBgmList().empty(); }, 10)) << Trail();
  Tap("MainFooter/Shop");
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::ShopScene) && Lumeva::ShopScene::Instance() &&
                                Lumeva::ShopScene::Instance()->IsLoaded(); }, 30)) << Trail();
  EXPECT_NE(Lumeva::ShopScene::Instance()->SelectBannerShopId(), 0u) << Trail();
  EXPECT_GE(Calls("shop"), 1u);
  const auto homeBgm = Tarsk::SoundKeyMstTable::Get(Lumeva::LumevaBgmUtil::GetHomeBgmSoundKey());
  ASSERT_NE(homeBgm, nullptr);
  const auto playing = Tarsk::SoundManager::GetPlayingBgmList();
  EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [&](const auto& bgm) { return bgm.SoundId == homeBgm->SoundId(); }))
      << Trail();
  // Its holdings button opens the holdings over it; closing them gives the shop back.
  Tap("GemHoldings");
  const auto holdings = []() -> Tarsk::DialogBase* {
    auto* scene = Lumeva::ConfirmMedalScene::Instance();
    return scene ? scene->Dialog() : nullptr;
  };
  ASSERT_TRUE(Until([&] { return holdings() && holdings()->IsOpened() && ClientDriver::Idle(); }, 30)) << Trail();
  holdings()->Close();
  ASSERT_TRUE(Until([&] { return holdings()->IsClosed() && SettledOn(Tarsk::SceneType::ShopScene); }, 30)) << Trail();
  ASSERT_TRUE(App::PressHeaderBackButton());
  ASSERT_TRUE(Until([] { return SettledOn(Tarsk::SceneType::HomeScene); }, 30)) << Trail();
}

}  // namespace
