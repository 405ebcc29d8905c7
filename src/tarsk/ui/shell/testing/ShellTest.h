#pragma once
// Test support: the shell's ports with settable state and recorded requests, the master rows
// the shell reads, and the main UI template (header, footer, sub-menu) under a scaled screen
// canvas with a safe area.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/SceneObject.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/screen/SafeArea.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/dialog/DialogShell.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Testing {

struct FakeShellState : Tarsk::IShellState {
  std::optional<Tarsk::UserData> user;
  bool tutorial = false;
  int stamina = 0, maxStamina = 0;
  std::int64_t totalGem = 0, chargeGem = 0;
  std::int32_t coin = 0;
  std::vector<std::uint32_t> gachas;
  std::vector<std::uint32_t> runnable;
  bool unreadStory = false, unreadChat = false, dailyGacha = false, eventBadge = false, shopBadge = false;

  bool IsTutorialDoing() const override { return tutorial; }
  const Tarsk::UserData* User() const override { return user ? &*user : nullptr; }
  int Stamina() const override { return stamina; }
  int MaxStamina() const override { return maxStamina; }
  std::int64_t TotalGemAmount() const override { return totalGem; }
  std::int64_t ChargeGemAmount() const override { return chargeGem; }
  std::int32_t CoinAmount() const override { return coin; }
  std::vector<std::uint32_t> AvailableGachaLotteryIds() const override { return gachas; }
  bool IsGachaRunnable(std::uint32_t id) const override {
    return std::find(runnable.begin(), runnable.end(), id) != runnable.end();
  }
  bool IsUnreadStory() const override { return unreadStory; }
  bool IsUnreadChat() const override { return unreadChat; }
  bool DailyGachaIsPossible() const override { return dailyGacha; }
  bool HasEventBadge() const override { return eventBadge; }
  bool HasShopBadge() const override { return shopBadge; }
  void DropRemovedConfirmedShops() override { ++shopDrops; }
  int shopDrops = 0;
};

// The held items as the item manager keeps them: one summary row per item, all its stacks
// added, and the usable amount, which leaves expired stacks out.
struct FakeHeldItems : Tarsk::IHeldAmounts {
  std::vector<Tarsk::ItemData> summaries;
  std::map<std::uint32_t, std::int64_t> usable;
  // Holds `amount` of an item, `expired` of it in stacks past their expiry.
  void Hold(std::uint32_t itemId, std::int32_t amount, std::int32_t expired = 0) {
    Tarsk::ProtocolData::Item item;
    item.master_item_id = itemId;
    item.amount = amount;
    summaries.emplace_back(item);
    usable[itemId] = amount - expired;
  }
  std::int64_t TotalGemAmount() const override { return 0; }
  std::int64_t ChargeGemAmount() const override { return 0; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t itemId) const override {
    const auto it = usable.find(itemId);
    return it == usable.end() ? 0 : it->second;
  }
  std::int64_t GetPointAmount(Tarsk::POINT_TYPE) const override { return 0; }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
  std::vector<const Tarsk::ItemData*> GetItemDataList() const override {
    std::vector<const Tarsk::ItemData*> list;
    for (const auto& item : summaries) list.push_back(&item);
    return list;
  }
};

// Records what the shell asks for; overlays and dialogs stay open until the test closes them.
struct FakeShellServices : Tarsk::IShellServices {
  std::vector<std::string> calls;
  std::vector<std::uint32_t> events;
  bool rejectPurchase = false;
  bool navigationEnabled = false;
  bool qxAligned = false;
  bool migrated = false;
  std::vector<std::pair<Tarsk::SubMenuOverlay, System::Action<>>> overlays;
  System::Action<> chargeStaminaDone;
  System::Action<int> signIn;

