#pragma once
// The reward overlay of an event: one tab per kind of reward list the event has (point
// thresholds, star levels, point, score and member ranking bands), each listing its entries
// with their rewards, the reached ones marked as obtained.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva::Event::Reward {

enum class RewardListType : std::int32_t {
  None = 0, RewardPoint = 1, RewardPointRanking = 2, RewardScoreRanking = 3, RewardScoreGroupRanking = 4, RewardEmotional = 5,
  RewardStarLevel = 6
};

// One row: an entry's title and one of its rewards.
struct RewardRow {
  std::string title;
  bool isAcquired = false;
  Tarsk::RewardData reward;
  int background = 0;
};

struct RewardList {
  RewardListType type = RewardListType::None;
  std::string tabText;
  std::vector<RewardRow> rows;
};

// The event's lists in tab order.
std::vector<RewardList> BuildRewardLists(const Tarsk::EventData& eventData);

class EventRewardListScrollCell : public Tarsk::ScrollItemBase {
 public:
  void UpdateContent(const RewardRow& row);
  std::string TitleText() const;

 private:
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::SceneObject> m_GetImage;
  Engine::Ref<Engine::Sprite> m_FirstBackground, m_SecondBackground;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardListScrollCell);
};

class EventRewardDialog : public Tarsk::DialogBase {
 public:
  void Build(const Tarsk::EventData& eventData, RewardListType requested);
  void Show(int tab);
  const std::vector<RewardList>& Lists() const { return m_Lists; }
  int CurrentTab() const { return m_Current; }
  Tarsk::TextTab* Tabs() const { return m_Tabs.Get(); }
  EventRewardListScrollCell* CellOf(int index) const;

 protected:
  void DoOnClosed() override;

 private:
  Engine::Ref<Tarsk::TextTab> m_Tabs;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  Engine::Ref<Tarsk::TextMeshUI> m_EmptyText;
  std::vector<RewardList> m_Lists;
  int m_Current = -1;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardDialog);
};

}  // namespace Lumeva::Event::Reward

namespace Lumeva {

class EventRewardScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventRewardScene; }
  // Builds the lists of the event (from the server's state first when asked) and opens them on
  // the requested list (the first one for None); onClosed once the dialog has closed.
  static void Open(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed);
  static EventRewardScene* Instance();
  Event::Reward::EventRewardDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenDialog(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed);

  Engine::Ref<Event::Reward::EventRewardDialog> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardScene);
};

}  // namespace Lumeva
