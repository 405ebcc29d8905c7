#pragma once
// The song detail dialog of the music selection: one live on two pages, the song's texts
// (dictionary page) and what clearing it can give (reward page), a grid of guaranteed rewards
// and a grid of random ones. The master's reward sets come first in each grid, the server's
// clear reward lines after them.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/controls/Toggle.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/mst/music/LiveRewardMstTable.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/widgets/ToggleSelector.h"

namespace Lumeva {

// One reward cell of the detail dialog.
class MusicDetailRewardContent : public Fenlow::FenlowBehaviour {
 public:
  enum class LabelIndex : int { Remain = 0, Recieved = 1, FirstReward = 2 };

  void Load(const Tarsk::LiveRewardMst& mst);
  void Load(const struct LiveClearRewardData& data, bool isRandom, bool isFirstReward);
  void SetLabel(std::int32_t getableCount, std::int32_t recievedCount);

  Tarsk::RewardIcon* Icon() const { return m_Icon.Get(); }
  bool IsLabelShown(LabelIndex index) const;
  std::string RemainText() const { return m_RemainText ? m_RemainText->GetText() : std::string(); }

 private:
  void ShowLabel(LabelIndex index, bool shown);

  Engine::Ref<Tarsk::RewardIcon> m_Icon;
  std::vector<Engine::Ref<Engine::SceneObject>> m_LabelList;
  Engine::Ref<Tarsk::TextMeshUI> m_RemainText;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicDetailRewardContent);
};

// One clear reward line of the server.
struct LiveClearRewardData {
  LiveClearRewardData() = default;
  explicit LiveClearRewardData(const Tarsk::ProtocolData::LiveReward& reward)
      : MasterLiveClearRewardId(reward.master_live_clear_reward_id), RewardType(reward.Type()), Value(reward.value),
        Amount(reward.amount), GetableCount(reward.getable_count), ReceivedCount(reward.received_count) {}
  std::uint32_t MasterLiveClearRewardId = 0;
  Tarsk::REWARD_TYPE RewardType = Tarsk::REWARD_TYPE::NONE;
  std::uint32_t Value = 0;
  std::int32_t Amount = 0;
  std::int32_t GetableCount = 0;
  std::int32_t ReceivedCount = 0;
};

// The page toggles of the detail dialog; the toggle labels take the active colour when on.
class MusicDetailToggleSelector : public ToggleSelector {
 public:
  // The index of the first toggle that is on; 0 when none is.
  int SelectIndex() const;
  void Initialize(int index);
  void SelectByIndex(int index);
  void UpdateToggleText();

 private:
  Engine::Color m_normalTextColor{0.29f, 0.23f, 0.28f, 1.0f};
  Engine::Color m_activeTextColor{1.0f, 1.0f, 1.0f, 1.0f};

 public:
  LUMEVA_COMPONENT_DECLARE(MusicDetailToggleSelector);
};

class MusicDetailDialog : public Tarsk::DialogBase {
 public:
  static constexpr int kPageCount = 2;

  // Fills the dialog for the live; the caller has opened it.
  void Initialize(std::uint32_t liveId, const std::vector<LiveClearRewardData>& ensuredList,
                  const std::vector<LiveClearRewardData>& randomList);
  // Restores the page chosen last and binds the page switch.
  void SetToggleLayout();

  // State for tests.
  const std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>>& EnsuredRewards() const { return m_ensuredRewardItemIdList; }
  const std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>>& RandomRewards() const { return m_randomRewwardItemIdList; }
  std::vector<MusicDetailRewardContent*> EnsuredCells() const { return CellsOf(m_ClearRewardGrid.Get()); }
  std::vector<MusicDetailRewardContent*> RandomCells() const { return CellsOf(m_ClearRandomRewardGrid.Get()); }
  MusicDetailToggleSelector* ToggleSelecter() const { return m_toggleSelecter.Get(); }
  // The shown page (0 dictionary, 1 rewards); -1 when none is.
  int ShownPage() const;
  std::string Title() const { return m_Title ? m_Title->GetText() : std::string(); }
  std::string ReferenceText() const { return m_DictionaryReferenceText ? m_DictionaryReferenceText->GetText() : std::string(); }
  bool IsReferenceShown() const;

 private:
  std::array<Engine::SceneObject*, kPageCount> DetailContentRoot() const {
    return {m_DictionaryContents.Get(), m_RewardContents.Get()};
  }
  void OnPageChanged(int index);
  void AddCell(Engine::SceneObject* grid, System::Action<MusicDetailRewardContent*> fill);
  static std::vector<MusicDetailRewardContent*> CellsOf(Engine::SceneObject* grid);

  Engine::Ref<Engine::SceneObject> m_RewardContentPrefab;
  Engine::Ref<Tarsk::TextMeshUI> m_Title;
  Engine::Ref<Engine::Image> m_AttributeIcon;
  Engine::Ref<Engine::Image> m_Jacket;
  Engine::Ref<Engine::SceneObject> m_ClearRewardGrid;
  Engine::Ref<Engine::SceneObject> m_ClearRandomRewardGrid;
  Engine::Ref<MusicDetailToggleSelector> m_toggleSelecter;
  Engine::Ref<Engine::SceneObject> m_DictionaryContents;
  Engine::Ref<Engine::SceneObject> m_RewardContents;
  Engine::Ref<Tarsk::TextMeshUI> m_DetailInfoText;
  Engine::Ref<Tarsk::TextMeshUI> m_DictionaryReferenceText;
  Engine::Ref<Tarsk::TextMeshUI> m_DictionaryCommentText;

  std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>> m_ensuredRewardItemIdList;
  std::vector<Tarsk::MstPtr<Tarsk::LiveRewardMst>> m_randomRewwardItemIdList;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicDetailDialog);
};

}  // namespace Lumeva
