/*
 * Takes the title screen from its set-up to a login or an offline start. Set-up, title sequence
 * and login are callback chains: a step must call its continuation for the next one to run, and
 * the end of the set-up starts the title sequence. That sequence arms the background tap while the
 * game is open, or builds the offline screens when it is closed. A tap runs the login chain, and a
 * cancel brings back the tappable title. Callbacks that use the scene hold a Ref and test it
 * first, since the scene may be gone when an answer arrives.
 */
#include "lumeva/title/TitleScene.h"

#include <algorithm>
#include <random>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/text/StringExtensions.h"
#include "fenlow/time/GameTime.h"
#include "system/Statics.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/help/ExternalBrowserSupport.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/help/UrlId.h"
#include "tarsk/ui/tapeffect/TapEffectManager.h"

namespace Lumeva {

namespace {

using Tarsk::Data::SaveData::TitleScreenSaveData;
using Tarsk::Data::SaveData::UserSaveData;

// One generator serves the title-screen choice, the voice and the default picture. Seeding it
// therefore fixes all three, but only for the same order of draws.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

void SetActive(Engine::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}
// Switches the whole object the component sits on. Refs to scene objects are passed with Get()
// instead, which selects the pointer overload above.
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

// The flows are part of the boot; without them the title says so once per use.
ITitleFlows* Flows(const char* what) {
  ITitleFlows* flows = TitleFlows::Get();
  if (flows == nullptr) Engine::Log::Warning(std::string("TitleScene: no login flows installed: ") + what);
  return flows;
}

// The information is shown once per process; tests start each process afresh.
System::StaticReset s_titleSceneReset([] { TitleScene::ResetFirstInformationView(); });

}  // namespace

void TitleScene::Start() {
  // Guards against a second Start only; a retry calls Init directly and is not held back. The flag
  // is set before Init so that a nested call also stops here.
  if (m_Started) return;
  m_Started = true;
  Init();
}

void TitleScene::OnDestroy() {
  // Drops the tap action and the waiting steps together with the scene they belong to.
  m_OnPressBg = nullptr;
  m_InitChain.Clear();
  m_SeqChain.Clear();
  m_LoginChain.Clear();
}

void TitleScene::Init() {
  // What earlier screens left.
  if (ITitleFlows* flows = TitleFlows::Get()) flows->Logout();
  // The white cover stays until StartTitleLoop fades it in or CancelInit lifts it at once, so the
  // parts switched below change out of sight.
  Tarsk::Fade::FadeOutImmediate(Tarsk::Fade::FadeColor::White, nullptr);
  Engine::Ref<TitleScene> self(this);
  if (m_uiPartsLayout) {
    m_uiPartsLayout->SetActiveTapToStartUI(false);
    m_uiPartsLayout->SetActiveOfflineButtonUI(false);
    m_uiPartsLayout->OnClickInformation = [self] {
      if (self) self->OpenGameClosedInformation(nullptr);
    };
    m_uiPartsLayout->OnClickAlbum = [self] {
      if (self) self->OpenMemberIllustrate();
    };
    m_uiPartsLayout->OnClickTitleList = [self] {
      if (self) self->OpenTitleList();
    };
  }
  // Init also runs on a retry, so everything a former run may have shown, the retry offer
  // included, is hidden again here.
  SetMenuButtonEnable(false);
  SetActive(m_retryObject.Get(), false);
  SetActive(m_defaultObject.Get(), false);
  SetActive(m_bgImage_2, false);
  SetActive(m_Title.Get(), false);
  if (m_uiPartsLayout) m_uiPartsLayout->SetUiParts();
  if (m_menuButton) {
    m_menuButton->SetOnClick([self] {
      if (!self || !self->m_menuDialog) return;
      Engine::Ref<TitleScene> scene = self;
      // Set at each click, before Open, so that the user id on the title is written anew once the
      // menu has closed.
      self->m_menuDialog->OnClosedOnce = [scene](Tarsk::DialogResultCode) {
        if (scene && scene->m_uiPartsLayout) scene->m_uiPartsLayout->SetUserIdText();
      };
      self->m_menuDialog->Open();
    });
  }
  if (m_bgButton) {
    // The button is wired to whatever m_OnPressBg holds at the moment of the press. Swapping that
    // action changes what a tap does: nothing while it is null, a retry after a cancelled set-up,
    // the login after the title sequence.
    m_bgButton->SetOnPressDown([self] {
      if (self && self->m_OnPressBg) self->m_OnPressBg.Invoke();
    });
  }
  // The loading indicators show a character only while the game can be played.
  if (LumevaGameUtil::IsGamePlayable()) LoadingProgressUI::ValidCharaDisp();
  else LoadingProgressUI::InvalidCharaDisp();

  ITitleFlows* flows = Flows("the title shows the offline road only");
  m_InitChain.Clear();
  // Without flows the chain stays empty, and its end, the title sequence, is all that Process has
  // to run.
  if (flows != nullptr) {
    // The steps fetch the flows again when they run instead of keeping the pointer from here, and
    // go on without them if they are gone.
    m_InitChain.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
      if (ITitleFlows* f = TitleFlows::Get()) f->SetupSystemCore(next);
      else next.Call();
    }));
    m_InitChain.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      ITitleFlows* f = TitleFlows::Get();
      if (f == nullptr) return next.Call();
      f->TitleInit(next, System::Action<>([self] {
                     if (self) self->CancelInit();
                   }));
    }));
  }
  m_InitChain.Process(System::Action<>([self] {
    if (!self) return;
    // The title is the bottom screen: no back action of an earlier screen may remain, and the back
    // key may quit. OnTap takes that permission away while a login runs.
    Tarsk::BackKeyManager::ClearActionStack();
    Tarsk::BackKeyManager::SetEnableQuitApplication(true);
    self->PlayTitleSeq();
  }));
}

