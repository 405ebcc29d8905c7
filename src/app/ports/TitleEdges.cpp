#include "app/ports/TitleEdges.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "tarsk/platform/orrin/OrrinLib.h"
#include "lumeva/boot/CoreLoadFlow.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/boot/MainUIScene.h"
#include "lumeva/download/ResourceDownloadScene.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loading/LoadingScene.h"
#include "lumeva/profile/TitleListScene.h"
#include "lumeva/terms/TermsOfService.h"
#include "lumeva/title/TitleFlows.h"
#include "lumeva/title/TitleMenuDialog.h"
#include "lumeva/transfer/DataTakeOverScene.h"
#include "lumeva/firstrun/FirstRunScenes.h"
#include "lumeva/help/HelpScene.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/boot/AssetVersion.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMusicData.h"
#include "tarsk/data/managers/MngTitleData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/download/DownloadConfirm.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/login/LoginFlow.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/mstloader/GameMstTableLoader.h"
#include "lumeva/shop/GemShopController.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/platform/games/Achievement.h"
#include "tarsk/platform/games/SocialApi.h"
#include "tarsk/platform/permission/PermissionTask.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace App {
namespace {

using Next = System::Action<>;

// A login flow runs while something holds it; this holds it until it ends either way.
class RunningFlow {
 public:
  template <class Make>
  static void Start(Make make, Next onDone, Next onCancel) {
    auto holder = std::make_shared<std::shared_ptr<void>>();
    auto end = [holder](const Next& next) {
      return Next([holder, next] {
        next.Call();
        holder->reset();
      });
    };
    *holder = make(end(std::move(onDone)), end(std::move(onCancel)));
  }
};

class ClientTitleFlows final : public Lumeva::ITitleFlows {
 public:
  void SetupSystemCore(Next next) override { Lumeva::CoreLoadFlow::SetupSystemCore(std::move(next)); }

  // Reachability, maintenance and the server; the asset hash; the content version and its
  // master tables: each step goes on only when the one before ended well.
  void TitleInit(Next onDone, Next onCancel) override {
    RunningFlow::Start([](Next done, Next cancel) { return Tarsk::LoginFlow::TitleInit(done, cancel); },
                       Next([onDone, onCancel] { AfterTitleInit(onDone, onCancel); }), onCancel);
  }
  // After the online boot the master data is loaded: the title keeps its dressings for the
  // next start.
  void TitleBoot(Next onDone, Next onCancel) override {
    RunningFlow::Start([](Next done, Next cancel) { return Tarsk::LoginFlow::TitleBoot(done, cancel); },
                       Next([onDone] {
                         if (!Tarsk::MngSaveData::TitleScreenSaveData().CopyMasterData())
                           Engine::Log::Warning("lumeva: the title screens were not saved");
                         onDone.Call();
                       }),
                       std::move(onCancel));
  }
  void OfflineTitleBoot(Next onDone, Next onCancel) override {
    RunningFlow::Start([](Next done, Next cancel) { return Tarsk::LoginFlow::OfflineTitleBoot(done, cancel); },
                       std::move(onDone), std::move(onCancel));
  }
  void Logout() override { Tarsk::MngLoginData::Logout(); }

  void SetupOfflineData() override {
    Tarsk::MngCardData::SetupCardDataList_Offline();
    Tarsk::MngTitleData::SetupTitleDataTable_Offline();
    Tarsk::MngUserData::SetupCharacterKizunaDict_Offline();
  }
  // The title shows neither header nor footer over its own screen: a fresh header stands as its
  // template does until asked to go, and the screen after the title plays its entry.
  void CreateMainUI(Next next) override {
    Lumeva::MainUIScene::Create(Next([next] {
      Tarsk::MainHeader::Setup(false, "", false, false, "", false, false, Tarsk::SceneType::SizeOf);
      Tarsk::MainHeader::PlayExit(false, nullptr);
      Tarsk::MainFooter::SetHide();
      next.Call();
    }));
  }
  void CreateCommonBgMovieScene(Next next) override { Lumeva::CommonBgMovieScene::Create(std::move(next)); }

  bool IsAcquiredPaybackCode() override { return Tarsk::MngPaybackData::IsAcquiredPaybackCode(); }
  void SendPaybackCodeGet(Next next) override { Tarsk::MngPaybackData::SendPaybackCodeGet(std::move(next)); }
  Tarsk::PaybackCodeData PaybackCode() override {
    const auto& codes = Tarsk::MngPaybackData::PaybackCodeData();
    return Tarsk::PaybackCodeData(codes.TotalGem, codes.FreeGem, codes.ChargeGem, codes.PaybackCode);
  }

