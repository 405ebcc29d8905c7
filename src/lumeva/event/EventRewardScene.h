#pragma once
// The reward overlay of an event: one tab per kind of reward list the event has (point
// thresholds, star levels, point, score, group score and member ranking bands), each listing
// its entries with their rewards, the reached ones greyed and marked as obtained, and beside
// the list the next card the player can still earn from it. The tab bar is a plain text tab bar
// of six tabs placed in the template (those past the event's lists hidden), not a paged bar
// copied from a tab template: six kinds of list always fit, and every tab has its own frame, so
// the last one needs no right-end frame of its own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "lumeva/event/EventCardView.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace Lumeva::Event::Reward {

enum class RewardListType : std::int32_t {
  None = 0, RewardPoint = 1, RewardPointRanking = 2, RewardScoreRanking = 3, RewardScoreGroupRanking = 4, RewardEmotional = 5,
  RewardStarLevel = 6
};

// One entry of a list: a threshold or a rank band with its rewards. Entries sort by `order`
// (stable): the reached thresholds go behind the others. One shape serves every kind of list
// (point and star-level thresholds, rank bands), so no entry class per kind and no entry
// interfaces stand behind it: each list fills the title and the obtained flag as its kind
// reads them. The bingo's sheet rows have their own (BingoRewardDialog::Entry).
struct RewardEntry {
  std::vector<Tarsk::RewardData> rewards;
  int order = 0;
  std::string title;
  bool isAcquired = false;
};

// One row: an entry's title and one of its rewards.
struct RewardRow {
  std::string category;
  std::string title;
  bool isAcquired = false;
  Tarsk::RewardData reward;
  int background = 0;
};

struct RewardList {
  RewardListType type = RewardListType::None;
  std::string tabText;
  std::vector<RewardEntry> entries;  // in table order
  std::vector<RewardRow> rows;       // sorted, one per reward
};

// The event's lists in tab order.
std::vector<RewardList> BuildRewardLists(const Tarsk::EventData& eventData);
// "No. 1", "#2 to #10", "From #1001" for a band from `high` to `low` (0: open downwards).
std::string RankText(std::uint32_t high, std::uint32_t low);
// The category line of a list's rows.
std::string CategoryText(RewardListType type);
// The rows of the entries, sorted by their order, one per reward; an entry's rows share a background.
std::vector<RewardRow> RowsOf(RewardListType type, std::vector<RewardEntry> entries);
// The name a row shows: a card's name with its member's name below it, else the reward's name.
std::string RewardItemName(const Tarsk::RewardData& reward);

// The card shown beside a list: the first unobtained card reward, else the last card reward
// marked obtained.
struct CardRewardInfo {
  std::string title;
  std::shared_ptr<const Tarsk::CardData> cardData;
  bool isAcquired = false;
};
std::optional<CardRewardInfo> PickCardReward(const std::vector<RewardEntry>* entries);
// The list title beside the card, with its line breaks removed.
std::string CardListTitle(RewardListType type);

class EventRewardCardViewController : public Fenlow::FenlowBehaviour {
 public:
  // Shows the next card reward of the entries (none: the view is hidden); onComplete once shown.
  void Setup(RewardListType rewardListType, const std::vector<RewardEntry>* rewardDataList, System::Action<> onComplete);
  const std::shared_ptr<const Tarsk::CardData>& CurrentViewCardData() const { return m_CurrentViewCardData; }
  Engine::SceneObject* Root() const { return m_EventCardViewRoot.Get(); }
  EventCardView* CardView() const { return m_EventCardView.Get(); }
  std::string TitleText() const;
  std::string RewardEventTitle() const;
  Engine::SceneObject* GetImage() const { return m_GetImage.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_EventCardViewRoot;
  Engine::Ref<EventCardView> m_EventCardView;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Engine::SceneObject> m_GetImage;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardEventTitle;
  std::shared_ptr<const Tarsk::CardData> m_CurrentViewCardData;
  unsigned m_Serial = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardCardViewController);
};

