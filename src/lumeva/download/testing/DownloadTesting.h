#pragma once
// Test support of the download screens: the sample content published on the content peer
// (bundles labelled "Story", "Core" and "Profile", a sound bank and a movie), the asset
// facade logged in on it, the screens' templates and art, and the dialogs they open.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "parvelin/testing/CdnPeer.h"
#include "system/Statics.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/loader/LoaderTesting.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/loader/TarskManifestConfig.h"
#include "tarsk/loader/content/ContentPackage.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace Testing::Download {

namespace fs = std::filesystem;
using Parvelin::Bundles::AssetType;
using Tarsk::Content::BundleSource;
using Tarsk::Content::ContentPackage;
using Tarsk::Content::MediaSource;

inline std::vector<std::uint8_t> Png(int w = 8, int h = 4) {
  auto* texture = Engine::Texture2D::Create(w, h);
  auto png = texture->EncodeToPNG();
  Engine::Object::DestroyImmediate(texture);
  return png;
}

inline const std::vector<std::string>& ProfileIds() {
  static const std::vector<std::string> ids{"01001", "02001", "03001", "04001"};
  return ids;
}

// The sample content: two story bundles, a core bundle, the profile pictures, a sound bank
// and a movie (both labelled "Story"), and a split movie of its own label.
inline ContentPackage Sample() {
  ContentPackage package;
  package.AddBundle(BundleSource{"story1", {{"Story/ep1.txt", AssetType::TextAsset, Tarsk::LoaderTesting::Bytes(std::string(40000, 'a'))}}, {}, {"Story"}});
  package.AddBundle(BundleSource{"story2", {{"Story/ep2.txt", AssetType::TextAsset, Tarsk::LoaderTesting::Bytes(std::string(30000, 'b'))}}, {}, {"Story"}});
  package.AddBundle(BundleSource{"core", {{"Core/base.txt", AssetType::TextAsset, Tarsk::LoaderTesting::Bytes("core")}}, {}, {"Core"}});
  package.AddBundle(BundleSource{"scene", {{"Scene/home.txt", AssetType::TextAsset, Tarsk::LoaderTesting::Bytes("home")}}, {}, {"Scene"}});
  // One sample member's profile picture under every id.
  const auto art = fs::path(LUMEVA_UI_BUILT) / "BundleObjects/Character/Profile/pr_00101_0001_00.png";
  const auto picture = fs::exists(art) ? Tarsk::Content::ReadFileBytes(art) : Png();
  std::vector<Tarsk::Content::AssetSource> profiles;
  for (const auto& id : ProfileIds())
    profiles.push_back({"BundleObjects/Character/Profile/pr_" + id + "_0001_00.png", AssetType::Sprite, picture});
  package.AddBundle(BundleSource{"profile", profiles, {}, {"Profile"}});
  package.AddSound(MediaSource{"StoryVoice", std::vector<std::uint8_t>(60000, 3), std::vector<std::uint8_t>(50000, 4), true, {"Story"}});
  package.AddMovie(MediaSource{"opening", Tarsk::LoaderTesting::Bytes("movie-bytes"), {}, false, {"Story"}});
  // A movie stored split (only a story part's own download asks for it).
  package.AddMovie(MediaSource{"Movie/Story/clip", std::vector<std::uint8_t>(5000, 7), {}, true, {"StoryMovie"}});
  return package;
}

// The screens' art and templates, the scenes, and the rows of the dialogs they open.
inline void UseDownloadContent() {
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Periphery", "UI/Periphery", ".png");
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Download", "UI/Download", ".png");
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/FirstRun", "UI/FirstRun", ".png");
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Decor", "UI/Decor", ".png");
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
      "id,title,message,button_id,master_release_label_id\n"
      "Error_Download,ダウンロードエラー,ダウンロードに失敗しました。,[OkButton],1\n"
      "DownloadComplete_Restart,ダウンロード完了,タイトル画面に戻ります。,[OkButton],1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
}

