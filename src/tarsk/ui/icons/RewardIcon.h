#pragma once
// The icon of one reward of any kind with its amount line, loading mark, duplicate-card
// badge, detail button and grey-out. Card rewards are drawn by the character image icon,
// the others by RewardIconCore, which loads the reward's icon sprite.
//
// Every RewardIcon::Load calls back exactly once: when the picture is shown, at once when
// there is nothing to draw it with, when a later Load supersedes it, and when the icon is
// destroyed before its picture arrives.

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/nodes/SpriteLoadHandle.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/CardIcon.h"
#include "tarsk/ui/icons/CharaImageIcon.h"

namespace Tarsk {

// Opens the reward detail dialog (type, value, amount); installed by the dialog's owner.
struct RewardDetailPort {
  static void SetOpener(System::Action<REWARD_TYPE, std::uint32_t, std::int32_t> opener);
  static void Open(REWARD_TYPE type, std::uint32_t value, std::int32_t amount);
  static bool IsOpenerInstalled();
};

class RewardIconCore : public Fenlow::RectTransformBehaviour {
 public:
  // Same reward: at once when loaded, else waits with the running load. Another reward
  // replaces the waiting callbacks and starts its load.
  void Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, System::Action<> onComplete);
  // Stops the running load; its waiting callbacks are not called.
  void CancelLoad();
  void ReleaseResource();
  void SetCompleteMissionMaterial(bool isSetMaterial);
  bool IsLoading() const { return m_IsLoading; }
  void SetBodyImageForTesting(Engine::Image* image) { m_BodyImage = image; }
  Engine::Image* BodyImage() const { return m_BodyImage.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_BodyImage;
  Engine::Ref<Engine::Material> m_CompleteMissionMaterial;
  Engine::Ref<Engine::Material> m_MaterialInstance;
  std::uint32_t m_RewardValue = 0;
  REWARD_TYPE m_RewardType = REWARD_TYPE::NONE;
  bool m_IsLoading = false;
  std::vector<System::Action<>> m_OnLoadComplete;
  SpriteLoadHandle m_RunningIconLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(RewardIconCore);
};

class RewardIcon : public Fenlow::RectTransformBehaviour {
 public:
  enum class Part { Body = 0, Amount = 1 };
  using Parts = std::vector<Part>;
  struct Visibility {
    static const Parts Default, Core, All;
  };

  void Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount, const Parts& visibility,
            System::Action<> onComplete);
  void Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount, System::Action<> onComplete) {
    Load(rewardType, rewardValue, amount, Visibility::Default, std::move(onComplete));
  }
  void Load(REWARD_TYPE rewardType, std::uint32_t rewardValue, System::Action<> onComplete) {
    Load(rewardType, rewardValue, 0, std::move(onComplete));
  }
  void Load(const RewardData& reward, const Parts& visibility, System::Action<> onComplete) {
    Load(reward.RewardType, reward.RewardValue, reward.RewardAmount, visibility, std::move(onComplete));
  }
  void Load(const RewardData& reward, System::Action<> onComplete) { Load(reward, Visibility::Default, std::move(onComplete)); }
  void Load(const IRewardMst& mst, const Parts& visibility, System::Action<> onComplete) {
    Load(mst.Type(), mst.Value(), mst.Amount(), visibility, std::move(onComplete));
  }
  void Load(const IRewardMst& mst, System::Action<> onComplete) { Load(mst, Visibility::Default, std::move(onComplete)); }
  void Load(const ProtocolData::Reward& reward, const Parts& visibility, System::Action<> onComplete) {
    Load(reward.Type(), reward.value, reward.amount, visibility, std::move(onComplete));
  }
  void Load(const ProtocolData::Reward& reward, System::Action<> onComplete) {
    Load(reward, Visibility::Default, std::move(onComplete));
  }

  void SetVisibility(const Parts& visibility);
  void SetAmount(std::int32_t amount);
  void SetAmount(const std::string& amountString);
  void SetButtonEnable(bool value);
  void SetButtonAction(System::Action<> onClick, System::Action<> onLongPress);
  void SetGrayout(bool value);
  void SetCardExchangeItem(REWARD_TYPE rewardType, std::uint32_t rewardValue, std::int32_t amount);
  void SetCardExchangeItem(std::int32_t itemAmount);
  void SetCoreBodyMaterial(bool value);
  void ReleaseResource();

  Lumeva::UI::CharaImageIcon::Parts CharaImageIconParts() const { return m_charaImageIconParts; }
  void SetCoreForTesting(RewardIconCore* core) { m_Core = core; }
  RewardIconCore* Core() const { return m_Core.Get(); }

 protected:
  void OnDestroy() override { m_Pending.FlushAll(); }

 private:
  void SetAmountActive(bool value);

  Engine::Ref<RewardIconCore> m_Core;
  Engine::Ref<Lumeva::UI::CharaImageIcon> m_CharaImageIcon;
  Engine::Ref<Engine::SceneObject> m_AmountRoot;
  Engine::Ref<TextMeshUI> m_AmountText;
  Engine::Ref<Engine::SceneObject> m_LoadingMark;
  Engine::Ref<ButtonEvent> m_Button;
  Engine::Ref<GrayoutUI> m_GrayoutUI;
  Lumeva::UI::CharaImageIcon::Parts m_charaImageIconParts = Lumeva::UI::CharaImageIcon::NONE;
  Engine::Ref<Engine::SceneObject> m_cardExchangeItemRoot;
  Engine::Ref<TextMeshUI> m_cardExchangeItemText;
  bool m_enableShowDetail = false;
  std::uint32_t m_RewardValue = 0;
  REWARD_TYPE m_RewardType = REWARD_TYPE::NONE;
  std::int32_t m_RewardAmount = 0;
  PendingCompletions m_Pending;

 public:
  LUMEVA_COMPONENT_DECLARE(RewardIcon);
};

}  // namespace Tarsk
