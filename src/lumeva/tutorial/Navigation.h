#pragma once
// Navigation: the guides and the tutorial's spotlights. Once-only guides play the first time
// their conditions hold and are remembered on the device; guides on demand show their pages
// whenever asked. The overlay (the navigation micro scene's root) is loaded on first use and
// kept across scene changes until Destroy: a spotlight darkens the screen except the elements
// raised above the mask and waits for a tap on one of their buttons; a balloon points at an
// element for a few seconds without taking input; the guide and sub-tutorial dialogs wait for
// a running sequence to end before they open. Without a registered overlay the calls do
// nothing or call back at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderers.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/tutorial/NavigationDialogs.h"
#include "lumeva/tutorial/NavigationId.h"
#include "system/Delegate.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/system/InputManager.h"

namespace Tarsk {

class Navigation : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  using BalloonAnchor = NavigationBalloon::Anchor;
  static constexpr const char* kSpritePathFormat = "BundleObjects/Navigation/{0}";
  static constexpr const char* kEventTipsSpritePathFormat = "BundleObjects/EventTips/{0}/{1}";
  static constexpr std::uint32_t kEffectSortingOrder = 4100;

  // ---- guides ----
  static bool PlayNavigation(const std::string& navigationId, Action onComplete);
  static bool IsEnableNavigation(const std::string& navigationId);
  static void OpenNavigationDialog(const std::string& navigationId, Action onClosed);
  static void OpenNoticeGeneralNavigationDialog(std::uint32_t noticeGeneralId, Action onClosed);
  static void OpenEventTipsDialog(std::uint32_t eventId, Action onClosed);
  static void OpenNavigationSceneDialog(const std::string& title, std::vector<std::string> spritePathList,
                                        std::vector<std::string> messageList, Action onClosed);
  static void OpenSubtutorialDialog(const std::string& text, System::Action<bool> onClosed, bool isShowSkipButton);
  static bool CheckCondition(const NavigationMst& navigationMst);

  // ---- spotlights and balloons ----
  static void FocusButtonsInRect(Engine::RectTransform* rt, bool isWhiteText, std::vector<Engine::RectTransform*> rtList = {});
  static void FocusButtonsInRect(Engine::RectTransform* rt, bool usesSpotLight, bool isEffect, bool enableBackKey,
                                 bool isWhiteText, std::vector<Engine::RectTransform*> rtList = {});
  static void FocusButton(ButtonEvent* button);
  static void FocusBalloon(Engine::RectTransform* rt, BalloonAnchor anchor, const std::string& text);

  static void Clear();
  static void Destroy();
  // The registered overlay, or null.
  static Navigation* Instance() { return ms_Instance.Get(); }
  // Loads the overlay when none is registered; onComplete either way.
  static void LoadScene(Action onComplete);

  // ---- overlay members ----
  void Initialize();
  void ReleaseFocus();
  void PlayFocusButtonsInRect(Engine::RectTransform* rt, bool usesSpotLight, bool isEffect, bool enableBackKey,
                              bool isWhiteText, std::vector<Engine::RectTransform*> rtList);
  void PlayFocusButton(ButtonEvent* button);
  void PlayFocusBalloon(Engine::RectTransform* rt, BalloonAnchor anchor, const std::string& text);
  static float KeptInside(Engine::RectTransform* balloon, float x);
  void OpenNavigationDialogImpl(const std::string& title, std::vector<std::string> spritePathList,
                                std::vector<std::string> messageList, Action onComplete);
  void OpenSubTutorialDialogImpl(const std::string& text, System::Action<bool> onComplete, bool isShowSkipButton);
  void OnBackKeyClick();

  bool IsSequenceRunning() const { return m_CurrentTask && !m_CurrentTask->IsEmpty(); }
  bool IsRootShown() const;
  bool IsInputLocked() const { return m_InputLock && m_InputLock->IsLocked(); }
  NavigationDialog* Dialog() const { return m_NavigationDialog.Get(); }
  SubTutorialDialog* SubDialog() const { return m_SubTutorialDialog.Get(); }
  NavigationBalloon* Balloon() const { return m_Balloon.Get(); }
  Engine::RectTransform* FocusRoot() const { return m_NavigationFocusRoot.Get(); }
  // The ring drawn around a spotlit button.
  Engine::SceneObject* FocusEffect() const { return m_NavigationEffect.Get(); }
  Engine::RectTransform* BalloonFocusRoot() const { return m_BalloonFocusRoot.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct SavedPlace {
    Engine::Ref<Engine::Transform> parent;
    int siblingIndex = 0;
    Engine::Vector3 localPosition;
    bool hadParent = false;
  };
  static SavedPlace Save(Engine::Transform* t);
  static void Restore(Engine::Transform* t, const SavedPlace& place);
  void RaiseSortingOrder(Engine::Transform* t, int delta);
  void NewSequence();
  void PushBackKeyOnce();
  void PopBackKey();
  void FadeMask(bool in, Action onComplete);
  // The mask shown and faded in (the spot mask or the full one).
  void PushMaskIn(bool usesSpotLight);
  void PushMaskOut();

  static inline Engine::Ref<Navigation> ms_Instance;

  Engine::Ref<Engine::SceneObject> m_RootObj;
  Engine::Ref<Engine::CanvasGroup> m_NavigationFocusFade;
  Engine::Ref<Engine::SceneObject> m_NavigationFocusMaskFull;
  Engine::Ref<Engine::SceneObject> m_NavigationFocusMaskSpot;
  Engine::Ref<Engine::RectTransform> m_NavigationFocusRoot;
  Engine::Ref<Engine::SceneObject> m_NavigationEffect;
  Engine::Ref<NavigationDialog> m_NavigationDialog;
  Engine::Ref<SubTutorialDialog> m_SubTutorialDialog;
  Engine::Ref<Engine::SceneObject> m_BalloonRoot;
  Engine::Ref<Engine::RectTransform> m_BalloonFocusRoot;
  Engine::Ref<NavigationBalloon> m_Balloon;
  std::int32_t m_SortingOrder = 4000;
  std::uint32_t m_BalloonTimer = 3;
  float sabunY = 70;
  float m_FadeSeconds = 0.2f;

  Engine::Ref<ButtonEvent> m_FocusButton;
  Engine::Ref<Engine::RectTransform> m_FocusRect;
  SavedPlace m_FocusTarget;
  bool m_FocusTargetRaised = false;
  bool m_FocusTargetTextWhite = false;
  std::vector<Engine::Ref<Engine::RectTransform>> m_FocusRectList;
  std::vector<SavedPlace> m_FocusTargetPlaceList;
  std::shared_ptr<Fenlow::StepTask> m_CurrentTask;
  std::unique_ptr<IInputLockHandle> m_InputLock;
  Action m_BackKeyAction;
  Action m_BackKeyHandler;
  bool m_BackKeyPushed = false;

 public:
  LUMEVA_COMPONENT_DECLARE(Navigation);
};

}  // namespace Tarsk
