/*
 * Fills one reward cell from a reward record and sounds its drop. The three marks are set again on
 * every call, so none is left over from an earlier reward.
 */
#include "lumeva/liveresult/LiveRewardIcon.h"

#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva {

namespace {
// An unbound object is skipped, so a cell lacking one of the marks still fills.
void Show(const Engine::Ref<Engine::SceneObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void LiveRewardIcon::Initialize(const Tarsk::ProtocolData::Reward& reward, bool isMusicMission) {
  Show(musicMissitonIcon, false);
  Show(firstRewardIcon, false);
  Show(remainingGetableIcon, false);
  if (icon) {
    icon->Load(reward, Tarsk::RewardIcon::Visibility::All, nullptr);
    // Comes after Load because it adds to the icon just loaded; an amount of 0 leaves the icon as
    // Load made it.
    if (reward.exchange_item.amount > 0)
      icon->SetCardExchangeItem(Tarsk::REWARD_TYPE::ITEM, reward.exchange_item.master_item_id, reward.exchange_item.amount);
  }
  Show(musicMissitonIcon, isMusicMission);
  const auto& drop = reward.drop_info;
  Show(firstRewardIcon, drop.first_reward != 0);
  // Both counts must be non-zero: 3 remaining with a getable count of 0 keeps the mark hidden,
  // though the text is still written.
  Show(remainingGetableIcon, drop.remaining_getable_count != 0 && drop.getable_count != 0);
  if (remainingGetableCountText)
    remainingGetableCountText->SetText(Tarsk::TextMstTable::GetText("MusicDetail_RemainLabel", drop.remaining_getable_count));
  Tarsk::SoundManager::PlaySe(std::string(reward.Type() == Tarsk::REWARD_TYPE::POINT ? kSeDropCoin : kSeDropItem),
                              Tarsk::SoundManager::DefaultSePlayOption);
}

LUMEVA_COMPONENT_DEFINE(LiveRewardIcon, "Lumeva.LiveRewardIcon", icon, musicMissitonIcon, firstRewardIcon, remainingGetableIcon,
                        remainingGetableCountText);

}  // namespace Lumeva
