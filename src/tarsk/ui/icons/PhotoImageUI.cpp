/*
 * Overloads reduce a card to its row, then the last one numbers each request so a picture arriving
 * late can be recognised and dropped.
 */
#include "tarsk/ui/icons/PhotoImageUI.h"

#include "engine/render/Texture.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

void PhotoImageUI::SetUI(const CardData& cardData) { SetUI(cardData, CardData::UsesEvolveIllust()); }

void PhotoImageUI::SetUI(const CardData& cardData, bool evolve) { SetUI(&cardData.CardMst(), evolve); }

void PhotoImageUI::SetUI(const CardMst* cardMst, bool evolve) {
  // Counted before the early return, so a call with a null row also makes a picture still on its
  // way stale.
  const std::uint64_t ticket = ++m_LoadTicket;
  if (cardMst == nullptr || !m_photoUI) return;
  CardLoader::LoadVisual(this, cardMst, evolve, [self = Engine::Ref<PhotoImageUI>(this), ticket](Engine::Sprite* sprite) {
    // Only the latest request's picture is shown.
    if (!self || ticket != self->m_LoadTicket || sprite == nullptr) return;
    if (ClipRawImageUI* photo = self->m_photoUI.Get()) photo->SetTexture(sprite->texture(), true);
  });
}

LUMEVA_COMPONENT_DEFINE(PhotoImageUI, "Tarsk.PhotoImageUI", m_photoUI);

}  // namespace Tarsk
