#pragma once
// MusicGoalDialog: the goals of one live. The player's records (high score, best combo, clear
// count) with the player's standing among all players for each (texts from the server), and
// four rows of live mission icons: score goals (the live's thresholds C, B, A, S), combo goals,
// full-combo goals (one per level the song has) and clear-count goals, each with its condition,
// its reward and a clear mark. After a live the icons of the missions it cleared can play their
// clear animation. MusicGoalIcon is one icon.

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/ui/anim/AnimatorPlayer.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class MusicGoalIcon : public Fenlow::FenlowBehaviour {
 public:
  void Setup(const Tarsk::MstPtr<Tarsk::LiveMissionMst>& mission, bool isClear, std::int32_t scoreValue);
  void PlayAnime();
  std::uint32_t LiveMissionRewardId() const { return m_LiveMissionMst ? m_LiveMissionMst->Id() : 0; }
  bool IsClearShown() const { return m_clearObj && m_clearObj->activeSelf(); }
  std::string ConditionText() const { return m_achievementConditionValue ? m_achievementConditionValue->GetText() : std::string(); }
  int ClearPlays() const { return m_ClearPlays; }
  System::Action<> OnClick;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_achievementConditionValue;
  Engine::Ref<Tarsk::RewardIcon> m_rewardIcon;
  Engine::Ref<Engine::SceneObject> m_clearObj;
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Tarsk::AnimatorPlayerLite> m_ClearAnimator;
  Tarsk::MstPtr<Tarsk::LiveMissionMst> m_LiveMissionMst;
  int m_ClearPlays = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(MusicGoalIcon);
};

class MusicGoalDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplateName = "MusicGoalDialog";

  // Fills the dialog for the live and opens it; the cleared ids may be empty.
  void OpenDialog(const Tarsk::LiveData& liveData, const std::vector<std::uint32_t>& newClearLiveMissionIdList);
  // The achievement rates (texts from the server); an empty one shows the not-played mark.
  void SetRanking(const std::string& score, const std::string& combo, const std::string& clear);
  void PlayClearAnimation(const std::vector<std::uint32_t>& liveMissionIds);

  const std::vector<Engine::Ref<MusicGoalIcon>>& Icons(Tarsk::LIVE_MISSION_TYPE type) const;
  const std::vector<Engine::Ref<MusicGoalIcon>>& ShownIcons() const { return m_NewClearIconList; }
  std::string RateText(int index) const;
  bool IsRateShown(int index) const;

 protected:
  void DoOnDestroy() override;

 private:
  void SetupIconList(Tarsk::LIVE_MISSION_TYPE type, const std::vector<Engine::Ref<MusicGoalIcon>>& icons);

  Engine::Ref<Tarsk::TextMeshUI> m_ScoreRank;
  Engine::Ref<Tarsk::TextMeshUI> m_ScoreRankRate;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboCount;
  Engine::Ref<Tarsk::TextMeshUI> m_ComboCountRate;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearCount;
  Engine::Ref<Tarsk::TextMeshUI> m_ClearCountRate;
  Engine::Ref<Tarsk::TextMeshUI> m_MusicTitle;
  Engine::Ref<Engine::Image> m_CardTypeIcon;
  std::vector<Engine::Ref<MusicGoalIcon>> m_ScoreRankIconList;
  std::vector<Engine::Ref<MusicGoalIcon>> m_ComboIconList;
  std::vector<Engine::Ref<MusicGoalIcon>> m_FullComboIconList;
  std::vector<Engine::Ref<MusicGoalIcon>> m_ClearCountIconList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_NonPlayObjList;
  std::vector<Engine::Ref<Engine::SceneObject>> m_AchieveRateObjList;

  std::unordered_set<std::uint32_t> m_NewClearLiveMissionIdHash;
  std::unordered_set<std::uint32_t> m_OldClearLiveMissionIdHash;
  std::vector<Engine::Ref<MusicGoalIcon>> m_NewClearIconList;
  std::uint32_t m_PlayMusicId = 0;
  std::array<std::int32_t, 4> m_HighScoreList{};

 public:
  LUMEVA_COMPONENT_DECLARE(MusicGoalDialog);
};

}  // namespace Lumeva
