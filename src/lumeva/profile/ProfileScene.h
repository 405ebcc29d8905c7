#pragma once
// The player profile on the scene stack (scene type 75; another player's profile registers
// as 38). The own profile opens what its buttons lead to over itself: the name input, the
// birthday setting, the open settings, the title list and the favourite-card selection (the
// name input and the card selection in micro scenes of their own), and saves an edited comment
// when it is left.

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
  Scenes::TitleList::TitleListController* TitleList() const { return m_TitleList.Get(); }
  Scenes::PlayerProfile::BirthdaySettingDialog* Birthday() const { return m_Birthday.Get(); }
  Scenes::PlayerProfile::PlayerProfileTotalHighScoreRateDialog* HighScoreRate() const { return m_HighScoreRate.Get(); }

 protected:
  void DoAwake() override { ms_Instance = this; }

 private:
  void InitPanels();
  static inline Engine::Ref<PlayerProfileScene> ms_Instance;
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate, m_TitleListTemplate, m_BirthdayTemplate,
      m_OpenSettingTemplate, m_HighScoreRateTemplate, m_TitleDetailTemplate;
  Engine::Ref<Scenes::PlayerProfile::PlayerProfileUIController> m_Controller;
  Engine::Ref<Scenes::TitleList::TitleListController> m_TitleList;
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
