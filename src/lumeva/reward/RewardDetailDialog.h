#pragma once
// RewardDetailDialog: the one dialog that shows a reward in detail (icon, name, amount under a
// heading, the reward's description and, when it has one, its expiry), under one of three
// headings: can be acquired, acquired, in possession. Loaded from its micro scene on first use.
// The client opens it for every tap on a reward icon (installed at boot). A card reward opens
// the pickup members' card view instead (on the card's full-status sample, in this dialog's
// micro scene); the gacha, which owns that view, installs the viewer at boot. The caller's
// close callback then runs when that view has closed, so every opening still ends once.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/icons/RewardIcon.h"

namespace Lumeva {

class RewardDetailDialog : public Tarsk::DialogBase {
 public:
  enum class RewardTextType : int { CanBeAcquired = 0, Acquired = 1, Possession = 2 };

  RewardDetailDialog();

  static void Open(const Tarsk::RewardData& rewardData, RewardTextType rewardTextType, Action onClosedOnce);
  static void Open(Tarsk::REWARD_TYPE rewardType, RewardTextType rewardTextType, std::uint32_t rewardValue,
                   std::int32_t rewardAmount, std::int32_t level, Action onClosedOnce);
  static void Open(const Tarsk::IRewardMst& rewardMst, RewardTextType rewardTextType, Action onClosedOnce);
  static RewardDetailDialog* Instance();
  static const char* TextIdOf(RewardTextType type);

  // Opens the card view on `card` under `host` (the dialog's scene), reusing `existing` when it
  // is alive; `onClosed` once it has closed (at once when it cannot open). Returns the view.
  using CardViewer = std::function<Tarsk::DialogBase*(Engine::SceneObject* host, Tarsk::DialogBase* existing,
                                                      std::shared_ptr<const Tarsk::CardData> card, Action onClosed)>;
  static void SetCardViewer(CardViewer viewer);
  static bool HasCardViewer();
  // The card view of the last card reward (none before one).
  Tarsk::DialogBase* PickupMemberDialog() const { return m_PickupMemberDialog.Get(); }

  Tarsk::TextMeshUI* NumTitleText() const { return m_NumTitleText.Get(); }
  Engine::SceneObject* ExpireFrame() const { return m_ExpireDataFlameObj.Get(); }

 protected:
  void DoAwake() override;
  void DoOnDestroy() override;
  void DoOnClosed() override;

 private:
  static void Find(Action onComplete);
  void Show(const Tarsk::RewardData& reward, RewardTextType type);
  // A card reward in the card view; false when there is no viewer or no such card.
  bool ShowCard(std::uint32_t cardId, Action onClosedOnce);

  std::map<RewardTextType, std::string> m_RewardTextIdDict;
  Engine::Ref<Tarsk::RewardDataNode> m_RewardDataNode;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Tarsk::TextMeshUI> m_NumTitleText;
  Engine::Ref<Engine::SceneObject> m_ExpireDataFlameObj;
  Engine::Ref<Tarsk::DialogBase> m_PickupMemberDialog;

 public:
  LUMEVA_COMPONENT_DECLARE(RewardDetailDialog);
};

class RewardDetailDialogHolder : public Fenlow::FenlowBehaviour {
 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;

 public:
  LUMEVA_COMPONENT_DECLARE(RewardDetailDialogHolder);
};

}  // namespace Lumeva
