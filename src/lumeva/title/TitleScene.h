#pragma once
// TitleScene: the title screen, loaded as the only scene after the logo and after every reset.
// It runs the core set-up and the title initialisation (offering a retry on a tap when that is
// cancelled), plays the title, and then either
// waits for a tap and logs in (while the service runs) or boots offline by itself and offers
// the offline buttons: the service-end information, the member album and the title list
// (after the end of the service). The flows it runs come through TitleFlows.
//
// TitleScreenDefaultController: the default title picture, one sprite of its list at random.
// The title has no text dialog of its own (a master-text dialog closed by its first button):
// nothing on the title opens one; its dialogs are the service-end, refund, terms and system
// dialogs, and the menu.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/title/ServiceEndDialogs.h"
#include "lumeva/title/TitleFlows.h"
#include "lumeva/title/TitleMenuDialog.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/TitleScreenSaveData.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/title/TitleScreenUiPartsLayout.h"

namespace Lumeva {

class TitleScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  static constexpr const char* kBgm = "TitleScene_Bgm_Main";
  static constexpr const char* kTapSe = "TitleScene_Se_TapStart";
  static constexpr const char* kCopyTextId = "GameClose_Payback_CopyText";
  static constexpr const char* kCopyMessageId = "GameClose_Payback_CopyMessage";
  static constexpr const char* kTitleScreenPrefabFormat = "BundleObjects/TitleScreen/prefabs/{0}.prefab";
  static constexpr float kShortMessageSeconds = 1.8f;

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::TitleScene; }

  void SetMenuButtonEnable(bool sw);
  void OpenGameClosedInformation(Action onComplete);
  void OpenServiceEndDialog(const std::string& dialogId, bool isEnableOk, Action onComplete);
  void OpenServiceEndStartDialog(Action onComplete);
  void OpenTermsDialog();
  void OpenContactForm();
  void OpenPaybackForm();
  void OpenShortMessage(const std::string& text);
  void OpenTitleList();
  void OpenMemberIllustrate();

  // The service-end information was shown and confirmed in this process.
  static bool FirstInformationView() { return m_FirstInformationView; }
  static void ResetFirstInformationView() { m_FirstInformationView = false; }

  // The title-screen entry to show now: those in period with the highest priority, one at
  // random; none when no entry is in period.
  static const Tarsk::Data::SaveData::TitleScreenSaveData::TitleScreen* ChooseTitleScreen(
      const Tarsk::Data::SaveData::TitleScreenSaveData& data, std::int64_t now, std::uint32_t random);
  // The clipboard text of the refund dialog: the copy format with "<br>" as line feeds.
  static std::string PaybackCopyText(std::uint64_t userId, const std::string& code, const std::string& chargeGem);

  bool IsLogin() const { return m_isLogin; }
  bool HasTapHandler() const { return static_cast<bool>(m_OnPressBg); }
  // The set-up was cancelled and the title offers to run it again on a tap.
  bool OffersRetry() const { return m_retryObject && m_retryObject->activeSelf(); }
  Tarsk::TitleScreenUiPartsLayout* UiPartsLayout() const { return m_uiPartsLayout.Get(); }
  ServiceEndDialog* ServiceEndDialogObject() const { return m_ServiceEndDialog.Get(); }
  ServiceEndStartDialog* ServiceEndStartDialogObject() const { return m_ServiceEndStartDialog.Get(); }
  TermsOfServiceEndDialog* TermsOfServiceEndDialogObject() const { return m_TermsOfServiceEndDialog.Get(); }
  Tarsk::ShortMessageDialog* ShortMessageDialogObject() const { return m_ShortMessageDialog.Get(); }
  Tarsk::ButtonEvent* BgButton() const { return m_bgButton.Get(); }
  Tarsk::ButtonEvent* MenuButton() const { return m_menuButton.Get(); }
  Engine::SceneObject* DefaultObject() const { return m_defaultObject.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void CancelInit();
  void RetryInit();
  void PlayTitleSeq();
  void StartTitleLoop(Action onEnded);
  void SetTitlePrefab();
  void StartVoice();
  void OnTap();
  void LoginTask();
  void CancelLogin();
  // The hand-over after a login with nothing to download: the tutorial begins, or (its main
  // part done) the tutorial-ended flag is saved and the data loading starts.
  void TutorialTask();
  void OfflineStart(Action next);
  static void SocialLogin(Action onComplete);
  template <class T>
  T* CreateDialog(const std::string& prefab, Engine::Ref<T>& slot);

  Engine::Ref<Tarsk::ButtonEvent> m_bgButton;
  Engine::Ref<Tarsk::ButtonEvent> m_menuButton;
  Engine::Ref<Engine::SceneObject> m_menuObject;
  Engine::Ref<Engine::SceneObject> m_movieRoot;
  Engine::Ref<Engine::Image> m_bgImage_2;
  Engine::Ref<Engine::Image> m_frontFadeImage;
  Engine::Ref<Engine::Image> m_frontFadeImage_2;
  float m_skipMovieTime_1 = 4;
  float m_skipMovieTime_2 = 1;
  Engine::Ref<TitleMenuDialog> m_menuDialog;
  Engine::Ref<Engine::SceneObject> m_Title;
  Engine::Ref<Engine::SceneObject> m_defaultObject;
  Engine::Ref<Engine::SceneObject> m_customParentObject;
  Engine::Ref<Tarsk::TitleScreenUiPartsLayout> m_uiPartsLayout;
  // "tap to retry", shown after a cancelled set-up.
  Engine::Ref<Engine::SceneObject> m_retryObject;
  // The dialogs' template paths, loaded and created on the dialog canvas on first use.
  std::string m_ServiceEndDialogPrefab = "UI/Title/ServiceEndDialog";
  std::string m_ServiceEndStartDialogPrefab = "UI/Title/ServiceEndStartDialog";
  std::string m_TermsOfServiceEndDialogPrefab = "UI/Title/TermsOfServiceEndDialog";

  bool m_isLogin = false;
  Action m_OnPressBg;
  Engine::Ref<ServiceEndDialog> m_ServiceEndDialog;
  Engine::Ref<ServiceEndStartDialog> m_ServiceEndStartDialog;
  Engine::Ref<TermsOfServiceEndDialog> m_TermsOfServiceEndDialog;
  Engine::Ref<Tarsk::ShortMessageDialog> m_ShortMessageDialog;
  // One chain each, so one can start from the end of another.
  Fenlow::StepTask m_InitChain;
  Fenlow::StepTask m_SeqChain;
  Fenlow::StepTask m_LoginChain;
  bool m_Started = false;

  static inline bool m_FirstInformationView = false;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleScene);
};

class TitleScreenDefaultController : public Fenlow::FenlowBehaviour {
 public:
  // Seeds the choice (tests).
  static void Seed(std::uint32_t seed);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Image> m_Image;
  std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleScreenDefaultController);
};

}  // namespace Lumeva