  bool IsUserDataError() override { return Tarsk::MngMusicData::IsCheckDataError() || Tarsk::MngLiveData::IsCheckDataError(); }
  // The gem shop's purchased pending orders through the platform facade (restored on the
  // way); the title goes on after the answer either way, also when there is none. (The shop's
  // own restore shows its purchases and ends without a call when nothing was pending.)
  void RestoreUnfinishedOrders(Next next) override {
    Lumeva::GemShopController::RestoreUnfinishedOrders(
        System::Action<const std::vector<MirqGameLib::Order>&>([next](const std::vector<MirqGameLib::Order>&) { next.Call(); }), next);
  }
  // The download decision: nothing missing goes to the title's hand-over (the first-run
  // tutorial, or the loading screen once its main part is done); an accepted confirmation goes
  // to the resource download screen, which then leads to the loading screen; a declined one
  // back to the title.
  void HandOver(bool isTutorialEnd, Next onNothingToDownload, Next onDeclined) override {
    std::shared_ptr<Tarsk::DownloadConfirm> confirm;
    if (isTutorialEnd) confirm = std::make_shared<Tarsk::AdditionalDLConfirm>();
    else confirm = std::make_shared<Tarsk::TutorialDLConfirm>();
    if (!confirm->IsNeed()) {
      Engine::Log::Message(std::string("lumeva: login done (tutorial ") + (isTutorialEnd ? "done" : "not done") +
                           "): nothing to download, to the hand-over");
      onNothingToDownload.Call();
      return;
    }
    confirm->Play(nullptr, {}, System::Action<Tarsk::DownloadConfirm::Result>([onDeclined](Tarsk::DownloadConfirm::Result result) {
      if (result.isAccept) Lumeva::ResourceDownloadScene::ProcessToLoadingScene(result.Categories);
      else onDeclined.Call();
    }));
  }
  bool BeginTutorial(Next onBeginningFadeComplete) override { return Tarsk::TutorialController::Begin(std::move(onBeginningFadeComplete)); }
  void StartDataLoading() override { Lumeva::LoadingScene::StartDataLoading(); }
  void SetClipboard(const std::string& text) override { OrrinLib::Clipboard::SetText(text); }
  bool IsSocialLogined() override { return Tarsk::SocialApi::IsLogined(); }
  void SocialSignIn(System::Action<bool> onAnswer, Next onDone) override {
    Tarsk::SocialApi::SignIn(System::Action<Tarsk::ISocialApi::Status, const std::string&>(
        [onAnswer, onDone](Tarsk::ISocialApi::Status status, const std::string&) {
          onAnswer.Call(status == Tarsk::ISocialApi::Status::Success);
          Tarsk::Achievement::Init(System::Action<bool>([onDone](bool) { onDone.Call(); }));
        }));
  }
  void RequestPermissions(Next next) override { Tarsk::PermissionTask::Process(std::move(next)); }
  void OpenTitleList(Next onClosed) override { Lumeva::TitleListScene::Open(nullptr, std::move(onClosed)); }
  bool IsTitleListOpen() override { return Lumeva::TitleListScene::IsExists(); }

