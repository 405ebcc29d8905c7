#pragma once
// RankUpDialog: the facade that opens the player-rank-up window (ranks before and after, the
// stamina regained and the friend limit) and the group-rank-up window; both are dialogs of
// the main UI, registered when it initialises them (or when they wake with none registered).
// StoryReleaseDialog: the checks that list the story parts a change released, one dialog per
// story.

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/text/Format.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/nodes/RecordNodes.h"
#include "tarsk/ui/controls/Gauges.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Tarsk {


class RankUpDialogBase : public DialogBase, public IMainUI {
 public:
  // The dialog row's texts: both ranks 0, the message without its placeholders.
  virtual void Setup(const std::string& dialogId);
  void SetRankNum(int before, int after);
  void SetMessageParameters(std::span<const Fenlow::FormatArg> args);

  TextMeshUI* BeforeRankText() const { return m_BeforeRankText.Get(); }
  TextMeshUI* AfterRankText() const { return m_AfterRankText.Get(); }
  TextMeshUI* MessageText() const { return m_MessageText.Get(); }
  bool HasDialogRow() const { return m_HasDialogRow; }

 protected:
  Engine::Ref<TextMeshUI> m_BeforeRankText;
  Engine::Ref<TextMeshUI> m_AfterRankText;
  Engine::Ref<TextMeshUI> m_MessageText;
  std::string m_DialogMessage;
  bool m_HasDialogRow = false;

 public:
  LUMEVA_COMPONENT_DECLARE(RankUpDialogBase);
};

class PlayerRankUpDialog : public RankUpDialogBase {
 public:
  void Setup(const std::string& dialogId) override;
  void Initialize() override;

  TextMeshUI* TitleText() const { return m_titleText.Get(); }
  UserDataNode* UserNode() const { return m_UserDataNode.Get(); }

 protected:
  void DoAwake() override;
  void DoStart() override;
  void DoOnDestroy() override;

 private:
  Engine::Ref<TextMeshUI> m_titleText;
  Engine::Ref<CircularGauge> m_Gauge;
  Engine::Ref<UserDataNode> m_UserDataNode;
  std::vector<Engine::Ref<DataNode::UserExpToMaskGauge>> m_ExpMaskGauges;
  Engine::Ref<DataNode::UserExpToLineWidthGauge> m_ExpLineGauges;

 public:
  LUMEVA_COMPONENT_DECLARE(PlayerRankUpDialog);
};

// One group's rank before and after in the group window.
class BandRankUpItem : public Fenlow::FenlowBehaviour {
 public:
  enum class BandEnum : std::uint32_t { QUOVIK = 101, DORVANT = 102, DRUX = 103 };
  BandEnum Band() const { return static_cast<BandEnum>(m_band); }
  void Setup(int beforeRank, int afterRank);
  TextMeshUI* BandText() const { return m_bandText.Get(); }
  TextMeshUI* BandNameText() const { return m_bandNameText.Get(); }
  TextMeshUI* BeforeRankText() const { return m_beforeRankText.Get(); }
  TextMeshUI* AfterRankText() const { return m_afterRankText.Get(); }

 private:
  std::uint32_t m_band = static_cast<std::uint32_t>(BandEnum::QUOVIK);
  Engine::Ref<TextMeshUI> m_bandText, m_bandNameText, m_beforeRankText, m_afterRankText;

 public:
  LUMEVA_COMPONENT_DECLARE(BandRankUpItem);
};

class GroupRankUpDialog : public RankUpDialogBase {
 public:
  using BandEnum = BandRankUpItem::BandEnum;
  // Whether a group id is one the window lists.
  static bool IsBand(std::uint32_t groupId);
  void SetGroupData(const std::vector<GroupData>& from, const std::vector<GroupData>& to);
  void Initialize() override;
  TextMeshUI* TitleText() const { return m_titleText.Get(); }
  const std::vector<Engine::Ref<BandRankUpItem>>& BandItems() const { return m_bandRankUpList; }
  const std::vector<GroupData>& GroupDataFrom() const { return m_groupDataFromList; }

