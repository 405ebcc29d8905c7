// The home preset editor from its shipped template against the stateful API test peer playing
// the shipped content: a slot edited through the preview and the background window is saved
// and found in the peer's home record; clearing, the last-slot rule, the save confirmation
// and the window switching with its titles and back keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/ScrollRect.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/preset/CharaChangeWindow.h"
#include "lumeva/home/preset/HomePresetScene.h"
#include "lumeva/home/preset/testing/OwnedCardRecords.h"
#include "lumeva/home/testing/BuiltSprites.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngPresetData.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvHomeR.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"

namespace {

using namespace Lumeva;
using namespace Lumeva::HomePreset;
using Tarsk::InputManager;

class HomePresetAgainstPeer : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    Connect();
    const std::filesystem::path mst = std::filesystem::path(LUMEVA_CONTENT_DIR) / "mst";
    for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All()) {
      const std::string asset(table->AssetPath);
      std::ifstream in(mst / (asset.substr(asset.find('/') + 1) + ".csv"), std::ios::binary);
      if (!in) continue;
      std::stringstream csv;
      csv << in.rdbuf();
      Tarsk::MstTesting::WriteFile(table->AssetPath, Tarsk::MstTesting::FileOf(*table, csv.str()));
      ASSERT_TRUE(Tarsk::MstTesting::LoadTable(*table)) << asset;
    }
    Tarsk::MngLoginData::Init();
    Tarsk::MngLoginData::CreateWithMst();
    HomePresetManager::InstallHomeRecordLoad();
    HomePresetManager::Init();
    LoadHome();
    // The screens from the sources, the front effects' templates from the build.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("BundleObjects/") ? built(path) : content(path);
    });
    for (const char* folder : {"UI/Home", "UI/Art", "UI/Shell/Art", "UI/Menus", "UI/Event", "BundleObjects/HomePreset/FrontEffect"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    // The short messages the windows show.
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("dialogs/ShortMessageDialog")}});
    Tarsk::UIController::Initialize();
    auto* root = Engine::SceneTemplate::Load("scenes/HomePresetScene")->Instantiate(nullptr);
    ASSERT_NE(root, nullptr);
    Frames(2);
    manager = HomePresetScene::WindowSwitchInstance();
    ASSERT_NE(manager, nullptr);
    edit = dynamic_cast<Edit::EditWindowController*>(manager->Controller(WindowType::EditWindow));
    preview = manager->Preview();
    bg = dynamic_cast<Bg::BgSelectWindowController*>(manager->Controller(WindowType::BgSelectWindow));
    fe = dynamic_cast<FrontEffectWindowController*>(manager->Controller(WindowType::FrontEffectSelectWindow));
    ASSERT_TRUE(edit && preview && bg && fe);
    manager->OpenPreset();
    Frames(30);
  }

  // The forced full home request, as every home entry sends it; the presets reach the manager.
  std::vector<Tarsk::ProtocolData::PresetData> LoadHome() {
    bool done = false;
    Tarsk::MngHomeData::SendGetHomeData(true, [&done] { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return PeerPresets();
  }
  // The presets as the peer keeps them, from a home record of its own.
  std::vector<Tarsk::ProtocolData::PresetData> PeerPresets() {
    std::optional<Tarsk::RecvHomeR> answer;
    Tarsk::Protocol::send_home(System::Action<const Tarsk::RecvHomeR&>([&](const Tarsk::RecvHomeR& r) { answer = r; }));
    EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
    Settle();
    if (!answer || !answer->data || !answer->data->home) return {};
    return answer->data->home->preset_setting;
  }
  static const Tarsk::ProtocolData::PresetData* Slot(const std::vector<Tarsk::ProtocolData::PresetData>& presets, int slot) {
    for (const auto& p : presets)
      if (p.slot == slot) return &p;
    return nullptr;
  }
  bool Settle() {
    const bool idle = RunUntil([] { return InputManager::LockCount() == 0; });
    Frames(20);
    return idle;
  }
  // The text of a window's short message; empty while none has been shown.
  static std::string MessageOf(Tarsk::ShortMessageDialog* dialog) { return dialog ? dialog->Text() : std::string(); }
  static std::string UiText(const char* id) { return Tarsk::TextMstTable::GetText(id); }
  static void Click(Tarsk::ButtonEvent* button) {
    ASSERT_NE(button, nullptr);
    button->SimulateClick();
  }
  // Edits the slot from the edit window and lands on the preview.
  void OpenSlot(int index) {
    ASSERT_EQ(manager->NowWindow(), WindowType::EditWindow);
    Click(edit->CellAt(index)->EditButton());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  }
  // Picks a background in the background window and comes back to the preview.
  void PickBackground(std::uint32_t id) {
    Click(preview->BgSettingButton());
    ASSERT_EQ(manager->NowWindow(), WindowType::BgSelectWindow);
    ASSERT_TRUE(RunUntil([&] { return !bg->ShownIds().empty(); }));
    Settle();
    const auto& ids = bg->ShownIds();
    const auto at = std::find(ids.begin(), ids.end(), id);
    ASSERT_NE(at, ids.end()) << id;
    Click(bg->CellAt(static_cast<int>(at - ids.begin()))->Button());
    Settle();
    ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  }
  // The player's cards as the login would hold them: the peer's owned cards (an empty slot then
  // opens on the lowest UR card's illustration).
  void OwnPeerCards(const std::set<std::uint32_t>& evolved = {}) {
    bool owned = false;
    Tarsk::MngPresetData::SendPresetGetApi([&owned] { owned = true; });
    ASSERT_TRUE(RunUntil([&] { return owned; }));
    std::vector<Tarsk::ProtocolData::Card> cards;
    for (const auto& c : Tarsk::MngPresetData::CardList())
      cards.push_back(::Testing::OwnedCardRecord(c.id, c.master_card_id, evolved.contains(c.master_card_id)));
    Tarsk::MngCardData::SetCardDataList(cards);
  }
  // The character lists as on a first opening (no remembered sort, no search) over the peer's cards.
  void FreshCharaLists(const std::set<std::uint32_t>& evolved = {}) {
    CharaChangeWindowController::SaveTabToSort().clear();
    CharaScrollViewBase::SearchList().clear();
    OwnPeerCards(evolved);
  }
  // Opens the character change window from the preview and waits for its page to be drawn.
  CharaChangeWindowController* OpenCharaChange() {
    Click(preview->CharaChangeButton());
    EXPECT_EQ(manager->NowWindow(), WindowType::CharaChangeWindow);
    auto* window = dynamic_cast<CharaChangeWindowController*>(manager->Controller(WindowType::CharaChangeWindow));
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    EXPECT_TRUE(RunUntil([&] { return !window->IsLoading(); }));
    Settle();
    return window;
  }
  static std::vector<std::uint32_t> IdsOf(const PresetCardListBase& page) {
    std::vector<std::uint32_t> ids;
    for (const auto& e : page.Shown()) ids.push_back(e.m_Id);
    return ids;
  }
  static std::uint32_t CharacterOf(std::uint32_t cardId) { return Tarsk::CardMstTable::Get(cardId)->MasterCharacterId(); }
  void SaveAndReturn() {
    Click(preview->SaveButton());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(manager->NowWindow(), WindowType::EditWindow);
  }

  WindowSwitchManager* manager = nullptr;
  Edit::EditWindowController* edit = nullptr;
  PreViewWindowController* preview = nullptr;
  Bg::BgSelectWindowController* bg = nullptr;
  FrontEffectWindowController* fe = nullptr;
};

TEST_F(HomePresetAgainstPeer, AnEditedSlotIsSavedAndFoundOnThePeer) {
  EXPECT_EQ(manager->Common()->Title(), Tarsk::TextMstTable::GetText("HomePreset_Title_HomeCustomEdit"));
  const auto frameBack = [this] { return manager->Common()->BackButton()->sceneObject()->activeSelf(); };
  EXPECT_FALSE(frameBack()) << "on the list the header's back button is the way out";
  OpenSlot(1);
  EXPECT_TRUE(frameBack());
  EXPECT_EQ(manager->Common()->Title(), Tarsk::TextMstTable::GetText("HomePreset_Title_Preview"));
  EXPECT_EQ(PreViewWindowController::SelectedIndex(), 1);
  EXPECT_TRUE(PreViewWindowController::State().IsEdit);
  PickBackground(2);
  EXPECT_EQ(manager->Common()->Title(), Tarsk::TextMstTable::GetText("HomePreset_Title_Preview"));
  EXPECT_EQ(PreViewWindowController::State().CacheBackGroundId, 2u);
  EXPECT_EQ(PreViewWindowController::State().CachePhotoId, 0u);
  EXPECT_TRUE(preview->Changed());
  SaveAndReturn();
  EXPECT_FALSE(preview->Changed());
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(MessageOf(preview->MessageDialog()), UiText("HomePreset_Save_HomeCustom"));
  // Back on the list the frame's back button is gone again: it would only empty the frame.
  EXPECT_FALSE(frameBack());
  EXPECT_TRUE(edit->Window()->activeSelf());
  // The slot is the second on the server (it counts from 1) and the home shows it now.
  const auto peerPresets = PeerPresets();
  const auto* saved = Slot(peerPresets, 2);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->master_preset_background_id, 2u);
  EXPECT_EQ(saved->master_card_id, 0u);
  EXPECT_EQ(HomePresetManager::Instance()->Index(), 1);
  EXPECT_EQ(HomePresetManager::Instance()->GetPrest()->Bg().Id, 2u);
  // A fresh home record brings the same slot back.
  HomePresetManager::Instance()->Load({});
  LoadHome();
  EXPECT_EQ(HomePresetManager::Instance()->GetPresets()[1]->Bg().Id, 2u);
}

