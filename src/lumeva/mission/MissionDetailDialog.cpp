/*
 * Fills a dialog with one mission and then opens it: the challenge decides which buttons show, the
 * mission's counts drive the progress bar, and the first reward row gives name, amount, due date
 * and icon. The object is switched on after the filling, just before the base class opens it.
 * m_Challenge and m_Reward hold what the last fill showed, so a new fill has to replace both.
 * Widgets are checked before use, so a layout that lacks one can still be filled.
 */
#include "lumeva/mission/MissionDetailDialog.h"

#include <algorithm>

#include "fenlow/time/DateTimePattern.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Lumeva::Scenes::Mission {

namespace {

void MissionDetailDialogShow(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void MissionDetailDialogText(const Engine::Ref<Tarsk::TextMeshUI>& text, std::string_view value) {
  if (text) text->SetText(value);
}

}  // namespace

void MissionDetailDialog::Open(const std::shared_ptr<Tarsk::MissionData>& missionData, bool isPlayable,
                               System::Action<> onUpdateMission, System::Action<> onChangeScene) {
  // On this early return neither callback is called and the dialog keeps what it showed before.
  if (!missionData || !isPlayable) return;
  m_Challenge = Tarsk::MissionUtils::SetChallengeScene(missionData, std::move(onUpdateMission), std::move(onChangeScene));
  if (m_ChallengeButton) {
    if (m_Challenge) {
      // The click carries its own copy of the action, so it does not depend on m_Challenge, which
      // the next Open overwrites.
      const auto changeScene = m_Challenge->ChangeScene;
      m_ChallengeButton->SetOnClick(System::Action<>([changeScene] { changeScene.Call(); }));
    } else {
      // Drops the handler of the mission shown before, which would otherwise stay on the hidden
      // button.
      m_ChallengeButton->SetOnClick(nullptr);
    }
    m_ChallengeButton->sceneObject()->SetActive(m_Challenge.has_value());
  }
  MissionDetailDialogShow(m_CloseButtonCancelObj, m_Challenge.has_value());
  MissionDetailDialogShow(m_CloseButtonOkObj, !m_Challenge.has_value());

  const std::int32_t goal = missionData->ConditionNumber();
  MissionDetailDialogText(m_MissionTitleText, missionData->Title());
  MissionDetailDialogText(m_ProgressText, Tarsk::TextMstTable::GetText("Mission_Progress", missionData->Progress(), goal));
  // A goal below 1 gives an empty bar and avoids the division by zero. Progress 3 of 4 fills 0.75;
  // 7 of 5 would be 1.4 and is held at 1, while the text above still prints the raw 7.
  if (m_ProgressBarFront)
    m_ProgressBarFront->setFillAmount(
        goal < 1 ? 0.0f : std::clamp(static_cast<float>(missionData->Progress()) / static_cast<float>(goal), 0.0f, 1.0f));

  // The dialog is reused, so a mission without rewards must not keep the reward of the one before.
  m_Reward.reset();
  const auto& rows = missionData->RewardMstList();
  const Tarsk::MissionRewardMst* row = rows.empty() ? nullptr : rows.front().get();
  MissionDetailDialogText(m_ItemName, row ? Tarsk::RewardUtils::GetRewardName(*row) : std::string());
  MissionDetailDialogText(m_ItemNum, row ? Tarsk::TextMstTable::GetText("BeginnerMission_BingoMissionRewardItemNum", row->Amount())
                                         : std::string());
  bool hasDueDate = false;
  if (row) {
    m_Reward = Tarsk::IRewardMstExtensions::ToRewardData(*row);
    // The label is filled and shown only for a known item with a date above 0; otherwise it is
    // hidden below.
    if (const auto item = Tarsk::ItemMstTable::Get(row->Value()); item && item->ExpireDate() > 0) {
      hasDueDate = true;
      MissionDetailDialogText(m_DueDate, Tarsk::TextMstTable::GetText("Common_ExpireDateUntil",
                                                                      item->ExpireDate().ToPattern(Fenlow::DateTimePattern::YMDj_HM)));
    }
  }
  if (m_DueDate) m_DueDate->sceneObject()->SetActive(hasDueDate);
  if (m_RewardIcon) {
    m_RewardIcon->sceneObject()->SetActive(m_Reward.has_value());
    if (m_Reward) {
      const auto reward = *m_Reward;
      // The action outlives this call, so it checks the dialog before use and holds its own copy
      // of the reward.
      Engine::Ref<MissionDetailDialog> self(this);
      m_RewardIcon->Load(reward, Tarsk::RewardIcon::Visibility::All, nullptr);
      m_RewardIcon->SetButtonAction(System::Action<>([self, reward] {
                                      if (self) self->OpenRewardDetailDialog(reward);
                                    }),
                                    nullptr);
      m_RewardIcon->SetCardExchangeItem(reward.RewardType, reward.RewardValue, reward.RewardAmount);
    }
  }
  sceneObject()->SetActive(true);
  DialogBase::Open();
}

void MissionDetailDialog::DoAwake() {
  // Either form of the close button closes the dialog.
  Engine::Ref<MissionDetailDialog> self(this);
  for (int i = 0; i < AppendButtonCount(); ++i)
    if (auto* button = AppendButton(i))
      button->SetOnClick(System::Action<>([self] {
        if (self) self->Close();
      }));
}

void MissionDetailDialog::OpenRewardDetailDialog(const Tarsk::RewardData& data) {
  Tarsk::RewardDetailPort::Open(data.RewardType, data.RewardValue, data.RewardAmount);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MissionDetailDialog, Tarsk::DialogBase, "Lumeva.Scenes.Mission.MissionDetailDialog", m_MissionTitleText,
                                m_ProgressText, m_ProgressBarFront, m_ChallengeButton, m_CloseButtonCancelObj, m_CloseButtonOkObj,
                                m_ItemName, m_ItemNum, m_DueDate, m_RewardIcon);

}  // namespace Lumeva::Scenes::Mission