// The dialogs of most cancels (maintenance, network errors) reset the application when closed,
// which loads the title again; a result code that does not reset (after its dialog, or silent)
// would leave the title without a way on. So the title offers a retry: a tap runs the set-up
// again.
void TitleScene::CancelInit() {
  m_InitChain.Clear();
  // Init left the screen covered in white, and the fade-in of StartTitleLoop is not reached on
  // this road.
  Tarsk::Fade::FadeInImmediate(nullptr);
  // The title's own white covers would hide the offer.
  SetActive(m_frontFadeImage, false);
  SetActive(m_frontFadeImage_2, false);
  SetActive(m_retryObject.Get(), true);
  Engine::Ref<TitleScene> self(this);
  m_OnPressBg = [self] {
    if (self) self->RetryInit();
  };
}

void TitleScene::RetryInit() {
  // Cleared before the set-up starts again, so further taps do nothing until a new handler is
  // armed.
  m_OnPressBg = nullptr;
  Tarsk::SoundManager::PlaySe(std::string(kTapSe), Tarsk::SoundManager::DefaultSePlayOption);
  Init();
}

void TitleScene::SetMenuButtonEnable(bool sw) {
  if (!m_menuButton) return;
  // A request to enable is overruled while the game is closed: sw true with a closed game gives on
  // = false, and the button stays hidden.
  const bool on = sw && !LumevaGameUtil::IsGameClosed();
  m_menuButton->sceneObject()->SetActive(on);
  m_menuButton->SetEnable(on);
}

void TitleScene::PlayTitleSeq() {
  SetActive(m_movieRoot.Get(), true);
  Engine::Ref<TitleScene> self(this);
  // An open game runs title loop, social sign-in, permissions; a closed one runs title loop,
  // permissions, offline start. The state is read while the chain is built, so a change after that
  // does not alter its steps.
  m_SeqChain.Clear();
  m_SeqChain.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (self) self->StartTitleLoop(next);
  }));
  if (!LumevaGameUtil::IsGameClosed()) m_SeqChain.Push(Fenlow::TaskSequence::Task([](System::Action<> next) { SocialLogin(next); }));
  m_SeqChain.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
    if (ITitleFlows* f = TitleFlows::Get()) f->RequestPermissions(next);
    else next.Call();
  }));
  if (LumevaGameUtil::IsGameClosed()) {
    m_SeqChain.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (self) self->OfflineStart(next);
    }));
  }
  // Only an open game gets a tap handler. For a closed one the sequence ends with the offline
  // buttons, and a tap on the background does nothing.
  m_SeqChain.Process(System::Action<>([self] {
    if (!self || LumevaGameUtil::IsGameClosed()) return;
    self->m_OnPressBg = [self] {
      if (self) self->OnTap();
    };
  }));
}

