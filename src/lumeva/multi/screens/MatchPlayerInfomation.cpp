/*
 * Fills or clears one player's card panel from values the caller already holds. The short SetUI
 * works out rarity and evolution from the card and the published record, then hands them to the
 * long one, which sets frame, rarity steps, level text and thumbnail; the thumbnail arrives later
 * through a callback. SetEmptyUI resets those same parts for a free seat.
 */
#include "lumeva/multi/screens/MatchPlayerInfomation.h"

#include <string>

#include "engine/SceneObject.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk::MatchPlayerInfomation {

void Panel::SetUI(std::uint32_t cardId, CARD_TYPE type, std::int32_t rarity, bool isEvolved, std::int32_t level) {
  if (m_paramObj) m_paramObj->SetActive(true);
  if (m_attrWindow) {
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
    // A type without a sprite keeps the frame shown before.
    if (Engine::Sprite* frame = AttrTypeSprite(index)) m_attrWindow->setSprite(frame);
  }
  for (std::size_t i = 0; i < m_rarityImage.size(); ++i)
    if (auto* step = m_rarityImage[i].Get()) step->SetActive(static_cast<std::int32_t>(i) < rarity);
  TrySetText(m_paramWordText.Get(), TextMstTable::GetText("CardIcon_LvWord"));
  TrySetText(m_paramText.Get(), std::to_string(level));
  if (!m_charaImage) return;
  Engine::Ref<Engine::Image> target(m_charaImage.Get());
  CardLoader::LoadIcon(this, CardMstTable::Get(cardId).get(), isEvolved, [target](Engine::Sprite* sprite) {
    if (target && sprite != nullptr) target->setSprite(sprite);
  });
}

void Panel::SetUI(const CardMst& card, const InfoData& info) {
  const auto rarity = static_cast<std::int32_t>(card.Rarity());
  // A card counts as evolved once its evolve count reaches its rarity: at rarity 4, a count of 3
  // still gives the unevolved icon.
  SetUI(card.Id(), card.Type(), rarity, info.EvolveCount >= rarity, info.CardLevel);
}

void Panel::SetEmptyUI() {
  if (m_paramObj) m_paramObj->SetActive(false);
  for (const auto& step : m_rarityImage)
    if (step) step->SetActive(false);
  if (m_charaImage) m_charaImage->setSprite(m_emptySprite.Get());
  if (m_attrWindow) m_attrWindow->setSprite(AttrTypeSprite(0));
  if (m_roleImage) m_roleImage->sceneObject()->SetActive(false);
}

int Panel::ShownRarityCount() const {
  int shown = 0;
  for (const auto& step : m_rarityImage)
    if (step && step->activeSelf()) ++shown;
  return shown;
}

LUMEVA_COMPONENT_DEFINE(Panel, "Tarsk.MatchPlayerInfomation", m_charaImage, m_attrWindow, m_roleImage, m_emptySprite,
                        m_attrTypeSpriteData, m_roleTypeSpriteData, m_paramObj, m_rarityImage, m_paramWordText, m_paramText);

}  // namespace Tarsk::MatchPlayerInfomation