 protected:
  void DoAwake() override;
  void DoStart() override;
  void DoOnDestroy() override;
  void DoOnOpen() override;

 private:
  Engine::Ref<TextMeshUI> m_titleText, m_totalBandRankText, m_deckPowerText, m_beforeDeckPowerText, m_afterDeckPowerText;
  std::vector<Engine::Ref<BandRankUpItem>> m_bandRankUpList;
  std::vector<GroupData> m_groupDataFromList, m_groupDataToList;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupRankUpDialog);
};

class RankUpDialog {
 public:
  // The group window: the total group rank before and after. Without a window the caller
  // still goes on (`onClosedOnce` runs at once).
  static void OpenGroupWindow(const std::vector<GroupData>& groupDataFromList, const std::vector<GroupData>& groupDataToList,
                              int totalRankFrom, int totalRankTo, System::Action<> onClosedOnce);
  static void SetGroupRankUpDialog(GroupRankUpDialog* dialog);
  static GroupRankUpDialog* GroupWindow();
  static void OpenPlayerWindow(int rankFrom, int rankTo, int staminaDelta, int friendMaxNumFrom, int friendMaxNumTo,
                               System::Action<> onClosedOnce);
  static void SetPlayerRankUpDialog(PlayerRankUpDialog* dialog);
  static PlayerRankUpDialog* PlayerWindow();
  // The dialog row the player window uses for a change of the friend limit.
  static const char* PlayerDialogId(int friendMaxNumFrom, int friendMaxNumTo);
};

class StoryReleaseDialog : public DialogBase, public IMainUI {
 public:
  static void OpenMainStoryDialog(int userRankFrom, int userRankTo, std::uint32_t liveId, int highScoreFrom, int liveScore,
                                  System::Action<> onClosed);
  static void OpenSubStoryDialog(std::uint32_t groupId, int groupLevelFrom, int groupLevelTo, std::uint32_t liveId,
                                 int highScoreFrom, int liveScore, System::Action<> onClosed);
  static void OpenEventStoryDialog(std::uint32_t eventId, int eventPointFrom, int eventPointTo, System::Action<> onClosed);
  // The main stories' parts a rise of the total group rank released.
  static void OpenGroupTotalRankMainStoryDialog(int groupRankFrom, int groupRankTo, std::uint32_t liveId, int highScoreFrom,
                                                int liveScore, System::Action<> onClosed);

  // The parts a check collects, per story in list order (stories with nothing collected left out).
  using Collected = std::vector<std::vector<std::shared_ptr<IStoryPartData>>>;
  static Collected CollectMainStoryParts(int userRankFrom, int userRankTo, std::uint32_t liveId, int highScoreFrom,
                                         int liveScore);
  static Collected CollectSubStoryParts(std::uint32_t groupId, int groupLevelFrom, int groupLevelTo, std::uint32_t liveId,
                                        int highScoreFrom, int liveScore);
  static Collected CollectEventStoryParts(std::uint32_t eventId, int eventPointFrom, int eventPointTo);
  static Collected CollectGroupTotalRankMainStoryParts(int groupRankFrom, int groupRankTo, std::uint32_t liveId, int highScoreFrom,
                                                       int liveScore);

  static StoryReleaseDialog* Instance();
  void Initialize() override;
  void Show(const std::vector<std::shared_ptr<IStoryPartData>>& parts, System::Action<> onClosed);

  TextMeshUI* TitleText() const { return m_Title.Get(); }
  TextMeshUI* MessageText() const { return m_Message.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;

 private:
  static void Run(Collected collected, System::Action<> onClosed);

  Engine::Ref<TextMeshUI> m_Title;
  Engine::Ref<TextMeshUI> m_Message;

 public:
  LUMEVA_COMPONENT_DECLARE(StoryReleaseDialog);
};

}  // namespace Tarsk