// The social-login option is switched on at every title; unless already signed in, the title
// signs in to the games service, keeps the option as the answer says and loads the achievements.
void TitleScene::SocialLogin(Action onComplete) {
  auto& option = Tarsk::MngSaveData::OptionSaveData();
  option.IsSocialLogiEnable(true);
  option.Save();
  ITitleFlows* flows = TitleFlows::Get();
  if (flows == nullptr || !option.IsSocialLogiEnable() || flows->IsSocialLogined()) return onComplete.Call();
  // The answer only records the option, and going on is left to onComplete. A failed sign-in
  // stores false, which the next title turns to true again before it asks once more.
  flows->SocialSignIn(System::Action<bool>([](bool success) {
                        auto& saved = Tarsk::MngSaveData::OptionSaveData();
                        saved.IsSocialLogiEnable(success);
                        saved.Save();
                      }),
                      onComplete);
}

namespace {
// A waited part of the offline start, timed for the log under its label.
Fenlow::TaskSequence::Task Timed(const char* label, std::function<void(System::Action<>)> part) {
  // The clock starts when the step runs, not when it is pushed, and the time is logged when the
  // part calls its continuation. The label is kept as a bare pointer, so it must outlive the
  // chain; string literals do.
  return Fenlow::TaskSequence::Task([label, part](System::Action<> done) {
    const double started = Engine::Time::realtimeSinceStartupAsDouble();
    part(System::Action<>([label, started, done] {
      const double seconds = Engine::Time::realtimeSinceStartupAsDouble() - started;
      Engine::Log::Message(std::string(label) + " " + std::to_string(seconds) + " s");
      done.Call();
    }));
  });
}
}  // namespace

void TitleScene::OfflineStart(Action next) {
  Engine::Ref<TitleScene> self(this);
  // The indicator and the loading progress stand while the offline screens are built.
  Tarsk::LoadingManager::On();
  LoadingProgressUI::IsEnableLoading(true);
  Tarsk::TapEffectManager::SetEnableEffect(true);
  ITitleFlows* flows = Flows("no offline data, main UI or offline boot");
  Fenlow::StepTask offline;
  // Called directly, before the chain starts, so the steps below find the offline data already set
  // up.
  if (flows != nullptr) flows->SetupOfflineData();
  offline.Push(Timed("[UIDB:Initialize]", [](System::Action<> done) { Tarsk::UIDB::Initialize(true, done); }));
  offline.Push(Timed("[UIController:Initialize]", [](System::Action<> done) {
    Tarsk::UIController::Initialize();
    done.Call();
  }));
  if (flows != nullptr) {
    offline.Push(Timed("[MainUIScene:Create]", [](System::Action<> done) {
      if (ITitleFlows* f = TitleFlows::Get()) f->CreateMainUI(done);
      else done.Call();
    }));
    offline.Push(Timed("[CommonBgMovieScene:Create]", [](System::Action<> done) {
      if (ITitleFlows* f = TitleFlows::Get()) f->CreateCommonBgMovieScene(done);
      else done.Call();
    }));
  }
  // Stands before the offline boot and the information dialog, so both come up without the loading
  // indicator.
  offline.Push(System::Action<>([] {
    LoadingProgressUI::IsEnableLoading(false);
    Tarsk::LoadingManager::Off();
  }));
  if (flows != nullptr) {
    offline.Push(Timed("[LoginFlow.OfflineTitleBoot]", [](System::Action<> done) {
      ITitleFlows* f = TitleFlows::Get();
      if (f == nullptr) return done.Call();
      // A cancelled offline boot resets the application; the chain stops here.
      f->OfflineTitleBoot(done, System::Action<>([] { Tarsk::TarskUtils::ResetApplication(); }));
    }));
  }
  offline.Push(Fenlow::TaskSequence::Task([self](System::Action<> done) {
    if (!self) return;
    // The information comes up by itself once per process and not after the refunds have ended.
    // The chain waits for its OK because done is passed on as the dialog's continuation. After an
    // application reset in the same process the flag is still set, and the step goes straight on.
    if (!LumevaGameUtil::IsEndPayback() && !m_FirstInformationView) return self->OpenGameClosedInformation(done);
    done.Call();
  }));
  // Last in the chain, so the offline buttons appear only after the information has been confirmed
  // or skipped.
  offline.Push(System::Action<>([self] {
    if (self && self->m_uiPartsLayout) self->m_uiPartsLayout->SetActiveOfflineButtonUI(true);
  }));
  offline.Process(next);
}

