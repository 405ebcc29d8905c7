#pragma once
// One picture of a shop row or dialog (a banner, a product, a wallpaper): hidden while it
// loads, shown only when the picture was found. A row of a virtualised list is bound to
// another record while its earlier picture may still be on its way; each Load gives up the
// load before it, so only the latest record's picture is ever shown.

#include <functional>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "tarsk/ui/nodes/IconLoaders.h"
#include "tarsk/ui/nodes/NodeBases.h"

namespace Lumeva {

class ShopPicture {
 public:
  ShopPicture() = default;
  // A row copied from a template row loads its own pictures: the copy starts with a ticket of
  // its own and no load, so neither row's answers count as the other's latest.
  ShopPicture(const ShopPicture&) {}
  ShopPicture& operator=(const ShopPicture& other) {
    if (this != &other) Dispose();
    return *this;
  }

  // Starts the load with `load` (one of the picture loaders, given the callback); `onShown`
  // is told whether the picture was found, once, unless a later Load or Dispose came first.
  using Start = std::function<Tarsk::SpriteLoadHandle(Tarsk::SpriteCallback)>;
  void Load(Engine::Image* image, const Start& load, std::function<void(bool)> onShown = nullptr);
  void Dispose();

 private:
  std::shared_ptr<Tarsk::DataNode::LoadTicket> m_Ticket = std::make_shared<Tarsk::DataNode::LoadTicket>();
  Tarsk::SpriteLoadHandle m_Handle;
};

}  // namespace Lumeva