class EventRewardListScrollCell : public Tarsk::ScrollItemBase {
 public:
  void UpdateContent(const RewardRow& row);
  std::string TitleText() const;
  std::string CategoryText() const;
  std::string NameText() const;
  std::string AmountText() const;
  Tarsk::GrayoutUI* Grayout() const { return m_Grayout.Get(); }
  Tarsk::RewardIcon* Icon() const { return m_RewardIcon.Get(); }
  Engine::SceneObject* GetImage() const { return m_GetImage.Get(); }

 private:
  Engine::Ref<Engine::Image> m_Background;
  Engine::Ref<Tarsk::TextMeshUI> m_Category;
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_NameText;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardItemAmount;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::SceneObject> m_GetImage;
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;
  Engine::Ref<Engine::Sprite> m_FirstBackground, m_SecondBackground;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardListScrollCell);
};

// The list controller of the overlay is this dialog itself: it builds the lists, switches
// them by tab and fills its rows through the shared simple scroll, which stands for a list
// scroll class of its own.
class EventRewardDialog : public Tarsk::DialogBase {
 public:
  // Raised after each tab change.
  System::Action<> OnChangeList;

  // The lists of the event (none without event data), showing the requested one: the first
  // for None; none selected and no rows when the event has no such list.
  void Build(const Tarsk::EventData* eventData, RewardListType requested);
  void Show(int tab);
  // The entries of the list shown; null when the event has no such list.
  const std::vector<RewardEntry>* GetCurrentRewardList() const;
  RewardListType GetCurrentRewardListType() const { return m_CurrentType; }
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
  RewardListType m_CurrentType = RewardListType::None;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardDialog);
};

// One row of the reward list dialog: the reward's icon, name and amount.
class EventRewardListDialogItem : public Tarsk::ScrollItemBase {
 public:
  void Setup(const Tarsk::RewardData& reward);
  std::string NameText() const;
  std::string AmountText() const;
  Tarsk::RewardIcon* Icon() const { return m_RewardIcon.Get(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardItemAmount;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardItemName;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardListDialogItem);
};

// A plain list of rewards under the ranking reward title (content/ui/event/EventRewardListDialog.json).
// No event screen opens it: the overlay lists the rewards in its own tabs.
class EventRewardListDialog : public Tarsk::DialogBase {
 public:
  // Opens the dialog with a row per reward, in the order given.
  void Open(const std::vector<Tarsk::RewardData>& rewardList);
  const std::vector<Tarsk::RewardData>& Rewards() const { return m_Rewards; }
  std::string TitleText() const;
  EventRewardListDialogItem* ItemOf(int index) const;

 protected:
  void DoStart() override;
  void DoOnClosed() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::SimpleScroll> m_Scroll;
  std::vector<Tarsk::RewardData> m_Rewards;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardListDialog);
};

}  // namespace Lumeva::Event::Reward

namespace Lumeva {

class EventRewardScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  // What an opening shows: the event, the list to open on (None: the first one) and whether
  // the event's state is fetched from the server first.
  struct MyInput {
    MyInput(std::uint32_t eventId, Event::Reward::RewardListType rewardListType, bool isUpdateEventData)
        : EventId(eventId), RewardListType(rewardListType), IsUpdateEventData(isUpdateEventData) {}
    std::uint32_t EventId;
    Event::Reward::RewardListType RewardListType;
    bool IsUpdateEventData;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::EventRewardScene; }
  // Builds the lists of the event (from the server's state first when asked) and opens them on
  // the requested list (the first one for None); onClosed once the dialog has closed.
  static void Open(const MyInput& input, System::Action<> onClosed);
  static void Open(std::uint32_t eventId, bool isUpdateEventData, System::Action<> onClosed);
  static void Open(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed);
  static EventRewardScene* Instance();
  Event::Reward::EventRewardDialog* Dialog() const { return m_Dialog.Get(); }
  Event::Reward::EventRewardCardViewController* CardView() const { return m_CardViewController.Get(); }
  // Builds the lists of the event (none without its data) on the requested list and shows
  // the list's next card beside it, again on every tab change.
  void ShowLists(const Tarsk::EventData* eventData, Event::Reward::RewardListType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OpenDialog(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed);

  void RefreshCardView();

  Engine::Ref<Event::Reward::EventRewardDialog> m_Dialog;
  Engine::Ref<Event::Reward::EventRewardCardViewController> m_CardViewController;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardScene);
};

}  // namespace Lumeva