  bool IsEnableNavigation(std::string_view id) const override { return navigationEnabled && !id.empty(); }
  void OpenNavigationDialog(std::string_view id) override { calls.push_back("guide:" + std::string(id)); }
  void ClearNavigation() override { calls.push_back("clear-guide"); }
  bool CheckRejectPurchaseFlag() const override { return rejectPurchase; }
  void OpenChargeStamina(System::Action<> onComplete) override {
    calls.push_back("charge-stamina");
    chargeStaminaDone = std::move(onComplete);
  }
  std::vector<std::uint32_t> AvailableEventIds() const override { return events; }
  void CloseEventSelect() override { calls.push_back("close-event-select"); }
  void OpenEventSelect(System::Action<bool> onClosed) override {
    calls.push_back("event-select");
    onClosed.Call(true);
  }
  void ChangeEventScene(std::uint32_t id) override { calls.push_back("event:" + std::to_string(id)); }
  void OpenOverlay(Tarsk::SubMenuOverlay overlay, System::Action<> onClosed) override {
    calls.push_back("overlay:" + std::to_string(static_cast<int>(overlay)));
    overlays.emplace_back(overlay, std::move(onClosed));
  }
  void SaveForceBgmOff(bool value) override {
    IShellServices::SaveForceBgmOff(value);
    calls.push_back(value ? "save-bgm-off" : "save-bgm-on");
  }
  bool IsZOL1Migrate() const override { return migrated; }
  bool IsQXAlignment() const override { return qxAligned; }
  void SocialSignIn(System::Action<int> onResult) override {
    calls.push_back("sign-in");
    signIn = std::move(onResult);
  }
  void SaveSocialLoginEnable(bool value) override { calls.push_back(value ? "social-on" : "social-off"); }
  void ShowAchievements() override { calls.push_back("achievements"); }
};

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ShellTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Link the registrations of the components the template names.
    [[maybe_unused]] volatile auto keep = &Engine::RectMask2D::canvasRect;
    Tarsk::DialogShell::Set(std::make_shared<Tarsk::LocalDialogShell>());
    state = std::make_shared<FakeShellState>();
    services = std::make_shared<FakeShellServices>();
    Tarsk::ShellPorts::SetState(state);
    Tarsk::ShellPorts::SetServices(services);
    held = std::make_shared<FakeHeldItems>();
    Tarsk::HeldAmounts::Set(held);
    ASSERT_TRUE(LoadTables());
    CopyArt(LUMEVA_SHELL_ART, "UI/Shell");
    // The shell holds the text dialog, drawn with the dialogs' art.
    CopyArt(LUMEVA_UI_ART, "UI/Art");
    UseTemplateFolder(LUMEVA_UI_CONTENT);
  }

  void TearDown() override {
    Testing::SceneJournal::Get() = {};
    ControlsTest::TearDown();
  }

  // A scene stack of recording scenes of these types, with the test canvas kept across loads.
  void UseSceneStack(std::initializer_list<Tarsk::SceneType> types) {
    Tarsk::InputManager::Construct();
    Engine::Object::DontDestroyOnLoad(canvas->sceneObject());
    Testing::RegisterRecordingScene(Tarsk::SceneType::EmptyScene);
    for (Tarsk::SceneType t : types) Testing::RegisterRecordingScene(t);
    Testing::SceneJournal::Get() = {};
  }
  // Runs frames until no switch or lock is left.
  void Settle() {
    for (int i = 0; i < 200 && (Tarsk::SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(3);
  }
  void GoTo(Tarsk::SceneType type) {
    Tarsk::SceneController::CleanPushSceneAdditive(type);
    Settle();
  }

  static bool LoadTables() {
    using Tarsk::MstTesting::WriteAndLoad;
    const std::filesystem::path mst(LUMEVA_CONTENT_MST);
    return WriteAndLoad<Tarsk::TextMstTable>(
               "id,text_ja,text_en,master_release_label_id\n"
               "Header_Lp_TextTag,{0}/{1},{0}/{1},1\nSubMenu_BgmOn,BGM ON,BGM ON,1\nSubMenu_BgmOff,BGM OFF,BGM OFF,1\n"
               "GemShop_ClosedGemShopMessage,ただいまショップはご利用いただけません,Shop closed,1\n"
               "Common_EventCloseMessage,開催中のイベントはありません,No event,1\n") &&
           WriteAndLoad<Tarsk::ConstMstTable>(
               "id,value,master_release_label_id\nEXCESS_STAMINA,999,1\nMAX_GEM,999999999,1\nMAX_COIN,999999999,1\n"
               "DEFAULT_USER_NAME,Manager,1\nQX_ALIGNMENT_END_DATETIME,2099-12-31 00:00:00,1\n") &&
           WriteAndLoad<Tarsk::SceneTitleMstTable>(
               "id,main_title,main_master_navigation_id,master_release_label_id\nHome,ホーム,,1\nGachaTop,ガチャ,Navigation_Gacha,1\n") &&
           WriteAndLoad<Tarsk::ItemMstTable>(ReadText(mst / "item.csv")) &&
           WriteAndLoad<Tarsk::TitleMstTable>(ReadText(mst / "title.csv")) &&
           WriteAndLoad<Tarsk::UserRankMstTable>(ReadText(mst / "user_rank.csv")) &&
           WriteAndLoad<Tarsk::CharacterMstTable>(ReadText(mst / "character.csv")) &&
           // Lottery 1 is a start-dash gacha open for the first 72 hours (its pictures are the
           // sample image rows 1, where a test loads them); 2 has none; 3 expires before its
           // start (no window).
           WriteAndLoad<Tarsk::LotteryMstTable>(
               "id,name,balloon_sprite_name,startdash_time,startdash_expire_time,master_lottery_image_id,master_release_label_id\n"
               "1,Start Dash Gacha,gacha_balloon_1,0,259200,1,1\n2,Premium Gacha,,0,0,0,1\n3,Broken Gacha,,7200,3600,0,1\n");
  }

  // The sample player: rank from the shipped rank table, title 1.
  static Tarsk::UserData SampleUser(const std::string& name = "さくら", int exp = 6720) {
    Tarsk::ProtocolData::User u;
    u.id = 100001;
    u.name = name;
    u.exp = exp;
    Tarsk::UserData data(u);
    const std::uint32_t titles[] = {1, 0};
    data.SetTitleProtocolData(titles);
    return data;
  }

  void FillSampleState() {
    state->user = SampleUser();
    state->stamina = 128;
    state->maxStamina = 150;
    state->totalGem = 12580;
    state->chargeGem = 3000;
    state->coin = 1234567;
    held->Hold(1, 12);
    held->Hold(2, 3);
  }

  // The main UI under `parent` (the test canvas by default), initialised as the main UI
  // scene does when it starts.
  Engine::SceneObject* MakeMainUI(Engine::Transform* parent = nullptr) {
    auto* o = Engine::SceneTemplate::Load("shell/MainUI")->Instantiate(parent != nullptr ? parent : canvas->transform());
    header = o->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
    footer = o->GetComponentInChildren<Tarsk::MainFooterObject>(true);
    subMenu = o->GetComponentInChildren<Tarsk::SubMenuDialog>(true);
    if (header != nullptr) header->Initialize();
    if (footer != nullptr) footer->Initialize();
    Frames(2);
    return o;
  }

  // A canvas of the whole screen at `width` x `height`, scaled from 1920 x 1080 (expanding).
  Engine::Canvas* MakeScreen(int width, int height) {
    auto* screen = MakeCanvas("Screen", 20);
    FitScreen(screen, {"", width, height});
    return screen;
  }
  // The last frame through the software rasterizer against testdata/NAME.png; a mismatch
  // writes the drawn picture under the build's "actual" folder, LUMEVA_UPDATE_PICTURES=1
  // stores it.
  static ::testing::AssertionResult MatchesPicture(const std::string& name) {
    return ::Testing::ExpectPictureMatches(*DrawnFrame(), {LUMEVA_SHELL_TESTDATA, LUMEVA_SHELL_ACTUAL}, name);
  }
  static Engine::SceneObject* Find(Engine::Component* from, const char* path) {
    auto* t = from->transform()->Find(path);
    return t != nullptr ? t->sceneObject() : nullptr;
  }

  std::shared_ptr<FakeShellState> state;
  std::shared_ptr<FakeShellServices> services;
  std::shared_ptr<FakeHeldItems> held;
  Tarsk::MainHeaderObject* header = nullptr;
  Tarsk::MainFooterObject* footer = nullptr;
  Tarsk::SubMenuDialog* subMenu = nullptr;
};

}  // namespace Testing
