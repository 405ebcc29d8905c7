#pragma once
// MainFooterObject: the navigation bar at the bottom of the main screens: one toggle button per
// destination, badges, a small character figure and the gacha information balloon. Reached
// through the static facade MainFooter, harmless while no footer is registered.
// MainFooterButton stands for one scene type, MainFooterButtonEvent for several;
// MainFooterButtonSelect shows the button of the current screen selected.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "fenlow/attributes/Attributes.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ToggleBase.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/shell/MainFooterGachaInfoBalloon.h"

namespace Tarsk {

class SubMenuDialog;

// A scene type by member name, case-insensitively; StampScene when nothing matches.
SceneType ParseSceneTypeOrDefault(std::string_view name);

class MainFooterButton : public ToggleButton {
 public:
  virtual SceneType GetSceneType() const { return m_SceneTypeCache; }
  virtual std::vector<SceneType> SceneTypeList() const { return {m_SceneTypeCache}; }
  virtual void Initialize() { m_SceneTypeCache = ParseSceneTypeOrDefault(m_SceneType); }
  virtual bool IsMatchType(SceneType type) const { return type == GetSceneType(); }
  void SetSceneTypeName(std::string name) { m_SceneType = std::move(name); }

 private:
  std::string m_SceneType;
  static constexpr Fenlow::EnumStringPropertyAttribute kSceneTypeAttribute{typeid(SceneType)};
  SceneType m_SceneTypeCache = SceneType::StampScene;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterButton);
};

class MainFooterButtonEvent : public MainFooterButton {
 public:
  SceneType GetSceneType() const override {
    return m_SceneTypeCacheList.empty() ? SceneType::StampScene : m_SceneTypeCacheList.front();
  }
  std::vector<SceneType> SceneTypeList() const override { return m_SceneTypeCacheList; }
  void Initialize() override;
  bool IsMatchType(SceneType type) const override;
  void SetSceneTypeNames(std::vector<std::string> names) { m_SceneTypeList = std::move(names); }

 private:
  std::vector<std::string> m_SceneTypeList{std::string()};
  static constexpr Fenlow::EnumStringPropertyAttribute kSceneTypeListAttribute{typeid(SceneType)};
  std::vector<SceneType> m_SceneTypeCacheList;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterButtonEvent);
};

class MainFooterButtonSelect : public ToggleBase<MainFooterButton> {
 public:
  using ToggleBase<MainFooterButton>::SelectToggle;
  // The first button that stands for `type`; none selected when no button does.
  void SelectToggle(SceneType type);
  void Initialized();

 protected:
  void DoSelectToggle(int index) override;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterButtonSelect);
};

class MainFooterObject : public Fenlow::FenlowBehaviour, public IMainUI {
 public:
  using Action = System::Action<>;

  void Initialize() override;
  void PlayEnter(bool isForward, SceneType sceneType, Action onEnterComplete);
  void PlayExit(bool isForward, Action onExitComplete);
  void SetHide();
  ButtonEvent* GetFooterButton(SceneType type) const;
  void OpenGachaInformationBalloon();
  void CloseGachaInformationBalloon(Action onComplete);
  void SetFooterCanvasSortOrder(int order);
  void ResetFooterCanvasSortOrder() { SetFooterCanvasSortOrder(m_DefaultmMainFooterCanvasSortOrder); }
  void UpdateBadge();
  void SetSDChara(std::uint32_t charaId, Action onComplete);
  void SetSdCharaActive(bool isActive);
  void ShowShortMessage(const std::string& message);

  bool IsStay() const { return m_IsStay; }
  MainFooterButtonSelect* ButtonSelect() const { return m_FooterButtonSelect.Get(); }
  MenuTween* Tween() const { return m_MenuTween.Get(); }
  MainFooterGachaInfoBalloon* GachaBalloon() const { return m_GachaBalloon.Get(); }
  // The member button's small menu (deck editing, the member list and the training screens):
  // the member button opens and closes it, any other button and the footer's exit close it.
  Engine::SceneObject* DeckMenu() const { return m_DeckMenu.Get(); }
  bool IsDeckMenuOpen() const;
  void SetDeckMenuOpen(bool open);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickButton(const std::vector<SceneType>& types);
  void OnClickEvent();
  void PreparePlay(Action onReady);
  void CloseSubMenu();
  bool OnSubMenuPlayEnter();
  void OnSubMenuPlayExit() { PlayExit(false, nullptr); }
  void SetObjectAndTweenActive(bool active);

  Engine::Ref<MainFooterButtonSelect> m_FooterButtonSelect;
  Engine::Ref<MenuTween> m_MenuTween;
  Engine::Ref<MainFooterGachaInfoBalloon> m_GachaBalloon;
  Engine::Ref<SubMenuDialog> m_SubMenuDialog;
  Engine::Ref<Engine::Canvas> m_MainFooterCanvas;
  Engine::Ref<Engine::SceneObject> m_StoryBadge, m_ChatBadge, m_GachaBadge, m_ShopBadge, m_EventBadge;
  Engine::Ref<Lumeva::SDCharacter> m_SdCharacter;
  Engine::Ref<Engine::SceneObject> m_DeckMenu;
  bool m_IsStay = false;
  Engine::Ref<ShortMessageDialog> m_ShortMessageDialog;
  int m_DefaultmMainFooterCanvasSortOrder = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterObject);
};

// The facade over the registered footer.
class MainFooter {
 public:
  using Action = System::Action<>;
  static void SetObject(MainFooterObject* footer);
  static void PurgeObject(MainFooterObject* footer);
  static MainFooterObject* Object();

  static void PlayEnter(bool isForward, SceneType sceneType, Action onEnterComplete);
  static void PlayExit(bool isForward, Action onExitComplete);
  static void SetHide();
  static ButtonEvent* GetFooterButton(SceneType type);
  static ButtonEvent* GetMusicSelectButton() { return GetFooterButton(SceneType::MusicSelectScene); }
  static ButtonEvent* GetStoryButton() { return GetFooterButton(SceneType::StoryChapterListScene); }
  static ButtonEvent* GetGachaButton() { return GetFooterButton(SceneType::GachaScene); }
  static ButtonEvent* GetChatButton() { return GetFooterButton(SceneType::ChatScene); }
  static ButtonEvent* GetMemberButton() { return GetFooterButton(SceneType::MemberListScene); }
  static void OpenGachaInformationBalloon();
  // Without a footer these still call back, at once.
  static void CloseGachaInformationBalloon(Action onComplete);
  static void SetSDChara(std::uint32_t charaId, Action onComplete);
  static void SetFooterCanvasSortOrder(int order);
  static void ResetFooterCanvasSortOrder();
  static void UpdateBadge();
  static void SetSdCharaActive(bool isActive);
};

}  // namespace Tarsk