void TitleScene::StartTitleLoop(Action onEnded) {
  WipeSystem::Play(nullptr);
  Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::White, nullptr);
  // The title's own white covers lie apart from the shared fade and have to go as well, or the
  // picture stays hidden.
  SetActive(m_frontFadeImage, false);
  SetActive(m_frontFadeImage_2, false);
  SetTitlePrefab();
  StartVoice();
  Engine::Ref<TitleScene> self(this);
  // The title sequence is held for this time, 1 second unless the template sets another. If the
  // scene is gone by then, onEnded is not called and the sequence stops.
  CallWaitForSeconds(m_skipMovieTime_2, [self, onEnded] {
    if (!self) return;
    if (self->m_uiPartsLayout) self->m_uiPartsLayout->SetActiveTapToStartUI(!LumevaGameUtil::IsGameClosed());
    self->SetMenuButtonEnable(true);
    onEnded.Call();
  });
}

const TitleScreenSaveData::TitleScreen* TitleScene::ChooseTitleScreen(const TitleScreenSaveData& data, std::int64_t now,
                                                                      std::uint32_t random) {
  // Example with now = 100: A has priority 1 and no limits, B has priority 5 and runs from 50 to
  // 100, C has priority 5 and opens at 101. A and B are open, since both bounds are inclusive and
  // 0 means no bound; the top priority is 5, so B is left.
  std::vector<const TitleScreenSaveData::TitleScreen*> open;
  for (const auto& [id, entry] : data.TitleScreenTable())
    if ((entry.OpenAt == 0 || now >= entry.OpenAt) && (entry.CloseAt == 0 || now <= entry.CloseAt)) open.push_back(&entry);
  // Must come before the lines below: the maximum of an empty list cannot be dereferenced, and the
  // last line would divide by zero.
  if (open.empty()) return nullptr;
  const std::int32_t top = (*std::max_element(open.begin(), open.end(), [](auto* a, auto* b) {
                             return a->Priority < b->Priority;
                           }))->Priority;
  std::erase_if(open, [top](auto* e) { return e->Priority != top; });
  // With two entries left and random = 7, the index is 7 % 2 = 1, the second in table order. The
  // pointer leads into the data passed in and is valid only as long as that table is unchanged.
  return open[random % open.size()];
}

void TitleScene::SetTitlePrefab() {
  const auto showDefault = [this] {
    SetActive(m_customParentObject.Get(), false);
    SetActive(m_defaultObject.Get(), true);
  };
  const bool tutorialEnd = UserSaveData::Load().IsTutorialEnd();
  std::uint32_t bgm = 0;
  // A closed game and a player still in the tutorial get the default picture and the scene's own
  // music, whatever title screens are saved.
  if (LumevaGameUtil::IsGameClosed() || !tutorialEnd) {
    showDefault();
  } else {
    const TitleScreenSaveData& saved = Tarsk::MngSaveData::TitleScreenSaveData();
    const auto* entry = ChooseTitleScreen(saved, Fenlow::GameTime::NowUnixTime(), Generator()());
    Engine::SceneObject* instance = nullptr;
    if (entry != nullptr && m_customParentObject) {
      // Only a plain file name becomes part of the path.
      const bool plain = !entry->PrefabName.empty() && entry->PrefabName.find_first_of("/\\") == std::string::npos &&
                         entry->PrefabName != "." && entry->PrefabName != "..";
      // A template that cannot be loaded or instantiated costs only a warning: instance stays null
      // and the default picture is shown below.
      try {
        // Names such as "a/b" or ".." are skipped without a load and also end in the default
        // picture. A plain name "spring" becomes
        // "BundleObjects/TitleScreen/prefabs/spring.prefab".
        if (plain) {
          instance = Engine::SceneTemplate::Load(Fenlow::StringExtensions::AsFormat(kTitleScreenPrefabFormat, entry->PrefabName))
                         ->Instantiate(m_customParentObject->transform());
        }
      } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("TitleScene: title screen ") + entry->PrefabName + ": " + e.what());
      }
    }
    if (instance != nullptr) {
      // The entry's music counts only when its picture was really created; an id of 0 keeps the
      // scene's music.
      if (entry->MasterBgmId != 0) bgm = entry->MasterBgmId;
      if (auto* layout = instance->GetComponentInChildren<Tarsk::TitleScreenUiPartsLayout>(true)) layout->SetUiParts();
      // Anchors from 0 to 1 with zero offsets stretch the picture over its whole parent, whatever
      // size the template was saved with.
      if (auto* rt = dynamic_cast<Engine::RectTransform*>(instance->transform())) {
        rt->setLocalScale({1, 1, 1});
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 1});
        rt->setOffsetMin({0, 0});
        rt->setOffsetMax({0, 0});
      }
      SetActive(m_customParentObject.Get(), true);
      SetActive(m_defaultObject.Get(), false);
    } else {
      showDefault();
    }
  }
  if (bgm != 0) Tarsk::SoundManager::PlayBgm(Tarsk::Sound::SoundId::Create(bgm), Tarsk::SoundManager::CreateBGMOption(true, false, 0, 0));
  else Tarsk::SoundManager::PlaySceneBgm(kBgm);
}

