#pragma once
// The content of the event top of icon-collection and solo-point events, and the pieces the
// other event tops borrow: the view controller that picks the view of the event's type and
// marks the event as seen, the common view (period text, widgets, gacha banners, button panel,
// first-visit productions), the icon-collection kind (images, background, live buttons), the
// button panel, the event background and the auto-advancing strip of the event's gacha banners.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/event/EventBonus.h"
#include "lumeva/event/EventWidgets.h"
#include "lumeva/event/FavoriteMembers.h"
#include "lumeva/musicselect/LiveSelectLackWindow.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/ui/banner/SimpleScrollBanner.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/webview/WebViewDialog.h"

namespace Lumeva {

class EventTopButtons : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  Action OnClickBonusDetailButton, OnClickToEventLiveButton, OnClickToGeneralLiveButton, OnClickMissionButton;

  void Setup(const std::shared_ptr<Tarsk::EventData>& eventData);
  void OnClosedMission(const Tarsk::EventData& eventData);
  // Whether the event has card-bonus rows (star-event rows for star events).
  static bool HasCardBonus(const Tarsk::EventData& eventData);
  // Opens the event's story: its chapter list when the story is open, else the story top.
  static void OpenEventStory(const Tarsk::EventData& eventData);

  Tarsk::ButtonEvent* RuleTips() const { return m_RuleTipsButton.Get(); }
  Tarsk::ButtonEvent* RewardDetail() const { return m_RewardDetailButton.Get(); }
  Tarsk::ButtonEvent* BonusDetail() const { return m_BonusDetailButton.Get(); }
  Tarsk::ButtonEvent* Story() const { return m_StoryButton.Get(); }
  Tarsk::ButtonEvent* PointRanking() const { return m_PointRankingButton.Get(); }
  Tarsk::ButtonEvent* FavoriteRanking() const { return m_FavoriteRankingButton.Get(); }
  Tarsk::ButtonEvent* ToEventLive() const { return m_ToEventLiveButton.Get(); }
  Tarsk::ButtonEvent* ToGeneralLive() const { return m_ToGeneralLiveButton.Get(); }
  Tarsk::ButtonEvent* Mission() const { return m_MissionButton.Get(); }
  Engine::SceneObject* MissionBadge() const { return m_MissionBadge.Get(); }

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_RuleTipsButton, m_RewardDetailButton, m_BonusDetailButton, m_StoryButton, m_PointRankingButton,
      m_FavoriteRankingButton, m_ToEventLiveButton, m_ToGeneralLiveButton, m_MissionButton;
  Engine::Ref<Engine::SceneObject> m_MissionBadge;
  std::vector<Engine::Ref<Engine::SceneObject>> m_EffectObject;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopButtons);
};

class EventTopBackground : public Fenlow::FenlowBehaviour {
 public:
  void SetBg(const Tarsk::EventData& eventData, System::Action<> onComplete);
  // The backdrop of a top view: the event's background effect instantiated under `root` and
  // handed to `onMade` (its own background, when it carries one, shows the event's background);
  // without an effect `plain` shows the event's background. A view makes it once and keeps it.
  static void MakeBackdrop(const Engine::Component* owner, const std::shared_ptr<Tarsk::EventData>& eventData, EventTopBackground* plain,
                           Engine::Transform* root, System::Action<Engine::SceneObject*> onMade, System::Action<> onComplete);

 private:
  Engine::Ref<Engine::Image> m_BgImage;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopBackground);
};

class EventGachaBannerScrollItem : public Tarsk::ScrollItemBase {
 public:
  using CacheAdder = System::Action<std::uint32_t, Engine::Sprite*>;
  System::Action<> OnClick;
  void Setup(const Tarsk::EventTopBannerMst& row, bool useCache, Engine::Sprite* cached, CacheAdder addCache);
  Engine::Image* BannerImage() const { return m_BannerImage.Get(); }
  Tarsk::ButtonEvent* BannerButton() const { return m_BannerButton.Get(); }

 private:
  Engine::Ref<Engine::Image> m_BannerImage;
  Engine::Ref<Tarsk::ButtonEvent> m_BannerButton;

