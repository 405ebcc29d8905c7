#pragma once
// The bingo's reward list: every reward setting of every sheet as one row (line rewards and
// sheet rewards), those still ahead first and those obtained after them, greyed out with their
// obtained mark. The rows are copies of m_RowTemplate under m_ScrollRoot, one per setting (no
// virtualised list: a bingo has a few dozen settings), ordered with the bingo reward comparer;
// each row shows the setting's reward (BingoSettingReward) in place of a reward-list entry.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "lumeva/mission/BingoDialog.h"
#include "tarsk/data/model/BingoData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Event::Reward {

class EventRewardTryListItem : public Fenlow::FenlowBehaviour {
 public:
  // Whether the row's reward is obtained: the whole bingo (sheet level 0), a line reward below
  // the sheet's next line, or a sheet reward of a cleared sheet.
  static bool IsObtained(std::uint32_t sheetLevel, std::uint32_t rewardNumber, const Tarsk::BingoData& bingo);
  static std::string TitleOf(std::uint32_t sheetLevel, std::uint32_t rewardNumber);
  void Setup(const std::optional<Tarsk::RewardData>& rewardData, std::uint32_t sheetLevel, std::uint32_t rewardNumber,
             const Tarsk::BingoData& eventBingoData);
  std::string Title() const;
  bool IsObtainedShown() const { return m_GetImage && m_GetImage->activeSelf(); }

 private:
  Engine::Ref<Tarsk::RewardIcon> m_RewardNode;
  Engine::Ref<Tarsk::TextMeshUI> m_EventTryLevel;
  Engine::Ref<Engine::SceneObject> m_GetImage;
  Engine::Ref<Engine::SceneObject> m_Grayout;

 public:
  LUMEVA_COMPONENT_DECLARE(EventRewardTryListItem);
};

}  // namespace Lumeva::Event::Reward

namespace Lumeva::Bingo {

class BingoRewardDialog : public Tarsk::DialogBase {
 public:
  struct Entry {
    Tarsk::MstPtr<Tarsk::IBingoRewardSettingMst> setting;
    std::uint32_t sheetLevel = 0;
    std::uint32_t rewardNumber = 0;
  };
  // The rows in list order: sheet by sheet, each sheet's lines ascending and its sheet reward
  // last; open rows first, obtained rows after, each in that order.
  static std::vector<Entry> Entries(const Tarsk::BingoData& bingo);
  void Open(const std::shared_ptr<Tarsk::BingoData>& eventBingoData);
  std::vector<Event::Reward::EventRewardTryListItem*> Rows() const;

 private:
  Engine::Ref<Event::Reward::EventRewardTryListItem> m_RowTemplate;
  Engine::Ref<Engine::RectTransform> m_ScrollRoot;
  std::vector<Engine::Ref<Event::Reward::EventRewardTryListItem>> m_Rows;

 public:
  LUMEVA_COMPONENT_DECLARE(BingoRewardDialog);
};

}  // namespace Lumeva::Bingo
