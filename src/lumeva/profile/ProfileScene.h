#pragma once
// The player profile on the scene stack (scene type 75; another player's profile registers
// as 38). The own profile opens what its buttons lead to over itself: the name input, the
// birthday setting, the open settings, the title list and the favourite-card selection (the
// name input, the title list and the card selection in micro scenes of their own), and saves an
// edited comment when it is left. The screen plays the home theme; its content's menu tween and
// animator (taken from the content, where their targets are) come in with the header once the
// wipe has opened, state 0 on entering and 1 on leaving. Coming back to another player's
// profile asks the friend data for his status afresh: it may have changed meanwhile.

#include <any>
#include <memory>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/book/ProfileCardSelectScene.h"
#include "lumeva/profile/HighScoreRateDialog.h"
#include "lumeva/profile/ProfileDialogs.h"
#include "lumeva/profile/TitleDetailDialog.h"
#include "lumeva/profile/ProfileViews.h"
#include "lumeva/profile/input/PlayerProfileInput.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"

namespace Lumeva {

class PlayerProfileScene : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  using MyInput = PlayerProfileInput;
  using MySave = MyInput;
  static std::any CreateInput(bool openTitleList) { return PlayerProfileInput::Own(openTitleList); }

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::PlayerProfileScene; }
  static PlayerProfileScene* Instance() { return ms_Instance.Get(); }

  void LoadScene(bool isForward, Action onComplete) override { ReloadScene(isForward, std::move(onComplete)); }
  void ReloadScene(bool isForward, Action onComplete) override;
  void EnterScene(bool isForward, Action onComplete) override;
  void PostEnterScene(bool isForward, Action onComplete) override;
  void PreExitScene(bool isForward, Action onComplete) override;
  void ExitScene(bool isForward, Action onComplete) override;
  std::any CreateSceneSaveData() override { return m_Input; }
  void SetMainHeader() override;

  void OpenTitleListScene();
  void CloseTitleListScene();
  void OpenCardSelect();
  void OpenNameInput();
  void OpenBirthday();
  void OpenSetting();
  // The shown player's high-score rate: the own entries, or another player's record.
  void OpenHighScoreRate();
  void OpenTitleDetail(std::uint32_t titleId);

  Scenes::PlayerProfile::PlayerProfileUIController* Controller() const { return m_Controller.Get(); }
  // The open title list, none while it is closed.
  Scenes::TitleList::TitleListController* TitleList() const;
  Tarsk::FRIEND_STATUS FriendStatus() const { return m_Input.FriendStatus; }
  void UpdateFriendStatus(Tarsk::FRIEND_STATUS status) { m_Input.FriendStatus = status; }
  Tarsk::MenuTween* MenuTween() const { return m_MenuTween.Get(); }
  Tarsk::AnimatorPlayerLite* AnimatorPlayer() const { return m_AnimatorPlayer.Get(); }
  Scenes::PlayerProfile::BirthdaySettingDialog* Birthday() const { return m_Birthday.Get(); }
  Scenes::PlayerProfile::PlayerProfileTotalHighScoreRateDialog* HighScoreRate() const { return m_HighScoreRate.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }

 private:
  void InitPanels();
  static inline Engine::Ref<PlayerProfileScene> ms_Instance;
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate, m_BirthdayTemplate,
      m_OpenSettingTemplate, m_HighScoreRateTemplate, m_TitleDetailTemplate;
  Engine::Ref<Scenes::PlayerProfile::PlayerProfileUIController> m_Controller;
  Engine::Ref<Tarsk::MenuTween> m_MenuTween;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_AnimatorPlayer;
  Engine::Ref<Scenes::PlayerProfile::BirthdaySettingDialog> m_Birthday;
  Engine::Ref<Scenes::PlayerProfile::PlayerProfileOpenSettingDialog> m_OpenSetting;
  Engine::Ref<Scenes::PlayerProfile::PlayerProfileTotalHighScoreRateDialog> m_HighScoreRate;
  Engine::Ref<TitleDetailDialog> m_TitleDetail;
  MyInput m_Input;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerProfileScene);
};

class FriendProfileScene final : public PlayerProfileScene {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::FriendProfileScene; }
  LUMEVA_COMPONENT_DECLARE(FriendProfileScene);
};

}  // namespace Lumeva