// The asset facade on the content peer (set up before anything loads through it), the
// dialogs and the screens' content.
class DownloadFixture : public DialogTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();  // the facade is made here first, on the peer
    BeforeLoader();
    StartLoader();
    shell = std::make_shared<Tarsk::LocalDialogShell>();
    Tarsk::DialogShell::Set(shell);
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(
        "id,sprite_name,master_text_id,master_text_id_color,master_release_label_id\n"
        "OkButton,btn_pink,Button_Ok,Common_WhiteText,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nButton_Ok,OK,OK,1\nCommon_WhiteText,{0},{0},1\n"));
    UseDownloadContent();
    // The dialogs outlive the single scene loads of the screens.
    Engine::Object::DontDestroyOnLoad(canvas->sceneObject());
    systemDialog = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
    systemDialog->InitializeSystemDialog();
    textDialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
    Tarsk::TextDialog::SetObject(textDialog);
  }
  void TearDown() override {
    System::Statics::ResetAll();
    DialogTest::TearDown();
  }
  // Publishes the sample and logs the facade in on it.
  void StartLoader() {
    ContentPackage shipped;
    shipped.AddBundle(BundleSource{"boot", {{"Boot/hello.txt", AssetType::TextAsset, Tarsk::LoaderTesting::Bytes("shipped")}}, {}, {"boot"}});
    shipped.Write(root / "package", "prod");
    const auto folder = root / "server";
    const auto written = Sample().Write(folder, "prod");
    Tarsk::LoaderTesting::Publish(peer, folder, written, "v1");
    peer.SetVersion("v1");
    Tarsk::Loader::SetContentRoot(Engine::Application::resourcesPath());
    Tarsk::Loader::SetConfig(Tarsk::Downloads::TarskManifestConfig(
        Tarsk::Downloads::TarskManifestConfig::Group("download", peer.Url("server"), "", root / "storage", "prod", 1),
        Tarsk::Downloads::TarskManifestConfig::Group("builtIn", (root / "package").string(), "", root / "storage", "prod", 0)));
    Tarsk::Loader::Construct();
    ASSERT_TRUE(Pump([] { return Tarsk::Loader::IsInit(); }));
    bool done = false;
    Tarsk::Loader::Login([&done] { done = true; });
    ASSERT_TRUE(Pump([&done] { return done; }));
  }
  virtual void BeforeLoader() {}
  static bool Pump(const std::function<bool()>& done, int frames = 0) { return Tarsk::LoaderTesting::Pump(done, frames); }
  std::string BundleUrlPath(const std::string& id) {
    for (const auto* record : Tarsk::Loader::GetAllABList())
      if (record->Identifier() == id) return "Android/" + record->Cachable().Hash + "/" + id + ".bundle";
    return {};
  }
  // Downloads the profile pictures' bundle, so the normal screen is chosen.
  // Two members of the main bands whose profile pictures the sample holds (members 1001 and
  // 2001); the carousel then always starts at the first.
  static void LoadTwoMembers() {
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterMstTable>(
        "id,name,name_ruby,detail_text,category,school_grade,chara_category,master_group_id,sprite_name,display_order,height,"
        "blood_type,birsday,voice_actor,image_color,image_color_dark,name_richtext_gacha,master_release_label_id\n"
        "1001,Hikari,ひかり,The first member.,TRUV,2,1,1,chara_1001,1,158cm,A,4/12,Mika Sato,FF6FA8,B23A6F,Hikari,1\n"
        "2001,Sora,そら,The second member.,PLOMRE,1,1,2,chara_2001,2,160cm,B,5/5,Yui Kondo,6FB8FF,2F6FB2,Sora,1\n"));
  }
  void CacheProfiles() {
    bool done = false;
    Tarsk::Loader::DownloadAB("profile", [&done] { done = true; });
    ASSERT_TRUE(Pump([&done] { return done; }));
  }

  Parvelin::Testing::CdnPeer peer;
  Tarsk::SystemDialogObject* systemDialog = nullptr;
  Tarsk::TextDialogObject* textDialog = nullptr;
};

}  // namespace Testing::Download