void TitleScene::StartVoice() {
  // The section the logo wrote its character to.
  TitleScreenSaveData& saved = Tarsk::MngSaveData::TitleScreenSaveData();
  // A character id other than 0 limits the choice to that character; 0 admits them all.
  const std::uint32_t only = saved.VoicePlayCharaID();
  std::vector<std::uint32_t> characters;
  // The list gets one entry per matching row, not per character. Rows for characters 3, 3 and 5
  // make 3 twice as likely as 5 when there is no limit; with a limit of 5 only the last row is
  // kept.
  for (const auto& row : Tarsk::CharacterSysVoiceMstTable::Table()) {
    if (row->SystemVoiceType() != Tarsk::SYSTEM_VOICE_TYPE::TITLE || row->MasterVoiceId() == 0) continue;
    if (only != 0 && row->MasterCharacterId() != only) continue;
    characters.push_back(row->MasterCharacterId());
  }
  // Without a title line that has a voice, the tap sound stands in for it.
  const bool spoken = !characters.empty() &&
                      Tarsk::SysVoice::PlayCharacterSysVoice(characters[Generator()() % characters.size()],
                                                             Tarsk::SYSTEM_VOICE_TYPE::TITLE, true, nullptr);
  if (!spoken) Tarsk::SoundManager::PlaySe(std::string(kTapSe), Tarsk::SoundManager::DefaultSePlayOption);
  // The wish is used up even when no voice was played, so the next title draws from all characters
  // unless a new id is written before it.
  saved.VoicePlayCharaID(0);
  saved.Save();
}

void TitleScene::OnTap() {
  // The tap handler stays armed during a login, so this flag alone keeps a second tap from
  // starting another one.
  if (m_isLogin) return;
  Tarsk::BackKeyManager::SetEnableQuitApplication(false);
  Tarsk::SoundManager::PlaySe(std::string(kTapSe), Tarsk::SoundManager::DefaultSePlayOption);
  LoginTask();
}

void TitleScene::CancelLogin() {
  // Undoes what OnTap and LoginTask changed: the flag, the tap prompt, the menu button and the
  // back key. The tap handler was never removed, so clearing m_isLogin is enough to make the next
  // tap log in again.
  m_LoginChain.Clear();
  m_isLogin = false;
  if (ITitleFlows* flows = TitleFlows::Get()) flows->Logout();
  if (m_uiPartsLayout) m_uiPartsLayout->SetActiveTapToStartUI(true);
  Tarsk::BackKeyManager::ClearActionStack();
  Tarsk::BackKeyManager::SetEnableQuitApplication(true);
  Tarsk::Fade::FadeIn(Tarsk::Fade::FadeColor::Black, nullptr);
  SetMenuButtonEnable(true);
}

