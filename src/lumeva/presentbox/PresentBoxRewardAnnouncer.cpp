/*
 * Queues the dialogs that tell the player what a receive in the present box brought. The rewards
 * are split by give type into two lists, and each list becomes one step of the task sequence,
 * received rewards first. A step hands `next` to the dialog it opens, which holds the sequence
 * until then.
 */
#include "lumeva/presentbox/PresentBoxRewardAnnouncer.h"

#include <memory>
#include <utility>
#include <vector>

#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"

namespace Lumeva::Scenes::PresentBox {

void PushPresentBoxRewardStep(Fenlow::TaskSequence& task, std::shared_ptr<const std::vector<Tarsk::RewardData>> rewards,
                              const char* singleId, SingleRewardDialog::RewardNamePosition namePosition, const char* multiId,
                              bool effect, Tarsk::REWARD_SCENE scene, std::function<void()> onOpened) {
  // The step runs after this function has returned, so everything is captured by value. The dialog
  // ids are copied as bare pointers and must stay valid until then, as string literals do.
  task.Push(Fenlow::TaskSequence::Task([=](System::Action<> next) {
    if (!rewards || rewards->empty()) return next.Call();
    if (rewards->size() == 1) {
      SingleRewardDialog::Settings settings(SingleRewardDialog::Type::Custom);
      settings.DialogId = singleId;
      settings.RewardNamePosition = namePosition;
      settings.UseRewardEffectEnable = effect;
      settings.RewardScene = scene;
      SingleRewardDialog::Open(nullptr, rewards->front(), std::move(settings), next);
    } else {
      MultiRewardDialog::Settings settings(MultiRewardDialog::Type::Custom);
      settings.DialogId = multiId;
      settings.UseRewardEffectEnable = effect;
      settings.RewardScene = scene;
      MultiRewardDialog::Open(nullptr, *rewards, std::move(settings), next);
    }
    // Not reached for an empty list, so the callback can count on a dialog having been requested.
    if (onOpened) onOpened();
  }));
}

void PresentBoxRewardAnnouncer::AppendTask_Reward_General(Fenlow::TaskSequence& task, const ISettings* settings) {
  if (settings == nullptr) return;
  const Tarsk::REWARD_SCENE scene = settings->RewardScene();
  // The list is made when the step is appended, and the dialog and the chat notification share it.
  auto direct = std::make_shared<const std::vector<Tarsk::RewardData>>(CreateGiveTypeRewardListWithChat(Tarsk::GIVE_TYPE::DIRECT));
  PushPresentBoxRewardStep(task, direct, "PresentBox_ReceiveSingleSuccess", SingleRewardDialog::RewardNamePosition::None,
                           "PresentBox_ReceiveMultiSuccess", true, scene, [direct] { ShowChatNotification(*direct); });
  PushPresentBoxRewardStep(task, std::make_shared<const std::vector<Tarsk::RewardData>>(CreateGiveTypeRewardList(Tarsk::GIVE_TYPE::INTO_GIFT)),
                           "SingleReward_IntoPresentBox", SingleRewardDialog::RewardNamePosition::Message,
                           "MultiReward_IntoPresentBox", false, scene);
}

}  // namespace Lumeva::Scenes::PresentBox
