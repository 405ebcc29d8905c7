/*
 * Opens the beginner mission bingo as an overlay, collects the rewards of cleared missions and
 * hands the result dialog a before state and an after state. One run fetches the mission list,
 * builds a plan from it, sends the receive request if the plan has anything to receive, refreshes
 * the home data and only then shows the dialog. The plan and the received rewards are kept in
 * members, because the dialog opens several replies later. Input stays locked from the first
 * request until the run shows the dialog or gives up. On each of these paths the closing callback
 * is passed on or called, so the opener is not left waiting.
 */
#include "lumeva/mission/BeginnerMissionScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "lumeva/mission/MissionRewardIndex.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

namespace {

using BeginnerMissionOverlay = Tarsk::MicroSceneOverlay<BeginnerMissionScene>;

// The type is tested first because the value is read as a card id only for CARD rewards. Without
// that test, another reward whose value equals an owned card's id would count as an owned card.
bool BeginnerMissionOwnsCard(Tarsk::REWARD_TYPE type, std::uint32_t value) {
  return type == Tarsk::REWARD_TYPE::CARD && Tarsk::MngCardData::GetCardDataById(value) != nullptr;
}

}  // namespace

BeginnerMissionScene* BeginnerMissionScene::Instance() { return BeginnerMissionOverlay::Instance(); }

void BeginnerMissionScene::Awake() {
  if (!BeginnerMissionOverlay::Claim(this)) return;
  // The template is instantiated only when no dialog is assigned yet. If its root lacks the
  // component, m_Dialog stays null, which Show handles by ending the run.
  if (!m_Dialog && m_DialogTemplate) {
    auto* root = m_DialogTemplate->Instantiate(transform());
    m_Dialog = root ? root->GetComponent<Bingo::BingoResultDialog>() : nullptr;
  }
  if (m_Dialog && m_Dialog->Dialog()) m_Dialog->Dialog()->sceneObject()->SetActive(false);
}

void BeginnerMissionScene::OnDestroy() { BeginnerMissionOverlay::Release(this); }

void BeginnerMissionScene::Open(System::Action<> onClosed) {
  BeginnerMissionOverlay::Load(Tarsk::SceneType::BeginnerMissionScene, System::Action<BeginnerMissionScene*>([onClosed](BeginnerMissionScene* scene) {
                                 // From here on Run is responsible for calling onClosed; it is
                                 // called directly only when loading yields no scene.
                                 if (scene) return scene->Run(onClosed);
                                 Engine::Log::Error("beginner mission: the screen could not be loaded");
                                 onClosed.Call();
                               }));
}

// Returns the id of the first available row in table order, or nothing when no row is available.
// Several rows can carry the same id, one for each mission of the bingo.
std::optional<std::uint32_t> BeginnerMissionScene::AvailableBingoId() {
  for (const auto& row : Tarsk::BeginnerMissionMstTable::Items())
    if (row && Tarsk::IGameMstExtensions::IsAvailable(*row)) return row->Id();
  return std::nullopt;
}

// Reads the cached mission data, so the mission list must have been fetched before. An empty
// optional means no bingo is available, while a plan with empty ReceiveIds is still a bingo to
// show.
std::optional<BeginnerMissionScene::Plan> BeginnerMissionScene::MakePlan() {
  const auto bingoId = AvailableBingoId();
  if (!bingoId) return std::nullopt;
  std::vector<Tarsk::BingoProgress> before, after;
  std::vector<Tarsk::MstPtr<Tarsk::BeginnerMissionMst>> rows;
  for (const auto& row : Tarsk::BeginnerMissionMstTable::Items()) {
    if (!row || row->Id() != *bingoId) continue;
    rows.push_back(row);
    const auto mission = Tarsk::MngMissionData::GetMissionData(row->MasterMissionId());
    const std::int32_t progress = mission ? mission->Progress() : 0;
    const bool waiting = mission && mission->IsCleared();
    // A cleared mission is put one step back in the before state so that the dialog has a change
    // to show. With progress 3 it gives 2 before and 3 after; a mission not cleared gives the same
    // number in both, and one without data gives 0.
    before.emplace_back(row->BingoId(), waiting ? progress - 1 : progress);
    after.emplace_back(row->BingoId(), progress);
  }
  Plan plan;
  plan.Before = std::make_shared<Tarsk::BeginnerMissionBingoData>(*bingoId);
  plan.Before->SetProgress(before);
  plan.After = std::make_shared<Tarsk::BeginnerMissionBingoData>(*bingoId);
  plan.After->SetProgress(after);
  // Missions on sheets beyond the one in progress afterwards wait for a later opening.
  for (const auto& row : rows) {
    // With sheet 2 in progress afterwards, a cleared mission of level 3 is left out and one of
    // level 1 or 2 is kept.
    if (row->Level() > plan.After->InProcessSheetLevel) continue;
    const auto mission = Tarsk::MngMissionData::GetMissionData(row->MasterMissionId());
    if (!mission || !mission->IsCleared()) continue;
    // Rows may share a mission, and its id must go into the receive request only once.
    if (std::find(plan.ReceiveIds.begin(), plan.ReceiveIds.end(), row->MasterMissionId()) == plan.ReceiveIds.end())
      plan.ReceiveIds.push_back(row->MasterMissionId());
  }
  if (plan.ReceiveIds.empty()) return plan;
  // Card rewards of cards owned before this opening's rewards arrive.
  std::vector<std::uint32_t> autoSale;
  // Ownership has to be looked up before the receive request is sent, since a card that has just
  // arrived would otherwise look like one owned earlier.
  for (const auto id : plan.ReceiveIds) {
    const auto mission = Tarsk::MissionMstTable::Get(id);
    if (!mission) continue;
    for (const auto& reward : MissionRewardIndex::Rows(mission->MasterMissionRewardId()))
      if (BeginnerMissionOwnsCard(reward->Type(), reward->Value())) autoSale.push_back(reward->Id());
  }
  for (const auto& setting : Tarsk::BeginnerMissionRewardSettingMstTable::Items()) {
    // Sheets below the one in progress beforehand are passed over. With sheet 2 in progress,
    // settings of level 1 are skipped and those of level 2 and above are examined, with no upper
    // limit.
    if (!setting || setting->MasterBeginnerMissionId() != *bingoId || setting->Level() < plan.Before->InProcessSheetLevel) continue;
    for (const auto& reward : Tarsk::BeginnerMissionRewardMstTable::Items())
      if (reward && reward->Id() == setting->MasterBeginnerMissionRewardId() && BeginnerMissionOwnsCard(reward->Type(), reward->Value()))
        autoSale.push_back(reward->Id());
  }
  plan.AutoSaleRewardIds = std::move(autoSale);
  return plan;
}

