/*
 * Assigns the other players of a multiplayer live to a fixed set of entries and keeps their
 * numbers fresh. Each entry remembers its player's user id, not the player itself. A property
 * change makes the entries look their players up again by that id.
 */
#include "lumeva/live/scene/MultiEventLiveCombo.h"

#include "engine/SceneObject.h"
#include "tarsk/data/model/CardData.h"

namespace Lumeva {

void MultiComboScoreContent::Initialize(const MultiPlayManager::Player& player) {
  if (!player) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  const auto info = MultiPlayManager::GetPlayerLeaderCardInfo(player);
  // A leader card without a card row shows no icon.
  const auto card = Tarsk::CardData::CreateSampleCard(info.CardId, info.EvolveCount, info.UsesEvolveIllust, 0);
  // Stays 0 when no card was created, even if info.CardId is not.
  m_ShownCardId = card ? info.CardId : 0;
  if (auto* icon = charaImageIconCharaImageIcon.Get()) {
    icon->sceneObject()->SetActive(card != nullptr);
    if (card) icon->Initialize(*card, nullptr);
  }
  userId = MultiPlayManager::GetUserId(player);
  // Must follow SetActive(true) and the userId assignment, as UpdateView returns early on an
  // inactive entry and searches by userId.
  UpdateView();
}

void MultiComboScoreContent::UpdateView() {
  if (!sceneObject()->activeSelf()) return;
  const auto local = MultiPlayManager::LocalPlayer();
  for (const auto& p : MultiPlayManager::AllPlayers()) {
    if (!p || p == local || MultiPlayManager::GetUserId(p) != userId) continue;
    if (comboTextMeshUI) comboTextMeshUI->SetText(std::to_string(MultiPlayManager::GetPlayerLiveScore(p)));
    return;
  }
}

void MultiEventLiveCombo::Initialize() {
  const auto local = MultiPlayManager::LocalPlayer();
  std::vector<MultiPlayManager::Player> others;
  for (const auto& p : MultiPlayManager::AllPlayers())
    if (p && p != local) others.push_back(p);
  // With three entries and two others, the third gets nullptr and hides; others beyond the last
  // entry are not shown.
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (auto* content = contents[i].Get()) content->Initialize(i < others.size() ? others[i] : nullptr);
  // The handler tests this Ref on each call and does nothing once it is empty.
  Engine::Ref<MultiEventLiveCombo> self(this);
  MultiPlayManager::OnPlayerPropertiesUpdate([self](const MultiPlayManager::Player&, const MultiPlayManager::Properties&) {
    if (self) self->UpdateContent();
  });
}

void MultiEventLiveCombo::UpdateContent() {
  for (const auto& content : contents)
    if (content) content->UpdateView();
}

LUMEVA_COMPONENT_DEFINE(MultiComboScoreContent, "Lumeva.MultiComboScoreContent", comboTextMeshUI, charaImageIconCharaImageIcon);
LUMEVA_COMPONENT_DEFINE(MultiEventLiveCombo, "Lumeva.MultiEventLiveCombo", contents);

}  // namespace Lumeva
