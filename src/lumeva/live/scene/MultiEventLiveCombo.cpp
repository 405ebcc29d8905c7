#include "lumeva/live/scene/MultiEventLiveCombo.h"

#include "engine/SceneObject.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"

namespace Lumeva {

void MultiComboScoreContent::Initialize(const MultiPlayManager::Player& player) {
  if (!player) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  const auto info = MultiPlayManager::GetPlayerLeaderCardInfo(player);
  if (cardImage) {
    cardImage->sceneObject()->SetActive(false);
    if (const auto row = Tarsk::CardMstTable::Get(info.CardId)) {
      Engine::Ref<Engine::Image> target(cardImage.Get());
      Tarsk::SpriteLoader::TryLoadSprite(this, Tarsk::CardLoader::GetCardImagePath(*row, info.UsesEvolveIllust),
                                         [target](Engine::Sprite* sprite) {
                                           if (!target || sprite == nullptr) return;
                                           target->setSprite(sprite);
                                           target->sceneObject()->SetActive(true);
                                         });
    }
  }
  userId = MultiPlayManager::GetUserId(player);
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
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (auto* content = contents[i].Get()) content->Initialize(i < others.size() ? others[i] : nullptr);
  Engine::Ref<MultiEventLiveCombo> self(this);
  MultiPlayManager::OnPlayerPropertiesUpdate([self](const MultiPlayManager::Player&, const MultiPlayManager::Properties&) {
    if (self) self->UpdateContent();
  });
}

void MultiEventLiveCombo::UpdateContent() {
  for (const auto& content : contents)
    if (content) content->UpdateView();
}

LUMEVA_COMPONENT_DEFINE(MultiComboScoreContent, "Lumeva.MultiComboScoreContent", comboTextMeshUI, cardImage);
LUMEVA_COMPONENT_DEFINE(MultiEventLiveCombo, "Lumeva.MultiEventLiveCombo", contents);

}  // namespace Lumeva
