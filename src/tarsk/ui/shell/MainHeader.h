/*
 * Declares the header component and the static front that screens call. A screen normally
 * describes the whole strip with one Setup call, then adjusts single parts with the setters, while
 * the enter and exit animations report back through the actions passed to them. The back action,
 * the sub-menu and stamina hooks, and the default sort order live on the registered object, not in
 * the calling screen. Registration therefore has to come first: a hook set through the static
 * front before that is not stored and must be set again.
 */
#pragma once
// MainHeaderObject: the strip at the top of the main screens (back button, scrolling title,
// guide buttons, song name, user status, menu button), one per process, in the main UI scene.
// Screens reach it through the static facade MainHeader, which is harmless while no header is
// registered.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/anim/MenuTween.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextLabels.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/shell/MainHeaderUserStatus.h"

namespace Tarsk {

// A forward declaration is enough here, since this header only holds the dialog through a Ref and
// returns it as a pointer. Code that calls into the dialog needs its full definition.
class SubMenuDialog;

class MainHeaderObject : public Fenlow::FenlowBehaviour, public IMainUI {
 public:
  using Action = System::Action<>;
  // The title scroll's pass when the header has no tween of its own.
  static constexpr float kTitleScrollSeconds = 4.0f;

  // The one back action: it counts as absent once its owner is gone.
  class BackButtonCallback {
   public:
    // Replaces owner and action together. The fields hold a single pair, so a previous action is
    // not kept for later.
    void Set(Engine::EngineObject* owner, Action callback);
    void Clear();
    // Being const, Call cannot itself empty the slot: the action stays for the next press until
    // Set or Clear changes it.
    bool Call() const;

   private:
    // The owner is kept as an id, not a pointer, so that its disappearance can be noticed without
    // reading a destroyed object.
    Engine::ObjectId m_Owner;
    // Held apart from the id so that "no owner was given" can be told from "the owner is gone".
    bool m_HasOwner = false;
    Action m_Callback;
  };

  MainHeaderObject();
  // Declaring this suppresses the implicit move operations, so a move also ends up here. When
  // adding a field, check how this constructor's definition treats it.
  MainHeaderObject(const MainHeaderObject& other);

  void Initialize() override;

