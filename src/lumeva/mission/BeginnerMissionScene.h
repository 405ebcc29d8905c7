#pragma once
// The beginner missions: an overlay over the home screen. Each opening fetches the missions,
// works out the bingo before and after the missions that are cleared but not received,
// receives those in one call, refreshes the home data and shows how the bingo moved. Every
// opening holds an input lock over the fetch, the receive and the home refresh (not only over
// the overlay's load), released on every way out before the result shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/mission/BingoResultDialog.h"
#include "tarsk/data/model/BeginnerMissionBingoData.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class BeginnerMissionScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  // What one opening found: the bingo before and after, the missions it receives and the
  // reward sets whose owned cards show as exchange items.
  struct Plan {
    std::shared_ptr<Tarsk::BeginnerMissionBingoData> Before;
    std::shared_ptr<Tarsk::BeginnerMissionBingoData> After;
    std::vector<std::uint32_t> ReceiveIds;
    std::optional<std::vector<std::uint32_t>> AutoSaleRewardIds;
  };

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::BeginnerMissionScene; }

  // onClosed runs once: when the player has closed the result, at once when there is nothing
  // to show, or when the missions could not be fetched.
  static void Open(System::Action<> onClosed);
  static BeginnerMissionScene* Instance();
  void Run(System::Action<> onClosed);

  // The bingo of the first released beginner mission from the client's missions; none
  // without a released beginner mission.
  static std::optional<Plan> MakePlan();
  static std::optional<std::uint32_t> AvailableBingoId();

  Bingo::BingoResultDialog* Dialog() const { return m_Dialog.Get(); }
  bool IsRunning() const { return m_IsRunning; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(System::Action<> onClosed);

  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;
  Engine::Ref<Bingo::BingoResultDialog> m_Dialog;
  std::shared_ptr<Tarsk::BeginnerMissionBingoData> m_BeginnerMissionBingoDataFrom;
  std::shared_ptr<Tarsk::BeginnerMissionBingoData> m_BeginnerMissionBingoDataTo;
  std::optional<std::vector<std::uint32_t>> m_AutoSaleRewardIds;
  std::vector<Tarsk::ProtocolData::Reward> m_ReceiveRewardList;
  bool m_IsRunning = false;

 public:
  LUMEVA_COMPONENT_DECLARE(BeginnerMissionScene);
};

}  // namespace Lumeva
