#pragma once
// Test support of the shop screens: the API peer's game over the shipped content (a new player
// with 3000 free gems, full stamina and ten of every item), every shipped master table, the
// shop's art and scene templates, and the text and system dialogs on the dialog canvas.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "PictureTesting.h"
#include "UiPictures.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/ui/webview/WebViewWrapper.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "lumeva/mission/testing/MissionTesting.h"

namespace Testing::Shop {

// The node art of the mission tests, the currencies' small icons of the built content, and the
// sample shop's own pictures (banners, products, wallpapers) from the built content once a test
// asks for them; without them every shop picture is missing and the rows show their names and
// plain icons.
class ShopArtSource final : public Tarsk::ISpriteSource {
 public:
  bool servesShopPictures = false;
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    namespace fs = std::filesystem;
    // The currencies' small icons are the sample content's always.
    const bool served = (servesShopPictures && assetPath.starts_with("BundleObjects/Shop/")) ||
                        assetPath.starts_with("BundleObjects/MiniIcon/");
    if (!served) return art.Load(assetPath, std::move(onLoaded));
    fs::path path = fs::path(LUMEVA_UI_BUILT) / assetPath;
    path.replace_extension(".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) return onLoaded.Call(nullptr);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, path.stem().string());
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }

 private:
  ::Testing::Mission::ArtSource art;
};

// While it lives, web views load into a scripted port and page URLs stand under one root.
struct ScriptedWebPages {
  static constexpr const char* kRoot = "https://lumeva.example/";
  ScriptedWebPages() {
    WebView::WebViewWrapper::SetPort(port);
    Tarsk::UrlMstTable::SetApiRootSource(System::Func<std::string>([] { return std::string(kRoot); }));
  }
  ~ScriptedWebPages() {
    WebView::WebViewWrapper::SetPort(nullptr);
    Tarsk::UrlMstTable::SetApiRootSource(nullptr);
  }
  ScriptedWebPages(const ScriptedWebPages&) = delete;
  ScriptedWebPages& operator=(const ScriptedWebPages&) = delete;
  std::shared_ptr<::Testing::ScriptedWebViewPort> port = std::make_shared<::Testing::ScriptedWebViewPort>();
};

class ShopPeerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  ShopPeerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = std::filesystem::path(LUMEVA_CONTENT_DIR);
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    peer->ExpectClientVersion("3.1.0");
    ::Testing::ApiAnswer held;
    held.serverTime = Tarsk::ManagerTesting::kNow;
    peer->SetDefault(held);
    Connect();
    Engine::Screen::SetResolution(1920, 1080);
    for (const char* folder : {"UI/Shop", "UI/ShopBuy", "UI/Art", "UI/Periphery", "UI/Nodes", "UI/Menus", "UI/Mission", "UI/Reward"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder);
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the mission list's card rewards, opened from the membership
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    ::Testing::Gacha::LoadShippedTables();
    art = std::make_shared<ShopArtSource>();
    Tarsk::SpriteLoader::SetSource(art);
    Tarsk::OfferStatePort::SetStartTimeSource([] { return Tarsk::ManagerTesting::kNow; });
    Tarsk::SceneController::Init();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    Tarsk::MngShopItemData::CreateWithMst();
    // The shipped dialog list, for the short messages.
    std::ifstream uidb(std::filesystem::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    Tarsk::UIController::Initialize();
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject());
    Engine::Transform* dialogs = Tarsk::UIController::Instance()->MainCanvas()->transform();
    auto* text = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(dialogs);
    text->SetActive(false);
    text->GetComponent<Tarsk::TextDialogObject>()->Initialize();
    auto* system = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(dialogs);
    system->SetActive(false);
    system->GetComponent<Tarsk::SystemDialogObject>()->InitializeSystemDialog();
    // The player as the game server opens the account.
    bool user = false;
    Tarsk::MngLoginData::SendGetUserData(System::Action<>([&] { user = true; }));
    ASSERT_TRUE(RunUntil([&] { return user; }));
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // The sample shop's pictures from here on.
  void ServeShopPictures() { art->servesShopPictures = true; }
  std::shared_ptr<ShopArtSource> art;

  static bool Settled(Tarsk::SceneType top) {
    return Tarsk::SceneController::TopSceneType() == top && !Tarsk::SceneController::IsSwitching() &&
           Tarsk::InputManager::LockCount() == 0;
  }
  bool Idle() {
    return RunUntil([&] {
      return Tarsk::InputManager::LockCount() == 0 && State() == Tarsk::Network::NetworkStateType::Ready && Tarsk::Protocol::Engine().IsEmpty();
    });
  }
  std::size_t Sent(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
};

}  // namespace Testing::Shop