 public:
  LUMEVA_COMPONENT_DECLARE(EventGachaBannerScrollItem);
};

class EventGachaBannerScroll : public Fenlow::FenlowBehaviour {
 public:
  void Setup(std::vector<Tarsk::MstPtr<Tarsk::EventTopBannerMst>> dataList, System::Action<> onComplete);
  // The countdown of one frame: the strip moves on one page when it runs out.
  void Tick(float deltaTime);
  float SecondsLeft() const { return m_BannerMoveSecend; }
  std::size_t CachedCount() const { return m_HomeBunnerSpritCache.size(); }
  Tarsk::SimpleScrollBanner* Scroll() const { return m_Scroll.Get(); }
  static float MoveSeconds();

 protected:
  void Update() override;

 private:
  void OnClickBanner(int index);

  Engine::Ref<Tarsk::SimpleScrollBanner> m_Scroll;
  float m_BannerMoveSecend = 0;
  std::map<std::uint32_t, Engine::Ref<Engine::Sprite>> m_HomeBunnerSpritCache;
  std::vector<Tarsk::MstPtr<Tarsk::EventTopBannerMst>> m_DataList;

 public:
  LUMEVA_COMPONENT_DECLARE(EventGachaBannerScroll);
};

// A web-view dialog that first shows a window leading to the page: its policy button opens the
// page, the back key closes the page and leaves the dialog on its window.
class EventTopWebViewDialog : public Tarsk::WebViewDialog {
 public:
  void Open(const std::string& url, const std::string& title);
  // The policy step and the back key's close step.
  void ShowPage();
  void ClosePage();
  bool IsShowingPage() const { return m_PageShown; }
  Engine::SceneObject* WindowParts() const { return m_WindowParts.Get(); }

 protected:
  void DoStart() override;
  // The page opens from the window's policy button, not when the dialog has opened.
  void DoOnOpened() override {}
  void DoOnClose() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_PolicyButton;
  Engine::Ref<Engine::SceneObject> m_WindowParts;
  System::Action<> m_BackKeyAction;
  bool m_PageShown = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopWebViewDialog);
};

class EventTopViewBase : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  void Open(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete);
  void Close() { sceneObject()->SetActive(false); }
  void Enter(Action onComplete) { onComplete.Call(); }
  // The first-visit productions: the tips on a first visit, then, while a member-ranking event
  // runs without a chosen member, the guide and the member choice (escaped: back to home).
  void PostEnter(Action onComplete);

  // The period text: the closing time while the event runs, else the closed note.
  static std::string TermText(const Tarsk::EventData& eventData);
  // Point-ranking widget: icon-collection events with point-ranking rows only.
  static bool ShowsPointRanking(const Tarsk::EventData& eventData);

  const std::shared_ptr<Tarsk::EventData>& EventData() const { return m_EventData; }
  bool IsFirstTransition() const { return m_IsFirstTransition; }
  // The member choice was escaped: the screen is on its way home and no production follows.
  bool IsLeavingForHome() const { return m_IsLeavingForHome; }
  EventTopButtons* Buttons() const { return m_EventTopButtons.Get(); }
  Tarsk::TextMeshUI* TermLabel() const { return m_EventTermText.Get(); }
  Event::TotalPointTopView* TotalPoint() const { return m_TotalPointTopView.Get(); }
  Event::PointRankingTopView* PointRankingView() const { return m_PointRankingTopView.Get(); }
  Event::FavoriteTopView* Favorite() const { return m_FavoriteTopView.Get(); }
  Event::EventNextRewardTopView* NextReward() const { return m_NextRewardTopView.Get(); }
  Event::EventNextStoryTopView* NextStory() const { return m_NextStoryTopView.Get(); }
  EventGachaBannerScroll* GachaBanner() const { return m_EventGachaBanner.Get(); }
  EventBonusDetailDialog* BonusDialog() const { return m_BonusDetailDialog.Get(); }
  EventTopWebViewDialog* WebViewDialog() const { return m_WebViewDialog.Get(); }
  Event::EmotionalMemberDialog* MemberDialog() const { return m_EmotionalMemberDialog.Get(); }
  // The stamina lack window once the general live button's stamina check has shown it.
  StaminaBoostLackWindow* LackWindow() const { return m_LackWindow.Window(); }

 protected:
  void DoDestroy() override {}
  virtual void DoSetup(const std::shared_ptr<Tarsk::EventData>& eventData, bool isEventOpend, Action onComplete) = 0;
  void OnDestroy() override { DoDestroy(); }

 private:
  void BindButtons();

  Engine::Ref<Tarsk::TextMeshUI> m_EventTermText;
  Engine::Ref<EventTopButtons> m_EventTopButtons;
  Engine::Ref<EventGachaBannerScroll> m_EventGachaBanner;
  Engine::Ref<Event::TotalPointTopView> m_TotalPointTopView;
  Engine::Ref<Event::PointRankingTopView> m_PointRankingTopView;
  Engine::Ref<Event::FavoriteTopView> m_FavoriteTopView;
  Engine::Ref<Event::EventNextRewardTopView> m_NextRewardTopView;
  Engine::Ref<Event::EventNextStoryTopView> m_NextStoryTopView;
  Engine::Ref<EventBonusDetailDialog> m_BonusDetailDialog;
  Engine::Ref<Event::EmotionalMemberDialog> m_EmotionalMemberDialog;
  // Shown by the stamina check when the general live button is pressed short of stamina.
  LiveSelectLackWindow m_LackWindow;
  // No battery-check or penalty window is placed for the live buttons: the live selection never
  // shows the battery check, and the event live is chosen with a penalty time of 0.
  // Placed in the view; none of the view's operations opens it.
  Engine::Ref<EventTopWebViewDialog> m_WebViewDialog;
  std::shared_ptr<Tarsk::EventData> m_EventData;
  bool m_IsFirstTransition = false;
  bool m_IsLeavingForHome = false;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopViewBase);
};

