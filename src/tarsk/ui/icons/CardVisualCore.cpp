/*
 * Fills the view from a card row and its character row, then has the illustration loaded
 * asynchronously. The id overload only looks up the row and forwards to the other one. Texts,
 * stars and type icon are set before the load starts, and a node that is not bound is skipped.
 * Paths that start no load complete at once; the others complete through m_Pending, which
 * OnDestroy flushes.
 */
#include "tarsk/ui/icons/CardVisualCore.h"

#include "fenlow/text/Format.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/ui/nodes/IconLoaders.h"

namespace Tarsk {

void CardVisualCore::Load(std::uint32_t cardId, System::Action<> onComplete) { Load(CardMstTable::Get(cardId), std::move(onComplete)); }

void CardVisualCore::Load(const MstPtr<CardMst>& cardMst, System::Action<> onComplete) {
  const auto character = cardMst ? CharacterMstTable::Get(cardMst->MasterCharacterId()) : nullptr;
  if (!character) {
    onComplete.Call();
    return;
  }
  if (TextMeshUI* name = m_CharacterNameText.Get()) name->SetText(character->Name());
  if (TextMeshUI* title = m_CardTitleText.Get()) title->SetText(Fenlow::StringExtensions::AsFormat("[{0}]", cardMst->Name()));
  const int stars = static_cast<int>(cardMst->Rarity());
  // Rarity 2 leaves stars 0 and 1 active and switches the rest off.
  for (std::size_t i = 0; i < m_RarityStarList.size(); ++i)
    if (Engine::Image* star = m_RarityStarList[i].Get()) star->sceneObject()->SetActive(static_cast<int>(i) < stars);
  if (DataNode::CardTypeIcon* typeIcon = m_CardTypeIcon.Get())
    static_cast<Fenlow::IDataReceiverNode<MstPtr<CardMst>>*>(typeIcon)->OnReceive(cardMst, nullptr);
  Engine::Image* image = m_CardImage.Get();
  if (image == nullptr) {
    onComplete.Call();
    return;
  }
  System::Action<> done = m_Pending.Add(std::move(onComplete));
  CardLoader::LoadVisual(image, cardMst.get(), false,
                         [self = Engine::Ref<CardVisualCore>(this), image = Engine::Ref<Engine::Image>(image), done](Engine::Sprite* sprite) {
                           // The sprite can arrive after the view or its image is gone, so both
                           // references are tested; done is called either way.
                           if (self && image) image->setSprite(sprite);
                           done.Call();
                         });
}

LUMEVA_COMPONENT_DEFINE(CardVisualCore, "Tarsk.CardVisualCore", m_CardImage, m_CharacterNameText, m_CardTitleText,
                        m_RarityStarList, m_CardTypeIcon);

}  // namespace Tarsk
