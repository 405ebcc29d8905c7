#pragma once
// The content of a multiplayer ranking event's top: the background (the event's own animated
// background when it has one), the period and logo, the tips, bonus and mission buttons with
// their badges and the event's gacha banners, the point, ranking and next-reward widgets with
// the ranking and reward buttons, the helper count with its reward button, the button that
// opens the live selection with its effects and two small figures, and the deck edit button.
// The multi event top scene sets the handlers, then fills the view with Initialize.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/event/EventTopViews.h"
#include "lumeva/event/EventWidgets.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/controls/figure/SDCharacter.h"

namespace Tarsk {
struct MultieventSettingMst;
}

namespace Lumeva::Top {

class MultiEventTopHelperView : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::EventData& eventData);
  Tarsk::TextMeshUI* Count() const { return m_HelperCount.Get(); }

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_HelperCount;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventTopHelperView);
};

class MultiEventTopView : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;
  // The event and the action to run when the screen it opens has closed.
  using EventAction = System::Action<const std::shared_ptr<Tarsk::EventData>&, Action>;

  struct LeftTop {
    Engine::Ref<Tarsk::TextMeshUI> TermText;
    Engine::Ref<Engine::Image> Logo;
    LUMEVA_STRUCT_FIELDS(LeftTop, TermText, Logo);
  };
  struct LeftBottom {
    Engine::Ref<EventGachaBannerScroll> EventGachaBanner;
    Engine::Ref<Tarsk::ButtonEvent> TipsButton, BonusDetailsButton, MissionButton;
    std::vector<Engine::Ref<Engine::SceneObject>> MissionBadgeList;
    Action OnClickToTips, OnClickToBonusDetails;
    EventAction OnClickToMission;
    LUMEVA_STRUCT_FIELDS(LeftBottom, EventGachaBanner, TipsButton, BonusDetailsButton, MissionButton, MissionBadgeList);
  };
  struct RightTop {
    Engine::Ref<Event::TotalPointTopView> TotalPointTopView;
    Engine::Ref<Event::PointRankingTopView> PointRankingTopView;
    Engine::Ref<Event::EventNextRewardTopView> Reward;
    Engine::Ref<Tarsk::ButtonEvent> RankingDetailButton, RewardDetailButton, HelperRewardDetailButton;
    Engine::Ref<MultiEventTopHelperView> Helper;
    std::vector<Engine::Ref<Engine::SceneObject>> MissionBadgeList;
    Action OnClickToRankingDetail, OnClickToRewardDetail;
    EventAction OnClickToHelperRewardDetail;
    LUMEVA_STRUCT_FIELDS(RightTop, TotalPointTopView, PointRankingTopView, Reward, RankingDetailButton, RewardDetailButton,
                         HelperRewardDetailButton, Helper, MissionBadgeList);
  };
  struct RightBottom {
    Engine::Ref<Tarsk::ButtonEvent> SelectionButton;
    std::vector<Engine::Ref<Engine::SceneObject>> ButtonEffects;
    Engine::Ref<SDCharacter> SDLeft, SDRight;
    Action OnClickToSelection;
    LUMEVA_STRUCT_FIELDS(RightBottom, SelectionButton, ButtonEffects, SDLeft, SDRight);
  };

  // The handlers, set before Initialize (the panels bind their buttons to them there).
  void SetOnClickToBonusDetails(Action a) { m_LeftBottom.OnClickToBonusDetails = std::move(a); }
  void SetOnClickToTips(Action a) { m_LeftBottom.OnClickToTips = std::move(a); }
  void SetOnClickToMission(EventAction a) { m_LeftBottom.OnClickToMission = std::move(a); }
  void SetOnClickToRankingDetail(Action a) { m_RightTop.OnClickToRankingDetail = std::move(a); }
  void SetOnClickToRewardDetail(Action a) { m_RightTop.OnClickToRewardDetail = std::move(a); }
  void SetOnClickToHelperRewardDetail(EventAction a) { m_RightTop.OnClickToHelperRewardDetail = std::move(a); }
  void SetOnClickToSelection(Action a) { m_RightBottom.OnClickToSelection = std::move(a); }
  void SetOnClickToDeckEdit(Action a);

  // Fills the whole view (`multiMst` may be none); `onComplete` once every part is ready.
  void Initialize(const std::shared_ptr<Tarsk::EventData>& eventData, const Tarsk::MultieventSettingMst* multiMst, Action onComplete);
  // Every decorative effect on or off (off while the live selection is open).
  void SetActiveEffect(bool flag);

  // The two figures' characters: the setting row's, else two of one main group at random.
  static std::pair<std::uint32_t, std::uint32_t> FigureCharacters(const Tarsk::MultieventSettingMst* multiMst);

  const LeftTop& LeftTopPanel() const { return m_LeftTop; }
  const LeftBottom& LeftBottomPanel() const { return m_LeftBottom; }
  const RightTop& RightTopPanel() const { return m_RightTop; }
  const RightBottom& RightBottomPanel() const { return m_RightBottom; }
  Tarsk::ButtonEvent* DeckEditButton() const { return m_DeckEditButton.Get(); }
  Engine::SceneObject* BgEffect() const { return m_BgEffect.Get(); }

 private:
  void SetupBackground(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete);
  void SetupLeftTop(const Tarsk::EventData& eventData, Action onComplete);
  void SetupLeftBottom(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete);
  void SetupRightTop(const std::shared_ptr<Tarsk::EventData>& eventData, Action onComplete);
  void SetupRightBottom(const Tarsk::EventData& eventData, const Tarsk::MultieventSettingMst* multiMst, Action onComplete);
  static void RefreshBadges(const std::vector<Engine::Ref<Engine::SceneObject>>& badges, const Tarsk::EventData& eventData);

  Engine::Ref<EventTopBackground> m_Bg;
  Engine::Ref<Engine::SceneObject> m_BackImageRoot;
  LeftTop m_LeftTop;
  LeftBottom m_LeftBottom;
  RightTop m_RightTop;
  RightBottom m_RightBottom;
  Engine::Ref<Tarsk::ButtonEvent> m_DeckEditButton;
  std::vector<Engine::Ref<Engine::SceneObject>> m_EffectObjectList;
  Engine::Ref<Engine::SceneObject> m_BgEffect;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventTopView);
};

}  // namespace Lumeva::Top