  void Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
             const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout, SceneType type,
             const std::vector<std::uint32_t>& itemIds);
  // The song variant: level and name take the place of the two grayout flags, so a caller cannot
  // choose grayouts through it.
  void Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
             const std::string& mainNavigationId, LIVE_LEVEL level, const std::string& name, SceneType type,
             const std::vector<std::uint32_t>& itemIds);
  // Has no isUserStatusActive parameter, and the scene type moves up to third place. Check the
  // argument order when switching a call between overloads.
  void Setup(bool isBackButtonActive, const std::string& mainTitle, SceneType type, bool isMenuButtonActive,
             const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
             const std::vector<std::uint32_t>& itemIds);

  void SetBackButtonActive(bool isActive);
  void SetBackButtonEnable(bool value);
  // There is one slot for all screens. If screen A sets its action and screen B then sets its own,
  // back belongs to B; once B is gone the action counts as absent, and A's does not return until A
  // sets it again.
  void SetBackButtonAction(Engine::EngineObject* owner, Action onBack) { m_OnBack.Set(owner, std::move(onBack)); }
  // Takes no owner, so it drops whichever action is current. A closing screen should call it
  // before the next screen sets its action, or it removes the newcomer's.
  void ClearBackButtonAction() { m_OnBack.Clear(); }
  bool TryBackButton();
  void SetTitleActive(bool isActive);
  void SetMainTitle(const std::string& title);
  void SetUserStatusActive(bool isActive);
  void SetMenuButtonActive(bool isActive);
  void SetMenuButtonEnable(bool value);
  void SetMainNavigationActive(bool isActive);
  void SetSubNavigationActive(bool isActive);
  void SetUserStatusCanvasSortOrder(int sortingOrder);
  // Sort orders do not stack: after orders 5 and then 9 are set, one reset goes to the stored
  // default, not back to 5.
  void ResetUserStatusCanvasSortOrder() { SetUserStatusCanvasSortOrder(m_DefaultMainMenuCanvasSortOrder); }
  void SetRightHeaderLayout(SceneType type, const std::vector<std::uint32_t>& itemIds);
  void SetRightHeaderLayout(CONSUME_TYPE consumeType, std::uint32_t v, bool isLp, bool isMiniRank);
  void SetRightHeaderLayout(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid,
                            const std::vector<std::uint32_t>& itemIds);
  void SetItemAmount(const std::vector<std::uint32_t>& itemIds);
  void SetUserInfoPaanel(bool isActive);
  void SetMainTitleTweenAnimation(const std::string& title);
  void ShowShortMessage(const std::string& message);

  void PlayEnter(bool isForward, Action onEnterComplete);
  void PlayExit(bool isForward, Action onExitComplete);

  bool IsStay() const { return m_IsStay; }
  bool IsBackButtonValid() const;
  bool IsShopBalloonEnable() const { return false; }
  ButtonEvent* BackButton() const { return m_BackButton.Get(); }
  ButtonEvent* SubMenuButton() const { return m_SubMenuButton.Get(); }
  ButtonEvent* MainNavigationButton() const { return m_MainNavigationButton.Get(); }
  MainHeaderUserStatus* UserStatus() const { return m_UserStatus.Get(); }
  SubMenuDialog* SubMenu() const { return m_SubMenuDialog.Get(); }
  MenuTween* Tween() const { return m_MenuTween.Get(); }
  TextMeshUI* MainTitle() const { return m_MainTitle.Get(); }
  Fenlow::TweenAnchoredPosition* MainTitleTween() const { return m_MainTitleTween.Get(); }
  Engine::SceneObject* MusicNameObject() const { return m_MusicNameObj.Get(); }

  Action OnCloseSubMenu, OnOpenSubMenu, OnOpenChargeStamina, OnCloseChargeStamina;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // When the right-side layout is applied: after the user status, at the end, or by the caller.
  enum class LayoutStep { AfterUserStatus, Last, ByCaller };
  // The common part of the Setup overloads. Level, song name and the stamina grayout are not among
  // its parameters, so an overload that takes them has to deal with them outside this call. With
  // ByCaller the overload must also apply the right-side layout itself.
  void SetupCore(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
                 const std::string& mainNavigationId, SceneType type, const std::vector<std::uint32_t>& itemIds,
                 bool isGemShopButtonGrayout, LayoutStep layout);
  void SetNavigation(const std::string& mainNavigationId);
  // Takes the same five flags as the public layout overload but no item ids, so item amounts have
  // to be handled separately.
  void SetCounters(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid);
  void RunTitleTween();
  void OnBackClick();
  void OnMenuClick();
  void OnRequestChargeStamina();
  void OnRequestOpenGemShop();
  void OnRequestOpenProfile(bool openMoveToTitleList);
  void OnFriendDataListUpdate() {}
  // Reads the public field at the moment of the call, so an action assigned after this hook was
  // connected is the one that runs.
  void OnCloseSubMenuHook() { OnCloseSubMenu.Call(); }
  bool IsStayCondition() const { return m_IsStay; }
  void SetObjectAndTweenActive(bool active);

  Engine::Ref<ButtonEvent> m_BackButton;
  Engine::Ref<Engine::RectTransform> m_TitleRoot;
  Engine::Ref<TextMeshUI> m_MainTitle;
  Engine::Ref<ButtonEvent> m_MainNavigationButton;
  Engine::Ref<ButtonEvent> m_SubNavigationButton;
  Engine::Ref<MainHeaderUserStatus> m_UserStatus;
  Engine::Ref<ButtonEvent> m_SubMenuButton;
  Engine::Ref<CountBadge> m_SubMenuButtonBadge;
  Engine::Ref<SubMenuDialog> m_SubMenuDialog;
  Engine::Ref<MenuTween> m_MenuTween;
  Engine::Ref<Engine::Canvas> m_MainMenuCanvas;
  Engine::Ref<Engine::Canvas> m_UserStatusCanvas, m_UserStatusRankCanvas;
  std::vector<Engine::Ref<AnimatorPlayerLite>> m_AnimPlayerList;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MainTitleTween;
  Engine::Ref<Engine::RectTransform> m_MainTItleMaskRectTrans;
  Engine::Ref<Engine::SceneObject> m_MusicNameObj;
  Engine::Ref<TextMeshUI> m_MusicName;
  Engine::Ref<Engine::Image> m_MusicLevelImg;
  std::vector<Engine::Ref<Engine::Sprite>> m_MusicLevelSprite;
  Engine::Ref<Engine::SceneObject> m_UserInfoPanel;
  bool m_IsStay = false;
  bool m_IsEntering = false;  // an enter tween is running
  BackButtonCallback m_OnBack;
  // Stays 0 until the canvas's own order is recorded here; a reset before then would apply 0.
  int m_DefaultMainMenuCanvasSortOrder = 0;
  Action m_OnClickNavigation;
  Engine::Ref<ShortMessageDialog> m_ShortMessageDialog;
  Fenlow::CoroutineShell m_MainTitleMoveCoroutineShell;
  std::uint64_t m_TitleRun = 0;

 public:
  // Placed under a fresh public label so that the private section above does not hide what the
  // macro declares.
  LUMEVA_COMPONENT_DECLARE(MainHeaderObject);
};

