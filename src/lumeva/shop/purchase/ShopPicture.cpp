/*
 * Loads one sprite into an image and discards answers that are out of date. Load and Dispose both
 * advance a shared ticket, and the callback compares its own number with it before touching the
 * image.
 */
#include "lumeva/shop/purchase/ShopPicture.h"

#include <utility>

#include "engine/SceneObject.h"

namespace Lumeva {

void ShopPicture::Load(Engine::Image* image, const Start& load, std::function<void(bool)> onShown) {
  Dispose();
  const std::uint64_t ticket = m_Ticket->Next();
  Engine::Ref<Engine::Image> target(image);
  if (image) image->sceneObject()->SetActive(false);
  if (!load) return;
  // Held weakly: once the picture is destroyed the lock fails and a late answer is dropped.
  std::weak_ptr<Tarsk::DataNode::LoadTicket> latest = m_Ticket;
  m_Handle = load(Tarsk::SpriteCallback([latest, ticket, target, onShown = std::move(onShown)](Engine::Sprite* sprite) {
    const auto current = latest.lock();
    if (!current || !current->IsLatest(ticket)) return;
    if (target) {
      target->setSprite(sprite);
      target->sceneObject()->SetActive(sprite != nullptr);
    }
    if (onShown) onShown(sprite != nullptr);
  }));
}

void ShopPicture::Dispose() {
  m_Ticket->Next();
  m_Handle.Dispose();
}

}  // namespace Lumeva
