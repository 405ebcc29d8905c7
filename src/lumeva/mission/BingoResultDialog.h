#pragma once
// How a bingo moved between two states (before and after a batch of missions was received),
// shown on the bingo dialog: the newly cleared cells, the completed lines and a completed
// sheet animate sheet by sheet, then the rewards they earned are announced (cells, lines,
// sheets, then what the server put into the present box). The animation works on the bingo
// view's BingoItemLists of line rewards and sheets (see BingoDialog.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Animator.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/mission/BingoDialog.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/REWARD_SCENE.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/records/ProtocolData.h"
#include "lumeva/reward/RewardAnnouncer.h"

namespace Lumeva::Bingo {

enum class BingoRewardType : int { Cell = 0, Bingo = 1, SheetComplete = 2 };

struct BingoUtils {
  // The reward table of a kind of bingo: the beginner-mission rewards; none for the event bingo.
  static std::optional<std::vector<Tarsk::MstPtr<Tarsk::IRewardMst>>> GetRewardMsts(BINGO_TYPE bingoType);
  static std::optional<std::vector<Tarsk::MstPtr<Tarsk::IRewardMst>>> GetRewardMsts(const Tarsk::IBingoRewardSettingMst& mst) {
    return GetRewardMsts(mst.BingoType());
  }
  // The first row of the setting's reward set, none when the set has no row.
  static Tarsk::MstPtr<Tarsk::IRewardMst> FindFirstReward(const Tarsk::IBingoRewardSettingMst& mst);
};

// The reward announcer of a bingo result: the general rewards of one kind (cell, line, sheet)
// are titled by that kind; every other step is the base announcer's (titles and music in
// their own dialogs after these).
class BingoRewardAnnouncer final : public Lumeva::RewardAnnouncer {
 public:
  explicit BingoRewardAnnouncer(Tarsk::REWARD_SCENE rewardScene) : RewardAnnouncer(rewardScene) {}
  void PushBingoRewardType(BingoRewardType type) { m_BingRewardType = type; }

 protected:
  void AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings) override;

 private:
  BingoRewardType m_BingRewardType = BingoRewardType::Cell;
};

// The line-count display: entry n - 1 of the number list shows n.
// The line-count and sheet-completion displays: Play shows the display, plays its animator's
// state "In" from the start and, once the state has run to its end, hides it and completes.
// A display that cannot play (inactive, or without an animator or that state) completes at once,
// and one destroyed while it plays still completes.

class BingoDispClearAnimation : public Fenlow::FenlowBehaviour {
 public:
  void SetNumber(std::uint32_t number);
  void Play(System::Action<> onComplete);
  int ShownNumber() const { return m_Shown; }
  int PlayCount() const { return m_PlayCount; }
  Engine::Animator* Animator() const { return m_Animator.Get(); }

 private:
  Engine::Ref<Engine::Animator> m_Animator;
  std::vector<Engine::Ref<Engine::Image>> m_NumberList;
  int m_Shown = 0;
  int m_PlayCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoDispClearAnimation);
};

class BingoDispCompleteAnimation : public Fenlow::FenlowBehaviour {
 public:
  void Play(System::Action<> onComplete);
  int PlayCount() const { return m_PlayCount; }
  Engine::Animator* Animator() const { return m_Animator.Get(); }

 private:
  Engine::Ref<Engine::Animator> m_Animator;
  int m_PlayCount = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoDispCompleteAnimation);
};

