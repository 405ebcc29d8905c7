#pragma once
// The reward announcement of a receive in the present box: the announcer's steps, with the
// general rewards told by the present box's own dialogs: what was received (with the chat toast
// of released chapters) and what went back into the box because it did not fit.

#include <functional>
#include <memory>
#include <vector>

#include "fenlow/tasks/TaskSequence.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "lumeva/reward/SingleRewardDialog.h"

namespace Lumeva::Scenes::PresentBox {

// One dialog step of the present box for the rewards the list holds when the step runs: none
// goes on at once, one opens the single-reward dialog, several the multi-reward dialog (both of
// the custom type with the given dialog rows); the step goes on when the dialog has closed, and
// `onOpened` runs right after the dialog was asked to open.
void PushPresentBoxRewardStep(Fenlow::TaskSequence& task, std::shared_ptr<const std::vector<Tarsk::RewardData>> rewards,
                              const char* singleId, SingleRewardDialog::RewardNamePosition namePosition, const char* multiId,
                              bool effect, Tarsk::REWARD_SCENE scene, std::function<void()> onOpened = nullptr);

class PresentBoxRewardAnnouncer final : public Lumeva::RewardAnnouncer {
 public:
  explicit PresentBoxRewardAnnouncer(Tarsk::REWARD_SCENE rewardScene) : RewardAnnouncer(rewardScene) {}

 protected:
  void AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings) override;
};

}  // namespace Lumeva::Scenes::PresentBox