// The facade over the registered header.
class MainHeader {
 public:
  using Action = System::Action<>;
  static void SetObject(MainHeaderObject* header);
  // Takes the header that is leaving, which lets it be told apart from another one registered in
  // the meantime.
  static void PurgeObject(MainHeaderObject* header);
  // Code that uses this pointer directly gives up the facade's handling of a missing header and
  // must check for that itself.
  static MainHeaderObject* Object();

  // The item list may be omitted here, unlike on the object, where it must be passed. Without it
  // this form takes eight arguments, and the one with the scene type in third place takes seven.
  static void Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
                    const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
                    SceneType type, const std::vector<std::uint32_t>& itemIds = {});
  static void Setup(bool isBackButtonActive, const std::string& mainTitle, bool isUserStatusActive, bool isMenuButtonActive,
                    const std::string& mainNavigationId, LIVE_LEVEL level, const std::string& name, SceneType type,
                    const std::vector<std::uint32_t>& itemIds = {});
  // By scene title id; the title row is read also without a header.
  static void SetupByTitleId(bool isBackButtonActive, const std::string& sceneTitleId, bool isUserStatusActive,
                             bool isMenuButtonActive, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout, SceneType type,
                             const std::vector<std::uint32_t>& itemIds = {});
  static void Setup(bool isBackButtonActive, const std::string& mainTitle, SceneType type, bool isMenuButtonActive,
                    const std::string& mainNavigationId, bool isGemShopButtonGrayout, bool isStaminaButtonGrayout,
                    const std::vector<std::uint32_t>& itemIds = {});

  static void SetBackButtonActive(bool isActive);
  static void SetBackButtonEnable(bool value);
  static void SetBackButtonAction(Engine::EngineObject* owner, Action onBack);
  static void ClearBackButtonAction();
  static bool TryBackButton();
  static void SetTitleActive(bool isActive);
  static void SetMainTitle(const std::string& title);
  // Both arguments are title texts. The one-argument overload below reads its string as a scene
  // title id instead, so dropping the subtitle from a call changes what the first string means.
  static void SetTitle(const std::string& mainTitle, const std::string& subTitle);
  static void SetTitle(const std::string& sceneTitleId);
  static void SetUserStatusActive(bool isActive);
  // Remembers nothing about the earlier state; SetUserStatusActive(true) is what brings the
  // contents back.
  static void HideRightContents() { SetUserStatusActive(false); }
  static void SetMenuButtonActive(bool isActive);
  static void SetMenuButtonEnable(bool value);
  static void SetMainNavigationActive(bool isActive);
  static void SetSubNavigationActive(bool isActive);
  static ButtonEvent* GetSubMenuButton();
  static ButtonEvent* GetBackButton();
  // Null without a header.
  static MainHeaderUserStatus* UserStatus();
  // Stamina comes before gem here, while the Setup overloads put the gem shop first. All are
  // bools, so the compiler accepts a swap: true, false, false here names stamina, but a leading
  // true in Setup's pair names the gem shop.
  static void SetGrayoutUserStatusButton(bool isGrayoutStamina, bool isGrayoutGem, bool isGrayoutPaidGem);
  static void SetUserStatusCanvasSortOrder(int sortingOrder);
  static void ResetUserStatusCanvasSortOrder();
  static void SetRightHeaderLayout(CONSUME_TYPE consumeType, std::uint32_t v, bool isLp, bool isMiniRank);
  // The item list has no default here, so pass an empty one when there are none: true, true,
  // false, false, false, {} asks for coin and LP only.
  static void SetRightHeaderLayout(bool isCoin, bool isLp, bool isStone, bool isStoneFree, bool isStonePaid,
                                   const std::vector<std::uint32_t>& itemIds);
  static void UpdateShopBalloon() {}
  static void SetShopBalloonEnable(bool) {}
  static void RestoreShopBalloonEnable() {}
  static void SaveShopBalloonEnable() {}
  static void SetMenuButtonBadgeActive(bool) {}
  static void PlayEnter(bool isForward, Action onEnterComplete);
  static void PlayExit(bool isForward, Action onExitComplete);

  // Hooks; without a header the setters store nothing and the getters answer null.
  static void SetOnOpenSubMenu(Action a);
  static void SetOnCloseSubMenu(Action a);
  static void SetOnOpenChargeStamina(Action a);
  static void SetOnCloseChargeStamina(Action a);
  static void SetOnClosedAnnouncementWindow(Action a);
  static void SetOnUpdatePresentBoxBatch(Action a);
  // These getters return the action by value, so assigning to the result leaves the header's hook
  // unchanged; use the setter for that.
  static Action OnOpenSubMenu();
  static Action OnCloseSubMenu();
  static Action OnOpenChargeStamina();
  static Action OnCloseChargeStamina();
  static Action OnClosedAnnouncementWindow();
};

}  // namespace Tarsk