 private:
  static void AfterTitleInit(Next onDone, Next onCancel) {
    RunningFlow::Start([](Next done, Next cancel) { return Tarsk::LoginFlow::TitleInit_GetAssetHash(done, cancel); },
                       Next([onDone, onCancel] {
                         Tarsk::Loader::SetAssetDownloadSuppression(Lumeva::LumevaGameUtil::IsGameClosed());
                         Tarsk::Loader::PreLoginCurrentManifest(Next([onDone, onCancel] { CheckMasterData(onDone, onCancel); }));
                       }),
                       onCancel);
  }
  static void CheckMasterData(Next onDone, Next onCancel) {
    const Next relogin([onDone, onCancel] {
      Tarsk::Loader::LogoutCurrent(Next([onDone, onCancel] {
        Tarsk::Loader::LoginCurrent(Next([onDone, onCancel] {
          RunningFlow::Start([](Next done, Next cancel) { return Tarsk::LoginFlow::TitleInit_RemoteMstTable(done, cancel); },
                             onDone, onCancel);
        }));
      }));
    });
    Tarsk::GameMstTableLoader::CheckExistReleaseLabelMst(relogin, Next([relogin] {
      // The cached content version lacks its master data: back to the built-in one.
      Tarsk::Loader::ReSetupBuiltIn(Next([relogin] {
        Tarsk::MngLoginData::SetAssetHashToBuiltIn();
        relogin.Call();
      }));
    }));
  }
};

class ClientTitleMenu final : public Lumeva::ITitleMenuPorts {
 public:
  void OpenDataTakeOver(Next onClosed) override { Lumeva::DataTakeOverScene::Open(std::move(onClosed)); }
  // The help overlay; the menu comes back when it closes.
  void OpenHelp(Next onClosed) override { Lumeva::HelpScene::Open(std::move(onClosed)); }
  bool IsSocialLogined() override { return Tarsk::SocialApi::IsLogined(); }
  void SocialSignIn(System::Action<bool> onComplete) override {
    Tarsk::SocialApi::SignIn(System::Action<Tarsk::ISocialApi::Status, const std::string&>(
        [onComplete](Tarsk::ISocialApi::Status status, const std::string&) {
          onComplete.Call(status == Tarsk::ISocialApi::Status::Success);
        }));
  }
  void DeleteUserData(System::Action<bool> onComplete) override { Tarsk::MngMGLData::DeleteUserData(std::move(onComplete)); }
  // After every save file is deleted: the home presets held in memory and the live boost
  // choices go back to a new player's.
  void ResetLocalState() override {
    if (auto* presets = Lumeva::HomePresetManager::Instance()) presets->DataInit();
    Lumeva::LiveUtils::ResetValues();
  }
};

// What the tutorial's home steps ask of the notices, the first-run screens and the loading.
void InstallTutorialScreenEdges() {
  Tarsk::TutorialScreenSteps::Edges edges;
  edges.pushChatNotice = [](std::uint32_t missionId, System::Action<Engine::RectTransform*> onIdle) {
    const auto mission = Tarsk::MissionMstTable::Get(missionId);
    const auto character =
        mission && !mission->ConditionValues().empty() ? Tarsk::CharacterMstTable::Get(mission->ConditionValues().front()) : nullptr;
    const int band = character ? static_cast<int>(character->Category()) : 0;
    auto input = Tarsk::Notice::ChatNoticeChannel::CreateInput(std::vector<std::uint32_t>{missionId}, System::Action<>([band, onIdle] {
      onIdle.Call(Tarsk::NoticeManager::GetNoticeRect(Tarsk::NoticeChannelName::ChatNotice, band));
    }));
    // A mission without a chat to open shows no notice.
    if (!input || input->IsEmpty()) return onIdle.Call(nullptr);
    Tarsk::NoticeManager::Push(Tarsk::NoticeChannelName::ChatNotice, std::any(input));
  };
  edges.openEndDialog = [](System::Action<System::Action<>> onCloseRequested) {
    Lumeva::TutorialEndDialog::Show(Tarsk::MngSaveData::UserSaveData().FavoriteGroup(), std::move(onCloseRequested));
  };
  // The additional download when something is missing (declined: back to the title), else the
  // game's data loading.
  edges.afterFinish = [] {
    auto confirm = std::make_shared<Tarsk::AdditionalDLConfirm>();
    if (!confirm->IsNeed()) return Tarsk::Fade::FadeOut(System::Action<>([] { Lumeva::LoadingScene::StartDataLoading(); }));
    confirm->Play(nullptr, {}, System::Action<Tarsk::DownloadConfirm::Result>([confirm](Tarsk::DownloadConfirm::Result result) {
      if (result.isAccept) Lumeva::ResourceDownloadScene::ProcessToLoadingScene(result.Categories);
      else Tarsk::TarskUtils::ResetApplication();
    }));
  };
  Tarsk::TutorialScreenSteps::Install(std::move(edges));
  // The loading gauge of a tutorial step: the build's progress table, read on first use.
  auto table = std::make_shared<std::optional<Tarsk::TutorialProgressSettings>>();
  auto read = std::make_shared<bool>(false);
  Lumeva::LoadingProgressUI::SetTutorialProgressSource(
      [table, read](int progress) -> std::optional<Lumeva::LoadingProgressUI::TutorialProgress> {
        if (!*read) *table = Tarsk::TutorialProgressSettings::LoadResource(), *read = true;
        if (!table->has_value()) return std::nullopt;
        const auto step = static_cast<Tarsk::LOCAL_TUTORIAL_PROGRESS>(progress);
        const auto* entry = (*table)->Get(step);
        if (entry == nullptr) return std::nullopt;
        return Lumeva::LoadingProgressUI::TutorialProgress{(*table)->GetProgress(step), entry->Enable};
      });
}

}  // namespace

void InstallTitleEdges() {
  // The manifests earlier builds used, from the package's hash history of this environment.
  Tarsk::MngLoginData::SetAssetHashHistorySource([](const std::string& platform) -> std::optional<std::vector<std::string>> {
    try {
      if (auto history = Lumeva::AssetHashHistory::Load(Tarsk::TarskInfo::Environment())) return history->GetAssetHashHistory(platform);
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("lumeva: the asset-hash history is unreadable: ") + e.what());
    }
    return std::nullopt;
  });
  // After the loading screen: the first-run tutorial starts or resumes from the server's
  // progress; once its main part is done the loading screen goes home.
  Lumeva::LoadingScene::SetTutorialBegin([] { return Tarsk::TutorialController::Begin(nullptr); });
  InstallTutorialScreenEdges();
  Lumeva::TitleFlows::Set(std::make_shared<ClientTitleFlows>());
  Lumeva::TitleMenuPorts::Set(std::make_shared<ClientTitleMenu>());
  Tarsk::Login::TermsOfServiceAgree::SetOpener(Tarsk::Login::TermsOfServiceAgree::Opener(
      [](System::Action<> onAgree, System::Action<> onNoAgree) {
        // The agreement screen writes the agreed version to the file; the option section the
        // managers keep in memory (saved again by the core set-up and the option switches)
        // takes it too, or its next save would drop the agreement.
        Lumeva::TermsOfServiceAgreeScene::Open(System::Action<>([onAgree] {
                                                  Tarsk::MngSaveData::OptionSaveData().TermsOfServiceVersion(
                                                      Lumeva::TermsOfServiceAgreeScene::TermsOfServiceVersion);
                                                  onAgree.Call();
                                                }),
                                                onNoAgree);
      }));
}

}  // namespace App
