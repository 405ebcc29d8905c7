/*
 * Fills the result grid with the drawn cards and scales it to the space it has.
 * ResultCharaList::Setup clones template cells until there are enough, binds each card to a cell,
 * hides the spare cells and then calls UpdateLayout. A click travels from the card icon through
 * the cell's OnClick to the list's OnclickCard.
 */
#include "lumeva/gacha/GachaResultList.h"

#include <algorithm>
#include <string>

namespace Lumeva::Scenes::GachaResult {

namespace {
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Null data is accepted and turns the new mark and all effects off. Without a card the icon loads
// nothing, but its buttons are still bound and pass on a null card.
void ResultCharaIcon::Setup(const ResultPtr& data) {
  sceneObject()->SetActive(true);
  const CardPtr card = data ? data->CardData() : nullptr;
  Show(m_newIcon, data && data->IsNew());
  const std::int32_t exchanged = data ? data->ExchangeItemAmount() : 0;
  Show(m_ExchangeItemEffect, exchanged > 0);
  if (exchanged > 0 && m_cardExchangeText) m_cardExchangeText->SetText(std::to_string(exchanged));
  const Tarsk::RARITY rarity = card ? card->Rarity() : Tarsk::RARITY::NONE;
  Show(m_Rarity3IconEffect, rarity == Tarsk::RARITY::SR);
  Show(m_Rarity4IconEffect, rarity == Tarsk::RARITY::UR);
  if (!m_cardIcon) return;
  if (card) m_cardIcon->Load(card, Tarsk::CardIcon::Visibility::NoParam, nullptr);
  Engine::Ref<ResultCharaIcon> self(this);
  m_cardIcon->SetButtonAction(
      [self, card] {
        if (self) self->OnClick.Call(card);
      },
      [self, card] {
        if (self) self->OnReleased.Call(card);
      });
  m_cardIcon->SetButtonEnable(true);
}

void ResultCharaIcon::Empty() { sceneObject()->SetActive(false); }

void ResultCharaList::Awake() {
  if (m_original) m_original->sceneObject()->SetActive(false);
}

void ResultCharaList::Setup(const std::vector<ResultPtr>& cards) {
  // The list only grows. After ten cards, a setup with one card reuses the first cell and hides
  // the other nine.
  if (m_original)
    while (m_list.size() < cards.size()) {
      auto* copy = Engine::SceneObject::Instantiate(m_original->sceneObject(), transform());
      m_list.emplace_back(copy->GetComponent<ResultCharaIcon>());
    }
  Engine::Ref<ResultCharaList> self(this);
  for (std::size_t i = 0; i < m_list.size(); ++i) {
    ResultCharaIcon* cell = m_list[i].Get();
    if (!cell) continue;
    // A null entry hides its cell as a spare one would be, yet it still counts in the size given
    // to UpdateLayout.
    const ResultPtr card = i < cards.size() ? cards[i] : nullptr;
    cell->sceneObject()->SetActive(card != nullptr);
    if (!card) continue;
    cell->OnClick = [self](CardPtr data) {
      if (self) self->OnclickCard.Call(std::move(data));
    };
    cell->Setup(card);
  }
  UpdateLayout(static_cast<int>(cards.size()));
}

// With cells of 100 by 100, spacing 10, 5 columns and 10 cards, a row measures 10 * 9 + 500 = 590.
// In an area 295 wide and 55 high, wr is 0.5, the height is 10 + 100 * 0.5 * 2 = 110, hr is 0.5,
// and the final rate is 0.25.
void ResultCharaList::UpdateLayout(int n) {
  if (!m_Grid || !m_CharacterCard || n <= 0) return;
  const Engine::Rect area = rectTransform()->rect();
  const Engine::Rect card = m_CharacterCard->rect();
  const float cw = card.width, ch = card.height;
  const Engine::Vector2 spacing = m_Grid->spacing();
  const int c = m_Grid->constraintCount();
  // The spacing counts a gap between every two cards, also when they take several rows.
  const float rowWidth = spacing.x * static_cast<float>(n - 1) + cw * static_cast<float>(std::clamp(n, 0, c));
  const float wr = rowWidth > 0 ? std::min(area.width / rowWidth, 1.0f) : 1.0f;
  float rate = wr;
  if (c < n) {
    // This is the number of gaps between rows, one less than the rows: 10 cards in 5 columns give
    // 9 / 5 = 1.
    const int r = (n - 1) / c;
    const float height = spacing.y * static_cast<float>(r) + ch * wr * static_cast<float>(r + 1);
    const float hr = height > 0 ? std::min(area.height / height, 1.0f) : 1.0f;
    rate = wr * hr;
  }
  // The grid slots and the cells' own scale take the same rate, so the contents shrink together
  // with the slots. Neither factor exceeds 1, so cells are never enlarged.
  m_Grid->setCellSize({cw * rate, ch * rate});
  for (const auto& cell : m_list)
    if (cell) cell->transform()->setLocalScale({rate, rate, 1.0f});
}

LUMEVA_COMPONENT_DEFINE(ResultCharaIcon, "Lumeva.Scenes.GachaResult.ResultCharaIcon", m_newIcon, m_cardIcon, m_Rarity3IconEffect,
                        m_Rarity4IconEffect, m_ExchangeItemEffect, m_cardExchangeText);
LUMEVA_COMPONENT_DEFINE(ResultCharaList, "Lumeva.Scenes.GachaResult.ResultCharaList", m_original, m_Grid, m_CharacterCard);

}  // namespace Lumeva::Scenes::GachaResult