void TitleScene::LoginTask() {
  Engine::Ref<TitleScene> self(this);
  const auto cancel = System::Action<>([self] {
    if (self) self->CancelLogin();
  });
  // Set before the check for flows, because cancel takes back exactly this state and may be
  // invoked two lines on.
  m_isLogin = true;
  if (m_uiPartsLayout) m_uiPartsLayout->SetActiveTapToStartUI(false);
  SetMenuButtonEnable(false);
  if (Flows("the online login cannot run") == nullptr) return cancel.Invoke();
  // A login can follow a cancelled one, so the steps of the earlier attempt must not run along.
  m_LoginChain.Clear();
  m_LoginChain.Push(Fenlow::TaskSequence::Task([cancel](System::Action<> next) {
    if (ITitleFlows* f = TitleFlows::Get()) f->TitleBoot(next, cancel);
    else cancel.Invoke();
  }));
  // The steps after the online boot read the tutorial-ended flag when they run: the boot's
  // login may change it (the server's tutorial progress). They read the loaded section, which
  // the tutorial's progress writes, not the file again at every step.
  const auto tutorialEnded = [] { return Tarsk::MngSaveData::UserSaveData().IsTutorialEnd(); };
  m_LoginChain.Push(Fenlow::TaskSequence::Task([self, tutorialEnded](System::Action<> next) {
    ITitleFlows* f = TitleFlows::Get();
    if (f == nullptr || !self) return;
    // Broken user data matters only to a player whose tutorial has ended; a first run goes on
    // without asking.
    if (!tutorialEnded() || !f->IsUserDataError()) return next.Call();
    // From here next is not called. The chain is emptied, and the only way on is the application
    // reset when the error dialog closes.
    self->m_LoginChain.Clear();
    Tarsk::SystemDialog::Create("ErrorTitle", {});
    Tarsk::SystemDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) { Tarsk::TarskUtils::ResetApplication(); });
    Tarsk::SystemDialog::Open();
  }));
  m_LoginChain.Push(Fenlow::TaskSequence::Task([tutorialEnded](System::Action<> next) {
    ITitleFlows* f = TitleFlows::Get();
    // Unfinished orders are restored only once the tutorial has ended; otherwise the step is
    // passed over.
    if (f != nullptr && tutorialEnded()) f->RestoreUnfinishedOrders(next);
    else next.Call();
  }));
  m_LoginChain.Process(System::Action<>([self, tutorialEnded, cancel] {
    ITitleFlows* f = TitleFlows::Get();
    if (f == nullptr) return cancel.Invoke();
    // The flag is read here, after the boot, so the hand-over gets the value the login may have
    // changed. The flows choose between going on, the tutorial callback and cancel.
    f->HandOver(tutorialEnded(), Action([self] {
      if (self) self->TutorialTask();
    }), cancel);
  }));
}

void TitleScene::TutorialTask() {
  ITitleFlows* flows = Flows("no hand-over");
  if (flows == nullptr) return;
  Engine::Ref<TitleScene> self(this);
  // A true result means the tutorial has taken over, and nothing more is done here. The callback
  // covers the title with the front image when the live part is skipped.
  const bool begun = flows->BeginTutorial(Action([self] {
    if (self && Tarsk::MngSaveData::UserSaveData().IsSkipLiveTutorial()) SetActive(self->m_frontFadeImage, true);
  }));
  if (begun) return;
  auto& user = Tarsk::MngSaveData::UserSaveData();
  // Changes the loaded section, the same one the login steps read. If the save fails, the flag
  // still holds in memory, and the data loading starts all the same.
  user.IsTutorialEnd(true);
  if (!user.Save()) Engine::Log::Warning("TitleScene: the tutorial-ended flag was not saved");
  flows->StartDataLoading();
}

void TitleScene::OpenGameClosedInformation(Action onComplete) {
  // Marks the information as seen before going on. The dialogs run it on OK, and also when they
  // could not be created, so the offline start does not hang on a missing template.
  const Action continuation([onComplete] {
    m_FirstInformationView = true;
    onComplete.Call();
  });
  // The first match decides: end of the refunds, then the refund period, then a closed game. An
  // open game goes straight to onComplete and leaves the seen flag as it was.
  if (LumevaGameUtil::IsEndPayback()) return OpenServiceEndDialog("GameClose_Announce", true, continuation);
  if (LumevaGameUtil::IsPaybackPeriod()) {
    Engine::Ref<TitleScene> self(this);
    // The choice of dialog is made inside this action because the refund data may arrive only with
    // the request below. Without flows, or with nothing to repay, the plain announcement is shown.
    const auto show = Action([self, continuation] {
      if (!self) return;
      ITitleFlows* f = TitleFlows::Get();
      if (f != nullptr && f->PaybackCode().IsRepayable()) self->OpenServiceEndStartDialog(continuation);
      else self->OpenServiceEndDialog("GameClose_AnnounceNoPayback", true, continuation);
    });
    ITitleFlows* flows = Flows("no refund data");
    // The code is requested only while it has not been acquired, so opening the information again
    // later needs no new request.
    if (flows != nullptr && !flows->IsAcquiredPaybackCode()) return flows->SendPaybackCodeGet(show);
    return show.Invoke();
  }
  if (LumevaGameUtil::IsGameClosed()) return OpenServiceEndDialog("GameClose_AnnouncePaybackNotice", true, continuation);
  onComplete.Call();
}

