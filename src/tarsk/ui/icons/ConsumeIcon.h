#pragma once
// The icon of what an action consumes (a currency, a point or an item), and a reward icon
// with an amount label fed from a reward master row (the rows of the exchange item list).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Tarsk {

class ConsumeIcon : public Engine::Behaviour {
 public:
  // The same consumption as the last one shares its load (or completes at once when loaded).
  // Another one ends the waiting callbacks of the one it replaces and shows only its own icon.
  void SetIcon(CONSUME_TYPE consumeType, POINT_TYPE pointType, std::uint32_t detailId, System::Action<> onComplete);
  void SetIcon(CONSUME_TYPE consumeType, POINT_TYPE pointType, const ItemMst* itemMst, System::Action<> onComplete);
  bool IsLoading() const { return m_IsLoading; }
  void SetIconImage(Engine::Image* image) { m_icon = image; }

 protected:
  void OnDestroy() override { m_onLoaded.clear(); }

 private:
  void Flush();

  Engine::Ref<Engine::Image> m_icon;
  CONSUME_TYPE m_consumeType = CONSUME_TYPE::NONE;
  POINT_TYPE m_pointType = POINT_TYPE::NONE;
  std::uint32_t m_detailId = 0;
  std::vector<System::Action<>> m_onLoaded;
  bool m_IsLoading = false;
  bool m_HasIcon = false;
  std::uint32_t m_Request = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(ConsumeIcon);
};

class RewardIconsPrefab : public Engine::Behaviour {
 public:
  void Setup(const IRewardMst& rewardMst, bool showAmountText, const std::string& amountPrefixText, System::Action<> onComplete);
  void SetCardExchangeItem(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount);
  void ReleaseResource();
  RewardIcon* Icon() const { return m_RewardIcon.Get(); }
  void SetPartsForTesting(RewardIcon* icon, TextMeshUI* amountText) {
    m_RewardIcon = icon;
    m_RewardAmountText = amountText;
  }

 private:
  Engine::Ref<RewardIcon> m_RewardIcon;
  Engine::Ref<TextMeshUI> m_RewardAmountText;

 public:
  LUMEVA_COMPONENT_DECLARE(RewardIconsPrefab);
};

}  // namespace Tarsk