void BeginnerMissionScene::Run(System::Action<> onClosed) {
  // A second call during a run gets the plain onClosed, not the wrapped one below, so it cannot
  // clear the flag of the run still going on.
  if (m_IsRunning) {
    Engine::Log::Warning("beginner mission: already open");
    return onClosed.Call();
  }
  m_IsRunning = true;
  if (m_Dialog && m_Dialog->Dialog()) m_Dialog->Dialog()->sceneObject()->SetActive(false);
  Engine::Ref<BeginnerMissionScene> self(this);
  const System::Action<> closed([self, onClosed] {
    // The flag is cleared before the callback, so the callback may start a new run at once. The
    // callback is called even if the scene has been destroyed meanwhile.
    if (self) self->m_IsRunning = false;
    onClosed.Call();
  });
  auto lock = Tarsk::InputManager::Lock(this);
  const auto release = [lock] { Tarsk::InputManager::Unlock(lock); };
  Tarsk::MngMissionData::SendGetMissionList(
      System::Action<>([self, closed, release] {
        // The scene can be destroyed while a request is under way, so the replies test self before
        // touching members, and still release the lock.
        if (!self) {
          release();
          return closed.Call();
        }
        auto plan = MakePlan();
        if (!plan) {
          // Every beginner mission has closed while the home still offered them: nothing to show,
          // and nothing that calls for the error dialog and a reset.
          Engine::Log::Warning("beginner mission: no beginner mission is released; the screen closes");
          release();
          return closed.Call();
        }
        self->m_BeginnerMissionBingoDataFrom = plan->Before;
        self->m_BeginnerMissionBingoDataTo = plan->After;
        self->m_AutoSaleRewardIds = plan->AutoSaleRewardIds;
        self->m_ReceiveRewardList.clear();
        if (plan->ReceiveIds.empty()) {
          release();
          return self->Show(closed);
        }
        // Shared by the success and failure replies of the receive request. Both outcomes of the
        // home request go on to Show, so a failed refresh does not hold back the bingo.
        const auto refreshHome = [self, closed, release] {
          Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([self, closed, release] {
                                                release();
                                                if (self) self->Show(closed);
                                                else closed.Call();
                                              }),
                                              System::Action<Tarsk::RESULT_CODE>([self, closed, release](Tarsk::RESULT_CODE) {
                                                release();
                                                if (self) self->Show(closed);
                                                else closed.Call();
                                              }));
        };
        Tarsk::MngMissionData::SendReceiveReward(
            plan->ReceiveIds,
            System::Action<const std::vector<Tarsk::ProtocolData::Reward>&>([self, refreshHome](const std::vector<Tarsk::ProtocolData::Reward>& list) {
              // Stored before the refresh starts, because Show reads the list once that has
              // finished.
              if (self) self->m_ReceiveRewardList = list;
              refreshHome();
            }),
            System::Action<Tarsk::RESULT_CODE>([self, refreshHome](Tarsk::RESULT_CODE) {
              // Nothing moved: the bingo is shown as it was, and nothing is announced.
              if (self && self->m_BeginnerMissionBingoDataFrom)
                self->m_BeginnerMissionBingoDataTo =
                    std::make_shared<Tarsk::BeginnerMissionBingoData>(*self->m_BeginnerMissionBingoDataFrom);
              // Needed after a failure too: on this path only the refresh releases the lock and
              // leads to Show.
              refreshHome();
            }));
      }),
      System::Action<Tarsk::RESULT_CODE>([closed, release](Tarsk::RESULT_CODE) {
        // The transport has told the player; the screen closes without showing a bingo.
        release();
        closed.Call();
      }));
}

// Expects the bingo data members to be set by Run. Without a dialog it calls onClosed itself,
// which also ends the run; otherwise the dialog receives the callback.
void BeginnerMissionScene::Show(System::Action<> onClosed) {
  if (!m_Dialog) {
    Engine::Log::Error("beginner mission: the screen has no result dialog");
    return onClosed.Call();
  }
  sceneObject()->SetActive(true);
  m_Dialog->Open(Bingo::BINGO_TYPE::BEGINNER_MISSION, m_BeginnerMissionBingoDataFrom, m_BeginnerMissionBingoDataTo, m_AutoSaleRewardIds,
                 m_ReceiveRewardList, std::move(onClosed));
}

LUMEVA_COMPONENT_DEFINE(BeginnerMissionScene, "Lumeva.BeginnerMissionScene", m_DialogTemplate, m_Dialog);

}  // namespace Lumeva