class EventTopViewIconCollection : public EventTopViewBase {
 public:
  Tarsk::TextMeshUI* IconNumText() const { return m_IconNumText.Get(); }
  Tarsk::ButtonEvent* EventLiveArea() const { return m_EventLiveButton.Get(); }
  Tarsk::TextMeshUI* LiveButtonTitle() const { return m_LiveButtonTitle.Get(); }

 protected:
  void DoSetup(const std::shared_ptr<Tarsk::EventData>& eventData, bool isEventOpend, Action onComplete) override;

 private:
  Engine::Ref<Engine::Image> m_TopImage;
  Engine::Ref<Engine::Image> m_LogoImage;
  Engine::Ref<Engine::SceneObject> m_BackImageRoot;
  Engine::Ref<EventTopBackground> m_Background;
  Engine::Ref<Tarsk::ButtonEvent> m_EventLiveButton;
  Engine::Ref<Tarsk::TextMeshUI> m_IconNumText;
  Engine::Ref<Engine::Image> m_IconCollectionImage;
  Engine::Ref<Engine::Image> m_SoloPointImage;
  Engine::Ref<Tarsk::TextMeshUI> m_LiveButtonTitle;
  Engine::Ref<Tarsk::TextMeshUI> m_LiveButtonDesc;
  // The event's background effect, made on the first set-up that finds one and kept for later
  // set-ups of this view, also for another event.
  Engine::Ref<Engine::SceneObject> m_BgEffect;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopViewIconCollection);
};

class EventTopViewController : public Fenlow::FenlowBehaviour {
 public:
  void Open(const std::shared_ptr<Tarsk::EventData>& eventData, System::Action<> onComplete);
  void EnterScene(System::Action<> onComplete);
  void PostEnterScene(System::Action<> onComplete);
  EventTopViewBase* Current() const { return m_CurrentEventTopView.Get(); }
  // Adds the event to the confirmed list (clearing the footer's badge); saves only when added.
  static bool ConfirmEvent(std::uint32_t eventId);

 private:
  std::vector<Engine::Ref<EventTopViewBase>> m_EventTopViews;
  Engine::Ref<EventTopViewBase> m_CurrentEventTopView;

 public:
  LUMEVA_COMPONENT_DECLARE(EventTopViewController);
};

}  // namespace Lumeva