// Creates the dialog on first use and keeps it in the slot; later calls return the same one. The
// result is null when the template fails to load or lacks the type, so callers must test it.
template <class T>
T* TitleScene::CreateDialog(const std::string& prefab, Engine::Ref<T>& slot) {
  if (slot) return slot.Get();
  Engine::SceneTemplate* t = nullptr;
  try {
    t = Engine::SceneTemplate::Load(prefab);
  } catch (const std::exception& e) {
    Engine::Log::Error("TitleScene: dialog " + prefab + ": " + e.what());
    return nullptr;
  }
  // The dialog needs the controller's canvas as its parent, and the title can get here before the
  // controller has been initialised.
  if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
  Engine::SceneObject* object = t->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
  slot = object->GetComponentInChildren<T>(true);
  if (!slot) {
    Engine::Log::Error("TitleScene: the template " + prefab + " has no dialog of the asked type");
    // Without this the useless instance would stay on the canvas. The slot remains empty, so the
    // next call tries again.
    Engine::Object::Destroy(object);
  }
  return slot.Get();
}

void TitleScene::OpenServiceEndDialog(const std::string& dialogId, bool isEnableOk, Action onComplete) {
  ServiceEndDialog* dialog = CreateDialog(m_ServiceEndDialogPrefab, m_ServiceEndDialog);
  // A dialog that cannot be created counts as confirmed, since a chain may be waiting for
  // onComplete.
  if (dialog == nullptr) return onComplete.Call();
  Engine::Ref<TitleScene> self(this);
  Engine::Ref<ServiceEndDialog> ref(dialog);
  // The dialog is reused, so its handlers are set again at every opening; otherwise OK would run
  // the continuation of an earlier call. It closes first, so whatever onComplete opens does not
  // meet it still open.
  dialog->OnClickOk = [ref, onComplete] {
    if (ref) ref->Close();
    onComplete.Call();
  };
  dialog->OnClickAsk = [self] {
    if (self) self->OpenContactForm();
  };
  dialog->OnClickInfo = [self] {
    if (self) self->OpenTermsDialog();
  };
  dialog->SetEnableOkButton(isEnableOk);
  dialog->Open(dialogId);
}

std::string TitleScene::PaybackCopyText(std::uint64_t userId, const std::string& code, const std::string& chargeGem) {
  std::string text = Tarsk::TextMstTable::GetText(kCopyTextId, std::to_string(userId), code, chargeGem);
  std::string out;
  out.reserve(text.size());
  // Example: "ID 7<br>Code" finds the mark at 4, copies "ID 7", adds a line feed and goes on from
  // 8; the next search finds nothing, copies "Code" and returns. Two marks in a row give two line
  // feeds. The values are already filled in, so a mark inside them would be turned as well.
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find("<br>", from);
    out.append(text, from, at == std::string::npos ? std::string::npos : at - from);
    if (at == std::string::npos) return out;
    out.push_back('\n');
    from = at + 4;
  }
}

void TitleScene::OpenServiceEndStartDialog(Action onComplete) {
  ServiceEndStartDialog* dialog = CreateDialog(m_ServiceEndStartDialogPrefab, m_ServiceEndStartDialog);
  if (dialog == nullptr) return onComplete.Call();
  Engine::Ref<TitleScene> self(this);
  Engine::Ref<ServiceEndStartDialog> ref(dialog);
  ITitleFlows* flows = TitleFlows::Get();
  // Without flows the dialog still opens, with placeholder amounts and an empty code.
  const Tarsk::PaybackCodeData data = flows != nullptr ? flows->PaybackCode() : Tarsk::PaybackCodeData("0", "0", "0", "");
  const std::string code = data.PaybackCode.value_or("");
  const std::string chargeGem = data.ChargeGem.value_or("");
  const std::uint64_t userId = UserSaveData::Load().UserID();
  dialog->OnClickOk = [ref, onComplete] {
    if (ref) ref->Close();
    onComplete.Call();
  };
  dialog->OnClickAsk = [self] {
    if (self) self->OpenContactForm();
  };
  dialog->OnClickInfo = [self] {
    if (self) self->OpenTermsDialog();
  };
  dialog->OnClickRefund = [self] {
    if (self) self->OpenPaybackForm();
  };
  // The id, code and balance are captured by value because the button is pressed long after this
  // method has returned. The copied text thus matches what the dialog shows.
  dialog->OnClickCopy = [self, userId, code, chargeGem] {
    if (!self) return;
    if (ITitleFlows* f = Flows("no clipboard")) f->SetClipboard(PaybackCopyText(userId, code, chargeGem));
    self->OpenShortMessage(Tarsk::TextMstTable::GetText(kCopyMessageId));
  };
  // The balance as the server wrote it.
  dialog->Open(std::to_string(userId), code, chargeGem);
}

