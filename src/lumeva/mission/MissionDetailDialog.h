#pragma once
// One mission in detail: title, progress, the first reward with its due date, and a button
// that goes where the mission is worked on (the plain close button when it goes nowhere).

#include <memory>
#include <optional>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionUtils.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva::Scenes::Mission {

class MissionDetailDialog : public Tarsk::DialogBase {
 public:
  // Nothing at all without a mission or when the mission cannot be played from here.
  void Open(const std::shared_ptr<Tarsk::MissionData>& missionData, bool isPlayable, System::Action<> onUpdateMission,
            System::Action<> onChangeScene);
  void OpenRewardDetailDialog(const Tarsk::RewardData& data);

  bool HasChallenge() const { return m_Challenge.has_value(); }
  Tarsk::ButtonEvent* ChallengeButton() const { return m_ChallengeButton.Get(); }
  Engine::SceneObject* CloseButtonCancel() const { return m_CloseButtonCancelObj.Get(); }
  Engine::SceneObject* CloseButtonOk() const { return m_CloseButtonOkObj.Get(); }
  Tarsk::TextMeshUI* DueDate() const { return m_DueDate.Get(); }
  const std::optional<Tarsk::RewardData>& Reward() const { return m_Reward; }

 protected:
  void DoAwake() override;

 private:
  Engine::Ref<Tarsk::TextMeshUI> m_MissionTitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_ProgressText;
  Engine::Ref<Engine::Image> m_ProgressBarFront;  // a filled image
  Engine::Ref<Tarsk::ButtonEvent> m_ChallengeButton;
  Engine::Ref<Engine::SceneObject> m_CloseButtonCancelObj;
  Engine::Ref<Engine::SceneObject> m_CloseButtonOkObj;
  Engine::Ref<Tarsk::TextMeshUI> m_ItemName;
  Engine::Ref<Tarsk::TextMeshUI> m_ItemNum;
  Engine::Ref<Tarsk::TextMeshUI> m_DueDate;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  std::optional<Tarsk::MissionUtils::ChallengeInfo> m_Challenge;
  std::optional<Tarsk::RewardData> m_Reward;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionDetailDialog);
};

}  // namespace Lumeva::Scenes::Mission