TEST_F(HomePresetAgainstPeer, ClearingFollowsTheLastSlotRuleAndReachesThePeer) {
  // Two filled slots: both may be cleared.
  for (const int index : {0, 2}) {
    OpenSlot(index);
    PickBackground(index == 0 ? 1 : 2);
    SaveAndReturn();
  }
  ASSERT_EQ(HomePresetManager::Instance()->ValidPresetNum(), 2);
  edit->UpdateData();
  const auto enabled = [&] {
    std::vector<bool> e;
    for (const auto& item : edit->Items()) e.push_back(item.m_IsEnableButton);
    return e;
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false}));
  // An empty slot's clear button says there is nothing to clear.
  Click(edit->CellAt(1)->ClearButton());
  EXPECT_FALSE(edit->Clear()->sceneObject()->activeSelf());
  EXPECT_EQ(MessageOf(edit->MessageDialog()), UiText("HomePreset_Edit_EmptyPresetText"));
  // The third slot, after its confirmation naming slot 3.
  Click(edit->CellAt(2)->ClearButton());
  Frames(30);
  ASSERT_TRUE(edit->Clear()->IsOpened());
  EXPECT_NE(edit->Clear()->Message().find('3'), std::string::npos);
  Click(edit->Clear()->OkButton());
  ASSERT_TRUE(Settle());
  const auto peerPresets = PeerPresets();
  const auto* cleared = Slot(peerPresets, 3);
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ(cleared->master_preset_background_id, 0u);
  EXPECT_TRUE(HomePresetManager::Instance()->GetPresets()[2]->IsEmpty());
  // One filled slot left: no clear button may clear.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
  Click(edit->CellAt(0)->ClearButton());
  Frames(5);
  EXPECT_FALSE(edit->Clear()->IsOpened());
  EXPECT_EQ(MessageOf(edit->MessageDialog()), UiText("HomePreset_Cant_Clear_Last1")) << "the last filled slot stays";
  Click(edit->CellAt(3)->ClearButton());
  EXPECT_EQ(MessageOf(edit->MessageDialog()), UiText("HomePreset_Edit_EmptyPresetText"));
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(HomePresetAgainstPeer, LeavingThePreviewWithChangesAsksFirst) {
  OpenSlot(3);
  PickBackground(2);
  ASSERT_TRUE(preview->Changed());
  // The frame's back button: the confirmation opens and the preview stays.
  Click(manager->Common()->BackButton());
  Frames(30);
  ASSERT_TRUE(preview->SaveConfirm()->IsOpened());
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  // Not saving drops the changes and goes back to the list; nothing reached the peer.
  Click(preview->SaveConfirm()->CancelButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(manager->NowWindow(), WindowType::EditWindow);
  ASSERT_NE(Slot(PeerPresets(), 4), nullptr);
  EXPECT_EQ(Slot(PeerPresets(), 4)->master_preset_background_id, 0u);
  // Again, saving this time: the list comes back only after the peer took it.
  OpenSlot(3);
  PickBackground(1);
  preview->OnClickBackKey();
  Frames(30);
  ASSERT_TRUE(preview->SaveConfirm()->IsOpened());
  Click(preview->SaveConfirm()->SaveButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(manager->NowWindow(), WindowType::EditWindow);
  const auto peerPresets = PeerPresets();
  ASSERT_NE(Slot(peerPresets, 4), nullptr);
  EXPECT_EQ(Slot(peerPresets, 4)->master_preset_background_id, 1u);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(HomePresetAgainstPeer, ARefusedSaveKeepsThePreviewAndReleasesTheLock) {
  OpenSlot(0);
  PickBackground(2);
  Fail("save_preset_setting");
  Click(preview->SaveButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_TRUE(preview->Changed());
  EXPECT_EQ(InputManager::LockCount(), 0);
  ASSERT_NE(Slot(PeerPresets(), 1), nullptr);
  EXPECT_EQ(Slot(PeerPresets(), 1)->master_preset_background_id, 0u);
  // Saving from the question on the way out: the preview plays out before the save goes; a
  // refused save brings it back on screen with its changes, and the question can come again.
  const auto* content = preview->SaveButton()->sceneObject()->GetComponentInParent<Engine::CanvasGroup>();
  ASSERT_NE(content, nullptr);
  Fail("save_preset_setting");
  Click(manager->Common()->BackButton());
  Frames(30);
  ASSERT_TRUE(preview->SaveConfirm()->IsOpened());
  Click(preview->SaveConfirm()->SaveButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_TRUE(preview->Changed());
  EXPECT_FLOAT_EQ(content->alpha(), 1.0f) << "the preview is on screen again";
  EXPECT_EQ(InputManager::LockCount(), 0);
  Click(manager->Common()->BackButton());
  Frames(30);
  EXPECT_TRUE(preview->SaveConfirm()->IsOpened());
}

TEST_F(HomePresetAgainstPeer, ARefusedCardListEndsTheCharacterChangeLoadAndReleasesTheLock) {
  FreshCharaLists();
  OpenSlot(0);
  Fail("preset_get");
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsLoading());
  EXPECT_TRUE(window->Page(CharaChangeWindowController::ScrollTabType::Photo)->Shown().empty());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(HomePresetAgainstPeer, ChangingToTheShownWindowReloadsNothingAndSelectionWindowsTakeTheBackKey) {
  const int before = preview->LoadCount();
  manager->ChangeWindow(WindowType::EditWindow);
  EXPECT_EQ(preview->LoadCount(), before);
  OpenSlot(0);
  // A redraw of unchanged values asks for no picture.
  const int drawn = preview->LoadCount();
  preview->UIUpdate();
  EXPECT_EQ(preview->LoadCount(), drawn);
  Click(preview->BgSettingButton());
  ASSERT_EQ(manager->NowWindow(), WindowType::BgSelectWindow);
  ASSERT_TRUE(RunUntil([&] { return !bg->ShownIds().empty(); }));
  // The first tab change plays no reload; the next ones do; the shown tab changes nothing.
  EXPECT_EQ(bg->NowTab(), Tarsk::PRESET_BACKGROUND_TYPE::ALL);
  EXPECT_EQ(bg->ReloadAnimations(), 0);
  bg->NextTab(static_cast<int>(Tarsk::PRESET_BACKGROUND_TYPE::INDOOR));
  EXPECT_EQ(bg->ReloadAnimations(), 1);
  EXPECT_EQ(bg->ShownIds(), std::vector<std::uint32_t>{1});
  bg->NextTab(static_cast<int>(Tarsk::PRESET_BACKGROUND_TYPE::INDOOR));
  EXPECT_EQ(bg->ReloadAnimations(), 1);
  bg->NextTab(static_cast<int>(Tarsk::PRESET_BACKGROUND_TYPE::ALL));
  const auto ascending = bg->ShownIds();
  // The sort bar's order switch: descending reverses the server's order, and the bar marks a
  // sort that is not the default from the first turn on.
  ASSERT_NE(bg->Sort(), nullptr);
  EXPECT_FALSE(bg->Sort()->IsSortAdaptationImageActive());
  Click(bg->Sort()->DirectionButton());
  EXPECT_FALSE(bg->IsAscend());
  EXPECT_EQ(bg->ShownIds(), std::vector<std::uint32_t>(ascending.rbegin(), ascending.rend()));
  EXPECT_TRUE(bg->Sort()->IsSortAdaptationImageActive());
  EXPECT_TRUE(bg->Sort()->DirectionButton()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(bg->Sort()->DirectionButton()->GetComponentInChildren<Tarsk::TextMeshUI>()->GetText(),
            Tarsk::TextMstTable::GetText("Common_OrderByDescending"));
  Click(bg->Sort()->DirectionButton());
  EXPECT_EQ(bg->ShownIds(), ascending);
  EXPECT_TRUE(bg->Sort()->IsSortAdaptationImageActive()) << "the marker stays once a sort was chosen";
  // The device back key goes back to the preview.
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Settle();
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// More backgrounds than two lines hold: every one is listed, four a line, and the last is
// picked once the list has been scrolled to its end.
TEST_F(HomePresetAgainstPeer, ALongBackgroundListScrollsToItsLastEntry) {
  OpenSlot(0);
  ::Testing::ApiAnswer owned;
  owned.dataJson = R"({"master_preset_background_ids":[3,1,2,3,1,2,3,1,2,3,1,2,3,1,2,3,1,2],"master_preset_foreground_ids":[],"card_list":[]})";
  peer->Script("preset_get", owned);
  Click(preview->BgSettingButton());
  ASSERT_EQ(manager->NowWindow(), WindowType::BgSelectWindow);
  ASSERT_TRUE(RunUntil([&] { return bg->ShownIds().size() == 18; }));
  Settle();
  auto* list = bg->ScrollView();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->DataCount(), 18);
  EXPECT_EQ(list->GridCount(), 4);
  ASSERT_NE(bg->CellAt(0), nullptr);
  EXPECT_EQ(bg->CellAt(17), nullptr);  // five lines down: not on the screen yet
  list->SetNormalizedPosition(0);
  ASSERT_TRUE(RunUntil([&] { return bg->CellAt(17) != nullptr; }));
  EXPECT_EQ(bg->CellAt(17)->Id, 2u);
  Click(bg->CellAt(17)->Button());
  Settle();
  ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(PreViewWindowController::State().CacheBackGroundId, 2u);
}

TEST_F(HomePresetAgainstPeer, AFrontEffectIsChosenOrRemovedAndSavedWithThePreset) {
  OpenSlot(0);
  PickBackground(2);
  Click(preview->FgSettingButton());
  ASSERT_EQ(manager->NowWindow(), WindowType::FrontEffectSelectWindow);
  EXPECT_EQ(manager->Common()->Title(), Tarsk::TextMstTable::GetText("HomePreset_Title_ForegroundSelection"));
  ASSERT_TRUE(RunUntil([&] { return fe->ShownIds().size() > 1; }));
  Settle();
  // The remove entry first, then the owned effects in the server's order.
  EXPECT_EQ(fe->ShownIds().front(), 0u);
  EXPECT_TRUE(fe->CellAt(0)->IsRemove());
  // Descending turns the owned effects round behind the remove entry, which stays first.
  const auto all = fe->ShownIds();
  ASSERT_GT(all.size(), 2u);
  ASSERT_NE(fe->Sort(), nullptr);
  EXPECT_FALSE(fe->Sort()->IsSortAdaptationImageActive());
  Click(fe->Sort()->DirectionButton());
  std::vector<std::uint32_t> descending{0};
  descending.insert(descending.end(), all.rbegin(), all.rend() - 1);
  EXPECT_EQ(fe->ShownIds(), descending);
  EXPECT_TRUE(fe->Sort()->IsSortAdaptationImageActive()) << "the first turn switches the marker on";
  Click(fe->Sort()->DirectionButton());
  EXPECT_EQ(fe->ShownIds(), all);
  fe->NextTab(static_cast<int>(FrontEffectWindowController::FrontEffectType::Artificial));
  EXPECT_EQ(fe->ShownIds(), (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(fe->ReloadAnimations(), 1);
  Settle();
  Click(fe->CellAt(1)->Button());
  Settle();
  ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(PreViewWindowController::State().CacheFrontEffectId, 3u);
  // The effect moves over the preview as on the home: its template stands under the layer.
  const auto frontEffects = [this] { return preview->FrontEffectAnimeParent()->transform()->childCount(); };
  ASSERT_TRUE(RunUntil([&] { return frontEffects() == 1; }));
  EXPECT_EQ(preview->FrontEffectAnimeParent()->transform()->GetChild(0)->name(), "preset_fg_spotlights");
  SaveAndReturn();
  auto presets = PeerPresets();
  ASSERT_NE(Slot(presets, 1), nullptr);
  EXPECT_EQ(Slot(presets, 1)->master_preset_foreground_id, 3u);
  // Again, and the remove entry takes the effect away; the chosen one is marked meanwhile.
  OpenSlot(0);
  Click(preview->FgSettingButton());
  // The tab of the last visit stays; the list is drawn again from the server's answer.
  ASSERT_TRUE(RunUntil([&] { return fe->CellAt(1) && fe->CellAt(1)->IsSelectShown(); }));
  EXPECT_EQ(fe->ShownIds(), (std::vector<std::uint32_t>{0, 3}));
  Click(fe->CellAt(0)->Button());
  Settle();
  EXPECT_EQ(PreViewWindowController::State().CacheFrontEffectId, 0u);
  ASSERT_TRUE(RunUntil([&] { return frontEffects() == 0; }));
  SaveAndReturn();
  presets = PeerPresets();
  EXPECT_EQ(Slot(presets, 1)->master_preset_foreground_id, 0u);
  EXPECT_EQ(Slot(presets, 1)->master_preset_background_id, 2u);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(HomePresetAgainstPeer, TheCharacterChangeWindowListsTheOwnedCardsAndAPickedMemberIsSaved) {
  FreshCharaLists();
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(manager->Common()->Title(), Tarsk::TextMstTable::GetText("HomePreset_Title_MemberChange"));
  // The first opening: the illustration page, every group, by obtaining and ascending.
  EXPECT_EQ(window->NowScrollTabType(), CharaChangeWindowController::ScrollTabType::Photo);
  EXPECT_EQ(window->NowBandCategoryTab(), Tarsk::BAND_CATEGORY::NUM);
  EXPECT_EQ(window->ReloadAnimations(), 0);
  auto* photo = window->Page(CharaChangeWindowController::ScrollTabType::Photo);
  auto* member = window->Page(CharaChangeWindowController::ScrollTabType::Member);
  ASSERT_TRUE(photo && member);
  EXPECT_EQ(photo->SortType, CharaSortType::Obtain);
  EXPECT_TRUE(photo->IsAsc);
  EXPECT_EQ(window->Sort()->SortTexts().size(), 4u);
  // The illustration page lists the owned UR cards only; the member page every owned card.
  std::vector<std::uint32_t> owned, ownedUr;
  for (const auto& card : Tarsk::MngPresetData::CardList()) {
    owned.push_back(card.master_card_id);
    if (Tarsk::CardMstTable::Get(card.master_card_id)->Rarity() == Tarsk::RARITY::UR) ownedUr.push_back(card.master_card_id);
  }
  ASSERT_FALSE(owned.empty());
  auto sorted = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  EXPECT_EQ(sorted(IdsOf(*photo)), sorted(ownedUr));
  // Band tabs: none is never shown, all always; a group tab when it has a released member.
  EXPECT_FALSE(window->BandTabs()->GetToggle(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(window->BandTabs()->GetToggle(8)->sceneObject()->activeSelf());
  EXPECT_TRUE(window->BandTabs()->GetToggle(static_cast<int>(Tarsk::BAND_CATEGORY::TRUV))->sceneObject()->activeSelf());
  EXPECT_FALSE(window->BandTabs()->GetToggle(static_cast<int>(Tarsk::BAND_CATEGORY::VALDIMOURA))->sceneObject()->activeSelf());
  // The member page: three sort options, every owned card.
  window->TabChange(static_cast<int>(CharaChangeWindowController::ScrollTabType::Member));
  EXPECT_EQ(window->ReloadAnimations(), 1);
  EXPECT_EQ(window->Sort()->SortTexts().size(), 3u);
  EXPECT_TRUE(member->sceneObject()->activeSelf());
  EXPECT_FALSE(photo->sceneObject()->activeSelf());
  const auto memberIds = IdsOf(*member);
  EXPECT_EQ(sorted(memberIds), sorted(owned));
  // A group tab keeps that group's cards; the shown tab again changes nothing.
  window->NextTab(static_cast<int>(Tarsk::BAND_CATEGORY::PLOMRE));
  EXPECT_EQ(window->ReloadAnimations(), 2);
  for (const std::uint32_t id : IdsOf(*member))
    EXPECT_EQ(Tarsk::CharacterMstTable::Get(CharacterOf(id))->Category(), Tarsk::BAND_CATEGORY::PLOMRE) << id;
  window->NextTab(static_cast<int>(Tarsk::BAND_CATEGORY::PLOMRE));
  EXPECT_EQ(window->ReloadAnimations(), 2);
  window->NextTab(CharaChangeWindowController::kAllTab);
  // Descending order reverses the whole list.
  window->Sort()->DirectionButton()->SimulateClick();
  const auto descending = IdsOf(*member);
  EXPECT_EQ(descending, std::vector<std::uint32_t>(memberIds.rbegin(), memberIds.rend()));
  // The member page's sort type is remembered.
  window->Sort()->SortDropDown()->SetValue(static_cast<int>(CharaSortType::Rare));
  EXPECT_EQ(member->SortType, CharaSortType::Rare);
  EXPECT_EQ(CharaChangeWindowController::SaveTabToSort()[CharaChangeWindowController::ScrollTabType::Member], CharaSortType::Rare);
  // A pick: the member stands, the background stays, the illustration goes; back to the preview.
  ASSERT_TRUE(RunUntil([&] { return member->CellOf(0) != nullptr; }));
  Settle();
  const std::uint32_t picked = member->Shown().front().m_Id;
  Click(member->CellOf(0)->Button());
  Settle();
  ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(PreViewWindowController::State().CacheCharaId, picked);
  EXPECT_EQ(PreViewWindowController::State().CachePhotoId, 0u);
  EXPECT_EQ(PreViewWindowController::State().CacheBackGroundId, PreViewWindowController::DefaultBgMstId);
  SaveAndReturn();
  auto presets = PeerPresets();
  ASSERT_NE(Slot(presets, 1), nullptr);
  EXPECT_EQ(Slot(presets, 1)->master_card_id, picked);
  EXPECT_EQ(Slot(presets, 1)->master_preset_background_id, PreViewWindowController::DefaultBgMstId);
  // Again: the window opens on the page and sort last chosen; the card is marked as chosen.
  OpenSlot(0);
  window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->NowScrollTabType(), CharaChangeWindowController::ScrollTabType::Member);
  EXPECT_EQ(member->SortType, CharaSortType::Rare);
  EXPECT_TRUE(member->IsAsc);
  ASSERT_TRUE(RunUntil([&] { return member->CellOf(0) != nullptr; }));
  Settle();
  for (int i = 0; i < static_cast<int>(member->Shown().size()); ++i) {
    if (auto* cell = member->CellOf(i)) {
      EXPECT_EQ(cell->IsSelectShown(), cell->CardId == picked && !cell->IsEvolve) << i;
    }
  }
  // The device back key returns to the preview unchanged.
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Settle();
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_FALSE(preview->Changed());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// The character list's sort key dropdown, opened by a finger on it: a line under every entry
// but the one of the last option.
TEST_F(HomePresetAgainstPeer, TheCharacterListsSortDropdownDrawsNoLineUnderItsLastEntry) {
  FreshCharaLists();
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  auto* events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  auto* dropdown = window->Sort()->SortDropDown()->GetComponent<Engine::Dropdown>();
  ASSERT_NE(dropdown, nullptr);
  ASSERT_TRUE(dropdown->isActiveAndEnabled());
  Engine::Vector3 corners[4];
  static_cast<Engine::RectTransform*>(dropdown->transform())->GetWorldCorners(corners);
  const Engine::Vector2 at = Engine::Canvas::Of(dropdown)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  for (const auto type : {Engine::InputEvent::Type::TouchDown, Engine::InputEvent::Type::TouchUp}) {
    Engine::Input::queue().Push({type, 1, at});
    Frames();
  }
  ASSERT_TRUE(dropdown->IsExpanded());
  Frames(2);
  Engine::Transform* content = dropdown->transform()->Find("Dropdown List/Content");
  ASSERT_NE(content, nullptr);
  std::vector<bool> lines;
  for (int i = 0; i < content->childCount(); ++i) lines.push_back(content->GetChild(i)->Find("Separator")->sceneObject()->activeSelf());
  std::vector<bool> expected(window->Sort()->SortTexts().size(), true);
  ASSERT_FALSE(expected.empty());
  expected.back() = false;
  EXPECT_EQ(lines, expected);
  dropdown->Hide();
  Engine::Object::Destroy(events->sceneObject());
}

TEST_F(HomePresetAgainstPeer, APickedIllustrationClearsTheOtherLayersAndIsSaved) {
  FreshCharaLists();
  OpenSlot(2);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  if (window->NowScrollTabType() != CharaChangeWindowController::ScrollTabType::Photo)
    window->TabChange(static_cast<int>(CharaChangeWindowController::ScrollTabType::Photo));
  auto* photo = window->Page(CharaChangeWindowController::ScrollTabType::Photo);
  if (photo->Shown().empty()) GTEST_SKIP() << "the peer's player owns no UR card";
  ASSERT_TRUE(RunUntil([&] { return photo->CellOf(0) != nullptr; }));
  Settle();
  const auto entry = photo->Shown().front();
  // The lines hold four entries each, numbered from 0.
  auto* grid = dynamic_cast<HomePreset::CardIllust::PhotoSelectWindow*>(photo);
  ASSERT_NE(grid, nullptr);
  const auto lines = grid->Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().m_LineNo, 0);
  EXPECT_EQ(lines.front().m_Data[0], entry);
  EXPECT_EQ(static_cast<int>(lines.size()), photo->LineCount());
  Click(photo->CellOf(0)->Button());
  Settle();
  ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  const auto& s = PreViewWindowController::State();
  EXPECT_EQ(s.CachePhotoId, entry.m_Id);
  EXPECT_EQ(s.CacheBackGroundId, 0u);
  EXPECT_EQ(s.CacheFrontEffectId, 0u);
  EXPECT_EQ(s.CacheCharaId, 0u);
  // The illustration fills the preview: the background and front effect buttons only warn.
  EXPECT_FALSE(preview->IsBackGroundSelectable());
  Click(preview->BgSettingButton());
  EXPECT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(MessageOf(preview->MessageDialog()), UiText("HomePreset_PhotoWarning"));
  SaveAndReturn();
  const auto presets = PeerPresets();
  ASSERT_NE(Slot(presets, 3), nullptr);
  EXPECT_EQ(Slot(presets, 3)->illust_master_card_id, entry.m_Id);
  EXPECT_EQ(Slot(presets, 3)->master_preset_background_id, 0u);
  // The slot being edited names itself on the illustration it uses.
  OpenSlot(2);
  window = OpenCharaChange();
  ASSERT_TRUE(RunUntil([&] { return photo->CellOf(0) != nullptr; }));
  Settle();
  EXPECT_TRUE(photo->CellOf(0)->IsSelectShown());
  EXPECT_EQ(photo->CellOf(0)->SetLabelText(), Fenlow::StringExtensions::AsFormat(Tarsk::TextMstTable::GetText("HomePreset_Set_Label"), 3));
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(HomePresetAgainstPeer, TheSearchDialogNarrowsBothPagesAndItsCloseButtonKeepsTheSearch) {
  FreshCharaLists();
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  window->TabChange(static_cast<int>(CharaChangeWindowController::ScrollTabType::Member));
  auto* member = window->Page(CharaChangeWindowController::ScrollTabType::Member);
  auto* dialog = member->SearchDialog();
  ASSERT_NE(dialog, nullptr);
  const auto everything = IdsOf(*member);
  ASSERT_FALSE(everything.empty());
  const std::uint32_t chara = CharacterOf(everything.front());
  // Open: the frame's back button and title hide; the groups come in the group rows' order.
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Settle();
  EXPECT_FALSE(manager->Common()->BackButton()->sceneObject()->activeSelf());
  ASSERT_GE(dialog->SourceData().size(), 2u);
  EXPECT_EQ(dialog->SourceData()[0].m_type, Tarsk::BAND_CATEGORY::TRUV);
  EXPECT_EQ(dialog->SourceData()[1].m_type, Tarsk::BAND_CATEGORY::PLOMRE);
  EXPECT_EQ(dialog->SourceData()[0].m_MemberData[0].m_CharaImageName, "00101");
  EXPECT_EQ(dialog->Panels().size(), dialog->SourceData().size());
  // Choosing a member, then another and taking it back again, then deciding.
  const auto tap = [&](std::uint32_t id) {
    for (const auto& panel : dialog->Panels())
      for (const auto& cell : panel->ActiveCell())
        if (cell->CharaID == id) return cell->Event()->SimulateClick();
    ADD_FAILURE() << "no cell for " << id;
  };
  tap(chara);
  tap(205);
  tap(205);
  EXPECT_EQ(dialog->TempSearchList(), std::vector<std::uint32_t>{chara});
  Click(dialog->DecideButton());
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(dialog->IsOpened());
  EXPECT_EQ(CharaScrollViewBase::SearchList(), std::vector<std::uint32_t>{chara});
  EXPECT_TRUE(window->Sort()->IsSortAdaptationImageActive());
  EXPECT_TRUE(manager->Common()->BackButton()->sceneObject()->activeSelf());
  for (const std::uint32_t id : IdsOf(*member)) EXPECT_EQ(CharacterOf(id), chara) << id;
  // The search is shared: the illustration page shows the same character only.
  window->TabChange(static_cast<int>(CharaChangeWindowController::ScrollTabType::Photo));
  for (const std::uint32_t id : IdsOf(*window->Page(CharaChangeWindowController::ScrollTabType::Photo))) EXPECT_EQ(CharacterOf(id), chara);
  // "All", then the close button: the search stays as it was.
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Click(dialog->AllButton());
  Settle();
  auto all = dialog->TempSearchList();
  EXPECT_EQ(all.size(), static_cast<std::size_t>(std::set<std::uint32_t>(all.begin(), all.end()).size()));
  EXPECT_EQ(all.size(), 10u);
  for (const auto& group : dialog->SourceData())
    for (const auto& m : group.m_MemberData) EXPECT_TRUE(m.m_IsActive) << m.m_CharaID;
  Click(dialog->CloseButton());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CharaScrollViewBase::SearchList(), std::vector<std::uint32_t>{chara});
  // Undo and decide: no search, every card again.
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Click(dialog->UndoButton());
  Settle();
  EXPECT_TRUE(dialog->TempSearchList().empty());
  for (const auto& group : dialog->SourceData())
    for (const auto& m : group.m_MemberData) EXPECT_FALSE(m.m_IsActive);
  Click(dialog->DecideButton());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(CharaScrollViewBase::SearchList().empty());
  EXPECT_FALSE(window->Sort()->IsSortAdaptationImageActive());
  window->TabChange(static_cast<int>(CharaChangeWindowController::ScrollTabType::Member));
  EXPECT_EQ(IdsOf(*member).size(), everything.size());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// More groups than the dialog shows at once: their panels stack in a scroll view, the ones
// below are reached by scrolling, and the stack is back at its top when the dialog is filled
// again.
TEST_F(HomePresetAgainstPeer, TheSearchDialogScrollsToTheGroupsBelowTheFirstOnes) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,category,master_release_label_id\n101,Aoi,TRUV,1\n201,Sora,PLOMRE,1\n301,Kei,KORVENDA,1\n401,Noa,ULVENA,1\n"));
  FreshCharaLists();
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  auto* photo = window->Page(CharaChangeWindowController::ScrollTabType::Photo);
  auto* dialog = photo->SearchDialog();
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Frames(30);
  const auto& panels = dialog->Panels();
  ASSERT_EQ(panels.size(), 4u);
  auto* scroll = panels.back()->sceneObject()->GetComponentInParent<Engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr) << "the panels lie in a scroll view";
  // The vertical extent (bottom, top) of a rectangle on the screen.
  const auto extent = [](Engine::Component* c) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return std::pair{corners[0].y, corners[1].y};
  };
  const auto within = [&](Engine::Component* c) {
    const auto [bottom, top] = extent(c);
    const auto [viewBottom, viewTop] = extent(scroll);
    return bottom >= viewBottom - 0.5f && top <= viewTop + 0.5f;
  };
  EXPECT_TRUE(within(panels.front().Get()));
  EXPECT_FALSE(within(panels.back().Get())) << "the last group lies below the view";
  scroll->setVerticalNormalizedPosition(0);
  Frames(5);
  EXPECT_TRUE(within(panels.back().Get())) << "scrolled to the end, the last group is shown";
  EXPECT_FALSE(within(panels.front().Get()));
  // Undo fills the dialog again (the server is asked first): back at the top.
  Click(dialog->UndoButton());
  EXPECT_TRUE(RunUntil([&] { return within(panels.front().Get()); }));
  Click(dialog->CloseButton());
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(dialog->IsOpened());
}

// Each group panel wears its group's pictures of the shared favourite settings: the panel's
// background and its members' chosen frame; a group the settings do not name takes the last
// entry's.
TEST_F(HomePresetAgainstPeer, TheSearchDialogsGroupPanelsWearTheirGroupsPictures) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
      "id,name,category,master_release_label_id\n101,Aoi,TRUV,1\n201,Sora,PLOMRE,1\n301,Kei,KORVENDA,1\n"));
  FreshCharaLists();
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  auto* dialog = window->Page(CharaChangeWindowController::ScrollTabType::Photo)->SearchDialog();
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  Settle();
  const auto name = [](const Engine::Image* image) { return image && image->sprite() ? image->sprite()->name() : std::string(); };
  std::map<Tarsk::BAND_CATEGORY, std::pair<std::string, std::string>> worn;
  for (const auto& panel : dialog->Panels()) {
    ASSERT_EQ(panel->ActiveCell().size(), 1u);
    worn[panel->Group()] = {name(panel->sceneObject()->GetComponent<Engine::Image>()), name(panel->ActiveCell()[0]->SelectedFrame())};
  }
  using Tarsk::BAND_CATEGORY;
  EXPECT_EQ(worn, (std::map<BAND_CATEGORY, std::pair<std::string, std::string>>{
                      {BAND_CATEGORY::TRUV, {"UI/Event/fav_area_truv", "UI/Event/fav_select_truv"}},
                      {BAND_CATEGORY::PLOMRE, {"UI/Event/fav_area_plomre", "UI/Event/fav_select_plomre"}},
                      {BAND_CATEGORY::KORVENDA, {"UI/Event/fav_area_other", "UI/Event/fav_select_other"}}}));
  Click(dialog->CloseButton());
  ASSERT_TRUE(Settle());
}

TEST_F(HomePresetAgainstPeer, AnEvolvedCardIsListedInBothLooksAndOnlyTheEvolvedAnimationCardIsMarked) {
  // 1020 is a UR animation card, 1012 a UR card with an album, 1011 an SR card.
  FreshCharaLists({1020, 1012, 1011});
  OpenSlot(0);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  auto* photo = window->Page(CharaChangeWindowController::ScrollTabType::Photo);
  auto* member = window->Page(CharaChangeWindowController::ScrollTabType::Member);
  const auto looks = [](const PresetCardListBase& page, std::uint32_t id) {
    std::vector<CellData> found;
    for (const auto& e : page.Shown())
      if (e.m_Id == id) found.push_back(e);
    return found;
  };
  EXPECT_EQ(looks(*photo, 1020), (std::vector<CellData>{{1020, false, false}, {1020, true, true}}));
  EXPECT_EQ(looks(*photo, 1012), (std::vector<CellData>{{1012, false, false}, {1012, true, false}}));
  EXPECT_TRUE(looks(*photo, 1011).empty());
  EXPECT_TRUE(looks(*photo, 1014).size() == 1);
  window->PageTabs()->SelectToggle(static_cast<int>(CharaChangeWindowController::ScrollTabType::Member));
  EXPECT_EQ(window->NowScrollTabType(), CharaChangeWindowController::ScrollTabType::Member);
  EXPECT_EQ(looks(*member, 1011).size(), 2u);
  EXPECT_EQ(looks(*member, 1020), (std::vector<CellData>{{1020, false, false}, {1020, true, false}}));
  // Back on the illustration page: the animation mark on the evolved look only, and a pick of
  // the evolved look is told apart from the normal one.
  window->PageTabs()->SelectToggle(static_cast<int>(CharaChangeWindowController::ScrollTabType::Photo));
  ASSERT_TRUE(RunUntil([&] { return photo->CellOf(0) != nullptr; }));
  Settle();
  int evolvedAt = -1;
  for (int i = 0; i < static_cast<int>(photo->Shown().size()); ++i) {
    auto* cell = photo->CellOf(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->IsAnimeShown(), photo->Shown()[static_cast<std::size_t>(i)].m_IsAnime) << i;
    if (cell->CardId == 1020 && cell->IsEvolve) evolvedAt = i;
  }
  ASSERT_GE(evolvedAt, 0);
  // The evolved animation card moves in the preview: a memoria stands in for its own (the
  // memoria screens are tested with the cards).
  std::vector<std::string> asked;
  Tarsk::MemoriaLoader::SetPrefabSource([&asked](const std::string& path) -> Engine::SceneTemplate* {
    asked.push_back(path);
    return Engine::SceneTemplate::Parse(R"({"name": "Memoria", "rect": {"sizeDelta": [1920, 1080]}})", path);
  });
  Click(photo->CellOf(evolvedAt)->Button());
  Settle();
  Tarsk::MemoriaLoader::SetPrefabSource(nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"BundleObjects/Character/Memoria/h_card_1020_evolved"});
  ASSERT_EQ(manager->NowWindow(), WindowType::PreviewWindow);
  EXPECT_EQ(PreViewWindowController::State().CachePhotoId, 1020u);
  EXPECT_TRUE(PreViewWindowController::State().CacheIsEvolve);
  ASSERT_NE(preview->CardIllustAnimeParent(), nullptr);
  EXPECT_TRUE(preview->CardIllustAnimeParent()->activeSelf());
  EXPECT_EQ(preview->CardIllustAnimeParent()->transform()->childCount(), 1);
  EXPECT_FALSE(preview->CardIllustImage()->sceneObject()->activeSelf());
  window = OpenCharaChange();
  ASSERT_TRUE(RunUntil([&] { return photo->CellOf(0) != nullptr; }));
  Settle();
  for (int i = 0; i < static_cast<int>(photo->Shown().size()); ++i) {
    auto* cell = photo->CellOf(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->IsSelectShown(), cell->CardId == 1020 && cell->IsEvolve) << i;
  }
  // The normal look of the same card is a still picture: the stage is emptied.
  int normalAt = -1;
  for (int i = 0; i < static_cast<int>(photo->Shown().size()); ++i)
    if (photo->Shown()[static_cast<std::size_t>(i)] == CellData{1020, false, false}) normalAt = i;
  ASSERT_GE(normalAt, 0);
  Click(photo->CellOf(normalAt)->Button());
  Settle();
  EXPECT_FALSE(preview->CardIllustAnimeParent()->activeSelf());
  EXPECT_EQ(preview->CardIllustAnimeParent()->transform()->childCount(), 0);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// ---- pictures ----

// The character change window at the three screen shapes (its illustration page), and at
// 1920 x 1080 its member page and the search dialog, over a dark backdrop in the place of the
// shared background movie.
class HomePresetPictures : public HomePresetAgainstPeer, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    HomePresetAgainstPeer::SetUp();
    if (HasFatalFailure()) return;
    auto* o = Engine::SceneObject::CreateUI("Backdrop");
    auto* canvas = o->AddComponent<Engine::Canvas>();
    canvas->setSortingOrder(-10);
    ::Testing::FitScreen(canvas, GetParam());
    ::Testing::AddBackground(o->transform(), Engine::Color(0.10f, 0.13f, 0.25f, 1));
    Tarsk::SpriteLoader::SetSource(std::make_shared<::Testing::HomeBuiltSprites>());
    FreshCharaLists();
    Frames(10);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    HomePresetAgainstPeer::TearDown();
  }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult MatchesPicture(const std::string& name) {
    return ::Testing::ExpectPictureMatches(*::Testing::DrawnFrame(), {LUMEVA_SHELL_TESTDATA, LUMEVA_SHELL_ACTUAL}, name);
  }
};

TEST_P(HomePresetPictures, TheCharacterChangeWindowAndItsSearch) {
  OpenSlot(1);
  auto* window = OpenCharaChange();
  ASSERT_NE(window, nullptr);
  auto* photo = window->Page(CharaChangeWindowController::ScrollTabType::Photo);
  ASSERT_TRUE(RunUntil([&] { return photo->CellOf(0) != nullptr; }));
  Frames(40);
  EXPECT_TRUE(MatchesPicture(Name("preset_chara_photo")));
  if (std::string(GetParam().name) != "1920x1080") return;
  window->PageTabs()->SelectToggle(static_cast<int>(CharaChangeWindowController::ScrollTabType::Member));
  auto* member = window->Page(CharaChangeWindowController::ScrollTabType::Member);
  ASSERT_TRUE(RunUntil([&] { return member->CellOf(0) != nullptr; }));
  Frames(40);
  EXPECT_TRUE(MatchesPicture(Name("preset_chara_member")));
  Click(window->Sort()->FilterButton());
  ASSERT_TRUE(RunUntil([&] { return member->SearchDialog()->IsOpened(); }));
  for (const auto& panel : member->SearchDialog()->Panels())
    for (const auto& cell : panel->ActiveCell())
      if (cell->CharaID == 102 || cell->CharaID == 203) cell->Event()->SimulateClick();
  Frames(40);
  EXPECT_TRUE(MatchesPicture(Name("preset_chara_search")));
}

// The background window turned to descending order: the order switch where the sort bar
// stands, with the marker of a sort that is not the default.
TEST_P(HomePresetPictures, TheBackgroundWindowInDescendingOrder) {
  if (std::string(GetParam().name) != "1920x1080") GTEST_SKIP() << "one shape is enough for this window";
  OpenSlot(3);
  // The empty slot opens on the lowest UR card's illustration; without it (as a member pick
  // leaves the cache) the preview stands on a background, which may be changed.
  PreViewWindowController::State().CachePhotoId = 0;
  preview->UIUpdate();
  Click(preview->BgSettingButton());
  ASSERT_EQ(manager->NowWindow(), WindowType::BgSelectWindow);
  ASSERT_TRUE(RunUntil([&] { return !bg->ShownIds().empty(); }));
  Settle();
  Click(bg->Sort()->DirectionButton());
  ASSERT_TRUE(RunUntil([&] { return bg->CellAt(0) != nullptr; }));
  Frames(40);
  EXPECT_TRUE(MatchesPicture(Name("preset_bg_descending")));
}

INSTANTIATE_TEST_SUITE_P(Screens, HomePresetPictures, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