void TitleScene::OpenTermsDialog() {
  if (TermsOfServiceEndDialog* dialog = CreateDialog(m_TermsOfServiceEndDialogPrefab, m_TermsOfServiceEndDialog))
    dialog->Open(TermsOfServiceEndDialog::Tab::Terms);
}

void TitleScene::OpenContactForm() {
  // The contact form on the inquiry server, with the player's and the device's data.
  if (!ExternalBrowserSupport().AddCommonParam().Open(Tarsk::UrlMstTable::GetUrl(Tarsk::UrlId::Help_ContactForm, false)))
    Engine::Log::Warning("TitleScene: the contact form address cannot be opened");
}

void TitleScene::OpenPaybackForm() {
  // The refund form on the inquiry server, without parameters.
  if (!ExternalBrowserSupport().Open(Tarsk::UrlMstTable::GetUrl(Tarsk::UrlId::Help_Payback, false)))
    Engine::Log::Warning("TitleScene: the refund form address cannot be opened");
}

void TitleScene::OpenShortMessage(const std::string& text) {
  // The message dialog is created once and then reused; each call gives it the new text and the
  // full 1.8 seconds again.
  if (!m_ShortMessageDialog) {
    if (Tarsk::UIController::Instance() == nullptr) Tarsk::UIController::Initialize();
    m_ShortMessageDialog = Tarsk::UIController::OpenUI<Tarsk::ShortMessageDialog>("", false);
  }
  if (!m_ShortMessageDialog) return;
  m_ShortMessageDialog->Initialize(text, kShortMessageSeconds);
  m_ShortMessageDialog->Open();
}

void TitleScene::OpenTitleList() {
  ITitleFlows* flows = TitleFlows::Get();
  // A second press while the list is open is ignored.
  if (flows == nullptr || flows->IsTitleListOpen()) return;
  flows->OpenTitleList(System::Action<>([] {
    ITitleFlows* f = TitleFlows::Get();
    // The list may already be closed when this callback runs; the check keeps the scene from being
    // unloaded a second time.
    if (f == nullptr || !f->IsTitleListOpen()) return;
    Tarsk::SceneController::UnloadScene(Tarsk::SceneType::TitleListScene);
    Tarsk::MainHeader::PlayExit(false, nullptr);
  }));
}

void TitleScene::OpenMemberIllustrate() {
  Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::MemberIllustrateListScene);
}

// Also fixes the title-screen and voice choices, which draw from the same generator.
void TitleScreenDefaultController::Seed(std::uint32_t seed) { Generator().seed(seed); }

void TitleScreenDefaultController::Awake() {
  // An image set by the template wins; otherwise the one on the same object is used. Start relies
  // on this having run.
  if (!m_Image) m_Image = sceneObject()->GetComponent<Engine::Image>();
}

void TitleScreenDefaultController::Start() {
  // Keeps the template's picture when there is nothing to choose from, and spares the next line a
  // division by zero. With three sprites a draw of 7 picks index 1.
  if (m_Sprites.empty() || !m_Image) return;
  m_Image->setSprite(m_Sprites[Generator()() % m_Sprites.size()].Get());
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(TitleScene, "Lumeva.TitleScene", m_bgButton, m_menuButton, m_menuObject, m_movieRoot, m_bgImage_2, m_frontFadeImage, m_frontFadeImage_2, m_skipMovieTime_1, m_skipMovieTime_2, m_menuDialog, m_Title, m_defaultObject, m_customParentObject, m_uiPartsLayout, m_retryObject, m_ServiceEndDialogPrefab, m_ServiceEndStartDialogPrefab, m_TermsOfServiceEndDialogPrefab);
// A template may leave m_Image out, as Awake then looks for it.
LUMEVA_COMPONENT_DEFINE(TitleScreenDefaultController, "Lumeva.TitleScreenDefaultController", m_Image, m_Sprites);

}  // namespace Lumeva