class BingoAnimation : public Fenlow::FenlowBehaviour {
 public:
  void Initialized(BingoItemList* rewardScroll, const std::vector<Engine::Ref<BingoCellItem>>& cellItems, BingoItemList* sheetScroll,
                   BingoCompleteItem* completeItem);
  void StartClearAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet, std::vector<std::uint32_t> clearNumbers,
                           System::Action<> onComplete);
  void StartBingoAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet, std::shared_ptr<Tarsk::BingoSheetData> afterNowSheet,
                           System::Action<> onComplete);
  void StartSheetCompleteAnimation(std::shared_ptr<Tarsk::BingoSheetData> beforeNowSheet,
                                   std::shared_ptr<Tarsk::BingoSheetData> afterNowSheet, System::Action<> onComplete);
  // The indices of the line table that the after sheet completes with a newly cleared cell.
  static std::vector<std::size_t> NewLines(const Tarsk::BingoSheetData& before, const Tarsk::BingoSheetData& after);
  void SetTimes(float animationPlayTime, float imageDisplayTime, float bingoRewardAnimationPlayTime, float completeAnimationApperTime);
  BingoDispClearAnimation* LineDisplay() const { return m_DispLineClearAnim.Get(); }
  BingoDispCompleteAnimation* CompleteDisplay() const { return m_DispCompleteAnim.Get(); }
  // Line-reward items that played their obtained animation, in order (by list index).
  const std::vector<int>& PlayedLineItems() const { return m_PlayedLineItems; }

 private:
  float m_AnimationPlayTime = 1.0f;
  float m_ImageDisplayTime = 0.8f;
  float m_BingoRewardAnimationPlayTime = 1.0f;
  float m_CompleteAnimationApperTime = 1.0f;
  Engine::Ref<BingoDispClearAnimation> m_DispLineClearAnim;
  Engine::Ref<BingoDispCompleteAnimation> m_DispCompleteAnim;
  std::vector<Engine::Ref<BingoCellItem>> m_BingoItemList;
  Engine::Ref<BingoItemList> m_BingoRewardScroll;
  Engine::Ref<BingoItemList> m_BingoSheetScroll;
  Engine::Ref<BingoCompleteItem> m_BingoCompleteItem;
  std::vector<int> m_PlayedLineItems;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoAnimation);
};

// The client has no separate sheet-completion reward item with its own particle animation:
// no screen presents one. A completed sheet animates on the sheet reward of the bingo view
// (BingoCompleteItem) and its selector entry.
class BingoResultDialog : public Fenlow::FenlowBehaviour {
 public:
  using RewardMap = std::vector<std::pair<BingoRewardType, std::shared_ptr<std::vector<Tarsk::RewardData>>>>;
  using ClearNumberDict = std::map<std::uint32_t, std::vector<std::uint32_t>>;

  void Open(BINGO_TYPE bingoType, std::shared_ptr<Tarsk::BingoData> bingoDataFrom, std::shared_ptr<Tarsk::BingoData> bingoDataTo,
            std::optional<std::vector<std::uint32_t>> autoSaleRewardIds, std::vector<Tarsk::ProtocolData::Reward> rewardList,
            System::Action<> onClosedOnce);

  // Newly cleared cells per sheet level from before's sheet in progress to after's.
  static ClearNumberDict CreateClearNumberDict(const Tarsk::BingoData& before, const Tarsk::BingoData& after);
  // The cells of before's sheet in progress that this pass clears.
  static std::vector<std::uint32_t> CreateClearNumberList(const Tarsk::BingoData& before, const Tarsk::BingoData& after);
  // One reward row as announced: an owned card of an auto-sale set becomes its exchange items.
  static std::optional<Tarsk::RewardData> GetRewardData(const Tarsk::IRewardMst* row,
                                                        const std::optional<std::vector<std::uint32_t>>& autoSaleRewardIds);

  BingoDialog* Dialog() const { return m_EventBingoDialog.Get(); }
  BingoAnimation* Animation() const { return m_EventBingoAnimation.Get(); }
  const RewardMap& AllClearReward() const { return m_AllClearReward; }
  bool IsChangeSheet() const { return m_IsChangeSheet; }
  bool IsAnimating() const { return m_IsAnimating; }

 private:
  bool SetUp(bool isFirst);
  void SetClearReward();
  void StartAnimation(System::Action<> onComplete);
  void NextSheet(std::shared_ptr<bool> dropped, System::Action<> finish, System::Action<> onComplete);
  void StartRewardDialog(System::Action<> onComplete);

  Engine::Ref<BingoDialog> m_EventBingoDialog;
  Engine::Ref<BingoAnimation> m_EventBingoAnimation;
  RewardMap m_ClearReward;
  RewardMap m_AllClearReward;
  bool m_IsChangeSheet = false;
  bool m_IsAnimating = false;
  std::shared_ptr<Tarsk::BingoData> m_BingoDataFrom;
  std::shared_ptr<Tarsk::BingoData> m_BingoDataTo;
  BINGO_TYPE m_BingoType = BINGO_TYPE::BEGINNER_MISSION;
  ClearNumberDict m_ClearNumberDict;
  std::vector<std::uint32_t> m_ClearNumberList;
  std::optional<std::vector<std::uint32_t>> m_AutoSaleRewardIds;
  std::vector<Tarsk::ProtocolData::Reward> m_ReceiveRewardList;
  Fenlow::StepTask m_OpeningSequence;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoResultDialog);
};

}  // namespace Lumeva::Bingo
