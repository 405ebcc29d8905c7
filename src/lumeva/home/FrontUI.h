#pragma once
// The layer of controls over the home picture: the present box, mission, announcement and
// beginner-mission buttons with their badges, the home banner carousel, the preset controls
// (button, arrows, the main-preset check box), the buttons that hide and show the layer, the
// touch area over the member and the member's talk balloon. Every button raises a request the
// home scene binds; the layer itself keeps only the badge rules, the banner routing and the
// automatic hiding after a while without a touch.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/home/HomeBannerScroll.h"
#include "tarsk/ui/home/HomeSystemInfoMessage.h"
#include "tarsk/ui/home/SerifUIController.h"

namespace Lumeva {
class HomeScene;
}

namespace Tarsk::Home {

// A banner value as the id it names: decimal digits only, within 32 bits; none otherwise.
std::optional<std::uint32_t> ParseBannerValue(std::string_view value);

// The screen a banner leads to; SizeOf for none (a missing or unavailable event included).
SceneType GetHomeBannerJumpSceneType(const HomeBannerMst* mst);

class FrontUI final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  enum class AnimationIndex { FrameIn = 0, FrameOut = 1 };

  void Initialize(bool isTutorial);
  void Show(bool immediate, Action onComplete);
  void Hide(bool immediate, Action onComplete);
  void UpdateNotifications();
  void SetupHomeBanner(Action onComplete);
  void ArrowAnimation();
  void SetActivePresetArrow(bool active);
  void MainIconUpdate();
  void SetupCharacterSerif(std::uint32_t characterId, bool isMovieEnable);
  void SetupSystemMessage(const std::vector<std::string>& messageList);

  bool IsImmersible() const { return m_IsImmersible; }
  // Restarts a running timer when set true; never starts a stopped one.
  void IsImmersible(bool value);
  bool IsEnableAutoImmersible = true;
  float ImmersionTimer() const { return m_ImmersionTimer; }
  bool IsMenuShown() const;

  void SetHomeScene(Lumeva::HomeScene* scene) { m_HomeScene = scene; }

  // The requests the home scene binds.
  Action OnClickPresetButton;
  System::Action<SceneType, MstPtr<HomeBannerMst>> RequestBannerScene;
  System::Action<MstPtr<HomeBannerMst>> RequestBanner;
  Action RequestAnnouncement, RequestBeginnerMission, RequestPresentBox, RequestMission;
  Action OnShow, OnHide;

  ButtonEvent* AnnouncementButton() const { return m_AnnouncementButton.Get(); }
  ButtonEvent* GiftButton() const { return m_GiftButton.Get(); }
  ButtonEvent* MissionButton() const { return m_MissionButton.Get(); }
  ButtonEvent* BeginnerMissionButton() const { return m_BeginnerMissionButton.Get(); }
  ButtonEvent* PresetButton() const { return m_PresetButton.Get(); }
  ButtonEvent* ArrowRightButton() const { return m_ArrowRightButton.Get(); }
  ButtonEvent* ArrowLeftButton() const { return m_ArrowLeftButton.Get(); }
  ButtonEvent* HideUiButton() const { return m_HideUiButton.Get(); }
  ButtonEvent* ShowUiButton() const { return m_ShowUiButton.Get(); }
  ButtonEvent* TouchToPlayVoice() const { return m_touchToPlayVoice.Get(); }
  ToggleCheckBox* MainToggle() const { return m_MainToggle.Get(); }
  Engine::SceneObject* AnnouncementBadge() const { return m_AnnouncementBadge.Get(); }
  Engine::SceneObject* GiftCountBadge() const { return m_GiftCountBadge.Get(); }
  Engine::SceneObject* MissionCountBadge() const { return m_MissionCountBadge.Get(); }
  Engine::SceneObject* BeginnerMissionCountBadge() const { return m_BeginnerMissionCountBadge.Get(); }
  Engine::SceneObject* CharacterTextUi() const { return m_CharacterTextUi.Get(); }
  TextMeshUI* CharaName() const { return m_CharaName.Get(); }
  TextMeshUI* CharaTalkText() const { return m_CharaTalkText.Get(); }
  AnimatorPlayerLite* CharaTalkAnimation() const { return m_CharaTalkAnimation.Get(); }
  HomeBannerScroll* BannerScroll() const { return m_HomeBannerEventScroll.Get(); }
  SerifUIController* Serif() const { return m_SerifUIController.Get(); }
  // The banners the carousel was last filled with.
  const std::vector<MstPtr<HomeBannerMst>>& Banners() const { return m_Banners; }
  // What a tap on the banner at `index` does.
  void OnClickBanner(int index);

 protected:
  void Update() override;

 private:
  void Bind(ButtonEvent* button, Action action);
  void BuildParts();
  void ToggleOn();
  void ToggleOff();
  void UpdateBeginnerMission();

  Engine::Ref<Lumeva::HomeScene> m_HomeScene;
  Engine::Ref<SerifUIController> m_SerifUIController;
  Engine::Ref<HomeSystemInfoMessage> m_HomeSystemInfoMessage;
  float m_ImmersionTimeSetting = 20.0f;
  Engine::Ref<ButtonEvent> m_AnnouncementButton;
  Engine::Ref<Engine::SceneObject> m_AnnouncementBadge;
  Engine::Ref<ButtonEvent> m_GiftButton;
  Engine::Ref<Engine::SceneObject> m_GiftCountBadge;
  Engine::Ref<ButtonEvent> m_MissionButton;
  Engine::Ref<Engine::SceneObject> m_MissionCountBadge;
  Engine::Ref<ButtonEvent> m_BeginnerMissionButton;
  Engine::Ref<Engine::SceneObject> m_BeginnerMissionCountBadge;
  std::string m_SerifCategoryName = "character_top";
  Engine::Ref<HomeBannerScroll> m_HomeBannerEventScroll;
  Engine::Ref<ButtonEvent> m_PresetButton, m_ArrowRightButton, m_ArrowLeftButton;
  Engine::Ref<ToggleCheckBox> m_MainToggle;
  Engine::Ref<ButtonEvent> m_HideUiButton;
  Engine::Ref<Engine::SceneObject> m_MenuUI;
  Engine::Ref<Engine::SceneObject> m_CharacterTextUi;
  Engine::Ref<ButtonEvent> m_ShowUiButton;
  Engine::Ref<ButtonEvent> m_touchToPlayVoice;
  Engine::Ref<TextMeshUI> m_CharaName, m_CharaTalkText;
  Engine::Ref<AnimatorPlayerLite> m_CharaTalkAnimation;
  Engine::Ref<Engine::SceneObject> m_ArrowAnimator;
  // The shared parts built into their places when the layer starts: the banner carousel, the
  // character-line balloon and the information-message balloon.
  Engine::Ref<Engine::SceneTemplate> m_BannerTemplate, m_SerifTemplate, m_SystemInfoTemplate;
  Engine::Ref<Engine::RectTransform> m_BannerRoot, m_SerifRoot;
  bool m_IsTutorial = false;
  bool m_IsImmersible = true;
  float m_ImmersionTimer = 20.0f;
  bool m_IsMainInitChange = false;
  bool m_PartsBuilt = false;
  std::vector<MstPtr<HomeBannerMst>> m_Banners;

 public:
  LUMEVA_COMPONENT_DECLARE(FrontUI);
};

}  // namespace Tarsk::Home
